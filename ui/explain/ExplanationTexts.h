#pragma once

#include "io/BilingualText.h"
#include "model/BoundReason.h"
#include "model/Choices.h"

#include <array>

// The texts that explain the form's limits, in its two languages (UTF-8). %1, %2, ... are
// filled in by ui/Explanations.cpp.
namespace Explain {

using Text = CBilingualText;

// A counted thing, as "1 trunk call" or "4 trunk calls".
struct Noun {
    Text one;
    Text many;
};

// What each mix list counts, by Slot.
extern const std::array<Noun, kMixListCount> kMixNouns;
extern const Noun kMaxCalls;
extern const Noun kTrunkChannels;
// The names of the two keys that count, for the lowered note (IP phones, recording).
extern const std::array<Text, kChoiceCount - kMixListCount> kKeyNames;

// Why a mix list stops where it does, by EBoundTerm: %1 the bound, then the term's figures.
extern const std::array<Text, 14> kBoundBy;
// Variants of kBoundBy for particular cases.
extern const Text kPoolWhole;    // %1 bound, %2 the pool
extern const Text kBudgetUsedUp; // %1 the expression
extern const Text kAaBudget;     // %1 bound, %2 the expression in parentheses
extern const Text kNoFxsPorts;   // %1 model
extern const Text kNoRecordingKeyChosen;
extern const Text kModelTakesNoRecordingKey; // %1 model
extern const Text kNarrowSince;              // %1 what dropped since
extern const Text kNarrow;

extern const Text kProduct;             // %1 model, %2 extensions, %3 max calls
extern const Text kIpPhonesKeyOffer;    // %1 model, %2 most by key
extern const Text kRecordingKeyOffer;   // %1 model, %2 most by key
extern const Text kRecordingKeyNone;    // %1 model, %2 models that take it
extern const Text kG729KeyOffer;        // %1 model, %2 most by key, %3 basic
extern const Text kG729KeyNone;         // %1 model, %2 models that take it
extern const Text kExternalMemoryOffer; // %1 model
extern const Text kExternalMemoryNone;  // %1 models that take it
extern const Text kExternalMemoryHeld;  // %1 the size chosen

extern const Text kPoolInUse;  // %1 used, %2 pool, %3 the four choices
extern const Text kCallsInUse; // %1 used, %2 max calls, %3 the terms
extern const Text kCallsCarry; // %1 max calls, %2 Erlangs they carry at 1 %
extern const Text kFaxInUse;   // %1 chosen, %2 maximum
extern const Text kAaCallsInUse;
extern const Text kVmInUse;
extern const Text kIpPhonesInUse; // %1 basic, %2 by key, %3 sum, %4 chosen
extern const Text kFxsInUse;      // %1 ports, %2 analog phones chosen
extern const Text kFxsNone;       // %1 model
extern const Text kTraffic;       // %1 per call, %2 per fax, %3 calls, %4 fax, %5 figure

extern const Text kLowered; // %1 the choices and their drops

extern const Text kAnd;        // the last joint of a list of names
extern const Text kAndBeforeI; // the same before a name that starts with an i sound
extern const Text kDecimalPoint;

} // namespace Explain
