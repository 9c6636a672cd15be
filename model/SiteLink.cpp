#include "model/SiteLink.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSumPeriodMs = 120.0; // the unit of nPeakBitsPer120Ms

bool SpeedValid(double d) {
    return std::isfinite(d) && d > 0.0 && d <= kMaxLinkKbps;
}

// One direction, in bits per 120 ms so that sums of calls are exact.
CLinkDirection Direction(double dSpeedKbps, double dShare, int64_t nNeededBits,
                         double dAverageKbps) {
    CLinkDirection d;
    d.dSpeedKbps = dSpeedKbps;
    d.dAllowedKbps = dSpeedKbps * dShare;
    d.dNeededKbps = static_cast<double>(nNeededBits) / kSumPeriodMs;
    d.dAverageKbps = dAverageKbps;
    d.bFits = static_cast<double>(nNeededBits) <= d.dAllowedKbps * kSumPeriodMs;
    return d;
}

// The most calls of nCallBits that fit in dAllowedKbps beside nFaxBits.
int32_t CallsWithin(double dAllowedKbps, int64_t nFaxBits, int64_t nCallBits) {
    const double room = dAllowedKbps * kSumPeriodMs - static_cast<double>(nFaxBits);
    if (!(room >= 0.0) || nCallBits <= 0) {
        return 0;
    }
    const double most = std::floor(room / static_cast<double>(nCallBits));
    auto n = static_cast<int64_t>(std::min(most, double{std::numeric_limits<int32_t>::max()}));
    // The division may round across a whole number: settle it on the products themselves.
    while (n > 0 && static_cast<double>(n * nCallBits) > room) {
        --n;
    }
    while (n < std::numeric_limits<int32_t>::max() &&
           static_cast<double>((n + 1) * nCallBits) <= room) {
        ++n;
    }
    return static_cast<int32_t>(n);
}

} // namespace

ELinkProblem SiteLinkProblem(const CSiteLink& link) {
    const ELinkProblem stack = StackProblem(link.stack);
    if (stack != ELinkProblem::None) {
        return stack;
    }
    if (!SpeedValid(link.dUplinkKbps)) {
        return ELinkProblem::UplinkSpeed;
    }
    if (!SpeedValid(link.dDownlinkKbps)) {
        return ELinkProblem::DownlinkSpeed;
    }
    if (!(link.dVoiceShare >= 0.0 && link.dVoiceShare <= 1.0)) {
        return ELinkProblem::VoiceShare;
    }
    return ELinkProblem::None;
}

CLinkStack FaxStack(const CLinkStack& voice) {
    CLinkStack fax = voice;
    fax.codec = ECodec::T38;
    fax.nIntervalMs = 20;
    fax.bVad = false; // a fax sends all the time
    return fax;
}

CLinkVerdict EvaluateSiteLink(const CSiteLink& link, const CMix& requirement) {
    CLinkVerdict v;
    v.problem = SiteLinkProblem(link);
    if (v.problem != ELinkProblem::None) {
        return v;
    }
    v.call = CallBandwidth(link.stack);
    v.fax = CallBandwidth(FaxStack(link.stack));
    v.nCalls = std::max(0, requirement.nWanCalls) +
               (link.bSipTrunkOverLink ? std::max(0, requirement.nTrunkCalls) : 0);
    v.nFaxSessions = std::max(0, requirement.nFaxSessions);
    const int64_t faxBits = v.nFaxSessions * v.fax.nPeakBitsPer120Ms;
    const int64_t neededBits = v.nCalls * v.call.nPeakBitsPer120Ms + faxBits;
    const double average = v.nCalls * v.call.dAverageKbps + v.nFaxSessions * v.fax.dAverageKbps;
    // Voice is symmetric: each direction carries the same, against its own speed.
    v.up = Direction(link.dUplinkKbps, link.dVoiceShare, neededBits, average);
    v.down = Direction(link.dDownlinkKbps, link.dVoiceShare, neededBits, average);
    v.bFits = v.up.bFits && v.down.bFits;
    v.dShortfallKbps = std::max(
        {0.0, v.up.dNeededKbps - v.up.dAllowedKbps, v.down.dNeededKbps - v.down.dAllowedKbps});
    v.nCallsLinkCarries =
        std::min(CallsWithin(v.up.dAllowedKbps, faxBits, v.call.nPeakBitsPer120Ms),
                 CallsWithin(v.down.dAllowedKbps, faxBits, v.call.nPeakBitsPer120Ms));
    return v;
}
