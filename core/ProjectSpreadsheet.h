#pragma once

#include "io/LabelLanguage.h"

#include "core/Progress.h"
#include "core/ProjectState.h"
#include "model/Project.h"

#include <QString>

// A project's bill of materials written as a spreadsheet (core/ProjectWorkbook) to strPath:
// each site as the project sizes it, the hub with its breakout and pooled uplink. Progress is
// told a step a site; stopped at any step, nothing is written: the file at strPath stays as
// it was and no part is left. False where stopped (*pError empty) or not written (*pError
// the reason, one line in language).
bool WriteProjectSpreadsheet(const QString& strPath, const CProject& project, ELanguage language,
                             QString* pError, const CProgress& progress = {});

// The project as the window holds it (current: the sizing the form shows), the same way: the
// alternative shown, with its Quote sheet where the project keeps a quote (its prices and
// terms) and, where it has two or more alternatives, the Compare sheet of them all, priced
// alike.
bool WriteProjectSpreadsheet(const QString& strPath, const CProjectState& state,
                             const CSizingFile& current, ELanguage language, QString* pError,
                             const CProgress& progress = {});
