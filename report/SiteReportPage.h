#pragma once

#include "io/LabelLanguage.h"

#include "io/SiteInput.h"
#include "report/ReportPage.h"

#include <cstdint>
#include <optional>

// The report page of one site read from a CSV or a sizing file: a sizing file's page shows the
// sizing it keeps, a CSV site's the recommended model with its keys (the nearest where no
// model carries it). nMarginPercent as --fit takes it (-1: the site's own); the page knows it
// from its request. The page is in the site's own language where a sizing file names one,
// else in language (none: the form's default). A project's site says its role, and its hub
// (CSiteInput::hub, its request's trunk calls with the breakout) its pooled figures.
CReportPage ReportPageForSite(const CSiteInput& site, int32_t nMarginPercent = -1,
                              std::optional<ELanguage> language = {});
