#pragma once

#include "model/LinkBandwidth.h"
#include "model/ModelChoice.h"
#include "model/Project.h"
#include "model/Requirement.h"
#include "model/RequirementFit.h"
#include "model/SiteLink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

// The traffic that joins a project's sites (a star through the hub), pooled a branch at a time
// so that a project of any size keeps only a few figures and the distinct streams its
// branches send. The hub is sized with its own loss model and grade:
//  - its trunk carries its own trunk traffic plus each branch's breakout share of its WAN
//    Erlangs, sized as one sum (or, where its trunk calls were typed, the typed calls plus the
//    channels of the breakout);
//  - its uplink carries every branch's WAN traffic once: the channels of the branches' WAN
//    Erlangs pooled, plus the WAN calls a branch typed, as they are;
//  - each uplink call counts at the largest per-call figure among the branches' streams
//    (codec, interval, compressed RTP, tunnel) on the hub's own link layer: conservative,
//    since no call on the uplink needs more;
//  - its own SIP trunk over the link counts as it does for any site (its trunk calls, the
//    breakout included, at its own stream); its own WAN calls are the hub's end of the
//    branches' calls and are not counted again.

// What a site offers beyond itself: each side's busy-hour Erlangs where its calls follow the
// traffic or call records, else the calls typed.
struct CSiteCalls {
    bool bTrunkTyped = true;
    int32_t nTrunkCalls = 0; // the requirement's, typed or derived
    double dTrunkErlangs = 0.0;
    bool bWanTyped = true;
    int32_t nWanCalls = 0;
    double dWanErlangs = 0.0;
    // The users behind the Erlangs (Engset's sources); 0 where unknown (call records).
    int32_t nUsers = 0;
    bool operator==(const CSiteCalls&) const = default;
};

// A side follows its source only where that source is there (traffic that is valid, records
// whose calls follow their Erlangs); otherwise its calls count as typed, as do calls taken from
// records as the most at once or the fewest within the grade.
CSiteCalls SiteCallsOf(const CSizingRequest& request);

// A branch's stream on the hub's link layer: the branch's codec, interval, opus rate, IP
// version, compressed RTP, tunnel and voice activity, with the hub's link layer, Ethernet
// parts, MPLS labels and link bytes. Compressed RTP works hop by hop: where the hub's link
// cannot carry it, the stream counts without it.
CLinkStack StreamOnHubLink(const CLinkStack& branch, const CLinkStack& hub);

class CHubPool;

struct CHubFigures {
    bool bHub = false; // a project with a hub; every figure below is 0 otherwise
    int64_t nBranches = 0;
    // The trunk. nTrunkCalls is -1 where the pooled traffic is beyond the loss model's range.
    bool bTrunkTyped = true;
    int32_t nOwnTrunkCalls = 0;      // the hub's own, as its requirement says
    double dOwnTrunkErlangs = 0.0;   // derived trunk only
    double dBreakoutErlangs = 0.0;   // Σ share × WAN Erlangs of the branches
    int32_t nBreakoutTypedCalls = 0; // Σ ⌈share × typed WAN calls⌉ of branches that typed them
    double dTrunkErlangs = 0.0;      // own (derived) plus breakout
    int32_t nTrunkCalls = 0;         // with the breakout
    CModelChoice trunkModel;
    // The uplink. nUplinkCalls is -1 where the pooled traffic is beyond the model's range.
    double dUplinkErlangs = 0.0;    // the branches' WAN Erlangs pooled
    int32_t nUplinkPooledCalls = 0; // their channels together
    int32_t nUplinkTypedCalls = 0;  // the branches' typed WAN calls, as they are
    int32_t nUplinkCalls = 0;       // pooled plus typed
    int64_t nSeparateCalls = 0;     // Σ each branch's own WAN calls: what pooling saves
    CModelChoice uplinkModel;
    // The largest stream, on the hub's link layer, where the hub has a link and some branch
    // sends calls; a branch without a link of its own counts with the hub's stream.
    bool bStream = false;
    bool bOnlyHubStream = false; // no branch that sends calls has a link of its own
    CLinkStack stream;
    CCallBandwidth call;
    // The branches these figures were pooled from: the hub's own users move its pooled trunk.
    std::shared_ptr<const CHubPool> pool;
};

class CHubPool {
public:
    // One branch: what it offers, its breakout share (0 .. 1) and its stream (none: the
    // branch has no link, and its calls count with the hub's stream).
    void AddBranch(const CSiteCalls& calls, double dBreakoutShare, const CLinkStack* pStream);
    int64_t Branches() const { return m_nBranches; }
    // The hub's figures with every branch added so far, with a copy of the pool unless
    // bKeepPool is false (figures asked for again and again of the same pool).
    CHubFigures Figures(const CSizingRequest& hub, bool bKeepPool = true) const;

private:
    int64_t m_nBranches = 0;
    double m_dUplinkErlangs = 0.0;
    double m_dBreakoutErlangs = 0.0;
    int64_t m_nUplinkTyped = 0;
    int64_t m_nBreakoutTyped = 0;
    int64_t m_nSeparate = 0;
    int64_t m_nUplinkUsers = 0;
    int64_t m_nBreakoutUsers = 0;
    bool m_bUsersUnknown = false;
    bool m_bHubStream = false;    // a branch without a link sends calls
    std::set<uint64_t> m_streams; // the distinct branch streams that send calls
};

// A site of a project into its hub's pool: a branch adds its calls, its breakout share and
// its stream; the hub adds nothing. Every reader of a project pools its sites this way.
void AddToPool(CHubPool& pool, const CSizingRequest& site, const CSiteRole& role);

// Whether the hub's trunk with the breakout needs more calls than any requirement holds: such
// a hub is told and not sized, as any site beyond that is.
inline bool HubTrunkBeyondRequirement(const CHubFigures& figures) {
    return figures.bHub && figures.nTrunkCalls > kRequirementMax;
}

// The hub's requirement: its trunk calls with the breakout (where they are known).
CMix HubRequirement(const CMix& own, const CHubFigures& figures);

// The mix the hub's link carries: its requirement's trunk calls (HubRequirement) and fax
// sessions, with the uplink's calls as its WAN calls (its own WAN calls are the hub's end of
// the same calls). Grow it with WithMargin for the verdict at a margin.
CMix HubLinkMix(const CMix& hubRequirement, const CHubFigures& figures);

// The hub's link judged on that mix: the WAN calls at the figures' per-call figure (the
// hub's own stream where no branch sends calls), the SIP trunk over the link at the hub's own.
CLinkVerdict EvaluateHubLink(const CSiteLink& link, const CMix& linkMix,
                             const CHubFigures& figures);

// A site's link verdict, today and grown by the evaluation's margin (where one applies); a
// hub's (pHub) on its pooled figures. e: the site's evaluation (a hub's with the breakout).
struct CLinkVerdicts {
    std::optional<CLinkVerdict> today;
    std::optional<CLinkVerdict> withMargin;
};
CLinkVerdicts LinkVerdictsOf(const CSizingRequest& request, const CRequirementEvaluation& e,
                             const CHubFigures* pHub);
