/*
 * Writes a priced bill as the "quote" member of the fit output by appending JSON text to out.
 * Money goes through AppendCents from whole cents, with no floating point; percentages kept in
 * hundredths go through AppendHundredths, which reuses AppendCents and trims the decimals. Each
 * line's name comes from QuoteNames::ItemName and its part number and description from the price
 * list's entry, where there is one.
 */
#include "io/QuoteOutput.h"

#include "io/JsonText.h"
#include "io/QuoteNames.h"

void AppendCents(std::string& out, int64_t nCents) {
    // Negating in unsigned arithmetic keeps the lowest int64_t value in range, where negating the
    // signed value would overflow.
    const uint64_t nMagnitude =
        nCents < 0 ? 0 - static_cast<uint64_t>(nCents) : static_cast<uint64_t>(nCents);
    if (nCents < 0) {
        out += '-';
    }
    out += std::to_string(nMagnitude / 100);
    out += '.';
    // Both decimals are always written, tens then units: -5 gives "-0.05", 145000 gives "1450.00".
    out += static_cast<char>('0' + nMagnitude % 100 / 10);
    out += static_cast<char>('0' + nMagnitude % 10);
}

namespace {

void AppendHundredths(std::string& out, int32_t nHundredths) {
    // A percentage of hundredths is cents of a percent: the same two decimals, trimmed.
    std::string text;
    AppendCents(text, nHundredths);
    // The '.' stops the trimming, so zeros of the whole part stay: 2150 gives "21.50" then "21.5",
    // 1000 gives "10", 0 gives "0".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    out += text;
}

void AppendSum(std::string& out, const char* name, int64_t nCents, bool bTooLarge) {
    out += ", \"";
    out += name;
    out += "\": ";
    if (bTooLarge) {
        out += "null";
    } else {
        AppendCents(out, nCents);
    }
}

} // namespace

void AppendQuoteJson(std::string& out, const CProjectQuote& quote, const CPriceList& list) {
    out += ", \"quote\": {\"currency\": ";
    if (list.strCurrency.empty()) {
        out += "null";
    } else {
        JsonText::AppendString(out, list.strCurrency);
    }
    out += ", \"lines\": [";
    for (size_t i = 0; i < quote.lines.size(); ++i) {
        const CQuoteLine& line = quote.lines[i];
        // A null pPrice, an item with no entry in the list, leaves part number and description as
        // empty strings.
        const CPrice* pPrice = list.PriceOf(line.item);
        out += i == 0 ? "\n{\"item\": " : ",\n{\"item\": ";
        JsonText::AppendString(out, QuoteNames::ItemName(line.item, list));
        out += ", \"part_number\": ";
        JsonText::AppendString(out, pPrice != nullptr ? pPrice->strPartNumber : std::string());
        out += ", \"description\": ";
        JsonText::AppendString(out, pPrice != nullptr ? pPrice->strDescription : std::string());
        out += ", \"quantity\": ";
        JsonText::AppendInt(out, line.nQuantity);
        out += ", \"unit_price\": ";
        // An unpriced line writes null for both money fields, so every line carries the same
        // members.
        if (line.bPriced) {
            AppendCents(out, line.nUnitCents);
            out += ", \"amount\": ";
            AppendCents(out, line.nAmountCents);
        } else {
            out += "null, \"amount\": null";
        }
        out += ", \"sites\": ";
        JsonText::AppendInt(out, line.nSites);
        out += '}';
    }
    // Each line begins on a new line, so only a non-empty array needs a newline before its closing
    // bracket.
    out += quote.lines.empty() ? "]" : "\n]";
    // The one bTooLarge turns all four sums to null together; the percentages are written either
    // way.
    AppendSum(out, "subtotal", quote.nSubtotalCents, quote.bTooLarge);
    out += ", \"discount_percent\": ";
    AppendHundredths(out, quote.terms.nDiscountHundredths);
    AppendSum(out, "discount", quote.nDiscountCents, quote.bTooLarge);
    out += ", \"tax_percent\": ";
    AppendHundredths(out, quote.terms.nTaxHundredths);
    AppendSum(out, "tax", quote.nTaxCents, quote.bTooLarge);
    AppendSum(out, "total", quote.nTotalCents, quote.bTooLarge);
    out += ", \"missing\": [";
    for (size_t i = 0; i < quote.missing.size(); ++i) {
        out += i == 0 ? "" : ", ";
        JsonText::AppendString(out, QuoteNames::ItemName(quote.missing[i], list));
    }
    out += "], \"sites_not_quoted\": ";
    JsonText::AppendInt(out, quote.nSitesNotQuoted);
    out += '}';
}
