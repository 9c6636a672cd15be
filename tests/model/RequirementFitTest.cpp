#include "model/RequirementFit.h"

#include "model/ErlangB.h"

#include <gtest/gtest.h>

#include <random>

namespace {

CMix RandomRequirement(std::mt19937_64& rng) {
    // Up to a tenth of the largest numbers, sometimes all of it: far above every model too.
    const int32_t most = rng() % 4 == 0 ? kRequirementMax : kRequirementMax / 10;
    auto n = [&](int32_t scale) {
        return static_cast<int32_t>(rng() % static_cast<uint64_t>(scale + 1));
    };
    auto small = [&](int32_t usual) { return n(rng() % 3 == 0 ? most : usual); };
    CMix mix;
    mix.nIpPhones = small(200);
    mix.nAnalogPhones = small(30);
    mix.nAa = small(10);
    mix.nVirtualExt = small(200);
    mix.nTrunkCalls = small(32);
    mix.nWanCalls = small(32);
    mix.nFaxSessions = small(10);
    mix.nAaCalls = small(50);
    mix.nVmSessions = small(50);
    mix.nRecordingSessions = small(32);
    mix.nExternalMemoryIndex = n(10);
    return mix;
}

// For any requirement and margin each row is the model fit of the requirement and of the
// rounded-up requirement; the smallest fits and the nearest model follow from them.
TEST(RequirementFit, RowsAreTheModelFitTodayAndWithTheMargin) {
    std::mt19937_64 rng(14);
    const int32_t margins[] = {0, 10, 25, 50, 7, 1000};
    for (int round = 0; round < 3000; ++round) {
        const CMix mix = RandomRequirement(rng);
        const int32_t margin = margins[round % 6];
        const CRequirementEvaluation e = EvaluateRequirement(mix, margin, 0.01);
        const CMix grown = WithMargin(mix, margin);
        ASSERT_EQ(e.grown, grown);
        int32_t smallest = -1, smallestGrown = -1;
        for (int32_t i = 0; i < kProductCount; ++i) {
            const CRequirementRow& row = e.rows[static_cast<size_t>(i)];
            const CModelFit today = FitMix(mix, i);
            const CModelFit withMargin = FitMix(grown, i);
            ASSERT_EQ(row.today.bFits, today.bFits);
            ASSERT_EQ(row.today.nIpPhonesKeyIndex, today.nIpPhonesKeyIndex);
            ASSERT_EQ(row.today.nRecordingKeyIndex, today.nRecordingKeyIndex);
            ASSERT_EQ(row.today.exceeded, today.exceeded);
            ASSERT_EQ(row.withMargin.bFits, withMargin.bFits) << round;
            ASSERT_EQ(row.withMargin.exceeded, withMargin.exceeded);
            // A budget is over exactly where the fit names the same limit exceeded (the IP
            // phones licence where no key is enough shows as the key limit).
            for (const CBudget& b : row.budgets) {
                const bool bOver = LevelOf(b) == EBudgetLevel::Over;
                bool bNamed = false;
                for (const CLimitExceeded& x : today.exceeded) {
                    bNamed =
                        bNamed || x.limit == b.limit ||
                        (b.limit == ELimit::IpPhones && x.limit == ELimit::IpPhonesByKey) ||
                        (b.limit == ELimit::RecordingSessions && x.limit == ELimit::RecordingByKey);
                }
                ASSERT_EQ(bOver, bNamed) << round << " model " << i;
            }
            if (today.bFits && smallest < 0) {
                smallest = i;
            }
            if (withMargin.bFits && smallestGrown < 0) {
                smallestGrown = i;
            }
        }
        ASSERT_EQ(e.nSmallestToday, smallest);
        ASSERT_EQ(e.nSmallestWithMargin, smallestGrown);
        ASSERT_EQ(e.nNearest < 0, smallest >= 0);
    }
}

TEST(RequirementFit, NearestModelWhenNoneCarriesIt) {
    // 150 IP phones, 4 analog phones, 24 trunk calls: only Ivrel's E1/T1 has 24 channels,
    // and it has 2 FXS ports.
    CMix mix;
    mix.nIpPhones = 150;
    mix.nAnalogPhones = 4;
    mix.nTrunkCalls = 24;
    const CRequirementEvaluation e = EvaluateRequirement(mix, 0, 0.01);
    EXPECT_EQ(e.nSmallestToday, -1);
    EXPECT_EQ(e.nNearest, 8);
    const CRequirementRow& ivrel = e.rows[8];
    ASSERT_EQ(ivrel.today.exceeded.size(), 1u);
    EXPECT_EQ(ivrel.today.exceeded[0], (CLimitExceeded{ELimit::FxsPorts, 4, 2}));
    // Its smallest IP key: 32 basic + 128.
    EXPECT_EQ(IpPhonesKeyAmount(ivrel.today), 128);
    EXPECT_EQ(IpPhonesKeyIndexFor(ivrel.today), 4);
    // Every limit with both numbers, exceeded or not.
    EXPECT_EQ(ivrel.limits.size(), 14u);
    EXPECT_EQ(ivrel.limits[4], (CLimitExceeded{ELimit::TrunkChannels, 24, 30}));
    // With 2 analog phones Ivrel carries it; at +25 % its 30 trunk channels still hold, but
    // its 2 FXS ports do not.
    mix.nAnalogPhones = 2;
    const CRequirementEvaluation fits = EvaluateRequirement(mix, 25, 0.01);
    EXPECT_EQ(fits.nSmallestToday, 8);
    EXPECT_EQ(fits.nSmallestWithMargin, -1);
    EXPECT_EQ(fits.nNearest, -1);
    EXPECT_EQ(fits.grown.nTrunkCalls, 30);
    EXPECT_EQ(fits.grown.nAnalogPhones, 3);
    EXPECT_FALSE(fits.rows[8].withMargin.bFits); // 3 analog phones on 2 ports
}

TEST(RequirementFit, CarriedTrafficAndKeysWhereNoneIsEnough) {
    CMix mix;
    mix.nIpPhones = 500; // beyond every IP key
    const CRequirementEvaluation e = EvaluateRequirement(mix, 0, 0.01);
    EXPECT_DOUBLE_EQ(e.rows[4].dCallsCarried, ErlangBCarried(45, 0.01));
    EXPECT_DOUBLE_EQ(e.rows[8].dTrunkCarried, ErlangBCarried(30, 0.01));
    // No key is enough: the largest stands in, for the budget and for the form.
    EXPECT_EQ(e.rows[8].today.nIpPhonesKeyIndex, -1);
    EXPECT_EQ(IpPhonesKeyIndexFor(e.rows[8].today), 5);
    EXPECT_EQ(e.rows[8].budgets[1], (CBudget{ELimit::IpPhones, 500, 192}));
    // A model without recording keys has no index to give.
    EXPECT_EQ(RecordingKeyIndexFor(e.rows[0].today), -1);
    // Out-of-range margin and grade fall back to none and 1 %.
    const CRequirementEvaluation odd = EvaluateRequirement(mix, -5, 2.0);
    EXPECT_EQ(odd.nMarginPercent, 0);
    EXPECT_DOUBLE_EQ(odd.dGrade, 0.01);
}

} // namespace
