#pragma once

#include "io/BilingualText.h"

// The words of a traffic table solved, in both label languages (UTF-8; %1, %2 … are filled in).
namespace ErlangWordsTexts {

using Text = CBilingualText;

// %1 traffic, %2 grade, %3 channels (counted), %4 their blocking, %5 the model.
extern const CCountedText kChannelsNeeded;
extern const Text kNoTrafficNoChannel; // %1 the model
// %1 channels (counted), %2 grade, %3 traffic, %4 the model.
extern const CCountedText kTrafficCarried;
// %1 channels (counted), %2 traffic, %3 the blocking, %4 the model.
extern const CCountedText kGradeFound;
extern const CCountedText kGradeBelow; // the same, %3 the least grade it is below
extern const CCountedText kChannels;   // %1 channels
extern const CCountedText kUsers;      // %1 users, for Engset
extern const Text kWithUsers;          // %1 model, %2 users
extern const Text kErlangs;            // %1 traffic
extern const Text kPercent;            // %1 figure
extern const Text kDecimalPoint;

// %1 the value as given, %2 its range (below).
extern const Text kOutOfRange;
extern const Text kNotANumber;
extern const Text kNotWhole;
extern const Text kAtMostUsers;  // after the traffic's range with Engset
extern const Text kRangeErlangs; // %1 .. %2 E
extern const Text kRangeShare;   // %1 .. %2 as fractions, %3 .. %4 as percentages
extern const Text kRangeCount;   // %1 .. %2

} // namespace ErlangWordsTexts
