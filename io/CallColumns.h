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
// A unit in brackets after it is read past ("Duración (s)"); a length's unit must be seconds.
bool RoleOfHeader(std::string_view name, ECallRole* pRole, int* pRank);
// The name without a unit in brackets at its end ("Duration [sec]" -> "Duration "), the unit
// in *pUnit; the name itself without one.
std::string_view WithoutUnit(std::string_view name, std::string_view* pUnit);
// Whether a unit says seconds ("s", "sec", "segundos"), or H:MM:SS.
bool IsSecondsUnit(std::string_view unit);
// The role's name as --columns and files write it ("start", "billed" ...); its Spanish name
// is read too.
const char* RoleName(ECallRole role);
bool RoleOf(std::string_view name, ECallRole* pRole);
// "start=calldate,duration=billsec": false with the reason in *pError (in English).
bool ParseMapping(const QString& text, CCallColumnMapping* pMapping, QString* pError);
// The header names of each role, one line a role ("start: start, start time, ...").
QString HeaderNamesText();
} // namespace CallColumns
