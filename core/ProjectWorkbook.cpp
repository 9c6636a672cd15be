/*
 * Builds a project's spreadsheet. The constructor writes both sheets' headings. Each Add writes
 * one site's row and folds its bill into m_totals. Commit then writes the totals, the optional
 * quote and compare sheets, and saves. m_nRow is the last row written on the sites' sheet, with
 * row 0 for the headings, so the totals' formula ranges run from spreadsheet row 2 to m_nRow + 1.
 * Every Add must come before Commit, and a workbook with no rows is refused.
 */
#include "core/ProjectWorkbook.h"

#include "core/CompareSheet.h"
#include "core/ProjectWorkbookTexts.h"
#include "core/QuoteSheet.h"
#include "core/SummaryTexts.h"
#include "core/Verdict.h"
#include "io/MixFields.h"
#include "io/SizingFile.h"
#include "io/Workbook.h"
#include "model/Catalogue.h"

#include <array>
#include <map>
#include <string>

namespace {

namespace T = ProjectWorkbookTexts;
using Text = CBilingualText;

// The sites' sheet's columns, left to right; the requirement's ten take kMixFields' order.
enum EColumn : int32_t {
    kSiteColumn,
    kRoleColumn,
    kFirstMixColumn,
    // The model column follows the requirement's columns. With ten mix fields those fill columns 2
    // to 11 and the model lands on column 12 (letter M), and every later column moves if
    // kMixFields changes size.
    kModelColumn = kFirstMixColumn + static_cast<int32_t>(kMixFields.size()),
    kCarriedColumn,
    kNearestColumn,
    kIpPhoneLicenceColumn,
    kG729LicenceColumn,
    kRecordingLicenceColumn,
    kMemoryColumn,
    kFullestColumn,
    kFullestNameColumn,
    kLinkCallsColumn,
    kPerCallColumn,
    kNeededUpColumn,
    kNeededDownColumn,
    kAllowedUpColumn,
    kLinkFitsColumn,
    kShortColumn,
    // kColumnCount is the number of columns, checked against the workbook's limit when Commit is
    // compiled.
    kColumnCount,
};

// The requirement's columns are named as the summary names its figures, in kMixFields' order.
constexpr std::array<SummaryTexts::ECapacity, kMixFields.size()> kMixNames = {
    SummaryTexts::ECapacity::IpPhones,    SummaryTexts::ECapacity::AnalogPhones,
    SummaryTexts::ECapacity::Aa,          SummaryTexts::ECapacity::VirtualExt,
    SummaryTexts::ECapacity::TrunkCalls,  SummaryTexts::ECapacity::WanCalls,
    SummaryTexts::ECapacity::FaxSessions, SummaryTexts::ECapacity::AaCalls,
    SummaryTexts::ECapacity::VmSessions,  SummaryTexts::ECapacity::RecordingSessions,
};

// A fixed column's heading text and width. The requirement's columns are headed in the constructor
// instead, since their names come from the summary's texts.
struct CColumnHeading {
    EColumn column;
    const Text* text;
    double dWidth;
};

const CColumnHeading kHeadings[] = {
    {kSiteColumn, &T::kSite, 24},
    {kRoleColumn, &T::kRole, 10},
    {kModelColumn, &T::kModel, 10},
    {kCarriedColumn, &T::kCarried, 12},
    {kNearestColumn, &T::kNearest, 12},
    {kIpPhoneLicenceColumn, &T::kIpPhoneLicence, 14},
    {kG729LicenceColumn, &T::kG729Licence, 14},
    {kRecordingLicenceColumn, &T::kRecordingLicence, 14},
    {kMemoryColumn, &T::kExternalMemory, 12},
    {kFullestColumn, &T::kFullestBudget, 12},
    {kFullestNameColumn, &T::kFullestBudgetName, 22},
    {kLinkCallsColumn, &T::kLinkCalls, 12},
    {kPerCallColumn, &T::kPerCallKbps, 12},
    {kNeededUpColumn, &T::kNeededUpKbps, 12},
    {kNeededDownColumn, &T::kNeededDownKbps, 12},
    {kAllowedUpColumn, &T::kAllowedUpKbps, 12},
    {kLinkFitsColumn, &T::kLinkFits, 12},
    {kShortColumn, &T::kShortKbps, 12},
};

// The totals' sheet's columns.
enum ETotalsColumn : int32_t { kWhatColumn, kOfColumn, kCountColumn };

// Each kbit/s figure is written with one decimal.
constexpr int kKbpsDecimals = 1;

// A column's letters: A … Z, AA …
std::string Letters(int32_t nColumn) {
    std::string letters;
    // Counts in base 26 with no zero digit. Column 27 gives n = 28, which appends 'B' ((28 − 1) %
    // 26 = 1), then n = 27 / 26 = 1, which puts 'A' in front: "AB".
    for (int32_t n = nColumn + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

std::string ModelName(int32_t nProduct) {
    // The index is not range-checked here. Add checks it against kProductCount first, and
    // WriteTotals only loops within that range.
    return std::string(Catalogue()[static_cast<size_t>(nProduct)].name);
}

} // namespace

// The row keeps the link's verdict as of today, which may be empty; Add then leaves that row's
// link figures blank.
CWorkbookSite WorkbookSiteOf(const CSiteResult& site, const CSiteRole& role, bool bInProject) {
    CWorkbookSite row;
    row.bill = SiteBillOf(site, role);
    row.requirement = site.request.requirement;
    row.link = site.link.today;
    row.bInProject = bInProject;
    return row;
}

// The sites' sheet is added before the totals so it comes first; the quote and compare sheets,
// added in Commit, follow both. Headings go on row 0, which stays frozen.
CProjectWorkbook::CProjectWorkbook(const QString& strPath, ELanguage language)
    : m_pBook(std::make_unique<CWorkbook>(strPath)), m_language(language) {
    CWorkbook& book = *m_pBook;
    m_nSites = book.AddSheet(T::kSitesSheet.In(language));
    m_nTotals = book.AddSheet(T::kTotalsSheet.In(language));
    book.FreezeTopRow(m_nSites);
    book.FreezeTopRow(m_nTotals);
    // The requirement's headings use the summary's names in kMixFields' order, each 12 wide.
    for (size_t i = 0; i < kMixFields.size(); ++i) {
        const int32_t nColumn = kFirstMixColumn + static_cast<int32_t>(i);
        book.Text(m_nSites, 0, nColumn, SummaryTexts::CapacityName(kMixNames[i])->In(language),
                  true);
        book.ColumnWidth(m_nSites, nColumn, nColumn, 12);
    }
    for (const CColumnHeading& h : kHeadings) {
        book.Text(m_nSites, 0, h.column, h.text->In(language), true);
        book.ColumnWidth(m_nSites, h.column, h.column, h.dWidth);
    }
    book.ColumnWidth(m_nTotals, kWhatColumn, kWhatColumn, 34);
    // The "of" and count columns sit side by side, so one call gives both the same width.
    book.ColumnWidth(m_nTotals, kOfColumn, kCountColumn, 12);
}

CProjectWorkbook::~CProjectWorkbook() = default;

void CProjectWorkbook::Add(const CWorkbookSite& site) {
    CWorkbook& book = *m_pBook;
    const CSiteBill& bill = site.bill;
    // The totals are updated before the row is written, so Totals() covers every site added so
    // far.
    m_totals.Add(bill);
    // Pre-increment puts the first site on row 1, just below the headings.
    const int32_t nRow = ++m_nRow;
    const int nSheet = m_nSites;
    book.Text(nSheet, nRow, kSiteColumn, bill.strSite);
    // Outside a project with a hub the role cell stays empty.
    if (site.bInProject) {
        book.Text(nSheet, nRow, kRoleColumn,
                  (bill.role.eRole == ESiteRole::Hub ? T::kHub : T::kBranch).In(m_language));
    }
    // Each requirement figure is read through kMixFields' member pointer, in column order.
    for (size_t i = 0; i < kMixFields.size(); ++i) {
        book.Number(nSheet, nRow, kFirstMixColumn + static_cast<int32_t>(i),
                    site.requirement.*kMixFields[i].value);
    }
    // The model and licences are quoted where a model carries the site or the user chose
    // one, as the totals count them; otherwise the nearest model says how far off it is.
    const CConfiguration& c = bill.configuration;
    // Guards the model index: a negative or too-large value names no model.
    const bool bModel = c.nProduct >= 0 && c.nProduct < kProductCount;
    // A site no model carries but whose model the user chose is still quoted, and then its
    // nearest-model cell stays empty.
    const bool bQuoted = (bill.bCarried || bill.bChosen) && bModel;
    if (bQuoted) {
        book.Text(nSheet, nRow, kModelColumn, ModelName(c.nProduct));
    }
    book.Boolean(nSheet, nRow, kCarriedColumn, bill.bCarried);
    if (!bQuoted && bill.nNearest >= 0 && bill.nNearest < kProductCount) {
        book.Text(nSheet, nRow, kNearestColumn, ModelName(bill.nNearest));
    }
    // The licence and memory cells are filled only for quoted rows, so the totals' COUNTIFs over
    // these columns see just those sites.
    if (bQuoted) {
        book.Number(nSheet, nRow, kIpPhoneLicenceColumn, c.nIpPhonesKey);
        book.Number(nSheet, nRow, kG729LicenceColumn, c.nG729Key);
        book.Number(nSheet, nRow, kRecordingLicenceColumn, c.nRecordingKey);
        book.Number(nSheet, nRow, kMemoryColumn, ExternalMemoryMB(c.nExternalMemoryIndex));
    }
    // A negative percentage leaves the cell blank.
    if (bill.nFullestPercent >= 0) {
        book.Number(nSheet, nRow, kFullestColumn, bill.nFullestPercent);
    }
    if (bill.bFullest) {
        book.Text(nSheet, nRow, kFullestNameColumn,
                  Verdict::BudgetName(bill.fullest.limit, m_language).toStdString());
    }
    // Sites without a link leave every link column blank, so COUNTA over the fits column counts
    // only sites with one.
    if (bill.bLink) {
        // The figures come from the row's verdict, while fit and shortfall come from the bill.
        // Either one may be absent without the other.
        if (site.link) {
            const CLinkVerdict& v = *site.link;
            book.Number(nSheet, nRow, kLinkCallsColumn, v.nCalls);
            book.Number(nSheet, nRow, kPerCallColumn, v.call.dPeakKbps, kKbpsDecimals);
            book.Number(nSheet, nRow, kNeededUpColumn, v.up.dNeededKbps, kKbpsDecimals);
            book.Number(nSheet, nRow, kNeededDownColumn, v.down.dNeededKbps, kKbpsDecimals);
            book.Number(nSheet, nRow, kAllowedUpColumn, v.up.dAllowedKbps, kKbpsDecimals);
        }
        // A link that cannot be judged carries nothing.
        const bool bFits = bill.link && bill.link->bFits;
        // A site with a link but no judgement still gets FALSE here, so the totals' "links that
        // miss" formula counts it.
        book.Boolean(nSheet, nRow, kLinkFitsColumn, bFits);
        // A shortfall is written only for a judged link that does not fit.
        if (bill.link && !bFits) {
            book.Number(nSheet, nRow, kShortColumn, bill.link->dShortfallKbps, kKbpsDecimals);
        }
    }
}

// Writes the totals' sheet. Each count is a formula over the sites' sheet and also carries the
// value the program computed as the cell's stored result.
void CProjectWorkbook::WriteTotals() {
    CWorkbook& book = *m_pBook;
    const int nSheet = m_nTotals;
    ELanguage language = m_language;
    // A column of the sites' rows, as the formulas name it: 'Sites'!$M$2:$M$4.
    const std::string sheet = std::string("'") + T::kSitesSheet.In(language) + "'!";
    const auto range = [&](int32_t nColumn) {
        const std::string letters = Letters(nColumn);
        // With three sites (m_nRow = 3), the model column gives 'Sites'!$M$2:$M$4.
        return sheet + "$" + letters + "$2:$" + letters + "$" + std::to_string(m_nRow + 1);
    };
    int32_t nRow = 0;
    book.Text(nSheet, nRow, kWhatColumn, T::kTotal.In(language), true);
    book.Text(nSheet, nRow, kOfColumn, T::kOf.In(language), true);
    book.Text(nSheet, nRow, kCountColumn, T::kCount.In(language), true);

    ++nRow;
    book.Text(nSheet, nRow, kWhatColumn, T::kSites.In(language));
    // ROWS over the site column equals the number of rows added.
    book.Formula(nSheet, nRow, kCountColumn, "ROWS(" + range(kSiteColumn) + ")",
                 static_cast<double>(m_totals.nSites));

    // Each row counts the sites whose cell in the column equals the row's "of" cell.
    const auto countOf = [&](const Text& what, int32_t nColumn, auto writeOf, int64_t nCount) {
        ++nRow;
        book.Text(nSheet, nRow, kWhatColumn, what.In(language));
        writeOf(nRow);
        // The criterion is the "of" cell on the same row, in 1-based numbering. Row index 2
        // compares against cell B3.
        book.Formula(nSheet, nRow, kCountColumn,
                     "COUNTIF(" + range(nColumn) + "," + Letters(kOfColumn) +
                         std::to_string(nRow + 1) + ")",
                     static_cast<double>(nCount));
    };
    // There is one row per catalogue model, including models that no site uses.
    for (int32_t nProduct = 0; nProduct < kProductCount; ++nProduct) {
        countOf(
            T::kSitesPerModel, kModelColumn,
            [&](int32_t n) { book.Text(nSheet, n, kOfColumn, ModelName(nProduct)); },
            m_totals.sitesPerModel[static_cast<size_t>(nProduct)]);
    }
    // Writes one row per distinct size in the map, in ascending key order.
    const auto sizes = [&](const Text& what, int32_t nColumn,
                           const std::map<int32_t, int64_t>& counts, bool bMemory) {
        for (const auto& [nSize, nCount] : counts) {
            // Memory is counted by index but the sites' sheet shows megabytes, so the index is
            // converted first; otherwise the COUNTIF would never match.
            const double dShown = bMemory ? ExternalMemoryMB(nSize) : nSize;
            countOf(
                what, nColumn, [&](int32_t n) { book.Number(nSheet, n, kOfColumn, dShown); },
                nCount);
        }
    };
    sizes(T::kIpPhoneLicences, kIpPhoneLicenceColumn, m_totals.ipPhoneLicences, false);
    sizes(T::kG729Licences, kG729LicenceColumn, m_totals.g729Licences, false);
    sizes(T::kRecordingLicences, kRecordingLicenceColumn, m_totals.recordingLicences, false);
    sizes(T::kExternalMemories, kMemoryColumn, m_totals.externalMemory, true);

    ++nRow;
    book.Text(nSheet, nRow, kWhatColumn, T::kNotCarried.In(language));
    // Every row has a Boolean in the carried column, so FALSE counts the sites no model carries.
    book.Formula(nSheet, nRow, kCountColumn, "COUNTIF(" + range(kCarriedColumn) + ",FALSE)",
                 static_cast<double>(m_totals.notCarried.size()));
    ++nRow;
    book.Text(nSheet, nRow, kWhatColumn, T::kLinks.In(language));
    // COUNTA counts the non-empty fits cells, which exist only for sites with a link.
    book.Formula(nSheet, nRow, kCountColumn, "COUNTA(" + range(kLinkFitsColumn) + ")",
                 static_cast<double>(m_totals.nLinks));
    ++nRow;
    book.Text(nSheet, nRow, kWhatColumn, T::kLinksMissing.In(language));
    book.Formula(nSheet, nRow, kCountColumn, "COUNTIF(" + range(kLinkFitsColumn) + ",FALSE)",
                 static_cast<double>(m_totals.linksMissing.size()));
}

// The totals are written first so they precede the quote and compare sheets. Saving comes last.
bool CProjectWorkbook::Commit(QString* pError, ELanguage messageLanguage) {
    static_assert(kColumnCount <= CWorkbook::kMaxColumns);
    // With no rows nothing is written or saved, and a null pError simply gets no reason.
    if (m_nRow == 0) {
        if (pError != nullptr) {
            *pError = QString::fromUtf8(T::kNoSite.In(messageLanguage));
        }
        return false;
    }
    WriteTotals();
    // The quote sheet needs both the quote and its price list.
    if (m_pQuote != nullptr && m_pPriceList != nullptr) {
        WriteQuoteSheet(*m_pBook, *m_pQuote, *m_pPriceList, m_language);
    }
    // The label's column and one an alternative.
    if (m_pCompare != nullptr && m_pCompare->headers.size() >= 3) {
        WriteCompareSheet(*m_pBook, *m_pCompare, m_pComparePrices, m_language);
    }
    // The workbook's own Commit gives the result and fills in any reason.
    return m_pBook->Commit(pError, messageLanguage);
}
