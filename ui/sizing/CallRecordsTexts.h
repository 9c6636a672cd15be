#pragma once

#include "io/BilingualText.h"
#include "model/TrafficModels.h"

// The call-records tab's texts in the form's two languages (UTF-8). "&" marks an access key;
// %1, %2 ... are filled in by the tab.
namespace CallRecordsTexts {

using Text = CBilingualText;

extern const Text kTab;
extern const Text kTabHint;
extern const Text kOpen;
extern const Text kOpenTitle;
extern const Text kOpenFilter;
extern const Text kCancel;
extern const Text kProgressName;
extern const Text kReading;
extern const Text kCancelled;
extern const Text kNothingRead;
extern const Text kNoFileTaken;
extern const Text kLeftOut;              // %1 the problem
extern const Text kAllRowsBad;           // %1 file, %2 the first bad row's problem
extern const CCountedText kRejectedMore; // %1 rows not listed
extern const Text kProblemsName;
extern const Text kNoProblems;
extern const Text kTableName;
extern const Text kIntoRequirement;   // %1 kIntoTrunk, %2 kIntoWan
extern const CCountedText kIntoTrunk; // %1 calls
extern const CCountedText kIntoWan;   // %1 calls
extern const Text kBeyond;            // %1 the largest number of calls the requirement holds
extern const Text kUse;
extern const Text kRead; // what a screen reader hears once a read ends: %1 summary, %2 calls

} // namespace CallRecordsTexts
