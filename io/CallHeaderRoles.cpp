/*
 * Gives each header column a call role: the mapping's entries are placed first by comparing
 * normalized keys, then the remaining columns are matched by their own names through
 * CallColumns::RoleOfHeader. The result also records which columns took a role, the mapped names
 * the header lacks, the first role a second column also claims, and a second-channel column, which
 * becomes the route where no column has a route's own name. NamesStartAndLength then tests the
 * result to tell a header line from a title above it.
 */
#include "io/CallHeaderRoles.h"

#include "io/CallColumns.h"

#include <algorithm>

bool CHeaderRoles::NamesStartAndLength() const {
    // A date counts as a start here because a lone date column may hold both the date and the
    // time.
    const bool bStart = Of(ECallRole::Start) >= 0 || Of(ECallRole::Date) >= 0;
    const bool bLength =
        Of(ECallRole::Duration) >= 0 || Of(ECallRole::Billed) >= 0 || Of(ECallRole::End) >= 0;
    return bStart && bLength;
}

CHeaderRoles HeaderRolesOf(const std::vector<std::string>& names,
                           const CCallColumnMapping& mapping) {
    CHeaderRoles h;
    // -1 marks a role that no column has.
    h.roles.fill(-1);
    h.used.assign(names.size(), false);
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) {
        // Keys are made once so that mapping names and header names compare alike whatever their
        // case, accents or separators.
        keys.push_back(CallColumns::Key(name));
    }
    // The mapping's columns first; a column it names that is not there is told, and its role
    // is found by its names as if it had not been given.
    std::array<bool, kCallRoleCount> mapped{};
    for (const CCallColumnMapping::CEntry& entry : mapping.entries) {
        const std::string key = CallColumns::Key(entry.strColumn);
        // std::find takes the first match, so where two headers reduce to the same key the mapping
        // gets the leftmost.
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (key.empty() || found == keys.end()) {
            h.missing.push_back(entry);
            continue;
        }
        const auto c = static_cast<size_t>(found - keys.begin());
        h.roles[static_cast<size_t>(entry.eRole)] = static_cast<int>(c);
        mapped[static_cast<size_t>(entry.eRole)] = true;
        h.used[c] = true;
    }
    for (size_t c = 0; c < names.size(); ++c) {
        ECallRole role = ECallRole::Start;
        int nRank = 0;
        // A role the mapping placed ignores columns named for it, so a mapped role can never be
        // reported as held by two columns.
        if (h.used[c] || !CallColumns::RoleOfHeader(names[c], &role, &nRank) ||
            mapped[static_cast<size_t>(role)]) {
            continue;
        }
        const auto k = static_cast<size_t>(role);
        // Only the first second-channel column is kept; any later one stays unused.
        if (nRank > 0) {
            // A second channel: the route where no column has a route's own name.
            if (h.nOtherRoute < 0) {
                h.nOtherRoute = static_cast<int>(c);
                h.used[c] = true;
            }
            continue;
        }
        // A "Start" column and a later "Start time" column leave the role on the first and record
        // the second as nTwiceColumn; only the first such clash is kept.
        if (h.roles[k] >= 0) {
            if (h.nTwiceRole < 0) {
                h.nTwiceRole = static_cast<int>(k);
                h.nTwiceColumn = static_cast<int>(c);
            }
            continue;
        }
        h.roles[k] = static_cast<int>(c);
        h.used[c] = true;
    }
    // Promoted only after the loop, so a route's own name wins over a second channel wherever
    // either stands in the header.
    int& nRoute = h.roles[static_cast<size_t>(ECallRole::Route)];
    if (nRoute < 0 && h.nOtherRoute >= 0) {
        nRoute = h.nOtherRoute;
        h.nOtherRoute = -1;
    }
    return h;
}
