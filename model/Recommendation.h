#pragma once

#include "model/RequirementFit.h"

#include <cstdint>
#include <vector>

// The one answer for a requirement, said the same way wherever it is shown: which model to
// take with which keys, how much room it leaves, and the smallest model with room to grow.
// With a growth margin the answer is the one that carries the grown requirement; where no
// model does, today's, with the reason.

// A budget above 80 %: used / allowed > 0.8, exactly (5 × used > 4 × allowed); a budget of
// nothing used by nothing is 0 %.
bool AboveHeadroom(const CBudget& budget);

// The fit whose keys a model's row quotes and "use this model" applies: the grown
// requirement's (today's without a margin), except for a model that carries today's
// requirement but not the grown one, whose own answer is today's.
const CModelFit& KeysFitOf(const CRequirementRow& row);

struct CRecommendation {
    // The model to take; -1 when no model carries even today's requirement.
    int32_t nProduct = -1;
    // A margin applies (the grown requirement differs from today's).
    bool bMargin = false;
    // The model carries the grown requirement (always true without a margin when it fits);
    // false: no model carries the grown one and this is today's answer.
    bool bCarriesGrown = false;
    // The keys, as amounts and as rows of the model's lists (-1: the model has no such list):
    // those the grown requirement needs when it carries it, else today's; today's beside.
    int32_t nIpPhonesKey = 0;
    int32_t nRecordingKey = 0;
    int32_t nG729Key = 0;
    int32_t nIpPhonesKeyIndex = -1;
    int32_t nRecordingKeyIndex = -1;
    int32_t nG729KeyIndex = -1;
    int32_t nTodayIpPhonesKey = 0;
    int32_t nTodayRecordingKey = 0;
    int32_t nTodayG729Key = 0;
    // The budgets with those keys, on the grown requirement when a margin applies.
    std::vector<CBudget> budgets;
    // Those above 80 %, in the same order.
    std::vector<CBudget> tight;
    // The smallest model that carries it (grown where the answer is) with every budget at or
    // below 80 %, with the keys that give it that room: the answer's own model with larger
    // licences comes before a larger model. -1 when none does. Equal to nProduct, with the
    // answer's keys, when that one has room.
    int32_t nRoomy = -1;
    int32_t nRoomyIpPhonesKey = 0;
    int32_t nRoomyRecordingKey = 0;
    int32_t nRoomyG729Key = 0;
    // When the answer has no model: the nearest (see CRequirementEvaluation); -1 whenever
    // some model is the answer, even one that carries only the grown requirement.
    int32_t nNearest = -1;
    // The model the answer names: the one to take, else the nearest; -1 for none.
    int32_t Named() const { return nProduct >= 0 ? nProduct : nNearest; }
};

CRecommendation Recommend(const CRequirementEvaluation& evaluation);

// The budgets of one model as the answer measures them: with KeysFitOf's keys, on the grown
// requirement when a margin applies.
std::vector<CBudget> AnswerBudgets(const CRequirementEvaluation& evaluation, int32_t nProduct);
