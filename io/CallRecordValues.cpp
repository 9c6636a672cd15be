/*
 * Parses the text of call-record fields: clock stamps, calendar dates in several orders, and call
 * lengths. Small cursor parsers advance a shared index i through a string_view, and ParseStamp
 * chains them and requires the whole trimmed text to be used. ParseDate only records the digit
 * groups and their widths; YearFirst, TwoDigitYear and DaySeconds later read those groups under an
 * EDateOrder. ParseDuration removes a sign and then picks the unit, plain decimal or colon parser,
 * each giving milliseconds and an ELength verdict that LengthWhy turns into words.
 */
#include "io/CallRecordValues.h"

#include "model/CallRecords.h"
#include "model/ClockTime.h"
#include "model/Trimmed.h"

#include <algorithm>
#include <array>
#include <span>

namespace CallValues {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lowers ASCII letters only, with no locale.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Up to nMost digits at i: how many were read.
int Digits(std::string_view s, size_t& i, int nMost, int32_t* pOut) {
    // Stops at nMost digits, so at most four digits ever fill the int32. i is left after the last
    // digit read; with no digits the value is 0 and i is unchanged.
    int n = 0;
    int32_t value = 0;
    while (i < s.size() && n < nMost && IsDigit(s[i])) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    *pOut = value;
    return n;
}

// 2024-10-07, 2024/10/07, 07/10/2024, 7.10.2024, 07-10-24: the year first with four digits,
// else last with four or two.
bool ParseDate(std::string_view s, size_t& i, CDate* d) {
    // The same separator must appear twice. For "07/10/2024", A is 7 (2 digits), B is 10 and C is
    // 2024 (4 digits), so the date is accepted. A group of three digits in A is refused.
    d->nDigitsA = Digits(s, i, 4, &d->nA);
    if (d->nDigitsA == 0 || i >= s.size() || (s[i] != '-' && s[i] != '/' && s[i] != '.')) {
        return false;
    }
    const char sep = s[i++];
    if (Digits(s, i, 2, &d->nB) == 0 || i >= s.size() || s[i] != sep) {
        return false;
    }
    ++i;
    d->nDigitsC = Digits(s, i, 4, &d->nC);
    // With the year first, C is the day and must have one or two digits. Otherwise A has one or
    // two digits and C has four or two, so "7.10.245" is refused.
    if (d->nDigitsA == 4) {
        return d->nDigitsC >= 1 && d->nDigitsC <= 2;
    }
    return d->nDigitsA <= 2 && (d->nDigitsC == 4 || d->nDigitsC == 2);
}

// "am", "a.m.", "a. m.", "PM" after a time: 0 none, 1 am, 2 pm.
int Meridiem(std::string_view s, size_t& i) {
    // Works on j and moves i only on a full match, so "2:15 Apple" leaves i where it was. Spaces
    // after the first dot are skipped, which allows "a. m.".
    size_t j = i;
    while (j < s.size() && s[j] == ' ') {
        ++j;
    }
    if (j >= s.size() || (LowerAscii(s[j]) != 'a' && LowerAscii(s[j]) != 'p')) {
        return 0;
    }
    const int n = LowerAscii(s[j]) == 'a' ? 1 : 2;
    ++j;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] == ' ') {
            ++j;
        }
    }
    if (j >= s.size() || LowerAscii(s[j]) != 'm') {
        return 0;
    }
    ++j;
    if (j < s.size() && s[j] == '.') {
        ++j;
    }
    i = j;
    return n;
}

// 9:30, 09:30:05, 09:30:05.250 (the fraction read past), 2:15 PM.
bool ParseTime(std::string_view s, size_t& i, int64_t* pSeconds) {
    int32_t h = 0;
    int32_t m = 0;
    int32_t sec = 0;
    if (Digits(s, i, 2, &h) == 0 || i >= s.size() || s[i] != ':') {
        return false;
    }
    ++i;
    if (Digits(s, i, 2, &m) != 2) {
        return false;
    }
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (Digits(s, i, 2, &sec) != 2) {
            return false;
        }
        // A fraction is read past only when a digit follows the dot or comma.
        if (i < s.size() && (s[i] == '.' || s[i] == ',') && i + 1 < s.size() && IsDigit(s[i + 1])) {
            ++i;
            while (i < s.size() && IsDigit(s[i])) {
                ++i;
            }
        }
    }
    if (const int meridiem = Meridiem(s, i)) {
        // With am or pm the hour must be 1 to 12: 12 AM gives 0, 12 PM gives 12, and 2 PM gives
        // 14.
        if (h < 1 || h > 12) {
            return false;
        }
        h = h % 12 + (meridiem == 2 ? 12 : 0);
    }
    // Without a meridiem the hour must be at most 23, so "24:00" is refused.
    if (h > 23 || m > 59 || sec > 59) {
        return false;
    }
    *pSeconds = h * 3600 + m * 60 + sec;
    return true;
}

// A time zone after the time (Z, +02:00, -0500) is read past: clock times are as written.
void SkipZone(std::string_view s, size_t& i) {
    // A sign needs two hour digits, or nothing is consumed and ParseStamp refuses the leftover
    // text. "+0500" and "+05:00" are both read past.
    size_t j = i;
    while (j < s.size() && s[j] == ' ') {
        ++j;
    }
    if (j < s.size() && s[j] == 'Z') {
        i = j + 1;
        return;
    }
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        ++j;
        int32_t h = 0, m = 0;
        if (Digits(s, j, 2, &h) != 2) {
            return;
        }
        if (j < s.size() && s[j] == ':') {
            ++j;
        }
        Digits(s, j, 2, &m);
        i = j;
    }
}

// Digits with at most one decimal point (the decimal comma where the file uses it) as
// milliseconds, exactly: further decimals round half up. TooLong for more than a day.
ELength ParseDecimalMs(std::string_view s, bool bDecimalComma, int64_t* pMs) {
    // For example, "12.3456" gives whole 12 and fraction 345, and the fourth decimal 6 rounds up,
    // giving 12346 ms. With a decimal comma, "1,5" gives 1500. Only the fourth decimal decides the
    // rounding, and text without a digit, such as ".", is NotLength.
    int64_t whole = 0;
    int64_t fraction = 0; // thousandths
    int nFraction = 0;
    bool bPoint = false;
    bool bDigits = false;
    bool bUp = false;
    for (const char c : s) {
        if (c == '.' || (bDecimalComma && c == ',')) {
            if (bPoint) {
                return ELength::NotLength;
            }
            bPoint = true;
            continue;
        }
        if (!IsDigit(c)) {
            return ELength::NotLength;
        }
        bDigits = true;
        if (!bPoint) {
            // Held just past a day: more digits change nothing but the length's refusal.
            whole = std::min(whole * 10 + (c - '0'), kMaxCallSeconds + 1);
        } else if (nFraction < 3) {
            fraction = fraction * 10 + (c - '0');
            ++nFraction;
        } else if (nFraction == 3) {
            bUp = c >= '5';
            ++nFraction;
        }
    }
    if (!bDigits) {
        return ELength::NotLength;
    }
    for (; nFraction < 3; ++nFraction) {
        fraction *= 10;
    }
    *pMs = whole * 1000 + fraction + (bUp ? 1 : 0);
    // The whole part is clamped, so an overlong value still lands above kMaxCallMs and is reported
    // as TooLong.
    return *pMs > kMaxCallMs ? ELength::TooLong : ELength::Ok;
}

// H:MM:SS or M:SS: the first part as many digits as given; then two-digit parts below 60.
ELength ParseClockLength(std::string_view s, bool bDecimalComma, int64_t* pMs) {
    // Splits on colons into at most three parts; a fourth part makes the text NotLength.
    std::array<std::string_view, 3> partsAt;
    size_t nParts = 0;
    for (size_t from = 0;;) {
        const size_t colon = s.find(':', from);
        if (nParts == partsAt.size()) {
            return ELength::NotLength;
        }
        partsAt[nParts++] = s.substr(from, colon == std::string_view::npos ? s.npos : colon - from);
        if (colon == std::string_view::npos) {
            break;
        }
        from = colon + 1;
    }
    const std::span<const std::string_view> parts(partsAt.data(), nParts);
    if (parts.front().empty() ||
        !std::all_of(parts.front().begin(), parts.front().end(), IsDigit)) {
        return ELength::NotLength;
    }
    bool bOver59 = false;
    // Every part after the first has exactly two digits, and only the last may go on with a
    // decimal separator. "1:05:30.5" gives 3730500 ms, while "5:7" is NotLength.
    for (size_t k = 1; k < parts.size(); ++k) {
        const std::string_view part = parts[k];
        const bool bLast = k + 1 == parts.size();
        const std::string_view digits =
            bLast ? part.substr(0, std::min<size_t>(part.size(), 2)) : part;
        if (digits.size() != 2 || !IsDigit(digits[0]) || !IsDigit(digits[1]) ||
            (part.size() > 2 &&
             (!bLast || (part[2] != '.' && !(bDecimalComma && part[2] == ','))))) {
            return ELength::NotLength;
        }
        // A first digit of 6 to 9 flags a part over 59. PartOver59 is returned only after every
        // syntax check, so malformed text still comes back as NotLength.
        bOver59 = bOver59 || digits[0] >= '6';
    }
    int64_t first = 0;
    for (const char c : parts.front()) {
        first = std::min(first * 10 + (c - '0'), kMaxCallSeconds + 1);
    }
    int64_t seconds = 0;
    if (ParseDecimalMs(parts.back(), bDecimalComma, &seconds) == ELength::NotLength) {
        return ELength::NotLength;
    }
    const int64_t middle = parts.size() == 3 ? (parts[1][0] - '0') * 10 + (parts[1][1] - '0') : 0;
    if (bOver59) {
        return ELength::PartOver59;
    }
    *pMs = parts.size() == 3 ? (first * 3600 + middle * 60) * 1000 + seconds
                             : first * 60 * 1000 + seconds;
    // The first part was clamped just past a day, so a very large hour count comes back as TooLong
    // instead of overflowing.
    return first > kMaxCallSeconds || *pMs > kMaxCallMs ? ELength::TooLong : ELength::Ok;
}

// The seconds a unit's name stands for ("min" 60), 0 for none.
int64_t UnitSeconds(std::string_view unit) {
    struct CUnit {
        const char* name;
        int64_t nSeconds;
    };
    static constexpr CUnit kUnits[] = {
        {"h", 3600},    {"hr", 3600},    {"hrs", 3600},   {"hour", 3600},  {"hours", 3600},
        {"hora", 3600}, {"horas", 3600}, {"m", 60},       {"min", 60},     {"mins", 60},
        {"minute", 60}, {"minutes", 60}, {"minuto", 60},  {"minutos", 60}, {"s", 1},
        {"sec", 1},     {"secs", 1},     {"second", 1},   {"seconds", 1},  {"seg", 1},
        {"segs", 1},    {"segundo", 1},  {"segundos", 1},
    };
    // Dots are dropped and letters lowered, so "Min." matches "min"; an unknown name gives 0,
    // which the caller refuses.
    std::string key;
    for (const char c : unit) {
        if (c != '.') {
            key += LowerAscii(c);
        }
    }
    for (const CUnit& known : kUnits) {
        if (key == known.name) {
            return known.nSeconds;
        }
    }
    return 0;
}

// Numbers with units, from the largest: "40 s", "1 min 5 s", "1h 2m 3s"; a part after the
// first below 60.
ELength ParseUnitLength(std::string_view s, bool bDecimalComma, int64_t* pMs) {
    // Each part is a number read by ParseDecimalMs, then a unit, and the units must strictly
    // decrease. "1 min 5 s" gives 65000 ms, while "5 s 1 min" is NotLength. "1 h 75 min" is
    // PartOver59, and "1.5 h" gives 5400000. The total is clamped just past the limit.
    int64_t total = 0;
    int64_t nLastUnit = 0;
    bool bOver59 = false;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
        const size_t nNumber = i;
        while (i < s.size() && (IsDigit(s[i]) || s[i] == '.' || (bDecimalComma && s[i] == ','))) {
            ++i;
        }
        const std::string_view number = s.substr(nNumber, i - nNumber);
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
        const size_t nUnit = i;
        while (i < s.size() &&
               ((LowerAscii(s[i]) >= 'a' && LowerAscii(s[i]) <= 'z') || s[i] == '.')) {
            ++i;
        }
        const int64_t nUnitSeconds = UnitSeconds(s.substr(nUnit, i - nUnit));
        int64_t ms = 0;
        if (number.empty() || nUnitSeconds == 0 || (nLastUnit != 0 && nUnitSeconds >= nLastUnit) ||
            ParseDecimalMs(number, bDecimalComma, &ms) == ELength::NotLength) {
            return ELength::NotLength;
        }
        bOver59 = bOver59 || (nLastUnit != 0 && ms >= 60000);
        nLastUnit = nUnitSeconds;
        total = std::min(total + ms * nUnitSeconds, kMaxCallMs + 1);
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
    }
    // At least one number with a unit is needed.
    if (nLastUnit == 0) {
        return ELength::NotLength;
    }
    if (bOver59) {
        return ELength::PartOver59;
    }
    *pMs = total;
    return total > kMaxCallMs ? ELength::TooLong : ELength::Ok;
}

// Two-digit years are read in the 2000s: 24 gives 2024 and 99 gives 2099.
int32_t FullYear(int32_t nYear, int nDigits) {
    return nDigits == 2 ? 2000 + nYear : nYear;
}

} // namespace

bool ParseStamp(std::string_view text, bool bDateTime, bool bTimeOnly, bool bDateOnly,
                CStamp* pStamp) {
    // The three flags choose which forms are allowed: a date with a time, a time alone, or a date
    // alone.
    const std::string_view s = Trimmed(text);
    CStamp stamp;
    size_t i = 0;
    if (ParseDate(s, i, &stamp.date)) {
        stamp.bDate = true;
        // A date alone writes the stamp even when bDateOnly is false, but returns false in that
        // case.
        if (i == s.size()) {
            *pStamp = stamp;
            return bDateOnly;
        }
        if (!bDateTime || (s[i] != 'T' && s[i] != ' ')) {
            return false;
        }
        // Any run of 'T' and spaces between the date and the time is read past.
        while (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
            ++i;
        }
    } else {
        // When no date is found, i goes back to 0 so the text can be read as a time alone.
        i = 0;
        if (!bTimeOnly) {
            return false;
        }
    }
    if (!ParseTime(s, i, &stamp.nTimeOfDay)) {
        return false;
    }
    stamp.bTime = true;
    SkipZone(s, i);
    // Anything left after the time and zone refuses the whole stamp.
    if (i != s.size()) {
        return false;
    }
    *pStamp = stamp;
    return true;
}

// A four-digit first group always means the year comes first. Ymd also puts it first when no group
// has four digits, as in "24-10-07".
bool YearFirst(const CDate& date, EDateOrder order) {
    return date.nDigitsA == 4 ||
           (order == EDateOrder::Ymd && date.nDigitsA <= 2 && date.nDigitsC <= 2);
}

bool TwoDigitYear(const CDate& date, EDateOrder order) {
    return YearFirst(date, order) ? date.nDigitsA == 2 : date.nDigitsC == 2;
}

// Under Mdy, "10/07/2024" is 7 October; under Dmy it is 10 July. Any other order fails unless the
// year comes first. ClockTimeValid refuses dates such as 30 February.
bool DaySeconds(const CDate& date, EDateOrder order, int64_t* pSeconds) {
    CClockTime t;
    if (YearFirst(date, order)) {
        t = {FullYear(date.nA, date.nDigitsA), date.nB, date.nC, 0, 0, 0};
    } else if (order == EDateOrder::Mdy) {
        t = {FullYear(date.nC, date.nDigitsC), date.nA, date.nB, 0, 0, 0};
    } else if (order == EDateOrder::Dmy) {
        t = {FullYear(date.nC, date.nDigitsC), date.nB, date.nA, 0, 0, 0};
    } else {
        return false;
    }
    if (!ClockTimeValid(t)) {
        return false;
    }
    *pSeconds = SecondsOf(t);
    return true;
}

ELength ParseDuration(std::string_view text, bool bDecimalComma, int64_t* pMs) {
    std::string_view s = Trimmed(text);
    if (s.empty()) {
        return ELength::NotLength;
    }
    bool bNegative = false;
    // The sign is taken off before parsing, so "-0" is still accepted as zero.
    if (s.front() == '-' || s.front() == '+') {
        bNegative = s.front() == '-';
        s.remove_prefix(1);
    }
    int64_t ms = 0;
    // Any letter selects the unit parser. Otherwise a colon selects the clock parser, and plain
    // digits the decimal one.
    const bool bUnits = std::any_of(
        s.begin(), s.end(), [](char c) { return (LowerAscii(c) >= 'a' && LowerAscii(c) <= 'z'); });
    const ELength e = bUnits ? ParseUnitLength(s, bDecimalComma, &ms)
                      : s.find(':') == std::string_view::npos
                          ? ParseDecimalMs(s, bDecimalComma, &ms)
                          : ParseClockLength(s, bDecimalComma, &ms);
    // These two verdicts are returned before the sign check. TooLong still passes through it, so a
    // negative overlong value comes back as Negative.
    if (e == ELength::NotLength || e == ELength::PartOver59) {
        return e;
    }
    if (bNegative && ms != 0) {
        return ELength::Negative;
    }
    *pMs = ms;
    return e;
}

// Ok and NotLength both get the last text.
const char* LengthWhy(ELength e) {
    return e == ELength::Negative     ? "negative"
           : e == ELength::TooLong    ? "over 24 hours"
           : e == ELength::PartOver59 ? "minutes and seconds go from 00 to 59"
                                      : "not seconds nor H:MM:SS";
}

} // namespace CallValues
