#pragma once

#include "io/BilingualText.h"

#include <array>

// The words of busy-hour traffic in both label languages (UTF-8; %1, %2 … are filled in).
namespace TrafficWordsTexts {

using Text = CBilingualText;

extern const std::array<Text, 4> kModels; // in ETrafficModel order
extern const Text kWithRecall;            // %1 model, %2 percent retrying
extern const Text kPicked;                // %1 model
extern const Text kNoTraffic;             // %1 model
extern const Text kNoUsers;               // %1 model
extern const Text kFewUsers;              // %1 model, %2 users, %3 Erlang B channels
extern const Text kFewUsersBoth;  // %1 model, %2 users, %3 and %4 each side's Erlang B channels
extern const Text kManyUsersBoth; // the same
extern const Text kManyUsers;     // %1 model, %2 users, %3 Erlang B channels

// In ETrafficGiven order: %1 Erlangs or calls or minutes, %2 minutes per call or working
// days, %3 busy-hour share.
extern const std::array<Text, 6> kGiven;
extern const Text kSplit; // %1 internal, %2 trunk, %3 WAN
extern const Text kPercent;
extern const Text kDecimalPoint;

extern const Text kBothSides; // %1 model with reason
extern const Text kTrunkSide; // %1 model with reason
extern const Text kWanSide;   // %1 model with reason

// %1 users, %2 E per user, %3 how given, %4 split, %5 trunk E, %6 channels, %7 WAN E,
// %8 calls, %9 grade
extern const Text kBusyHour;
extern const Text kOneCall;
extern const Text kCalls; // %1 calls
extern const Text kBusyHourFrom;  // %1 how the traffic was given
extern const Text kInternalCalls; // %1 internal E

} // namespace TrafficWordsTexts
