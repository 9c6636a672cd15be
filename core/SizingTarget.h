#pragma once

#include "io/LabelLanguage.h"

#include "model/CapacityModel.h"
#include "model/Choices.h"
#include "model/ModelFit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What applying a sizing asks of the form: a model, its keys, a mix and optionally the label
// language. Key indices and the language are rows of their lists; -1 leaves that list as it is.
struct CSizingTarget {
    int32_t nProduct = 0;
    int32_t nG729KeyIndex = -1;
    int32_t nIpPhonesKeyIndex = -1;
    int32_t nRecordingKeyIndex = -1;
    std::optional<ELanguage> language;
    CMix mix;
};

// One of the model's lists, by its member.
using ChoiceListMember = CChoiceList CCapacityModel::*;

// A number the lists could not take as asked: the list offered at most nTaken (the external
// memory by list rows).
struct CNotTaken {
    ChoiceListMember list;
    int32_t nWanted;
    int32_t nTaken;
    bool operator==(const CNotTaken&) const = default;
};

// A pick as a user makes it: the row of a list, then the list's event.
using ListPick = std::function<void(ChoiceListMember list, int32_t nRow)>;

// The picks that bring target to model, in an order in which no pick lowers a number the
// sizing still wants; pick makes each (model is read again after each). Returns what the
// lists could not take.
std::vector<CNotTaken> ApplySizingWith(const CCapacityModel& model, const CSizingTarget& target,
                                       const ListPick& pick);

// The same picks made straight on a model without a form (the row, then the list's event),
// for pages drawn where no form exists.
std::vector<CNotTaken> ApplySizingToModel(CCapacityModel& model, const CSizingTarget& target);

// The mix's list for each of its numbers (nullptr for none).
ChoiceListMember ListOfMixNumber(int32_t CMix::*value);

struct CRequirementEvaluation;

// What "use this model" asks of the form for an evaluated requirement: model nProduct, the
// keys its verdict shows (for the grown requirement where the model carries that, else for
// today's; the largest where none is enough) and the requirement as it stands today.
CSizingTarget TargetForModel(const CRequirementEvaluation& evaluation, int32_t nProduct);
