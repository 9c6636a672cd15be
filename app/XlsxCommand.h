#pragma once

#include "app/CommandLineRequest.h"
#include "core/ProjectWorkbook.h"
#include "io/SiteInput.h"

#include <cstdint>

// The spreadsheet's row of one site read from a CSV, sizing or project file, sized as --fit
// sizes it: its bill (core/ProjectSizing) and its WAN link's verdict today (a hub's on its
// pooled figures). nMarginPercent as --fit takes it (-1: the site's own).
CWorkbookSite WorkbookSiteOf(const CSiteInput& site, int32_t nMarginPercent);

// Whether a name is one for a spreadsheet: it ends in ".xlsx", in any case.
bool HasXlsxSuffix(const QString& path);

// --xlsx: the FILEs' sites as a workbook at OUT, with a quote where prices are given or a
// project file keeps one, and a project file's alternatives side by side. The exit status.
int RunXlsx(const CCommandLineRequest& request);
