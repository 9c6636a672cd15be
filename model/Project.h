#pragma once

#include "model/Requirement.h"

#include <cstdint>
#include <string>
#include <vector>

// A customer's sites joined by WAN links as a star through one hub: every branch reaches the
// public network and the other sites through the hub, so the hub's trunk carries what the
// branches break out there and the hub's uplink carries every branch's WAN calls, once.

enum class ESiteRole : uint8_t { Branch, Hub };

// A site's place in its project. A branch's breakout share is the part of its WAN traffic
// that leaves for the public network through the hub's trunk (0 .. 1); a hub's is unused.
struct CSiteRole {
    ESiteRole eRole = ESiteRole::Branch;
    double dBreakoutShare = 0.0;
    bool operator==(const CSiteRole&) const = default;
};

// Finite and in 0 .. 1.
bool BreakoutShareValid(double dShare);

// Who the project is for and by, the quote it belongs to, and notes (UTF-8).
struct CProjectInfo {
    std::string strCustomer;
    std::string strPreparedBy;
    std::string strReference;
    std::string strNotes;
    bool operator==(const CProjectInfo&) const = default;
};

struct CProjectSite {
    CSizingRequest request;
    CSiteRole role;
    bool operator==(const CProjectSite&) const = default;
};

// A project: at most one hub. Without a hub its sites are independent, as separate sizings.
struct CProject {
    CProjectInfo info;
    std::vector<CProjectSite> sites;
    bool operator==(const CProject&) const = default;
};

// The hub's index, -1 for none (and for the second hub's project, which is not valid).
int32_t HubIndex(const CProject& project);
// At most one hub, every breakout share valid.
bool ProjectRolesValid(const CProject& project);
