#pragma once

#include "io/LabelLanguage.h"

#include <QString>

// Why a workbook was not written, as data: the kind and its detail. WorkbookProblemText
// turns it into the one line a user reads, in either label language.
enum class EWorkbookProblem {
    System,         // nErrno: the system's reason (a missing folder, a full disk)
    NotAFile,       // strDetail: what the target is ("a folder", "a pipe", "a device" ...)
    TooManyRows,    // more rows than a sheet holds (CWorkbook::kMaxRows)
    TooManyColumns, // more columns than a sheet holds (CWorkbook::kMaxColumns)
    Incomplete,     // the file came out cut short, without its end (a write that failed)
    TempFiles,      // nErrno: the library's temporary files (in the system's folder for them)
    NoMemory,       // the library ran out of memory
    Library,        // strDetail: another refusal of the library, in its own words
    NoLibrary,      // strDetail: the library's file (and the function it lacks) not loaded
};

struct CWorkbookProblem {
    EWorkbookProblem kind = EWorkbookProblem::System;
    int nErrno = 0;
    QString strDetail;
};

// One line, control characters escaped: "No space left on device", "it is a pipe, not a
// regular file", in English (0) or Spanish (1).
QString WorkbookProblemText(const CWorkbookProblem& problem, ELanguage language);
