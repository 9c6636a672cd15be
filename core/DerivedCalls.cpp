/*
 * Works out the trunk and WAN calls that a request's traffic or call records give, and copies them
 * into its requirement wherever a route follows that source. SourceCallsOf gathers each source's
 * figures, with -1 where a source gives none. RecordsCalls picks a figure per route by the
 * records' choice, and InStep applies the figures through Takeable. TrafficGives compares the
 * traffic's figure with a typed one. Records are sized at the traffic's grade, model and recall,
 * so those traffic fields feed both sources.
 */
#include "core/DerivedCalls.h"

#include "io/CallsOutput.h"
#include "model/CallRecords.h"

namespace {

// The -1 of a source that gives nothing fails the lower bound, so the route's calls stay as they
// were.
bool Takeable(int32_t n) {
    return n >= 0 && n <= kRequirementMax;
}

// Sizes a route from Erlangs alone: the route analysis carries only the consistent Erlangs, and is
// solved with the traffic's grade, model and recall.
int32_t RecordsChannels(double dErlangs, const CTrafficInput& traffic) {
    CRouteAnalysis route;
    route.dConsistentErlangs = dErlangs;
    return ChannelsForRoute(route, CCallsOptions{traffic.dGrade, traffic.eModel, traffic.dRecall})
        .nChannels;
}

int32_t RouteChannels(const CRouteTrace& route, ERecordsChoice eChoice,
                      const CTrafficInput& traffic) {
    // Replay takes the fewest channels within the grade, and Peak takes the records' peak as it
    // is. Model, or any value outside these three, falls through to the loss model at the
    // busy-hour Erlangs.
    switch (eChoice) {
    case ERecordsChoice::Replay:
        return route.replay.ChannelsWithin(traffic.dGrade);
    case ERecordsChoice::Peak:
        return route.nPeak;
    case ERecordsChoice::Model:
        break;
    }
    return RecordsChannels(route.dBusyErlangs, traffic);
}

} // namespace

CRecordsCalls RecordsCalls(const CRecordsTrace& trace, ERecordsChoice eChoice,
                           const CTrafficInput& traffic) {
    return {RouteChannels(trace.trunk, eChoice, traffic),
            RouteChannels(trace.wan, eChoice, traffic)};
}

CSourceCalls SourceCallsOf(const CSizingRequest& request) {
    CSourceCalls out;
    // Traffic that is not valid leaves both traffic figures at -1.
    if (TrafficInputValid(request.traffic)) {
        const CTrafficChannels channels = ChannelsForTraffic(request.traffic);
        out.nTrafficTrunk = channels.nTrunkCalls;
        out.nTrafficWan = channels.nWanCalls;
    }
    // Records are sized only when some route follows them; otherwise both records figures stay -1.
    if (request.eTrunkCallsFrom == ECallSource::Records ||
        request.eWanCallsFrom == ECallSource::Records) {
        // A trace sizes each route by its own choice; without one, the stored Erlangs go through
        // the loss model.
        if (request.recordsTrace) {
            const CRecordsCalls calls =
                RecordsCalls(*request.recordsTrace, request.recordsTrace->eChoice, request.traffic);
            out.nRecordsTrunk = calls.nTrunk;
            out.nRecordsWan = calls.nWan;
        } else {
            out.nRecordsTrunk = RecordsChannels(request.dRecordsTrunkErlangs, request.traffic);
            out.nRecordsWan = RecordsChannels(request.dRecordsWanErlangs, request.traffic);
        }
    }
    return out;
}

CSizingRequest InStep(CSizingRequest request) {
    // Nothing follows a source, so the request comes back untouched and no source is computed.
    if (request.eTrunkCallsFrom == ECallSource::Typed &&
        request.eWanCallsFrom == ECallSource::Typed) {
        return request;
    }
    const CSourceCalls calls = SourceCallsOf(request);
    // A typed source maps to -1, which Takeable rejects. For example, trunk following Traffic that
    // gives 10 over a stored 7 becomes 10; if the traffic is invalid it gives -1, and 7 stays.
    auto follow = [](ECallSource source, int32_t nTraffic, int32_t nRecords, int32_t& nCalls) {
        const int32_t n = source == ECallSource::Traffic   ? nTraffic
                          : source == ECallSource::Records ? nRecords
                                                           : -1;
        if (Takeable(n)) {
            nCalls = n;
        }
    };
    follow(request.eTrunkCallsFrom, calls.nTrafficTrunk, calls.nRecordsTrunk,
           request.requirement.nTrunkCalls);
    follow(request.eWanCallsFrom, calls.nTrafficWan, calls.nRecordsWan,
           request.requirement.nWanCalls);
    return request;
}

namespace {

// With typed 7 and traffic giving 10, this returns 10; with typed 10, or with the traffic figure
// out of range, it returns -1.
int32_t TrafficGives(const CSizingRequest& request, ECallSource source, int32_t nTyped,
                     int32_t nGiven) {
    // A route left at 0 has no number of the user's to set beside the traffic's.
    return source == ECallSource::Typed && request.bTrafficEntered && nTyped > 0 &&
                   Takeable(nGiven) && nGiven != nTyped
               ? nGiven
               : -1;
}

} // namespace

int32_t TrafficGivesTrunk(const CSizingRequest& request) {
    // Recomputes every source on each call, including the records when a route follows them.
    return TrafficGives(request, request.eTrunkCallsFrom, request.requirement.nTrunkCalls,
                        SourceCallsOf(request).nTrafficTrunk);
}

int32_t TrafficGivesWan(const CSizingRequest& request) {
    return TrafficGives(request, request.eWanCallsFrom, request.requirement.nWanCalls,
                        SourceCallsOf(request).nTrafficWan);
}
