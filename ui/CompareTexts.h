#pragma once

#include "model/ModelFit.h"
#include "ui/BilingualText.h"

// The texts of the model comparison, in the form's two languages.
// Texts are UTF-8; "&" marks an access key; %1, %2 ... are filled in by the window.
namespace CompareTexts {

using Text = CBilingualText;

// Reaching the comparison and the summary from the form.
extern const Text kCompareButton;
extern const Text kCompareMenu;
extern const Text kCopyMenu;

// The comparison window.
extern const Text kWindowTitle;
extern const Text kIntro;
extern const Text kSmallestFits;
extern const Text kNoneFits;
extern const Text kUseModel;
extern const Text kCopySummary;
extern const Text kClose;
extern const Text kCopied;

// Its columns, left to right.
inline constexpr int kColumnCount = 15;
extern const Text kColumns[kColumnCount];

// Cells.
extern const Text kYes;
extern const Text kNo;
extern const Text kCurrent;
extern const Text kSmallest;
extern const Text kNoKeysNeeded;
extern const Text kKeyIpPhones;   // %1: amount
extern const Text kKeyRecording;  // %1: amount
extern const Text kTakesIpPhones; // %1: amounts
extern const Text kTakesRecording;
extern const Text kTakesG729;
extern const Text kMemoryCounts;
extern const Text kMemoryNotTaken;
extern const Text kMemoryNotCounted; // %1: the size chosen
extern const Text kMixMemory;
extern const Text kNothingLowered;
extern const Text kLoweredFormat;  // %1 name, %2 before, %3 after
extern const Text kExceededFormat; // %1 name, %2 needed, %3 allowed

// Limits by ELimit; the two key limits and the budget read differently.
const Text& LimitName(ELimit limit);
extern const Text kIpByKeyFormat;        // %1 needed, %2 largest key
extern const Text kRecordingByKeyFormat; // %1 needed, %2 largest key
extern const Text kRecordingNoKeyFormat; // %1 needed
// Choices by EChoice.
const Text& ChoiceName(EChoice choice);

} // namespace CompareTexts
