#include "io/CallRecordCsv.h"

#include "model/ClockTime.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

struct CValue {
    const char* text;
    int value;
};

constexpr CValue kDirections[] = {
    {"in", static_cast<int>(ECallDirection::In)},
    {"incoming", static_cast<int>(ECallDirection::In)},
    {"inbound", static_cast<int>(ECallDirection::In)},
    {"out", static_cast<int>(ECallDirection::Out)},
    {"outgoing", static_cast<int>(ECallDirection::Out)},
    {"outbound", static_cast<int>(ECallDirection::Out)},
    {"internal", static_cast<int>(ECallDirection::Internal)},
    {"local", static_cast<int>(ECallDirection::Internal)},
    {"entrante", static_cast<int>(ECallDirection::In)},
    {"saliente", static_cast<int>(ECallDirection::Out)},
    {"interna", static_cast<int>(ECallDirection::Internal)},
    {"interno", static_cast<int>(ECallDirection::Internal)},
};
// What a disposition or status says of an answered call (compared as header names are); any
// other word is a call not answered.
constexpr const char* kAnswered[] = {"answered", "answer",   "completed",  "connected",
                                     "ok",       "success",  "contestada", "contestado",
                                     "atendida", "atendido", "respondida", "completada"};
constexpr CValue kRoutes[] = {
    {"trunk", static_cast<int>(ECallRoute::Trunk)},
    {"pstn", static_cast<int>(ECallRoute::Trunk)},
    {"external", static_cast<int>(ECallRoute::Trunk)},
    {"wan", static_cast<int>(ECallRoute::Wan)},
    {"site", static_cast<int>(ECallRoute::Wan)},
    {"internal", static_cast<int>(ECallRoute::Internal)},
    {"local", static_cast<int>(ECallRoute::Internal)},
};

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(Trimmed(s));
    for (char& c : out) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Up to nMost digits at i: how many were read.
int Digits(std::string_view s, size_t& i, int nMost, int32_t* pOut) {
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

// 2024-10-07, 2024/10/07, or 07/10/2024, 7.10.2024, 07-10-2024: the year first with four
// digits, else last.
bool ParseDate(std::string_view s, size_t& i, CClockTime* t) {
    int32_t a = 0, b = 0, c = 0;
    const int na = Digits(s, i, 4, &a);
    if (na == 0 || i >= s.size() || (s[i] != '-' && s[i] != '/' && s[i] != '.')) {
        return false;
    }
    const char sep = s[i++];
    if (Digits(s, i, 2, &b) == 0 || i >= s.size() || s[i] != sep) {
        return false;
    }
    ++i;
    const int nc = Digits(s, i, 4, &c);
    if (na == 4 && nc >= 1 && nc <= 2) {
        *t = {a, b, c, 0, 0, 0};
    } else if (na <= 2 && nc == 4) {
        *t = {c, b, a, 0, 0, 0};
    } else {
        return false;
    }
    return true;
}

// 9:30, 09:30:05, 09:30:05.250 (the fraction read past).
bool ParseTime(std::string_view s, size_t& i, CClockTime* t) {
    if (Digits(s, i, 2, &t->nHour) == 0 || i >= s.size() || s[i] != ':') {
        return false;
    }
    ++i;
    if (Digits(s, i, 2, &t->nMinute) != 2) {
        return false;
    }
    t->nSecond = 0;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (Digits(s, i, 2, &t->nSecond) != 2) {
            return false;
        }
        if (i < s.size() && (s[i] == '.' || s[i] == ',') && i + 1 < s.size() && IsDigit(s[i + 1])) {
            ++i;
            while (i < s.size() && IsDigit(s[i])) {
                ++i;
            }
        }
    }
    return true;
}

// A time zone after the time (Z, +02:00, -0500) is read past: clock times are as written.
void SkipZone(std::string_view s, size_t& i) {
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

enum class EStamp { Bad, DateTime, TimeOnly };

// A date and time, or (bTimeAllowed) a time alone.
EStamp ParseStamp(std::string_view text, int64_t* pSeconds, bool bTimeAllowed) {
    const std::string_view s = Trimmed(text);
    size_t i = 0;
    CClockTime t;
    EStamp kind = EStamp::DateTime;
    if (!ParseDate(s, i, &t)) {
        i = 0;
        if (!bTimeAllowed || !ParseTime(s, i, &t)) {
            return EStamp::Bad;
        }
        t.nYear = 1970;
        t.nMonth = 1;
        t.nDay = 1;
        kind = EStamp::TimeOnly;
    } else {
        if (i >= s.size() || (s[i] != 'T' && s[i] != ' ')) {
            return EStamp::Bad;
        }
        while (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
            ++i;
        }
        if (!ParseTime(s, i, &t)) {
            return EStamp::Bad;
        }
    }
    SkipZone(s, i);
    if (i != s.size() || !ClockTimeValid(t)) {
        return EStamp::Bad;
    }
    *pSeconds = SecondsOf(t);
    return kind;
}

// A date alone (a date column).
bool ParseDateOnly(std::string_view text, int64_t* pSeconds) {
    const std::string_view s = Trimmed(text);
    size_t i = 0;
    CClockTime t;
    if (!ParseDate(s, i, &t) || i != s.size() || !ClockTimeValid(t)) {
        return false;
    }
    *pSeconds = SecondsOf(t);
    return true;
}

enum class ELength { Ok, NotLength, Negative, TooLong, PartOver59 };

// Digits with at most one decimal point (the decimal comma where the file uses it) as
// milliseconds, exactly: further decimals round half up. TooLong for more than a day.
ELength ParseDecimalMs(std::string_view s, bool bDecimalComma, int64_t* pMs) {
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
    return *pMs > kMaxCallMs ? ELength::TooLong : ELength::Ok;
}

// Seconds (125, 125.4, with the decimal comma where the file uses it) or H:MM:SS / M:SS (the
// seconds may have decimals too), in milliseconds: the decimals are kept, so that a short
// call counts at once with the calls it meets.
ELength ParseDuration(std::string_view text, bool bDecimalComma, int64_t* pMs) {
    std::string_view s = Trimmed(text);
    if (s.empty()) {
        return ELength::NotLength;
    }
    bool bNegative = false;
    if (s.front() == '-' || s.front() == '+') {
        bNegative = s.front() == '-';
        s.remove_prefix(1);
    }
    int64_t ms = 0;
    if (s.find(':') == std::string_view::npos) {
        const ELength e = ParseDecimalMs(s, bDecimalComma, &ms);
        if (e == ELength::NotLength) {
            return e;
        }
        if (bNegative && ms != 0) {
            return ELength::Negative;
        }
        *pMs = ms;
        return e;
    }
    // The first part as many digits as given; then two-digit parts below 60.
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
        bOver59 = bOver59 || digits[0] >= '6';
    }
    int64_t first = 0;
    for (const char c : parts.front()) {
        first = std::min(first * 10 + (c - '0'), kMaxCallSeconds + 1);
    }
    int64_t seconds = 0;
    const std::string_view last = parts.back();
    if (ParseDecimalMs(last, bDecimalComma, &seconds) == ELength::NotLength) {
        return ELength::NotLength;
    }
    const int64_t middle = parts.size() == 3 ? (parts[1][0] - '0') * 10 + (parts[1][1] - '0') : 0;
    if (bOver59) {
        return ELength::PartOver59;
    }
    ms = parts.size() == 3 ? (first * 3600 + middle * 60) * 1000 + seconds
                           : first * 60 * 1000 + seconds;
    if (bNegative && ms != 0) {
        return ELength::Negative;
    }
    *pMs = ms;
    return first > kMaxCallSeconds || ms > kMaxCallMs ? ELength::TooLong : ELength::Ok;
}

int ValueOf(std::string_view text, const CValue* values, size_t nValues) {
    const std::string lower = Lower(text);
    for (size_t k = 0; k < nValues; ++k) {
        if (lower == values[k].text) {
            return values[k].value;
        }
    }
    return -1;
}

QString ValuesText(const CValue* values, size_t nValues) {
    QStringList names;
    for (size_t k = 0; k < nValues; ++k) {
        names << QLatin1String(values[k].text);
    }
    return names.join(QStringLiteral(", "));
}

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

CCallRecordCsvReader::CCallRecordCsvReader(QIODevice& device, const QString& strFile)
    : m_records(device, kMaxRecordBytes, kMaxFileBytes), m_strFile(strFile) {}

QString CCallRecordCsvReader::KnownColumns() {
    return CallColumns::HeaderNamesText();
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::Problem(CReadProblem* pProblem, EProblem kind,
                                                         int64_t nColumn, const QString& detail) {
    if (pProblem != nullptr) {
        *pProblem =
            CReadProblem{kind, m_strFile, {}, {}, detail, m_records.RecordLine(), nColumn, 0, true};
        const auto c = static_cast<size_t>(nColumn - 1);
        if (nColumn > 0 && c < m_names.size()) {
            pProblem->strField = FromUtf8(m_names[c]);
            if (c < m_records.Fields().size()) {
                pProblem->strValue = QuotedValue(FromUtf8(m_records.Fields()[c]));
            }
        }
    }
    return ProblemEndsFile(kind) ? ERow::Stop : ERow::Bad;
}

bool CCallRecordCsvReader::ReadHeader(CReadProblem* pProblem) {
    m_bDecimalComma = m_records.DetectSeparator() == ';';
    const CCsvRecords::ERecord r = m_records.NextNonBlank();
    auto fail = [&](EProblem kind, const QString& field = {}, int64_t nColumn = 0,
                    int64_t nLimit = 0, const QString& detail = {}) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind,    m_strFile, field, {}, detail, m_records.RecordLine(),
                                     nColumn, nLimit,    true};
            if (kind == EProblem::NoHeader || kind == EProblem::MissingColumn ||
                kind == EProblem::CannotOpen) {
                pProblem->nLine = 0;
            }
        }
        return false;
    };
    if (r == CCsvRecords::ERecord::End) {
        return fail(EProblem::NoHeader);
    }
    if (const std::optional<CCsvRowProblem> p = RowProblem(r, m_records, true)) {
        return fail(p->kind, {}, p->nColumn, p->nLimit, p->strDetail);
    }
    m_names = m_records.Fields();
    m_nColumns = m_names.size();
    m_roles.fill(-1);
    m_nOtherRoute = -1;
    m_notes.clear();
    auto name = [&](int c) { return FromUtf8(Trimmed(m_names[static_cast<size_t>(c)])); };
    auto note = [&](EProblem kind) {
        m_notes.push_back(
            CReadProblem{kind, m_strFile, {}, {}, {}, m_records.RecordLine(), 0, 0, true});
        return &m_notes.back();
    };
    std::vector<std::string> keys;
    for (size_t c = 0; c < m_names.size(); ++c) {
        keys.push_back(CallColumns::Key(m_names[c]));
        if (Trimmed(m_names[c]).empty()) {
            return fail(EProblem::EmptyColumnName, {}, static_cast<int64_t>(c + 1));
        }
    }
    // The mapping's columns first; a column it names that is not there is told, and its
    // role is found by its names as if it had not been given.
    std::vector<bool> used(m_names.size(), false);
    std::array<bool, kCallRoleCount> mapped{};
    for (const CCallColumnMapping::CEntry& entry : m_mapping.entries) {
        const std::string key = CallColumns::Key(entry.strColumn);
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (key.empty() || found == keys.end()) {
            CReadProblem* p = note(EProblem::MappedColumnMissing);
            p->strField = FromUtf8(entry.strColumn);
            p->strDetail = QLatin1String(CallColumns::RoleName(entry.eRole));
            continue;
        }
        const auto c = static_cast<size_t>(found - keys.begin());
        m_roles[static_cast<size_t>(entry.eRole)] = static_cast<int>(c);
        mapped[static_cast<size_t>(entry.eRole)] = true;
        used[c] = true;
    }
    // Then each role by its names: of a role's own names one column at most.
    std::array<int, kCallRoleCount> second;
    second.fill(-1);
    for (size_t c = 0; c < m_names.size(); ++c) {
        ECallRole role = ECallRole::Start;
        int nRank = 0;
        if (used[c] || !CallColumns::RoleOfHeader(m_names[c], &role, &nRank) ||
            mapped[static_cast<size_t>(role)]) {
            continue;
        }
        const auto k = static_cast<size_t>(role);
        if (nRank > 0) {
            // A second channel: the route where no column has a route's own name.
            if (m_nOtherRoute < 0) {
                m_nOtherRoute = static_cast<int>(c);
                used[c] = true;
            }
            continue;
        }
        if (m_roles[k] >= 0) {
            second[k] = second[k] >= 0 ? second[k] : static_cast<int>(c);
            continue;
        }
        m_roles[k] = static_cast<int>(c);
        used[c] = true;
    }
    for (size_t k = 0; k < second.size(); ++k) {
        if (second[k] >= 0) {
            fail(EProblem::RoleInTwoColumns, name(m_roles[k]), second[k] + 1, 0,
                 QLatin1String(CallColumns::RoleName(static_cast<ECallRole>(k))));
            if (pProblem != nullptr) {
                pProblem->strValue = name(second[k]);
            }
            return false;
        }
    }
    if (m_roles[static_cast<size_t>(ECallRole::Route)] < 0 && m_nOtherRoute >= 0) {
        m_roles[static_cast<size_t>(ECallRole::Route)] = m_nOtherRoute;
        m_nOtherRoute = -1;
    }
    int& nStart = m_roles[static_cast<size_t>(ECallRole::Start)];
    int& nDate = m_roles[static_cast<size_t>(ECallRole::Date)];
    const int nTime = Field(ECallRole::Time);
    // A date without a time beside it holds both, as raw exports write "calldate".
    if (nStart < 0 && nDate >= 0 && nTime < 0) {
        nStart = nDate;
        nDate = -1;
    }
    if (nStart < 0 && (nDate < 0 || nTime < 0)) {
        return fail(EProblem::MissingColumn,
                    QStringLiteral("\"start\" (or \"date\" and \"time\")"));
    }
    if (nStart >= 0 && (nDate >= 0 || nTime >= 0)) {
        const int nOther = nDate >= 0 ? nDate : nTime;
        if (pProblem != nullptr) {
            fail(EProblem::RoleInTwoColumns, name(nStart), nOther + 1, 0, QStringLiteral("start"));
            pProblem->strValue = name(nOther);
        }
        return false;
    }
    if (Field(ECallRole::Duration) < 0 && Field(ECallRole::End) < 0 &&
        Field(ECallRole::Billed) < 0) {
        return fail(EProblem::MissingColumn, QStringLiteral("\"duration\" or \"end\""));
    }
    QStringList unused;
    for (size_t c = 0; c < m_names.size(); ++c) {
        if (!used[c] && static_cast<int>(c) != nStart) {
            unused << QuotedValue(name(static_cast<int>(c)));
        }
    }
    if (!unused.isEmpty()) {
        note(EProblem::UnusedColumns)->strValue = unused.join(QStringLiteral(", "));
    }
    m_ruleHits.assign(m_pRules != nullptr ? m_pRules->size() : 0, 0);
    m_nNotAnswered = 0;
    return true;
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::Next(CCallRecord* pRecord,
                                                      CReadProblem* pProblem) {
    auto column = [](int index) { return static_cast<int64_t>(index + 1); };
    // A length's problem at a column, as a bad row.
    auto lengthProblem = [&](ELength e, int nColumn) {
        const char* why = e == ELength::Negative     ? "negative"
                          : e == ELength::TooLong    ? "over 24 hours"
                          : e == ELength::PartOver59 ? "minutes and seconds go from 00 to 59"
                                                     : "not seconds nor H:MM:SS";
        return Problem(pProblem, EProblem::BadDuration, column(nColumn), QLatin1String(why));
    };
    for (;;) {
        const CCsvRecords::ERecord read = m_records.Next();
        if (read == CCsvRecords::ERecord::End) {
            return ERow::End;
        }
        if (const std::optional<CCsvRowProblem> p = RowProblem(read, m_records, false)) {
            const ERow row = Problem(pProblem, p->kind, p->nColumn, p->strDetail);
            if (pProblem != nullptr) {
                pProblem->nLimit = p->nLimit;
                if (p->bNoLine) {
                    pProblem->nLine = 0;
                }
            }
            return row;
        }
        if (m_records.Blank()) {
            continue;
        }
        const std::vector<std::string>& fields = m_records.Fields();
        if (fields.size() != m_nColumns) {
            const ERow row = Problem(pProblem, EProblem::FieldCount);
            if (pProblem != nullptr) {
                pProblem->strValue = QString::number(fields.size());
                pProblem->nLimit = static_cast<int64_t>(m_nColumns);
            }
            return row;
        }
        auto text = [&](int nColumn) {
            return nColumn >= 0 ? Trimmed(fields[static_cast<size_t>(nColumn)])
                                : std::string_view();
        };
        // Answered: by the disposition, else by a billed duration above 0; with neither
        // column, every call.
        const int nBilled = Field(ECallRole::Billed);
        int64_t billedMs = -1;
        if (!text(nBilled).empty()) {
            const ELength e = ParseDuration(text(nBilled), m_bDecimalComma, &billedMs);
            if (e != ELength::Ok) {
                return lengthProblem(e, nBilled);
            }
        }
        const std::string_view disposition = text(Field(ECallRole::Disposition));
        bool bAnswered = disposition.empty() && nBilled < 0;
        if (!disposition.empty()) {
            const std::string key = CallColumns::Key(disposition);
            bAnswered = std::any_of(std::begin(kAnswered), std::end(kAnswered),
                                    [&](const char* word) { return key == word; });
        }
        bAnswered = bAnswered || billedMs > 0;
        // Told, not looped past: the caller hears of every row, to answer a cancel.
        if (!bAnswered && !m_bAllCalls) {
            ++m_nNotAnswered;
            return ERow::Skipped;
        }
        CCallRecord record;
        const int nStart = Field(ECallRole::Start);
        if (nStart >= 0) {
            if (ParseStamp(text(nStart), &record.nStart, false) == EStamp::Bad) {
                return Problem(pProblem, EProblem::BadDateTime, column(nStart));
            }
        } else {
            const int nDate = Field(ECallRole::Date);
            const int nTime = Field(ECallRole::Time);
            int64_t day = 0;
            int64_t time = 0;
            if (!ParseDateOnly(text(nDate), &day)) {
                return Problem(pProblem, EProblem::BadDateTime, column(nDate));
            }
            if (ParseStamp(text(nTime), &time, true) != EStamp::TimeOnly) {
                return Problem(pProblem, EProblem::BadDateTime, column(nTime));
            }
            record.nStart = day + time;
        }
        // The whole call, where the row gives it: its duration, else its end.
        const int nDuration = Field(ECallRole::Duration);
        const int nEnd = Field(ECallRole::End);
        int64_t callMs = -1;
        int nLengthColumn = nBilled;
        if (nDuration >= 0 && (billedMs < 0 || !text(nDuration).empty())) {
            nLengthColumn = nDuration;
            const ELength e = ParseDuration(text(nDuration), m_bDecimalComma, &callMs);
            if (e != ELength::Ok) {
                return lengthProblem(e, nDuration);
            }
        } else if (nEnd >= 0 && (billedMs < 0 || !text(nEnd).empty())) {
            nLengthColumn = nEnd;
            int64_t end = 0;
            const EStamp stamp = ParseStamp(text(nEnd), &end, true);
            if (stamp == EStamp::Bad) {
                return Problem(pProblem, EProblem::BadDateTime, column(nEnd));
            }
            if (stamp == EStamp::TimeOnly) {
                // A time alone ends the call on its start's day, or the next if earlier.
                const int64_t day = record.nStart - ((record.nStart % 86400) + 86400) % 86400;
                end += day;
                end += end < record.nStart ? 86400 : 0;
            }
            const int64_t seconds = end - record.nStart;
            if (seconds < 0 || seconds > kMaxCallSeconds) {
                return Problem(pProblem, EProblem::BadDuration, column(nEnd),
                               seconds < 0 ? QStringLiteral("it ends before it starts")
                                           : QStringLiteral("over 24 hours"));
            }
            callMs = seconds * 1000;
        }
        if (billedMs >= 0 && callMs >= 0 && billedMs > callMs) {
            return Problem(pProblem, EProblem::BadDuration, column(nBilled),
                           QStringLiteral("the billed duration is longer than the call"));
        }
        if (billedMs < 0 && callMs < 0) {
            return lengthProblem(ELength::NotLength, nBilled);
        }
        // An answered call lasts its billed time; one not answered (counted with all calls)
        // holds its channel while it rings.
        record.nDurationMs =
            billedMs > 0 || (billedMs == 0 && (bAnswered || callMs < 0)) ? billedMs : callMs;
        auto direction = ECallDirection::Unknown;
        const int nDirection = Field(ECallRole::Direction);
        if (!text(nDirection).empty()) {
            const int value = ValueOf(text(nDirection), kDirections, std::size(kDirections));
            if (value < 0) {
                return Problem(pProblem, EProblem::UnknownValue, column(nDirection),
                               ValuesText(kDirections, std::size(kDirections)));
            }
            direction = static_cast<ECallDirection>(value);
        }
        const std::string_view routeText = text(Field(ECallRole::Route));
        int route = routeText.empty() ? -1 : ValueOf(routeText, kRoutes, std::size(kRoutes));
        int32_t nRule = -1;
        if (m_pRules != nullptr && !m_pRules->empty()) {
            const CRuleInput input{routeText, text(m_nOtherRoute), text(Field(ECallRole::Caller)),
                                   text(Field(ECallRole::Callee)), direction};
            nRule = FirstRule(*m_pRules, input);
            if (nRule >= 0) {
                route = static_cast<int>((*m_pRules)[static_cast<size_t>(nRule)].eRoute);
            }
        }
        record.eRoute = route >= 0                              ? static_cast<ECallRoute>(route)
                        : direction == ECallDirection::Internal ? ECallRoute::Internal
                                                                : ECallRoute::Trunk;
        if (!CallInRange(record)) {
            return Problem(pProblem, EProblem::BadDuration, column(nLengthColumn),
                           QStringLiteral("it ends after the year 9999"));
        }
        if (nRule >= 0) {
            ++m_ruleHits[static_cast<size_t>(nRule)];
        }
        m_id = text(Field(ECallRole::Id));
        *pRecord = record;
        return ERow::Record;
    }
}
