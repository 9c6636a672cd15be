/*
 * Reads call records from a CSV stream one row at a time through CCsvRowReader: ReadHeader finds
 * the header among the first lines and fixes each role's column, then each Next turns one row into
 * a CCallRecord by deciding whether the call was answered and reading its start, its length and
 * its route, or reports why it cannot. For dates written as two fields and a year, the date order
 * is state shared across rows: DayOf may fix it from the first date only one order reads, and asks
 * for a restart where dates were already read the other way. Counters for unanswered rows, rule
 * hits, two-digit years and calls taken as internal build up over the rows and are reported after
 * the end by EndNotes. The mapping, rules and all-calls setting must be given before ReadHeader,
 * which sizes the rule counts.
 */
#include "io/CallRecordCsv.h"

#include "model/Trimmed.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

// A word and the enum value it stands for, held as an int so that one table type serves both
// directions and routes.
struct CValue {
    const char* text;
    int value;
};

// Matched exactly after trimming and lowering ASCII letters only, so unlike dispositions a
// separator inside the word is kept and "In bound" matches nothing.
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
// What says plainly that the call was not answered: that wins over a billed duration, which
// some systems fill with the ringing or a voicemail's time.
constexpr const char* kNotAnswered[] = {
    "noanswer",     "notanswered",  "unanswered",   "missed",    "busy",      "failed",
    "cancelled",    "canceled",     "cancel",       "rejected",  "abandoned", "congestion",
    "nocontestada", "nocontestado", "sinrespuesta", "perdida",   "perdido",   "ocupado",
    "fallida",      "fallido",      "cancelada",    "cancelado", "rechazada", "rechazado",
    "abandonada",   "abandonado",   "noatendida",   "noatendido"};

const char* OrderName(EDateOrder order) {
    // Any order other than Mdy and Ymd, Auto included, is named day/month.
    return order == EDateOrder::Mdy   ? "month/day"
           : order == EDateOrder::Ymd ? "year/month/day"
                                      : "day/month";
}

// The lines above the header (a title, a report's period, blank lines) read past at most.
constexpr int kMaxLinesAboveHeader = 20;
// A route word found in no row of this table gives -1, leaving the call to the route rules or to
// RouteOf's fallbacks.
constexpr CValue kRoutes[] = {
    {"trunk", static_cast<int>(ECallRoute::Trunk)},
    {"pstn", static_cast<int>(ECallRoute::Trunk)},
    {"external", static_cast<int>(ECallRoute::Trunk)},
    {"wan", static_cast<int>(ECallRoute::Wan)},
    {"site", static_cast<int>(ECallRoute::Wan)},
    {"internal", static_cast<int>(ECallRoute::Internal)},
    {"local", static_cast<int>(ECallRoute::Internal)},
};

using CallValues::ELength;

std::string Lower(std::string_view s) {
    std::string out(Trimmed(s));
    // Bytes outside A to Z, such as those of UTF-8 accented letters, pass unchanged.
    for (char& c : out) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Returns the value of the first matching word, or -1 where none matches.
int ValueOf(std::string_view text, const CValue* values, size_t nValues) {
    const std::string lower = Lower(text);
    for (size_t k = 0; k < nValues; ++k) {
        if (lower == values[k].text) {
            return values[k].value;
        }
    }
    return -1;
}

// The table's words in table order, joined for a message that lists the accepted values.
QString ValuesText(const CValue* values, size_t nValues) {
    QStringList names;
    for (size_t k = 0; k < nValues; ++k) {
        names << QLatin1String(values[k].text);
    }
    return names.join(QStringLiteral(", "));
}

QString FromUtf8(std::string_view s) {
    // The explicit length lets a view that is not null-terminated be converted.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

CCallRecordCsvReader::CCallRecordCsvReader(QIODevice& device, const QString& strFile)
    : m_rows(device, strFile, kMaxRecordBytes, kMaxFileBytes), m_strFile(strFile) {}

QString CCallRecordCsvReader::KnownColumns() {
    return CallColumns::HeaderNamesText();
}

// SetDateOrder(Auto, Mdy) reads month/day without fixing it, so the first date only day/month
// reads, such as 13/05, can still change the order.
void CCallRecordCsvReader::SetDateOrder(EDateOrder given, EDateOrder fallback) {
    m_eGivenOrder = given;
    m_eOrder = given != EDateOrder::Auto ? given : fallback;
    m_bOrderFixed = given != EDateOrder::Auto;
}

void CCallRecordCsvReader::SetDecidedOrder(EDateOrder order, int64_t nLine) {
    // The given order goes back to Auto so that EndNotes still reports the order as found at
    // nLine; marking it fixed keeps the second reading from restarting again.
    m_eGivenOrder = EDateOrder::Auto;
    m_eOrder = order;
    m_bOrderFixed = true;
    m_nDecidedLine = nLine;
}

bool CCallRecordCsvReader::IsExtension(std::string_view text) {
    // "123" and "20455" are extensions; "7", "123456" and "12a" are not.
    text = Trimmed(text);
    return text.size() >= 2 && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::Problem(CReadProblem* pProblem, EProblem kind,
                                                         int64_t nColumn, const QString& detail) {
    if (pProblem != nullptr) {
        *pProblem = m_rows.ProblemAt(kind, nColumn, detail);
    }
    // Dates read in an order the file showed too late cannot be read again from a pipe.
    return m_rows.RowOf(kind) == CCsvRowReader::ERow::Stop || kind == EProblem::DateOrderLate
               ? ERow::Stop
               : ERow::Bad;
}

std::vector<CReadProblem> CCallRecordCsvReader::EndNotes() const {
    std::vector<CReadProblem> notes;
    auto note = [&](EProblem kind) -> CReadProblem& {
        // End notes carry no line or column, since they speak of the whole file.
        notes.push_back(CReadProblem{kind, m_strFile, {}, {}, {}, 0, 0, 0, true});
        return notes.back();
    };
    // The order is told only where it was left to the data and some date read differently in the
    // two orders: found, with its line, where a row decided it, else assumed as the fallback.
    if (m_bAmbiguousRead && m_eGivenOrder == EDateOrder::Auto) {
        if (m_bOrderFixed) {
            CReadProblem& p = note(EProblem::DateOrderFound);
            p.strValue = QString::number(m_nDecidedLine);
            p.strDetail = QLatin1String(OrderName(m_eOrder));
        } else {
            note(EProblem::DateOrderAssumed).strDetail = QLatin1String(OrderName(m_eOrder));
        }
    }
    if (m_bTwoDigitYears) {
        note(EProblem::TwoDigitYears);
    }
    if (m_nExtensionsInternal > 0) {
        note(EProblem::ExtensionsInternal).strValue = QString::number(m_nExtensionsInternal);
    }
    return notes;
}

// The first line that names a start and a length, each line split by the separator it shows.
bool CCallRecordCsvReader::FindHeader(CReadProblem* pProblem) {
    auto fail = [&](EProblem kind, int64_t nLimit = 0, const QString& detail = {}) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind, m_strFile, {}, {}, detail, 0, 0, nLimit, true};
        }
        return false;
    };
    // Where no line does, the first line of several columns is the header the message names.
    std::vector<std::string> first;
    CCsvRecords& records = m_rows.Records();
    // At most 21 non-blank lines are tried: the 20 allowed above the header and the header itself.
    for (int n = 0; n < kMaxLinesAboveHeader + 1; ++n) {
        // The separator is looked for again before each line, since a title line may show none or
        // another.
        const char separator = records.DetectSeparator(true);
        const CCsvRecords::ERecord r = records.NextNonBlank();
        if (r == CCsvRecords::ERecord::End) {
            break;
        }
        if (!m_rows.HeaderReadable(r, pProblem)) {
            return false;
        }
        const std::vector<std::string>& fields = records.Fields();
        if (HeaderRolesOf(fields, m_mapping).NamesStartAndLength()) {
            m_rows.SetColumns(fields);
            // A semicolon-separated file is taken to write decimal commas, so a duration of
            // "125,4" reads as 125.4 seconds.
            m_bDecimalComma = separator == ';';
            return true;
        }
        // The first line is kept, and replaced only once, by the first line of several fields,
        // where it had a single field: a "Calls" title followed by "a,b,c" keeps "a,b,c".
        if (first.empty() || (first.size() == 1 && fields.size() > 1)) {
            first = fields;
        }
    }
    if (first.empty()) {
        return fail(EProblem::NoHeader);
    }
    // This fallback header names no start or no length, so CheckRoles then refuses it as a missing
    // column that names what is needed.
    m_rows.SetColumns(std::move(first));
    return true;
}

bool CCallRecordCsvReader::ReadHeader(CReadProblem* pProblem) {
    // Cleared first so that a header read again does not keep the last reading's roles or notes.
    m_roles.fill(-1);
    m_nOtherRoute = -1;
    m_notes.clear();
    return FindHeader(pProblem) && CheckRoles(pProblem);
}

bool CCallRecordCsvReader::CheckRoles(CReadProblem* pProblem) {
    auto fail = [&](EProblem kind, const QString& field = {}, int64_t nColumn = 0,
                    const QString& detail = {}) {
        if (pProblem != nullptr) {
            *pProblem =
                CReadProblem{kind, m_strFile, field, {}, detail, m_rows.Line(), nColumn, 0, true};
            if (kind == EProblem::MissingColumn) {
                // A missing column is a fault of the header as a whole, so no line is given.
                pProblem->nLine = 0;
            }
        }
        return false;
    };
    const std::vector<std::string>& names = m_rows.Columns();
    auto name = [&](int c) { return FromUtf8(Trimmed(names[static_cast<size_t>(c)])); };
    const CHeaderRoles h = HeaderRolesOf(names, m_mapping);
    m_roles = h.roles;
    m_nOtherRoute = h.nOtherRoute;
    for (const CCallColumnMapping::CEntry& entry : h.missing) {
        m_notes.push_back(CReadProblem{EProblem::MappedColumnMissing,
                                       m_strFile,
                                       FromUtf8(entry.strColumn),
                                       {},
                                       QLatin1String(CallColumns::RoleName(entry.eRole)),
                                       m_rows.Line(),
                                       0,
                                       0,
                                       true});
    }
    if (h.nTwiceRole >= 0) {
        // The first column's name goes in the field, the second's in the value, and the second's
        // 1-based number in the column.
        fail(EProblem::RoleInTwoColumns, name(m_roles[static_cast<size_t>(h.nTwiceRole)]),
             h.nTwiceColumn + 1,
             QLatin1String(CallColumns::RoleName(static_cast<ECallRole>(h.nTwiceRole))));
        if (pProblem != nullptr) {
            pProblem->strValue = name(h.nTwiceColumn);
        }
        return false;
    }
    // References, so moving a date into the start below writes into m_roles.
    int& nStart = m_roles[static_cast<size_t>(ECallRole::Start)];
    int& nDate = m_roles[static_cast<size_t>(ECallRole::Date)];
    const int nTime = Field(ECallRole::Time);
    // A date without a time beside it holds both, as raw exports write "calldate".
    if (nStart < 0 && nDate >= 0 && nTime < 0) {
        nStart = nDate;
        nDate = -1;
    }
    // A start needs either a start column or both a date and a time column.
    if (nStart < 0 && (nDate < 0 || nTime < 0)) {
        return fail(EProblem::MissingColumn,
                    QStringLiteral("\"start\" (or \"date\" and \"time\")"));
    }
    // A start column with a date or time column as well is two columns for the start.
    if (nStart >= 0 && (nDate >= 0 || nTime >= 0)) {
        const int nOther = nDate >= 0 ? nDate : nTime;
        fail(EProblem::RoleInTwoColumns, name(nStart), nOther + 1, QStringLiteral("start"));
        if (pProblem != nullptr) {
            pProblem->strValue = name(nOther);
        }
        return false;
    }
    if (Field(ECallRole::Duration) < 0 && Field(ECallRole::End) < 0 &&
        Field(ECallRole::Billed) < 0) {
        return fail(EProblem::MissingColumn, QStringLiteral("\"duration\" or \"end\""));
    }
    // A column without a name and of no role holds nothing to tell of.
    QStringList unused;
    for (size_t c = 0; c < names.size(); ++c) {
        // A nameless column of no role is left out; each other column of no role is named once in
        // the notes.
        if (!h.used[c] && static_cast<int>(c) != nStart && !name(static_cast<int>(c)).isEmpty()) {
            unused << QuotedValue(name(static_cast<int>(c)));
        }
    }
    if (!unused.isEmpty()) {
        m_notes.push_back(CReadProblem{
            EProblem::UnusedColumns, m_strFile, {}, {}, {}, m_rows.Line(), 0, 0, true});
        m_notes.back().strValue = unused.join(QStringLiteral(", "));
    }
    // Sized to the rules given before this point, so SetRules must come before ReadHeader; the
    // counts start again with each header.
    m_ruleHits.assign(m_pRules != nullptr ? m_pRules->size() : 0, 0);
    m_nNotAnswered = 0;
    return true;
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::Next(CCallRecord* pRecord,
                                                      CReadProblem* pProblem) {
    // Only a row read whole goes to ReadRow, which may itself give Bad, Skipped, Stop or Restart.
    switch (m_rows.Next(pProblem)) {
    case CCsvRowReader::ERow::Row:
        return ReadRow(m_rows.Fields(), pRecord, pProblem);
    case CCsvRowReader::ERow::Bad:
        return ERow::Bad;
    case CCsvRowReader::ERow::End:
        return ERow::End;
    case CCsvRowReader::ERow::Stop:
        break;
    }
    return ERow::Stop;
}

CCallRecordCsvReader::EDay CCallRecordCsvReader::DayOf(const CallValues::CDate& date,
                                                       int64_t* pSeconds) {
    // Only noted here; the two-digit year itself is read by CallValues.
    if (CallValues::TwoDigitYear(date, m_eOrder)) {
        m_bTwoDigitYears = true;
    }
    // A date that starts with its year is read as year/month/day whatever the order.
    if (CallValues::YearFirst(date, m_eOrder)) {
        return CallValues::DaySeconds(date, EDateOrder::Ymd, pSeconds) ? EDay::Ok : EDay::Bad;
    }
    // With year/month/day given or found, a date not starting with its year is in the wrong order.
    if (m_eOrder == EDateOrder::Ymd) {
        return EDay::WrongOrder;
    }
    int64_t dmy = 0;
    int64_t mdy = 0;
    const bool bDmy = CallValues::DaySeconds(date, EDateOrder::Dmy, &dmy);
    const bool bMdy = CallValues::DaySeconds(date, EDateOrder::Mdy, &mdy);
    if (!bDmy && !bMdy) {
        return EDay::Bad;
    }
    // Both orders read it: 05/07/2024 differs between them and marks the reading ambiguous, while
    // 07/07/2024 does not.
    if (bDmy && bMdy) {
        m_bAmbiguousRead = m_bAmbiguousRead || dmy != mdy;
        *pSeconds = m_eOrder == EDateOrder::Mdy ? mdy : dmy;
        return EDay::Ok;
    }
    const EDateOrder shown = bDmy ? EDateOrder::Dmy : EDateOrder::Mdy;
    if (shown != m_eOrder && m_bOrderFixed) {
        return EDay::WrongOrder;
    }
    if (shown != m_eOrder && m_bAmbiguousRead) {
        // Dates were read in the other order already: the file is read again in this one.
        m_eOrder = shown;
        m_nDecidedLine = m_rows.Line();
        return EDay::Restart;
    }
    // Where no earlier date depended on the order, the first date only one order reads fixes it
    // without a restart.
    if (!m_bOrderFixed) {
        m_eOrder = shown;
        m_bOrderFixed = true;
        m_nDecidedLine = m_rows.Line();
    }
    *pSeconds = bDmy ? dmy : mdy;
    return EDay::Ok;
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::DayProblem(EDay day, int nColumn,
                                                            CReadProblem* pProblem) {
    if (day == EDay::WrongOrder) {
        return Problem(pProblem, EProblem::WrongDateOrder, nColumn + 1,
                       QLatin1String(OrderName(m_eOrder)));
    }
    if (day == EDay::Restart) {
        // Only a device that can be read again from its start gets Restart; a sequential one such
        // as a pipe stops with the late-order problem and its line.
        if (!m_rows.Records().Sequential()) {
            return ERow::Restart;
        }
        const ERow row =
            Problem(pProblem, EProblem::DateOrderLate, 0, QLatin1String(OrderName(m_eOrder)));
        if (pProblem != nullptr) {
            pProblem->strValue = QString::number(m_rows.Line());
        }
        return row;
    }
    // Columns are reported 1-based.
    return Problem(pProblem, EProblem::BadDateTime, nColumn + 1);
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::StartOf(const std::vector<std::string>& fields,
                                                         int64_t* pStart, CReadProblem* pProblem) {
    auto text = [&](int c) { return std::string_view(fields[static_cast<size_t>(c)]); };
    CallValues::CStamp stamp;
    int64_t day = 0;
    const int nStart = Field(ECallRole::Start);
    // The start is the day's seconds plus the time of day, from one column or from a date column
    // and a time column.
    if (nStart >= 0) {
        if (!CallValues::ParseStamp(text(nStart), true, false, false, &stamp)) {
            return Problem(pProblem, EProblem::BadDateTime, nStart + 1);
        }
        const EDay e = DayOf(stamp.date, &day);
        if (e != EDay::Ok) {
            return DayProblem(e, nStart, pProblem);
        }
        *pStart = day + stamp.nTimeOfDay;
        return ERow::Record;
    }
    const int nDate = Field(ECallRole::Date);
    const int nTime = Field(ECallRole::Time);
    if (!CallValues::ParseStamp(text(nDate), false, false, true, &stamp)) {
        return Problem(pProblem, EProblem::BadDateTime, nDate + 1);
    }
    const EDay e = DayOf(stamp.date, &day);
    if (e != EDay::Ok) {
        return DayProblem(e, nDate, pProblem);
    }
    if (!CallValues::ParseStamp(text(nTime), false, true, false, &stamp)) {
        return Problem(pProblem, EProblem::BadDateTime, nTime + 1);
    }
    *pStart = day + stamp.nTimeOfDay;
    return ERow::Record;
}

CCallRecordCsvReader::ERow CCallRecordCsvReader::RouteOf(const std::vector<std::string>& fields,
                                                         CCallRecord* pRecord, int32_t* pRule,
                                                         CReadProblem* pProblem) {
    auto text = [&](int nColumn) {
        return nColumn >= 0 ? Trimmed(fields[static_cast<size_t>(nColumn)]) : std::string_view();
    };
    auto direction = ECallDirection::Unknown;
    const int nDirection = Field(ECallRole::Direction);
    // An unknown direction word makes the row bad, listing the accepted words; an unknown route
    // word only leaves the route to the rules.
    if (!text(nDirection).empty()) {
        const int value = ValueOf(text(nDirection), kDirections, std::size(kDirections));
        if (value < 0) {
            return Problem(pProblem, EProblem::UnknownValue, nDirection + 1,
                           ValuesText(kDirections, std::size(kDirections)));
        }
        direction = static_cast<ECallDirection>(value);
    }
    const int nRoute = Field(ECallRole::Route);
    const std::string_view routeText = text(nRoute);
    int route = routeText.empty() ? -1 : ValueOf(routeText, kRoutes, std::size(kRoutes));
    const CRuleInput input{routeText,
                           text(m_nOtherRoute),
                           text(Field(ECallRole::Caller)),
                           text(Field(ECallRole::Callee)),
                           direction,
                           text(Field(ECallRole::Extension)),
                           text(Field(ECallRole::OtherParty))};
    *pRule = -1;
    // A matching rule's route wins over the route column's word.
    if (m_pRules != nullptr && !m_pRules->empty()) {
        *pRule = FirstRule(*m_pRules, input);
        if (*pRule >= 0) {
            route = static_cast<int>((*m_pRules)[static_cast<size_t>(*pRule)].eRoute);
        }
    }
    // A route column left empty between two extensions: a call that never left the system.
    const bool bOwnExtension = Field(ECallRole::Extension) >= 0 && !input.otherParty.empty();
    const bool bBetweenExtensions =
        bOwnExtension ? IsExtension(input.extension) && IsExtension(input.otherParty)
                      : IsExtension(input.caller) && IsExtension(input.callee);
    // Only a file with a route column gets this: caller 201 and callee 305 with an empty route and
    // no direction make the call internal and are counted for EndNotes.
    if (route < 0 && nRoute >= 0 && routeText.empty() && direction == ECallDirection::Unknown &&
        bBetweenExtensions) {
        route = static_cast<int>(ECallRoute::Internal);
        ++m_nExtensionsInternal;
    }
    // Last fallbacks: an internal direction keeps the call internal; any other call goes to the
    // trunk.
    pRecord->eRoute = route >= 0                              ? static_cast<ECallRoute>(route)
                      : direction == ECallDirection::Internal ? ECallRoute::Internal
                                                              : ECallRoute::Trunk;
    return ERow::Record;
}

// Whether the call was answered is settled before its start is read, so rows read past never have
// their dates checked or count toward the date order.
CCallRecordCsvReader::ERow CCallRecordCsvReader::ReadRow(const std::vector<std::string>& fields,
                                                         CCallRecord* pRecord,
                                                         CReadProblem* pProblem) {
    auto column = [](int index) { return static_cast<int64_t>(index + 1); };
    auto lengthProblem = [&](ELength e, int nColumn) {
        return Problem(pProblem, EProblem::BadDuration, column(nColumn),
                       QLatin1String(CallValues::LengthWhy(e)));
    };
    auto text = [&](int nColumn) {
        return nColumn >= 0 ? Trimmed(fields[static_cast<size_t>(nColumn)]) : std::string_view();
    };
    // Answered: by the disposition, else by a billed duration above 0; with neither column,
    // every call. A disposition that says the call was not answered wins.
    const int nBilled = Field(ECallRole::Billed);
    int64_t billedMs = -1;
    if (!text(nBilled).empty()) {
        const ELength e = CallValues::ParseDuration(text(nBilled), m_bDecimalComma, &billedMs);
        if (e != ELength::Ok) {
            return lengthProblem(e, nBilled);
        }
    }
    const std::string_view disposition = text(Field(ECallRole::Disposition));
    // With no disposition field and no billed column, every call is answered; with a billed
    // column, an empty billed field and no disposition leave the call not answered.
    bool bAnswered = disposition.empty() && nBilled < 0;
    bool bSaysNotAnswered = false;
    if (!disposition.empty()) {
        // Compared as keys, so "NO ANSWER" becomes "noanswer" and says not answered, which then
        // outweighs a billed 30 seconds; a word in neither list, such as "voicemail", still counts
        // as answered when billed above 0.
        const std::string key = CallColumns::Key(disposition);
        auto is = [&](const char* word) { return key == word; };
        bAnswered = std::any_of(std::begin(kAnswered), std::end(kAnswered), is);
        bSaysNotAnswered = std::any_of(std::begin(kNotAnswered), std::end(kNotAnswered), is);
    }
    bAnswered = bAnswered || (billedMs > 0 && !bSaysNotAnswered);
    // Told, not looped past: the caller hears of every row, to answer a cancel.
    if (!bAnswered && !m_bAllCalls) {
        ++m_nNotAnswered;
        return ERow::Skipped;
    }
    CCallRecord record;
    if (const ERow row = StartOf(fields, &record.nStart, pProblem); row != ERow::Record) {
        return row;
    }
    // The whole call, where the row gives it: its duration, else its end.
    const int nDuration = Field(ECallRole::Duration);
    const int nEnd = Field(ECallRole::End);
    int64_t callMs = -1;
    int nLengthColumn = nBilled;
    // The duration column is used where it is filled or no billed value was given; otherwise the
    // end column on the same terms, and where neither applies the call's length stays unknown.
    if (nDuration >= 0 && (billedMs < 0 || !text(nDuration).empty())) {
        nLengthColumn = nDuration;
        const ELength e = CallValues::ParseDuration(text(nDuration), m_bDecimalComma, &callMs);
        if (e != ELength::Ok) {
            return lengthProblem(e, nDuration);
        }
    } else if (nEnd >= 0 && (billedMs < 0 || !text(nEnd).empty())) {
        nLengthColumn = nEnd;
        CallValues::CStamp stamp;
        if (!CallValues::ParseStamp(text(nEnd), true, true, false, &stamp)) {
            return Problem(pProblem, EProblem::BadDateTime, column(nEnd));
        }
        int64_t end = stamp.nTimeOfDay;
        if (stamp.bDate) {
            int64_t day = 0;
            const EDay e = DayOf(stamp.date, &day);
            if (e != EDay::Ok) {
                return DayProblem(e, nEnd, pProblem);
            }
            end += day;
        } else {
            // A time alone ends the call on its start's day, or the next if earlier.
            end += record.nStart - ((record.nStart % 86400) + 86400) % 86400;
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
    // Reached with a billed column whose field is empty and no duration or end to read.
    if (billedMs < 0 && callMs < 0) {
        return lengthProblem(ELength::NotLength, nBilled);
    }
    // An answered call lasts its billed time; one not answered (counted with all calls)
    // holds its channel while it rings.
    record.nDurationMs = (billedMs > 0 && bAnswered) || (billedMs == 0 && (bAnswered || callMs < 0))
                             ? billedMs
                         : callMs >= 0 ? callMs
                                       : billedMs;
    int32_t nRule = -1;
    if (const ERow row = RouteOf(fields, &record, &nRule, pProblem); row != ERow::Record) {
        return row;
    }
    if (!CallInRange(record)) {
        return Problem(pProblem, EProblem::BadDuration, column(nLengthColumn),
                       QStringLiteral("it ends after the year 9999"));
    }
    // Rule hits are counted only for rows returned as records.
    if (nRule >= 0) {
        ++m_ruleHits[static_cast<size_t>(nRule)];
    }
    // A view into this row's fields, so it is valid only until the next row is read.
    m_id = text(Field(ECallRole::Id));
    *pRecord = record;
    return ERow::Record;
}
