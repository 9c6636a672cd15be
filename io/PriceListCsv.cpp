/*
 * Reads a CSV price list into a CPriceList. An optional "currency,XXX" row may come first, then a
 * header naming known columns in any order, then rows that each price either an item of the bill
 * or a line of the user's own with a "per" value. Every problem goes to onProblem. Header problems
 * stop the read, while a bad row is reported and skipped. Read returns true only when nothing was
 * reported. CentsOf parses prices written with either decimal mark.
 */
#include "io/PriceListCsv.h"

#include "io/CsvRecords.h"
#include "io/InputFile.h"
#include "io/QuoteNames.h"
#include "io/SizingLimits.h"
#include "io/Utf8.h"
#include "model/SiteFields.h"
#include "model/Trimmed.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

// Row and file size limits handed to CCsvRecords.
constexpr int64_t kMaxRowBytes = 8 * 1024;
constexpr int64_t kMaxFileBytes = 4 * 1024 * 1024;

// Enumerator order matches kColumnNames, so an EColumn indexes that array directly.
enum EColumn : int { kItem, kPartNumber, kDescription, kUnitPrice, kCurrency, kPer, kColumnCount };
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "item", "part_number", "description", "unit_price", "currency", "per"};

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Trims, then lowercases ASCII letters only; other bytes, including UTF-8 ones, are left
// unchanged.
std::string Lower(std::string_view s) {
    std::string out(Trimmed(s));
    for (char& c : out) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Three capital letters, as ISO 4217 names a currency.
bool IsCurrency(std::string_view s) {
    return s.size() == 3 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The reader keeps references to the path, the list and the callback, so it must not outlive them.
// m_bAll starts true and is cleared by every report.
class CReader {
public:
    CReader(QIODevice& device, const QString& strPath, CPriceList* pList,
            const std::function<void(const CReadProblem&)>& onProblem)
        : m_records(device, kMaxRowBytes, kMaxFileBytes), m_strPath(strPath), m_list(*pList),
          m_onProblem(onProblem) {}

    bool Read();

private:
    // Told at the row's line; nColumn 1-based (0: the row).
    void Tell(EProblem kind, int nColumn, const QString& value, const QString& detail = {},
              int64_t nLimit = 0, int64_t nLine = -1) {
        const std::string_view field =
            nColumn > 0 && static_cast<size_t>(nColumn) <= m_header.size() &&
                    m_header[static_cast<size_t>(nColumn - 1)] >= 0
                ? kColumnNames[static_cast<size_t>(m_header[static_cast<size_t>(nColumn - 1)])]
                : std::string_view();
        m_onProblem(CReadProblem{kind, m_strPath, FromUtf8(field), value, detail,
                                 nLine >= 0 ? nLine : m_records.RecordLine(), nColumn, nLimit,
                                 true});
        m_bAll = false;
    }
    bool Header();
    void Row();
    // The cell of a column, "" where the header has none.
    std::string_view Cell(EColumn column) const {
        const int nAt = m_at[column];
        return nAt >= 0 ? std::string_view(m_records.Fields()[static_cast<size_t>(nAt)])
                        : std::string_view();
    }
    bool TextOk(EColumn column);

    CCsvRecords m_records;
    const QString& m_strPath;
    CPriceList& m_list;
    const std::function<void(const CReadProblem&)>& m_onProblem;
    // m_header maps a row's columns to EColumn, and m_at maps back. The two line maps hold the
    // line of the first row seen for each bill item and each own-line key, to report duplicates.
    std::vector<int> m_header;            // each column's EColumn, -1 for none
    std::array<int, kColumnCount> m_at{}; // each EColumn's place in a row, -1 for none
    std::map<CQuoteItem, int64_t> m_itemLines;
    std::map<std::string, int64_t> m_ownLines;
    bool m_bAll = true;
};

// Each header cell must name a known column, case and spaces aside, exactly once, and "item" and
// "unit_price" must both be present. The first failure is reported and returns false, which ends
// the read.
bool CReader::Header() {
    const std::vector<std::string>& fields = m_records.Fields();
    m_at.fill(-1);
    m_header.assign(fields.size(), -1);
    for (size_t c = 0; c < fields.size(); ++c) {
        const std::string name = Lower(fields[c]);
        const int nColumn = static_cast<int>(c) + 1;
        if (name.empty()) {
            Tell(EProblem::EmptyColumnName, nColumn, {});
            return false;
        }
        const auto it = std::find(kColumnNames.begin(), kColumnNames.end(), name);
        if (it == kColumnNames.end()) {
            QStringList known;
            for (const char* column : kColumnNames) {
                known << QLatin1String(column);
            }
            // An unknown name is reported with every known column name joined as the detail.
            m_onProblem(CReadProblem{EProblem::UnknownColumn,
                                     m_strPath,
                                     QuotedValue(FromUtf8(fields[c])).mid(1).chopped(1),
                                     {},
                                     known.join(QStringLiteral(", ")),
                                     m_records.RecordLine(),
                                     nColumn,
                                     0,
                                     true});
            m_bAll = false;
            return false;
        }
        const auto column = static_cast<size_t>(it - kColumnNames.begin());
        if (m_at[column] >= 0) {
            // The column is recorded before Tell so that the report can name the repeated field.
            m_header[c] = static_cast<int>(column);
            Tell(EProblem::DuplicateColumn, nColumn, {});
            return false;
        }
        m_at[column] = static_cast<int>(c);
        m_header[c] = static_cast<int>(column);
    }
    for (const EColumn needed : {kItem, kUnitPrice}) {
        if (m_at[needed] < 0) {
            m_onProblem(CReadProblem{EProblem::MissingColumn,
                                     m_strPath,
                                     u'"' + QLatin1String(kColumnNames[needed]) + u'"',
                                     {},
                                     {},
                                     m_records.RecordLine(),
                                     0,
                                     0,
                                     true});
            m_bAll = false;
            return false;
        }
    }
    return true;
}

// An absent column gives an empty cell, which passes both checks.
bool CReader::TextOk(EColumn column) {
    const std::string_view text = Cell(column);
    const int nColumn = m_at[column] + 1;
    if (!IsValidUtf8(text)) {
        Tell(EProblem::NotUtf8, nColumn, {});
        return false;
    }
    if (CharCount(text) > kSiteMaxChars) {
        Tell(EProblem::TextTooLong, nColumn, {}, {}, kSiteMaxChars);
        return false;
    }
    return true;
}

// Checks run in a fixed order, and the first failure is reported and drops the row, so nothing
// from a bad row reaches the list.
void CReader::Row() {
    const std::vector<std::string>& fields = m_records.Fields();
    // The value is the row's field count, and the limit is the header's.
    if (fields.size() != m_header.size()) {
        Tell(EProblem::FieldCount, 0, QString::number(fields.size()), {},
             static_cast<int64_t>(m_header.size()));
        return;
    }
    const auto bad = [&](EColumn column, const char* why) {
        Tell(EProblem::BadPriceRow, m_at[column] + 1, QuotedValue(FromUtf8(Cell(column))),
             QLatin1String(why));
    };
    for (const EColumn text : {kItem, kPartNumber, kDescription}) {
        if (!TextOk(text)) {
            return;
        }
    }
    const std::string_view name = Trimmed(Cell(kItem));
    if (name.empty()) {
        // bad returns void, so "return bad(...)" reports the problem and leaves the row in one
        // statement.
        return bad(kItem, "no item named");
    }
    const std::string_view perText = Trimmed(Cell(kPer));
    CQuoteItem item;
    const QuoteNames::EItemRead read = QuoteNames::ItemOf(name, &item);
    if (read == QuoteNames::EItemRead::BadSize) {
        return bad(kItem, "no model takes that size (the manual lists every item)");
    }
    // An item name that is neither a bad size nor a bill item counts as a line of the user's own,
    // which must give "per"; bill items must leave "per" empty.
    const bool bOwn = read == QuoteNames::EItemRead::NotBillItem;
    EQuotePer per = EQuotePer::Site;
    if (bOwn && perText.empty()) {
        return bad(kItem, "not a model, licence or memory size of the bill; a line of your own "
                          "needs \"per\"");
    }
    if (!bOwn && !perText.empty()) {
        return bad(kPer, "the bill counts its models, licences and memory; \"per\" is for lines "
                         "of your own");
    }
    if (bOwn && !QuoteNames::PerOf(perText, &per)) {
        Tell(EProblem::UnknownValue, m_at[kPer] + 1, QuotedValue(FromUtf8(perText)),
             QLatin1String(QuoteNames::PerNames()));
        return;
    }
    CPrice price;
    switch (PriceListCsv::CentsOf(Cell(kUnitPrice), &price.nCents)) {
    case PriceListCsv::ECents::Ok:
        break;
    case PriceListCsv::ECents::NotPrice:
        return bad(kUnitPrice, Trimmed(Cell(kUnitPrice)).empty()
                                   ? "no price given"
                                   : "not a price (12.50, or \"12,50\"; at most two decimals)");
    case PriceListCsv::ECents::Negative:
        return bad(kUnitPrice, "a price is never negative");
    case PriceListCsv::ECents::TooLarge:
        return bad(kUnitPrice, "more than a unit may cost (99999999.99)");
    }
    const std::string_view currency = Trimmed(Cell(kCurrency));
    // The first currency given, either in the leading "currency," row or in a row, fixes the
    // list's currency, and any later row with a different code is rejected. An empty cell is
    // always accepted.
    if (!currency.empty()) {
        if (!IsCurrency(currency)) {
            return bad(kCurrency, "not a currency code (three capital letters: EUR)");
        }
        if (m_list.strCurrency.empty()) {
            m_list.strCurrency = std::string(currency);
        } else if (m_list.strCurrency != currency) {
            return bad(kCurrency, "not the currency the list gave first");
        }
    }
    // A second row of an item is told and left out: the first one's price stands.
    const std::string key = bOwn ? QuoteNames::OwnKey(name) : std::string();
    // A stored line above zero marks a key already seen; 0 means this row is the first of its
    // item.
    const int64_t nFirst = bOwn ? (m_ownLines.contains(key) ? m_ownLines[key] : 0)
                                : (m_itemLines.contains(item) ? m_itemLines[item] : 0);
    if (nFirst > 0) {
        Tell(EProblem::DuplicateItem, m_at[kItem] + 1, QuotedValue(FromUtf8(name)), {}, nFirst);
        return;
    }
    price.strPartNumber = std::string(Trimmed(Cell(kPartNumber)));
    price.strDescription = std::string(Trimmed(Cell(kDescription)));
    // Own lines keep their order in a vector, while bill items are keyed by CQuoteItem.
    if (bOwn) {
        m_ownLines[key] = m_records.RecordLine();
        m_list.own.push_back({std::string(name), per, price});
    } else {
        m_itemLines[item] = m_records.RecordLine();
        m_list.prices[item] = price;
    }
}

// The separator is detected before the first Next, so every record is split the same way.
bool CReader::Read() {
    m_records.DetectSeparator();
    bool bHeader = false;
    bool bFirst = true;
    for (;;) {
        const CCsvRecords::ERecord r = m_records.Next();
        if (r == CCsvRecords::ERecord::End) {
            break;
        }
        // Before the header, any record problem ends the read; after it, only kinds that
        // ProblemEndsFile names end it, and the rest skip the row.
        if (const std::optional<CCsvRowProblem> p = RowProblem(r, m_records, !bHeader)) {
            m_onProblem(ReadProblemOf(*p, m_records, m_strPath));
            m_bAll = false;
            if (ProblemEndsFile(p->kind) || !bHeader) {
                return false;
            }
            continue;
        }
        // Blank rows are skipped anywhere, and they leave bFirst set, so a currency row may still
        // follow them.
        if (m_records.Blank()) {
            continue;
        }
        const std::vector<std::string>& fields = m_records.Fields();
        // "currency,EUR" before the header names the list's currency.
        if (bFirst && fields.size() == 2 && Lower(fields[0]) == "currency" &&
            Lower(fields[1]) != "item") {
            bFirst = false;
            // m_header is set so that Tell names the code's field "currency"; Header later
            // replaces it.
            m_header.assign(2, -1);
            m_header[1] = kCurrency; // the code is told as the currency column
            const std::string_view code = Trimmed(fields[1]);
            if (!IsCurrency(code)) {
                Tell(EProblem::BadPriceRow, 2, QuotedValue(FromUtf8(code)),
                     QStringLiteral("not a currency code (three capital letters: EUR)"));
            } else {
                m_list.strCurrency = std::string(code);
            }
            continue;
        }
        bFirst = false;
        if (!bHeader) {
            if (!Header()) {
                return false;
            }
            bHeader = true;
            continue;
        }
        Row();
    }
    // NoHeader is only reported when nothing else was, so one empty file gives one report.
    if (!bHeader && m_bAll) {
        m_onProblem(CReadProblem{EProblem::NoHeader, m_strPath, {}, {}, {}, 0, 0, 0, true});
        m_bAll = false;
    }
    return m_bAll;
}

} // namespace

namespace PriceListCsv {

// Either mark may be the decimal one. For example, "1.800,00" has both, and the comma comes last,
// so the result is 180000 cents. "1800,5" gives 180050. "1.800" has a single point as its decimal
// mark with three decimals, so it is NotPrice.
ECents CentsOf(std::string_view text, int64_t* pCents) {
    std::string_view s = Trimmed(text);
    const bool bNegative = !s.empty() && s.front() == '-';
    if (bNegative || (!s.empty() && s.front() == '+')) {
        s.remove_prefix(1);
    }
    // The decimal mark: the last mark where both are written ("1.800,00", "1,800.00") or the
    // one mark written once ("1800,5"); a mark written several times alone groups thousands
    // ("1.800.000"). Groups are of three digits, so "1.800" is never taken for 1.8.
    const size_t nLastPoint = s.rfind('.');
    const size_t nLastComma = s.rfind(',');
    const size_t nPoints = static_cast<size_t>(std::count(s.begin(), s.end(), '.'));
    const size_t nCommas = static_cast<size_t>(std::count(s.begin(), s.end(), ','));
    char cDecimal = '\0';
    if (nPoints > 0 && nCommas > 0) {
        cDecimal = nLastPoint > nLastComma ? '.' : ',';
    } else if (nPoints == 1 || nCommas == 1) {
        cDecimal = nPoints == 1 ? '.' : ',';
    }
    // Without a decimal mark, the grouping mark is the point if any point is written, otherwise
    // the comma.
    const char cGroup = cDecimal == '.' ? ',' : cDecimal == ',' ? '.' : nPoints > 0 ? '.' : ',';
    const size_t nDecimalAt = cDecimal == '\0' ? std::string_view::npos : s.rfind(cDecimal);
    std::string_view whole = s.substr(0, nDecimalAt);
    const std::string_view decimals =
        nDecimalAt == std::string_view::npos ? std::string_view() : s.substr(nDecimalAt + 1);
    // Rejects "" and ".50" (no whole part), "12." (a mark with no decimals) and more than two
    // decimals.
    if (whole.empty() ||
        (nDecimalAt != std::string_view::npos && (decimals.empty() || decimals.size() > 2))) {
        return ECents::NotPrice;
    }
    int64_t nWhole = 0;
    bool bTooLarge = false;
    size_t nGroupDigits = 0;
    bool bGrouped = false;
    for (size_t i = 0; i < whole.size(); ++i) {
        const char c = whole[i];
        if (c == cGroup && cGroup != '\0') {
            // A group mark after one to three digits, then after exactly three.
            if (nGroupDigits == 0 || nGroupDigits > 3 || (bGrouped && nGroupDigits != 3)) {
                return ECents::NotPrice;
            }
            bGrouped = true;
            nGroupDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') {
            return ECents::NotPrice;
        }
        ++nGroupDigits;
        // Once nWhole passes kMaxUnitCents / 10, it stops growing, so the multiplication cannot
        // overflow; the flag reports the price as too large.
        bTooLarge = bTooLarge || nWhole > kMaxUnitCents / 10;
        nWhole = bTooLarge ? nWhole : nWhole * 10 + (c - '0');
    }
    if (bGrouped && nGroupDigits != 3) {
        return ECents::NotPrice;
    }
    int64_t nCents = 0;
    for (const char c : decimals) {
        if (c < '0' || c > '9') {
            return ECents::NotPrice;
        }
        nCents = nCents * 10 + (c - '0');
    }
    // One decimal means tenths: "12,5" gives 50 cents, not 5.
    nCents *= decimals.size() == 1 ? 10 : 1;
    // "-0" and "-0,00" read as 0. Any other negative amount is Negative, even when it is also too
    // large.
    if (bNegative && (nWhole > 0 || nCents > 0)) {
        return ECents::Negative;
    }
    // nWhole is compared with kMaxUnitCents / 100 before it is multiplied by 100, so the final sum
    // cannot overflow.
    if (bTooLarge || nWhole > kMaxUnitCents / 100 || nWhole * 100 + nCents > kMaxUnitCents) {
        return ECents::TooLarge;
    }
    *pCents = nWhole * 100 + nCents;
    return ECents::Ok;
}

// A file that cannot be opened gets one report from OpenInput and returns false without reading.
bool Read(const QString& strPath, CPriceList* pList,
          const std::function<void(const CReadProblem&)>& onProblem, EInputKinds kinds) {
    QFile f;
    CReadProblem problem;
    if (!OpenInput(strPath, kinds, &f, &problem)) {
        onProblem(problem);
        return false;
    }
    return ReadFrom(f, strPath, pList, onProblem);
}

// The reader is a temporary, so the references it keeps outlive it.
bool ReadFrom(QIODevice& device, const QString& strPath, CPriceList* pList,
              const std::function<void(const CReadProblem&)>& onProblem) {
    return CReader(device, strPath, pList, onProblem).Read();
}

} // namespace PriceListCsv
