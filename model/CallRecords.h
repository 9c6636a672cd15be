#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The busy hours and the observed peak of a set of call records, accumulated one record at a
// time, in any order, from any number of files. Times are clock times as the phone system
// wrote them, in seconds from 1970-01-01 00:00 of that clock (no time zone); a call occupies
// [start, start + duration). Memory grows with the hours the calls cover (at most about
// 43 KB an hour), not with the number of records.

enum class ECallRoute : uint8_t { Trunk, Wan, Internal };
inline constexpr int32_t kCallRouteCount = 3;
// The index of the route of all calls in CCallAnalysis::routes.
inline constexpr int32_t kAllRoutes = 3;

inline constexpr int64_t kMaxCallSeconds = 24 * 3600;
// Clock times from the first to the last second of years 0 to 9999.
inline constexpr int64_t kMinCallTime = -719528LL * 86400;
inline constexpr int64_t kMaxCallTime = 2932897LL * 86400 - 1;

struct CCallRecord {
    int64_t nStart = 0;
    int64_t nDuration = 0; // seconds, 0 .. kMaxCallSeconds
    ECallRoute eRoute = ECallRoute::Trunk;
};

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
    int64_t nLastEnd = 0;
    bool operator==(const CCallAnalysis&) const = default;
};

class CCallRecordAccumulator {
public:
    CCallRecordAccumulator();
    ~CCallRecordAccumulator();
    CCallRecordAccumulator(CCallRecordAccumulator&&) noexcept;
    CCallRecordAccumulator& operator=(CCallRecordAccumulator&&) noexcept;

    // false (and nothing kept) for a duration outside 0 .. kMaxCallSeconds or a start outside
    // kMinCallTime .. kMaxCallTime.
    bool Add(const CCallRecord& record);
    // The records of another accumulator, as if added here.
    void Merge(const CCallRecordAccumulator& other);
    int64_t Records() const { return m_nRecords; }
    // The first start and the last end of the records (0 without records).
    int64_t FirstStart() const { return m_nFirstStart; }
    int64_t LastEnd() const { return m_nLastEnd; }
    CCallAnalysis Analyse() const;

private:
    struct CHour;
    CHour& HourAt(int64_t nHour);
    std::unordered_map<int64_t, std::unique_ptr<CHour>> m_hours;
    std::array<int64_t, kCallRouteCount> m_nRouteRecords{};
    int64_t m_nRecords = 0;
    int64_t m_nFirstStart = 0;
    int64_t m_nLastEnd = 0;
};
