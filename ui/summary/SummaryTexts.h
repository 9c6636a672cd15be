#pragma once

#include "model/ModelFit.h"
#include "ui/common/BilingualText.h"

// The texts of the customer summary and the one-page report, in the form's two languages.
// UTF-8; %1, %2 ... are filled in by the summary.
namespace SummaryTexts {

using Text = CBilingualText;

extern const Text kTitle;
extern const Text kSite;  // %1 site
extern const Text kNotes; // %1 notes

// The verdict: the model with its keys, then whether it carries the mix or the requirement.
extern const Text kModelWithKeys; // %1 model, %2 keys
extern const Text kNoKeys;
extern const Text kKeyIpPhones;  // %1 amount
extern const Text kKeyRecording; // %1 amount
extern const Text kKeyG729;      // %1 amount
extern const Text kCarriesMix;   // %1 model and keys
extern const Text kFitsRequirement;
extern const Text kFitsWithKeys;      // %1 model and keys, %2 the keys it needs
extern const Text kMissesRequirement; // %1 model and keys, %2 what it misses
extern const Text kMissesMix;         // %1 model and keys, %2 what it misses
extern const Text kMoreMissed;        // %1 how many more
extern const Text kSmallestFits;      // %1 model, %2 keys
extern const Text kIsSmallest;
extern const Text kNoneFits;

// The requirement and its traffic.
extern const Text kRequirement;    // %1 the numbers
extern const Text kExternalMemory; // %1 size
extern const Text kNothing;
extern const Text kRequirementWithMargin; // %1 margin, %2 the numbers
extern const Text
    kTraffic; // %1 users, %2 E per user, %3 trunk E, %4 channels, %5 WAN E, %6 calls, %7 grade

// The budgets.
extern const Text kBudgetsOf;  // %1 model
extern const Text kBudgetLine; // %1 used, %2 allowed, %3 unit, %4 percent
extern const Text kBudgetOver; // %1 used, %2 allowed, %3 unit, %4 by how much
const Text& BudgetName(ELimit limit);
const Text& BudgetUnit(ELimit limit);

// The nine-model table.
extern const Text kModelsFor;
extern const Text kModelsForRequirement;
inline constexpr int kTableColumns = 4;
extern const Text kTableHeaders[kTableColumns];
extern const Text kYes;
extern const Text kNo;
extern const Text kChosen;
extern const Text kSmallest;
extern const Text kNoneNeeded;
extern const Text kNoKeyEnough;
extern const Text kMissed; // %1 limit, %2 needed, %3 allowed
const Text& LimitName(ELimit limit);
const Text& ChoiceName(EChoice choice);

// The capacities.
extern const Text kCapacitiesOf; // %1 model
extern const Text kNotOffered;
extern const Text kUnitKbits;
extern const Text kTrafficUnits;

} // namespace SummaryTexts
