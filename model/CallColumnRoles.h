#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The roles a call-record file's columns play (io/CallColumns knows each by the header names
// common exports use).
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
    // A logger that writes the call from its extension's side: the extension, and the number
    // at the other end (external or another extension), whatever the direction.
    OtherParty,
    Extension,
};
inline constexpr int32_t kCallRoleCount = 14;

// How a date of numbers alone is read: by the data (a first field above 12 makes it
// day/month, a second one month/day), or as given.
enum class EDateOrder : uint8_t { Auto, Dmy, Mdy, Ymd };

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
