#pragma once

#include "model/LinkBandwidth.h"
#include "model/ModelFit.h"

#include <cstdint>
#include <vector>

// Whether a site's WAN link carries its calls: the requirement's WAN calls (and its trunk
// calls, where a SIP trunk runs over the same link) at the stack's per-call peak, plus its fax
// sessions as T.38 in 20 ms packets over the same stack, each direction against its own speed
// times the share voice may use. Plain data only: the views write the verdict's texts.

inline constexpr double kMaxLinkKbps = 100000000.0; // 100 Gbit/s
inline constexpr double kDefaultVoiceShare = 0.75;

struct CSiteLink {
    CLinkStack stack;
    double dUplinkKbps = 0.0;
    double dDownlinkKbps = 0.0;
    double dVoiceShare = kDefaultVoiceShare; // 0 .. 1
    bool bSipTrunkOverLink = false;
    bool operator==(const CSiteLink&) const = default;
};

// Link figures are compared in integers, so that calls needing exactly the allowed bandwidth
// fit: speeds are taken to the bit per second and the voice share to a millionth.
int64_t SpeedBps(double dKbps);
int64_t ShareMillionths(double dShare);

// The first thing wrong with the link: its stack's, then the speeds and the share.
ELinkProblem SiteLinkProblem(const CSiteLink& link);

// The stack the site's fax sessions take: T.38 at 14.4 kbit/s in 20 ms packets, over the
// voice's headers, tunnel and link.
CLinkStack FaxStack(const CLinkStack& voice);

struct CLinkDirection {
    double dNeededKbps = 0.0;  // calls and fax at their peak
    double dAverageKbps = 0.0; // the same on average (lower only with voice activity detection)
    double dAllowedKbps = 0.0; // speed × voice share
    double dSpeedKbps = 0.0;
    bool bFits = false;
    double dShortfallKbps = 0.0; // needed beyond allowed; 0 when it fits
    // Needed over speed: the share of the whole link the calls take.
    double Use() const { return dSpeedKbps > 0.0 ? dNeededKbps / dSpeedKbps : 0.0; }
    bool operator==(const CLinkDirection&) const = default;
};

// What one stream over the link carries. A site's WAN calls and its SIP trunk's calls are
// rows of their own (a hub's WAN calls count at its branches' largest stream, its SIP trunk at
// its own), and the fax sessions are a row too: the rows add up to what the link needs.
enum class ELinkCarries : uint8_t { WanCalls, SipTrunkCalls, Fax };

struct CLinkStreamRow {
    ELinkCarries eCarries = ELinkCarries::WanCalls;
    int32_t nCalls = 0; // calls, or fax sessions
    CCallBandwidth per; // one call's (or session's) figures
    // nCalls × the per-call peak, exact: the rows' sum is the direction's need.
    int64_t nPeakBitsPer120Ms = 0;
    double PeakKbps() const;
    bool operator==(const CLinkStreamRow&) const = default;
};

// Another stream for a site's calls on the same link: a codec and packet interval, with or
// without compressed RTP, over the same tunnel and link layer.
struct CStreamThatFits {
    CLinkStack stack;
    CCallBandwidth per;
    int32_t nCallsCarried = 0; // beside the fax sessions, in both directions
    bool operator==(const CStreamThatFits&) const = default;
};
inline constexpr size_t kMostStreamsThatFit = 5;

// The smallest speed that carries nBitsPer120Ms at the voice share, to 0.1 kbit/s up, exact in
// integers: 0 for nothing to carry, -1 where no speed does (a share of 0, or beyond
// kMaxLinkKbps).
double NeededSpeedKbps(int64_t nBitsPer120Ms, double dVoiceShare);

// The speeds links are commonly sold at, in kbit/s: 64 … 102400, then doubling up to the
// most a link may be.
const std::vector<int64_t>& CommonSpeedsKbps();
// The first of them at or above dKbps; 0 where none is.
int64_t CommonSpeedAtLeast(double dKbps);

// The streams that carry nCalls calls beside nFaxSessions on link's speeds and voice share,
// each codec and interval the link allows in quality order (the codecs' ranks, model/Codecs.h;
// 20 ms before 30 and 40 ms; without compressed RTP before with, where the link layer takes it),
// keeping the tunnel, link layer and the rest of the stack; at most kMostStreamsThatFit.
std::vector<CStreamThatFits> StreamsThatFit(const CSiteLink& link, int32_t nCalls,
                                            int32_t nFaxSessions);

struct CLinkVerdict {
    ELinkProblem problem = ELinkProblem::None; // the figures are 0 unless None
    CCallBandwidth call;
    CCallBandwidth fax;
    int32_t nCalls = 0; // WAN calls, plus the trunk calls with a SIP trunk over the link
    int32_t nFaxSessions = 0;
    CLinkDirection up;
    CLinkDirection down;
    bool bFits = false; // both directions
    // How far the direction that misses most is short; 0 when the link carries everything.
    double dShortfallKbps = 0.0;
    // The most calls of the stack both directions carry within their share beside the fax
    // sessions; calls × per-call peak never exceeds it, one more call would.
    int32_t nCallsLinkCarries = 0;
    // What the need is made of, a row per stream with calls (WAN, SIP trunk, fax, in that
    // order); each direction needs their sum.
    std::vector<CLinkStreamRow> rows;
    // What would carry it: the smallest speed each direction needs at the voice share, to
    // 0.1 kbit/s up (see NeededSpeedKbps), and the next common speed at or above the larger.
    double dNeededUpKbps = 0.0;
    double dNeededDownKbps = 0.0;
    int64_t nCommonKbps = 0; // 0: no common speed does (kCommonSpeedsKbps)
    // Where the link misses: the streams that would carry the calls on today's speeds, best
    // quality first, at most kMostStreamsThatFit; empty when it fits or none does. Filled by
    // AddStreamsThatFit (a site's result has them), not by every evaluation.
    std::vector<CStreamThatFits> streamsThatFit;
    bool operator==(const CLinkVerdict&) const = default;
};

CLinkVerdict EvaluateSiteLink(const CSiteLink& link, const CMix& requirement);

// The verdict's streamsThatFit on link (the link as its figures count it: a hub's with its
// uplink's stream), where it misses.
void AddStreamsThatFit(CLinkVerdict& verdict, const CSiteLink& link);
// The same with the WAN calls at another per-call figure (a hub's uplink, which carries its
// branches' streams); the SIP trunk's calls stay at the link's own. The verdict's call is
// wanCall.
CLinkVerdict EvaluateSiteLink(const CSiteLink& link, const CMix& requirement,
                              const CCallBandwidth& wanCall);
