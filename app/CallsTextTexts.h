#pragma once

#include "io/BilingualText.h"

// The --calls text's own words in both label languages (UTF-8; %1, %2 … are filled in);
// the figures are worded by core/CallRecordWords.
namespace CallsTextTexts {

using Text = CBilingualText;

extern const Text kHeading;   // %1 the summary of what was read
extern const Text kNoneTaken; // every file was left out
extern const Text kFileTaken; // %1 file, %2 calls
extern const Text kFileLeft;  // %1 file
extern const Text kRoute;     // %1 route, %2 calls
extern const Text kCell;      // %1 column, %2 cell

} // namespace CallsTextTexts
