/*
 * Draws the quote page and the compare page through a CSheetFlow. ReportExtrasOf gathers from the
 * project state what these pages need. AddQuoteAndCompare adds the quote page when the extras hold
 * a quote and the sizing priced one, then the compare page when the extras compare alternatives.
 * The quote page tabulates each line with its list text escaped, then the sums and the unpriced
 * items. The compare page splits many alternatives over several tables, each of which repeats the
 * first alternative.
 */
#include "report/QuotePages.h"

#include "core/Alternatives.h"
#include "core/ProjectState.h"
#include "core/QuoteWords.h"
#include "core/QuoteWordsTexts.h"
#include "io/BilingualTextQt.h"
#include "io/SafeTextQt.h"
#include "report/ReportTexts.h"
#include "report/SheetFlow.h"

#include <algorithm>

namespace {

// Item, part number, description, quantity, unit price, amount, sites.
const std::vector<double> kQuoteShares = {0.24, 0.12, 0.16, 0.10, 0.14, 0.15, 0.09};
// Quantity, unit price, amount and sites are right-aligned; the text columns are not.
const std::vector<bool> kQuoteRight = {false, false, false, true, true, true, true};

// Alternatives a compare table holds beside its labels: more would leave each too narrow to
// read, so the rest go to tables of their own.
constexpr size_t kAlternativesPerTable = 4;
// The label column takes a quarter of the width, and the rest is split evenly: with four
// alternatives, each gets 0.1875.
constexpr double kLabelShare = 0.25;

// The page's title in the text shown above a table's continuation.
QString Continued(const QString& title, ELanguage language) {
    return Tr(ReportTexts::kContinued, language).arg(title);
}

// The alternatives each compare table shows: all where they fit, else the first (which the
// marks compare with) beside each few of the others.
std::vector<std::vector<size_t>> CompareGroups(size_t nAlternatives) {
    std::vector<std::vector<size_t>> groups;
    // When they fit, one table holds them all; zero alternatives gives one empty group.
    if (nAlternatives <= kAlternativesPerTable) {
        std::vector<size_t> all(nAlternatives);
        for (size_t i = 0; i < nAlternatives; ++i) {
            all[i] = i;
        }
        groups.push_back(std::move(all));
        return groups;
    }
    // Each later table takes three of the others beside the first. Eight alternatives give
    // {0,1,2,3}, {0,4,5,6} and {0,7}.
    for (size_t i = 1; i < nAlternatives; i += kAlternativesPerTable - 1) {
        std::vector<size_t> group = {0};
        for (size_t j = i; j < std::min(nAlternatives, i + kAlternativesPerTable - 1); ++j) {
            group.push_back(j);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

CReportExtras ReportExtrasOf(const CProjectState& state, const CSizingFile& current,
                             ELanguage language) {
    CReportExtras extras;
    extras.quote = state.quote;
    if (state.quote) {
        extras.quotedLine = Alternatives::QuotedLine(state, state.nAlternative, language);
    }
    // The compare page needs at least two alternatives to compare.
    if (Alternatives::Count(state) >= 2) {
        extras.alternatives = Alternatives::Compared(state, current, language);
    }
    return extras;
}

bool AddQuotePage(CReportSheets& sheets, const CProjectQuote& quote, const CKeptQuote& kept,
                  const QString& quotedLine, ELanguage language, QDate date) {
    const ELanguage n = language;
    const CPriceList& list = kept.list;
    CSheetFlow flow(sheets, n, date);
    const QString title = Tr(QuoteWordsTexts::kHeading, n);
    if (!flow.Title(title) ||
        !flow.Paragraph(QuoteWords::ListRead(kept.strListDate, list, n), 10) ||
        !flow.Paragraph(quotedLine, 10) || !flow.Gap(6)) {
        return false;
    }
    CFlowTable table;
    table.shares = kQuoteShares;
    table.rightAligned = kQuoteRight;
    table.continued = Continued(title, n);
    // The unit price and amount headers are filled with an empty string where their text leaves a
    // placeholder.
    table.headers = {Tr(QuoteWordsTexts::kItem, n),
                     Tr(QuoteWordsTexts::kPartNumberHeading, n),
                     Tr(QuoteWordsTexts::kDescription, n),
                     Tr(QuoteWordsTexts::kQuantity, n),
                     Tr(QuoteWordsTexts::kUnitPrice, n).arg(QString()),
                     Tr(QuoteWordsTexts::kAmount, n).arg(QString()),
                     Tr(QuoteWordsTexts::kSites, n)};
    for (const CQuoteLine& line : quote.lines) {
        // An item missing from the list gets empty part number and description cells.
        const CPrice* pPrice = list.PriceOf(line.item);
        // The list's names, part numbers and descriptions are data: one line each.
        const auto data = [](const std::string& text) {
            return SafeText::Escaped(QString::fromStdString(text));
        };
        // An unpriced line shows the no-price text as its unit price, leaves its amount empty and
        // marks the fifth cell, the unit price.
        table.rows.push_back(
            {{SafeText::Escaped(QuoteWords::ItemName(line.item, list, n)),
              pPrice != nullptr ? data(pPrice->strPartNumber) : QString(),
              pPrice != nullptr ? data(pPrice->strDescription) : QString(),
              QString::number(line.nQuantity),
              line.bPriced ? QuoteWords::Money(line.nUnitCents, list.strCurrency, n)
                           : Tr(QuoteWordsTexts::kNoPriceCell, n),
              line.bPriced ? QuoteWords::Money(line.nAmountCents, list.strCurrency, n) : QString(),
              QString::number(line.nSites)},
             false,
             {false, false, false, false, !line.bPriced}});
    }
    // A quote with no lines draws no table, only its sums below.
    if (!table.rows.empty() && !flow.Table(table)) {
        return false;
    }
    // The sums below the table, then each item without a price named, as the Quote tab.
    QStringList totals = QuoteWords::Lines(quote, list, n);
    // The first entry for each quote line is dropped, since the table already shows it, leaving
    // the sums.
    totals = totals.mid(static_cast<qsizetype>(quote.lines.size()));
    for (const CQuoteItem& item : quote.missing) {
        totals << Tr(QuoteWordsTexts::kNoPrice, n)
                      .arg(SafeText::Escaped(QuoteWords::ItemName(item, list, n)));
    }
    if (!flow.Gap(8)) {
        return false;
    }
    const QString total = QuoteWords::Total(quote, list, n);
    for (const QString& line : totals) {
        // Only the line equal to the total is drawn bold.
        if (!flow.Paragraph(line, 10, line == total)) {
            return false;
        }
    }
    return flow.End();
}

bool AddComparePage(CReportSheets& sheets, const CCompareContent& content, ELanguage language,
                    QDate date) {
    CSheetFlow flow(sheets, language, date);
    if (!flow.Title(content.title)) {
        return false;
    }
    // The first header labels the rows and each further one names an alternative, so empty headers
    // give none.
    const size_t nAlternatives =
        content.headers.isEmpty() ? 0 : static_cast<size_t>(content.headers.size()) - 1;
    const std::vector<std::vector<size_t>> groups = CompareGroups(nAlternatives);
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<size_t>& group = groups[g];
        CFlowTable table;
        table.shares.push_back(kLabelShare);
        table.headers << content.headers.value(0);
        for (const size_t i : group) {
            table.shares.push_back((1.0 - kLabelShare) / static_cast<double>(group.size()));
            table.headers << content.headers.value(static_cast<qsizetype>(i) + 1);
        }
        table.continued = Continued(content.title, language);
        for (const CCompareRow& row : content.rows) {
            // The label cell is never marked.
            CFlowRow flowRow{{row.label}, false, {false}};
            for (const size_t i : group) {
                // A row shorter than the alternatives shows an empty, unmarked cell.
                const CCompareCell cell = i < row.cells.size() ? row.cells[i] : CCompareCell{};
                flowRow.cells << cell.text;
                flowRow.marked.push_back(cell.bDiffers);
            }
            table.rows.push_back(std::move(flowRow));
        }
        // Each table after the first is introduced by the continued title, in bold.
        if (g > 0 && !flow.Paragraph(table.continued, 11, true)) {
            return false;
        }
        if (!flow.Table(table) || !flow.Gap(6)) {
            return false;
        }
    }
    // The legend comes once, after every table.
    return flow.Paragraph(content.legend) && flow.End();
}

bool AddQuoteAndCompare(CReportSheets& sheets, const CProjectQuote* pQuote,
                        const CReportExtras& extras, ELanguage language) {
    // A quote page needs both the kept quote and the priced one.
    if (extras.quote && pQuote != nullptr &&
        !AddQuotePage(sheets, *pQuote, *extras.quote, extras.quotedLine, language)) {
        return false;
    }
    if (!extras.Compares()) {
        return true;
    }
    // Without a quote, the compare is priced with no list and default terms.
    const CPriceList* pList = extras.quote ? &extras.quote->list : nullptr;
    const CQuoteTerms terms = extras.quote ? extras.quote->terms : CQuoteTerms{};
    return AddComparePage(sheets, CompareContent(extras.alternatives, pList, terms, language),
                          language);
}
