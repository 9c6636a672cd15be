#pragma once

#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <string>

// A priced bill in the fit output for scripts. JSON, after "sites" (and "project"):
//   "quote": {"currency": "EUR" or null,
//             "lines": [{"item", "part_number", "description", "quantity", "unit_price",
//                        "amount", "sites"}] (a line without a price: unit_price and amount
//                        null),
//             "subtotal", "discount_percent", "discount", "tax_percent", "tax", "total",
//             "missing": [item names without a price], "sites_not_quoted"}
// Money is a number with two decimals, written from whole cents (exact); the sums are null
// where they are too large to total.

// ', "quote": {…}'
void AppendQuoteJson(std::string& out, const CProjectQuote& quote, const CPriceList& list);

// Cents as a JSON number with two decimals ("1450.00", "-0.05").
void AppendCents(std::string& out, int64_t nCents);
