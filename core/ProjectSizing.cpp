#include "core/ProjectSizing.h"

#include "core/SoldConfiguration.h"
#include "model/Recommendation.h"

CSizingRequest HubRequest(const CSizingRequest& hub, const CHubFigures& figures) {
    CSizingRequest request = hub;
    request.requirement = HubRequirement(hub.requirement, figures);
    return request;
}

CSiteBill SiteBillOf(const CSizingRequest& request, const CRequirementEvaluation& e,
                     const CLinkVerdict* pLink, const CSiteRole& role) {
    CSiteBill bill;
    bill.strSite = request.strSite;
    bill.role = role;
    const CRecommendation r = Recommend(e);
    bill.bCarried = r.nProduct >= 0;
    bill.nNearest = r.nNearest;
    bill.bChosen = request.chosen && FindProduct(request.chosen->nProduct) != nullptr;
    bill.configuration = SoldConfiguration(request, e);
    const CConfiguration& c = bill.configuration;
    bill.nFullestPercent =
        FullestPercent(BudgetsOf(e.nMarginPercent > 0 ? e.grown : e.requirement, c.nProduct,
                                 c.nIpPhonesKey, c.nRecordingKey, c.nG729Key));
    if (pLink != nullptr && pLink->problem == ELinkProblem::None) {
        bill.bLink = true;
        bill.bLinkFits = pLink->bFits;
        bill.nLinkCalls = pLink->nCalls;
        bill.dShortfallKbps = pLink->dShortfallKbps;
        bill.dNeededKbps = pLink->up.dNeededKbps;
        bill.dAllowedKbps = pLink->up.dAllowedKbps;
    } else if (pLink != nullptr) {
        bill.bLink = true; // a link that cannot be judged carries nothing
    }
    return bill;
}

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

CProjectSizing SizeProject(const CProject& project) {
    CProjectSizing out;
    out.nHub = HubIndex(project);
    if (out.nHub >= 0) {
        out.hub = PoolOf(project).Figures(project.sites[static_cast<size_t>(out.nHub)].request);
    }
    out.sites.reserve(project.sites.size());
    for (size_t i = 0; i < project.sites.size(); ++i) {
        const CProjectSite& site = project.sites[i];
        const bool bHub = static_cast<int32_t>(i) == out.nHub;
        const CSizingRequest request = bHub ? HubRequest(site.request, out.hub) : site.request;
        const CRequirementEvaluation e = EvaluateRequest(request);
        const CLinkVerdicts link = LinkVerdictsOf(request, e, bHub ? &out.hub : nullptr);
        out.sites.push_back(SiteBillOf(request, e, link.today ? &*link.today : nullptr, site.role));
        out.totals.Add(out.sites.back());
    }
    return out;
}
