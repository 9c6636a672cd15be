#include "model/Requirement.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Requirement, MarginRoundsEachNumberUp) {
    CMix mix;
    mix.nIpPhones = 150;
    mix.nAnalogPhones = 3;
    mix.nTrunkCalls = 8;
    mix.nWanCalls = 1;
    mix.nExternalMemoryIndex = 2;
    const CMix grown = WithMargin(mix, 25);
    EXPECT_EQ(grown.nIpPhones, 188);   // 187.5
    EXPECT_EQ(grown.nAnalogPhones, 4); // 3.75
    EXPECT_EQ(grown.nTrunkCalls, 10);
    EXPECT_EQ(grown.nWanCalls, 2); // 1.25
    EXPECT_EQ(grown.nAa, 0);
    EXPECT_EQ(grown.nExternalMemoryIndex, 2);
    EXPECT_EQ(WithMargin(mix, 0), mix);
    CMix most;
    most.nIpPhones = kRequirementMax;
    EXPECT_EQ(WithMargin(most, kMarginMaxPercent).nIpPhones, 109989);
}

TEST(Requirement, ChannelsFromBusyHourTraffic) {
    // 25 users at 0.15 E, 70 % on the trunk: 2.625 E trunk, 1.125 E WAN at 1 %.
    CTrafficInput in;
    in.nUsers = 25;
    in.dErlangsPerUser = 0.15;
    in.dTrunkShare = 0.7;
    const CTrafficChannels out = ChannelsForTraffic(in);
    EXPECT_NEAR(out.dTrunkErlangs, 2.625, 1e-9);
    EXPECT_NEAR(out.dWanErlangs, 1.125, 1e-9);
    EXPECT_EQ(out.nTrunkCalls, 8);
    EXPECT_EQ(out.nWanCalls, 5);

    // The same traffic as 3 busy-hour calls of 3 minutes each.
    in.bByCalls = true;
    in.dCallsPerUser = 3;
    in.dMinutesPerCall = 3;
    EXPECT_NEAR(ChannelsForTraffic(in).dErlangsPerUser, 0.15, 1e-12);
    EXPECT_EQ(ChannelsForTraffic(in).nTrunkCalls, 8);

    // 20 % internal, 70 % trunk, the rest WAN, and the model an engineer picks: Engset for
    // 25 users on 8 Erlang B trunk channels, a line fewer.
    in.dInternalShare = 0.2;
    in.eModel = ETrafficModelPick::Auto;
    const CTrafficChannels office = ChannelsForTraffic(in);
    EXPECT_NEAR(office.dInternalErlangs, 0.75, 1e-9);
    EXPECT_NEAR(office.dWanErlangs, 0.375, 1e-9);
    EXPECT_EQ(office.nTrunkCalls, 7);
    EXPECT_EQ(office.trunkModel.eModel, ETrafficModel::Engset);
    EXPECT_EQ(office.trunkModel.eReason, EModelReason::FewUsersPerChannel);
    // 63 minutes a day at 17 % is the same 0.1785 E whichever field of calls is set.
    in.bByCalls = false;
    in.eGiven = ETrafficGiven::MinutesPerDay;
    in.dMinutes = 63;
    EXPECT_NEAR(ErlangsPerUser(in), 0.1785, 1e-12);

    CTrafficInput bad;
    bad.dInternalShare = 0.5;
    bad.dTrunkShare = 0.6;
    EXPECT_FALSE(TrafficInputValid(bad));
    bad = {};
    bad.dTrunkShare = 1.5;
    EXPECT_FALSE(TrafficInputValid(bad));
    EXPECT_EQ(ChannelsForTraffic(bad).nTrunkCalls, -1);
    bad = {};
    bad.dGrade = 0;
    EXPECT_FALSE(TrafficInputValid(bad));
}

// Shares that sum to 1 leave the WAN nothing: no traffic and no channel, not a binary rest
// of 5.6e-17 E sized as a call. A sum just over 1 by rounding is 1; beyond it, invalid.
TEST(Requirement, SharesSummingToOneLeaveNoWanCall) {
    const std::pair<double, double> toOne[] = {
        {0.7, 0.3}, {1.0 / 3, 2.0 / 3},         {0.3333, 0.6667}, {0.2, 0.8},
        {0.1, 0.9}, {0.333333, 0.666667},       {0.0, 1.0},       {1.0, 0.0},
        {0.6, 0.4}, {0.333333333, 0.666666668}, // a billionth over: rounding
    };
    for (const auto& [dInternal, dTrunk] : toOne) {
        CTrafficInput in;
        in.nUsers = 9999;
        in.dErlangsPerUser = 1.0;
        in.dInternalShare = dInternal;
        in.dTrunkShare = dTrunk;
        const CTrafficChannels out = ChannelsForTraffic(in);
        EXPECT_EQ(out.dWanErlangs, 0.0) << dInternal << " + " << dTrunk;
        EXPECT_EQ(out.nWanCalls, 0) << dInternal << " + " << dTrunk;
        EXPECT_GE(out.nTrunkCalls, 0) << dInternal << " + " << dTrunk;
    }
    EXPECT_FALSE(SharesFit(0.3334, 0.6667));
    EXPECT_FALSE(SharesFit(0.3, 0.8));
    EXPECT_TRUE(SharesFit(0.333333333, 0.666666668));
    EXPECT_NEAR(SplitOfAll(0.33, 0.66).dWan, 0.01, 1e-12); // a real rest stays
}

// Users go as far as Engset counts sources, beyond the requirement's 9999.
TEST(Requirement, UsersUpToTheSourcesEngsetCounts) {
    CTrafficInput in;
    in.nUsers = kUsersMax;
    in.dErlangsPerUser = 0.01;
    EXPECT_TRUE(TrafficInputValid(in));
    in.nUsers = kUsersMax + 1;
    EXPECT_FALSE(TrafficInputValid(in));
}

TEST(Requirement, BudgetsAndTheirLevels) {
    CMix mix;
    mix.nIpPhones = 10;
    mix.nTrunkCalls = 1;
    mix.nAaCalls = 5; // 6 fifths each
    const std::vector<CBudget> avlo = BudgetsOf(mix, 0, 0, 0);
    ASSERT_EQ(avlo.size(), kBudgetsPerModel);
    EXPECT_EQ(avlo[3], (CBudget{ELimit::CallBudget, 35, 60}));
    EXPECT_EQ(LevelOf({ELimit::FaxSessions, 4, 5}), EBudgetLevel::Ample);
    EXPECT_EQ(LevelOf({ELimit::FaxSessions, 5, 5}), EBudgetLevel::Tight);
    EXPECT_EQ(LevelOf({ELimit::FaxSessions, 6, 5}), EBudgetLevel::Over);
    EXPECT_EQ(LevelOf({ELimit::RecordingSessions, 0, 0}), EBudgetLevel::Ample);
    EXPECT_TRUE(BudgetsOf(mix, 9, 0, 0).empty());
}

} // namespace

// Another unit for the same users keeps their traffic (to the hundredths the figure is given
// in); a way in calls without the minutes a call keeps the figure and says so.
TEST(Requirement, AnotherWayOfGivingTrafficKeepsTheErlangs) {
    CTrafficInput in;
    in.nUsers = 25;
    in.eGiven = ETrafficGiven::MinutesPerDay;
    in.dMinutes = 60.0; // × 0.17 in the busy hour: 0.17 E
    in.dMinutesPerCall = 3.0;
    const double dErlangs = ErlangsPerUser(in);
    for (const ETrafficGiven to :
         {ETrafficGiven::MinutesPerMonth, ETrafficGiven::CallsPerDay,
          ETrafficGiven::BusyHourCallAttempts, ETrafficGiven::BusyHourCalls,
          ETrafficGiven::ErlangsPerUser, ETrafficGiven::MinutesPerDay}) {
        ASSERT_TRUE(GiveAnotherWay(in, to)) << static_cast<int>(to);
        EXPECT_EQ(GivenOf(in), to);
        EXPECT_NEAR(ErlangsPerUser(in), dErlangs, 0.0005) << static_cast<int>(to);
    }
    in.dMinutesPerCall = 0.0;
    const double dMinutes = in.dMinutes;
    EXPECT_FALSE(GiveAnotherWay(in, ETrafficGiven::CallsPerDay));
    EXPECT_EQ(GivenOf(in), ETrafficGiven::CallsPerDay);
    EXPECT_EQ(in.dMinutes, dMinutes);
}
