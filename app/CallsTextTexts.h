#pragma once

#include "io/BilingualText.h"

// The --calls text's own words in both label languages (UTF-8; %1, %2 … are filled in);
// the figures are worded by core/CallRecordWords.
namespace CallsTextTexts {

using Text = CBilingualText;

extern const Text kHeading;       // %1 the summary of what was read
extern const Text kNoneTaken;     // every file was left out
extern const Text kFileTaken;     // %1 file, %2 calls
extern const Text kFileLeft;      // %1 file
extern const Text kRoute;         // %1 route, %2 calls
extern const Text kCell;          // %1 column, %2 cell
extern const Text kReplayHeading; // %1 the smallest count within the grade, %2 the grade
extern const Text kReplayRow;     // %1 channels, %2 turned away, %3 of %4 in the worst hour %5
extern const Text kNotAnswered;   // %1 calls
extern const Text kRulesHeading;
extern const Text kRule; // %1 field, %2 pattern, %3 route, %4 calls

} // namespace CallsTextTexts
