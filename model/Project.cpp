/*
 * Validates a project's site roles: a breakout share is checked against the BreakoutShare field's
 * bounds, and the hub is found by a scan that stops at a second hub.
 */
#include "model/Project.h"

#include "model/SiteFields.h"

#include <cmath>

bool BreakoutShareValid(double dShare) {
    const CSiteField& f = SiteField(ESiteField::BreakoutShare);
    return std::isfinite(dShare) && dShare >= f.dMin && dShare <= f.dMax;
}

int32_t HubIndex(const CProject& project) {
    int32_t nHub = -1;
    for (size_t i = 0; i < project.sites.size(); ++i) {
        if (project.sites[i].role.eRole == ESiteRole::Hub) {
            // With a second hub the project is invalid, so neither hub is reported.
            if (nHub >= 0) {
                return -1;
            }
            nHub = static_cast<int32_t>(i);
        }
    }
    return nHub;
}

bool ProjectRolesValid(const CProject& project) {
    int32_t nHubs = 0;
    for (const CProjectSite& site : project.sites) {
        nHubs += site.role.eRole == ESiteRole::Hub ? 1 : 0;
        if (!BreakoutShareValid(site.role.dBreakoutShare)) {
            return false;
        }
    }
    return nHubs <= 1;
}
