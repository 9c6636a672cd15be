#pragma once

#include "io/SiteInput.h"
#include "ui/report/ReportPage.h"

// The report page of one site read from a CSV or a sizing file, in the site's language: a
// sizing file's page shows the sizing it keeps, a CSV site's the model that carries it.
CReportPage ReportPageForSite(const CSiteInput& site);
