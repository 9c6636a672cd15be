#pragma once

#include "model/Requirement.h"

#include <cstdint>

// Trunk and WAN calls that come from the busy-hour traffic or from call records follow their
// source: every edit of the request brings them in step, so the requirement never says 7
// trunk calls while its traffic needs 10.

// The calls each source gives now: from the traffic (when it is valid), and from the
// records' busy-hour Erlangs at the traffic's model and grade; -1 where a route's source
// gives none.
struct CSourceCalls {
    int32_t nTrafficTrunk = -1;
    int32_t nTrafficWan = -1;
    int32_t nRecordsTrunk = -1;
    int32_t nRecordsWan = -1;
};
CSourceCalls SourceCallsOf(const CSizingRequest& request);

// The trunk and WAN channels call records give by a choice, at the traffic's model and
// grade (the loss model's for their busy hour, the replay's fewest within the grade, or the
// peak).
struct CRecordsCalls {
    int32_t nTrunk = -1;
    int32_t nWan = -1;
};
CRecordsCalls RecordsCalls(const CRecordsTrace& trace, ERecordsChoice eChoice,
                           const CTrafficInput& traffic);

// The request with its derived calls set from their sources (calls a source cannot give
// stay as they are).
CSizingRequest InStep(CSizingRequest request);

// What the traffic gives for a route whose calls were typed (more than 0), where the user
// gave traffic and it gives another number; -1 otherwise.
int32_t TrafficGivesTrunk(const CSizingRequest& request);
int32_t TrafficGivesWan(const CSizingRequest& request);
