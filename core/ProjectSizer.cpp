/*
 * Sizes a project at each edit while reusing per-site work. CProjectSizer caches each site by id
 * with its request, its role, its calls, its bill and whether it was sized as the hub. Size finds
 * the single hub, pools every other site's calls into the hub's figures, and then re-sizes only
 * the hub, changed sites and sites last sized as hub. Cache entries of sites no longer present are
 * then erased. SizeShownSite sizes the form's site the way its project would.
 */
#include "core/ProjectSizer.h"

#include <unordered_set>

CSiteResult SizeShownSite(const CSizingRequest& request, const CProjectState& now,
                          const CProjectSizing& sizing) {
    // When no site is current (nCurrent negative), the site is sized with no hub figures.
    return SizeSite(request, now.nCurrent >= 0
                                 ? sizing.HubFiguresFor(static_cast<size_t>(now.nCurrent))
                                 : nullptr);
}

CSiteResult SizeShownSite(const CSizingRequest& request, const CProjectState& now) {
    // Finds the hub's figures through HubOf before sizing, for when no full sizing exists yet.
    return SizeShownSite(request, now, HubOf(ProjectState::ProjectOf(now)));
}

CProjectSizing CProjectSizer::Size(const CProjectState& now) {
    CProjectSizing out;
    int32_t nHub = -1;
    int32_t nHubs = 0;
    // nHub keeps the first hub's index; a second hub sets it to -1. For example, the roles branch,
    // hub, branch give 1, and two hubs give -1, so out.nHub is -1 unless there is exactly one hub.
    for (size_t i = 0; i < now.sites.size(); ++i) {
        if (now.sites[i].role.eRole == ESiteRole::Hub) {
            nHub = nHubs++ == 0 ? static_cast<int32_t>(i) : -1;
        }
    }
    out.nHub = nHubs == 1 ? nHub : -1;
    // Each branch's calls (kept while its request is), into the hub's pool.
    CHubPool pool;
    std::unordered_set<int64_t> seen;
    seen.reserve(now.sites.size());
    // A cache hit needs both the request and the role unchanged; any edit to either one misses.
    auto cached = [this](const CProjectSiteState& site) -> CCached* {
        const auto it = m_cache.find(site.nId);
        return it != m_cache.end() && it->second.request == site.file.request &&
                       it->second.role == site.role
                   ? &it->second
                   : nullptr;
    };
    for (size_t i = 0; i < now.sites.size(); ++i) {
        const CProjectSiteState& site = now.sites[i];
        seen.insert(site.nId);
        // Only the hub is left out of the pool. Without a single hub every site is pooled, but the
        // pool's figures are never read.
        if (static_cast<int32_t>(i) == out.nHub) {
            continue;
        }
        CCached* pCached = cached(site);
        const CSiteCalls calls =
            pCached != nullptr ? pCached->calls : SiteCallsOf(site.file.request);
        pool.AddBranch(calls, site.role.dBreakoutShare,
                       site.file.request.link ? &site.file.request.link->stack : nullptr);
    }
    // The hub's pooled figures are computed before any bill, because the hub's own bill is sized
    // on them.
    if (out.nHub >= 0) {
        out.hub = pool.Figures(now.sites[static_cast<size_t>(out.nHub)].file.request);
    }
    out.sites.reserve(now.sites.size());
    for (size_t i = 0; i < now.sites.size(); ++i) {
        const CProjectSiteState& site = now.sites[i];
        const bool bHub = static_cast<int32_t>(i) == out.nHub;
        // The hub is always re-sized, since any branch edit changes its pool. A cached entry
        // flagged bHub is also re-sized, because its bill was sized as the hub; for example, when
        // a second hub appears, the former hub keeps its role but is no longer the project's hub.
        CCached* pCached = bHub ? nullptr : cached(site);
        if (pCached == nullptr || pCached->bHub) {
            // Sized as SizeProject sizes it.
            const CSiteBill bill =
                SiteBillOf(SizeSite(site.file.request, out.HubFiguresFor(i)), site.role);
            CCached fresh{site.file.request, site.role, SiteCallsOf(site.file.request), bill, bHub};
            // The map's entry is replaced in place, and the bill is copied out at once.
            pCached = &(m_cache[site.nId] = std::move(fresh));
        }
        out.sites.push_back(pCached->bill);
        out.totals.Add(out.sites.back());
    }
    // Sites gone keep nothing.
    std::erase_if(m_cache, [&seen](const auto& entry) { return !seen.contains(entry.first); });
    return out;
}
