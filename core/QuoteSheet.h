#pragma once

#include "io/LabelLanguage.h"

#include "model/PriceList.h"
#include "model/PricedBill.h"

class CWorkbook;

// The priced bill as a "Quote" sheet at the end of a workbook, in one label language: a row a
// line (item, part number, description, quantity, unit price, amount, sites) whose amount is a
// formula over its own quantity and price, then the subtotal, the discount and tax with their
// percentages in cells of their own, and the total, each a formula over the rows above, each
// with the value the program computed (exact, in cents). A line without a price says so in its
// amount's cell and the total's row says how many are left out: never a silent 0.
void WriteQuoteSheet(CWorkbook& book, const CProjectQuote& quote, const CPriceList& list,
                     ELanguage language);
