#include "model/HubPool.h"
#include "model/BillOfMaterials.h"
#include "model/ErlangB.h"

#include <gtest/gtest.h>

namespace {

// A site whose calls follow its busy-hour traffic: nUsers of dErlangsEach, the trunk and WAN
// shares of all of it (the rest internal).
CSizingRequest FromTraffic(int32_t nUsers, double dErlangsEach, double dTrunk, double dWan) {
    CSizingRequest r;
    r.traffic.nUsers = nUsers;
    r.traffic.dErlangsPerUser = dErlangsEach;
    r.traffic.dTrunkShare = dTrunk;
    r.traffic.dInternalShare = 1.0 - dTrunk - dWan;
    const CTrafficChannels c = ChannelsForTraffic(r.traffic);
    r.requirement.nTrunkCalls = c.nTrunkCalls;
    r.requirement.nWanCalls = c.nWanCalls;
    r.eTrunkCallsFrom = r.eWanCallsFrom = ECallSource::Traffic;
    return r;
}

CSizingRequest Typed(int32_t nTrunk, int32_t nWan) {
    CSizingRequest r;
    r.requirement.nTrunkCalls = nTrunk;
    r.requirement.nWanCalls = nWan;
    return r;
}

CHubFigures Pooled(const std::vector<std::pair<CSizingRequest, double>>& branches,
                   const CSizingRequest& hub) {
    CHubPool pool;
    for (const auto& [branch, dShare] : branches) {
        pool.AddBranch(SiteCallsOf(branch), dShare, branch.link ? &branch.link->stack : nullptr);
    }
    return pool.Figures(hub);
}

// Three branches that need 5 + 4 + 4 WAN channels on their own (0.94, 0.70 and 0.70 E at
// 1 %) put 2.34 E on the hub's uplink, which needs 7 channels, not 13.
TEST(HubPool, UplinkPoolsTheBranchesWanTraffic) {
    const CSizingRequest b1 = FromTraffic(100, 0.0094, 0.0, 1.0);
    const CSizingRequest b2 = FromTraffic(100, 0.0070, 0.0, 1.0);
    EXPECT_EQ(b1.requirement.nWanCalls, 5);
    EXPECT_EQ(b2.requirement.nWanCalls, 4);
    const CHubFigures f = Pooled({{b1, 0.0}, {b2, 0.0}, {b2, 0.0}}, Typed(0, 0));
    EXPECT_NEAR(f.dUplinkErlangs, 2.34, 1e-9);
    EXPECT_EQ(f.nUplinkPooledCalls, 7);
    EXPECT_EQ(f.nUplinkCalls, 7);
    EXPECT_EQ(f.nSeparateCalls, 13);

    // A branch that typed its WAN calls adds them as they are.
    const CHubFigures typed =
        Pooled({{b1, 0.0}, {b2, 0.0}, {b2, 0.0}, {Typed(0, 3), 0.0}}, Typed(0, 0));
    EXPECT_EQ(typed.nUplinkCalls, 10);
    EXPECT_EQ(typed.nSeparateCalls, 16);
}

// 250 sets × 6 CCS (1/6 E each) with 15 % networked: 6.25 E, which needs 13 channels at 1 %.
TEST(HubPool, WorkedExampleOfANetworkedShare) {
    const CSizingRequest branch = FromTraffic(250, 6.0 / 36.0, 0.85, 0.15);
    EXPECT_EQ(branch.requirement.nWanCalls, 13);
    const CHubFigures f = Pooled({{branch, 0.0}}, Typed(0, 0));
    EXPECT_NEAR(f.dUplinkErlangs, 6.25, 1e-9);
    EXPECT_EQ(f.nUplinkCalls, 13);
}

// The hub's trunk takes each branch's breakout share of its WAN traffic: sized with the hub's
// own traffic as one sum where the hub's trunk follows its traffic, added as the breakout's
// own channels to calls the hub typed; a branch's typed WAN calls break out as whole calls.
TEST(HubPool, BreakoutJoinsTheHubTrunk) {
    const CSizingRequest branch = FromTraffic(100, 0.02, 0.0, 1.0);    // 2 E of WAN traffic
    const CSizingRequest hubDerived = FromTraffic(100, 0.1, 1.0, 0.0); // 10 E, 18 channels
    ASSERT_EQ(hubDerived.requirement.nTrunkCalls, 18);
    struct Row {
        const char* what;
        CSizingRequest hub;
        CSizingRequest branch;
        double dShare;
        int32_t nTrunkCalls;
        double dTrunkErlangs;
    };
    const Row rows[] = {
        {"derived, no breakout", hubDerived, branch, 0.0, 18, 10.0},
        {"derived, half of 2 E: 11 E together", hubDerived, branch, 0.5, 19, 11.0},
        {"typed 10, half of 2 E: 10 + the channels of 1 E", Typed(10, 0), branch, 0.5, 15, 1.0},
        {"typed 10, none broken out", Typed(10, 0), branch, 0.0, 10, 0.0},
        {"typed 10, half of 5 typed WAN calls: 3 more", Typed(10, 0), Typed(0, 5), 0.5, 13, 0.0},
        {"derived, all of 5 typed WAN calls", hubDerived, Typed(0, 5), 1.0, 18 + 5, 10.0},
    };
    for (const Row& r : rows) {
        const CHubFigures f = Pooled({{r.branch, r.dShare}}, r.hub);
        EXPECT_EQ(f.nTrunkCalls, r.nTrunkCalls) << r.what;
        EXPECT_NEAR(f.dTrunkErlangs, r.dTrunkErlangs, 1e-9) << r.what;
        EXPECT_EQ(HubRequirement(r.hub.requirement, f).nTrunkCalls, r.nTrunkCalls) << r.what;
    }
    // Pooled, the breakout's 1 E adds 1 channel to the hub's 18; on its own it needs 5.
    EXPECT_EQ(ErlangBChannels(1.0, 0.01), 5);
}

CSiteLink LinkOf(ECodec codec, ELinkLayer layer, ETunnel tunnel = ETunnel::None) {
    CSiteLink link;
    link.stack.codec = codec;
    link.stack.link = layer;
    link.stack.tunnel = tunnel;
    link.dUplinkKbps = link.dDownlinkKbps = 2048.0;
    return link;
}

// A G.711 branch over ATM and a G.729 branch over IPsec: the hub's uplink counts each call at
// the larger stream, on the hub's own link layer (Ethernet), never the branch's ATM cells.
TEST(HubPool, PerCallIsTheLargestStreamOnTheHubsLink) {
    CSizingRequest g711 = Typed(0, 2);
    g711.link = LinkOf(ECodec::G711, ELinkLayer::AtmLlc);
    CSizingRequest g729 = Typed(0, 2);
    g729.link = LinkOf(ECodec::G729, ELinkLayer::Ethernet, ETunnel::Ipsec);
    CSizingRequest hub = Typed(0, 0);
    hub.link = LinkOf(ECodec::G729, ELinkLayer::Ethernet);

    const CHubFigures f = Pooled({{g711, 0.0}, {g729, 0.0}}, hub);
    ASSERT_TRUE(f.bStream);
    EXPECT_EQ(f.stream.codec, ECodec::G711);
    EXPECT_EQ(f.stream.link, ELinkLayer::Ethernet);
    EXPECT_DOUBLE_EQ(f.call.dPeakKbps, 87.2); // G.711 in 20 ms on Ethernet
    const double dIpsecG729 =
        CallBandwidth(StreamOnHubLink(g729.link->stack, hub.link->stack)).dPeakKbps;
    EXPECT_LT(dIpsecG729, f.call.dPeakKbps);
    EXPECT_GT(CallBandwidth(g711.link->stack).dPeakKbps, f.call.dPeakKbps); // ATM's cells

    // The hub's link carries the four calls at that figure, not its own G.729's.
    const CLinkVerdict v = EvaluateHubLink(*hub.link, HubLinkMix(hub.requirement, f), f);
    EXPECT_EQ(v.nCalls, 4);
    EXPECT_DOUBLE_EQ(v.up.dNeededKbps, 4 * 87.2);

    // Compressed RTP works hop by hop: on the hub's Ethernet the stream counts without it.
    CLinkStack crtp = g729.link->stack;
    crtp.tunnel = ETunnel::None;
    crtp.link = ELinkLayer::Ppp;
    crtp.nCrtpBytes = 2;
    EXPECT_EQ(StreamOnHubLink(crtp, hub.link->stack).nCrtpBytes, 0);
    CLinkStack pppHub = hub.link->stack;
    pppHub.link = ELinkLayer::Ppp;
    EXPECT_EQ(StreamOnHubLink(crtp, pppHub).nCrtpBytes, 2);

    // A branch without a link of its own counts with the hub's stream.
    const CHubFigures own = Pooled({{Typed(0, 2), 0.0}}, hub);
    EXPECT_TRUE(own.bOnlyHubStream);
    EXPECT_EQ(own.call.dPeakKbps, CallBandwidth(hub.link->stack).dPeakKbps);
}

// The totals count each site's configuration once, licences by size, and list what misses.
TEST(BillOfMaterials, TotalsBySizeAndWhatMisses) {
    CBillTotals t;
    CSiteBill a;
    a.strSite = "A";
    a.bCarried = true;
    a.configuration = {4, 0, 32, 0, 1};
    a.bLink = true;
    a.link = CLinkVerdict{};
    a.link->bFits = true;
    CSiteBill b = a;
    b.strSite = "B";
    b.configuration.nRecordingKey = 4;
    b.link->bFits = false;
    b.link->dShortfallKbps = 12.5;
    CSiteBill c;
    c.strSite = "C";
    c.nNearest = 8;
    c.configuration.nProduct = 8;
    c.configuration.nIpPhonesKey = 96;
    for (const CSiteBill& s : {a, b, c}) {
        t.Add(s);
    }
    EXPECT_EQ(t.nSites, 3);
    EXPECT_EQ(t.sitesPerModel[4], 2);
    EXPECT_EQ(t.sitesPerModel[8], 0); // not carried, not chosen: not quoted
    EXPECT_EQ(t.ipPhoneLicences, (std::map<int32_t, int64_t>{{32, 2}}));
    EXPECT_EQ(t.recordingLicences, (std::map<int32_t, int64_t>{{4, 1}}));
    EXPECT_TRUE(t.g729Licences.empty());
    EXPECT_EQ(t.externalMemory, (std::map<int32_t, int64_t>{{1, 2}}));
    ASSERT_EQ(t.notCarried.size(), 1u);
    EXPECT_EQ(t.notCarried[0].nNearest, 8);
    ASSERT_EQ(t.linksMissing.size(), 1u);
    EXPECT_EQ(t.linksMissing[0].strSite, "B");
    EXPECT_EQ(t.nLinks, 2);
}

} // namespace
