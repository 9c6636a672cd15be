#include "model/CallReplay.h"
#include "model/ClockTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

constexpr int64_t kHour = 3600;
const int64_t kNine = SecondsOf({2026, 10, 1, 9, 0, 0});

CCallRecordAccumulator Calls(const std::vector<CCallRecord>& records) {
    CCallRecordAccumulator calls;
    for (const CCallRecord& r : records) {
        EXPECT_TRUE(calls.Add(r));
    }
    return calls;
}

CCallRecord Call(int64_t nStart, int64_t nSeconds, ECallRoute route = ECallRoute::Trunk) {
    return {nStart, nSeconds * 1000, route};
}

// Three calls that overlap on two channels turn the third away; a call that starts as another
// ends takes its channel; the turned-away call's end frees nothing.
TEST(CallReplay, FixturesWithKnownAnswers) {
    const CCallReplay overlap = ReplayCalls(Calls(
        {Call(kNine, 600), Call(kNine + 60, 600), Call(kNine + 120, 60), Call(kNine + 700, 60)}));
    const CRouteReplay& trunk = overlap[static_cast<size_t>(ECallRoute::Trunk)];
    ASSERT_EQ(trunk.rows.size(), 3u);
    EXPECT_EQ(trunk.rows[1], (CReplayRow{2, 1, kNine, 1, 4}));
    EXPECT_EQ(trunk.rows[0], (CReplayRow{1, 2, kNine, 2, 4}));
    EXPECT_EQ(trunk.rows[2], (CReplayRow{3, 0, kNine, 0, 4}));
    // 1 of 4 is over 1 %: the peak; at 25 % two channels do.
    EXPECT_EQ(trunk.ChannelsWithin(0.01), 3);
    EXPECT_EQ(trunk.ChannelsWithin(0.25), 2);
    EXPECT_EQ(overlap[kAllRoutes], trunk);
    EXPECT_TRUE(overlap[static_cast<size_t>(ECallRoute::Wan)].rows.empty());

    // On one channel: the second starts as the first ends, the third a millisecond early.
    const CCallReplay touching =
        ReplayCalls(Calls({Call(kNine, 60), Call(kNine + 60, 60), {kNine + 119, 999, {}}}));
    const CRouteReplay& one = touching[kAllRoutes];
    ASSERT_EQ(one.rows.size(), 2u);
    EXPECT_EQ(one.rows[0].nTurnedAway, 1);

    // The worst hour is the one that turns most away (4 of 6), not the one with the highest
    // share (2 of 2); a call is judged in the hour it starts in.
    const CCallReplay hours = ReplayCalls(
        Calls({Call(kNine, 3000), Call(kNine + 10, 30), Call(kNine + 100, 30),
               Call(kNine + 200, 30), Call(kNine + 300, 30), Call(kNine + kHour - 1, 3600),
               Call(kNine + kHour, 60), Call(kNine + kHour + 10, 60)}));
    const CReplayRow& row = hours[kAllRoutes].rows[0];
    EXPECT_EQ(row.nTurnedAway, 6);
    EXPECT_EQ(row.nWorstHourStart, kNine);
    EXPECT_EQ(row.nWorstHourTurnedAway, 4);
    EXPECT_EQ(row.nWorstHourCalls, 6);
}

// N channels replayed one at a time, the plain way (of calls starting together, the shorter
// first): the turned-away calls and those of each
// clock hour.
struct CPlain {
    int64_t nTurnedAway = 0;
    std::map<int64_t, std::pair<int64_t, int64_t>> hours; // turned away, calls
};
CPlain PlainReplay(std::vector<CCallRecord> calls, int32_t nChannels) {
    std::sort(calls.begin(), calls.end(), [](const CCallRecord& a, const CCallRecord& b) {
        return a.nStart != b.nStart ? a.nStart < b.nStart : a.nDurationMs < b.nDurationMs;
    });
    CPlain out;
    std::vector<int64_t> ends; // of the calls carried, in ms
    for (const CCallRecord& c : calls) {
        const int64_t start = c.nStart * 1000;
        std::erase_if(ends, [&](int64_t end) { return end <= start; });
        auto& hour = out.hours[c.nStart - ((c.nStart % kHour) + kHour) % kHour];
        ++hour.second;
        if (static_cast<int32_t>(ends.size()) >= nChannels) {
            ++out.nTurnedAway;
            ++hour.first;
        } else {
            ends.push_back(start + c.nDurationMs);
        }
    }
    return out;
}

// Random days of calls on the three routes, whole seconds so that calls meet at their ends:
// each N as a plain replay gives it, turned-away calls never rise with N, none at the peak.
TEST(CallReplay, AgreesWithAPlainReplayOfEachChannelCount) {
    std::mt19937_64 rng(28);
    for (int nFile = 0; nFile < 60; ++nFile) {
        std::vector<CCallRecord> records;
        const auto nCalls = static_cast<int>(1 + rng() % 300);
        const auto nSpan = static_cast<int64_t>(600 + rng() % (3 * kHour));
        for (int i = 0; i < nCalls; ++i) {
            records.push_back(Call(kNine + static_cast<int64_t>(rng() % nSpan),
                                   static_cast<int64_t>(rng() % 900),
                                   static_cast<ECallRoute>(rng() % 3)));
        }
        const CCallRecordAccumulator calls = Calls(records);
        const CCallAnalysis analysis = calls.Analyse();
        const CCallReplay replay = ReplayCalls(calls);
        for (int32_t r = 0; r <= kAllRoutes; ++r) {
            std::vector<CCallRecord> route;
            for (const CCallRecord& c : records) {
                if (r == kAllRoutes || static_cast<int32_t>(c.eRoute) == r) {
                    route.push_back(c);
                }
            }
            const CRouteReplay& got = replay[static_cast<size_t>(r)];
            const int32_t nPeak = analysis.routes[static_cast<size_t>(r)].nPeakSimultaneous;
            ASSERT_EQ(got.rows.size(), static_cast<size_t>(nPeak));
            int64_t nBefore = static_cast<int64_t>(route.size());
            for (const CReplayRow& row : got.rows) {
                const CPlain plain = PlainReplay(route, row.nChannels);
                ASSERT_EQ(row.nTurnedAway, plain.nTurnedAway) << nFile << " N " << row.nChannels;
                EXPECT_LE(row.nTurnedAway, nBefore);
                nBefore = row.nTurnedAway;
                const auto& hour = plain.hours.at(row.nWorstHourStart);
                EXPECT_EQ(hour.first, row.nWorstHourTurnedAway);
                EXPECT_EQ(hour.second, row.nWorstHourCalls);
                for (const auto& [start, counts] : plain.hours) {
                    EXPECT_LE(counts.first, row.nWorstHourTurnedAway);
                }
            }
            if (nPeak > 0) {
                EXPECT_EQ(got.rows.back().nTurnedAway, 0);
                EXPECT_LE(got.ChannelsWithin(0.01), nPeak);
            }
        }
    }
}

} // namespace
