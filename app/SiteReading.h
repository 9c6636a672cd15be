#pragma once

#include "io/SiteFiles.h"
#include "io/SiteInput.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Beyond this many bad rows in one file only their number is told.
constexpr int kProblemsShownPerFile = 20;

// Tells how many of a file's nProblems were not shown, where there were more than
// kProblemsShownPerFile.
void TellProblemsNotShown(const QString& file, int nProblems);

// Reads every site of every file, handing each to onSite; tells each problem on stderr,
// at most kProblemsShownPerFile a file. True when every input was read without a problem.
// scans: ScanInput's for each file (a project's hub then carries its branches' traffic),
// or empty. bTell false: an earlier or later reading of the same files tells the problems.
bool ForEachSite(const QStringList& files, const std::vector<CInputScan>& scans,
                 const std::function<void(const CSiteInput&)>& onSite, bool bTell = true);

// Each input's first reading: which of them are projects, with their hubs' figures.
std::vector<CInputScan> ScanInputs(const QStringList& files);
