#pragma once

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"
#include "model/Project.h"
#include "model/SiteResult.h"

#include <cstdint>
#include <vector>

// A project sized as a whole, in one pass over its sites for the hub's pooled figures and one
// for each site's bill: the work and the state per site stay small, whatever the number of
// sites. Each site is sized by SizeSite (model/SiteResult.h), as every view sizes it.

// The pool of a project's branches (every site but the hub), in one pass.
CHubPool PoolOf(const CProject& project);

struct CProjectSizing {
    int32_t nHub = -1;
    CHubFigures hub; // bHub false without a hub
    std::vector<CSiteBill> sites;
    CBillTotals totals;
    // The pooled figures site i is sized with: the hub's for the hub, none for the others.
    const CHubFigures* HubFiguresFor(size_t i) const {
        return static_cast<int32_t>(i) == nHub && hub.bHub ? &hub : nullptr;
    }
};

// Site i of a project as SizeProject sizes it (sizing.nHub and sizing.hub set).
CSiteResult SizeProjectSite(const CProject& project, const CProjectSizing& sizing, size_t i);

// Each site at its own margin, the hub with its pooled figures.
CProjectSizing SizeProject(const CProject& project);
