#pragma once

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"
#include "model/Project.h"
#include "model/Recommendation.h"
#include "model/RequirementFit.h"
#include "model/SiteLink.h"
#include "model/UsersHeld.h"

#include <cstdint>
#include <optional>

// One site sized once, whatever shows it: the window's tabs, the project tab, the summary, the
// report, every fit output and the spreadsheet read this and compose nothing of their own. A
// hub is sized on its pooled figures: its trunk with its branches' breakout, its link with
// every branch's calls at their largest stream.

struct CSiteResult {
    // The site's own request (a hub's trunk calls its own, as its pool counts them) and the
    // request as sized: a hub's trunk calls with its branches' breakout.
    CSizingRequest ownRequest;
    CSizingRequest request;
    CRequirementEvaluation e;
    CRecommendation answer;
    // The configuration sold: the user's choice, else the answer's model and licences, else
    // (no model carries it, even at its margin) the nearest model.
    CConfiguration sold;
    bool bChosen = false;
    // The site is a project's hub, sized on these figures.
    bool bHub = false;
    CHubFigures hub;
    // The link as its figures count it (a hub's stack is its branches' largest stream on its
    // own link layer) and its verdicts today and at the margin; none without a link.
    CSiteLink shownLink;
    CLinkVerdicts link;
    // The fullest budget of the configuration sold, on the grown requirement where a margin
    // applies; none for a configuration without a model.
    std::optional<CBudget> fullest;
    // How many users like the site's own each model holds, and the configuration sold.
    CUsersHeld users;
    // The model the answer names: the one to take, else the nearest; -1 for none.
    int32_t Named() const { return answer.Named(); }
};

// The configuration that sells model nProduct for an evaluated requirement: the keys its
// verdict shows (the grown requirement's where the model carries that, else today's; the
// largest where none is enough) and the requirement's external memory.
CConfiguration ConfigurationForModel(const CRequirementEvaluation& e, int32_t nProduct);

// The configuration sold, by the one rule of CSiteResult::sold.
CConfiguration SoldConfigurationOf(const CSizingRequest& request, const CRequirementEvaluation& e,
                                   const CRecommendation& answer);

// A site sized: request at its own margin and grade; pHub with the pooled figures where the
// site is its project's hub (nullptr otherwise).
CSiteResult SizeSite(const CSizingRequest& request, const CHubFigures* pHub);

// What the site takes to a quote: the configuration sold where some model carries the site
// (or the user chose the model anyway) and today's phones.
CQuoteSite QuoteSiteOf(const CSiteResult& result);

// The site's line of the bill of materials, from its result.
CSiteBill SiteBillOf(const CSiteResult& result, const CSiteRole& role);

// The hub's request as it is sized: its trunk calls with the branches' breakout.
CSizingRequest HubRequest(const CSizingRequest& hub, const CHubFigures& figures);

// The link as its figures count it: a hub's stack is the stream its uplink's calls count at.
CSiteLink ShownLinkOf(const CSiteLink& link, const CHubFigures* pHub);
