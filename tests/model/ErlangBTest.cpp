#include "model/ErlangB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Published Erlang B figures a sizing is checked against.
TEST(ErlangB, ChannelsForTraffic) {
    struct Row {
        double erlangs;
        double grade;
        int32_t channels;
    };
    const Row rows[] = {
        {10.0, 0.01, 18}, {10.0, 0.02, 17}, {20.0, 0.01, 30}, {20.0, 0.02, 28},
        {8.33, 0.01, 16}, {0.0, 0.01, 0},   {0.001, 0.01, 1}, {1.0, 0.001, 6},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ErlangBChannels(r.erlangs, r.grade), r.channels)
            << r.erlangs << " E at " << r.grade;
    }
}

TEST(ErlangB, TrafficCarried) {
    EXPECT_DOUBLE_EQ(ErlangBCarried(15, 0.01), 8.108);
    // The four call budgets of the catalogue, as shown to two decimals.
    const std::pair<int32_t, double> budgets[] = {{12, 5.88}, {16, 8.88}, {45, 33.43}, {64, 50.6}};
    for (const auto& [channels, shown] : budgets) {
        EXPECT_DOUBLE_EQ(std::round(ErlangBCarried(channels, 0.01) * 100) / 100, shown) << channels;
    }
    EXPECT_EQ(ErlangBCarried(0, 0.01), 0.0);
}

TEST(ErlangB, OutOfRangeInputsAreRefusedNotLooped) {
    EXPECT_EQ(ErlangBChannels(-1.0, 0.01), -1);
    EXPECT_EQ(ErlangBChannels(NAN, 0.01), -1);
    EXPECT_EQ(ErlangBChannels(INFINITY, 0.01), -1);
    EXPECT_EQ(ErlangBChannels(10.0, 0.0), -1);
    EXPECT_EQ(ErlangBChannels(10.0, 1.0), -1);
    EXPECT_EQ(ErlangBCarried(10, NAN), 0.0);
    // Large traffic stays finite and plausible: a large group runs close to its capacity.
    const int32_t n = ErlangBChannels(10000.0, 0.01);
    EXPECT_GT(n, 9900);
    EXPECT_LT(n, 10100);
    EXPECT_LE(ErlangBLoss(n, 10000.0), 0.01);
}

// channels(A) is the smallest n meeting the grade; carried(N) the largest thousandth.
TEST(ErlangB, ChannelsAreSmallestAndCarriedIsLargest) {
    std::mt19937 rng(20261212);
    std::uniform_real_distribution<double> erlangs(0.01, 300.0);
    std::uniform_int_distribution<int32_t> channels(1, 300);
    const double grades[] = {0.001, 0.01, 0.02, 0.05};
    for (int i = 0; i < 200; ++i) {
        const double g = grades[i % 4];
        const double a = erlangs(rng);
        const int32_t n = ErlangBChannels(a, g);
        EXPECT_LE(ErlangBLoss(n, a), g) << a;
        EXPECT_GT(ErlangBLoss(n - 1, a), g) << a;

        const int32_t c = channels(rng);
        const double carried = ErlangBCarried(c, g);
        EXPECT_LE(ErlangBLoss(c, carried), g) << c;
        EXPECT_GT(ErlangBLoss(c, carried + 0.001), g) << c;
    }
}

} // namespace
