/*
 * Parses route rules from CSV rows of field, pattern and route, and turns a rule back into those
 * three texts. ReadFrom pulls records from CCsvRecords, reports record-level problems through
 * RowProblem, skips blank rows and one leading header row, and checks the cell count. It then
 * hands each three-cell row to RuleOf, which maps the field and route words through the CWord
 * tables with WordOf and parses the pattern by field kind. Each bad row goes to onProblem and is
 * left out while later rows are still read; a problem that ProblemEndsFile marks stops the loop.
 * TextsOf writes English names and the pattern in the form RuleOf reads.
 */
#include "io/RouteRulesCsv.h"

#include "io/CallColumns.h"
#include "io/CsvRecords.h"
#include "io/InputFile.h"
#include "model/Trimmed.h"

#include <QFile>

#include <algorithm>

namespace {

// Byte caps on one record (4 KiB) and on the whole input (1 MiB), handed to CCsvRecords in
// ReadFrom.
constexpr int64_t kMaxRuleBytes = 4 * 1024;
constexpr int64_t kMaxRulesFileBytes = 1024 * 1024;

// One accepted spelling and the enum value it stands for, kept as int so that the three tables
// share one type and WordOf can return -1 for no match.
struct CWord {
    const char* key; // as CallColumns::Key gives it
    int value;
};

// Several spellings map to one field. Here "trunk" means the Route field, while in kRoutes it
// means the trunk route; each table is looked up only for its own column.
constexpr CWord kFields[] = {
    {"route", static_cast<int>(ERuleField::Route)},
    {"trunk", static_cast<int>(ERuleField::Route)},
    {"ruta", static_cast<int>(ERuleField::Route)},
    {"number", static_cast<int>(ERuleField::Number)},
    {"numero", static_cast<int>(ERuleField::Number)},
    {"numbers", static_cast<int>(ERuleField::Numbers)},
    {"numeros", static_cast<int>(ERuleField::Numbers)},
    {"direction", static_cast<int>(ERuleField::Direction)},
    {"direccion", static_cast<int>(ERuleField::Direction)},
};
constexpr CWord kRoutes[] = {
    {"trunk", static_cast<int>(ECallRoute::Trunk)},
    {"troncal", static_cast<int>(ECallRoute::Trunk)},
    {"wan", static_cast<int>(ECallRoute::Wan)},
    {"internal", static_cast<int>(ECallRoute::Internal)},
    {"interna", static_cast<int>(ECallRoute::Internal)},
    {"interno", static_cast<int>(ECallRoute::Internal)},
};
// A key can match only if it is already in the form CallColumns::Key produces, because WordOf
// compares against these keys as written.
constexpr CWord kDirections[] = {
    {"in", static_cast<int>(ECallDirection::In)},
    {"incoming", static_cast<int>(ECallDirection::In)},
    {"inbound", static_cast<int>(ECallDirection::In)},
    {"entrante", static_cast<int>(ECallDirection::In)},
    {"out", static_cast<int>(ECallDirection::Out)},
    {"outgoing", static_cast<int>(ECallDirection::Out)},
    {"outbound", static_cast<int>(ECallDirection::Out)},
    {"saliente", static_cast<int>(ECallDirection::Out)},
    {"internal", static_cast<int>(ECallDirection::Internal)},
    {"local", static_cast<int>(ECallDirection::Internal)},
    {"interna", static_cast<int>(ECallDirection::Internal)},
    {"interno", static_cast<int>(ECallDirection::Internal)},
};

// Normalizes the text once through CallColumns::Key, then scans the table in order; the first
// equal key wins. A result of -1 means no spelling matched, and callers test it with < 0.
template <size_t N> int WordOf(std::string_view text, const CWord (&words)[N]) {
    const std::string key = CallColumns::Key(text);
    for (const CWord& word : words) {
        if (key == word.key) {
            return word.value;
        }
    }
    return -1;
}

// A row counts as a header only when it has exactly three cells and every normalized cell equals
// the same position in one language's set. A mixed row such as "field,patron,ruta" matches neither
// set.
bool IsHeader(const std::vector<std::string>& fields) {
    static constexpr const char* kHeader[2][3] = {{"field", "pattern", "route"},
                                                  {"campo", "patron", "ruta"}};
    for (const auto& names : kHeader) {
        // bAll starts false for a row that does not have three cells, so the inner loop never
        // indexes past the row.
        bool bAll = fields.size() == 3;
        for (size_t i = 0; bAll && i < 3; ++i) {
            bAll = CallColumns::Key(fields[i]) == names[i];
        }
        if (bAll) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace RouteRulesCsv {

// Checks the field word first, then the pattern by field kind, then the route word, and stops at
// the first bad column. *pRule is written only on success; on failure only *pColumn and *pWhy are
// set.
bool RuleOf(const std::array<std::string_view, 3>& texts, CRouteRule* pRule, int* pColumn,
            QString* pWhy) {
    // Records the 0-based column and the reason, and yields false so each check can return it
    // directly.
    auto bad = [&](int nColumn, const char* why) {
        *pColumn = nColumn;
        *pWhy = QLatin1String(why);
        return false;
    };
    CRouteRule rule;
    const int field = WordOf(texts[0], kFields);
    if (field < 0) {
        return bad(0, "not route, number, numbers or direction");
    }
    rule.eField = static_cast<ERuleField>(field);
    // Only the pattern is trimmed here; the field and route cells go to WordOf as given.
    const std::string_view pattern = Trimmed(texts[1]);
    switch (rule.eField) {
    case ERuleField::Route:
        // A trailing "*" marks a prefix match and is dropped from the stored value: "SIP/carrier*"
        // stores "SIP/carrier" with bPrefix true. A pattern of just "*" leaves nothing and is
        // refused below.
        rule.bPrefix = !pattern.empty() && pattern.back() == '*';
        rule.strValue = std::string(rule.bPrefix ? pattern.substr(0, pattern.size() - 1) : pattern);
        if (rule.strValue.empty()) {
            return bad(1, "no name to match");
        }
        break;
    case ERuleField::Number:
    case ERuleField::Numbers: {
        // A leading "+" belongs to a number, so a range's dash is the one after it.
        const size_t dash = pattern.find('-', 1);
        // Without a dash, low and high are the same text, so "2500" gives the range 2500-2500.
        // "2000-2999" splits into "2000" and "2999", and "+34-+35" splits at the second dash.
        const std::string_view low = dash == pattern.npos ? pattern : pattern.substr(0, dash);
        const std::string_view high = dash == pattern.npos ? pattern : pattern.substr(dash + 1);
        // Digits that only their count keeps from being a number.
        auto tooLong = [](std::string_view text) {
            text = Trimmed(text);
            text.remove_prefix(!text.empty() && text.front() == '+' ? 1 : 0);
            // More than 19 digits, after an optional "+", gets its own reason instead of
            // NumberOf's generic one. For example, a 20-digit text such as "12345678901234567890"
            // trips it.
            return text.size() > 19 && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
        };
        if (tooLong(low) || tooLong(high)) {
            return bad(1, "a number longer than 19 digits");
        }
        if (!NumberOf(low, &rule.nLow) || !NumberOf(high, &rule.nHigh)) {
            return bad(1, "not a number nor a range of numbers (2000-2999)");
        }
        // A reversed range such as "2999-2000" is refused rather than swapped.
        if (rule.nLow > rule.nHigh) {
            return bad(1, "the range's first number is above its last");
        }
        break;
    }
    case ERuleField::Direction: {
        // Directions reuse WordOf on the trimmed pattern, so "saliente" and "out" both give
        // ECallDirection::Out.
        const int direction = WordOf(pattern, kDirections);
        if (direction < 0) {
            return bad(1, "not in, out or internal");
        }
        rule.eDirection = static_cast<ECallDirection>(direction);
        break;
    }
    }
    // The route cell is checked only after the pattern passes, so a row with both cells wrong
    // reports column 1 alone.
    const int route = WordOf(texts[2], kRoutes);
    if (route < 0) {
        return bad(2, "not trunk, wan or internal");
    }
    rule.eRoute = static_cast<ECallRoute>(route);
    *pRule = rule;
    return true;
}

// The name tables are indexed by the enum values cast to size_t, so their order must follow the
// enums' values. kDirectionNames keeps an empty first entry so that "in", "out" and "internal" sit
// at indexes 1 to 3.
std::array<std::string, 3> TextsOf(const CRouteRule& rule) {
    static constexpr const char* kFieldNames[] = {"route", "number", "numbers", "direction"};
    static constexpr const char* kRouteNames[] = {"trunk", "wan", "internal"};
    static constexpr const char* kDirectionNames[] = {"", "in", "out", "internal"};
    std::string pattern;
    switch (rule.eField) {
    case ERuleField::Route:
        // A prefix rule gets back the "*" that RuleOf strips.
        pattern = rule.strValue + (rule.bPrefix ? "*" : "");
        break;
    case ERuleField::Number:
    case ERuleField::Numbers:
        // A single number (nLow equal to nHigh) is written without a dash, so a 2500-2500 rule
        // comes out as "2500".
        pattern = std::to_string(rule.nLow);
        if (rule.nHigh != rule.nLow) {
            // Appended in two steps: "-" + a temporary string trips GCC 12's -Wrestrict at -O3.
            pattern += '-';
            pattern += std::to_string(rule.nHigh);
        }
        break;
    case ERuleField::Direction:
        pattern = kDirectionNames[static_cast<size_t>(rule.eDirection)];
        break;
    }
    return {kFieldNames[static_cast<size_t>(rule.eField)], pattern,
            kRouteNames[static_cast<size_t>(rule.eRoute)]};
}

// Opens the path through OpenInput with stream inputs allowed. An open failure is reported once
// and returns false with pRules untouched; otherwise the open file goes to ReadFrom.
bool Read(const QString& strPath, std::vector<CRouteRule>* pRules,
          const std::function<void(const CReadProblem&)>& onProblem) {
    QFile f;
    CReadProblem problem;
    if (!OpenInput(strPath, EInputKinds::AlsoStreams, &f, &problem)) {
        onProblem(problem);
        return false;
    }
    return ReadFrom(f, strPath, pRules, onProblem);
}

// Appends to pRules, keeping existing entries. When pLines is given, it pushes the record line of
// each kept rule, so both vectors grow together, index for index. Returns false if any row was
// reported.
bool ReadFrom(QIODevice& device, const QString& strPath, std::vector<CRouteRule>* pRules,
              const std::function<void(const CReadProblem&)>& onProblem,
              std::vector<int64_t>* pLines) {
    CCsvRecords records(device, kMaxRuleBytes, kMaxRulesFileBytes);
    // The separator is detected before the first Next, so every record is split with it.
    records.DetectSeparator();
    bool bAll = true;
    bool bFirst = true;
    for (;;) {
        const CCsvRecords::ERecord r = records.Next();
        if (r == CCsvRecords::ERecord::End) {
            break;
        }
        // Record-level problems are reported first and mostly skip only that row. Those that
        // ProblemEndsFile picks end the loop, but the rules already read stay in pRules.
        if (const std::optional<CCsvRowProblem> p = RowProblem(r, records, false)) {
            onProblem(ReadProblemOf(*p, records, strPath));
            bAll = false;
            if (ProblemEndsFile(p->kind)) {
                break;
            }
            continue;
        }
        // Blank rows and rows with a record problem are skipped before bFirst is cleared, so a
        // header after them is still recognized.
        if (records.Blank()) {
            continue;
        }
        const std::vector<std::string>& fields = records.Fields();
        // Only the first usable row may be a header. A header-like row later is parsed as a rule
        // and fails on its field word, because "field" and "campo" are not in kFields.
        if (bFirst && IsHeader(fields)) {
            bFirst = false;
            continue;
        }
        bFirst = false;
        // Any count other than three is reported with the count found and the expected 3 as its
        // limit. The column is 0 because the whole row is at fault.
        if (fields.size() != 3) {
            CReadProblem p{EProblem::FieldCount,
                           strPath,
                           {},
                           QString::number(fields.size()),
                           {},
                           records.RecordLine(),
                           0,
                           3,
                           true};
            onProblem(p);
            bAll = false;
            continue;
        }
        CRouteRule rule;
        int nColumn = 0;
        QString why;
        // RuleOf's 0-based column picks the column name and the raw cell to quote, and is reported
        // 1-based. For example, a bad route cell is column 2 here and column 3 in the problem.
        if (!RuleOf({fields[0], fields[1], fields[2]}, &rule, &nColumn, &why)) {
            static constexpr const char* kNames[] = {"field", "pattern", "route"};
            CReadProblem p{
                EProblem::BadRule,
                strPath,
                QLatin1String(kNames[nColumn]),
                QuotedValue(QString::fromStdString(fields[static_cast<size_t>(nColumn)])),
                why,
                records.RecordLine(),
                nColumn + 1,
                0,
                true};
            onProblem(p);
            bAll = false;
            continue;
        }
        pRules->push_back(rule);
        if (pLines != nullptr) {
            pLines->push_back(records.RecordLine());
        }
    }
    return bAll;
}

} // namespace RouteRulesCsv
