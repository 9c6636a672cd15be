/*
 * Writes compare content into a new workbook sheet. It starts with a frozen heading row, then one
 * sheet row per compare row, and ends with the legend. Price-row cells go in as numbers, with an
 * extra row beneath that counts each total's unpriced items. Texts are flattened to one line
 * before writing.
 */
#include "core/CompareSheet.h"

#include "core/ProjectWorkbookTexts.h"
#include "core/QuoteWordsTexts.h"
#include "io/BilingualTextQt.h"
#include "io/Workbook.h"

#include <string>

namespace {

constexpr int kMoneyDecimals = 2;

// A cell's lines (a project's totals) side by side: a cell's line break would be shown
// escaped.
std::string OneLine(const QString& text) {
    // E.g. two totals lines "a\nb" become "a; b".
    return QString(text).replace(u'\n', QStringLiteral("; ")).toStdString();
}

} // namespace

void WriteCompareSheet(CWorkbook& book, const CCompareContent& content, const CPriceList* pList,
                       ELanguage language) {
    const int nSheet = book.AddSheet(ProjectWorkbookTexts::kCompareSheet.In(language));
    // If the workbook cannot add the sheet, nothing is written.
    if (nSheet < 0) {
        return;
    }
    const auto nColumns = static_cast<int32_t>(content.headers.size());
    for (int32_t nColumn = 0; nColumn < nColumns; ++nColumn) {
        book.Text(nSheet, 0, nColumn, OneLine(content.headers[nColumn]), true);
    }
    book.FreezeTopRow(nSheet);
    book.ColumnWidth(nSheet, 0, 0, 34);
    // Column 0 holds the row labels; columns 1 to n−1 each hold one alternative.
    book.ColumnWidth(nSheet, 1, nColumns - 1, 30);
    const QString currency =
        pList == nullptr || pList->strCurrency.empty()
            ? QString()
            : QStringLiteral(" (") + QString::fromStdString(pList->strCurrency) + u')';
    int32_t nRow = 0;
    for (const CCompareRow& row : content.rows) {
        ++nRow;
        // Cell i reads quotes[i], so number cells are written only when the cell count matches the
        // quote count; otherwise the row falls back to text.
        const bool bPrice =
            row.bPrice && pList != nullptr && row.cells.size() == content.quotes.size();
        book.Text(nSheet, nRow, 0, OneLine(bPrice ? row.label + currency : row.label), true);
        bool bWithout = false;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const auto nColumn = static_cast<int32_t>(i) + 1;
            // A total too large to sum keeps its text cell, and its missing items are not counted
            // in the row below.
            if (!bPrice || content.quotes[i].bTooLarge) {
                book.Text(nSheet, nRow, nColumn, OneLine(row.cells[i].text));
                continue;
            }
            book.Number(nSheet, nRow, nColumn,
                        static_cast<double>(content.quotes[i].nTotalCents) / 100.0, kMoneyDecimals);
            bWithout = bWithout || !content.quotes[i].missing.empty();
        }
        if (!bWithout) {
            continue;
        }
        // Never a silent figure: the items a total leaves out, beneath it.
        ++nRow;
        book.Text(nSheet, nRow, 0, ProjectWorkbookTexts::kWithoutPrice.In(language), true);
        for (size_t i = 0; i < content.quotes.size(); ++i) {
            const auto nMissing = static_cast<long long>(content.quotes[i].missing.size());
            if (nMissing > 0 && !content.quotes[i].bTooLarge) {
                book.Text(nSheet, nRow, static_cast<int32_t>(i) + 1,
                          Tr(QuoteWordsTexts::kWithout.For(nMissing), language)
                              .arg(nMissing)
                              .toStdString());
            }
        }
    }
    // One blank row separates the last row from the legend.
    nRow += 2;
    book.Text(nSheet, nRow, 0, OneLine(content.legend));
}
