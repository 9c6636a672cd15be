#pragma once

#include "io/BilingualText.h"
#include "model/ModelFit.h"

#include <array>

// The words of a verdict in both label languages (UTF-8; %1, %2 … are filled in): one name
// per limit and per requirement number, one phrasing of a missed limit, of keys and of room,
// so that the sizing window, the summary, the report and the command line say it the same.
namespace VerdictTexts {

using Text = CBilingualText;

// In the order of ELimit: what the limit counts, as a sentence names it.
const Text& LimitName(ELimit limit);
// In the order of CMix's numbers (IP phones … recording sessions): one, and several.
struct CountName {
    Text one;
    Text many;
};
extern const std::array<CountName, 10> kCounts;

extern const Text kMissedLimit;        // %1 limit, %2 needed, %3 allowed
extern const Text kMissedIpKey;        // %1 phones, %2 the largest licence
extern const Text kMissedRecordingKey; // %1 sessions, %2 the largest licence
extern const Text kMissedG729Key;      // %1 channels, %2 with the largest licence
extern const Text kNoRecordingKey;     // the model has no recording licence at all
extern const Text kIpKey;              // %1 phones
extern const Text kRecordingKey;       // %1 sessions
extern const Text kG729Key;            // %1 channels
extern const Text kAnd;                // between two keys
extern const Text kWith;               // %1 model, %2 keys
extern const Text kGrown;              // %1 today's number, %2 grown, %3 margin
extern const Text kListSeparator;

extern const Text kCarries;           // %1 model with keys
extern const Text kCarriesGrown;      // %1 model with keys, %2 margin
extern const Text kCarriesGrownToday; // %1 today's keys
extern const Text kCarriesGrownOther; // %1 today's model with keys
// The margin's rounding can carry what today's numbers do not (more phones for the calls).
extern const Text kCarriesGrownNoneToday; // %1 nearest today, %2 missed
extern const Text kTodayOnly; // %1 model with keys, %2 margin, %3 nearest at the margin, %4 missed
extern const Text kPercentOf; // %1 whole percent
extern const Text kNoneAllowed;   // %1 used of a budget that allows nothing
extern const Text kFullestBudget; // %1 budget's name, %2 its use
extern const Text kNone;          // %1 nearest, %2 missed
extern const Text kNoRoom;        // %1 budgets
extern const Text kRoomy;         // %1 model
extern const Text kBudgetOf;      // %1 name, %2 used, %3 allowed
extern const Text kDecimalPoint;
extern const Text kFormShows; // %1 the form's model

// Per model (a row of the sizing window, a line of the model table).
extern const Text kRowFits;         // %1 keys or empty
extern const Text kRowFitsWithKeys; // %1 keys
extern const Text kRowMisses;       // %1 missed
extern const Text kRowTodayOnly;    // %1 fits part, %2 margin, %3 missed
extern const Text kRowAlsoGrown;    // %1 margin
extern const Text kRowNoRoom;       // %1 budgets
extern const Text kMore;            // %1 how many more

// In the order of the budgets (BudgetsOf): what each counts, for "no room to grow".
extern const std::array<Text, 10> kBudgetNames;

} // namespace VerdictTexts
