#pragma once

#include "io/BilingualText.h"
#include "model/ModelFit.h"
#include "model/Requirement.h"

#include <array>

// The sizing window's texts in the form's two languages (UTF-8). "&" marks an access key;
// %1, %2 ... are filled in by the window.
namespace SizingTexts {

using Text = CBilingualText;

// Reaching the window from the form.
extern const Text kOpenButton;
extern const Text kOpenMenu;

extern const Text kWindowTitle;
extern const Text kRequirementGroup;
extern const Text kRequirementHint;
extern const Text kFileButton;
extern const Text kFileNew;
// The per-user unit changed without the figures to convert its value.
extern const Text kWayKept;
extern const Text kFileOpen;
extern const Text kFileSave;
extern const Text kFileSaveAs;
extern const Text kFilePrint;
extern const Text kFileExport;
extern const Text kMargin;
extern const Text kMarginHint;
extern const Text kTakeFormMix;

extern const Text kTrafficGroup;
extern const Text kUsers;
extern const Text kUsersHint;
extern const Text kByErlangs;
extern const Text kByCalls;
extern const Text kCallsTimesMinutes; // between the two numbers: "calls ×", then minutes
extern const Text kMinutes;
extern const Text kCallsPerUser;
extern const Text kTrunkShare;
extern const Text kGrade;
extern const Text kGradeHint;
extern const Text kOffered; // %1 trunk E, %2 trunk calls, %3 WAN E, %4 WAN calls, %5 grade
extern const CCountedText kOfferedCalls; // %1 calls
extern const Text kTrafficInvalid;
extern const Text kTrafficBeyond; // %1 the largest number of calls sized
extern const Text kLimitReached;  // %1 the limit in characters
extern const Text kUseCalls;
extern const Text kByOther;
extern const std::array<Text, 4>
    kOtherWayNames; // call attempts, calls a day, minutes a day, a month
extern const Text kOtherWayName;
extern const Text kOverWorkingDays;
extern const Text kDaysSuffix;
extern const Text kWorkingDays;
extern const Text kBusyHourFactor;
extern const Text kBusyHourFactorHint;
extern const Text kPerUserErlangs; // %1 E per user, %2 E of all users
extern const Text kInternalShare;
extern const Text kInternalHint;
extern const Text kWanShare;
extern const Text kLossModel;
extern const Text kLossModelHint;
extern const std::array<Text, 5> kLossModelNames; // ETrafficModelPick order
extern const Text kRecall;
extern const Text kRecallHint;
extern const Text kInternalNoChannel; // %1 internal E
extern const Text kOpenRecords;
// %1 E per user, %2 trunk channels, %3 users, %4 trunk share, %5 max calls, %6 users, %7 model
extern const Text kUsersCarried;
extern const Text kUsersCarriedOneChannel; // the same, for a single trunk channel
// %1 E per user, %2 trunk channels, %3 users, %4 trunk share, %5 model
extern const Text kUsersCarriedTrunk;
extern const Text kUsersCarriedTrunkOneChannel; // the same, for a single trunk channel
extern const Text kOneUser;                     // %1 (1)
extern const Text kManyUsers;                   // %1 users

extern const Text kModelsCaption;

extern const Text kVerdictColumn;
extern const Text kMostUsersTip;
extern const Text kSmallestMark;
extern const Text kNearestMark;

// The nine budgets (CBudget order): short column headers and full names.
inline constexpr int kBudgetCount = 10;
extern const std::array<Text, kBudgetCount> kBudgetHeaders;
extern const std::array<Text, kBudgetCount> kBudgetNames;
extern const std::array<Text, 3> kLevels; // EBudgetLevel order
extern const Text kBudgetCell;            // %1 name, %2 used, %3 allowed, %4 percent, %5 level
extern const Text kBudgetCellGrown;       // %1 margin, %2 used, %3 allowed, %4 percent, %5 level
extern const Text kNoCapacity;            // a budget of 0 used by nothing

// Limits by ELimit, with accents, for verdicts and details.
extern const Text kLimitLine; // %1 name, %2 needed, %3 allowed
extern const Text kLimitOver; // the mark of an exceeded limit

extern const Text kDetailsName;
extern const Text kDetailsVerdict; // %1 model, %2 its verdict
extern const Text kDetailsTitle;
extern const Text kDetailsKeys; // %1 keys
extern const Text kDetailsNoKeys;
extern const Text kDetailsKeysToday; // %1 today's keys
extern const Text kCarried;          // %1 grade, %2 channels, %3 E, %4 max calls, %5 E
extern const Text kCarriedOneChannel;
extern const Text kLowers;           // %1 model, %2 choices
extern const Text kLowersNothing;    // %1 model
extern const Text kFormShows;        // %1 model
extern const Text kMemoryNotCounted; // %1 model, %2 size
extern const Text kLowered;          // %1 name, %2 before, %3 after
const Text& ChoiceName(EChoice choice);

extern const Text kUseModel;
extern const Text kCopySummary;
extern const Text kClose;
extern const Text kCopied;
extern const Text kApplied;      // %1 model
extern const Text kNotTaken;     // %1 list
extern const Text kNotTakenItem; // %1 name, %2 wanted, %3 taken

extern const Text kDecimalPoint;

} // namespace SizingTexts
