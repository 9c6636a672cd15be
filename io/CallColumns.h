#pragma once

#include "model/CallColumnRoles.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CallColumns {
// A header name as compared: lower case, accents and separators dropped ("Duración" ->
// "duracion", "Call ID" -> "callid").
std::string Key(std::string_view name);
// The role of a header name; nRank 0 for a role's own names, 1 for a name taken only where
// none of them is there (a second channel column).
bool RoleOfHeader(std::string_view name, ECallRole* pRole, int* pRank);
// The role's name as --columns and files write it ("start", "billed" ...); its Spanish name
// is read too.
const char* RoleName(ECallRole role);
bool RoleOf(std::string_view name, ECallRole* pRole);
// "start=calldate,duration=billsec": false with the reason in *pError (in English).
bool ParseMapping(const QString& text, CCallColumnMapping* pMapping, QString* pError);
// The header names of each role, one line a role ("start: start, start time, ...").
QString HeaderNamesText();
} // namespace CallColumns
