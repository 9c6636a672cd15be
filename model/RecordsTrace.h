#pragma once

#include "model/CallColumnRoles.h"
#include "model/CallReplay.h"
#include "model/RecordField.h"
#include "model/RouteRules.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// What a sizing keeps of the customer's call records: how they are read (the columns by
// role, the route rules, every call or the answered ones) and, once their calls are taken,
// what they said (the period, each route's busy hour and peak, and the replay of the calls
// against each channel count), so the summary and the report can say it without the records.

struct CRecordsSetup {
    CCallColumnMapping columns;
    std::vector<CRouteRule> rules;
    bool bAllCalls = false;
    // Asked in the window for the files at hand, not kept in files: the dates' order given
    // in the columns' mapping, and files with more than 1 % of their rows refused taken
    // all the same.
    EDateOrder eDateOrder = EDateOrder::Auto;
    bool bKeepGoing = false;
    bool operator==(const CRecordsSetup&) const = default;
};

// The channels a route takes from its records: the loss model's for their busy-hour
// traffic, the fewest whose worst hour turned away no more than the grade, or the most calls
// at once.
enum class ERecordsChoice : uint8_t { Model, Replay, Peak };
inline constexpr int32_t kRecordsChoiceCount = 3;

struct CRouteTrace {
    int64_t nCalls = 0;
    int32_t nBusyHour = -1; // the time-consistent busy hour, 0 .. 23 (-1 without calls)
    double dBusyErlangs = 0.0;
    int32_t nPeak = 0; // the most calls at once
    // N = 1 .. the peak (at most kTraceRowsMax rows: the channels past it turn away as
    // good as none).
    CRouteReplay replay;
    bool operator==(const CRouteTrace&) const = default;
};
inline constexpr int32_t kTraceRowsMax = 1000;

struct CRecordsTrace {
    int64_t nCalls = 0;
    int32_t nDays = 0;       // days on which a call starts
    int64_t nFirstStart = 0; // clock seconds
    int64_t nLastEnd = 0;
    CRouteTrace trunk;
    CRouteTrace wan;
    ERecordsChoice eChoice = ERecordsChoice::Model;
    bool operator==(const CRecordsTrace&) const = default;
};

// Clock seconds up to 2^40, far beyond any call's; calls counted up to int32's largest.
inline constexpr int64_t kLastClockSecond = int64_t{1} << 40;
inline constexpr double kTraceMostCalls = std::numeric_limits<int32_t>::max();

// The numbers and flags a sizing file keeps of each, in the order it writes them. The
// lists (the columns, the rules, each route's replay), the choice and the two routes keep
// shapes of their own.
inline constexpr std::array<CRecordField<CRecordsSetup>, 1> kRecordsSetupFields = {{
    {"all_calls", &CRecordsSetup::bAllCalls},
}};

inline constexpr std::array<CRecordField<CRecordsTrace>, 4> kRecordsTraceFields = {{
    {"calls", &CRecordsTrace::nCalls, 0.0, kTraceMostCalls},
    {"days", &CRecordsTrace::nDays, 0.0, 100000.0},
    {"first_start", &CRecordsTrace::nFirstStart, 0.0, static_cast<double>(kLastClockSecond), false},
    {"last_end", &CRecordsTrace::nLastEnd, 0.0, static_cast<double>(kLastClockSecond), false},
}};

inline constexpr std::array<CRecordField<CRouteTrace>, 4> kRouteTraceFields = {{
    {"calls", &CRouteTrace::nCalls, 0.0, kTraceMostCalls},
    {"busy_hour", &CRouteTrace::nBusyHour, -1.0, 23.0},
    {"busy_erlangs", &CRouteTrace::dBusyErlangs, 0.0, 1e6, false},
    {"peak", &CRouteTrace::nPeak, 0.0, kTraceMostCalls},
}};

// The choice's names, in ERecordsChoice order.
inline constexpr std::array<const char*, kRecordsChoiceCount> kRecordsChoiceNames = {
    "model", "replay", "peak"};

// What N channels would have done with the route's calls: over the period and in the worst
// hour (N at or past the peak turns none away; 0 channels turn every call away).
CReplayRow ReplayAt(const CRouteTrace& route, int32_t nChannels);

// The trace of a read's trunk and WAN routes.
CRouteTrace RouteTraceOf(const CRouteAnalysis& analysis, const CRouteReplay& replay);
