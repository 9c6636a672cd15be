#pragma once

#include <cstdint>

// Clock times as call records write them: a date and a time of day with no time zone,
// counted as seconds from 1970-01-01 00:00 of the same clock (the proleptic Gregorian
// calendar, years 0 to 9999).
struct CClockTime {
    int32_t nYear = 1970;
    int32_t nMonth = 1; // 1 .. 12
    int32_t nDay = 1;   // 1 .. days of the month
    int32_t nHour = 0;
    int32_t nMinute = 0;
    int32_t nSecond = 0;
    bool operator==(const CClockTime&) const = default;
};

// Whether the date exists and the time is 00:00:00 .. 23:59:59 (no leap second).
bool ClockTimeValid(const CClockTime& time);
int64_t SecondsOf(const CClockTime& time);
CClockTime ClockTimeOf(int64_t nSeconds);
