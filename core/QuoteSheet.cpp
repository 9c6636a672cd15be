/*
 * Writes the priced bill as a sheet of its own: a heading row, then one row per quote line, a
 * blank row, and the subtotal, discount, tax and total rows. Every amount is a formula over cells
 * on this sheet, with the value computed in cents stored beside it. Cell builds A1-style
 * references and Money turns cents into currency units. If the sheet cannot be added, nothing is
 * written.
 */
#include "core/QuoteSheet.h"

#include "core/QuoteWords.h"
#include "core/QuoteWordsTexts.h"
#include "io/BilingualTextQt.h"
#include "io/Workbook.h"

#include <string>

namespace {

namespace T = QuoteWordsTexts;

enum EColumn : int32_t {
    kItemColumn,
    kPartColumn,
    kDescriptionColumn,
    kQuantityColumn,
    kPriceColumn,
    kAmountColumn,
    kSitesColumn,
};

constexpr int kMoneyDecimals = 2;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// "F7" for a row and column (both 0-based; the columns here stay below Z).
std::string Cell(int32_t nColumn, int32_t nRow) {
    // Cell(5, 1) gives "F2": column 5 becomes 'F' and row 1 becomes 2.
    return std::string(1, static_cast<char>('A' + nColumn)) + std::to_string(nRow + 1);
}

// 12345 cents becomes 123.45.
double Money(int64_t nCents) {
    return static_cast<double>(nCents) / 100.0;
}

} // namespace

void WriteQuoteSheet(CWorkbook& book, const CProjectQuote& quote, const CPriceList& list,
                     ELanguage language) {
    const int nSheet = book.AddSheet(T::kSheet.In(language));
    // A negative sheet index means there is nowhere to write.
    if (nSheet < 0) {
        return;
    }
    // A currency code such as "USD" adds " (USD)" to the price and amount headings; an empty code
    // adds nothing.
    const QString currency =
        list.strCurrency.empty()
            ? QString()
            : QStringLiteral(" (") + QString::fromStdString(list.strCurrency) + u')';
    int32_t nRow = 0;
    const std::pair<EColumn, std::string> headings[] = {
        {kItemColumn, T::kItem.In(language)},
        {kPartColumn, T::kPartNumberHeading.In(language)},
        {kDescriptionColumn, T::kDescription.In(language)},
        {kQuantityColumn, T::kQuantity.In(language)},
        {kPriceColumn, Utf8(Tr(T::kUnitPrice, language).arg(currency))},
        {kAmountColumn, Utf8(Tr(T::kAmount, language).arg(currency))},
        {kSitesColumn, T::kSites.In(language)},
    };
    for (const auto& [nColumn, heading] : headings) {
        book.Text(nSheet, nRow, nColumn, heading, true);
    }
    book.FreezeTopRow(nSheet);
    book.ColumnWidth(nSheet, kItemColumn, kItemColumn, 28);
    book.ColumnWidth(nSheet, kPartColumn, kPartColumn, 16);
    book.ColumnWidth(nSheet, kDescriptionColumn, kDescriptionColumn, 36);
    book.ColumnWidth(nSheet, kQuantityColumn, kSitesColumn, 16);

    for (const CQuoteLine& line : quote.lines) {
        ++nRow;
        const CPrice* pPrice = list.PriceOf(line.item);
        book.Text(nSheet, nRow, kItemColumn, Utf8(QuoteWords::ItemName(line.item, list, language)));
        // The part number and description come only from a matching price entry, and stay blank
        // otherwise.
        if (pPrice != nullptr) {
            book.Text(nSheet, nRow, kPartColumn, pPrice->strPartNumber);
            book.Text(nSheet, nRow, kDescriptionColumn, pPrice->strDescription);
        }
        book.Number(nSheet, nRow, kQuantityColumn, static_cast<double>(line.nQuantity));
        // An unpriced line leaves the price cell empty and puts a text marker in the amount cell,
        // which the subtotal's SUM then skips.
        if (line.bPriced) {
            book.Number(nSheet, nRow, kPriceColumn, Money(line.nUnitCents), kMoneyDecimals);
            book.Formula(nSheet, nRow, kAmountColumn,
                         Cell(kQuantityColumn, nRow) + "*" + Cell(kPriceColumn, nRow),
                         Money(line.nAmountCents), kMoneyDecimals);
        } else {
            book.Text(nSheet, nRow, kAmountColumn, T::kNoPriceCell.In(language));
        }
        book.Number(nSheet, nRow, kSitesColumn, static_cast<double>(line.nSites));
    }
    const int32_t nLastLine = nRow;
    // Leaves one blank row. With three lines on rows 1 to 3, the subtotal goes on row 5 and sums
    // F2:F4.
    nRow += 2;
    const int32_t nSubtotal = nRow;
    const auto label = [&](int32_t n, const char* text) {
        book.Text(nSheet, n, kItemColumn, text, true);
    };
    const auto amount = [&](int32_t n, const std::string& formula, int64_t nCents) {
        book.Formula(nSheet, n, kAmountColumn, formula, Money(nCents), kMoneyDecimals);
    };
    label(nSubtotal, T::kSubtotalRow.In(language));
    // SUM reads past the text of a line without a price.
    amount(nSubtotal,
           nLastLine > 0
               ? "SUM(" + Cell(kAmountColumn, 1) + ":" + Cell(kAmountColumn, nLastLine) + ")"
               : std::string("0"),
           quote.nSubtotalCents);
    const std::string subtotal = Cell(kAmountColumn, nSubtotal);
    const int32_t nDiscount = nSubtotal + 1;
    label(nDiscount, T::kDiscountRow.In(language));
    // The percentage sits in the price column, so editing it recomputes the amount. A subtotal on
    // row 5 and 1250 hundredths give 12.5 in E7 and ROUND(F6*E7/100,2).
    book.Number(nSheet, nDiscount, kPriceColumn, quote.terms.nDiscountHundredths / 100.0);
    amount(nDiscount, "ROUND(" + subtotal + "*" + Cell(kPriceColumn, nDiscount) + "/100,2)",
           quote.nDiscountCents);
    const std::string discount = Cell(kAmountColumn, nDiscount);
    const int32_t nTax = nDiscount + 1;
    label(nTax, T::kTaxRow.In(language));
    book.Number(nSheet, nTax, kPriceColumn, quote.terms.nTaxHundredths / 100.0);
    // Tax applies to the subtotal after the discount.
    amount(nTax,
           "ROUND((" + subtotal + "-" + discount + ")*" + Cell(kPriceColumn, nTax) + "/100,2)",
           quote.nTaxCents);
    const int32_t nTotal = nTax + 1;
    label(nTotal, T::kTotalRow.In(language));
    amount(nTotal, subtotal + "-" + discount + "+" + Cell(kAmountColumn, nTax), quote.nTotalCents);
    // The count of unpriced items goes beside the total, in the sites column.
    if (!quote.missing.empty()) {
        const auto nMissing = static_cast<long long>(quote.missing.size());
        book.Text(nSheet, nTotal, kSitesColumn,
                  Utf8(Tr(T::kWithout.For(nMissing), language).arg(nMissing)));
    }
}
