/*
 * Judges whether a site's WAN link carries its voice. Each stream's calls and the fax sessions are
 * summed as peak bits per 120 ms and compared, per direction, with speed times voice share, all in
 * scaled 64-bit integers so that a need equal to the allowance fits. EvaluateSiteLink first
 * rejects a bad link through SiteLinkProblem; Evaluate then builds the rows, both directions, the
 * calls the link carries and the needed and common speeds. AddStreamsThatFit runs on a finished
 * verdict and, where it misses, searches codec, interval and compressed-RTP variants of the same
 * stack.
 */
#include "model/SiteLink.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSumPeriodMs = 120.0; // the unit of nPeakBitsPer120Ms

// The positive form also rejects NaN; zero, negatives and anything beyond kMaxLinkKbps fail the
// range.
bool SpeedValid(double d) {
    return std::isfinite(d) && d > 0.0 && d <= kMaxLinkKbps;
}

// The speed × share a direction allows, exact in integers: the speed in bit/s times the
// share in millionths is the allowance in units of 1 / kBitsScale of a bit per 120 ms
// (bit/s × 0.12 s × share = bit/s × millionths × 3 / 25,000,000). At most 3e17.
constexpr int64_t kBitsScale = 25000000;

// Example: 1000 kbit/s is 1,000,000 bit/s, a share of 0.75 is 750,000 millionths; times 3 that is
// 2.25e12, which over kBitsScale is 90,000 bits per 120 ms, i.e. 750 kbit/s.
int64_t ScaledAllowance(double dSpeedKbps, double dShare) {
    return SpeedBps(dSpeedKbps) * ShareMillionths(dShare) * 3;
}

// One direction, in bits per 120 ms so that sums of calls are exact.
CLinkDirection Direction(double dSpeedKbps, double dShare, int64_t nNeededBits,
                         double dAverageKbps) {
    CLinkDirection d;
    const int64_t nAllowed = ScaledAllowance(dSpeedKbps, dShare);
    d.dSpeedKbps = dSpeedKbps;
    // Bits per millisecond are kbit/s, so a per-120-ms figure over 120 gives kbit/s.
    d.dAllowedKbps = static_cast<double>(nAllowed) / static_cast<double>(kBitsScale) / kSumPeriodMs;
    d.dNeededKbps = static_cast<double>(nNeededBits) / kSumPeriodMs;
    d.dAverageKbps = dAverageKbps;
    // The need is scaled up rather than the allowance down, so no division rounds before the
    // comparison.
    d.bFits = nNeededBits * kBitsScale <= nAllowed;
    d.dShortfallKbps = d.bFits ? 0.0
                               : static_cast<double>(nNeededBits * kBitsScale - nAllowed) /
                                     static_cast<double>(kBitsScale) / kSumPeriodMs;
    return d;
}

// The most calls of nCallBits that fit in the speed × share beside nFaxBits.
int32_t CallsWithin(double dSpeedKbps, double dShare, int64_t nFaxBits, int64_t nCallBits) {
    // Negative room means the fax sessions alone exceed the allowance, and no call fits.
    const int64_t room = ScaledAllowance(dSpeedKbps, dShare) - nFaxBits * kBitsScale;
    if (room < 0 || nCallBits <= 0) {
        return 0;
    }
    // Integer division floors to whole calls: 90,000 bits allowed with no fax and 2,000 bits per
    // call gives 45; the result is capped at the int32 maximum.
    return static_cast<int32_t>(
        std::min<int64_t>(room / (nCallBits * kBitsScale), std::numeric_limits<int32_t>::max()));
}

// The smallest speed in bit/s whose allowance holds nBits: ⌈nBits × kBitsScale / (3 × share)⌉.
int64_t NeededBps(int64_t nBits, int64_t nShareMillionths) {
    const int64_t num = nBits * kBitsScale;
    const int64_t den = 3 * nShareMillionths;
    // Adding den - 1 before dividing rounds up: 90,000 bits at 750,000 millionths gives 2.25e12 /
    // 2,250,000 = 1,000,000 bit/s exactly, the inverse of the example above.
    return (num + den - 1) / den;
}

} // namespace

double NeededSpeedKbps(int64_t nBitsPer120Ms, double dVoiceShare) {
    if (nBitsPer120Ms <= 0) {
        return 0.0;
    }
    const int64_t share = ShareMillionths(dVoiceShare);
    // A negative share also rounds to a negative count and lands here.
    if (share <= 0) {
        return -1.0;
    }
    // To 0.1 kbit/s up: whole hundreds of bit/s, so that the figure typed back carries it.
    const int64_t bps = (NeededBps(nBitsPer120Ms, share) + 99) / 100 * 100;
    if (bps > SpeedBps(kMaxLinkKbps)) {
        return -1.0;
    }
    // bps is a multiple of 100, so bps / 100 is exact and the division by 10 leaves one decimal.
    return static_cast<double>(bps / 100) / 10.0;
}

const std::vector<int64_t>& CommonSpeedsKbps() {
    // Built once on first use; the doubling adds 204800 up to 52,428,800, the last power-of-two
    // step not beyond kMaxLinkKbps.
    static const std::vector<int64_t> speeds = [] {
        std::vector<int64_t> v = {64,   128,  256,  384,  512,   768,   1024,  1536,  2048,
                                  3072, 4096, 6144, 8192, 10240, 20480, 51200, 102400};
        for (int64_t n = 204800; n <= static_cast<int64_t>(kMaxLinkKbps); n *= 2) {
            v.push_back(n);
        }
        return v;
    }();
    return speeds;
}

int64_t CommonSpeedAtLeast(double dKbps) {
    // Written negated so that NaN also returns 0.
    if (!(dKbps >= 0.0)) {
        return 0;
    }
    for (const int64_t n : CommonSpeedsKbps()) {
        if (static_cast<double>(n) >= dKbps) {
            return n;
        }
    }
    // Beyond the largest common speed.
    return 0;
}

std::vector<CStreamThatFits> StreamsThatFit(const CSiteLink& link, int32_t nCalls,
                                            int32_t nFaxSessions) {
    std::vector<CStreamThatFits> out;
    // Negative session counts count as none; the product is taken in 64 bits.
    const int64_t faxBits =
        int64_t{std::max(0, nFaxSessions)} * CallBandwidth(FaxStack(link.stack)).nPeakBitsPer120Ms;
    constexpr int32_t kIntervals[] = {20, 30, 40};
    // The nesting order is the result's order: codec rank first, then interval, then without
    // compressed RTP (0) before with (2).
    for (const ECodec codec : kCodecsByQuality) {
        for (const int32_t ms : kIntervals) {
            for (const int32_t crtp : {0, 2}) {
                CLinkStack s = link.stack;
                s.codec = codec;
                s.nIntervalMs = ms;
                s.nCrtpBytes = crtp;
                const CCallBandwidth per = CallBandwidth(s);
                if (per.problem != ELinkProblem::None) {
                    continue; // an interval the codec does not take, or no compressed RTP here
                }
                // Voice is symmetric, so a variant carries only what both directions hold.
                const int32_t carried = std::min(
                    CallsWithin(link.dUplinkKbps, link.dVoiceShare, faxBits, per.nPeakBitsPer120Ms),
                    CallsWithin(link.dDownlinkKbps, link.dVoiceShare, faxBits,
                                per.nPeakBitsPer120Ms));
                // With no calls asked, a variant must still carry at least one call.
                if (carried >= std::max(1, nCalls)) {
                    out.push_back({s, per, carried});
                    if (out.size() == kMostStreamsThatFit) {
                        return out;
                    }
                }
            }
        }
    }
    return out;
}

void AddStreamsThatFit(CLinkVerdict& v, const CSiteLink& link) {
    v.streamsThatFit.clear();
    // Cleared first so an earlier list never outlives a verdict that now fits; filled only for a
    // valid link that misses with calls to carry.
    if (v.problem == ELinkProblem::None && !v.bFits && v.nCalls > 0) {
        v.streamsThatFit = StreamsThatFit(link, v.nCalls, v.nFaxSessions);
    }
}

double CLinkStreamRow::PeakKbps() const {
    return static_cast<double>(nPeakBitsPer120Ms) / kSumPeriodMs;
}

int64_t SpeedBps(double dKbps) {
    // Rounded to the nearest bit/s, so 64.0004 kbit/s is taken as 64,000 bit/s.
    return std::llround(dKbps * 1000.0);
}

int64_t ShareMillionths(double dShare) {
    return std::llround(dShare * 1e6);
}

ELinkProblem SiteLinkProblem(const CSiteLink& link) {
    // The order of the checks decides which problem is reported when several apply.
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
    // The negated form rejects NaN as well as values outside 0 to 1.
    if (!(link.dVoiceShare >= 0.0 && link.dVoiceShare <= 1.0)) {
        return ELinkProblem::VoiceShare;
    }
    return ELinkProblem::None;
}

CLinkStack FaxStack(const CLinkStack& voice) {
    // The copy keeps the voice's headers, tunnel and link layer; only the codec, interval and
    // voice activity detection change.
    CLinkStack fax = voice;
    fax.codec = ECodec::T38;
    fax.nIntervalMs = 20;
    fax.bVad = false; // a fax sends all the time
    return fax;
}

namespace {

CLinkVerdict Evaluate(const CSiteLink& link, const CMix& requirement, const CCallBandwidth& own,
                      const CCallBandwidth& wanCall) {
    CLinkVerdict v;
    // The verdict's call is the WAN per-call figure; own is used only for the SIP trunk's row.
    v.call = wanCall;
    v.fax = CallBandwidth(FaxStack(link.stack));
    const int32_t nWan = std::max(0, requirement.nWanCalls);
    // Trunk calls load this link only when the SIP trunk runs over it.
    const int32_t nTrunk = link.bSipTrunkOverLink ? std::max(0, requirement.nTrunkCalls) : 0;
    v.nCalls = nWan + nTrunk;
    v.nFaxSessions = std::max(0, requirement.nFaxSessions);
    const int64_t faxBits = v.nFaxSessions * v.fax.nPeakBitsPer120Ms;
    // A stream with no calls gets no row, so the rows' sum is the need whatever streams are
    // present.
    auto row = [&v](ELinkCarries eCarries, int32_t nCalls, const CCallBandwidth& per) {
        if (nCalls > 0) {
            v.rows.push_back({eCarries, nCalls, per, int64_t{nCalls} * per.nPeakBitsPer120Ms});
        }
    };
    row(ELinkCarries::WanCalls, nWan, wanCall);
    row(ELinkCarries::SipTrunkCalls, nTrunk, own);
    row(ELinkCarries::Fax, v.nFaxSessions, v.fax);
    int64_t neededBits = 0;
    for (const CLinkStreamRow& r : v.rows) {
        neededBits += r.nPeakBitsPer120Ms;
    }
    // The average is reported only; the fit rests on the peak bits alone.
    const double average = nWan * wanCall.dAverageKbps + nTrunk * own.dAverageKbps +
                           v.nFaxSessions * v.fax.dAverageKbps;
    // Voice is symmetric: each direction carries the same, against its own speed.
    v.up = Direction(link.dUplinkKbps, link.dVoiceShare, neededBits, average);
    v.down = Direction(link.dDownlinkKbps, link.dVoiceShare, neededBits, average);
    v.bFits = v.up.bFits && v.down.bFits;
    v.dShortfallKbps = std::max(v.up.dShortfallKbps, v.down.dShortfallKbps);
    // Counts calls at the WAN per-call peak only, beside the fax sessions; the trunk's calls do
    // not enter this count.
    v.nCallsLinkCarries = std::min(
        CallsWithin(link.dUplinkKbps, link.dVoiceShare, faxBits, v.call.nPeakBitsPer120Ms),
        CallsWithin(link.dDownlinkKbps, link.dVoiceShare, faxBits, v.call.nPeakBitsPer120Ms));
    // The same need and share give the same speed both ways; a -1 from NeededSpeedKbps leaves
    // nCommonKbps at 0, as does a need of 0.
    v.dNeededUpKbps = NeededSpeedKbps(neededBits, link.dVoiceShare);
    v.dNeededDownKbps = v.dNeededUpKbps; // voice is symmetric
    v.nCommonKbps = v.dNeededUpKbps > 0.0 ? CommonSpeedAtLeast(v.dNeededUpKbps) : 0;
    return v;
}

} // namespace

CLinkVerdict EvaluateSiteLink(const CSiteLink& link, const CMix& requirement) {
    CLinkVerdict v;
    v.problem = SiteLinkProblem(link);
    // A bad link returns only its problem, every figure left at its default.
    if (v.problem != ELinkProblem::None) {
        return v;
    }
    const CCallBandwidth call = CallBandwidth(link.stack);
    // Without a hub's figures, the WAN and trunk calls share the link's own per-call figure.
    return Evaluate(link, requirement, call, call);
}

CLinkVerdict EvaluateSiteLink(const CSiteLink& link, const CMix& requirement,
                              const CCallBandwidth& wanCall) {
    CLinkVerdict v;
    v.problem = SiteLinkProblem(link);
    if (v.problem == ELinkProblem::None) {
        // The WAN call's own problem is consulted only when the link itself has none.
        v.problem = wanCall.problem;
    }
    if (v.problem != ELinkProblem::None) {
        return v;
    }
    return Evaluate(link, requirement, CallBandwidth(link.stack), wanCall);
}
