/*
 * Tests EvaluateSiteLink and SiteLinkProblem, which judge whether a branch's WAN link can carry
 * its calls. Link and Calls build the inputs: a codec and link layer with uplink and downlink
 * speeds, and a mix holding only WAN, trunk and fax counts. Fixed cases pin exact bandwidths, such
 * as 31.2 kbit/s per G.729 call over Ethernet, the 75 % default share and the shortfall. Other
 * cases check each direction on its own, the rejection of bad speeds and shares, the ranges in
 * kLinkFields and the boundary where calls need exactly the allowance. A seeded random sweep then
 * checks the carried count and the effect of VAD for any link.
 */
#include "model/SiteLink.h"

#include "model/LinkFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// A negative downlink, the default, makes the link symmetric.
CSiteLink Link(ECodec codec, ELinkLayer layer, double up, double down = -1.0) {
    CSiteLink link;
    link.stack.codec = codec;
    link.stack.link = layer;
    link.dUplinkKbps = up;
    link.dDownlinkKbps = down < 0 ? up : down;
    return link;
}

// Every other count in the mix keeps its default.
CMix Calls(int32_t wan, int32_t trunk = 0, int32_t fax = 0) {
    CMix mix;
    mix.nWanCalls = wan;
    mix.nTrunkCalls = trunk;
    mix.nFaxSessions = fax;
    return mix;
}

// A branch on a 384 kbit/s uplink at the default 75 % share.
TEST(SiteLink, UplinkChecks) {
    // The number of calls the 384 kbit/s uplink is expected to carry for each codec and layer.
    struct Row {
        ECodec codec;
        ELinkLayer layer;
        int32_t carries;
    };
    // With 288 kbit/s allowed, G.729 over Ethernet at 31.2 per call gives 9 (9.23 rounded down)
    // and G.711 at 87.2 gives 3.
    const Row rows[] = {{ECodec::G729, ELinkLayer::Ethernet, 9},
                        {ECodec::G729, ELinkLayer::AtmLlc, 6},
                        {ECodec::G711, ELinkLayer::Ethernet, 3},
                        {ECodec::G711, ELinkLayer::AtmLlc, 2}};
    for (const Row& r : rows) {
        // No calls are asked for, so every row fits and only the carried count differs.
        const CLinkVerdict v = EvaluateSiteLink(Link(r.codec, r.layer, 384.0), Calls(0));
        EXPECT_EQ(v.problem, ELinkProblem::None);
        EXPECT_EQ(v.nCallsLinkCarries, r.carries)
            << static_cast<int>(r.codec) << " " << static_cast<int>(r.layer);
        EXPECT_TRUE(v.bFits);
    }
}

TEST(SiteLink, VerdictCountsWanCallsTrunkOverTheLinkAndFax) {
    CSiteLink link = Link(ECodec::G729, ELinkLayer::Ethernet, 384.0);
    // Nine calls need 280.8 of 288 kbit/s; ten are 24 short.
    CLinkVerdict v = EvaluateSiteLink(link, Calls(9, 4));
    EXPECT_TRUE(v.bFits);
    EXPECT_EQ(v.nCalls, 9); // the trunk's calls stay off this link
    EXPECT_NEAR(v.up.dNeededKbps, 280.8, 1e-9);
    // 384 × 0.75.
    EXPECT_DOUBLE_EQ(v.up.dAllowedKbps, 288.0);
    // Use divides what is needed by the full speed, not by the allowance: 280.8 / 384 ≈ 0.73.
    EXPECT_NEAR(v.up.Use(), 280.8 / 384.0, 1e-12);
    EXPECT_EQ(v.dShortfallKbps, 0.0);

    // With the SIP trunk over the link, 6 WAN and 4 trunk calls count as 10, needing 312 of 288
    // kbit/s.
    link.bSipTrunkOverLink = true;
    v = EvaluateSiteLink(link, Calls(6, 4));
    EXPECT_EQ(v.nCalls, 10);
    EXPECT_FALSE(v.bFits);
    EXPECT_NEAR(v.dShortfallKbps, 24.0, 1e-9);

    // Fax rides in the totals as T.38 (36 bytes + 58 at 50 packets/s = 37.6 kbit/s), not in
    // the calls, and leaves less room for them.
    v = EvaluateSiteLink(link, Calls(2, 0, 2));
    EXPECT_EQ(v.nCalls, 2);
    EXPECT_EQ(v.nFaxSessions, 2);
    EXPECT_NEAR(v.fax.dPeakKbps, 37.6, 1e-9);
    EXPECT_NEAR(v.up.dNeededKbps, 2 * 31.2 + 2 * 37.6, 1e-9);
    // 212.8 / 31.2 ≈ 6.8, rounded down.
    EXPECT_EQ(v.nCallsLinkCarries, 6); // (288 − 75.2) / 31.2
}

// Each direction against its own speed; the one that misses most sets the shortfall and the
// slower one what the link carries.
TEST(SiteLink, DirectionsAreJudgedApart) {
    // The uplink allows 192 kbit/s and the downlink 1536, so three G.711 calls at 261.6 miss only
    // upward.
    const CSiteLink link = Link(ECodec::G711, ELinkLayer::Ethernet, 256.0, 2048.0);
    const CLinkVerdict v = EvaluateSiteLink(link, Calls(3));
    EXPECT_FALSE(v.up.bFits);
    EXPECT_TRUE(v.down.bFits);
    EXPECT_FALSE(v.bFits);
    EXPECT_NEAR(v.dShortfallKbps, 3 * 87.2 - 192.0, 1e-9);
    // 192 / 87.2 ≈ 2.2 on the slower side.
    EXPECT_EQ(v.nCallsLinkCarries, 2);
    // The calls load both directions equally; only the allowances differ.
    EXPECT_EQ(v.up.dNeededKbps, v.down.dNeededKbps);
}

TEST(SiteLink, BadSpeedsAndSharesAreNamed) {
    struct Row {
        double up, down, share;
        ELinkProblem problem;
    };
    // Zero, negative, NaN, infinite and over-maximum speeds are each named, as are shares outside
    // 0 to 1; the last row shows the extremes themselves are accepted, a share of 0 included.
    const Row rows[] = {
        {0.0, 100.0, 0.75, ELinkProblem::UplinkSpeed},
        {-1.0, 100.0, 0.75, ELinkProblem::UplinkSpeed},
        {NAN, 100.0, 0.75, ELinkProblem::UplinkSpeed},
        {INFINITY, 100.0, 0.75, ELinkProblem::UplinkSpeed},
        {kMaxLinkKbps * 2, 100.0, 0.75, ELinkProblem::UplinkSpeed},
        {100.0, 0.0, 0.75, ELinkProblem::DownlinkSpeed},
        {100.0, 100.0, 1.01, ELinkProblem::VoiceShare},
        {100.0, 100.0, -0.1, ELinkProblem::VoiceShare},
        {100.0, 100.0, NAN, ELinkProblem::VoiceShare},
        {kMaxLinkKbps, 1.0, 0.0, ELinkProblem::None},
    };
    for (const Row& r : rows) {
        CSiteLink link = Link(ECodec::G711, ELinkLayer::Ethernet, r.up, r.down);
        link.dVoiceShare = r.share;
        const CLinkVerdict v = EvaluateSiteLink(link, Calls(1));
        EXPECT_EQ(v.problem, r.problem) << r.up << " " << r.down << " " << r.share;
    }
    // Both the interval and the zero uplink are bad here, and the interval is the one reported.
    CSiteLink badStack = Link(ECodec::G711, ELinkLayer::Ethernet, 0.0);
    badStack.stack.nIntervalMs = 25;
    EXPECT_EQ(SiteLinkProblem(badStack), ELinkProblem::Interval); // the stack's first
}

// The link's table gives each range the check that holds it (the window offers that range):
// its top is taken, just past it is refused by that check.
TEST(SiteLink, EachFieldsRangeIsTheOneItsCheckAllows) {
    for (const CLinkField& field : kLinkFields) {
        // Fields without a check of their own have no range to test.
        if (field.problem == ELinkProblem::None) {
            continue;
        }
        CSiteLink link = Link(ECodec::Opus, ELinkLayer::Ppp, 384.0);
        // Whole fields step one past their top and the others a millionth of it past, so a top of
        // 100 tries 100.0001.
        const double dPast = field.value == ELinkValue::Whole ? 1.0 : 1e-6 * field.dMax;
        for (const double d : {field.dMax, field.dMax + dPast}) {
            // Writes through a pointer of the field's own kind, so whole fields are set as
            // int32_t.
            if (field.value == ELinkValue::Whole) {
                *LinkValue<int32_t>(link, field) = static_cast<int32_t>(d);
            } else {
                *LinkValue<double>(link, field) = d;
            }
            EXPECT_EQ(SiteLinkProblem(link), d == field.dMax ? ELinkProblem::None : field.problem)
                << field.name << " " << d;
        }
    }
    // A problem maps back to the field that holds it, and no problem maps to no field.
    EXPECT_EQ(LinkFieldOfProblem(ELinkProblem::NatTWithoutIpsec)->id, ELinkField::NatT);
    EXPECT_EQ(LinkFieldOfProblem(ELinkProblem::None), nullptr);
}

// Calls that need exactly the speed × share allowed fit: 56 kbit/s at 70 % allows 39.2 kbit/s,
// which one G.729 call over Ethernet with preamble and gap needs. A bit per second less misses.
TEST(SiteLink, CallsNeedingExactlyTheAllowanceFit) {
    struct Row {
        ECodec codec;
        bool bWire; // preamble and inter-frame gap counted
        double dPeakKbps;
        int32_t nCalls;
        double dSpeedKbps;
        double dShare;
    };
    // Each row fills its share exactly: 112 × 0.7 = 78.4 = 2 × 39.2, 390 × 0.8 = 312 = 10 × 31.2,
    // 545 × 0.8 = 436 = 5 × 87.2, 408 × 0.7 = 285.6 = 3 × 95.2.
    const Row rows[] = {
        {ECodec::G729, true, 39.2, 1, 56.0, 0.7},    {ECodec::G729, true, 39.2, 2, 112.0, 0.7},
        {ECodec::G729, false, 31.2, 10, 390.0, 0.8}, {ECodec::G729, false, 31.2, 1, 104.0, 0.3},
        {ECodec::G711, false, 87.2, 5, 545.0, 0.8},  {ECodec::G711, true, 95.2, 3, 408.0, 0.7},
        {ECodec::G711, false, 87.2, 7, 1526.0, 0.4},
    };
    for (const Row& r : rows) {
        CSiteLink link = Link(r.codec, ELinkLayer::Ethernet, r.dSpeedKbps);
        link.stack.ethernet.bPreamble = link.stack.ethernet.bGap = r.bWire;
        link.dVoiceShare = r.dShare;
        const CLinkVerdict v = EvaluateSiteLink(link, Calls(r.nCalls));
        // Exact equality, so the products in the rows hold without rounding.
        ASSERT_EQ(v.call.dPeakKbps, r.dPeakKbps);
        EXPECT_TRUE(v.bFits) << r.nCalls << " calls on " << r.dSpeedKbps;
        EXPECT_EQ(v.dShortfallKbps, 0.0);
        EXPECT_EQ(v.nCallsLinkCarries, r.nCalls);
        EXPECT_FALSE(EvaluateSiteLink(link, Calls(r.nCalls + 1)).bFits);
        // One bit per second less drops the allowance just under the calls' need.
        link.dUplinkKbps -= 0.001;
        const CLinkVerdict less = EvaluateSiteLink(link, Calls(r.nCalls));
        EXPECT_FALSE(less.bFits) << r.nCalls << " calls on " << link.dUplinkKbps;
        EXPECT_EQ(less.nCallsLinkCarries, r.nCalls - 1);
    }
}

// For any link: the calls it carries fit their share beside the fax, one more would not; voice
// activity detection changes the average and nothing the verdict rests on.
TEST(SiteLink, CarriedCallsFillTheShareAndVadChangesOnlyTheAverage) {
    std::mt19937 rng(20261213);
    // Speeds from 8 kbit/s to 20 Mbit/s.
    std::uniform_real_distribution<double> speed(8.0, 20000.0);
    std::uniform_int_distribution<int32_t> pick(0, 1000);
    const ECodec codecs[] = {ECodec::G711, ECodec::G729, ECodec::G722, ECodec::Ilbc, ECodec::Opus};
    const ELinkLayer layers[] = {ELinkLayer::IpOnly, ELinkLayer::Ethernet, ELinkLayer::Mlppp,
                                 ELinkLayer::AtmLlc, ELinkLayer::AtmVcMux};
    const int32_t intervals[] = {20, 30, 40, 60};
    for (int i = 0; i < 2000; ++i) {
        CSiteLink link = Link(codecs[pick(rng) % 5], layers[pick(rng) % 5], speed(rng));
        link.dDownlinkKbps = pick(rng) % 2 ? link.dUplinkKbps : speed(rng);
        // Every seventh link gives voice the whole speed; the others a share in thousandths.
        link.dVoiceShare = i % 7 == 0 ? 1.0 : pick(rng) / 1000.0;
        // Shares like 0.3 × speeds like 960 hit the boundary exactly.
        if (i % 5 == 0) {
            // Speeds in tens from 10 to 10010 at a 0.3 share put the allowance exactly on
            // multiples of per-call rates often enough to test the boundary.
            link.dUplinkKbps = link.dDownlinkKbps = 10.0 * (pick(rng) + 1);
            link.dVoiceShare = 0.3;
        }
        link.stack.nIntervalMs = intervals[pick(rng) % 4];
        if (!IntervalAllowed(link.stack.codec, link.stack.nIntervalMs)) {
            // The later assertion of no problem requires 60 ms to be accepted for every codec.
            link.stack.nIntervalMs = 60;
        }
        // Opus rates from 6 to 105 kbit/s.
        link.stack.nOpusKbps = 6 + pick(rng) % 100;
        link.stack.tunnel = pick(rng) % 3 == 0 ? ETunnel::Ipsec : ETunnel::None;
        const CMix mix = Calls(pick(rng) % 40, pick(rng) % 20, pick(rng) % 3);
        link.bSipTrunkOverLink = pick(rng) % 2;

        const CLinkVerdict v = EvaluateSiteLink(link, mix);
        ASSERT_EQ(v.problem, ELinkProblem::None);
        const double fax = v.nFaxSessions * v.fax.dPeakKbps;
        // Fax is taken out first from the slower direction's allowance; a negative room means fax
        // alone overfills it.
        const double room = std::min(v.up.dAllowedKbps, v.down.dAllowedKbps) - fax;
        // A relative tolerance, so large speeds allow a little floating-point error.
        const double tolerance = 1e-9 * std::max(1.0, room);
        const int32_t n = v.nCallsLinkCarries;
        if (room >= 0) {
            EXPECT_LE(n * v.call.dPeakKbps, room + tolerance);
            // One more call must not fit, so the carried count is the largest that does.
            EXPECT_GT((n + 1) * v.call.dPeakKbps, room - tolerance);
        } else {
            EXPECT_EQ(n, 0);
        }
        // The link fits exactly when its calls are no more than it carries and fax leaves room.
        EXPECT_EQ(v.bFits, v.nCalls <= n && room >= -tolerance) << i;

        // VAD is never set elsewhere in the loop, so this flip moves it away from Link's setting.
        link.stack.bVad = !link.stack.bVad;
        const CLinkVerdict other = EvaluateSiteLink(link, mix);
        // The peak need and the whole verdict are the same with VAD on or off.
        EXPECT_EQ(other.up.dNeededKbps, v.up.dNeededKbps);
        EXPECT_EQ(other.bFits, v.bFits);
        EXPECT_EQ(other.nCallsLinkCarries, v.nCallsLinkCarries);
        EXPECT_EQ(other.dShortfallKbps, v.dShortfallKbps);
        if (v.nCalls > 0) {
            // Expects a lower average after the flip, which holds only if the flip turned VAD on;
            // with no calls there is nothing to lower.
            EXPECT_LT(other.up.dAverageKbps, v.up.dAverageKbps);
        }
    }
}

} // namespace
