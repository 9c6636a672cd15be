#include "app/XlsxCommand.h"

#include "core/SoldConfiguration.h"
#include "io/FitOutput.h"
#include "model/Catalogue.h"
#include "model/Recommendation.h"

CWorkbookSite WorkbookSiteOf(const CSiteInput& site, int32_t nMarginPercent) {
    const CRequirementEvaluation e = EvaluateSite(site, nMarginPercent);
    const CSiteLinkEvaluation link = EvaluateLinkOfSite(site, e);
    const CRecommendation r = Recommend(e);
    CWorkbookSite row;
    row.requirement = site.request.requirement;
    row.link = link.today;
    CSiteBill& bill = row.bill;
    bill.strSite = site.request.strSite;
    bill.bCarried = r.nProduct >= 0;
    bill.configuration = SoldConfiguration(site.request, e);
    bill.bChosen = site.request.chosen && FindProduct(site.request.chosen->nProduct) != nullptr;
    bill.nNearest = bill.bCarried ? -1 : r.nNearest;
    bill.nFullestPercent = FullestPercent(AnswerBudgets(e, bill.configuration.nProduct));
    if (link.today) {
        const CLinkVerdict& v = *link.today;
        bill.bLink = true;
        bill.bLinkFits = v.bFits;
        bill.nLinkCalls = v.nCalls;
        bill.dShortfallKbps = v.dShortfallKbps;
        bill.dNeededKbps = v.up.dNeededKbps;
        bill.dAllowedKbps = v.up.dAllowedKbps;
    }
    return row;
}

bool HasXlsxSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}
