#include "model/HubPool.h"
#include "model/SiteLink.h"
#include "model/SiteResult.h"
#include "model/UsersHeld.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

CSiteLink Link(ECodec codec, ELinkLayer layer, ETunnel tunnel, double up, double share = 0.75) {
    CSiteLink link;
    link.stack.codec = codec;
    link.stack.link = layer;
    link.stack.tunnel = tunnel;
    link.dUplinkKbps = up;
    link.dDownlinkKbps = up;
    link.dVoiceShare = share;
    return link;
}

CMix Calls(int32_t wan, int32_t fax = 0) {
    CMix mix;
    mix.nWanCalls = wan;
    mix.nFaxSessions = fax;
    return mix;
}

// The verdict with the streams that fit, as a site's result has it.
CLinkVerdict Judged(const CSiteLink& link, const CMix& calls) {
    CLinkVerdict v = EvaluateSiteLink(link, calls);
    AddStreamsThatFit(v, link);
    return v;
}

std::string StreamsOf(const CLinkVerdict& v) {
    std::string out;
    for (const CStreamThatFits& s : v.streamsThatFit) {
        out += std::to_string(static_cast<int>(s.stack.codec)) + '/' +
               std::to_string(s.stack.nIntervalMs) + (s.stack.nCrtpBytes != 0 ? "c" : "") + ':' +
               std::to_string(s.nCallsCarried) + ' ';
    }
    return out;
}

CSiteLink OpusLink(int32_t nKbps, double up) {
    CSiteLink link = Link(ECodec::Opus, ELinkLayer::Ethernet, ETunnel::None, up);
    link.stack.nOpusKbps = nKbps;
    return link;
}

constexpr int kG711 = static_cast<int>(ECodec::G711);
constexpr int kG722 = static_cast<int>(ECodec::G722);
constexpr int kG729 = static_cast<int>(ECodec::G729);
constexpr int kG726 = static_cast<int>(ECodec::G726);
constexpr int kIlbc = static_cast<int>(ECodec::Ilbc);

// Worked by hand, byte by byte (LinkBandwidth's parts):
// - G.711 20 ms in IPsec AES-CBC on Ethernet: 200 inner, ESP to 208 + 8 + 16 + 12, outer 20,
//   Ethernet 18: 282 bytes, 112.8 kbit/s; T.38 fax the same way: 154 bytes, 61.6 kbit/s.
//   Three calls and a fax need 400 kbit/s: at 75 % a speed of 533.3… kbit/s, 533.4 up.
// - On 384 kbit/s (288 at 75 %) beside the fax, 226.4 kbit/s are left: G.722 and G.711
//   carry only 2 at any interval; G.726 20 ms (80 + 40 inner, ESP to 128: 202 bytes, 80.8)
//   carries 2 too, but 30 ms (250 bytes, 66.67) 3 and 40 ms (282 bytes, 56.4) 4, ahead of
//   iLBC 20 ms (61.6), which carries 3, iLBC 30 ms (45.33) 4 and G.729 20 ms (55.2) 4.
TEST(WhatFits, NeededSpeedCommonSpeedAndStreams) {
    struct Row {
        const char* name;
        CSiteLink link;
        CMix calls;
        bool bFits;
        double dNeeded;
        int64_t nCommon;
        std::string streams;
    };
    const Row rows[] = {
        {"Cusco over IPsec", Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::Ipsec, 384.0),
         Calls(3, 1), false, 533.4, 768,
         std::to_string(kG726) + "/30:3 " + std::to_string(kG726) + "/40:4 " +
             std::to_string(kIlbc) + "/20:3 " + std::to_string(kIlbc) + "/30:4 " +
             std::to_string(kG729) + "/20:4 "},
        // 3 × 87.2 = 261.6 at 75 %: exactly 348.8, nothing to round.
        {"exact at the share", Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::None, 348.8),
         Calls(3), true, 348.8, 384, ""},
        // A link exactly full fits, and needs its own speed.
        {"exactly full", Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::None, 87.2, 1.0),
         Calls(1), true, 87.2, 128, ""},
        // PPP (6 bytes) takes compressed RTP: G.711 at 20 ms is 206 bytes, 82.4 kbit/s; two
        // calls need 164.8, at 75 % 219.73… → 219.8. On 128 kbit/s (96 at 75 %) G.722 and
        // G.711 carry one call at any interval, with or without a 2-byte header; so does
        // G.726 20 ms (126 bytes, 50.4) but compressed (88 bytes, 35.2) it carries 2, and at
        // 30 ms (166 bytes, 44.27; 128, 34.13) and 40 ms (206, 41.2; 168, 33.6) 2 either way:
        // the five streams shown before iLBC's.
        {"PPP with compressed RTP", Link(ECodec::G711, ELinkLayer::Ppp, ETunnel::None, 128.0),
         Calls(2), false, 219.8, 256,
         std::to_string(kG726) + "/20c:2 " + std::to_string(kG726) + "/30:2 " +
             std::to_string(kG726) + "/30c:2 " + std::to_string(kG726) + "/40:2 " +
             std::to_string(kG726) + "/40c:2 "},
        // Opus at 96 kbit/s (298 bytes, 119.2 kbit/s) on 205 kbit/s (153.75 at 75 %): G.722
        // and G.711 carry 2 calls only at 40 ms (378 bytes, 75.6), G.726 2 at 20 ms (55.2) and
        // 3 at 30 (47.47) and 40 ms (43.6).
        {"G.711 before G.726", OpusLink(96, 205.0), Calls(2), false, 317.9, 384,
         std::to_string(kG722) + "/40:2 " + std::to_string(kG711) + "/40:2 " +
             std::to_string(kG726) + "/20:2 " + std::to_string(kG726) + "/30:3 " +
             std::to_string(kG726) + "/40:3 "},
        // Voice may use none of the link: no speed carries a call.
        {"no share", Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::None, 1024.0, 0.0), Calls(1),
         false, -1.0, 0, ""},
        {"nothing to carry", Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::None, 64.0),
         Calls(0), true, 0.0, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CLinkVerdict v = EvaluateSiteLink(r.link, r.calls);
        ASSERT_EQ(v.problem, ELinkProblem::None);
        AddStreamsThatFit(v, r.link);
        EXPECT_EQ(v.bFits, r.bFits);
        EXPECT_DOUBLE_EQ(v.dNeededUpKbps, r.dNeeded);
        EXPECT_DOUBLE_EQ(v.dNeededDownKbps, r.dNeeded);
        EXPECT_EQ(v.nCommonKbps, r.nCommon);
        EXPECT_EQ(StreamsOf(v), r.streams);
        if (v.dNeededUpKbps > 0.0) {
            // The figure carries it, and a tenth of a kbit/s less does not.
            CSiteLink at = r.link;
            at.dUplinkKbps = at.dDownlinkKbps = v.dNeededUpKbps;
            EXPECT_TRUE(EvaluateSiteLink(at, r.calls).bFits);
            at.dUplinkKbps = at.dDownlinkKbps = v.dNeededUpKbps - 0.1;
            EXPECT_FALSE(EvaluateSiteLink(at, r.calls).bFits);
        }
        // Every stream listed carries the calls on today's speeds.
        for (const CStreamThatFits& s : v.streamsThatFit) {
            CSiteLink other = r.link;
            other.stack = s.stack;
            EXPECT_TRUE(EvaluateSiteLink(other, r.calls).bFits);
            EXPECT_EQ(EvaluateSiteLink(other, Calls(0, r.calls.nFaxSessions)).nCallsLinkCarries,
                      s.nCallsCarried);
        }
    }
}

TEST(WhatFits, CompressedRtpOnlyWhereTheLinkTakesIt) {
    const CLinkVerdict ppp =
        Judged(Link(ECodec::G711, ELinkLayer::Ppp, ETunnel::None, 128.0), Calls(2));
    ASSERT_FALSE(ppp.bFits);
    ASSERT_FALSE(ppp.streamsThatFit.empty());
    // Without compressed RTP before with, for the same codec and interval.
    bool bCrtp = false;
    for (size_t i = 0; i < ppp.streamsThatFit.size(); ++i) {
        const CLinkStack& s = ppp.streamsThatFit[i].stack;
        bCrtp = bCrtp || s.nCrtpBytes != 0;
        if (s.nCrtpBytes != 0 && i > 0) {
            const CLinkStack& before = ppp.streamsThatFit[i - 1].stack;
            if (before.codec == s.codec && before.nIntervalMs == s.nIntervalMs) {
                EXPECT_EQ(before.nCrtpBytes, 0);
            }
        }
    }
    EXPECT_TRUE(bCrtp);
    // A tunnel carries no RTP header to compress.
    const CLinkVerdict tunnel =
        Judged(Link(ECodec::G711, ELinkLayer::Ppp, ETunnel::Gre, 128.0), Calls(2));
    for (const CStreamThatFits& s : tunnel.streamsThatFit) {
        EXPECT_EQ(s.stack.nCrtpBytes, 0);
        EXPECT_EQ(s.stack.tunnel, ETunnel::Gre);
    }
    // So little that no stream carries the calls: said as none.
    const CLinkVerdict none =
        Judged(Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::None, 64.0), Calls(9));
    EXPECT_FALSE(none.bFits);
    EXPECT_TRUE(none.streamsThatFit.empty());
}

TEST(WhatFits, CommonSpeeds) {
    const std::pair<double, int64_t> rows[] = {
        {0.1, 64},        {64.0, 64},         {64.1, 128},        {1536.0, 1536},
        {10240.5, 20480}, {102400.0, 102400}, {102400.1, 204800}, {52428800.0, 52428800},
        {52428800.1, 0},  {-1.0, 0}};
    for (const auto& [kbps, common] : rows) {
        EXPECT_EQ(CommonSpeedAtLeast(kbps), common) << kbps;
    }
}

// A site whose calls follow its users: users, traffic per user, shares, IP phones beside them.
CSizingRequest UsersSite(std::mt19937& rng) {
    CSizingRequest r;
    auto pick = [&rng](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
    };
    r.traffic.nUsers = pick(1, 400);
    r.traffic.dErlangsPerUser = pick(2, 30) / 100.0;
    r.traffic.dTrunkShare = pick(30, 100) / 100.0;
    r.traffic.dGrade = pick(0, 1) == 0 ? 0.01 : 0.05;
    r.traffic.eModel = pick(0, 1) == 0 ? ETrafficModelPick::ErlangB : ETrafficModelPick::Engset;
    r.eTrunkCallsFrom = ECallSource::Traffic;
    r.eWanCallsFrom = pick(0, 1) == 0 ? ECallSource::Traffic : ECallSource::Typed;
    r.requirement.nIpPhones = r.traffic.nUsers + pick(0, 20);
    r.requirement.nAnalogPhones = pick(0, 8);
    r.requirement.nFaxSessions = pick(0, 2);
    r.requirement.nVmSessions = pick(0, 4);
    r.nMarginPercent = pick(0, 2) * 20;
    if (pick(0, 1) == 1) {
        r.link = Link(pick(0, 1) == 0 ? ECodec::G711 : ECodec::G729, ELinkLayer::Ethernet,
                      ETunnel::None, pick(4, 40) * 128.0);
    }
    CSizingRequest withUsers;
    EXPECT_TRUE(WithUsers(r, r.traffic.nUsers, &withUsers));
    return withUsers;
}

// Whether model nProduct carries the request at nUsers, by the answer's own path: the full
// evaluation with the largest licences (or the keys given) and the link's verdicts, grown by
// the margin where bAtMargin says so.
bool Carries(const CSizingRequest& site, int32_t nUsers, int32_t nProduct,
             const CConfiguration* pKeys, bool bAtMargin) {
    CSizingRequest r;
    if (!WithUsers(site, nUsers, &r)) {
        return false;
    }
    if (!bAtMargin) {
        r.nMarginPercent = 0;
    }
    const CSiteResult sized = SizeSite(r, nullptr);
    const CRequirementEvaluation& e = sized.e;
    bool bModel = false;
    if (pKeys == nullptr) {
        bModel = e.rows[static_cast<size_t>(nProduct)].withMargin.bFits;
    } else {
        bModel = ExceededLimits(e.grown, nProduct, pKeys->nIpPhonesKey, pKeys->nRecordingKey,
                                pKeys->nG729Key)
                     .empty();
    }
    const std::optional<CLinkVerdict>& v =
        sized.link.withMargin ? sized.link.withMargin : sized.link.today;
    return bModel && (!v || v->bFits);
}

TEST(WhatFits, UsersHeldAreHeldAndOneMoreIsNot) {
    std::mt19937 rng(20261214);
    int nChecked = 0;
    int nSold = 0;
    for (int i = 0; i < 60; ++i) {
        const CSizingRequest site = UsersSite(rng);
        const CSiteResult sized = SizeSite(site, nullptr);
        const CUsersHeld& u = sized.users;
        ASSERT_EQ(u.why, EUsersHeldWhy::Held);
        EXPECT_EQ(u.nUsers, site.traffic.nUsers);
        const bool bAtMargin = sized.answer.nProduct < 0 || sized.answer.bCarriesGrown;
        auto check = [&](int32_t n, int32_t p, const CConfiguration* pKeys) {
            SCOPED_TRACE("site " + std::to_string(i) + ", model " + std::to_string(p) + ", most " +
                         std::to_string(n));
            if (n >= 0) {
                EXPECT_TRUE(Carries(site, n, p, pKeys, bAtMargin));
                ++nChecked;
            }
            if (n >= 0 && n != u.nCap) {
                EXPECT_FALSE(Carries(site, n + 1, p, pKeys, bAtMargin));
            }
            // Today's site is carried exactly when the figure reaches today's users.
            EXPECT_EQ(Carries(site, u.nUsers, p, pKeys, bAtMargin), n >= u.nUsers);
        };
        for (int32_t p = 0; p < kProductCount; ++p) {
            check(u.nMost[static_cast<size_t>(p)], p, nullptr);
        }
        if (sized.answer.nProduct >= 0) {
            ++nSold;
            check(u.nSoldMost, sized.sold.nProduct, &sized.sold);
            EXPECT_LE(u.nSoldMost, u.nMost[static_cast<size_t>(sized.sold.nProduct)]);
        }
    }
    EXPECT_GT(nChecked, 100);
    EXPECT_GT(nSold, 10);
}

TEST(WhatFits, UsersHeldSaysWhyThereIsNoFigure) {
    CSizingRequest typed;
    typed.requirement.nIpPhones = 20;
    typed.requirement.nTrunkCalls = 4;
    EXPECT_EQ(SizeSite(typed, nullptr).users.why, EUsersHeldWhy::TypedCalls);
    CSizingRequest records = typed;
    records.eTrunkCallsFrom = ECallSource::Records;
    EXPECT_EQ(SizeSite(records, nullptr).users.why, EUsersHeldWhy::RecordsCalls);
    CSizingRequest invalid = typed;
    invalid.eTrunkCallsFrom = ECallSource::Traffic;
    invalid.traffic.dGrade = 0.0;
    EXPECT_EQ(SizeSite(invalid, nullptr).users.why, EUsersHeldWhy::TrafficInvalid);
}

// Cusco: 40 users at 0.1 E, 80 % trunk, 20 % WAN, with 2 analog phones, a fax and 2 VM sessions,
// over IPsec on 384 kbit/s. The link carries 2 G.711 calls beside the fax: 7 users (0.14 E
// of WAN traffic, 2 calls at 1 %) and no more. With fewer users the calls for the phones would
// fail, not hold: the figure is the top of the counts held, not none.
TEST(WhatFits, ALinkThatMissesBoundsTheUsers) {
    CSizingRequest r;
    r.traffic.nUsers = 40;
    r.traffic.dErlangsPerUser = 0.1;
    r.traffic.dTrunkShare = 0.8;
    r.eTrunkCallsFrom = ECallSource::Traffic;
    r.eWanCallsFrom = ECallSource::Traffic;
    r.requirement.nIpPhones = 40;
    r.requirement.nAnalogPhones = 2;
    r.requirement.nFaxSessions = 1;
    r.requirement.nVmSessions = 2;
    r.link = Link(ECodec::G711, ELinkLayer::Ethernet, ETunnel::Ipsec, 384.0);
    ASSERT_TRUE(WithUsers(r, 40, &r));
    const CSiteResult sized = SizeSite(r, nullptr);
    ASSERT_GE(sized.answer.nProduct, 0);
    EXPECT_EQ(sized.users.nSoldMost, 7);
    EXPECT_EQ(sized.users.MoreUsers(), -33);
    EXPECT_TRUE(sized.users.bSoldNextLink);
    EXPECT_EQ(sized.users.nMost[static_cast<size_t>(sized.answer.nProduct)], 7);
}

// A hub's own users move its pooled trunk: its figure counts its branches' breakout too.
TEST(WhatFits, HubUsersCountTheBranchesBreakout) {
    CSizingRequest hub;
    hub.traffic.nUsers = 40;
    hub.traffic.dErlangsPerUser = 0.1;
    hub.eTrunkCallsFrom = ECallSource::Traffic;
    hub.requirement.nIpPhones = 40;
    ASSERT_TRUE(WithUsers(hub, 40, &hub));
    CHubPool pool;
    CSiteCalls branch;
    branch.bWanTyped = true;
    branch.nWanCalls = 20;
    pool.AddBranch(branch, 1.0, nullptr);
    const CHubFigures figures = pool.Figures(hub);
    const CSiteResult pooled = SizeSite(hub, &figures);
    const CSiteResult alone = SizeSite(hub, nullptr);
    ASSERT_EQ(pooled.users.why, EUsersHeldWhy::Held);
    for (int32_t p = 0; p < kProductCount; ++p) {
        EXPECT_LE(pooled.users.nMost[static_cast<size_t>(p)],
                  alone.users.nMost[static_cast<size_t>(p)]);
        const int32_t n = pooled.users.nMost[static_cast<size_t>(p)];
        if (n < 0 || n == pooled.users.nCap) {
            continue;
        }
        // At the figure the hub's pooled trunk fits the model; one more user and it does not.
        for (const int32_t users : {n, n + 1}) {
            CSizingRequest r;
            ASSERT_TRUE(WithUsers(hub, users, &r));
            const CHubFigures f = pool.Figures(r);
            const CSiteResult s = SizeSite(r, &f);
            EXPECT_EQ(s.e.rows[static_cast<size_t>(p)].withMargin.bFits, users == n) << p;
        }
    }
}

} // namespace
