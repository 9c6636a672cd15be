/*
 * Turns a customer's figures into sized demand and measures how full a model's budgets would be.
 * The traffic functions route a CTrafficInput through GivenOf and DemandOf, so validation, the
 * Erlangs per user, the change of way and the channel count all read it alike. The budget
 * functions compare used against allowed in integer arithmetic, so no percentage is lost to
 * rounding.
 */
#include "model/Requirement.h"

#include "model/Catalogue.h"
#include "model/ErlangB.h"
#include "model/MixFields.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds up by adding 99 before dividing, in 64 bits so n × (100 + nPercent) cannot overflow: 7 at
// 15 % is 805, then 904 / 100 = 9.
int32_t Grow(int32_t n, int32_t nPercent) {
    const int64_t scaled = static_cast<int64_t>(n) * (100 + nPercent);
    return static_cast<int32_t>((scaled + 99) / 100);
}

// NaN and infinities fail isfinite, so they are out of range whatever the bounds.
bool InRange(double d, double lo, double hi) {
    return std::isfinite(d) && d >= lo && d <= hi;
}

} // namespace

CMix WithMargin(const CMix& mix, int32_t nPercent) {
    CMix grown = mix;
    // Only the members the kMixFields table names are grown; the rest keep the copied values.
    for (const CMixField& field : kMixFields) {
        grown.*field.value = Grow(mix.*field.value, nPercent);
    }
    return grown;
}

ETrafficGiven GivenOf(const CTrafficInput& in) {
    // With bByCalls set, eGiven is not read.
    return in.bByCalls ? ETrafficGiven::BusyHourCalls : in.eGiven;
}

CTrafficDemand DemandOf(const CTrafficInput& in) {
    CTrafficDemand demand;
    demand.nUsers = in.nUsers;
    demand.given.eGiven = GivenOf(in);
    demand.given.dErlangsPerUser = in.dErlangsPerUser;
    demand.given.dCalls = in.dCallsPerUser;
    demand.given.dMinutesPerCall = in.dMinutesPerCall;
    demand.given.dMinutes = in.dMinutes;
    demand.given.nWorkingDays = in.nWorkingDays;
    demand.given.dBusyHourFactor = in.dBusyHourFactor;
    demand.split = SplitOfAll(in.dInternalShare, in.dTrunkShare);
    demand.eModel = in.eModel;
    demand.dRecall = in.dRecall;
    demand.dGrade = in.dGrade;
    return demand;
}

bool TrafficInputValid(const CTrafficInput& in) {
    if (in.nUsers < 0 || in.nUsers > kUsersMax || !SharesFit(in.dInternalShare, in.dTrunkShare)) {
        return false;
    }
    // The calls per user are bounded here only when given as busy-hour calls; the rest of the
    // check is the demand's own.
    if (GivenOf(in) == ETrafficGiven::BusyHourCalls && !InRange(in.dCallsPerUser, 0.0, 3600.0)) {
        return false;
    }
    return TrafficDemandValid(DemandOf(in));
}

double ErlangsPerUser(const CTrafficInput& in) {
    return BusyHourErlangs(DemandOf(in).given);
}

bool GiveAnotherWay(CTrafficInput& in, ETrafficGiven to) {
    // Read from the figures of the current way, before the way is switched below.
    const double dErlangs = ErlangsPerUser(in);
    in.bByCalls = to == ETrafficGiven::BusyHourCalls;
    in.eGiven = to;
    // The way changes even when there is no traffic to carry over or a figure cannot be set.
    if (!std::isfinite(dErlangs) || dErlangs <= 0.0) {
        return true; // nothing to keep
    }
    // Busy-hour minutes per user: 0.1 E is 6 minutes.
    const double dBusyMinutes = dErlangs * 60.0;
    const double dFactor = in.dBusyHourFactor;
    auto hundredths = [](double d) { return std::round(d * 100.0) / 100.0; };
    switch (to) {
    case ETrafficGiven::ErlangsPerUser:
        in.dErlangsPerUser = dErlangs;
        return true;
    case ETrafficGiven::MinutesPerDay:
    case ETrafficGiven::MinutesPerMonth:
        if (!(dFactor > 0.0)) {
            return false;
        }
        // A day's minutes are the busy hour's divided by the busy-hour factor, and a month's are
        // that times the working days: 6 minutes at a factor of 0.15 give 40 a day, or 880 over 22
        // days.
        in.dMinutes = hundredths(dBusyMinutes / dFactor *
                                 (to == ETrafficGiven::MinutesPerMonth ? in.nWorkingDays : 1));
        return true;
    case ETrafficGiven::BusyHourCalls:
    case ETrafficGiven::BusyHourCallAttempts:
    case ETrafficGiven::CallsPerDay:
        if (!(in.dMinutesPerCall > 0.0) || (to == ETrafficGiven::CallsPerDay && !(dFactor > 0.0))) {
            return false;
        }
        // Busy-hour calls are the busy minutes over the minutes a call (6 minutes at 3 a call: 2
        // calls); calls a day are divided again by the factor.
        in.dCallsPerUser = hundredths(dBusyMinutes / in.dMinutesPerCall /
                                      (to == ETrafficGiven::CallsPerDay ? dFactor : 1.0));
        return true;
    }
    return false;
}

bool WayHasFigures(const CTrafficInput& in, ETrafficGiven way) {
    switch (way) {
    case ETrafficGiven::ErlangsPerUser:
        return in.dErlangsPerUser > 0.0;
    case ETrafficGiven::MinutesPerDay:
    case ETrafficGiven::MinutesPerMonth:
        return in.dMinutes > 0.0;
    case ETrafficGiven::BusyHourCalls:
    case ETrafficGiven::BusyHourCallAttempts:
    case ETrafficGiven::CallsPerDay:
        return in.dCallsPerUser > 0.0 && in.dMinutesPerCall > 0.0;
    }
    return false;
}

CTrafficChannels ChannelsForTraffic(const CTrafficInput& in) {
    CTrafficChannels out;
    if (!TrafficInputValid(in)) {
        // Both counts at -1 mark input out of range; the Erlang figures stay 0.
        out.nTrunkCalls = out.nWanCalls = -1;
        return out;
    }
    const CTrafficSizing sized = SizeTraffic(DemandOf(in));
    out.dErlangsPerUser = sized.dErlangsPerUser;
    out.dTrunkErlangs = sized.trunk.dErlangs;
    out.dWanErlangs = sized.wan.dErlangs;
    out.dInternalErlangs = sized.dInternalErlangs;
    out.nTrunkCalls = sized.trunk.nChannels;
    out.nWanCalls = sized.wan.nChannels;
    out.trunkModel = sized.trunk.choice;
    out.wanModel = sized.wan.choice;
    return out;
}

EBudgetLevel LevelOf(const CBudget& budget) {
    if (budget.nUsed > budget.nAllowed) {
        return EBudgetLevel::Over;
    }
    // Up to 80 %: 5 × used <= 4 × allowed, exact in integers.
    if (static_cast<int64_t>(budget.nUsed) * 5 <= static_cast<int64_t>(budget.nAllowed) * 4) {
        return EBudgetLevel::Ample;
    }
    return EBudgetLevel::Tight;
}

int32_t PercentOf(const CBudget& budget) {
    const int64_t used = budget.nUsed;
    const int64_t allowed = budget.nAllowed;
    if (allowed <= 0) {
        return used > 0 ? -1 : 0;
    }
    // The percent rounded half up: 7 of 8 is 1408 / 16 = 88; 199 of 200 gives 40000 / 400 = 100,
    // which the clamp below lowers to 99.
    int64_t n = (used * 200 + allowed) / (allowed * 2);
    if (used < allowed) {
        n = std::min<int64_t>(n, 99);
    } else if (used > allowed) {
        n = std::max<int64_t>(n, 101);
    }
    return static_cast<int32_t>(std::min<int64_t>(n, 1000000));
}

bool FullerThan(const CBudget& a, const CBudget& b) {
    const bool aInfinite = a.nAllowed <= 0 && a.nUsed > 0;
    const bool bInfinite = b.nAllowed <= 0 && b.nUsed > 0;
    if (aInfinite || bInfinite) {
        return aInfinite && (!bInfinite || a.nUsed > b.nUsed);
    }
    // Nothing of nothing is 0 %.
    const int64_t aUsed = a.nAllowed > 0 ? a.nUsed : 0;
    const int64_t bUsed = b.nAllowed > 0 ? b.nUsed : 0;
    const int64_t aAllowed = std::max(a.nAllowed, 1);
    const int64_t bAllowed = std::max(b.nAllowed, 1);
    // Cross-multiplied in 64 bits from 32-bit values, so the comparison of used / allowed is
    // exact.
    return aUsed * bAllowed > bUsed * aAllowed;
}

const CBudget* FullestOf(const std::vector<CBudget>& budgets) {
    const CBudget* pFullest = nullptr;
    for (const CBudget& b : budgets) {
        // Only a strictly fuller budget replaces the current one, so the first of equals wins.
        if (pFullest == nullptr || FullerThan(b, *pFullest)) {
            pFullest = &b;
        }
    }
    return pFullest;
}

std::vector<CBudget> BudgetsOf(const CMix& mix, int32_t nProduct, int32_t nKeyIpPhones,
                               int32_t nKeyRecording, int32_t nKeyG729) {
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        return {};
    }
    // Each call counts 5 fifths and each AA call 6: 10 trunk calls and 2 AA calls use 62 fifths
    // against 5 × maxCalls.
    const int32_t nCallFifths = 5 * (mix.nTrunkCalls + mix.nWanCalls + mix.nFaxSessions +
                                     mix.nVmSessions + mix.nRecordingSessions) +
                                6 * mix.nAaCalls;
    return {
        {ELimit::ExtensionPool, mix.nIpPhones + mix.nAnalogPhones + mix.nAa + mix.nVirtualExt,
         row->virtualExtMax},
        {ELimit::IpPhones, mix.nIpPhones, row->ipPhonesBasic + nKeyIpPhones},
        {ELimit::FxsPorts, mix.nAnalogPhones, row->fxsPorts},
        {ELimit::CallBudget, nCallFifths, 5 * row->maxCalls},
        {ELimit::TrunkChannels, mix.nTrunkCalls, row->trunkChannels},
        {ELimit::FaxSessions, mix.nFaxSessions, row->maxFaxSessions},
        {ELimit::AaCalls, mix.nAaCalls, row->maxAaCalls},
        {ELimit::VmSessions, mix.nVmSessions, row->maxVmSessions},
        {ELimit::RecordingSessions, mix.nRecordingSessions, nKeyRecording},
        {ELimit::G729Channels, G729Needed(mix), row->g729Basic + nKeyG729},
    };
}
