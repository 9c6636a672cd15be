#pragma once

#include "model/CallColumnRoles.h"

#include <cstdint>
#include <string_view>

// The values of a call-record row as loggers write them: dates, times and lengths.
namespace CallValues {

// A date as written, its order not yet known: the year first (2024-10-07), or two fields and
// the year last (07/10/2024, 10/07/24), which a date order reads.
struct CDate {
    int32_t nA = 0; // the fields in the order written
    int32_t nB = 0;
    int32_t nC = 0;
    int nDigitsA = 0;
    int nDigitsC = 0;
};

// A date, a time of day, or both.
struct CStamp {
    bool bDate = false;
    CDate date;
    bool bTime = false;
    int64_t nTimeOfDay = 0; // seconds
};

enum class EStampKind { DateTime, TimeOnly, DateOnly };
// A date and time (2024-10-07 09:30, 07/10/24 2:15 PM, a time zone after it read past), a
// time alone (9:30, 2:15 p. m.) or a date alone; false where the text is none of the kinds
// allowed (bDateTime, bTimeOnly, bDateOnly).
bool ParseStamp(std::string_view text, bool bDateTime, bool bTimeOnly, bool bDateOnly,
                CStamp* pStamp);

// Whether the date is written with its year first (read as year, month, day whatever the
// order) or, given Ymd, two-digit fields are.
bool YearFirst(const CDate& date, EDateOrder order);
// Whether its year has two digits (read as 2000 to 2099).
bool TwoDigitYear(const CDate& date, EDateOrder order);
// The day's first clock second in an order (Dmy, Mdy or Ymd); false where that order gives
// no date.
bool DaySeconds(const CDate& date, EDateOrder order, int64_t* pSeconds);

enum class ELength { Ok, NotLength, Negative, TooLong, PartOver59 };
// Seconds (125, 125.4, with the decimal comma where the file uses it), H:MM:SS or M:SS (the
// seconds may have decimals too), or numbers with units ("40 s", "1 min 5 s", "1 h 2 min"),
// in milliseconds: the decimals are kept, so that a short call counts at once with the calls
// it meets.
ELength ParseDuration(std::string_view text, bool bDecimalComma, int64_t* pMs);
// Why a length is refused, in English as ProblemTexts translates it.
const char* LengthWhy(ELength e);

} // namespace CallValues
