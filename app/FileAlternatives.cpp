/*
 * Builds the command line's view of a project file's alternatives and sizes them. FileAlternatives
 * compares the alternatives against the current site's file. It then adjusts every site: derived
 * calls are brought in step with their source, a --margin override is applied, and unnamed sites
 * are named from the file. HubBeyond sizes the hub alone to refuse an alternative whose hub trunk
 * calls go past kRequirementMax, filling a CReadProblem. SizeAlternative sizes and prices an
 * accepted alternative into its output record.
 */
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
            // InStep runs when either the trunk or the WAN calls come from somewhere other than
            // typed values.
            if (request.eTrunkCallsFrom != ECallSource::Typed ||
                request.eWanCallsFrom != ECallSource::Typed) {
                request = InStep(request);
            }
            // A negative margin, -1 from the request, keeps each site's own margin.
            if (nMarginPercent >= 0) {
                request.nMarginPercent = nMarginPercent;
            }
            if (request.strSite.empty()) {
                // If the shown name is S, a single unnamed site is called S; in a three-site
                // alternative the unnamed second site (i = 1) is called S:2.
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
    const CProjectSizing sizing = HubOf(project);
    const int32_t nHub = sizing.nHub;
    const CHubFigures& hub = sizing.hub;
    // An nHub below zero means the project has no hub, so there is nothing to refuse.
    if (nHub < 0 || !HubTrunkBeyondRequirement(hub)) {
        return false;
    }
    *pProblem = {};
    pProblem->kind = EProblem::TooManyCalls;
    pProblem->strFile = strPath;
    // For example, alternative 2 with its hub at site 0 gives
    // alternatives[2].sites[0].trunk_calls.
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
    // A site at a time, its bill counted and let go: any number of sites in bounded memory.
    const CProjectSizing sizing = SizeProject(project, {pList, terms, false});
    CProjectOutput figures;
    // Without a hub, strHub, hub and hubLink stay at their defaults, and only the totals are
    // filled.
    if (sizing.nHub >= 0) {
        figures.strHub = project.sites[static_cast<size_t>(sizing.nHub)].request.strSite;
        figures.hub = sizing.hub;
        figures.hubLink = sizing.hubLink;
    }
    figures.totals = sizing.totals;
    out.project = std::move(figures);
    out.quote = sizing.quote;
    return out;
}
