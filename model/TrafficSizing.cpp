/*
 * Sizes a site's trunk and WAN channels from its demand. The given figures become Erlangs per
 * user, times the users, and are split into trunk, WAN and internal shares. Each side then gets a
 * loss model chosen for its own traffic and the fewest channels that meet the grade. Validation
 * comes first, because the later steps assume in-range inputs.
 */
#include "model/TrafficSizing.h"

#include <cmath>

namespace {

CSideSizing SizeSide(const CTrafficDemand& demand, double dErlangs) {
    CSideSizing side;
    side.dErlangs = dErlangs;
    // The choice reads this side's Erlangs, so the trunk and the WAN may be sized by different
    // models.
    side.choice = ChooseModel(demand.eModel, demand.nUsers, dErlangs, demand.dGrade);
    side.nChannels = ChannelsOf(LossModelOf(side.choice, demand.nUsers, demand.dRecall), dErlangs,
                                demand.dGrade);
    return side;
}

} // namespace

bool TrafficDemandValid(const CTrafficDemand& demand) {
    return demand.nUsers >= 0 && demand.nUsers <= kMaxSources && TrafficGivenValid(demand.given) &&
           CallSplitValid(demand.split) && std::isfinite(demand.dRecall) && demand.dRecall >= 0.0 &&
           demand.dRecall <= 1.0 && std::isfinite(demand.dGrade) && demand.dGrade > 0.0 &&
           demand.dGrade < 1.0;
}

CLossModel LossModelOf(const CModelChoice& choice, int32_t nUsers, double dRecall) {
    return {choice.eModel, nUsers, dRecall};
}

CTrafficSizing SizeTraffic(const CTrafficDemand& demand) {
    CTrafficSizing out;
    if (!TrafficDemandValid(demand)) {
        // With bValid false, -1 channels on both sides mark the demand as not sized, and every
        // Erlang figure stays 0.
        out.trunk.nChannels = out.wan.nChannels = -1;
        return out;
    }
    out.bValid = true;
    out.dErlangsPerUser = BusyHourErlangs(demand.given);
    // For example, 50 users at 0.1 E give 5 E in total. A trunk share of 0.6 then offers 3 E to
    // the trunk side.
    out.dTotalErlangs = demand.nUsers * out.dErlangsPerUser;
    out.dInternalErlangs = out.dTotalErlangs * demand.split.dInternal;
    out.trunk = SizeSide(demand, out.dTotalErlangs * demand.split.dTrunk);
    out.wan = SizeSide(demand, out.dTotalErlangs * demand.split.dWan);
    return out;
}
