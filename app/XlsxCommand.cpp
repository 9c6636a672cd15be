#include "app/XlsxCommand.h"

#include "core/ProjectSizing.h"
#include "io/FitOutput.h"

CWorkbookSite WorkbookSiteOf(const CSiteInput& site, int32_t nMarginPercent) {
    const CRequirementEvaluation e = EvaluateSite(site, nMarginPercent);
    const CSiteLinkEvaluation link = EvaluateLinkOfSite(site, e);
    CWorkbookSite row;
    row.bill = SiteBillOf(site.request, e, link.today ? &*link.today : nullptr, site.role);
    row.requirement = site.request.requirement;
    row.link = link.today;
    row.bInProject = site.bInProject;
    return row;
}

bool HasXlsxSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}
