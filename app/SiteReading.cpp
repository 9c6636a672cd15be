#include "app/SiteReading.h"

#include "app/CommandMessages.h"
#include "core/DerivedCalls.h"
#include "io/LabelLanguage.h"
#include "io/ReadProblem.h"

void TellProblemsNotShown(const QString& file, int nProblems) {
    if (nProblems <= kProblemsShownPerFile) {
        return;
    }
    CReadProblem more;
    more.kind = EProblem::TooManyBadRows;
    more.strFile = file;
    more.strValue = QString::number(nProblems - kProblemsShownPerFile);
    more.nLimit = kProblemsShownPerFile;
    PrintMessage(ProblemText(more, Labels::kEnglish));
}

bool ForEachSite(const QStringList& files, const std::vector<CInputScan>& scans,
                 const std::function<void(const CSiteInput&)>& onSite, bool bTell) {
    bool bAllRead = true;
    // A sizing file's derived calls are brought in step with their source, as the window
    // does when it opens one (a CSV row's are derived as it is read). A hub's request stays
    // its own: sizing it adds its branches' breakout (SizeSite).
    const auto inStep = [&onSite](const CSiteInput& site) {
        const bool bDerived = site.saved && (site.request.eTrunkCallsFrom != ECallSource::Typed ||
                                             site.request.eWanCallsFrom != ECallSource::Typed);
        if (!bDerived) {
            onSite(site);
            return;
        }
        CSiteInput followed = site;
        followed.request = InStep(site.request);
        onSite(followed);
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        int nProblems = 0;
        ReadSites(
            file, inStep,
            [&](const CReadProblem& problem) {
                if (++nProblems <= kProblemsShownPerFile && bTell) {
                    PrintMessage(ProblemText(problem, Labels::kEnglish));
                }
            },
            static_cast<size_t>(i) < scans.size() ? &scans[static_cast<size_t>(i)] : nullptr);
        if (bTell) {
            TellProblemsNotShown(file, nProblems);
        }
        bAllRead = bAllRead && nProblems == 0;
    }
    return bAllRead;
}

std::vector<CInputScan> ScanInputs(const QStringList& files) {
    std::vector<CInputScan> scans;
    scans.reserve(static_cast<size_t>(files.size()));
    for (const QString& file : files) {
        scans.push_back(ScanInput(file));
    }
    return scans;
}
