#include "report/SiteReportPage.h"

#include "core/SizingFileState.h"
#include "core/SizingTarget.h"
#include "core/SoldConfiguration.h"
#include "io/FitOutput.h"
#include "model/CapacityModel.h"
#include "model/Recommendation.h"

CReportPage ReportPageForSite(const CSiteInput& site, int32_t nMarginPercent, int nLanguage) {
    CSizingRequest request = site.request;
    request.nMarginPercent = MarginOfSite(site, nMarginPercent);
    const CSiteResult sized = SizeSiteInput(site, nMarginPercent);
    CCapacityModel model;
    model.StartUp();
    // A sizing file's page shows the sizing it keeps, as its form did; otherwise the
    // configuration sold, as the sizing window's "use this model" applies it.
    ApplySizingToModel(model, site.saved ? TargetOf(*site.saved)
                                         : TargetOf(sized.sold, sized.e.requirement));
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
