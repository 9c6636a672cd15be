#pragma once

#include "io/BilingualText.h"

// The quote tab's texts in the form's two languages (UTF-8). "&" marks an access key; %1, %2
// ... are filled in. The lines and sums are core/QuoteWords'.
namespace QuoteTabTexts {

using Text = CBilingualText;

extern const Text kTab;
extern const Text kTabHint;
extern const Text kLoad;
extern const Text kLoadTitle;
extern const Text kLoadFilter;
extern const Text kNoList;
extern const CCountedText kListProblems; // %1 rows left out (the first is shown after)
extern const Text kDiscount;
extern const Text kTax;
extern const Text kTableName;
extern const Text kTotalsName;
extern const Text kListFile; // %1 the list's file name
extern const Text kRefresh;
extern const Text kRefreshFailed;       // %1 file name, %2 what was wrong
extern const CCountedText kRefreshRows; // %1 bad rows (the first is shown after)

} // namespace QuoteTabTexts
