#pragma once

#include "core/Progress.h"
#include "model/Project.h"

#include <QString>

// A project's bill of materials written as a spreadsheet (core/ProjectWorkbook) to strPath:
// each site as the project sizes it, the hub with its breakout and pooled uplink. Progress is
// told a step a site; stopped at any step, nothing is written: the file at strPath stays as
// it was and no part is left. False where stopped (*pError empty) or not written (*pError
// the reason, one line in nLanguage).
bool WriteProjectSpreadsheet(const QString& strPath, const CProject& project, int nLanguage,
                             QString* pError, const CProgress& progress = {});
