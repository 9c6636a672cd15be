/*
 * Checks SolveErlang, which takes a loss model (Erlang B, Extended Erlang B, Engset or Poisson)
 * and solves for one unknown among traffic, channels and grade. The answers are compared against
 * printed table figures and round-tripped through LossOf and ChannelsOf so that the three unknowns
 * agree. Input validation goes through FirstOutOfRange and RangeOf, and the empty and saturated
 * edges of the tables are covered.
 */
#include "model/ErlangSolve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fields are in aggregate order: model, unknown, traffic, channels, grade. Callers pass 0 for
// the figure being solved for.
CErlangQuestion Ask(const CLossModel& model, EErlangUnknown eUnknown, double dErlangs,
                    int32_t nChannels, double dGrade) {
    return {model, eUnknown, dErlangs, nChannels, dGrade};
}

// Plain Erlang B uses neither a user count nor the third figure, so both are zero.
const CLossModel kErlangB{ETrafficModel::ErlangB, 0, 0.0};

// The figures traffic tables print.
TEST(ErlangSolve, KnownTableFigures) {
    // 15 channels at 1 % carry 8.108 E, the largest value on the thousandths' grid, and the answer
    // echoes the channels it was given.
    const CErlangAnswer carried = SolveErlang(Ask(kErlangB, EErlangUnknown::Traffic, 0, 15, 0.01));
    ASSERT_TRUE(carried.bValid);
    EXPECT_DOUBLE_EQ(carried.dErlangs, 8.108);
    EXPECT_EQ(carried.nChannels, 15);

    const CErlangAnswer needed = SolveErlang(Ask(kErlangB, EErlangUnknown::Channels, 20, 0, 0.02));
    ASSERT_TRUE(needed.bValid);
    EXPECT_EQ(needed.nChannels, 28);
    EXPECT_LE(needed.dBlocking, 0.02);

    // At 8.95 E on 24 channels the blocking is nonzero but under 0.0001, so the grade, rounded to
    // four decimals, shows as 0.
    const CErlangAnswer grade = SolveErlang(Ask(kErlangB, EErlangUnknown::Grade, 8.95, 24, 0));
    ASSERT_TRUE(grade.bValid);
    EXPECT_GT(grade.dBlocking, 0.0);
    EXPECT_LT(grade.dBlocking, 0.0001);
    EXPECT_EQ(grade.dGrade, 0.0); // to 0.0001

    // The grade is the blocking rounded to the nearest ten-thousandth: it lies within half a step
    // of it and is a whole count of 0.0001.
    const CErlangAnswer rounded = SolveErlang(Ask(kErlangB, EErlangUnknown::Grade, 8.95, 15, 0));
    EXPECT_NEAR(rounded.dGrade, rounded.dBlocking, 0.00005);
    EXPECT_DOUBLE_EQ(rounded.dGrade * 10000.0, std::round(rounded.dGrade * 10000.0));
}

// Each model's three unknowns agree with one another: the channels found carry the traffic
// within the grade and one fewer do not; the traffic found is the largest on the thousandths'
// grid those channels carry; the blocking found gives back the same channels.
TEST(ErlangSolve, EachModelsUnknownsRoundTrip) {
    struct Case {
        CLossModel model;
        double dErlangs;
        double dGrade;
    };
    const Case cases[] = {
        {kErlangB, 8.95, 0.01},
        {kErlangB, 0.4, 0.0001},
        {kErlangB, 2500.0, 0.05},
        {{ETrafficModel::ExtendedErlangB, 0, 0.5}, 8.95, 0.01},
        {{ETrafficModel::ExtendedErlangB, 0, 1.0}, 120.0, 0.5},
        {{ETrafficModel::Engset, 40, 0.0}, 6.0, 0.01},
        {{ETrafficModel::Engset, 12, 0.0}, 11.5, 0.3},
        {{ETrafficModel::Engset, 5000, 0.0}, 800.0, 0.02},
        {{ETrafficModel::Poisson, 0, 0.0}, 8.95, 0.01},
        {{ETrafficModel::Poisson, 0, 0.0}, 3000.0, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << static_cast<int>(c.model.eModel) << ", "
                                          << c.dErlangs << " E at " << c.dGrade);
        const CErlangAnswer channels =
            SolveErlang(Ask(c.model, EErlangUnknown::Channels, c.dErlangs, 0, c.dGrade));
        ASSERT_TRUE(channels.bValid);
        const int32_t n = channels.nChannels;
        EXPECT_LE(LossOf(c.model, n, c.dErlangs), c.dGrade);
        EXPECT_GT(LossOf(c.model, n - 1, c.dErlangs), c.dGrade);
        // The blocking returned is the exact loss at the channels found, not the grade asked for.
        EXPECT_EQ(channels.dBlocking, LossOf(c.model, n, c.dErlangs));

        const CErlangAnswer traffic =
            SolveErlang(Ask(c.model, EErlangUnknown::Traffic, 0, n, c.dGrade));
        ASSERT_TRUE(traffic.bValid);
        // Flooring to the thousandths' grid can put the traffic found up to 0.001 below the
        // traffic the channels were sized for.
        EXPECT_GE(traffic.dErlangs, c.dErlangs - 0.001);
        EXPECT_LE(traffic.dBlocking, c.dGrade);
        const double dNext = traffic.dErlangs + 0.001;
        // Engset cannot offer more traffic than it has users, so the step past the found traffic
        // is only checked while it stays within nSources.
        if (c.model.eModel != ETrafficModel::Engset || dNext <= c.model.nSources) {
            EXPECT_GT(LossOf(c.model, n, dNext), c.dGrade);
        }
        EXPECT_EQ(ChannelsOf(c.model, traffic.dErlangs, c.dGrade), n);

        const CErlangAnswer grade =
            SolveErlang(Ask(c.model, EErlangUnknown::Grade, c.dErlangs, n, 0));
        ASSERT_TRUE(grade.bValid);
        EXPECT_LE(grade.dBlocking, c.dGrade);
        // A hair above the blocking: Extended Erlang B's channels come from an equivalent
        // traffic, equal to its loss only to rounding.
        EXPECT_EQ(ChannelsOf(c.model, c.dErlangs, grade.dBlocking * (1.0 + 1e-9)), n);
    }
}

TEST(ErlangSolve, FiguresOutOfRangeAreNamedFirstToLast) {
    const CLossModel engset{ETrafficModel::Engset, 30, 0.0};
    const CLossModel recall{ETrafficModel::ExtendedErlangB, 0, 1.5};
    struct Case {
        CErlangQuestion question;
        EErlangFigure eExpected;
    };
    // The 0.51 and 0.00009 grades fall outside the accepted grade range on either side. A figure
    // that is being solved for, such as the grade of 7.0, is not checked. An Engset traffic above
    // the user count (31 of 30) is refused. The recall figure counts only for Extended Erlang B,
    // so Poisson accepts 1.5.
    const Case cases[] = {
        {Ask(kErlangB, EErlangUnknown::Channels, -0.1, 0, 0.01), EErlangFigure::Traffic},
        {Ask(kErlangB, EErlangUnknown::Channels, kMaxErlangs + 1, 0, 0.01), EErlangFigure::Traffic},
        {Ask(kErlangB, EErlangUnknown::Channels, std::nan(""), 0, 0.01), EErlangFigure::Traffic},
        {Ask(kErlangB, EErlangUnknown::Channels, 5, 0, 0.51), EErlangFigure::Grade},
        {Ask(kErlangB, EErlangUnknown::Channels, 5, 0, 0.00009), EErlangFigure::Grade},
        {Ask(kErlangB, EErlangUnknown::Traffic, 0, 0, 0.01), EErlangFigure::Channels},
        {Ask(kErlangB, EErlangUnknown::Traffic, 0, kMaxChannels + 1, 0.01),
         EErlangFigure::Channels},
        {Ask(kErlangB, EErlangUnknown::Grade, 5, 10, 7.0), EErlangFigure::None},
        {Ask(engset, EErlangUnknown::Channels, 31, 0, 0.01), EErlangFigure::Traffic},
        {Ask(engset, EErlangUnknown::Channels, 30, 0, 0.01), EErlangFigure::None},
        {Ask({ETrafficModel::Engset, 0, 0.0}, EErlangUnknown::Grade, 5, 2, 0),
         EErlangFigure::Users},
        {Ask(recall, EErlangUnknown::Channels, -5, 0, 0.01), EErlangFigure::Recall},
        {Ask({ETrafficModel::Poisson, 0, 1.5}, EErlangUnknown::Channels, 5, 0, 0.01),
         EErlangFigure::None},
    };
    // SolveErlang refuses a question exactly when some figure in it is out of range.
    for (const Case& c : cases) {
        EXPECT_EQ(FirstOutOfRange(c.question), c.eExpected);
        EXPECT_EQ(SolveErlang(c.question).bValid, c.eExpected == EErlangFigure::None);
    }
    // For Engset the upper bound of the traffic range is the user count.
    EXPECT_EQ(
        RangeOf(Ask(engset, EErlangUnknown::Channels, 0, 0, 0.01), EErlangFigure::Traffic).dMax,
        30.0);
}

// No traffic needs no channel and loses nothing; channels beyond Engset's users carry them all.
TEST(ErlangSolve, EdgesOfTheTable) {
    const CErlangAnswer none = SolveErlang(Ask(kErlangB, EErlangUnknown::Channels, 0, 0, 0.01));
    EXPECT_TRUE(none.bValid);
    EXPECT_EQ(none.nChannels, 0);
    EXPECT_EQ(none.dBlocking, 0.0);
    // Zero traffic on any number of channels blocks nothing, so the grade is 0.
    EXPECT_EQ(SolveErlang(Ask(kErlangB, EErlangUnknown::Grade, 0, 3, 0)).dGrade, 0.0);
    const CLossModel engset{ETrafficModel::Engset, 30, 0.0};
    // With more channels (40) than users (30), the traffic carried is capped at all 30 users'
    // traffic.
    EXPECT_EQ(SolveErlang(Ask(engset, EErlangUnknown::Traffic, 0, 40, 0.01)).dErlangs, 30.0);
    // Offering 30 E from 30 users takes one channel per user.
    EXPECT_EQ(SolveErlang(Ask(engset, EErlangUnknown::Channels, 30, 0, 0.01)).nChannels, 30);
}

} // namespace
