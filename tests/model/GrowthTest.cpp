// Growth over years as the margin a sizing takes: compounded, rounded up to the whole percent
// the margin field holds, so that the growth is never sized short.
#include "model/Growth.h"

#include <gtest/gtest.h>

TEST(Growth, YearsAtAPercentAreTheMargin) {
    struct CCase {
        int32_t nYears;
        double dPercent;
        int32_t nOwnMargin;
        double dGrowth;
        int32_t nMargin;
    };
    for (const CCase& c : {CCase{3, 10.0, 0, 33.1, 34}, // 1.1³ − 1
                           {1, 7.0, 0, 7.0, 7},         // no binary-fraction step up to 8
                           {2, 0.0, 0, 0.0, 0},
                           {2, 2.5, 0, 5.0625, 6},
                           {3, 10.0, 20, 59.72, 60},     // over a site's own 20 %: 1.2 × 1.331
                           {10, 50.0, 0, 5666.5, -1}}) { // beyond the margin's 1000 %
        SCOPED_TRACE(c.nYears * 1000 + c.dPercent);
        const double dGrowth = GrowthPercent({c.nYears, c.dPercent}, c.nOwnMargin);
        EXPECT_NEAR(dGrowth, c.dGrowth, 0.01);
        EXPECT_EQ(GrowthMarginPercent(dGrowth).value_or(-1), c.nMargin);
    }
    EXPECT_TRUE(GrowthValid({3, 10.0}));
    EXPECT_FALSE(GrowthValid({0, 10.0}));
    EXPECT_FALSE(GrowthValid({3, -1.0}));
    EXPECT_FALSE(GrowthValid({kGrowthMaxYears + 1, 1.0}));
}
