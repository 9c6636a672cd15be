#pragma once

#include "io/BilingualText.h"
#include "model/Catalogue.h"
#include "model/ModelFit.h"

#include <array>
#include <cstdint>

// The texts of the customer summary and the one-page report, in the form's two languages.
// UTF-8; %1, %2 ... are filled in by the summary. The answer itself and the models' verdicts
// are said by core/; these are the rest of the page, in plain names with units (the
// form's captions are written for the form, not for the customer).
namespace SummaryTexts {

using Text = CBilingualText;

extern const Text kTitle;

// The requirement and its traffic.
extern const Text kRequirement;           // %1 the numbers
extern const Text kRequirementWithMargin; // %1 margin, %2 the numbers
extern const Text kExternalMemory;        // %1 size
extern const Text kNothing;

// The budgets.
extern const Text kBudgetsOf;      // %1 model with keys
extern const Text kBudgetsOfGrown; // %1 model with keys, %2 margin
extern const Text kBudgetLine;     // %1 used, %2 allowed, %3 unit, %4 percent
extern const Text kBudgetOver;     // %1 used, %2 allowed, %3 unit, %4 by how much
const Text& BudgetName(ELimit limit);
// The unit agrees with the amount allowed: bOne where it reads exactly 1.
const Text& BudgetUnit(ELimit limit, bool bOne);

// The nine-model table.
extern const Text kModelsFor;
extern const Text kModelsForRequirement;
inline constexpr int kTableColumns = 2;
extern const Text kTableHeaders[kTableColumns];
extern const Text kRecommended;
extern const Text kNearest;
extern const Text kChosen;

// The capacities of the form's model: each with a plain name, and a unit where it has one.
extern const Text kCapacitiesOf; // %1 model
extern const Text kLicences;
extern const Text kPhonesChosen;
extern const Text kCallsChosen;
extern const Text kInterfaces;
extern const Text kMaxima;
extern const Text kMemory;
extern const Text kPeakTraffic;
// Each figure of a model's capacities and of the mix chosen on it.
enum class ECapacity {
    G729Basic,
    G729Licence,
    IpPhoneLicence,
    RecordingLicence,
    IpPhones,
    AnalogPhones,
    Aa,
    VirtualExt,
    WanCalls,
    TrunkCalls,
    FaxSessions,
    AaCalls,
    VmSessions,
    RecordingSessions,
    TrunkPorts,
    FxsPorts,
    IpPhonesBasic,
    VirtualExtMax,
    AudioLineIn,
    AudioLineOut,
    MaxCalls,
    MaxFaxSessions,
    MaxAaCalls,
    MaxVmSessions,
    MaxSubscriptions,
    OnBoardMemory,
    ExternalMemory,
    AverageUserMemory,
    TrafficG729,
    TrafficG711,
};
// The name a figure goes by on the page.
const Text* CapacityName(ECapacity capacity);
// A model's trunk interface in words.
const Text& TrunkKindName(TrunkKind kind);
extern const Text kNone;
extern const Text kNotOffered;
extern const Text kUnitChannels;   // %1 amount
extern const Text kUnitPhones;     // %1 amount
extern const Text kUnitSessions;   // %1 amount
extern const Text kUnitMB;         // %1 amount
extern const Text kUnitKB;         // %1 amount
extern const Text kUnitKbits;      // %1 amount
extern const Text kPeakTrafficFor; // %1 the figure's name, %2 what it counts
// What the peak WAN traffic counts, each in the singular then the plural (%1 the count).
extern const std::array<Text, 8> kWanCounted;
extern const Text kAnd;
extern const Text kFootnote;
extern const Text kTrafficUnits;

} // namespace SummaryTexts
