#include "ui/form/SizingTarget.h"

#include "model/RequirementFit.h"

CSizingTarget TargetForModel(const CRequirementEvaluation& evaluation, int32_t nProduct) {
    const CRequirementRow& row = evaluation.rows[static_cast<size_t>(nProduct)];
    const CModelFit& keys = row.withMargin.bFits ? row.withMargin : row.today;
    CSizingTarget target;
    target.nProduct = nProduct;
    target.nIpPhonesKeyIndex = IpPhonesKeyIndexFor(keys);
    target.nRecordingKeyIndex = RecordingKeyIndexFor(keys);
    target.mix = evaluation.requirement;
    return target;
}
