#pragma once

#include "io/ReadProblem.h"
#include "io/SiteInput.h"

#include <QString>

#include <functional>

// Every site of one input file, handed on as it is read: each row of a CSV file, or the
// request of a sizing file (its site named after the file when it has no name). A file whose
// first non-blank character (after a byte order mark) is "{" is a sizing file; "-" is the
// standard input. Pipes and character devices are read as files ("<(command)" gives a
// /dev/fd/N pipe); a folder is refused. Returns false when anything was wrong; each problem
// goes to onProblem, and the rows after a bad one are still read.
bool ReadSites(const QString& strPath, const std::function<void(const CSiteInput&)>& onSite,
               const std::function<void(const CReadProblem&)>& onProblem);
