#pragma once

#include "io/CallColumns.h"
#include "io/InputFile.h"
#include "io/ReadProblem.h"
#include "model/CallRecords.h"
#include "model/RouteRules.h"
#include "model/SameCalls.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// Several call-record files read as one set of records. A file is taken whole or not at all:
// one that cannot be read to its end (cut off inside a quote, too large, unreadable), has no
// header or no record, has more than 1 % of its rows refused (unless bKeepGoing), would take
// the set past kMaxKeptCalls, or holds a call that a file taken before it holds too (the same
// identifier, or the same start, duration and route: a second export of the same days) is left
// out. Files of consecutive periods join, calls crossing from one into the next included. A
// bad row is told (the first kBadRowsTold at once, the others once the file is taken, up to
// kBadRowsHeld, then counted) and skipped, the rest of its file taken. Rows that repeat
// another row of the same file are counted as calls (a phone system may log two at one
// second) and told as a number. Where the dates' order is found from the data and a row shows
// it only after dates were read in the other, a file that can be read again is read again
// from its start (its bad rows told once).
struct CCallFileResult {
    QString strFile;
    int64_t nRecords = 0;     // rows read as calls
    int64_t nRejected = 0;    // bad rows
    int64_t nRepeated = 0;    // rows that repeat another row of the file, counted in nRecords
    int64_t nNotAnswered = 0; // rows of calls not answered, read past
    // What its header told besides a refusal: the columns not used, a mapped column missing.
    std::vector<CReadProblem> notes;
    bool bTaken = false;
    bool bMostlyRefused = false; // left out for its bad rows (MostlyRefused told)
    int64_t nFirstStart = 0;     // the period of its calls, where taken
    int64_t nLastEnd = 0;
};

struct CCallRecordSet {
    // How the files are read, set before reading: the columns given by role, the route
    // rules, and every call or only the answered ones.
    CCallColumnMapping columns;
    std::vector<CRouteRule> rules;
    bool bAllCalls = false;
    // The order of dates of two fields and the year: given, or Auto (found in each file, read
    // as eFallbackOrder where nothing tells).
    EDateOrder eDateOrder = EDateOrder::Auto;
    EDateOrder eFallbackOrder = EDateOrder::Dmy;
    // Files with more than 1 % of their rows refused are taken all the same.
    bool bKeepGoing = false;

    CCallRecordAccumulator calls;
    // The calls each rule took, of the files taken (in the rules' order).
    std::vector<int64_t> ruleHits;
    int64_t nNotAnswered = 0; // of the files taken
    // What tells each taken file's calls apart, for the files after it (in files' order,
    // for the taken ones).
    std::vector<CCallIdentities> takenCalls;
    std::vector<CCallFileResult> files;
    int64_t nRejected = 0; // bad rows of the files taken
    bool bCancelled = false;
    // The most calls the set keeps (at most kMaxKeptCalls, which the accumulator holds to).
    int64_t nMostCalls = kMaxKeptCalls;
};

inline constexpr int64_t kBadRowsTold = 10;
inline constexpr int64_t kBadRowsHeld = 10000;
// Whether a file's bad rows are too many for the rest to be sized: more than 1 % of its rows.
bool MostlyRefused(int64_t nRecords, int64_t nRejected);

// "-" is the standard input. A mapped column that a file's header does not have makes the
// result false (the rest of the file is read). onProgress (optional) hears the bytes read of the
// current file every few thousand rows; false from it stops reading, with bCancelled set and
// nothing of the file at hand taken. onNote (optional) hears each file's header notes
// (CCallFileResult:: notes) as soon as its header is read. Returns true when every file was read
// and taken without a problem.
bool ReadCallRecords(const QStringList& files, EInputKinds kinds, CCallRecordSet* pSet,
                     const std::function<void(const CReadProblem&)>& onProblem,
                     const std::function<bool(int64_t)>& onProgress = {},
                     const std::function<void(const CReadProblem&)>& onNote = {});

// "2024-10-07T09:30:00", the clock time as call records write it.
QString IsoClockTime(int64_t nSeconds);
