/*
 * Sizes a whole project in order. HubOf finds the hub and reads its pooled figures from a pool
 * built from every site. SizeProject then sizes each site, giving those figures only to the hub.
 * Each bill line goes into the totals and, when a price list is given, into a quote tally. A
 * callback may see each site and stop the pass, which leaves bComplete false and no quote.
 */
#include "core/ProjectSizing.h"

CHubPool PoolOf(const CProject& project) {
    CHubPool pool;
    for (const CProjectSite& site : project.sites) {
        AddToPool(pool, site.request, site.role);
    }
    return pool;
}

CProjectSizing HubOf(const CProject& project) {
    CProjectSizing out;
    out.nHub = HubIndex(project);
    if (out.nHub >= 0) {
        // Read only when a hub exists, against the hub's own request; with nHub -1 the default
        // figures keep bHub false.
        out.hub = PoolOf(project).Figures(project.sites[static_cast<size_t>(out.nHub)].request);
    }
    return out;
}

CSiteResult SizeProjectSite(const CProject& project, const CProjectSizing& sizing, size_t i) {
    return SizeSite(project.sites[i].request, sizing.HubFiguresFor(i));
}

CProjectSizing SizeProject(const CProject& project, const CProjectSizingOptions& options,
                           const SiteSized& onSite) {
    // Done before the loop so that HubFiguresFor can hand the hub its figures as the loop reaches
    // it.
    CProjectSizing out = HubOf(project);
    std::optional<CQuoteTally> tally;
    if (options.pList != nullptr) {
        tally.emplace(*options.pList);
    }
    if (options.bKeepSites) {
        out.sites.reserve(project.sites.size());
    }
    for (size_t i = 0; i < project.sites.size(); ++i) {
        const CSiteResult result = SizeProjectSite(project, out, i);
        const CSiteBill bill = SiteBillOf(result, project.sites[i].role);
        out.totals.Add(bill);
        if (tally) {
            tally->Add(bill.quote);
        }
        if (result.bHub) {
            out.hubLink = result.link.today;
        }
        // A stopped site is already in the totals and tally but not in sites, and the quote is
        // never priced.
        if (onSite && !onSite(i, result, bill)) {
            out.bComplete = false;
            return out;
        }
        if (options.bKeepSites) {
            out.sites.push_back(bill);
        }
    }
    if (tally) {
        out.quote = tally->Priced(options.terms);
    }
    return out;
}
