#pragma once

#include "core/ProjectWorkbook.h"
#include "io/SiteInput.h"

#include <cstdint>

// The spreadsheet's row of one site read from a CSV or a sizing file, sized as --fit sizes it:
// the configuration it is sold (a sizing file's chosen one, else the answer's, else the
// nearest model) and its WAN link's verdict today. nMarginPercent as --fit takes it (-1: the
// site's own).
CWorkbookSite WorkbookSiteOf(const CSiteInput& site, int32_t nMarginPercent);

// Whether a name is one for a spreadsheet: it ends in ".xlsx", in any case.
bool HasXlsxSuffix(const QString& path);
