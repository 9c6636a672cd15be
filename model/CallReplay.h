#pragma once

#include "model/CallRecords.h"

#include <array>
#include <cstdint>
#include <vector>

// The calls of a set replayed in time order against N channels, for every N from 1 to the
// most calls at once: a call that starts while all N are busy is turned away and takes no
// channel; a call that starts as another ends takes its channel. All N at once in one pass:
// the calls N channels carry are those the first N of a row of channels carries when each call
// takes the first channel free (the channels beyond N never hand a call back), so a call that
// takes channel k is turned away by every N below k.
struct CReplayRow {
    int32_t nChannels = 0;
    int64_t nTurnedAway = 0; // over the whole period
    // The clock hour that turned away the most calls (of equals, the one with the most calls,
    // then the earliest); with none turned away, the hour where the most calls started.
    int64_t nWorstHourStart = 0; // clock time of the hour's start
    int64_t nWorstHourTurnedAway = 0;
    int64_t nWorstHourCalls = 0; // calls that started in that hour
    bool operator==(const CReplayRow&) const = default;
};

struct CRouteReplay {
    std::vector<CReplayRow> rows; // N = 1 .. the most calls at once (none without calls)
    // The smallest N whose worst hour turns away no more than dGrade of its calls (0 without
    // calls).
    int32_t ChannelsWithin(double dGrade) const;
    bool operator==(const CRouteReplay&) const = default;
};

// Trunk, WAN, internal and all calls (kAllRoutes), as in CCallAnalysis.
using CCallReplay = std::array<CRouteReplay, kCallRouteCount + 1>;

CCallReplay ReplayCalls(const CCallRecordAccumulator& calls);
