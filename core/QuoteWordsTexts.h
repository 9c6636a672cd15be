#pragma once

#include "io/BilingualText.h"

// The words of a priced bill in both label languages (UTF-8; %1, %2 … are filled in).
namespace QuoteWordsTexts {

using Text = CBilingualText;

extern const Text kHeading;           // the quote's heading
extern const Text kIpPhoneLicence;    // %1 phones
extern const Text kG729Licence;       // %1 channels
extern const Text kRecordingLicence;  // %1 sessions
extern const Text kMemory;            // %1 MB
extern const Text kLine;              // %1 item, %2 quantity, %3 unit price, %4 amount
extern const Text kPartNumber;        // %1 item, %2 part number
extern const Text kNoPrice;           // %1 item
extern const Text kSubtotal;          // %1 amount
extern const Text kDiscount;          // %1 percent, %2 amount
extern const Text kTax;               // %1 percent, %2 amount
extern const Text kTotal;             // %1 amount
extern const CCountedText kWithout;   // %1 items without a price
extern const CCountedText kNotQuoted; // %1 sites no model carries
extern const Text kTooLarge;          // the sums do not fit
extern const CCountedText kListRead;  // %1 the day the list was read, %2 items
extern const Text kSummaryTotal;      // %1 the total line

// The spreadsheet's "Quote" sheet: its name, its columns' headings (a price's with its
// currency: %1) and the rows below the lines.
extern const Text kSheet;
extern const Text kItem;
extern const Text kPartNumberHeading;
extern const Text kDescription;
extern const Text kQuantity;
extern const Text kUnitPrice; // %1 currency
extern const Text kAmount;    // %1 currency
extern const Text kSites;
extern const Text kNoPriceCell;
extern const Text kSubtotalRow;
extern const Text kDiscountRow;
extern const Text kTaxRow;
extern const Text kTotalRow;

} // namespace QuoteWordsTexts
