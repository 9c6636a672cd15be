#pragma once

#include "io/BilingualText.h"
#include "model/CallColumnRoles.h"
#include "model/TrafficModels.h"

#include <array>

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
// How the records are read: which column is which, the route rules, unanswered calls.
extern const Text kColumns;
extern const Text kRules;
extern const Text kAllCalls;
extern const Text kAllCallsTip;
// The replay of the calls against each channel count.
extern const Text kReplayName;
extern const Text kReplayChannels;
extern const Text kReplayTurnedAway; // %1 route
extern const Text kReplayWorstHour;  // %1 route
extern const Text kReplayCell;       // %1 calls, %2 share
extern const Text kReplayHourCell;   // %1 turned away, %2 calls, %3 share, %4 the hour
extern const Text kReplayNone;
extern const std::array<Text, 3> kReplayMarks; // the model's, within the grade, the peak
extern const Text kTake;
extern const Text kChoiceItem;                 // %1 the choice, %2 trunk calls, %3 WAN calls
extern const std::array<Text, 3> kChoiceShort; // %1 the grade for the second
// The mapping step.
extern const Text kMappingTitle;
extern const Text kMappingIntro; // %1 the file
extern const Text kMappingColumn;
extern const Text kMappingRole;
extern const Text kMappingSample;
extern const Text kMappingNone;
extern const Text kMappingByName; // %1 the role its name gives
extern const std::array<Text, kCallRoleCount> kRoleNames;
extern const Text kMappingDates;
extern const std::array<Text, 4> kDateOrders; // in EDateOrder's order
extern const Text kKeepGoingQuestion;
extern const Text kKeepGoingYes;
extern const Text kKeepGoingNo;
extern const Text kMappingNeedsStart;
extern const Text kMappingTwice; // %1 the role
// The rules editor.
extern const Text kRulesTitle;
extern const Text kRulesIntro;
extern const Text kRulesName;
extern const Text kRulesHits; // %1 line, %2 rule, %3 calls
extern const Text kRulesNotRead;
extern const Text kRulesNoHits;
extern const Text kRulesChecked;
extern const Text kRulesFile; // the rules as problems name them
extern const Text kViewsName;
extern const Text kViewRoutes;
extern const Text kViewReplay;
extern const Text kViewNotes;
extern const Text kRulesTooMany; // %1 the most rules

} // namespace CallRecordsTexts
