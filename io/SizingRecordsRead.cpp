/*
 * Reads the optional "records" object of a sizing request: the call-column mapping, the route
 * rules, the setup's table fields and an optional trace with one replay list per route. Every
 * check goes through CFieldReader, and each function returns false as soon as a step fails. The
 * shape of the input (known keys, list lengths, row widths) is checked before any value is
 * converted. Values are then converted to model types: roles through CallColumns, rules through
 * RouteRulesCsv, and the choice by its name. Setup fields, columns and rules are written into the
 * request as they are read, so a failure can leave the request partly filled. The trace is built
 * separately and stored only when it is complete.
 */
#include "io/SizingFileParts.h"

#include "io/CallColumns.h"
#include "io/RouteRulesCsv.h"
#include "io/SizingLimits.h"
#include "model/RecordsTrace.h"
#include "model/SiteFields.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

using namespace SizingFileParts;

namespace {

// An array of arrays of texts or numbers, each of nWidth.
bool Rows(CFieldReader& reader, const QJsonObject& obj, const QString& path, const char* name,
          int nWidth, int64_t nMaxRows, QJsonArray* pOut) {
    // An absent key succeeds and leaves pOut untouched. Only the outer list and each row's width
    // are checked here; RowText and RowCount check the cells. Row positions in messages count from
    // 1, so the third row is reported as "name[3]".
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined()) {
        return true;
    }
    const QString field = CFieldReader::Path(path, QLatin1String(name));
    if (!v.isArray()) {
        return reader.Fail(EProblem::WrongType, field, CFieldReader::ValueText(v),
                           QStringLiteral("a list"));
    }
    const QJsonArray rows = v.toArray();
    // For example, 101 rules against kRecordsRulesMax of 100 fails as out of range with 0 to 100
    // as the allowed range.
    if (rows.size() > nMaxRows) {
        return reader.Fail(EProblem::OutOfRange, field, QString::number(rows.size()),
                           CFieldReader::RangeText(0, nMaxRows));
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray() || rows[i].toArray().size() != nWidth) {
            return reader.Fail(EProblem::WrongType, field + QStringLiteral("[%1]").arg(i + 1),
                               CFieldReader::ValueText(rows[i]),
                               QStringLiteral("a list of %1").arg(nWidth));
        }
    }
    *pOut = rows;
    return true;
}

// A text that is too long is reported as WrongType, like a non-text. The length is QString::size
// in UTF-16 units, so a surrogate pair counts two here, unlike CharCount.
bool RowText(CFieldReader& reader, const QJsonValue& v, const QString& field, std::string* pOut) {
    if (!v.isString() || v.toString().size() > kSiteMaxChars) {
        return reader.Fail(EProblem::WrongType, field, CFieldReader::ValueText(v),
                           QStringLiteral("text"));
    }
    *pOut = v.toString().toStdString();
    return true;
}

// Every JSON number arrives as a double. The -1.0 default makes a non-number fail the lower bound
// as well. Only whole values from 0 to nMax pass: 3.0 gives 3, while 2.5, -1 and nMax + 1 fail as
// out of range.
bool RowCount(CFieldReader& reader, const QJsonValue& v, const QString& field, int64_t nMax,
              int64_t* pOut) {
    const double d = v.toDouble(-1.0);
    if (!v.isDouble() || std::floor(d) != d || d < 0.0 || d > static_cast<double>(nMax)) {
        return reader.Fail(EProblem::OutOfRange, field, CFieldReader::ValueText(v),
                           CFieldReader::RangeText(0, nMax));
    }
    *pOut = static_cast<int64_t>(d);
    return true;
}

// The names of a record's table, and the others its object may hold.
template <typename Record, size_t N>
std::vector<const char*> FieldNames(const std::array<CRecordField<Record>, N>& fields,
                                    std::initializer_list<const char*> others) {
    // The extra keys come first and the table's names follow. The list is only used by OnlyKnown,
    // so its order does not matter.
    std::vector<const char*> names(others);
    for (const CRecordField<Record>& field : fields) {
        names.push_back(field.name);
    }
    return names;
}

// These overloads are chosen by the member's type inside ReadFields: bool and double get their
// own, and every other member type takes the one below.
template <typename Record>
bool ReadField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               const CRecordField<Record>& field, bool* pOut) {
    return reader.Bool(obj, path, field.name, pOut);
}

template <typename Record>
bool ReadField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               const CRecordField<Record>& field, double* pOut) {
    return reader.Real(obj, path, field.name, field.dMin, field.dMax, false, pOut);
}

template <typename Record, typename Whole>
bool ReadField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               const CRecordField<Record>& field, Whole* pOut) {
    if (field.bWhole) {
        // n starts from the current value, so a field obj lacks keeps what the record held, as the
        // table comment says.
        auto n = static_cast<int32_t>(*pOut);
        if (!reader.Int(obj, path, field.name, static_cast<int64_t>(field.dMin),
                        static_cast<int64_t>(field.dMax), &n)) {
            return false;
        }
        *pOut = n;
        return true;
    }
    // A field not marked bWhole is read as a real within its range and then cast to the member
    // type, which truncates toward zero: 7.9 stored in an integer member becomes 7.
    auto d = static_cast<double>(*pOut);
    if (!reader.Real(obj, path, field.name, field.dMin, field.dMax, false, &d)) {
        return false;
    }
    *pOut = static_cast<Whole>(d);
    return true;
}

// The fields of a record's table that obj holds, each in its range; the others stay.
template <typename Record, size_t N>
bool ReadFields(CFieldReader& reader, const QJsonObject& obj, const QString& path,
                const std::array<CRecordField<Record>, N>& fields, Record* pOut) {
    for (const CRecordField<Record>& field : fields) {
        const bool bRead = std::visit(
            [&](auto member) { return ReadField(reader, obj, path, field, &(pOut->*member)); },
            field.member);
        if (!bRead) {
            return false;
        }
    }
    return true;
}

// Joins the choice names with ", " for the allowed-values part of a failure message.
QString NamesText(const std::array<const char*, kRecordsChoiceCount>& names) {
    QStringList texts;
    for (const char* name : names) {
        texts << QLatin1String(name);
    }
    return texts.join(QStringLiteral(", "));
}

bool ReadRouteTrace(CFieldReader& reader, const QJsonObject& trace, const QString& tracePath,
                    const char* name, CRouteTrace* pOut) {
    QJsonObject obj;
    QJsonArray rows;
    const QString path = CFieldReader::Path(tracePath, QLatin1String(name));
    // The route's own fields are read before the replay rows, because the rows are checked against
    // the nCalls those fields set.
    if (!reader.Object(trace, tracePath, name, &obj) ||
        !reader.OnlyKnown(obj, path, FieldNames(kRouteTraceFields, {"replay"})) ||
        !ReadFields(reader, obj, path, kRouteTraceFields, pOut) ||
        !Rows(reader, obj, path, "replay", 4, kTraceRowsMax, &rows)) {
        return false;
    }
    const QString rowsPath = CFieldReader::Path(path, QStringLiteral("replay"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        const QString at = rowsPath + QStringLiteral("[%1]").arg(i + 1);
        CReplayRow r;
        // A row's channel count is its position: the first row is one channel. The writer relies
        // on this by not storing the count.
        r.nChannels = static_cast<int32_t>(i + 1);
        // row[3] is read before row[2] because the calls turned away in the worst hour are bounded
        // by that hour's calls. For example, with 10 worst-hour calls, 11 turned away fails. Both
        // totals are bounded by the route's nCalls.
        if (!RowCount(reader, row[0], at, pOut->nCalls, &r.nTurnedAway) ||
            !RowCount(reader, row[1], at, kLastClockSecond, &r.nWorstHourStart) ||
            !RowCount(reader, row[3], at, pOut->nCalls, &r.nWorstHourCalls) ||
            !RowCount(reader, row[2], at, r.nWorstHourCalls, &r.nWorstHourTurnedAway)) {
            return false;
        }
        pOut->replay.rows.push_back(r);
    }
    return true;
}

bool ReadRecordsTrace(CFieldReader& reader, const QJsonObject& records, CRecordsTrace* pTrace) {
    QJsonObject obj;
    const QString path = QStringLiteral("request.records.trace");
    // The choice starts as the first name, so a trace whose choice the reader leaves unset takes
    // choice 0.
    std::string choice = kRecordsChoiceNames[0];
    if (!reader.Object(records, QStringLiteral("request.records"), "trace", &obj) ||
        !reader.OnlyKnown(obj, path, FieldNames(kRecordsTraceFields, {"choice", "trunk", "wan"})) ||
        !ReadFields(reader, obj, path, kRecordsTraceFields, pTrace) ||
        !reader.Text(obj, path, "choice", 20, &choice) ||
        !ReadRouteTrace(reader, obj, path, "trunk", &pTrace->trunk) ||
        !ReadRouteTrace(reader, obj, path, "wan", &pTrace->wan)) {
        return false;
    }
    // A name's position in kRecordsChoiceNames becomes the enum value, so the table must follow
    // the enum's order. The writer uses the same mapping in the other direction.
    for (size_t i = 0; i < kRecordsChoiceNames.size(); ++i) {
        if (choice == kRecordsChoiceNames[i]) {
            pTrace->eChoice = static_cast<ERecordsChoice>(i);
            return true;
        }
    }
    return reader.Fail(EProblem::UnknownValue, path + QStringLiteral(".choice"),
                       QuotedValue(QString::fromStdString(choice)), NamesText(kRecordsChoiceNames));
}

} // namespace

// Returns true and changes nothing when the request has no records. Columns and rules are appended
// to the request's lists, so those lists should be empty on entry or the read values follow the
// old ones.
bool SizingFileParts::ReadRecords(CFieldReader& reader, const QJsonObject& request,
                                  CSizingRequest* pRequest) {
    if (!request.contains(QLatin1String("records"))) {
        return true;
    }
    QJsonObject obj;
    QJsonArray columns, rules;
    const QString path = QStringLiteral("request.records");
    // The setup fields are read into the request before any column or rule is checked. A later
    // failure therefore leaves them changed.
    if (!reader.Object(request, QStringLiteral("request"), "records", &obj) ||
        !reader.OnlyKnown(obj, path,
                          FieldNames(kRecordsSetupFields, {"columns", "rules", "trace"})) ||
        !Rows(reader, obj, path, "columns", 2, kRecordsColumnsMax, &columns) ||
        !Rows(reader, obj, path, "rules", 3, kRecordsRulesMax, &rules) ||
        !ReadFields(reader, obj, path, kRecordsSetupFields, &pRequest->records)) {
        return false;
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString at = path + QStringLiteral(".columns[%1]").arg(i + 1);
        std::string role, column;
        CCallColumnMapping::CEntry entry;
        // Both cells are checked as text before the role name is matched. An unknown role, for
        // example, fails as UnknownValue at "request.records.columns[1]".
        if (!RowText(reader, columns[i].toArray()[0], at, &role) ||
            !RowText(reader, columns[i].toArray()[1], at, &column)) {
            return false;
        }
        if (!CallColumns::RoleOf(role, &entry.eRole)) {
            return reader.Fail(EProblem::UnknownValue, at,
                               QuotedValue(QString::fromStdString(role)));
        }
        entry.strColumn = column;
        pRequest->records.columns.entries.push_back(entry);
    }
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const QString at = path + QStringLiteral(".rules[%1]").arg(i + 1);
        std::array<std::string, 3> texts;
        for (size_t k = 0; k < texts.size(); ++k) {
            if (!RowText(reader, rules[i].toArray()[static_cast<qsizetype>(k)], at, &texts[k])) {
                return false;
            }
        }
        CRouteRule rule;
        int nColumn = 0;
        QString why;
        // On failure, nColumn names which of the three texts is wrong. Clamping it to 0..2 keeps
        // the index inside texts even if RuleOf leaves a value outside that range.
        if (!RouteRulesCsv::RuleOf({texts[0], texts[1], texts[2]}, &rule, &nColumn, &why)) {
            return reader.Fail(EProblem::BadRule, at,
                               QuotedValue(QString::fromStdString(
                                   texts[static_cast<size_t>(std::clamp(nColumn, 0, 2))])),
                               why);
        }
        pRequest->records.rules.push_back(rule);
    }
    if (obj.contains(QLatin1String("trace"))) {
        // The trace is read into a local and stored only when every part of it passes. A failed
        // trace therefore leaves recordsTrace unchanged.
        CRecordsTrace trace;
        if (!ReadRecordsTrace(reader, obj, &trace)) {
            return false;
        }
        pRequest->recordsTrace = trace;
    }
    return true;
}
