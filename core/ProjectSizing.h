#pragma once

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"
#include "model/Project.h"
#include "model/RequirementFit.h"
#include "model/SiteLink.h"

#include <cstdint>
#include <optional>
#include <vector>

// A project sized as a whole, in one pass over its sites for the hub's pooled figures and one
// for each site's bill: the work and the state per site stay small, whatever the number of
// sites.

// The hub's request as it is sized: its trunk calls with the branches' breakout.
CSizingRequest HubRequest(const CSizingRequest& hub, const CHubFigures& figures);

// One site's line of the bill: request and e as the site is sized (a hub's with the
// breakout), link its verdict today (none without a link).
CSiteBill SiteBillOf(const CSizingRequest& request, const CRequirementEvaluation& e,
                     const CLinkVerdict* pLink, const CSiteRole& role);

// The pool of a project's branches (every site but the hub), in one pass.
CHubPool PoolOf(const CProject& project);

struct CProjectSizing {
    int32_t nHub = -1;
    CHubFigures hub; // bHub false without a hub
    std::vector<CSiteBill> sites;
    CBillTotals totals;
};

// Each site at its own margin, the hub with its pooled figures.
CProjectSizing SizeProject(const CProject& project);
