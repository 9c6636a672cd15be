#include "model/CallRecords.h"
#include "model/ClockTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kBase = 20000 * kDay; // a day in 2024

// The analysis worked out the slow way: every second of the span counted call by call.
CCallAnalysis BruteForce(const std::vector<CCallRecord>& records) {
    CCallAnalysis out;
    if (records.empty()) {
        return out;
    }
    int64_t first = records[0].nStart;
    int64_t last = first;
    for (const CCallRecord& r : records) {
        first = std::min(first, r.nStart);
        last = std::max(last, r.nStart + r.nDurationMs / 1000);
    }
    out.nRecords = static_cast<int64_t>(records.size());
    out.nFirstStart = first;
    out.nLastEnd = last;
    const int64_t origin = (first / kDay - 1) * kDay; // whole days, all positive here
    const auto span = static_cast<size_t>(last - origin + 2 * kDay);
    std::vector<std::array<int32_t, 4>> busy(span, std::array<int32_t, 4>{});
    std::map<int64_t, bool> days;
    for (const CCallRecord& r : records) {
        const auto route = static_cast<size_t>(r.eRoute);
        ++out.routes[route].nRecords;
        days[(r.nStart - origin) / kDay] = true;
        for (int64_t t = r.nStart; t < r.nStart + r.nDurationMs / 1000; ++t) {
            ++busy[static_cast<size_t>(t - origin)][route];
            ++busy[static_cast<size_t>(t - origin)][kAllRoutes];
        }
    }
    out.routes[kAllRoutes].nRecords = out.nRecords;
    out.nDays = static_cast<int32_t>(days.size());
    for (size_t route = 0; route < 4; ++route) {
        CRouteAnalysis& a = out.routes[route];
        if (a.nRecords == 0) {
            continue;
        }
        std::map<int64_t, int64_t> hourSeconds;
        for (size_t t = 0; t < span; ++t) {
            const int32_t n = busy[t][route];
            hourSeconds[static_cast<int64_t>(t) / 3600] += n;
            if (n > a.nPeakSimultaneous) {
                a.nPeakSimultaneous = n;
                a.nPeakAt = origin + static_cast<int64_t>(t);
            }
        }
        // Without traffic, an hour is the day's first.
        int64_t best = 0;
        a.busiest = {first / kDay * kDay, 0.0};
        std::map<int64_t, std::pair<int64_t, int64_t>> dayBest; // day -> seconds, hour
        for (const auto& [day, unused] : days) {
            dayBest[day] = {0, day * 24};
        }
        std::array<int64_t, 24> clock{};
        for (const auto& [hour, seconds] : hourSeconds) {
            if (seconds > best) {
                best = seconds;
                a.busiest = {origin + hour * 3600, seconds / 3600.0};
            }
            clock[static_cast<size_t>(hour % 24)] += seconds;
            auto it = dayBest.find(hour / 24);
            if (it != dayBest.end() && seconds > it->second.first) {
                it->second = {seconds, hour};
            }
        }
        for (const auto& [day, dayHour] : dayBest) {
            a.busiestByDay.push_back({origin + dayHour.second * 3600, dayHour.first / 3600.0});
        }
        for (size_t h = 0; h < 24; ++h) {
            a.hourAverages[h] = clock[h] / 3600.0 / static_cast<double>(days.size());
            if (a.nConsistentHour < 0 || a.hourAverages[h] > a.dConsistentErlangs) {
                a.nConsistentHour = static_cast<int32_t>(h);
                a.dConsistentErlangs = a.hourAverages[h];
            }
        }
    }
    return out;
}

std::vector<CCallRecord> RandomRecords(std::mt19937_64& rng, int nRecords, int64_t nDays,
                                       int64_t nMaxDuration) {
    std::uniform_int_distribution<int64_t> start(kBase + 8 * 3600, kBase + 9 * 3600 + nDays * kDay);
    std::uniform_int_distribution<int64_t> duration(0, nMaxDuration);
    std::uniform_int_distribution<int> route(0, kCallRouteCount - 1);
    std::vector<CCallRecord> records;
    for (int i = 0; i < nRecords; ++i) {
        records.push_back({start(rng), duration(rng) * 1000, static_cast<ECallRoute>(route(rng))});
    }
    return records;
}

CCallAnalysis Analyse(const std::vector<CCallRecord>& records) {
    CCallRecordAccumulator calls;
    for (const CCallRecord& r : records) {
        EXPECT_TRUE(calls.Add(r));
    }
    return calls.Analyse();
}

// Random records in no order, crossing hours and midnights, some of no length: the busy
// hours, their Erlangs and the peak of simultaneous calls equal a per-second sweep. One set
// is dense enough for an hour to be kept second by second.
TEST(CallRecords, EqualsAPerSecondSweep) {
    std::mt19937_64 rng(20261213);
    struct Case {
        int nRecords;
        int64_t nDays;
        int64_t nMaxDuration;
    };
    for (const Case c : {Case{1, 1, 600}, Case{300, 3, 900}, Case{2000, 2, 3 * 3600},
                         Case{30000, 0, 120}, Case{60, 30, kMaxCallSeconds}}) {
        const std::vector<CCallRecord> records =
            RandomRecords(rng, c.nRecords, c.nDays, c.nMaxDuration);
        EXPECT_EQ(Analyse(records), BruteForce(records)) << c.nRecords;
    }
}

// Records split in two sets, each accumulated on its own and then added, give the same
// Erlangs, busy hours and peak as all of them at once; so do several files of one set.
TEST(CallRecords, SplitAndAddedGivesTheSame) {
    std::mt19937_64 rng(42);
    std::vector<CCallRecord> records = RandomRecords(rng, 5000, 4, 2400);
    // A dense hour on one side only, merged into an hour kept as events on the other.
    for (int i = 0; i < 12000; ++i) {
        records.push_back({kBase + 2 * kDay + 10 * 3600 + i % 3000, 60000, ECallRoute::Wan});
    }
    std::shuffle(records.begin(), records.end(), rng);
    const CCallAnalysis whole = Analyse(records);
    for (const size_t cut : {size_t{0}, size_t{1}, records.size() / 3, records.size() - 12000}) {
        CCallRecordAccumulator first;
        CCallRecordAccumulator second;
        for (size_t i = 0; i < records.size(); ++i) {
            (i < cut ? first : second).Add(records[i]);
        }
        first.Merge(second);
        EXPECT_EQ(first.Records(), static_cast<int64_t>(records.size()));
        EXPECT_EQ(first.Analyse(), whole) << cut;
    }
    // Merging a set into itself counts it twice: twice the Erlangs, twice the peak.
    CCallRecordAccumulator twice;
    for (const CCallRecord& r : records) {
        twice.Add(r);
    }
    twice.Merge(twice);
    const CCallAnalysis doubled = twice.Analyse();
    EXPECT_EQ(doubled.routes[kAllRoutes].busiest.dErlangs,
              2 * whole.routes[kAllRoutes].busiest.dErlangs);
    EXPECT_EQ(doubled.routes[kAllRoutes].nPeakSimultaneous,
              2 * whole.routes[kAllRoutes].nPeakSimultaneous);
}

// Durations keep their milliseconds: a call of 0.4 s is at once with the long call it
// starts beside, and one of 125.4 s with the call that starts 125 s after it; their Erlangs
// count the fractions.
TEST(CallRecords, CountsMillisecondsOfACall) {
    CCallRecordAccumulator calls;
    ASSERT_TRUE(calls.Add({kBase + 3600, 400, ECallRoute::Trunk}));
    ASSERT_TRUE(calls.Add({kBase + 3600, 600000, ECallRoute::Trunk}));
    ASSERT_TRUE(calls.Add({kBase + 7200, 125400, ECallRoute::Wan}));
    ASSERT_TRUE(calls.Add({kBase + 7200 + 125, 1000, ECallRoute::Wan}));
    // Ending as the next starts is not at once.
    ASSERT_TRUE(calls.Add({kBase + 7200 + 126, 500, ECallRoute::Wan}));
    const CCallAnalysis a = calls.Analyse();
    EXPECT_EQ(a.routes[0].nPeakSimultaneous, 2);
    EXPECT_EQ(a.routes[0].nPeakAt, kBase + 3600);
    EXPECT_EQ(a.routes[1].nPeakSimultaneous, 2);
    EXPECT_EQ(a.routes[1].nPeakAt, kBase + 7200 + 125);
    EXPECT_EQ(a.routes[0].busiest.dErlangs, 600400 / 3600000.0);
    EXPECT_EQ(a.routes[1].busiest.dErlangs, 126900 / 3600000.0);
    EXPECT_EQ(a.nLastEnd, kBase + 7200 + 127); // 126.5 s rounded up
}

// Calls a day long, 25 hours apart for ten years: every hour of the span holds traffic, yet
// nothing is kept per hour; each day with a start has its busy hour, and no two calls meet.
TEST(CallRecords, SpreadCallsGiveEveryDayItsHour) {
    CCallRecordAccumulator calls;
    constexpr int64_t kCalls = 3500;
    for (int64_t i = kCalls - 1; i >= 0; --i) {
        ASSERT_TRUE(calls.Add({kBase + i * 25 * 3600, kMaxCallMs, ECallRoute::Trunk}));
    }
    const CCallAnalysis a = calls.Analyse();
    EXPECT_EQ(a.nDays, kCalls); // a day in 25 has none
    EXPECT_EQ(a.routes[0].nPeakSimultaneous, 1);
    EXPECT_EQ(a.routes[0].busiest, (CHourErlangs{kBase, 1.0}));
    ASSERT_EQ(a.routes[0].busiestByDay.size(), static_cast<size_t>(a.nDays));
    for (const CHourErlangs& h : a.routes[0].busiestByDay) {
        EXPECT_EQ(h.dErlangs, 1.0);
    }
}

TEST(CallRecords, RefusesWhatNoCallCanBeAndKeepsNothingOfIt) {
    CCallRecordAccumulator calls;
    EXPECT_FALSE(calls.Add({kBase, -1, ECallRoute::Trunk}));
    EXPECT_FALSE(calls.Add({kBase, kMaxCallMs + 1, ECallRoute::Trunk}));
    EXPECT_FALSE(calls.Add({kMaxCallTime + 1, 60000, ECallRoute::Trunk}));
    EXPECT_FALSE(calls.Add({kMinCallTime - 1, 60000, ECallRoute::Trunk}));
    EXPECT_FALSE(calls.Add({kBase, 60000, static_cast<ECallRoute>(7)}));
    // A call running into year 10000 would give it a busy hour.
    EXPECT_FALSE(calls.Add({kMaxCallTime - 10, 11001, ECallRoute::Trunk}));
    EXPECT_EQ(calls.Records(), 0);
    EXPECT_EQ(calls.Analyse(), CCallAnalysis{});
    // The extremes that are allowed: a whole day's call ending with year 9999, and
    // one before 1970 (days before the epoch count from their own midnight).
    EXPECT_TRUE(calls.Add({kMaxCallTime - kMaxCallSeconds + 1, kMaxCallMs, ECallRoute::Internal}));
    EXPECT_TRUE(calls.Add({-kDay + 3600 + 10, 3600000, ECallRoute::Trunk}));
    const CCallAnalysis a = calls.Analyse();
    EXPECT_EQ(a.nDays, 2);
    EXPECT_EQ(a.routes[0].busiest.nHourStart, -kDay + 3600);
    EXPECT_EQ(a.routes[0].nConsistentHour, 1);
    EXPECT_EQ(a.routes[0].nPeakAt, -kDay + 3600 + 10);
    EXPECT_EQ(a.routes[1].nConsistentHour, -1); // no WAN calls
}

// Clock times to seconds and back, across the epoch, leap days and the ends of the range the
// records allow.
TEST(ClockTime, RoundTripsAndRefusesDatesThatDoNotExist) {
    EXPECT_EQ(SecondsOf({1970, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(SecondsOf({2024, 2, 29, 10, 0, 0}), 1709200800);
    EXPECT_EQ(SecondsOf({1969, 12, 31, 23, 59, 59}), -1);
    EXPECT_EQ(SecondsOf({0, 1, 1, 0, 0, 0}), kMinCallTime);
    EXPECT_EQ(SecondsOf({9999, 12, 31, 23, 59, 59}), kMaxCallTime);
    for (int64_t s = kMinCallTime; s <= kMaxCallTime + kDay; s += 7777777) {
        EXPECT_EQ(SecondsOf(ClockTimeOf(s)), s);
        EXPECT_TRUE(ClockTimeValid(ClockTimeOf(s)) || ClockTimeOf(s).nYear == 10000) << s;
    }
    EXPECT_TRUE(ClockTimeValid({2000, 2, 29, 23, 59, 59}));
    for (const CClockTime t : {CClockTime{1900, 2, 29, 0, 0, 0}, CClockTime{2023, 4, 31, 0, 0, 0},
                               CClockTime{2023, 13, 1, 0, 0, 0}, CClockTime{2023, 1, 1, 24, 0, 0},
                               CClockTime{2023, 1, 1, 0, 60, 0}, CClockTime{2023, 1, 1, 0, 0, 60},
                               CClockTime{-1, 1, 1, 0, 0, 0}, CClockTime{10000, 1, 1, 0, 0, 0}}) {
        EXPECT_FALSE(ClockTimeValid(t)) << t.nYear << "-" << t.nMonth << "-" << t.nDay;
    }
}

} // namespace
