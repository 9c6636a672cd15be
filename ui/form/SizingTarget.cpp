/*
 * Builds what "use this model" applies: model nProduct, the three key rows from that row's keys
 * fit, and the requirement as the mix.
 */
#include "ui/form/SizingTarget.h"

#include "model/Recommendation.h"

#include "model/RequirementFit.h"

CSizingTarget TargetForModel(const CRequirementEvaluation& evaluation, int32_t nProduct) {
    const CRequirementRow& row = evaluation.rows[static_cast<size_t>(nProduct)];
    const CModelFit& keys = KeysFitOf(row);
    CSizingTarget target;
    target.nProduct = nProduct;
    target.nIpPhonesKeyIndex = IpPhonesKeyIndexFor(keys);
    target.nRecordingKeyIndex = RecordingKeyIndexFor(keys);
    target.nG729KeyIndex = G729KeyIndexFor(keys);
    // nLanguage stays -1, so the label language list is left as it is.
    target.mix = evaluation.requirement;
    return target;
}
