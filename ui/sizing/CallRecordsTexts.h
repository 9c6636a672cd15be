#pragma once

#include "model/TrafficModels.h"
#include "ui/common/BilingualText.h"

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
extern const Text kSummary; // %1 calls, %2 days, %3 files (each counted as below)
// Counts, each in its singular and its plural form (%1 the number).
struct CCounted {
    Text one;
    Text many;
};
extern const CCounted kCalls;
extern const CCounted kDays;
extern const CCounted kFiles;
extern const Text kFilesOf;      // %1 files taken, %2 files (two or more)
extern const CCounted kRejected; // after the summary
extern const Text kNoFileTaken;
extern const Text kLeftOut;      // %1 the problem
extern const Text kAllRowsBad;   // %1 file, %2 the first bad row's problem
extern const Text kRejectedMore; // %1 rows not listed
extern const Text kProblemsName;
extern const Text kNoProblems;
extern const Text kTableName;
extern const Text kRouteColumn;
extern const Text kConsistentColumn;
extern const Text kBusiestColumn;
extern const Text kPeakColumn;
extern const Text kChannelsColumn; // %1 grade
extern const Text kTrunk;
extern const Text kWan;
extern const Text kNoCalls;
extern const Text kConsistentCell;  // %1 hour, %2 next hour, %3 Erlangs
extern const Text kBusiestCell;     // %1 date and hour, %2 Erlangs
extern const Text kPeakCell;        // %1 calls, %2 the first time
extern const Text kChannelsCell;    // %1 channels, %2 model
extern const Text kIntoRequirement; // %1 trunk calls, %2 WAN calls
extern const Text kBeyond;          // %1 the largest number of calls the requirement holds
extern const Text kUse;
extern const Text kRead; // what a screen reader hears once a read ends: %1 summary, %2 calls

const Text& ModelName(ETrafficModel model);

} // namespace CallRecordsTexts
