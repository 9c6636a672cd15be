#pragma once

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"
#include "model/Project.h"
#include "model/SiteResult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A project sized as a whole, in one pass over its sites for the hub's pooled figures and one
// for each site's result: the window, the report, the spreadsheet, every fit output and the
// alternatives read it, and nothing else finds the hub or pools the branches. Each site is
// sized by SizeSite (model/SiteResult.h), as every view sizes it.

struct CProjectSizing {
    int32_t nHub = -1;
    CHubFigures hub; // bHub false without a hub
    // Each site's bill line, in the project's order (none where the sizing was asked not to
    // keep them), and their totals.
    std::vector<CSiteBill> sites;
    CBillTotals totals;
    // The hub's link verdict today, where it has one.
    std::optional<CLinkVerdict> hubLink;
    // Priced from a list: the quote of every site's bill.
    std::optional<CProjectQuote> quote;
    // False where the sizing was stopped before its last site.
    bool bComplete = true;
    // The pooled figures site i is sized with: the hub's for the hub, none for the others.
    const CHubFigures* HubFiguresFor(size_t i) const {
        return static_cast<int32_t>(i) == nHub && hub.bHub ? &hub : nullptr;
    }
};

// How a project is sized beyond its sites: the prices (none: not priced) and whether each
// site's bill line is kept (a caller that takes each site as it comes needs none).
struct CProjectSizingOptions {
    const CPriceList* pList = nullptr;
    CQuoteTerms terms;
    bool bKeepSites = true;
};

// Each site as it is sized, in the project's order, then let go; false stops the sizing.
using SiteSized =
    std::function<bool(size_t nSite, const CSiteResult& result, const CSiteBill& bill)>;

// The pool of a project's branches (every site but the hub), in one pass.
CHubPool PoolOf(const CProject& project);

// The project's hub and its pooled figures only (nHub -1: none): what comes before any site.
CProjectSizing HubOf(const CProject& project);

// Site i of a project as SizeProject sizes it (sizing.nHub and sizing.hub set).
CSiteResult SizeProjectSite(const CProject& project, const CProjectSizing& sizing, size_t i);

// Each site at its own margin, the hub with its pooled figures, the totals and the quote.
CProjectSizing SizeProject(const CProject& project, const CProjectSizingOptions& options = {},
                           const SiteSized& onSite = {});
