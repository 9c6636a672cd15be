#pragma once

#include "io/ProjectFile.h"
#include "io/ReadProblem.h"
#include "io/SiteInput.h"

#include "model/HubPool.h"
#include "model/Project.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QIODevice;

// What a first reading of an input finds where it can be a project (a CSV whose header names
// the role column, a sizing or project file): whether a site is its hub, and the hub's
// figures pooled over every branch. An input that can be read only once (a pipe) is kept
// open, or copied aside where it is read twice, for ReadSites to read. Problems are left to
// ReadSites, which tells them.
struct CInputScan {
    bool bProject = false; // a site is the hub
    CProjectInfo info;
    std::string strHub;
    CHubFigures hub;
    std::shared_ptr<QIODevice> device;
    // A project file as read, for what its sites alone do not say (its alternatives, the
    // alternative sold, the quote it keeps); none for a CSV or a file that could not be read.
    std::shared_ptr<const CProjectFile> file;
};
CInputScan ScanInput(const QString& strPath);

// Every site of one input file, handed on as it is read: each row of a CSV file, or the
// request of a sizing file (its site named after the file when it has no name). A file whose
// first non-blank character (after a byte order mark) is "{" is a sizing file; "-" is the
// standard input. Pipes and character devices are read as files ("<(command)" gives a
// /dev/fd/N pipe); a folder is refused. Returns false when anything was wrong; each problem
// goes to onProblem, and the rows after a bad one are still read.
// A project file's sites are handed on one by one (a site without a name is named after the
// file and its place, "file:2"). With pScan (ScanInput's for the same path) a project's sites
// say their role, and the hub's input holds the hub's figures.
bool ReadSites(const QString& strPath, const std::function<void(const CSiteInput&)>& onSite,
               const std::function<void(const CReadProblem&)>& onProblem,
               const CInputScan* pScan = nullptr);
