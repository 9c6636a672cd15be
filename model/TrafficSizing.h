#pragma once

#include "model/CallSplit.h"
#include "model/ModelChoice.h"
#include "model/TrafficGiven.h"

#include <cstdint>

// A site's busy-hour traffic as the customer gives it, through to the channels its trunk and
// its WAN need.
struct CTrafficDemand {
    int32_t nUsers = 0;
    CTrafficGiven given;
    CCallSplit split;
    ETrafficModelPick eModel = ETrafficModelPick::Auto;
    double dRecall = 0.0; // Extended Erlang B's share of blocked callers who retry
    double dGrade = 0.01;
    bool operator==(const CTrafficDemand&) const = default;
};

// One side (trunk or WAN): its offered Erlangs, the model that sized it and why, its channels.
struct CSideSizing {
    double dErlangs = 0.0;
    CModelChoice choice;
    int32_t nChannels = 0;
    bool operator==(const CSideSizing&) const = default;
};

struct CTrafficSizing {
    bool bValid = false;
    double dErlangsPerUser = 0.0;
    double dTotalErlangs = 0.0;
    // Internal calls need no trunk or WAN channel and, by the PBX's call budget, no call
    // either: shown, not sized.
    double dInternalErlangs = 0.0;
    CSideSizing trunk;
    CSideSizing wan;
    bool operator==(const CTrafficSizing&) const = default;
};

// Users 0 .. kMaxSources, the traffic per user valid (at most 1 E), the split valid, recall
// 0 .. 1, 0 < grade < 1.
bool TrafficDemandValid(const CTrafficDemand& demand);

// Each side sized by the model picked, or chosen for it (Engset's sources are the users; a
// side's automatic choice reads that side's traffic). Not valid (bValid false, channels -1)
// where the demand is not.
CTrafficSizing SizeTraffic(const CTrafficDemand& demand);

// The loss model a choice stands for, with the demand's users and recall.
CLossModel LossModelOf(const CModelChoice& choice, int32_t nUsers, double dRecall);
