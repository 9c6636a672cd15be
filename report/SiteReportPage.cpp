#include "report/SiteReportPage.h"

#include "core/SizingFileState.h"
#include "core/SizingTarget.h"
#include "core/SoldConfiguration.h"
#include "io/FitOutput.h"
#include "model/CapacityModel.h"
#include "model/Recommendation.h"

CReportPage ReportPageForSite(const CSiteInput& site, int32_t nMarginPercent,
                              std::optional<ELanguage> language) {
    CSizingRequest request = site.request;
    request.nMarginPercent = MarginOfSite(site, nMarginPercent);
    const CSiteResult sized = SizeSiteInput(site, nMarginPercent);
    CCapacityModel model;
    model.StartUp();
    // A sizing file's page shows the sizing it keeps, as its form did; otherwise the
    // configuration sold, as the sizing window's "use this model" applies it.
    ApplySizingToModel(model, site.saved ? TargetOf(*site.saved)
                                         : TargetOf(sized.sold, sized.e.requirement));
    const ELanguage pageLanguage = site.language.value_or(
        language.value_or(Labels::FromRow(model.m_listLanguage.GetCurSel())));
    CReportPage page = ReportPageFor(model, request, pageLanguage);
    if (site.bInProject) {
        page.role = site.role;
        page.hub = site.hub;
    }
    return page;
}
