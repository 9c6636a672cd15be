#include "app/XlsxCommand.h"

#include "core/ProjectSizing.h"
#include "io/FitOutput.h"

CWorkbookSite WorkbookSiteOf(const CSiteInput& site, int32_t nMarginPercent) {
    return WorkbookSiteOf(SizeSiteInput(site, nMarginPercent), site.role, site.bInProject);
}

bool HasXlsxSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}
