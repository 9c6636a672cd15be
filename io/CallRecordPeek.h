#pragma once

#include "io/ReadProblem.h"

#include <QString>

#include <string>
#include <vector>

// The header and the first rows of a call-record file, as they are written, for the window
// to show where the header alone cannot tell which column is which.
struct CCallRecordsPeek {
    std::vector<std::string> header; // UTF-8, as written
    std::vector<std::vector<std::string>> rows;
};

// False (with the problem) where the file cannot be opened or has no header.
bool PeekCallRecords(const QString& strPath, int nRows, CCallRecordsPeek* pPeek,
                     CReadProblem* pProblem);
