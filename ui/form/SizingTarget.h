#pragma once

#include "model/Choices.h"
#include "model/ModelFit.h"

#include <cstdint>
#include <vector>

class CCapacityModel;

// What applying a sizing asks of the form: a model, its keys, a mix and optionally the label
// language. Key indices and the language are rows of their lists; -1 leaves that list as it is.
struct CSizingTarget {
    int32_t nProduct = 0;
    int32_t nG729KeyIndex = -1;
    int32_t nIpPhonesKeyIndex = -1;
    int32_t nRecordingKeyIndex = -1;
    int32_t nLanguage = -1;
    CMix mix;
};

// A number the form could not take as asked: the list offered at most nTaken. The external
// memory is reported by its control id (1014) with list indices.
struct CNotTaken {
    int32_t nControlId;
    int32_t nWanted;
    int32_t nTaken;
    bool operator==(const CNotTaken&) const = default;
};

// The same picks as the form's ApplySizing, made straight on a model without a form (SetCurSel
// and the list's event), for pages drawn where no form exists.
std::vector<CNotTaken> ApplySizingToModel(CCapacityModel& model, const CSizingTarget& target);

struct CRequirementEvaluation;

// What "use this model" asks of the form for an evaluated requirement: model nProduct, the
// keys its verdict shows (for the grown requirement where the model carries that, else for
// today's; the largest where none is enough) and the requirement as it stands today.
CSizingTarget TargetForModel(const CRequirementEvaluation& evaluation, int32_t nProduct);
