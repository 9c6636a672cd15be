#pragma once

#include "io/BilingualText.h"

// The compare tab's texts in the form's two languages (UTF-8). %1,
// %2 are filled in. The table's words are core/AlternativesCompare's.
namespace CompareTabTexts {

using Text = CBilingualText;

extern const Text kTab;
extern const Text kTabHint;
extern const Text kShown;
extern const Text kName;
extern const Text kCopy;
extern const Text kCopyName; // %1 the alternative copied
extern const Text kYears;
extern const Text kPerYear;
extern const Text kGrow;
extern const Text kGrowName;    // %1 years, %2 percent a year
extern const Text kGrowRounded; // %1 the growth, %2 the site's margin before, %3 after
extern const Text kGrowTooMuch;
extern const Text kRemove;
extern const Text kSold;
extern const Text kTableName;
extern const Text kUnpriced;

} // namespace CompareTabTexts
