#pragma once

#include "io/LabelLanguage.h"

#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// The one way of saying a priced bill, in either label language, for the command line, the
// summary and the report: money as the language writes it ("EUR 1,234.50", "1234,50 EUR"),
// the items by their names, the lines, the totals and what has no price.
namespace QuoteWords {

// Cents with two decimals, grouped as the language groups digits: "12,345.50" in English,
// "12.345,50" in Spanish (which leaves four digits ungrouped: "1234,50").
QString Amount(int64_t nCents, ELanguage language);
// The amount with the currency's code, where the list names one.
QString Money(int64_t nCents, const std::string& strCurrency, ELanguage language);
// Hundredths of a percent: "7.5 %", "7,5 %".
QString Percent(int32_t nHundredths, ELanguage language);
// An item as people read it; an own line by its list's name (data: escape it where it meets
// a terminal).
QString ItemName(const CQuoteItem& item, const CPriceList& list, ELanguage language);
// "Elvar (TR-EL-01): 2 × EUR 1,450.00 = EUR 2,900.00", or "…: no price in the list".
QString Line(const CQuoteLine& line, const CPriceList& list, ELanguage language);
// "Total: EUR 4,000.00 (without 1 item)".
QString Total(const CProjectQuote& quote, const CPriceList& list, ELanguage language);
// "Prices from the list of 2026-12-01, 41 items": the day the prices were read and how many
// items the list holds.
QString ListRead(const std::string& strListDate, const CPriceList& list, ELanguage language);
// The lines after the heading: each line, the subtotal, discount and tax where given, the
// total, the sites not quoted.
QStringList Lines(const CProjectQuote& quote, const CPriceList& list, ELanguage language);

} // namespace QuoteWords
