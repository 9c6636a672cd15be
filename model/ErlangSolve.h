#pragma once

#include "model/ErlangB.h"
#include "model/TrafficModels.h"

#include <cstdint>

// A traffic table read any way round: of the traffic offered, the channels and the grade, two
// given and the third solved, for any loss model. Each answer is a search over the models' own
// functions, never a walk over every channel count or traffic step.
enum class EErlangUnknown : uint8_t { Channels, Traffic, Grade };
inline constexpr int32_t kErlangUnknownCount = 3;
inline constexpr double kSolveMinGrade = 0.0001;
inline constexpr double kSolveMaxGrade = 0.5;

// The figures a question gives, in the order their problems are told.
enum class EErlangFigure : uint8_t { None, Traffic, Channels, Grade, Users, Recall };

// A figure's range, both ends included.
struct CErlangRange {
    double dMin = 0.0;
    double dMax = 0.0;
};

struct CErlangQuestion {
    CLossModel model;
    EErlangUnknown eUnknown = EErlangUnknown::Channels;
    double dErlangs = 0.0; // given unless the unknown
    int32_t nChannels = 0; // given unless the unknown
    double dGrade = 0.01;  // given unless the unknown
};

// The range of a figure for this question: traffic 0 .. kMaxErlangs (Engset: at most its
// users), channels 1 .. kMaxChannels, the grade 0.0001 .. 0.5 (as a sizing takes it), Engset's
// users 1 .. kMaxSources, the recall 0 .. 1.
CErlangRange RangeOf(const CErlangQuestion& question, EErlangFigure eFigure);
// The first figure the question gives out of its range (the unknown and the figures its model
// does not read are not looked at), or None.
EErlangFigure FirstOutOfRange(const CErlangQuestion& question);

struct CErlangAnswer {
    bool bValid = false;
    // The three figures, the unknown solved: the traffic the largest the channels carry within
    // the grade, to 0.001 E (never above it); the channels the fewest that hold the grade; the
    // grade the blocking to 0.0001.
    double dErlangs = 0.0;
    int32_t nChannels = 0;
    double dGrade = 0.0;
    // The blocking of those channels offered that traffic, unrounded.
    double dBlocking = 0.0;
};

// Not valid where a figure is out of range.
CErlangAnswer SolveErlang(const CErlangQuestion& question);
