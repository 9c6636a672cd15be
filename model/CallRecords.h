#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The busy hours and the observed peak of a set of call records, accumulated one record at a
// time, in any order, from any number of files. Times are clock times as the phone system
// wrote them, in seconds from 1970-01-01 00:00 of that clock (no time zone); durations are in
// milliseconds, so that a call of 0.4 s is at once with the calls it meets. A call occupies
// [start, start + duration). Memory grows with the calls kept (16 bytes a call, their starts
// and ends), never with the hours or years they span: the hours are worked out in one sweep
// when the analysis is asked for.

enum class ECallRoute : uint8_t { Trunk, Wan, Internal };
inline constexpr int32_t kCallRouteCount = 3;
// The index of the route of all calls in CCallAnalysis::routes.
inline constexpr int32_t kAllRoutes = 3;

inline constexpr int64_t kMaxCallSeconds = 24 * 3600;
inline constexpr int64_t kMaxCallMs = kMaxCallSeconds * 1000;
// Clock times from the first to the last second of years 0 to 9999; a call ends by the last
// of them too.
inline constexpr int64_t kMinCallTime = -719528LL * 86400;
inline constexpr int64_t kMaxCallTime = 2932897LL * 86400 - 1;
// The most calls one set keeps (about 160 MB of starts and ends); a file that would pass it
// is refused whole.
inline constexpr int64_t kMaxKeptCalls = 10'000'000;

struct CCallRecord {
    int64_t nStart = 0;
    int64_t nDurationMs = 0; // 0 .. kMaxCallMs
    ECallRoute eRoute = ECallRoute::Trunk;
};

// Whether a call lies in the clock's years: it starts in them, lasts 0 to 24 hours and ends
// by the last second of year 9999.
bool CallInRange(const CCallRecord& record);

struct CHourErlangs {
    int64_t nHourStart = 0; // clock time of the hour's start
    double dErlangs = 0.0;
    bool operator==(const CHourErlangs&) const = default;
};

struct CRouteAnalysis {
    int64_t nRecords = 0;
    // The busiest clock hour of all (the earliest of equals); Erlangs by overlap.
    CHourErlangs busiest;
    // The busiest hour of each day with records, in day order.
    std::vector<CHourErlangs> busiestByDay;
    // Each clock hour's traffic averaged over the days with records, and the highest of
    // them: the time-consistent busy hour (-1 without records).
    std::array<double, 24> hourAverages{};
    int32_t nConsistentHour = -1;
    double dConsistentErlangs = 0.0;
    // The most calls at once, and the first second it happened.
    int32_t nPeakSimultaneous = 0;
    int64_t nPeakAt = 0;
    bool operator==(const CRouteAnalysis&) const = default;
};

struct CCallAnalysis {
    // Trunk, WAN, internal, and all calls (kAllRoutes).
    std::array<CRouteAnalysis, kCallRouteCount + 1> routes;
    int64_t nRecords = 0;
    int32_t nDays = 0;       // days on which a record starts
    int64_t nFirstStart = 0; // of all records (0 without records)
    int64_t nLastEnd = 0;    // the second the last call has ended by (rounded up)
    bool operator==(const CCallAnalysis&) const = default;
};

// A call as kept: its start in milliseconds from the start of year 0 with its route, and its
// length (16 bytes).
struct CKeptCall {
    uint64_t nKey = 0; // start << 2 | route
    uint32_t nDurationMs = 0;
    int64_t StartMs() const { return static_cast<int64_t>(nKey >> 2); }
    int64_t EndMs() const { return StartMs() + nDurationMs; }
    int32_t Route() const { return static_cast<int32_t>(nKey & 3); }
};
// The order calls are replayed in: by start; of calls starting together, the shorter first
// (then by route), so that the order is the records' own, not the files'.
bool CallsByStartLess(const CKeptCall& a, const CKeptCall& b);
// The clock time (seconds) of a kept call's milliseconds.
int64_t ClockSecondOfMs(int64_t nMs);

class CCallRecordAccumulator {
public:
    // false (and nothing kept) for a call out of range (CallInRange), or once kMaxKeptCalls
    // are kept.
    bool Add(const CCallRecord& record);
    // The records of another accumulator, as if added here (beyond kMaxKeptCalls as well:
    // the caller checks Records() first).
    void Merge(const CCallRecordAccumulator& other);
    int64_t Records() const { return m_nRecords; }
    // The first start and the last end (rounded up to the second) of the records (0 without).
    int64_t FirstStart() const { return m_nFirstStart; }
    int64_t LastEnd() const { return m_nLastEnd; }
    CCallAnalysis Analyse() const;
    // The calls in CallsByStartLess order (sorted on the first call, which changes no meaning).
    const std::vector<CKeptCall>& CallsByStart() const;

private:
    mutable std::vector<CKeptCall> m_calls;
    mutable bool m_bSorted = true;
    std::array<int64_t, kCallRouteCount> m_nRouteRecords{};
    int64_t m_nRecords = 0;
    int64_t m_nFirstStart = 0;
    int64_t m_nLastEnd = 0;
};
