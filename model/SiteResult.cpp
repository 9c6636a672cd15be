/*
 * Sizes one site end to end and derives what the quote and the bill take from it. SizeSite folds a
 * hub's pooled figures into the request, evaluates and recommends, settles the configuration sold,
 * then evaluates the link on the shown stack, the fullest budget and the users held. QuoteSiteOf
 * and SiteBillOf only read a finished CSiteResult.
 */
#include "model/SiteResult.h"

#include "model/Catalogue.h"
#include "model/SiteFigures.h"

#include <algorithm>

CConfiguration ConfigurationForModel(const CRequirementEvaluation& e, int32_t nProduct) {
    CConfiguration c;
    c.nProduct = nProduct;
    c.nExternalMemoryIndex = e.requirement.nExternalMemoryIndex;
    const ProductRow* row = FindProduct(nProduct);
    // An unknown product keeps its number and external memory, with every key at 0.
    if (row == nullptr) {
        return c;
    }
    // The keys come from the model's fit row, indexed by the product number.
    const CModelFit& keys = KeysFitOf(e.rows[static_cast<size_t>(nProduct)]);
    c.nG729Key = KeyAmountAt(row->g729KeyAmounts, G729KeyIndexFor(keys));
    c.nIpPhonesKey = KeyAmountAt(row->ipPhonesKeyAmounts, IpPhonesKeyIndexFor(keys));
    c.nRecordingKey = KeyAmountAt(row->recordingKeyAmounts, RecordingKeyIndexFor(keys));
    return c;
}

CConfiguration SoldConfigurationOf(const CSizingRequest& request, const CRequirementEvaluation& e,
                                   const CRecommendation& answer) {
    // The user's choice wins only when its product exists; otherwise the answer's named model is
    // taken, and a Named of -1 becomes model 0.
    if (request.chosen && FindProduct(request.chosen->nProduct) != nullptr) {
        return *request.chosen;
    }
    return ConfigurationForModel(e, std::max(answer.Named(), 0));
}

CSizingRequest HubRequest(const CSizingRequest& hub, const CHubFigures& figures) {
    CSizingRequest request = hub;
    request.requirement = HubRequirement(hub.requirement, figures);
    return request;
}

CSiteLink ShownLinkOf(const CSiteLink& link, const CHubFigures* pHub) {
    CSiteLink shown = link;
    // Only a hub with a stream of its branches replaces the stack; the speeds and share stay the
    // link's own.
    if (pHub != nullptr && pHub->bHub && pHub->bStream) {
        shown.stack = pHub->stream;
    }
    return shown;
}

CSiteResult SizeSite(const CSizingRequest& request, const CHubFigures* pHub) {
    CSiteResult out;
    out.bHub = pHub != nullptr && pHub->bHub;
    if (out.bHub) {
        out.hub = *pHub;
    }
    out.ownRequest = request;
    if (out.bHub) {
        // Its own trunk calls as the pool counts them (a loss model's follow its Erlangs).
        out.ownRequest.requirement.nTrunkCalls = pHub->nOwnTrunkCalls;
    }
    out.request = out.bHub ? HubRequest(request, *pHub) : request;
    out.e = EvaluateRequest(out.request);
    out.answer = Recommend(out.e);
    out.bChosen = request.chosen && FindProduct(request.chosen->nProduct) != nullptr;
    out.sold = SoldConfigurationOf(out.request, out.e, out.answer);
    if (out.request.link) {
        out.shownLink = ShownLinkOf(*out.request.link, out.bHub ? &out.hub : nullptr);
    }
    out.link = LinkVerdictsOf(out.request, out.e, out.bHub ? &out.hub : nullptr);
    // Both verdicts, today's and at the margin, get their alternative streams against the shown
    // link, not the request's.
    for (std::optional<CLinkVerdict>* p : {&out.link.today, &out.link.withMargin}) {
        if (*p) {
            AddStreamsThatFit(**p, out.shownLink);
        }
    }
    const CConfiguration& c = out.sold;
    // A budget is sought only for a known product, so fullest stays empty for a configuration
    // without a model.
    if (FindProduct(c.nProduct) != nullptr) {
        const std::vector<CBudget> budgets =
            BudgetsOf(out.e.grown, c.nProduct, c.nIpPhonesKey, c.nRecordingKey, c.nG729Key);
        if (const CBudget* pFullest = FullestOf(budgets)) {
            out.fullest = *pFullest;
        }
    }
    CConfiguration sold = out.sold;
    // Only this copy is cleared: out.sold still names the nearest model for the bill and the
    // quote.
    if (!out.bChosen && out.answer.nProduct < 0) {
        sold.nProduct = -1; // the nearest model does not carry the site: nothing is sold
    }
    // The margin applies as it does to the answer: grown, unless the answer is today's.
    const bool bAtMargin = out.answer.nProduct < 0 || out.answer.bCarriesGrown;
    // The pool is passed only for a hub; the users are counted from the site's original request.
    out.users = UsersHeldOf(request, out.bHub ? out.hub.pool.get() : nullptr, sold, bAtMargin);
    return out;
}

CQuoteSite QuoteSiteOf(const CSiteResult& result) {
    CQuoteSite site;
    // As the bill's totals count it: a site no model carries is quoted only where the user
    // chose its model anyway.
    site.bQuoted =
        (result.answer.nProduct >= 0 || result.bChosen) && FindProduct(result.sold.nProduct);
    site.sold = result.sold;
    // The hub's own phones, not its pooled figures.
    site.nIpPhones = result.ownRequest.requirement.nIpPhones;
    site.nAnalogPhones = result.ownRequest.requirement.nAnalogPhones;
    return site;
}

CSiteBill SiteBillOf(const CSiteResult& result, const CSiteRole& role) {
    CSiteBill bill;
    bill.strSite = result.request.strSite;
    bill.role = role;
    bill.bCarried = result.answer.nProduct >= 0;
    bill.nNearest = result.answer.nNearest;
    bill.bChosen = result.bChosen;
    bill.configuration = result.sold;
    bill.figures = SiteFiguresOf(result);
    bill.quote = QuoteSiteOf(result);
    if (result.fullest) {
        bill.bFullest = true;
        bill.fullest = *result.fullest;
        bill.nFullestPercent = PercentOf(*result.fullest);
    }
    if (result.request.link) {
        bill.bLink = true;
        const std::optional<CLinkVerdict>& v = result.link.today;
        // bLink marks that the site has a link even where today's verdict carries a problem and is
        // left out.
        if (v && v->problem == ELinkProblem::None) {
            bill.link = v;
        }
    }
    return bill;
}
