/*
 * Checks the sizing chain from demand to channels. BusyHourErlangs and TrafficGivenValid are
 * checked for each way of giving traffic, including inputs that yield NaN. The call-split helpers
 * are checked to share one whole among internal, trunk and WAN. ChooseModel is checked for picking
 * Engset where few users share each Erlang B channel and for reporting its reason. SizeTraffic
 * combines these: users times Erlangs per user, split by share, each share sized by the chosen
 * model, with any invalid input giving bValid false and -1 channels.
 */
#include "model/TrafficSizing.h"
#include "model/CallSplit.h"
#include "model/ModelChoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

TEST(TrafficGiven, EachWayGivesBusyHourErlangs) {
    struct Row {
        ETrafficGiven eGiven;
        double dCalls, dMinutesPerCall, dMinutes;
        int32_t nDays;
        double dFactor;
        double expected;
    };
    // Worked: 3 calls × 3 min = 9 min, / 60 = 0.15 E, with no busy-hour factor applied; 6 attempts
    // × 2 min is 0.2 E. 1260 monthly minutes / 21 days = 60 a day, × 0.2 / 60 = 0.2 E. 20 calls ×
    // 3 min × 0.17 / 60 = 0.17 E.
    const Row rows[] = {
        {ETrafficGiven::BusyHourCalls, 3, 3, 0, 21, 0.17, 0.15},
        {ETrafficGiven::BusyHourCallAttempts, 6, 2, 0, 21, 0.17, 0.2},
        {ETrafficGiven::MinutesPerDay, 0, 0, 60, 21, 0.17, 0.17},
        {ETrafficGiven::MinutesPerMonth, 0, 0, 1260, 21, 0.2, 0.2},
        {ETrafficGiven::MinutesPerMonth, 0, 0, 1260, 0, 0.2, NAN}, // no working days
        {ETrafficGiven::MinutesPerDay, 0, 0, 60, 21, 0.0, NAN},    // no busy hour
        {ETrafficGiven::MinutesPerDay, 0, 0, 60, 21, 1.5, NAN},    // more than the day
        {ETrafficGiven::CallsPerDay, 20, 3, 0, 21, 0.17, 0.17},
        {ETrafficGiven::BusyHourCalls, 1, 61, 0, 21, 0.17, NAN}, // a call over an hour
        {ETrafficGiven::BusyHourCalls, -1, 3, 0, 21, 0.17, NAN},
        {ETrafficGiven::MinutesPerDay, 0, 0, INFINITY, 21, 0.17, NAN},
    };
    for (const Row& r : rows) {
        CTrafficGiven given;
        given.eGiven = r.eGiven;
        given.dCalls = r.dCalls;
        given.dMinutesPerCall = r.dMinutesPerCall;
        given.dMinutes = r.dMinutes;
        given.nWorkingDays = r.nDays;
        given.dBusyHourFactor = r.dFactor;
        const double e = BusyHourErlangs(given);
        // NaN rows must also fail TrafficGivenValid, and every finite row must pass it.
        if (std::isnan(r.expected)) {
            EXPECT_TRUE(std::isnan(e)) << static_cast<int>(r.eGiven) << " " << e;
            EXPECT_FALSE(TrafficGivenValid(given));
        } else {
            EXPECT_NEAR(e, r.expected, 1e-12) << static_cast<int>(r.eGiven);
            EXPECT_TRUE(TrafficGivenValid(given));
        }
    }
    // One user cannot be on the phone more than the whole hour.
    CTrafficGiven busy;
    busy.eGiven = ETrafficGiven::BusyHourCalls;
    busy.dCalls = 30;
    busy.dMinutesPerCall = 3;
    // 30 × 3 = 90 minutes is 1.5 E: the figure is still computed, but validity refuses it.
    EXPECT_NEAR(BusyHourErlangs(busy), 1.5, 1e-12);
    EXPECT_FALSE(TrafficGivenValid(busy));
}

TEST(CallSplit, SharesSumToOne) {
    EXPECT_TRUE(CallSplitValid(SplitOfAll(0.2, 0.7)));
    // The WAN share is what remains: 1 − 0.2 − 0.7 = 0.1.
    EXPECT_NEAR(SplitOfAll(0.2, 0.7).dWan, 0.1, 1e-12);
    EXPECT_EQ(SplitOfAll(0.3, 0.7).dWan, 0.0); // a rounding below zero is none
    // Shares over one in sum, a negative share, a NaN, or three shares summing to 0.6 are all
    // invalid.
    EXPECT_FALSE(CallSplitValid(SplitOfAll(0.5, 0.7)));
    EXPECT_FALSE(CallSplitValid(SplitOfAll(-0.1, 0.7)));
    EXPECT_FALSE(CallSplitValid({NAN, 0.5, 0.5}));
    EXPECT_FALSE(CallSplitValid({0.2, 0.2, 0.2}));
    // The default of a new sizing: a third internal, the rest as the trunk share had it.
    const CCallSplit split = SplitOfExternal(kDefaultInternalShare, 0.7);
    EXPECT_TRUE(CallSplitValid(split));
    // The trunk share 0.7 and its remainder 0.3 are both scaled by the two thirds left after the
    // internal third.
    EXPECT_NEAR(split.dTrunk, 0.7 * 2 / 3, 1e-12);
    EXPECT_NEAR(split.dWan, 0.3 * 2 / 3, 1e-12);
}

TEST(ModelChoice, EngsetForFewUsersPerChannelAndSaysWhy) {
    struct Row {
        ETrafficModelPick ePick;
        int32_t nUsers;
        double dErlangs;
        ETrafficModel eModel;
        EModelReason eReason;
        int32_t nErlangBChannels;
    };
    // These rows bound ChooseModel's threshold: 80 users over 8 Erlang B channels is 10 a channel
    // and picks Erlang B, while 79 (9.875 a channel) picks Engset. An explicit pick, no users or
    // no traffic leaves nErlangBChannels at 0.
    const Row rows[] = {
        // 25 users, 2.625 E: 8 Erlang B channels, about 3 users each.
        {ETrafficModelPick::Auto, 25, 2.625, ETrafficModel::Engset,
         EModelReason::FewUsersPerChannel, 8},
        // 80 users, 2.625 E: 10 users per channel is enough for Erlang B.
        {ETrafficModelPick::Auto, 80, 2.625, ETrafficModel::ErlangB,
         EModelReason::ManyUsersPerChannel, 8},
        {ETrafficModelPick::Auto, 79, 2.625, ETrafficModel::Engset,
         EModelReason::FewUsersPerChannel, 8},
        {ETrafficModelPick::Auto, 0, 2.625, ETrafficModel::ErlangB, EModelReason::NoUsers, 0},
        {ETrafficModelPick::Auto, 25, 0.0, ETrafficModel::ErlangB, EModelReason::NoTraffic, 0},
        {ETrafficModelPick::Poisson, 25, 2.625, ETrafficModel::Poisson, EModelReason::Picked, 0},
        {ETrafficModelPick::ExtendedErlangB, 25, 2.625, ETrafficModel::ExtendedErlangB,
         EModelReason::Picked, 0},
        {ETrafficModelPick::Engset, 25, 2.625, ETrafficModel::Engset, EModelReason::Picked, 0},
        {ETrafficModelPick::Engset, 0, 2.625, ETrafficModel::ErlangB, EModelReason::NoUsers, 0},
    };
    for (const Row& r : rows) {
        const CModelChoice choice = ChooseModel(r.ePick, r.nUsers, r.dErlangs, 0.01);
        EXPECT_EQ(choice.eModel, r.eModel) << r.nUsers << " users, " << r.dErlangs;
        EXPECT_EQ(choice.eReason, r.eReason) << r.nUsers << " users, " << r.dErlangs;
        EXPECT_EQ(choice.nErlangBChannels, r.nErlangBChannels) << r.nUsers;
    }
}

// 25 users, 9 minutes each in the busy hour, 70 % out over the trunk, 20 % internal.
TEST(TrafficSizing, OfficeSizedByTheModelAnEngineerWouldPick) {
    // Worked: 1 call × 9 min = 0.15 E a user, × 25 = 3.75 E. Internal 20 % is 0.75 E, trunk 70 %
    // is 2.625 E and WAN 10 % is 0.375 E.
    CTrafficDemand demand;
    demand.nUsers = 25;
    demand.given.eGiven = ETrafficGiven::BusyHourCalls;
    demand.given.dCalls = 1;
    demand.given.dMinutesPerCall = 9;
    demand.split = SplitOfAll(0.2, 0.7);
    const CTrafficSizing out = SizeTraffic(demand);
    ASSERT_TRUE(out.bValid);
    EXPECT_NEAR(out.dErlangsPerUser, 0.15, 1e-12);
    EXPECT_NEAR(out.dTotalErlangs, 3.75, 1e-12);
    EXPECT_NEAR(out.dInternalErlangs, 0.75, 1e-12);
    EXPECT_NEAR(out.trunk.dErlangs, 2.625, 1e-12);
    EXPECT_NEAR(out.wan.dErlangs, 0.375, 1e-12);
    // About 3 users per Erlang B channel (25 / 8) makes the automatic choice Engset.
    EXPECT_EQ(out.trunk.choice.eModel, ETrafficModel::Engset);
    EXPECT_EQ(out.trunk.choice.eReason, EModelReason::FewUsersPerChannel);
    EXPECT_EQ(out.trunk.choice.nErlangBChannels, 8);
    EXPECT_EQ(out.trunk.nChannels, 7); // a line fewer than Erlang B
    EXPECT_EQ(out.wan.nChannels, 3);

    // Forcing Erlang B gives the trunk the 8 channels the automatic choice compared against, with
    // the reason Picked.
    demand.eModel = ETrafficModelPick::ErlangB;
    EXPECT_EQ(SizeTraffic(demand).trunk.nChannels, 8);
    EXPECT_EQ(SizeTraffic(demand).trunk.choice.eReason, EModelReason::Picked);

    // Each entry breaks one input on a copy of the valid demand: a WAN share of 1 − 0.5 − 0.7
    // below zero, recall above 1, negative users, a zero grade, and a 90-minute call longer than
    // the hour.
    void (*const breaks[])(CTrafficDemand&) = {
        [](CTrafficDemand& d) { d.split = SplitOfAll(0.5, 0.7); },
        [](CTrafficDemand& d) { d.dRecall = 1.5; },
        [](CTrafficDemand& d) { d.nUsers = -1; },
        [](CTrafficDemand& d) { d.dGrade = 0.0; },
        [](CTrafficDemand& d) { d.given.dMinutesPerCall = 90; },
    };
    for (size_t i = 0; i < std::size(breaks); ++i) {
        CTrafficDemand bad = demand;
        breaks[i](bad);
        const CTrafficSizing sized = SizeTraffic(bad);
        EXPECT_FALSE(sized.bValid) << i;
        EXPECT_EQ(sized.trunk.nChannels, -1) << i;
        EXPECT_EQ(sized.wan.nChannels, -1) << i;
    }
}

} // namespace
