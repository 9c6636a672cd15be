#include "core/ProjectSizing.h"

CHubPool PoolOf(const CProject& project) {
    CHubPool pool;
    for (const CProjectSite& site : project.sites) {
        if (site.role.eRole == ESiteRole::Hub) {
            continue;
        }
        pool.AddBranch(SiteCallsOf(site.request), site.role.dBreakoutShare,
                       site.request.link ? &site.request.link->stack : nullptr);
    }
    return pool;
}

CSiteResult SizeProjectSite(const CProject& project, const CProjectSizing& sizing, size_t i) {
    return SizeSite(project.sites[i].request, sizing.HubFiguresFor(i));
}

CProjectSizing SizeProject(const CProject& project) {
    CProjectSizing out;
    out.nHub = HubIndex(project);
    if (out.nHub >= 0) {
        out.hub = PoolOf(project).Figures(project.sites[static_cast<size_t>(out.nHub)].request);
    }
    out.sites.reserve(project.sites.size());
    for (size_t i = 0; i < project.sites.size(); ++i) {
        out.sites.push_back(SiteBillOf(SizeProjectSite(project, out, i), project.sites[i].role));
        out.totals.Add(out.sites.back());
    }
    return out;
}
