#pragma once

#include "model/Catalogue.h"
#include "model/ModelFit.h"
#include "model/Requirement.h"

#include <array>
#include <cstdint>
#include <vector>

// The nine models against a customer's requirement, today and grown by a margin: whether and
// with which smallest keys each carries it, how full each budget is, how much busy-hour
// traffic its trunk channels and max calls carry, and which model comes nearest when none
// carries it. Plain data; the sizing window writes the texts.

struct CRequirementRow {
    CModelFit today;      // FitMix of the requirement
    CModelFit withMargin; // FitMix of the requirement grown by the margin (today's at 0 %)
    // The budgets with the keys of each fit (the largest key where none is enough).
    std::vector<CBudget> budgets;
    std::vector<CBudget> budgetsWithMargin;
    // Every limit with both numbers, with today's keys.
    std::vector<CLimitExceeded> limits;
    // Erlangs carried at the grade: by the trunk channels, by the max calls.
    double dTrunkCarried = 0.0;
    double dCallsCarried = 0.0;
    bool operator==(const CRequirementRow&) const = default;
};

struct CRequirementEvaluation {
    CMix requirement;
    CMix grown;
    int32_t nMarginPercent = 0;
    double dGrade = 0.01;
    std::array<CRequirementRow, kProductCount> rows;
    // The first model in catalogue order that carries the requirement today, and grown; -1
    // when none does.
    int32_t nSmallestToday = -1;
    int32_t nSmallestWithMargin = -1;
    // When none carries it today: the model that misses fewest limits (then by the smallest
    // worst overshoot, then the smaller model); -1 when some model fits.
    int32_t nNearest = -1;
};

// The key amounts a fit stands for: the smallest key that carries the mix, or the largest one
// where none does.
int32_t IpPhonesKeyAmount(const CModelFit& fit);
int32_t RecordingKeyAmount(const CModelFit& fit);
int32_t G729KeyAmount(const CModelFit& fit);
// Key indices for the form: the fit's, or the model's largest where none is enough; -1 where
// the model has no such key list.
int32_t IpPhonesKeyIndexFor(const CModelFit& fit);
int32_t RecordingKeyIndexFor(const CModelFit& fit);
int32_t G729KeyIndexFor(const CModelFit& fit);

// The model nearest to carrying the grown requirement, by the rule of nNearest.
int32_t NearestAtMargin(const CRequirementEvaluation& evaluation);

// A margin outside 0 .. kMarginMaxPercent counts as 0; a grade outside (0, 1) as 1 %.
CRequirementEvaluation EvaluateRequirement(const CMix& requirement, int32_t nMarginPercent,
                                           double dGrade);
// The requirement of a request as the models are measured against it: its numbers, and
// whether its WAN link's codec is G.729 (the PBX then encodes every WAN call).
CMix RequirementOf(const CSizingRequest& request);
// The request's requirement at its margin and grade.
CRequirementEvaluation EvaluateRequest(const CSizingRequest& request);
