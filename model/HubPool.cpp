/*
 * Pools the WAN calls of a hub's branches and sizes the hub from them. AddToPool passes each
 * non-hub site through SiteCallsOf into CHubPool::AddBranch, which sums typed calls, Erlangs,
 * breakout shares and users and keeps each distinct stream once as a packed key. Figures sizes the
 * hub's trunk (own calls plus breakout) and uplink (pooled Erlangs plus typed calls) by the hub's
 * loss model and picks the costliest stream on the hub's link; the remaining functions turn those
 * figures into the hub's mix and link verdicts.
 */
#include "model/HubPool.h"

#include "model/TrafficSizing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Saturates pooled int64 totals at the int32 maximum instead of wrapping when many branches are
// summed.
int32_t Clamped(int64_t n) {
    return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

// A stream's own parts (not the link layer's) in one number, so that a project of any size
// keeps each distinct stream once.
uint64_t StreamKey(const CLinkStack& s) {
    // Packed from the top: codec, Opus kbps in 10 bits (0 for other codecs, so their bitrate never
    // splits keys), interval 7, IPv6 1, cRTP 3, tunnel 3, cipher 2, then NAT-T, GRE key, GRE
    // checksum and VAD a bit each; each part must fit its width or it runs into its neighbour.
    uint64_t k = static_cast<uint64_t>(s.codec);
    k = k << 10 | static_cast<uint64_t>(s.codec == ECodec::Opus ? s.nOpusKbps : 0);
    k = k << 7 | static_cast<uint64_t>(s.nIntervalMs);
    k = k << 1 | (s.bIpv6 ? 1u : 0u);
    k = k << 3 | static_cast<uint64_t>(s.nCrtpBytes);
    k = k << 3 | static_cast<uint64_t>(s.tunnel);
    k = k << 2 | static_cast<uint64_t>(s.cipher);
    k = k << 1 | (s.bNatT ? 1u : 0u);
    k = k << 1 | (s.bGreKey ? 1u : 0u);
    k = k << 1 | (s.bGreChecksum ? 1u : 0u);
    k = k << 1 | (s.bVad ? 1u : 0u);
    return k;
}

// Unpacks a StreamKey lowest bits first; the link-layer fields keep CLinkStack's defaults until
// StreamOnHubLink sets them from the hub.
CLinkStack StreamOf(uint64_t k) {
    CLinkStack s;
    s.bVad = (k & 1u) != 0;
    k >>= 1;
    s.bGreChecksum = (k & 1u) != 0;
    k >>= 1;
    s.bGreKey = (k & 1u) != 0;
    k >>= 1;
    s.bNatT = (k & 1u) != 0;
    k >>= 1;
    s.cipher = static_cast<ECipher>(k & 3u);
    k >>= 2;
    s.tunnel = static_cast<ETunnel>(k & 7u);
    k >>= 3;
    s.nCrtpBytes = static_cast<int32_t>(k & 7u);
    k >>= 3;
    s.bIpv6 = (k & 1u) != 0;
    k >>= 1;
    s.nIntervalMs = static_cast<int32_t>(k & 127u);
    k >>= 7;
    const auto nOpus = static_cast<int32_t>(k & 1023u);
    k >>= 10;
    s.codec = static_cast<ECodec>(k);
    if (s.codec == ECodec::Opus) {
        s.nOpusKbps = nOpus;
    }
    return s;
}

// The channels of dErlangs by the hub's model and grade; -1 beyond the model's range.
int32_t Channels(const CModelChoice& choice, int32_t nUsers, const CTrafficInput& hub,
                 double dErlangs) {
    return ChannelsOf(LossModelOf(choice, nUsers, hub.dRecall), dErlangs, hub.dGrade);
}

// Users as Engset counts sources: 0 (unknown) where any is unknown or there are too many.
int32_t SourcesOf(int64_t nUsers, bool bUnknown) {
    return bUnknown || nUsers > kMaxSources ? 0 : static_cast<int32_t>(nUsers);
}

} // namespace

// Each side starts from the requirement's typed count and switches to Erlangs when its source is a
// valid traffic input, or the records with finite, non-negative Erlangs and a trace that chose the
// loss model or no trace at all.
CSiteCalls SiteCallsOf(const CSizingRequest& request) {
    CSiteCalls out;
    out.nTrunkCalls = request.requirement.nTrunkCalls;
    out.nWanCalls = request.requirement.nWanCalls;
    const bool bTraffic = (request.eTrunkCallsFrom == ECallSource::Traffic ||
                           request.eWanCallsFrom == ECallSource::Traffic) &&
                          TrafficInputValid(request.traffic);
    CTrafficChannels traffic;
    if (bTraffic) {
        traffic = ChannelsForTraffic(request.traffic);
    }
    // Calls taken from records as the most at once or the fewest within the grade are a
    // number of channels, kept as they are like typed calls; only the loss model's follow the
    // records' Erlangs.
    const bool bRecordsErlangs =
        !request.recordsTrace || request.recordsTrace->eChoice == ERecordsChoice::Model;
    // Records give Erlangs but no user count, so a side taken from them makes the site's users
    // unknown, reported as 0.
    bool bUnknownUsers = false;
    auto side = [&](ECallSource source, double dTraffic, double dRecords, bool* pTyped,
                    double* pErlangs) {
        if (source == ECallSource::Traffic && bTraffic) {
            *pTyped = false;
            *pErlangs = dTraffic;
        } else if (source == ECallSource::Records && bRecordsErlangs && std::isfinite(dRecords) &&
                   dRecords >= 0.0) {
            *pTyped = false;
            *pErlangs = dRecords;
            bUnknownUsers = true;
        }
    };
    side(request.eTrunkCallsFrom, traffic.dTrunkErlangs, request.dRecordsTrunkErlangs,
         &out.bTrunkTyped, &out.dTrunkErlangs);
    side(request.eWanCallsFrom, traffic.dWanErlangs, request.dRecordsWanErlangs, &out.bWanTyped,
         &out.dWanErlangs);
    // Example: trunk from traffic and WAN from records gives 0 users, although the traffic input
    // has a count.
    out.nUsers = bTraffic && !bUnknownUsers ? request.traffic.nUsers : 0;
    return out;
}

// Keeps the branch's codec, interval and protection but puts them on the hub's link layer, so the
// bandwidth is counted as the hub's link carries it.
CLinkStack StreamOnHubLink(const CLinkStack& branch, const CLinkStack& hub) {
    CLinkStack s = branch;
    s.link = hub.link;
    s.ethernet = hub.ethernet;
    s.nMplsLabels = hub.nMplsLabels;
    s.nLinkBytes = hub.nLinkBytes;
    // A link that rejects cRTP would leave the stream with a problem that Figures skips, so
    // compression is dropped and the stream measured uncompressed.
    if (StackProblem(s) == ELinkProblem::CrtpOnLink) {
        s.nCrtpBytes = 0;
    }
    return s;
}

void CHubPool::AddBranch(const CSiteCalls& calls, double dBreakoutShare,
                         const CLinkStack* pStream) {
    ++m_nBranches;
    // An invalid share counts as 0, so the branch then adds nothing to the trunk's breakout.
    const double dShare = BreakoutShareValid(dBreakoutShare) ? dBreakoutShare : 0.0;
    bool bSends = false;
    if (calls.bWanTyped) {
        const int64_t nCalls = std::max(0, calls.nWanCalls);
        m_nUplinkTyped += nCalls;
        // Typed calls have no Erlangs: their share breaks out as whole calls, rounded up.
        m_nBreakoutTyped += static_cast<int64_t>(std::ceil(dShare * static_cast<double>(nCalls)));
        bSends = nCalls > 0;
    } else {
        m_dUplinkErlangs += calls.dWanErlangs;
        m_dBreakoutErlangs += dShare * calls.dWanErlangs;
        bSends = calls.dWanErlangs > 0.0;
        // One branch without a user count makes the pool's users unknown, so SourcesOf later gives
        // 0 rather than a partial sum.
        if (calls.nUsers <= 0) {
            m_bUsersUnknown = true;
        }
        m_nUplinkUsers += calls.nUsers;
        if (dShare > 0.0) {
            m_nBreakoutUsers += calls.nUsers;
        }
    }
    // Summed for every branch whether its side is typed or not; Figures reports it as
    // nSeparateCalls.
    m_nSeparate += std::max(0, calls.nWanCalls);
    if (!bSends) {
        return;
    }
    // A branch without a usable stack is taken to send the hub's stream; equal stacks collapse to
    // one key in the set.
    if (pStream != nullptr && StackProblem(*pStream) == ELinkProblem::None) {
        m_streams.insert(StreamKey(*pStream));
    } else {
        m_bHubStream = true;
    }
}

CHubFigures CHubPool::Figures(const CSizingRequest& hub, bool bKeepPool) const {
    CHubFigures f;
    if (bKeepPool) {
        f.pool = std::make_shared<const CHubPool>(*this);
    }
    f.bHub = true;
    f.nBranches = m_nBranches;
    const CTrafficInput& t = hub.traffic;
    // The hub's own request supplies its trunk calls and the model, grade and recall both sizings
    // use.
    const CSiteCalls own = SiteCallsOf(hub);

    f.bTrunkTyped = own.bTrunkTyped;
    f.nOwnTrunkCalls = own.nTrunkCalls;
    f.dOwnTrunkErlangs = own.bTrunkTyped ? 0.0 : own.dTrunkErlangs;
    f.dBreakoutErlangs = m_dBreakoutErlangs;
    f.nBreakoutTypedCalls = Clamped(m_nBreakoutTyped);
    f.dTrunkErlangs = f.dOwnTrunkErlangs + f.dBreakoutErlangs;
    // Unknown when any branch's users are, or when the hub's trunk is in Erlangs with no user
    // count.
    const int32_t nTrunkUsers = SourcesOf((own.bTrunkTyped ? 0 : own.nUsers) + m_nBreakoutUsers,
                                          m_bUsersUnknown || (!own.bTrunkTyped && own.nUsers <= 0));
    // Typed trunk calls stay as typed; only the breakout is sized, added to them.
    const double dSized = own.bTrunkTyped ? f.dBreakoutErlangs : f.dTrunkErlangs;
    f.trunkModel = ChooseModel(t.eModel, nTrunkUsers, dSized, t.dGrade);
    const int32_t nSized = Channels(f.trunkModel, nTrunkUsers, t, dSized);
    // Example: 12 sized channels, 3 typed breakout calls and 5 typed own calls give 20; −1 when
    // the model cannot size the Erlangs.
    f.nTrunkCalls = nSized < 0 ? -1
                               : Clamped(int64_t{nSized} + m_nBreakoutTyped +
                                         (own.bTrunkTyped ? std::max(0, own.nTrunkCalls) : 0));

    f.dUplinkErlangs = m_dUplinkErlangs;
    const int32_t nUplinkUsers = SourcesOf(m_nUplinkUsers, m_bUsersUnknown);
    f.uplinkModel = ChooseModel(t.eModel, nUplinkUsers, m_dUplinkErlangs, t.dGrade);
    f.nUplinkPooledCalls = Channels(f.uplinkModel, nUplinkUsers, t, m_dUplinkErlangs);
    f.nUplinkTypedCalls = Clamped(m_nUplinkTyped);
    // A failed pooled sizing (−1) passes through rather than being added to the typed calls.
    f.nUplinkCalls =
        f.nUplinkPooledCalls < 0 ? -1 : Clamped(int64_t{f.nUplinkPooledCalls} + m_nUplinkTyped);
    f.nSeparateCalls = m_nSeparate;

    if (hub.link && SiteLinkProblem(*hub.link) == ELinkProblem::None) {
        const CLinkStack& hubStack = hub.link->stack;
        // Keeps the problem-free stream with the highest peak bits per 120 ms; on a tie the first
        // one considered stays.
        auto consider = [&](const CLinkStack& stream) {
            const CCallBandwidth call = CallBandwidth(stream);
            if (call.problem == ELinkProblem::None &&
                (!f.bStream || call.nPeakBitsPer120Ms > f.call.nPeakBitsPer120Ms)) {
                f.bStream = true;
                f.stream = stream;
                f.call = call;
            }
        };
        if (m_bHubStream) {
            consider(hubStack);
        }
        f.bOnlyHubStream = m_bHubStream && m_streams.empty();
        for (const uint64_t key : m_streams) {
            consider(StreamOnHubLink(StreamOf(key), hubStack));
        }
    }
    return f;
}

CMix HubRequirement(const CMix& own, const CHubFigures& figures) {
    CMix mix = own;
    // Only a hub whose trunk sizing succeeded has its typed trunk calls replaced by the pooled
    // figure.
    if (figures.bHub && figures.nTrunkCalls >= 0) {
        mix.nTrunkCalls = figures.nTrunkCalls;
    }
    return mix;
}

CMix HubLinkMix(const CMix& hubRequirement, const CHubFigures& figures) {
    CMix mix = hubRequirement;
    // A failed uplink sizing (−1) becomes 0 WAN calls.
    mix.nWanCalls = std::max(0, figures.nUplinkCalls);
    return mix;
}

CLinkVerdict EvaluateHubLink(const CSiteLink& link, const CMix& linkMix,
                             const CHubFigures& figures) {
    // With no stream chosen, the link is evaluated without a per-call bandwidth, as a lone site's
    // is.
    if (!figures.bStream) {
        return EvaluateSiteLink(link, linkMix);
    }
    return EvaluateSiteLink(link, linkMix, figures.call);
}

CLinkVerdicts LinkVerdictsOf(const CSizingRequest& request, const CRequirementEvaluation& e,
                             const CHubFigures* pHub) {
    CLinkVerdicts out;
    if (!request.link) {
        return out;
    }
    const bool bMargin = e.nMarginPercent > 0;
    if (pHub != nullptr && pHub->bHub) {
        const CMix mix = HubLinkMix(e.requirement, *pHub);
        out.today = EvaluateHubLink(*request.link, mix, *pHub);
        // A hub's margin grows the link mix itself, pooled uplink calls included.
        if (bMargin) {
            out.withMargin =
                EvaluateHubLink(*request.link, WithMargin(mix, e.nMarginPercent), *pHub);
        }
        return out;
    }
    out.today = EvaluateSiteLink(*request.link, e.requirement);
    if (bMargin) {
        out.withMargin = EvaluateSiteLink(*request.link, e.grown);
    }
    return out;
}

void AddToPool(CHubPool& pool, const CSizingRequest& site, const CSiteRole& role) {
    // The hub is not pooled into itself; Figures reads its own request.
    if (role.eRole != ESiteRole::Hub) {
        pool.AddBranch(SiteCallsOf(site), role.dBreakoutShare,
                       site.link ? &site.link->stack : nullptr);
    }
}
