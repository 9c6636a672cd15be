#pragma once

#include "model/CallColumnRoles.h"

#include <array>
#include <string>
#include <vector>

// The roles of a header's columns: the mapping's first, then each role by its names (of a
// role's own names one column at most).
struct CHeaderRoles {
    std::array<int, kCallRoleCount> roles{}; // each role's column (0-based), or -1
    int nOtherRoute = -1;                    // a second channel column, for the rules
    std::vector<bool> used;                  // the columns given a role
    // The mapping's columns the header does not have.
    std::vector<CCallColumnMapping::CEntry> missing;
    // A role whose own names two columns have: the role, and the second column (-1: none).
    int nTwiceRole = -1;
    int nTwiceColumn = -1;

    int Of(ECallRole role) const { return roles[static_cast<size_t>(role)]; }
    // Whether the header names a start (or a date) and a length (duration, billed or end):
    // what makes a line the header rather than a title above it.
    bool NamesStartAndLength() const;
};

CHeaderRoles HeaderRolesOf(const std::vector<std::string>& names,
                           const CCallColumnMapping& mapping);
