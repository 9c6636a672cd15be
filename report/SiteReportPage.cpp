#include "report/SiteReportPage.h"

#include "core/SizingFileState.h"
#include "core/SizingTarget.h"
#include "io/FitOutput.h"
#include "model/CapacityModel.h"
#include "model/Recommendation.h"

CReportPage ReportPageForSite(const CSiteInput& site, int32_t nMarginPercent, int nLanguage) {
    CSizingRequest request = site.request;
    request.nMarginPercent = MarginOfSite(site, nMarginPercent);
    const CRequirementEvaluation e = EvaluateSite(site, nMarginPercent);
    // The one answer, as the sizing window's "use this model" applies it: the model and keys
    // that carry the grown requirement (today's where none does), else the nearest.
    const CRecommendation r = Recommend(e);
    const int32_t nProduct = r.nProduct >= 0 ? r.nProduct : r.nNearest >= 0 ? r.nNearest : 0;
    CCapacityModel model;
    model.StartUp();
    // A sizing file's page shows the sizing it keeps, as its form did.
    ApplySizingToModel(model, site.saved ? TargetOf(*site.saved) : TargetForModel(e, nProduct));
    const int nPageLanguage = site.nLanguage >= 0 ? site.nLanguage
                              : nLanguage >= 0    ? nLanguage
                                                  : model.m_listLanguage.GetCurSel();
    CReportPage page = ReportPageFor(model, request, nPageLanguage);
    if (site.bInProject) {
        page.role = site.role;
        page.hub = site.hub;
    }
    return page;
}
