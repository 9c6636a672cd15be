/*
 * Reads site rows from a CSV with a header row into CSiteInput values. ReadHeader detects the
 * separator, maps each header name to one entry of the compile-time kColumns table and stores
 * those indexes in m_columns, which Next relies on. Next takes each row from m_rows, and ReadCells
 * sends every cell to the reader for its ECell kind, stopping at the first bad one. FinishRow then
 * checks the row as a whole: traffic figures, link cells, calls derived from traffic, a default
 * site name and the single hub. The first problem goes into the caller's CReadProblem, and
 * m_hubSite carries the hub across rows.
 */
#include "io/SiteCsv.h"

#include "io/LinkColumns.h"
#include "io/MixFields.h"
#include "io/NumberText.h"
#include "io/SiteFieldTexts.h"
#include "io/SizingFile.h"
#include "io/SizingLimits.h"
#include "io/TrafficNames.h"
#include "io/Utf8.h"
#include "model/SiteFields.h"
#include "model/TrafficFields.h"
#include "model/Trimmed.h"

#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// What a column's cells hold.
enum class ECell : uint8_t {
    Text,    // a text of the site's (nIndex: its ESiteField)
    Role,    // the site's role
    Share,   // the breakout share
    Whole,   // a whole number (nIndex: a mix field's index, or kMemoryNumber)
    Traffic, // a traffic field (nIndex: its ETrafficField)
    Link,    // a link column (nIndex: its ELinkColumn)
};

// The external memory's number beside the mix's (which take 0 .. 9, kMixFields' order).
constexpr int kMemoryNumber = 10;

// One known column: its header name, the reader its cells go to, and nIndex, whose meaning depends
// on the cell kind. ReadHeader compares names with the lower-cased header, so a name with capitals
// could never match.
struct CColumn {
    const char* name;
    ECell cell;
    int nIndex;
};

// Every column the reader knows, in the order a message lists them: the site's name, the
// mix's numbers, the traffic, the link, then the site's other fields (model/SiteFields.h).
constexpr size_t kSiteColumns = [] {
    // Counts the site fields flagged kCsvColumn, so the array size follows kSiteFields at compile
    // time.
    size_t n = 0;
    for (const CSiteField& field : kSiteFields) {
        n += (field.places & kCsvColumn) != 0 ? 1 : 0;
    }
    return n;
}();
// The 1 is the external-memory column, placed between the mix numbers and the traffic columns.
constexpr size_t kColumnCount =
    kSiteColumns + kMixFields.size() + 1 + kTrafficCsvFields.size() + kLinkColumnNames.size();

constexpr ECell CellOf(ESiteFieldKind kind) {
    return kind == ESiteFieldKind::Role    ? ECell::Role
           : kind == ESiteFieldKind::Share ? ECell::Share
                                           : ECell::Text;
}

// Fills the slots in the order the comment above gives. The site-name column is split out by
// calling siteFields twice, with bName true and then false. An extra column would index past the
// array and fail constant evaluation.
constexpr std::array<CColumn, kColumnCount> kColumns = [] {
    std::array<CColumn, kColumnCount> columns{};
    size_t n = 0;
    auto siteFields = [&](bool bName) {
        for (const CSiteField& field : kSiteFields) {
            if ((field.places & kCsvColumn) != 0 && (field.id == ESiteField::Site) == bName) {
                columns[n++] = {field.name, CellOf(field.kind), static_cast<int>(field.id)};
            }
        }
    };
    siteFields(true);
    for (size_t i = 0; i < kMixFields.size(); ++i) {
        columns[n++] = {kMixFields[i].name, ECell::Whole, static_cast<int>(i)};
    }
    columns[n++] = {kExternalMemoryField, ECell::Whole, kMemoryNumber};
    for (const ETrafficField id : kTrafficCsvFields) {
        columns[n++] = {TrafficColumnName(TrafficField(id)), ECell::Traffic, static_cast<int>(id)};
    }
    for (size_t i = 0; i < kLinkColumnNames.size(); ++i) {
        columns[n++] = {kLinkColumnNames[i], ECell::Link, static_cast<int>(i)};
    }
    siteFields(false);
    return columns;
}();

// The column of a mix field's number.
constexpr int KindOfMix(int32_t CMix::*value) {
    // Finds the Whole column whose mix member pointer matches; the nIndex < kMemoryNumber test
    // keeps the memory column from indexing kMixFields. Returns -1 when no column matches.
    for (size_t i = 0; i < kColumns.size(); ++i) {
        if (kColumns[i].cell == ECell::Whole && kColumns[i].nIndex < kMemoryNumber &&
            kMixFields[static_cast<size_t>(kColumns[i].nIndex)].value == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Lower-cases ASCII only; every other byte, including those of multibyte UTF-8, is left as it is.
std::string Lower(std::string_view s) {
    std::string lower(s);
    for (char& ch : lower) {
        ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return lower;
}

// A column's range as a message says it: "0–1", "0 < x < 1", "0 < x ≤ 1".
QString RangeText(const CTrafficRange& range) {
    // The bounds print in shortest form, so 0.5 and 1 give "0.5" and "1". The out flags pick which
    // ends are excluded; with neither flag, the en-dash form means both ends are included.
    const QString low = QString::number(range.dMin, 'f', QLocale::FloatingPointShortest);
    const QString high = QString::number(range.dMax, 'f', QLocale::FloatingPointShortest);
    switch (range.out) {
    case kLowOut | kHighOut:
        return low + QStringLiteral(" < x < ") + high;
    case kLowOut:
        return low + QStringLiteral(" < x ≤ ") + high;
    case kHighOut:
        return low + QStringLiteral(" ≤ x < ") + high;
    default:
        return low + QChar(0x2013) + high;
    }
}

// Every traffic column is a number or a name: none is a flag.
constexpr bool kTrafficColumnsRead = [] {
    for (const ETrafficField id : kTrafficCsvFields) {
        if (TrafficField(id).value == ETrafficValue::Flag) {
            return false;
        }
    }
    return true;
}();
static_assert(kTrafficColumnsRead, "a traffic column the reader reads");

enum class ENumber { Empty, Ok, NotNumber, NotWhole, Big };

// A whole number of 0 or more, digits only.
ENumber ParseWhole(std::string_view s, int64_t* pOut) {
    s = Trimmed(s);
    if (s.empty()) {
        return ENumber::Empty;
    }
    int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec == std::errc() && ptr == s.data() + s.size() && s.front() != '-') {
        *pOut = n;
        return ENumber::Ok;
    }
    if (ec == std::errc::result_out_of_range && s.front() != '-') {
        return ENumber::Big;
    }
    double d = 0;
    if (ReadDouble(s, &d)) {
        return ENumber::NotWhole; // negative or fractional
    }
    return ENumber::NotNumber;
}

ENumber ParseReal(std::string_view s, double* pOut) {
    s = Trimmed(s);
    if (s.empty()) {
        return ENumber::Empty;
    }
    double d = 0;
    if (!ReadDouble(s, &d)) {
        return ENumber::NotNumber;
    }
    *pOut = d;
    return ENumber::Ok;
}

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// What is wrong with one cell, told at its place.
struct CCellProblem {
    EProblem kind = EProblem::NotNumber;
    QString strDetail = {};
    int64_t nLimit = 0;
    bool bNoValue = false; // the cell is not shown (it is not UTF-8)
};
using CCell = std::optional<CCellProblem>;

// A cell's number: false where it is not one; an empty cell is no number and no problem.
bool RealCell(std::string_view text, double* pValue, bool* pEmpty) {
    switch (ParseReal(text, pValue)) {
    case ENumber::Empty:
        *pEmpty = true;
        return true;
    case ENumber::Ok:
        return true;
    default:
        return false;
    }
}

} // namespace

// One row as it is read: the site, its link's cells, and which columns gave what the row's
// checks need to name.
struct CSiteCsvRow {
    CSiteInput site;
    CLinkRow link;
    std::array<bool, 2> emptyCalls = {true, true}; // trunk, WAN
    // Where each traffic field was given (0: not).
    std::array<int64_t, kTrafficFieldCount> trafficColumns{};
    // Returns the 1-based column, so a positive value both says the field was given and names the
    // column a problem points at.
    int64_t Given(ETrafficField id) const { return trafficColumns[static_cast<size_t>(id)]; }
    // Set only when the role read is Hub, giving TakeRole the column to blame for a second hub.
    int64_t nRoleColumn = 0;
    // Set only when a share cell holds a valid number, so TakeRole can tell a given share from the
    // default.
    int64_t nBreakoutColumn = 0;
};

namespace {

// UTF-8 is checked before the length. An invalid cell is reported with bNoValue, so its bytes are
// not echoed back; a valid cell is stored through the field's member pointer.
CCell ReadText(const CSiteField& field, const std::string& text, CSizingRequest& request) {
    if (!IsValidUtf8(text)) {
        return CCellProblem{EProblem::NotUtf8, {}, 0, true};
    }
    if (CharCount(text) > field.nMaxChars) {
        return CCellProblem{EProblem::TextTooLong, {}, field.nMaxChars, false};
    }
    request.*field.text = text;
    return {};
}

// An empty cell stands for Branch. Only Hub is written, together with its column, so other roles
// pass without changing the site's default role.
CCell ReadRole(std::string_view text, int64_t nColumn, CSiteCsvRow& row) {
    const std::string name = Lower(Trimmed(text));
    ESiteRole role = ESiteRole::Branch;
    if (!name.empty() && !RoleOf(name, &role)) {
        return CCellProblem{EProblem::UnknownValue, RoleValues(true, Labels::kEnglish)};
    }
    if (role == ESiteRole::Hub) {
        row.site.role.eRole = role;
        row.nRoleColumn = nColumn;
    }
    return {};
}

// An empty cell is no problem and leaves both the share and nBreakoutColumn untouched. A value
// outside BreakoutShareValid is reported with the field's dMin–dMax.
CCell ReadShare(std::string_view text, int64_t nColumn, CSiteCsvRow& row) {
    double d = 0;
    if (bool bEmpty = false; !RealCell(text, &d, &bEmpty) || bEmpty) {
        return bEmpty ? CCell{} : CCellProblem{EProblem::NotNumber};
    }
    if (!BreakoutShareValid(d)) {
        const CSiteField& field = SiteField(ESiteField::BreakoutShare);
        return CCellProblem{EProblem::OutOfRange, QString::number(field.dMin) +
                                                      QStringLiteral("–") +
                                                      QString::number(field.dMax)};
    }
    row.site.role.dBreakoutShare = d;
    row.nBreakoutColumn = nColumn;
    return {};
}

// A whole number of the range, or none for an empty cell.
CCell WholeCell(std::string_view text, int64_t nMin, int64_t nMax, std::optional<int32_t>* pValue) {
    int64_t n = 0;
    switch (ParseWhole(text, &n)) {
    case ENumber::Empty:
        return {};
    case ENumber::NotNumber:
        return CCellProblem{EProblem::NotNumber};
    case ENumber::NotWhole:
        return CCellProblem{EProblem::NotWhole};
    case ENumber::Big:
        n = nMax + 1;
        break;
    case ENumber::Ok:
        break;
    }
    if (n < nMin || n > nMax) {
        return CCellProblem{EProblem::OutOfRange,
                            RangeText({static_cast<double>(nMin), static_cast<double>(nMax)})};
    }
    *pValue = static_cast<int32_t>(n);
    return {};
}

// The memory column takes megabytes up to ExternalMemoryMB(10) and must then match an offered size
// through ExternalMemoryIndexOfMB. Other Whole columns are bounded by kRequirementMax and write
// into the CMix member named by their kMixFields entry.
CCell ReadWhole(int nIndex, std::string_view text, CSiteCsvRow& row) {
    const int64_t nMax = nIndex == kMemoryNumber ? ExternalMemoryMB(10) : int64_t{kRequirementMax};
    std::optional<int32_t> value;
    // An empty cell returns with no problem and no value, leaving the request's value unchanged.
    if (const CCell problem = WholeCell(text, 0, nMax, &value); problem || !value) {
        return problem;
    }
    CSizingRequest& request = row.site.request;
    if (nIndex == kMemoryNumber) {
        const int32_t nMemory = ExternalMemoryIndexOfMB(*value);
        if (nMemory < 0) {
            return CCellProblem{EProblem::BadMemory, ExternalMemorySizesText()};
        }
        request.requirement.nExternalMemoryIndex = nMemory;
    } else {
        const auto member = kMixFields[static_cast<size_t>(nIndex)].value;
        request.requirement.*member = *value;
        // Calls given are the row's own; empty ones may come from its traffic.
        if (member == &CMix::nTrunkCalls || member == &CMix::nWanCalls) {
            // Index 0 is trunk calls and index 1 WAN calls, the order CallsFromTraffic reads.
            row.emptyCalls[member == &CMix::nTrunkCalls ? 0 : 1] = false;
        }
    }
    return {};
}

// A traffic column's cell, in the column's range; an empty one leaves the default.
CCell ReadTraffic(const CTrafficField& field, std::string_view text, int64_t nColumn,
                  CSiteCsvRow& row) {
    CTrafficInput& traffic = row.site.request.traffic;
    const CTrafficRange& range = field.csvRange;
    switch (field.value) {
    case ETrafficValue::Whole: {
        std::optional<int32_t> value;
        const CCell problem = WholeCell(text, static_cast<int64_t>(range.dMin),
                                        static_cast<int64_t>(range.dMax), &value);
        if (problem || !value) {
            return problem;
        }
        *TrafficValue<int32_t>(traffic, field) = *value;
        break;
    }
    case ETrafficValue::Real: {
        double d = 0;
        if (bool bEmpty = false; !RealCell(text, &d, &bEmpty) || bEmpty) {
            return bEmpty ? CCell{} : CCellProblem{EProblem::NotNumber};
        }
        // An open end excludes its bound: with kLowOut set on a range of 0 to 1, the value 0 is
        // refused but 1 is taken.
        if (d < range.dMin || d > range.dMax || ((range.out & kLowOut) != 0 && d == range.dMin) ||
            ((range.out & kHighOut) != 0 && d == range.dMax)) {
            return CCellProblem{EProblem::OutOfRange, RangeText(range)};
        }
        *TrafficValue<double>(traffic, field) = d;
        break;
    }
    case ETrafficValue::Given:
    case ETrafficValue::Model: {
        const std::string_view name = Trimmed(text);
        if (name.empty()) {
            return {};
        }
        // Names are matched lower-cased, and NameOf writes the chosen value into traffic itself.
        if (!TrafficNames::NameOf(field, Lower(name), &traffic)) {
            return CCellProblem{EProblem::UnknownValue,
                                QLatin1String(TrafficNames::NamesOf(field))};
        }
        break;
    }
    case ETrafficValue::Flag:
        break; // no column (see kTrafficColumnsRead)
    }
    // The CSV's minutes are a day's.
    if (field.id == ETrafficField::Minutes) {
        traffic.eGiven = ETrafficGiven::MinutesPerDay;
    }
    // Only cells that set a value reach this point, because empty cells return earlier, so Given
    // stays 0 for them.
    row.trafficColumns[static_cast<size_t>(field.id)] = nColumn;
    return {};
}

} // namespace

// m_rows gets the record and file byte caps, and m_strBaseName keeps the file name without its
// directory for default site names.
CSiteCsvReader::CSiteCsvReader(QIODevice& device, const QString& strFile)
    : m_rows(device, strFile, kMaxRecordBytes, kMaxFileBytes), m_strFile(strFile),
      m_strBaseName(QFileInfo(strFile).fileName()) {}

CSiteCsvReader::~CSiteCsvReader() = default;

// Meaningful only once ReadHeader has filled m_columns.
bool CSiteCsvReader::HasRoleColumn() const {
    return std::any_of(m_columns.begin(), m_columns.end(), [](int kind) {
        return kColumns[static_cast<size_t>(kind)].cell == ECell::Role;
    });
}

// Lists every known column in kColumns order, as the detail of an UnknownColumn problem.
QString CSiteCsvReader::KnownColumns() {
    QStringList names;
    for (const CColumn& column : kColumns) {
        names << QLatin1String(column.name);
    }
    return names.join(QStringLiteral(", "));
}

// Gives the 1-based position of a kColumns index in this file's header, or 0 when the file has no
// such column.
int64_t CSiteCsvReader::ColumnOf(int kind) const {
    const auto it = std::find(m_columns.begin(), m_columns.end(), kind);
    return it == m_columns.end() ? 0 : it - m_columns.begin() + 1;
}

CSiteCsvReader::ERow CSiteCsvReader::Problem(CReadProblem* pProblem, EProblem kind,
                                             int64_t nColumn) {
    return Problem(pProblem, kind, nColumn, {});
}

// pProblem may be null when the caller wants only the verdict. The kind alone decides between Stop
// and Bad, through CCsvRowReader::RowOf.
CSiteCsvReader::ERow CSiteCsvReader::Problem(CReadProblem* pProblem, EProblem kind, int64_t nColumn,
                                             const QString& detail) {
    if (pProblem != nullptr) {
        *pProblem = m_rows.ProblemAt(kind, nColumn, detail);
    }
    return CCsvRowReader::RowOf(kind) == CCsvRowReader::ERow::Stop ? ERow::Stop : ERow::Bad;
}

bool CSiteCsvReader::ReadHeader(CReadProblem* pProblem) {
    // A spreadsheet set to a language with the decimal comma exports ";" between columns.
    CCsvRecords& records = m_rows.Records();
    m_bDecimalComma = records.DetectSeparator() == ';';
    // Blank records are passed over, so the first non-blank record is taken as the header.
    const CCsvRecords::ERecord r = records.NextNonBlank();
    auto fail = [&](EProblem kind, const QString& field = {}, int64_t nColumn = 0,
                    int64_t nLimit = 0, const QString& detail = {}) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind,    m_strFile, field, {}, detail, records.RecordLine(),
                                     nColumn, nLimit,    true};
            if (kind == EProblem::UnknownColumn) {
                pProblem->strDetail = KnownColumns();
            }
            // The line is zeroed for NoHeader, where no record was found, and for CannotOpen.
            if (kind == EProblem::NoHeader || kind == EProblem::CannotOpen) {
                pProblem->nLine = 0;
            }
        }
        return false;
    };
    if (r == CCsvRecords::ERecord::End) {
        return fail(EProblem::NoHeader);
    }
    if (!m_rows.HeaderReadable(r, pProblem)) {
        return false;
    }
    m_columns.clear();
    std::vector<std::string> names;
    std::array<bool, kColumnCount> seen{};
    const std::vector<std::string>& header = records.Fields();
    // Any empty, unknown or repeated name refuses the whole header at its 1-based column. Names
    // are trimmed and lower-cased first, so two cells that differ only in case or edge spaces
    // count as a duplicate.
    for (size_t c = 0; c < header.size(); ++c) {
        const std::string name = Lower(Trimmed(header[c]));
        const auto nColumn = static_cast<int64_t>(c + 1);
        if (name.empty()) {
            return fail(EProblem::EmptyColumnName, {}, nColumn);
        }
        const auto it = std::find_if(kColumns.begin(), kColumns.end(),
                                     [&](const CColumn& column) { return name == column.name; });
        if (it == kColumns.end()) {
            return fail(EProblem::UnknownColumn, QuotedValue(FromUtf8(header[c])).mid(1).chopped(1),
                        nColumn);
        }
        const auto kind = static_cast<size_t>(it - kColumns.begin());
        if (seen[kind]) {
            return fail(EProblem::DuplicateColumn, QLatin1String(it->name), nColumn);
        }
        seen[kind] = true;
        m_columns.push_back(static_cast<int>(kind));
        names.emplace_back(it->name);
    }
    // Canonical names are handed over in file order, one for each entry of m_columns.
    m_rows.SetColumns(std::move(names));
    return true;
}

// *pSite is written only after every cell and row check has passed, so it is unchanged for Bad,
// End and Stop.
CSiteCsvReader::ERow CSiteCsvReader::Next(CSiteInput* pSite, CReadProblem* pProblem) {
    switch (m_rows.Next(pProblem)) {
    case CCsvRowReader::ERow::Row:
        break;
    case CCsvRowReader::ERow::Bad:
        return ERow::Bad;
    case CCsvRowReader::ERow::End:
        return ERow::End;
    case CCsvRowReader::ERow::Stop:
        return ERow::Stop;
    }
    CSiteCsvRow row;
    // Cell checks stop at the first bad cell, so each row reports at most one problem.
    if (const std::optional<ERow> bad = ReadCells(row, pProblem)) {
        return *bad;
    }
    if (const std::optional<ERow> bad = FinishRow(row, pProblem)) {
        return *bad;
    }
    *pSite = std::move(row.site);
    return ERow::Site;
}

// kKinds is indexed by the link problem's kind, so its order must follow that kind's values. The
// link column is looked up in kColumns and then in the header; ColumnOf gives 0 when the file
// lacks it.
CSiteCsvReader::ERow CSiteCsvReader::BadLink(const CLinkCellProblem& link, CReadProblem* pProblem) {
    static constexpr EProblem kKinds[] = {EProblem::NotNumber,        EProblem::NotWhole,
                                          EProblem::NotFlag,          EProblem::OutOfRange,
                                          EProblem::UnknownValue,     EProblem::LinkConflict,
                                          EProblem::LinkWithoutUplink};
    const auto it = std::find_if(kColumns.begin(), kColumns.end(), [&](const CColumn& column) {
        return column.cell == ECell::Link && column.nIndex == static_cast<int>(link.column);
    });
    return Problem(pProblem, kKinds[static_cast<size_t>(link.kind)],
                   ColumnOf(static_cast<int>(it - kColumns.begin())),
                   QString::fromStdString(link.strDetail));
}

std::optional<CSiteCsvReader::ERow> CSiteCsvReader::ReadCells(CSiteCsvRow& row,
                                                              CReadProblem* pProblem) {
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const CColumn& column = kColumns[static_cast<size_t>(m_columns[c])];
        const std::string& cell = m_rows.Fields()[c];
        // Numbers with a decimal comma read as with a point; texts stay as they are.
        std::string number;
        // With the ";" separator, commas in non-text cells become points, so "0,25" reads as 0.25.
        // Only a copy is changed, and text cells keep their commas.
        if (m_bDecimalComma && column.cell != ECell::Text && cell.find(',') != std::string::npos) {
            number = cell;
            std::replace(number.begin(), number.end(), ',', '.');
        }
        const std::string& text = number.empty() ? cell : number;
        const auto nColumn = static_cast<int64_t>(c + 1);
        CCell problem;
        switch (column.cell) {
        case ECell::Text:
            problem =
                ReadText(SiteField(static_cast<ESiteField>(column.nIndex)), text, row.site.request);
            break;
        case ECell::Role:
            problem = ReadRole(text, nColumn, row);
            break;
        case ECell::Share:
            problem = ReadShare(text, nColumn, row);
            break;
        case ECell::Whole:
            problem = ReadWhole(column.nIndex, text, row);
            break;
        case ECell::Traffic:
            problem = ReadTraffic(TrafficField(static_cast<ETrafficField>(column.nIndex)), text,
                                  nColumn, row);
            break;
        case ECell::Link: {
            CLinkCellProblem link;
            // A link cell problem returns at once through BadLink, bypassing the CCellProblem path
            // below.
            if (!row.link.Set(static_cast<ELinkColumn>(column.nIndex), text, &link)) {
                return BadLink(link, pProblem);
            }
            break;
        }
        }
        // The value is cleared for cells that are not UTF-8, so their bytes do not reach the
        // message.
        if (problem) {
            const ERow bad = Problem(pProblem, problem->kind, nColumn, problem->strDetail);
            if (pProblem != nullptr) {
                pProblem->nLimit = problem->nLimit;
                if (problem->bNoValue) {
                    pProblem->strValue.clear();
                }
            }
            return bad;
        }
    }
    return std::nullopt;
}

// The order matters: traffic figures are checked before CallsFromTraffic derives calls from them,
// and the default name is set before TakeRole records a hub by that name. An unnamed row is named
// from the file's base name and m_rows.Line(), for example "sites.csv:7".
std::optional<CSiteCsvReader::ERow> CSiteCsvReader::FinishRow(CSiteCsvRow& row,
                                                              CReadProblem* pProblem) {
    if (const std::optional<ERow> bad = CheckTraffic(row, pProblem)) {
        return bad;
    }
    CLinkCellProblem link;
    if (!row.link.Finish(&row.site.request.link, &link)) {
        return BadLink(link, pProblem);
    }
    if (const std::optional<ERow> bad = CallsFromTraffic(row, pProblem)) {
        return bad;
    }
    CSizingRequest& request = row.site.request;
    if (request.strSite.empty()) {
        request.strSite = (m_strBaseName + u':' + QString::number(m_rows.Line())).toStdString();
    }
    return TakeRole(row, pProblem);
}

// The traffic's figures together: one way of giving it, shares that leave the WAN nothing
// below zero (an internal share without a trunk share leaves the rest to the trunk), at most
// 1 E a user.
std::optional<CSiteCsvReader::ERow> CSiteCsvReader::CheckTraffic(CSiteCsvRow& row,
                                                                 CReadProblem* pProblem) {
    CTrafficInput& traffic = row.site.request.traffic;
    const int64_t nMinutes = row.Given(ETrafficField::Minutes);
    const int64_t nTrunkShare = row.Given(ETrafficField::TrunkShare);
    const int64_t nInternalShare = row.Given(ETrafficField::InternalShare);
    // Minutes and erlangs per user are two ways of giving traffic. The problem points at the
    // minutes column and names the erlangs column.
    if (nMinutes > 0 && row.Given(ETrafficField::ErlangsPerUser) > 0) {
        return Problem(
            pProblem, EProblem::TwoWaysOfTraffic, nMinutes,
            QLatin1String(TrafficColumnName(TrafficField(ETrafficField::ErlangsPerUser))));
    }
    // An internal share given alone leaves the rest to the trunk: an internal share of 0.3 gives a
    // trunk share of 0.7.
    if (nInternalShare > 0 && nTrunkShare == 0) {
        traffic.dTrunkShare = 1.0 - traffic.dInternalShare;
    }
    if (!SharesFit(traffic.dInternalShare, traffic.dTrunkShare)) {
        const ERow bad = Problem(pProblem, EProblem::SharesOverOne,
                                 nTrunkShare > 0 ? nTrunkShare : nInternalShare);
        if (pProblem != nullptr) {
            const CReadProblem shares = SharesProblem(traffic.dInternalShare, traffic.dTrunkShare);
            pProblem->strField.clear();
            pProblem->strValue = shares.strValue;
            pProblem->strDetail = shares.strDetail;
        }
        return bad;
    }
    // Runs only when minutes were given; the report shows the computed erlangs per user against
    // the limit of 1.
    if (nMinutes > 0 && !TrafficInputValid(traffic)) {
        const ERow bad = Problem(pProblem, EProblem::BadTraffic, nMinutes);
        if (pProblem != nullptr) {
            pProblem->strValue = PastLimitText(ErlangsPerUser(traffic), 1.0);
        }
        return bad;
    }
    return std::nullopt;
}

// Calls the row leaves empty where it gives users come from its traffic.
std::optional<CSiteCsvReader::ERow> CSiteCsvReader::CallsFromTraffic(CSiteCsvRow& row,
                                                                     CReadProblem* pProblem) {
    // Nothing is derived unless a users column was given and at least one of the trunk and WAN
    // calls was left empty.
    if (row.Given(ETrafficField::Users) == 0 || (!row.emptyCalls[0] && !row.emptyCalls[1])) {
        return std::nullopt;
    }
    CSizingRequest& request = row.site.request;
    const CTrafficChannels channels = ChannelsForTraffic(request.traffic);
    // Every figure was checked above; a traffic the sizing still refuses is told, never taken
    // as -1 calls.
    if (channels.nTrunkCalls < 0 || channels.nWanCalls < 0) {
        const ERow bad = Problem(pProblem, EProblem::BadTraffic);
        if (pProblem != nullptr) {
            pProblem->strField =
                QLatin1String(TrafficColumnName(TrafficField(ETrafficField::Users)));
            pProblem->strValue = QString::number(ErlangsPerUser(request.traffic), 'g', 4);
        }
        return bad;
    }
    // Beyond what any requirement may hold, the site is told rather than sized with numbers
    // the program refuses everywhere else.
    const std::array<int32_t, 2> calls = {channels.nTrunkCalls, channels.nWanCalls};
    // kColumns indexes of the trunk and WAN call columns, used for ColumnOf and for the column
    // name.
    const std::array<int, 2> kinds = {KindOfMix(&CMix::nTrunkCalls), KindOfMix(&CMix::nWanCalls)};
    for (size_t k = 0; k < 2; ++k) {
        // Only derived counts are tested here, because calls typed in the row were already bounded
        // by ReadWhole.
        if (row.emptyCalls[k] && calls[k] > kRequirementMax) {
            const ERow bad = Problem(pProblem, EProblem::TooManyCalls, ColumnOf(kinds[k]));
            if (pProblem != nullptr) {
                pProblem->strField = QLatin1String(kColumns[static_cast<size_t>(kinds[k])].name);
                pProblem->strValue = QString::number(calls[k]);
                pProblem->nLimit = kRequirementMax;
            }
            return bad;
        }
    }
    // Reached only after every check passes; each empty call count then takes the derived value
    // and is marked as coming from traffic.
    row.site.traffic = channels;
    // Calls the row leaves to its traffic come from it, and say so on the page.
    if (row.emptyCalls[0]) {
        request.requirement.nTrunkCalls = channels.nTrunkCalls;
        request.eTrunkCallsFrom = ECallSource::Traffic;
    }
    if (row.emptyCalls[1]) {
        request.requirement.nWanCalls = channels.nWanCalls;
        request.eWanCallsFrom = ECallSource::Traffic;
    }
    row.site.bCallsFromTraffic = true;
    // The traffic sized the site: an input of its sizing, as typed in the window, so its
    // report says the busy hour the summary and the text say.
    request.bTrafficEntered = true;
    return std::nullopt;
}

// One hub a project; its calls to the public network are its own trunk's.
std::optional<CSiteCsvReader::ERow> CSiteCsvReader::TakeRole(CSiteCsvRow& row,
                                                             CReadProblem* pProblem) {
    if (row.site.role.eRole != ESiteRole::Hub) {
        return std::nullopt;
    }
    // A hub with a non-zero breakout share is refused, while a given share of 0 passes.
    if (row.nBreakoutColumn > 0 && row.site.role.dBreakoutShare != 0.0) {
        return Problem(pProblem, EProblem::BreakoutOnHub, row.nBreakoutColumn);
    }
    // m_hubSite persists across Next calls, so a second hub in the file is refused and the problem
    // names the first.
    if (m_hubSite) {
        return Problem(pProblem, EProblem::SecondHub, row.nRoleColumn,
                       QString::fromStdString(*m_hubSite));
    }
    m_hubSite = row.site.request.strSite;
    return std::nullopt;
}
