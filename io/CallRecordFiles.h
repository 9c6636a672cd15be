#pragma once

#include "io/InputFile.h"
#include "io/ReadProblem.h"
#include "model/CallRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// Several call-record files read as one set of records. A file is taken whole or not at all:
// one that cannot be read to its end (cut off inside a quote, too large, unreadable), has no
// header or no record, or whose calls overlap the period of a file taken before it (two
// exports of the same days would count their calls twice) is left out; a bad row is told and
// skipped, the rest of its file taken.
struct CCallFileResult {
    QString strFile;
    int64_t nRecords = 0;  // rows read as calls
    int64_t nRejected = 0; // bad rows
    bool bTaken = false;
    int64_t nFirstStart = 0; // the period of its calls, where taken
    int64_t nLastEnd = 0;
};

struct CCallRecordSet {
    CCallRecordAccumulator calls;
    std::vector<CCallFileResult> files;
    int64_t nRejected = 0; // bad rows of the files taken
    bool bCancelled = false;
};

// "-" is the standard input. onProgress (optional) hears the bytes read of the current file
// every few thousand rows; false from it stops reading, with bCancelled set and nothing of
// the file at hand taken. Returns true when every file was read and taken without a problem.
bool ReadCallRecords(const QStringList& files, EInputKinds kinds, CCallRecordSet* pSet,
                     const std::function<void(const CReadProblem&)>& onProblem,
                     const std::function<bool(int64_t)>& onProgress = {});

// "2024-10-07T09:30:00", the clock time as call records write it.
QString IsoClockTime(int64_t nSeconds);
