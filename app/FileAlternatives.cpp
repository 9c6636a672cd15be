#include "app/FileAlternatives.h"

#include "core/Alternatives.h"
#include "core/DerivedCalls.h"
#include "core/ProjectSizing.h"
#include "core/ProjectState.h"
#include "io/FileName.h"
#include "model/HubPool.h"

#include <QFileInfo>

#include <memory>

std::vector<CCompareAlternative> FileAlternatives(const CProjectFile& file, const QString& strPath,
                                                  int32_t nMarginPercent, ELanguage language) {
    const CProjectState state = ProjectState::FromFile(file);
    std::vector<CCompareAlternative> alternatives = Alternatives::Compared(
        state, state.sites[static_cast<size_t>(state.nCurrent)].file, language);
    const QString shown = FileName::Shown(QFileInfo(strPath).fileName());
    for (CCompareAlternative& alternative : alternatives) {
        std::vector<CProjectSite>& sites = alternative.project.sites;
        for (size_t i = 0; i < sites.size(); ++i) {
            CSizingRequest& request = sites[i].request;
            if (request.eTrunkCallsFrom != ECallSource::Typed ||
                request.eWanCallsFrom != ECallSource::Typed) {
                request = InStep(request);
            }
            if (nMarginPercent >= 0) {
                request.nMarginPercent = nMarginPercent;
            }
            if (request.strSite.empty()) {
                request.strSite =
                    (sites.size() == 1 ? shown : shown + u':' + QString::number(i + 1))
                        .toStdString();
            }
        }
    }
    return alternatives;
}

bool HubBeyond(const CProject& project, int32_t nAlternative, const QString& strPath,
               CReadProblem* pProblem) {
    const int32_t nHub = HubIndex(project);
    if (nHub < 0) {
        return false;
    }
    const CHubFigures hub =
        PoolOf(project).Figures(project.sites[static_cast<size_t>(nHub)].request);
    if (!HubTrunkBeyondRequirement(hub)) {
        return false;
    }
    *pProblem = {};
    pProblem->kind = EProblem::TooManyCalls;
    pProblem->strFile = strPath;
    pProblem->strField =
        QStringLiteral("alternatives[%1].sites[%2].trunk_calls").arg(nAlternative).arg(nHub);
    pProblem->strValue = QString::number(hub.nTrunkCalls);
    pProblem->nLimit = kRequirementMax;
    return true;
}

CAlternativeOutput SizeAlternative(const CCompareAlternative& alternative, const CPriceList* pList,
                                   const CQuoteTerms& terms) {
    const CProject& project = alternative.project;
    CAlternativeOutput out;
    out.strName = alternative.strName.toStdString();
    out.bSold = alternative.bSold;
    CProjectOutput figures;
    CProjectSizing sizing;
    sizing.nHub = HubIndex(project);
    if (sizing.nHub >= 0) {
        sizing.hub =
            PoolOf(project).Figures(project.sites[static_cast<size_t>(sizing.nHub)].request);
        figures.strHub = project.sites[static_cast<size_t>(sizing.nHub)].request.strSite;
        figures.hub = sizing.hub;
    }
    std::unique_ptr<CQuoteTally> pTally;
    if (pList != nullptr) {
        pTally = std::make_unique<CQuoteTally>(*pList);
    }
    // A site at a time, its bill counted and let go: any number of sites in bounded memory.
    for (size_t i = 0; i < project.sites.size(); ++i) {
        const CSiteResult sized = SizeProjectSite(project, sizing, i);
        const CSiteBill bill = SiteBillOf(sized, project.sites[i].role);
        if (static_cast<int32_t>(i) == sizing.nHub) {
            figures.hubLink = sized.link.today;
        }
        figures.totals.Add(bill);
        if (pTally != nullptr) {
            pTally->Add(QuoteSiteOf(sized));
        }
    }
    out.project = std::move(figures);
    if (pTally != nullptr) {
        out.quote = pTally->Priced(terms);
    }
    return out;
}
