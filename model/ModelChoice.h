#pragma once

#include "model/TrafficModels.h"

#include <cstdint>

// Which loss model sizes a group of channels, and why: the user's pick, or the one a traffic
// engineer would take. Plain Erlang B assumes endless callers; with fewer than ten users per
// channel it overstates the channels, and Engset, which counts the users, is the better fit.
enum class ETrafficModelPick : uint8_t { Auto, ErlangB, ExtendedErlangB, Engset, Poisson };
inline constexpr int32_t kTrafficModelPickCount = 5;
inline constexpr int32_t kEngsetUsersPerChannel = 10;

enum class EModelReason : uint8_t {
    Picked,              // the user's own pick
    NoTraffic,           // automatic, nothing to size: Erlang B
    NoUsers,             // automatic, users unknown (call records): Erlang B
    FewUsersPerChannel,  // automatic, users / Erlang B channels < 10: Engset
    ManyUsersPerChannel, // automatic, users / Erlang B channels >= 10: Erlang B
};

struct CModelChoice {
    ETrafficModel eModel = ETrafficModel::ErlangB;
    EModelReason eReason = EModelReason::Picked;
    // The figures the automatic choice read (0 where it read none).
    int32_t nUsers = 0;
    int32_t nErlangBChannels = 0;
    bool operator==(const CModelChoice&) const = default;
};

// The model for dErlangs offered by nUsers (0: unknown) at dGrade. A pick of Engset without
// users cannot be honoured and falls back to Erlang B with the reason NoUsers.
CModelChoice ChooseModel(ETrafficModelPick ePick, int32_t nUsers, double dErlangs, double dGrade);
