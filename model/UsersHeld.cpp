/*
 * Finds how many users a request can reach before its link, or each product model's limits, stop
 * holding. A CUsersSearch measures a count by rebuilding the request with that many users, through
 * the hub pool when one is given, down to its grown requirement and link verdict. It memoizes each
 * count, and Most binary-searches from today's count. UsersHeldOf searches the link first and caps
 * each model's search by its IP phone allowance. For the sold configuration it also reports what
 * breaks at one user past its most.
 */
#include "model/UsersHeld.h"

#include "model/SiteResult.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

// Only then do the users change the calls. Otherwise the trunk or WAN calls are typed or taken
// from records and stay fixed.
bool FollowsTraffic(const CSizingRequest& r) {
    return r.eTrunkCallsFrom == ECallSource::Traffic || r.eWanCallsFrom == ECallSource::Traffic;
}

bool Takeable(int32_t n) {
    return n >= 0 && n <= kRequirementMax;
}

// One count of users as every model is measured against it.
struct CAtCount {
    bool bValid = false;
    bool bLinkFits = true;
    CMix grown;
};

// 0 for a product row with no key amounts.
int32_t LargestKey(const std::vector<int32_t>& amounts) {
    return amounts.empty() ? 0 : *std::max_element(amounts.begin(), amounts.end());
}

class CUsersSearch {
public:
    CUsersSearch(const CSizingRequest& request, const CHubPool* pPool, bool bAtMargin)
        : m_request(request), m_pPool(pPool), m_bAtMargin(bAtMargin) {}

    // The link search and every model's search revisit the same counts, so each is measured once.
    // The returned reference survives later emplaces, because unordered_map keeps references to
    // its elements across rehashing.
    const CAtCount& At(int32_t nUsers) {
        const auto it = m_memo.find(nUsers);
        if (it != m_memo.end()) {
            return it->second;
        }
        return m_memo.emplace(nUsers, Measure(nUsers)).first->second;
    }

    // The largest count in [0, nCap] held, where held(0 .. n) is expected to rise to a
    // boundary; the search keeps "lo held, hi not" so that the figure is held and one more is
    // not. -1 where none is held.
    int32_t Most(int32_t nToday, int32_t nCap, const std::function<bool(int32_t)>& held) {
        if (held(nCap)) {
            return nCap;
        }
        int32_t lo = -1;
        int32_t hi = nCap;
        // For example, with today at 40 and the cap at 100, if 40 holds the search runs between 40
        // (held) and 100 (not held).
        if (nToday <= nCap && held(nToday)) {
            lo = nToday;
        } else {
            // If today is not held, no count above it is expected to hold either. If 0 fails too,
            // no count holds at all.
            hi = std::min(hi, nToday);
            if (!held(0)) {
                return -1;
            }
            lo = 0;
        }
        // Invariant: lo is held and hi is not, so the result plus one is known to fail.
        while (hi - lo > 1) {
            const int32_t mid = lo + (hi - lo) / 2;
            (held(mid) ? lo : hi) = mid;
        }
        return lo;
    }

private:
    CAtCount Measure(int32_t nUsers) const {
        CAtCount out;
        CSizingRequest r;
        if (!WithUsers(m_request, nUsers, &r)) {
            return out;
        }
        CHubFigures figures;
        const bool bHub = m_pPool != nullptr;
        if (bHub) {
            figures = m_pPool->Figures(r, false);
            // Figures from a hub with negative trunk calls mean the hub cannot be sized at this
            // count.
            if (figures.bHub && figures.nTrunkCalls < 0) {
                return out;
            }
            r = HubRequest(r, figures);
        }
        const CMix mix = RequirementOf(r);
        if (mix.nTrunkCalls > kRequirementMax) {
            return out;
        }
        // A light evaluation: the link's verdict reads the requirement and its margin only.
        CRequirementEvaluation e;
        e.requirement = mix;
        // The margin is applied only when it is asked for and in range; otherwise the requirement
        // is judged as it is.
        e.nMarginPercent =
            m_bAtMargin && r.nMarginPercent >= 0 && r.nMarginPercent <= kMarginMaxPercent
                ? r.nMarginPercent
                : 0;
        e.grown = WithMargin(mix, e.nMarginPercent);
        out.bValid = true;
        out.grown = e.grown;
        const CLinkVerdicts link = LinkVerdictsOf(r, e, bHub && figures.bHub ? &figures : nullptr);
        // The verdict with the margin is preferred and today's is the fallback.
        const std::optional<CLinkVerdict>& v = link.withMargin ? link.withMargin : link.today;
        // A missing verdict, or one that reports a problem, does not hold the count back. Only a
        // judged verdict that does not fit does.
        out.bLinkFits = !v || v->problem != ELinkProblem::None || v->bFits;
        return out;
    }

    const CSizingRequest& m_request;
    const CHubPool* m_pPool;
    bool m_bAtMargin;
    std::unordered_map<int32_t, CAtCount> m_memo;
};

} // namespace

EUsersHeldWhy UsersHeldWhy(const CSizingRequest& request) {
    if (!FollowsTraffic(request)) {
        const bool bRecords = request.eTrunkCallsFrom == ECallSource::Records ||
                              request.eWanCallsFrom == ECallSource::Records;
        return bRecords ? EUsersHeldWhy::RecordsCalls : EUsersHeldWhy::TypedCalls;
    }
    return TrafficInputValid(request.traffic) ? EUsersHeldWhy::Held : EUsersHeldWhy::TrafficInvalid;
}

bool WithUsers(const CSizingRequest& request, int32_t nUsers, CSizingRequest* pOut) {
    CSizingRequest r = request;
    // Phones not tied to users stay as they are. For example, 120 phones with 100 users become 170
    // phones at 150 users. int64 keeps the sum from overflowing.
    const int64_t phones =
        int64_t{request.requirement.nIpPhones} + nUsers - int64_t{request.traffic.nUsers};
    r.traffic.nUsers = nUsers;
    r.requirement.nIpPhones = static_cast<int32_t>(std::clamp<int64_t>(phones, 0, kRequirementMax));
    // On false, pOut is left unwritten.
    if (phones > kRequirementMax || !TrafficInputValid(r.traffic)) {
        return false;
    }
    // Channels are recomputed for the new users. They replace the calls only on the sides that
    // follow traffic, and each must be a requirement the sizing can take.
    const CTrafficChannels channels = ChannelsForTraffic(r.traffic);
    if (r.eTrunkCallsFrom == ECallSource::Traffic) {
        if (!Takeable(channels.nTrunkCalls)) {
            return false;
        }
        r.requirement.nTrunkCalls = channels.nTrunkCalls;
    }
    if (r.eWanCallsFrom == ECallSource::Traffic) {
        if (!Takeable(channels.nWanCalls)) {
            return false;
        }
        r.requirement.nWanCalls = channels.nWanCalls;
    }
    *pOut = std::move(r);
    return true;
}

CUsersHeld UsersHeldOf(const CSizingRequest& request, const CHubPool* pHubPool,
                       const CConfiguration& sold, bool bAtMargin) {
    CUsersHeld out;
    out.nUsers = request.traffic.nUsers;
    out.nMost.fill(-1);
    out.why = UsersHeldWhy(request);
    if (out.why != EUsersHeldWhy::Held) {
        return out;
    }
    // Users can grow by the room left under kRequirementMax IP phones. The result is clamped to 0
    // .. kUsersMax.
    const int64_t capByPhones =
        int64_t{out.nUsers} + kRequirementMax - int64_t{request.requirement.nIpPhones};
    out.nCap = static_cast<int32_t>(std::clamp<int64_t>(capByPhones, 0, kUsersMax));
    CUsersSearch search(request, pHubPool, bAtMargin);
    const int32_t nToday = std::min(out.nUsers, out.nCap);
    auto linkHeld = [&search](int32_t n) {
        const CAtCount& at = search.At(n);
        return at.bValid && at.bLinkFits;
    };
    // The link bounds every model, so its result caps each model's search even when the request
    // has no link to report.
    const int32_t nLinkCap = search.Most(nToday, out.nCap, linkHeld);
    if (request.link) {
        out.nLinkMost = nLinkCap;
    }
    if (nLinkCap < 0) {
        return out;
    }
    // Each user brings an IP phone: a model holds no more users than its IP phones allow,
    // which keeps each search to the model's own size.
    const int64_t otherPhones =
        int64_t{request.requirement.nIpPhones} - int64_t{request.traffic.nUsers};
    // LimitsOf with an empty mix yields the model's limits. The IP phone allowance minus the other
    // phones gives the users it allows, clamped to -1 .. nLinkCap, where -1 means not even zero
    // users fit.
    auto capOf = [&](int32_t nProduct, int32_t nIp, int32_t nRec, int32_t nG729) {
        for (const CLimitExceeded& limit : LimitsOf(CMix{}, nProduct, nIp, nRec, nG729)) {
            if (limit.limit == ELimit::IpPhones) {
                return static_cast<int32_t>(
                    std::clamp<int64_t>(limit.nAllowed - otherPhones, -1, nLinkCap));
            }
        }
        return nLinkCap;
    };
    auto most = [&](int32_t nCapOfModel, const std::function<bool(int32_t)>& held) {
        return nCapOfModel < 0 ? -1 : search.Most(std::min(nToday, nCapOfModel), nCapOfModel, held);
    };
    // A count holds for a model when it is valid, the link fits, and its grown mix exceeds none of
    // the model's limits at those keys.
    auto modelHeld = [&](int32_t nProduct, int32_t nIp, int32_t nRec, int32_t nG729) {
        return [&search, nProduct, nIp, nRec, nG729](int32_t n) {
            const CAtCount& at = search.At(n);
            return at.bValid && at.bLinkFits &&
                   ExceededLimits(at.grown, nProduct, nIp, nRec, nG729).empty();
        };
    };
    // Each product is judged at its largest keys, which gives the most that model could hold.
    for (int32_t p = 0; p < kProductCount; ++p) {
        const ProductRow& row = *FindProduct(p);
        const int32_t ip = LargestKey(row.ipPhonesKeyAmounts);
        const int32_t rec = LargestKey(row.recordingKeyAmounts);
        const int32_t g729 = LargestKey(row.g729KeyAmounts);
        out.nMost[static_cast<size_t>(p)] =
            most(capOf(p, ip, rec, g729), modelHeld(p, ip, rec, g729));
    }
    if (FindProduct(sold.nProduct) == nullptr) {
        return out;
    }
    out.nSoldMost =
        most(capOf(sold.nProduct, sold.nIpPhonesKey, sold.nRecordingKey, sold.nG729Key),
             modelHeld(sold.nProduct, sold.nIpPhonesKey, sold.nRecordingKey, sold.nG729Key));
    // With no count held, or the cap reached, there is no next count to explain.
    if (out.nSoldMost < 0 || out.nSoldMost == out.nCap) {
        return out;
    }
    // At one user past the sold most, a model limit is reported before the link as the reason.
    const CAtCount& next = search.At(out.nSoldMost + 1);
    if (!next.bValid) {
        return out;
    }
    const std::vector<CLimitExceeded> over = ExceededLimits(
        next.grown, sold.nProduct, sold.nIpPhonesKey, sold.nRecordingKey, sold.nG729Key);
    if (!over.empty()) {
        out.bSoldNextLimit = true;
        out.soldNextLimit = over.front().limit;
    } else if (!next.bLinkFits) {
        out.bSoldNextLink = true;
    }
    return out;
}
