#pragma once

#include "io/LabelLanguage.h"

#include "io/CallRecordPeek.h"
#include "model/CallColumnRoles.h"

#include <QString>

class QWidget;

// The mapping step of call records: each column of a file beside its first values, with a
// role to pick, for a header whose names alone do not tell which column is which.
namespace ColumnMappingDialog {

// True with *pMapping (the roles picked, by column name) and *pOrder (the dates' order,
// shown as it was given) where the user confirmed.
bool Ask(QWidget* pParent, const QString& strFile, const CCallRecordsPeek& peek,
         const CCallColumnMapping& current, ELanguage language, CCallColumnMapping* pMapping,
         EDateOrder* pOrder);

} // namespace ColumnMappingDialog
