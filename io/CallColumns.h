#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The roles of a call-record file's columns, each known by the header names common exports
// use, in English and Spanish: case, accents, spaces, "_", "-" and "." are ignored.
enum class ECallRole : uint8_t {
    Start, // a date and time
    Date,  // a date, with Time beside it (or a date and time, without one)
    Time,
    End,
    Duration,
    Billed, // the answered part (the talk time): the call's duration where given
    Direction,
    Route, // a route word (trunk, wan, internal), or a trunk or channel name for the rules
    Disposition,
    Caller,
    Callee,
    Id,
};
inline constexpr int32_t kCallRoleCount = 12;

// Which column is which where the header alone cannot tell: plain data, kept as given (a
// sizing file keeps it as a list of role names and column names).
struct CCallColumnMapping {
    struct CEntry {
        ECallRole eRole = ECallRole::Start;
        std::string strColumn; // the column's name as written in the header
        bool operator==(const CEntry&) const = default;
    };
    std::vector<CEntry> entries;
    bool operator==(const CCallColumnMapping&) const = default;
};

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
