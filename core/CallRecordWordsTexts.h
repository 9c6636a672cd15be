#pragma once

#include "io/BilingualText.h"

#include <array>

// The words of call records in both label languages (UTF-8; %1, %2 … are filled in).
namespace CallRecordWordsTexts {

using Text = CBilingualText;

// Counts, each in its singular and its plural form (%1 the number).
using CCounted = CCountedText;
extern const CCounted kCalls;
extern const CCounted kDays;
extern const CCounted kFiles;
extern const CCounted kRejected;          // after the summary
extern const Text kSummary;               // %1 calls, %2 days, %3 files (each counted as above)
extern const Text kFilesOf;               // %1 files taken, %2 files (two or more)
extern const std::array<Text, 4> kRoutes; // trunk, WAN, internal, all calls
extern const Text kConsistentColumn;
extern const Text kBusiestColumn;
extern const Text kPeakColumn;
extern const Text kChannelsColumn; // %1 grade
extern const Text kNoCalls;
extern const Text kConsistentCell; // %1 hour, %2 next hour, %3 Erlangs
extern const Text kBusiestCell;    // %1 date and hour, %2 Erlangs
extern const Text kPeakCell;       // %1 calls, %2 the first time
extern const Text kNoneAtOnce;     // the calls last no time
extern const Text kChannelsCell;   // %1 channels, %2 model
extern const Text kPercent;        // %1 a number
extern const Text kDecimalPoint;

} // namespace CallRecordWordsTexts
