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
// Counted by the users: %1 model, %2 users, %3 Erlang B channels.
extern const CCountedText kFewUsers;
// Counted by the users: %1 model, %2 users, %3 and %4 each side's Erlang B channels.
extern const CCountedText kFewUsersBoth;
extern const Text kManyUsersBoth; // %1 model, %2 users, %3 and %4 each side's channels
// Counted by the channels: %1 model, %2 users, %3 Erlang B channels.
extern const CCountedText kManyUsers;

// In ETrafficGiven order: %1 Erlangs, or the calls or minutes counted below; %2 the minutes
// per call or the working days, counted below; %3 busy-hour share.
extern const std::array<Text, 6> kGiven;
extern const CCountedText kBusyHourCalls;        // %1 calls per user
extern const CCountedText kBusyHourCallAttempts; // %1 attempts per user
extern const CCountedText kCallsADay;            // %1 calls per user
extern const CCountedText kMinutes;              // %1 minutes
extern const CCountedText kWorkingDays;          // %1 days
extern const Text kSplit;                        // %1 internal, %2 trunk, %3 WAN
extern const Text kPercent;
extern const Text kDecimalPoint;

extern const Text kBothSides; // %1 model with reason
extern const Text kTrunkSide; // %1 model with reason
extern const Text kWanSide;   // %1 model with reason

// %1 users (kUsers), %2 E per user, %3 how given, %4 split, %5 trunk E, %6 calls, %7 WAN E,
// %8 calls (kCalls), %9 grade
extern const Text kBusyHour;
extern const CCountedText kUsers; // %1 users
extern const CCountedText kCalls; // %1 calls
extern const Text kBusyHourFrom;  // %1 how the traffic was given
extern const Text kInternalCalls; // %1 internal E

} // namespace TrafficWordsTexts
