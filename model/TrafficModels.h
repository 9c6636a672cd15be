#pragma once

#include <cstdint>

// The loss models a sizing can size channels with, beside plain Erlang B (model/ErlangB.h).
// Each answers the three questions of a traffic table: the loss (grade) of n channels at a
// traffic, the fewest channels for a grade, and the traffic n channels carry at a grade.
//   Erlang B:          random callers who give up when every channel is busy.
//   Extended Erlang B: a share of the blocked callers retries at once (recall 0 is Erlang B).
//   Engset:            a finite number of sources (users); the call-congestion form.
//   Poisson:           blocked calls held: the chance that n or more calls are wanted at once,
//                      the conservative figure of many vendors' tables.
enum class ETrafficModel : uint8_t { ErlangB, ExtendedErlangB, Engset, Poisson };
inline constexpr int32_t kTrafficModelCount = 4;

// Engset's sources are users: up to this many.
inline constexpr int32_t kMaxSources = 100000;

// A model with what it needs beside the traffic: the users (Engset's sources, 1 ..
// kMaxSources) and the share of blocked callers who retry (Extended Erlang B, 0 .. 1).
struct CLossModel {
    ETrafficModel eModel = ETrafficModel::ErlangB;
    int32_t nSources = 0;
    double dRecall = 0.0;
    bool operator==(const CLossModel&) const = default;
};

// Whether the model's own figures are in range (the sources only matter to Engset, the
// recall only to Extended Erlang B).
bool LossModelValid(const CLossModel& model);

// The loss of nChannels offered dErlangs: 1 for no channels and some traffic, 0 for no
// traffic; -1 where the model or the traffic is out of range (negative, not finite, Engset:
// more Erlangs than sources). Any traffic the most channels carry is in range.
double LossOf(const CLossModel& model, int32_t nChannels, double dErlangs);

// The fewest channels whose loss is at most dGrade (0 < dGrade < 1); 0 for no traffic; -1
// where any input is out of range (traffic above kMaxErlangs). Never more than the sources
// for Engset.
int32_t ChannelsOf(const CLossModel& model, double dErlangs, double dGrade);

// The traffic nChannels can be offered before their loss exceeds dGrade, to within a
// millionth of an Erlang (the exact root, not rounded down); 0 for no channels or an input
// out of range. Engset: at most the sources.
double CarriedOf(const CLossModel& model, int32_t nChannels, double dGrade);

// The reverse a customer asks: how many users of dErlangsPerUser (0 < e <= 1) each
// nChannels carry at dGrade. The model's own sources are ignored (Engset takes the users
// counted); at most kMaxSources; 0 for an input out of range.
int32_t UsersCarried(const CLossModel& model, int32_t nChannels, double dErlangsPerUser,
                     double dGrade);

// Each model's loss on its own (inputs already checked by the callers above).
double ExtendedErlangBLoss(int32_t nChannels, double dErlangs, double dRecall);
double EngsetLoss(int32_t nChannels, double dErlangs, int32_t nSources);
double PoissonLoss(int32_t nChannels, double dErlangs);
