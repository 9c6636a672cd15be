#include "app/ReportCommand.h"

#include "model/CapacityModel.h"
#include "model/RequirementFit.h"
#include "ui/document/SizingFileState.h"
#include "ui/form/SizingTarget.h"

namespace {

// The model a site's page speaks of: the smallest that carries it (grown, where a margin
// applies), else the smallest that carries it today, else the nearest.
int32_t ModelForSite(const CRequirementEvaluation& e) {
    for (const int32_t n : {e.nSmallestWithMargin, e.nSmallestToday, e.nNearest}) {
        if (n >= 0) {
            return n;
        }
    }
    return 0;
}

} // namespace

CReportPage ReportPageForSite(const CSiteInput& site) {
    const CSizingRequest& request = site.request;
    const int32_t nMargin = site.bHasMargin ? request.nMarginPercent : 0;
    const CRequirementEvaluation e =
        EvaluateRequirement(request.requirement, nMargin, request.traffic.dGrade);
    CCapacityModel model;
    model.StartUp();
    // A sizing file's page shows the sizing it keeps, as its form did; a CSV site's the model
    // that carries it.
    ApplySizingToModel(model,
                       site.saved ? TargetOf(*site.saved) : TargetForModel(e, ModelForSite(e)));
    return ReportPageFor(model, request,
                         site.nLanguage >= 0 ? site.nLanguage : model.m_listLanguage.GetCurSel());
}
