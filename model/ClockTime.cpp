/*
 * Converts between calendar clock times and a signed count of seconds from 1970-01-01 00:00, and
 * checks that a clock time names a real moment. SecondsOf counts whole days with DaysFromCivil and
 * adds the time of day; ClockTimeOf splits seconds into days and a non-negative remainder and
 * rebuilds the date with CivilFromDays.
 */
#include "model/ClockTime.h"

namespace {

constexpr int64_t kDay = 86400;

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int32_t DaysInMonth(int32_t nYear, int32_t nMonth) {
    constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Requires nMonth in 1..12; ClockTimeValid checks the month before it asks for the days.
    return nMonth == 2 && IsLeap(nYear) ? 29 : kDays[nMonth - 1];
}

// Days from 1970-01-01 to a date, and back: the civil-calendar algorithms that count in
// 400-year eras of 146,097 days from 0000-03-01.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Counting years from March puts the leap day last, so the day-of-year formula below needs no
    // leap test.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked for 1970-01-01: y = 1969, era 4, yoe 369, doy 306, doe 135080; 4 × 146097 + 135080 =
    // 719468, which gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int32_t* pYear, int32_t* pMonth, int32_t* pDay) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    *pYear = static_cast<int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    *pMonth = static_cast<int32_t>(m);
    *pDay = static_cast<int32_t>(d);
}

} // namespace

bool ClockTimeValid(const CClockTime& t) {
    return t.nYear >= 0 && t.nYear <= 9999 && t.nMonth >= 1 && t.nMonth <= 12 && t.nDay >= 1 &&
           t.nDay <= DaysInMonth(t.nYear, t.nMonth) && t.nHour >= 0 && t.nHour <= 23 &&
           t.nMinute >= 0 && t.nMinute <= 59 && t.nSecond >= 0 && t.nSecond <= 59;
}

int64_t SecondsOf(const CClockTime& t) {
    return DaysFromCivil(t.nYear, t.nMonth, t.nDay) * kDay + t.nHour * 3600 + t.nMinute * 60 +
           t.nSecond;
}

CClockTime ClockTimeOf(int64_t nSeconds) {
    int64_t days = nSeconds / kDay;
    int64_t rest = nSeconds % kDay;
    // Integer division truncates toward zero, so −1 s first gives day 0 and rest −1; borrowing a
    // day yields 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    CClockTime t;
    CivilFromDays(days, &t.nYear, &t.nMonth, &t.nDay);
    t.nHour = static_cast<int32_t>(rest / 3600);
    t.nMinute = static_cast<int32_t>(rest / 60 % 60);
    t.nSecond = static_cast<int32_t>(rest % 60);
    return t;
}
