/*
 * Reads what a channel count would have done from a route's stored replay, and builds a route's
 * trace from a read's analysis and replay, keeping at most kTraceRowsMax rows.
 */
#include "model/RecordsTrace.h"

#include <algorithm>

CReplayRow ReplayAt(const CRouteTrace& route, int32_t nChannels) {
    CReplayRow row;
    row.nChannels = nChannels;
    if (nChannels <= 0) {
        row.nTurnedAway = route.nCalls;
        return row;
    }
    if (nChannels >= route.nPeak || route.replay.rows.empty()) {
        return row; // none turned away
    }
    // Row k holds k + 1 channels; a count past the stored rows reads the last one, so 1500
    // channels on 1000 rows read row 999.
    const size_t nIndex =
        std::min(static_cast<size_t>(nChannels), route.replay.rows.size()) - size_t{1};
    row = route.replay.rows[nIndex];
    row.nChannels = nChannels;
    return row;
}

CRouteTrace RouteTraceOf(const CRouteAnalysis& analysis, const CRouteReplay& replay) {
    CRouteTrace trace;
    trace.nCalls = analysis.nRecords;
    trace.nBusyHour = analysis.nConsistentHour;
    trace.dBusyErlangs = analysis.dConsistentErlangs;
    trace.nPeak = analysis.nPeakSimultaneous;
    trace.replay = replay;
    if (trace.replay.rows.size() > static_cast<size_t>(kTraceRowsMax)) {
        trace.replay.rows.resize(static_cast<size_t>(kTraceRowsMax));
    }
    return trace;
}
