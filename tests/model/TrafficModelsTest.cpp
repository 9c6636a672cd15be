/*
 * Checks the traffic models against published table figures and against properties that must hold
 * for any input. Small helpers build a CLossModel for each model kind and turn daily inputs into
 * busy-hour Erlangs, so each table row is one call of ChannelsOf, CarriedOf or BusyHourErlangs.
 * Randomised tests with fixed seeds then check three things: ChannelsOf returns the smallest
 * passing channel count, CarriedOf finds the traffic where loss crosses the grade, and Extended
 * Erlang B and Engset relate to Erlang B as expected. The last tests pin the refusal value -1 for
 * out-of-range input and the order of the models at very large traffic.
 */
#include "model/TrafficModels.h"
#include "model/CallRecords.h"
#include "model/ErlangB.h"
#include "model/TrafficGiven.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

// Each helper fills CLossModel as {model, number of sources, recall fraction}; fields a model does
// not use stay zero.
CLossModel ErlangB() {
    return {ETrafficModel::ErlangB, 0, 0.0};
}
CLossModel Extended(double dRecall) {
    return {ETrafficModel::ExtendedErlangB, 0, dRecall};
}
CLossModel Engset(int32_t nUsers) {
    return {ETrafficModel::Engset, nUsers, 0.0};
}
CLossModel Poisson() {
    return {ETrafficModel::Poisson, 0, 0.0};
}

double Channels(const CLossModel& model, double dErlangs, double dGrade) {
    return ChannelsOf(model, dErlangs, dGrade);
}

// Only the field that eGiven selects matters; the others are passed as zero. Example:
// MinutesPerDay 10000 at factor 0.17 gives 1700 busy-hour minutes, and 1700 / 60 = 28.333 E.
double DailyErlangs(ETrafficGiven eGiven, double dCalls, double dMinutesPerCall, double dMinutes,
                    double dFactor) {
    CTrafficGiven given;
    given.eGiven = eGiven;
    given.dCalls = dCalls;
    given.dMinutesPerCall = dMinutesPerCall;
    given.dMinutes = dMinutes;
    given.dBusyHourFactor = dFactor;
    return BusyHourErlangs(given);
}

// 24 calls of 5 minutes, 137 s apart, all within 10:00–11:00 of one day: 7200 call-seconds,
// and three at once from the third start on.
CRouteAnalysis TwentyFourCalls() {
    // Peak trace: the third call starts at 2 × 137 = 274 s while the first (0–300 s) is still up,
    // so three are up at once. Calls last 300 s and start 137 s apart, so no more than three ever
    // overlap, and the peak is first reached at 274 s, 10:04:34.
    CCallRecordAccumulator calls;
    // A whole number of days in seconds plus ten hours, so the first call starts on the hour. The
    // last starts at 23 × 137 = 3151 s and ends at 3451 s, still inside the hour.
    const int64_t tenOClock = 20000LL * 86400 + 10 * 3600;
    for (int i = 0; i < 24; ++i) {
        // Each record is start in seconds, duration in milliseconds (300000 = 300 s) and route; 24
        // × 300 s = 7200 call-seconds, which is 2 E over one hour.
        calls.Add({tenOClock + i * 137, 300000, ECallRoute::Trunk});
    }
    // Only the trunk route's analysis is returned, indexed by the enum's integer value.
    return calls.Analyse().routes[static_cast<int>(ECallRoute::Trunk)];
}

// Published traffic-table figures, each with the model the table used.
TEST(TrafficModels, ReferenceTable) {
    // Each row defers its computation in a std::function, so a failing row is reported by its text
    // and every row still runs; a tolerance of 0 demands an exact count.
    struct Row {
        const char* what;
        std::function<double()> answer;
        double expected;
        double tolerance;
    };
    // Paired rows show the order the models keep at the same traffic and grade: Engset needs fewer
    // channels than Erlang B (88 vs 91), while Extended Erlang B and Poisson need more (11 vs 10,
    // 28 vs 26).
    const Row rows[] = {
        {"10,000 min/day at 17 %: Erlangs",
         [] { return DailyErlangs(ETrafficGiven::MinutesPerDay, 0, 0, 10000, 0.17); }, 28.333,
         0.0005},
        {"... and its lines by Erlang B at 1 %",
         [] {
             // Chains the two steps: the 28.333 E of the row above, sized by Erlang B at 1 %.
             return Channels(ErlangB(),
                             DailyErlangs(ETrafficGiven::MinutesPerDay, 0, 0, 10000, 0.17), 0.01);
         },
         40, 0},
        {"Erlang B 10 E at 2 %", [] { return Channels(ErlangB(), 10, 0.02); }, 17, 0},
        {"Erlang B 17 E at 1 %", [] { return Channels(ErlangB(), 17, 0.01); }, 27, 0},
        {"Extended 5.5 E, 3 %, recall 50 %", [] { return Channels(Extended(0.5), 5.5, 0.03); }, 11,
         0},
        {"... Erlang B", [] { return Channels(ErlangB(), 5.5, 0.03); }, 10, 0},
        {"Extended 28 E, 5 %, recall 50 %", [] { return Channels(Extended(0.5), 28, 0.05); }, 35,
         0},
        {"... Erlang B", [] { return Channels(ErlangB(), 28, 0.05); }, 34, 0},
        {"Engset 250 users, 75 E, 1 %", [] { return Channels(Engset(250), 75, 0.01); }, 88, 0},
        {"... Erlang B", [] { return Channels(ErlangB(), 75, 0.01); }, 91, 0},
        {"Engset 100 users, 35 E, 1 %", [] { return Channels(Engset(100), 35, 0.01); }, 45, 0},
        {"... Erlang B", [] { return Channels(ErlangB(), 35, 0.01); }, 47, 0},
        {"Engset 10 E, 20 users", [] { return Channels(Engset(20), 10, 0.01); }, 15, 0},
        {"Engset 10 E, 50 users", [] { return Channels(Engset(50), 10, 0.01); }, 17, 0},
        {"Engset 10 E, 500 users", [] { return Channels(Engset(500), 10, 0.01); }, 18, 0},
        {"Engset 10 E, 5,000 users", [] { return Channels(Engset(5000), 10, 0.01); }, 18, 0},
        {"Engset 10 E, 50,000 users", [] { return Channels(Engset(50000), 10, 0.01); }, 18, 0},
        {"office 10 × 0.15 E, Erlang B", [] { return Channels(ErlangB(), 1.5, 0.01); }, 6, 0},
        {"office 10 × 0.15 E, Engset", [] { return Channels(Engset(10), 1.5, 0.01); }, 5, 0},
        {"office 20 × 0.15 E, Erlang B", [] { return Channels(ErlangB(), 3.0, 0.01); }, 8, 0},
        {"office 20 × 0.15 E, Engset", [] { return Channels(Engset(20), 3.0, 0.01); }, 8, 0},
        {"office 30 × 0.15 E, Erlang B", [] { return Channels(ErlangB(), 4.5, 0.01); }, 11, 0},
        {"office 30 × 0.15 E, Engset", [] { return Channels(Engset(30), 4.5, 0.01); }, 10, 0},
        {"office 50 × 0.15 E, Erlang B", [] { return Channels(ErlangB(), 7.5, 0.01); }, 15, 0},
        {"office 50 × 0.15 E, Engset", [] { return Channels(Engset(50), 7.5, 0.01); }, 14, 0},
        {"office 20 × 0.20 E, Erlang B", [] { return Channels(ErlangB(), 4.0, 0.01); }, 10, 0},
        {"office 20 × 0.20 E, Engset", [] { return Channels(Engset(20), 4.0, 0.01); }, 9, 0},
        {"office 20 × 0.50 E, Erlang B", [] { return Channels(ErlangB(), 10.0, 0.01); }, 18, 0},
        {"office 20 × 0.50 E, Engset", [] { return Channels(Engset(20), 10.0, 0.01); }, 15, 0},
        {"8 lines at 1 % carry, Erlang B", [] { return CarriedOf(ErlangB(), 8, 0.01); }, 3.128,
         0.0005},
        {"8 lines at 1 % carry, Engset 20 users", [] { return CarriedOf(Engset(20), 8, 0.01); },
         3.645, 0.0005},
        {"Poisson 16.67 E, 1 %", [] { return Channels(Poisson(), 16.67, 0.01); }, 28, 0},
        {"... Erlang B", [] { return Channels(ErlangB(), 16.67, 0.01); }, 26, 0},
        {"300 calls a day × 3 min, busy hour 20 %",
         [] { return DailyErlangs(ETrafficGiven::CallsPerDay, 300, 3, 0, 0.2); }, 3.0, 1e-12},
        {"24 calls of 5 min in one clock hour: Erlangs",
         [] { return TwentyFourCalls().busiest.dErlangs; }, 2.0, 0},
        {"... time-consistent", [] { return TwentyFourCalls().dConsistentErlangs; }, 2.0, 0},
        {"... peak of simultaneous calls", [] { return TwentyFourCalls().nPeakSimultaneous; }, 3,
         0},
        {"... first at 10:04:34",
         [] { return TwentyFourCalls().nPeakAt - 20000.0 * 86400 - 10 * 3600; }, 274, 0},
    };
    // EXPECT_NEAR keeps going after a mismatch, so all rows are reported in one run.
    for (const Row& row : rows) {
        EXPECT_NEAR(row.answer(), row.expected, row.tolerance) << row.what;
    }
}

// For every model, channels(A) is the smallest n meeting the grade, and carried(N) is where
// the loss crosses the grade.
TEST(TrafficModels, ChannelsAreSmallestAndCarriedIsTheCrossing) {
    // A fixed seed keeps the 400 random cases the same on every run.
    std::mt19937 rng(2026121320);
    std::uniform_real_distribution<double> erlangs(0.01, 400.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double grades[] = {0.001, 0.01, 0.02, 0.05, 0.2};
    for (int i = 0; i < 400; ++i) {
        // Grades cycle through the five values, so each grade gets 80 cases.
        const double g = grades[i % 5];
        const double a = erlangs(rng);
        CLossModel models[] = {ErlangB(), Extended(unit(rng)),
                               Engset(static_cast<int32_t>(a + 1 + unit(rng) * 2000)), Poisson()};
        for (const CLossModel& m : models) {
            const int32_t n = ChannelsOf(m, a, g);
            ASSERT_GT(n, 0) << static_cast<int>(m.eModel) << " " << a;
            // Minimality: n meets the grade and n − 1 does not.
            EXPECT_LE(LossOf(m, n, a), g) << static_cast<int>(m.eModel) << " " << a;
            EXPECT_GT(LossOf(m, n - 1, a), g) << static_cast<int>(m.eModel) << " " << a;

            if (m.eModel == ETrafficModel::Engset && n >= m.nSources) {
                continue; // as many channels as users: nothing is ever lost
            }
            // CarriedOf inverts the loss: it gives the most traffic n channels carry at grade g. A
            // relative overshoot of 1e-9 is allowed for the search, and 2e-6 E beyond it must
            // exceed the grade.
            const double carried = CarriedOf(m, n, g);
            EXPECT_LE(LossOf(m, n, carried), g * (1 + 1e-9)) << static_cast<int>(m.eModel);
            // For Engset the probe above the crossing is skipped when it would put more traffic
            // than there are sources.
            if (m.eModel != ETrafficModel::Engset || carried + 2e-6 <= m.nSources) {
                EXPECT_GT(LossOf(m, n, carried + 2e-6), g) << static_cast<int>(m.eModel);
            }
            // Since n channels already meet the grade at a, the crossing cannot lie below a.
            EXPECT_GE(carried, a) << static_cast<int>(m.eModel);
        }
    }
}

TEST(TrafficModels, RecallZeroIsErlangBAndRetriesOnlyAdd) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> erlangs(0.0, 200.0);
    std::uniform_int_distribution<int32_t> channels(0, 250);
    for (int i = 0; i < 300; ++i) {
        const double a = erlangs(rng);
        const int32_t n = channels(rng);
        // Recall 0 must reproduce ErlangBLoss exactly, and loss must never fall as recall rises;
        // 1e-12 absorbs rounding between recall 0.3 and 0.9.
        EXPECT_EQ(LossOf(Extended(0.0), n, a), ErlangBLoss(n, a));
        EXPECT_GE(LossOf(Extended(0.3), n, a), ErlangBLoss(n, a));
        EXPECT_GE(LossOf(Extended(0.9), n, a), LossOf(Extended(0.3), n, a) - 1e-12);
    }
    // Every blocked caller retrying on too few channels: never settles, nearly all blocked.
    EXPECT_EQ(LossOf(Extended(1.0), 10, 12.0), 1.0);
    // Even with full recall, 3 E on 10 channels settles below 1 % loss.
    EXPECT_LT(LossOf(Extended(1.0), 10, 3.0), 0.01);
}

// At each traffic level, Engset channel counts at 1 % must not fall as users grow and must never
// exceed the Erlang B count.
TEST(TrafficModels, EngsetTendsToErlangBAsUsersGrow) {
    for (const double a : {0.5, 10.0, 75.0, 400.0}) {
        const int32_t nErlangB = ChannelsOf(ErlangB(), a, 0.01);
        int32_t nPrevious = 0;
        for (const int32_t users :
             {static_cast<int32_t>(std::ceil(a)) + 1, 50, 500, 5000, 100000}) {
            // The first count, ceil(a) + 1, is always above a; fixed counts such as 50 are skipped
            // at 75 E and 400 E, where they are below the Erlangs.
            if (users < a) {
                continue;
            }
            const int32_t n = ChannelsOf(Engset(users), a, 0.01);
            EXPECT_GE(n, nPrevious) << a << " E, " << users << " users";
            EXPECT_LE(n, nErlangB) << a << " E, " << users << " users";
            nPrevious = n;
        }
        // 100,000 users at 400 E still leave Erlang B's loss just above the grade at one
        // channel fewer: close, not equal.
        EXPECT_GE(nPrevious, nErlangB - 1) << a;
        // At 100,000 users the Engset loss must be within 1 % (relative) of Erlang B's at the same
        // channels and traffic.
        EXPECT_NEAR(LossOf(Engset(100000), nErlangB, a), ErlangBLoss(nErlangB, a),
                    0.01 * ErlangBLoss(nErlangB, a))
            << a;
    }
}

// Worked: 3.128 / 0.15 = 20.85, so Erlang B holds 20 whole users on 8 lines.
TEST(TrafficModels, ReverseUsersCarried) {
    // 8 lines at 1 %: 3.128 E by Erlang B is 20 users at 0.15 E; Engset carries more users.
    EXPECT_EQ(UsersCarried(ErlangB(), 8, 0.15, 0.01), 20);
    // Engset is given no sources here. The result is then checked to be the largest user count
    // whose own Engset sizing fits in 8 channels.
    const int32_t nEngset = UsersCarried(Engset(0), 8, 0.15, 0.01);
    EXPECT_GT(nEngset, 20);
    EXPECT_LE(ChannelsOf(Engset(nEngset), nEngset * 0.15, 0.01), 8);
    EXPECT_GT(ChannelsOf(Engset(nEngset + 1), (nEngset + 1) * 0.15, 0.01), 8);
    // As many users as channels never block, even always on the phone.
    EXPECT_EQ(UsersCarried(Engset(0), 8, 1.0, 0.01), 8);
    // Zero channels or zero traffic per user both give 0 users.
    EXPECT_EQ(UsersCarried(ErlangB(), 0, 0.1, 0.01), 0);
    EXPECT_EQ(UsersCarried(ErlangB(), 8, 0.0, 0.01), 0);
    // Capped where the users would run past the most a sizing counts.
    EXPECT_EQ(UsersCarried(Poisson(), 60000, 0.01, 0.01), kMaxSources);
}

// -1 marks refused input: traffic that is NaN, negative or above kMaxErlangs; recall outside [0,
// 1] or NaN; Engset with no sources, more Erlangs than users, or more than kMaxSources; and a
// grade of 1.
TEST(TrafficModels, OutOfRangeIsRefusedAndLargeTrafficStaysFinite) {
    EXPECT_EQ(ChannelsOf(ErlangB(), NAN, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Poisson(), -1.0, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Poisson(), kMaxErlangs * 2, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Extended(1.5), 10, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Extended(NAN), 10, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Engset(0), 1, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Engset(10), 11, 0.01), -1); // more Erlangs than users
    EXPECT_EQ(ChannelsOf(Engset(kMaxSources + 1), 10, 0.01), -1);
    EXPECT_EQ(ChannelsOf(Engset(10), 10, 0.01), 10); // everyone always on the phone
    EXPECT_EQ(ChannelsOf(Poisson(), 10, 1.0), -1);
    EXPECT_EQ(ChannelsOf(Extended(0.5), 0, 0.01), 0);
    // LossOf refuses a negative channel count with -1.0. CarriedOf on zero channels carries
    // nothing, and Engset with more channels than its 5 users carries all 5 E.
    EXPECT_EQ(LossOf(Poisson(), -1, 1.0), -1.0);
    EXPECT_EQ(CarriedOf(Poisson(), 0, 0.01), 0.0);
    EXPECT_EQ(CarriedOf(Engset(5), 8, 0.01), 5.0); // never blocks

    // 10,000 E: each model near the traffic, in the order of their caution.
    const int32_t nErlangB = ChannelsOf(ErlangB(), 10000, 0.01);
    // At 10,000 E the expected order is Engset ≤ Erlang B ≤ Extended < Poisson, each within a few
    // percent of the traffic (Engset above 9900, Poisson below 10300).
    const int32_t nEngset = ChannelsOf(Engset(kMaxSources), 10000, 0.01);
    const int32_t nExtended = ChannelsOf(Extended(0.5), 10000, 0.01);
    const int32_t nPoisson = ChannelsOf(Poisson(), 10000, 0.01);
    EXPECT_LE(nEngset, nErlangB);
    EXPECT_GE(nExtended, nErlangB);
    EXPECT_GT(nPoisson, nExtended);
    EXPECT_LT(nPoisson, 10300);
    EXPECT_GT(nEngset, 9900);
}

} // namespace
