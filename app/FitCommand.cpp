/*
 * Runs --fit. RunFit picks a writer for the format and, when --prices is given, a quote run.
 * FitFiles then streams every site of every input through that writer, flushing stdout as the text
 * grows. The writer's onSized callback taps each sized site to total the first project's bill and
 * hub link, the shown alternative's own figures, and the quote tally. After the last site, the
 * project, the quote and the file's other alternatives are handed to the writer before End. The
 * exit status is 1 on any unread input, refused alternative, unread price list or second project.
 */
#include "app/FitCommand.h"

#include "app/CommandMessages.h"
#include "app/FileAlternatives.h"
#include "app/FitText.h"
#include "app/QuoteRun.h"
#include "app/SiteReading.h"
#include "app/StdoutText.h"
#include "core/Alternatives.h"
#include "core/ProjectSizing.h"
#include "core/ProjectState.h"
#include "io/AlternativesOutput.h"
#include "io/FileName.h"
#include "io/FitOutput.h"
#include "io/LabelLanguage.h"
#include "io/ProjectOutput.h"
#include "io/ReadProblem.h"
#include "model/PricedBill.h"
#include "model/Requirement.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The project file's alternatives other than the one shown, each sized once and priced like
// the run; the shown one's are the output's own (shown). False where one could not be sized
// (told; its project and quote are null).
bool SizeFileAlternatives(const CProjectFile& file, const QString& path, int32_t nMarginPercent,
                          ELanguage language, const CQuoteRun* pQuote, CAlternativeOutput shown,
                          std::vector<CAlternativeOutput>* pOut) {
    // This stays true only if every alternative other than the shown one passes HubBeyond.
    bool bAllSized = true;
    const std::vector<CCompareAlternative> alternatives =
        FileAlternatives(file, path, nMarginPercent, language);
    // Records are pushed in the file's order, so each output's index matches its alternative's
    // index.
    for (size_t i = 0; i < alternatives.size(); ++i) {
        const auto nAlternative = static_cast<int32_t>(i);
        if (nAlternative == file.nShownAlternative) {
            shown.strName = alternatives[i].strName.toStdString();
            shown.bSold = alternatives[i].bSold;
            shown.bShown = true;
            pOut->push_back(std::move(shown));
            continue;
        }
        CReadProblem problem;
        if (HubBeyond(alternatives[i].project, nAlternative, path, &problem)) {
            // The refusal is always worded in English, whatever language was asked for.
            PrintMessage(ProblemText(problem, Labels::kEnglish));
            bAllSized = false;
            // The refused alternative keeps its name and sold mark, but its project and quote are
            // left empty.
            pOut->push_back({alternatives[i].strName.toStdString(), alternatives[i].bSold, false,
                             std::nullopt, std::nullopt});
            continue;
        }
        // The quote's list and terms are used only when a quote is being run; otherwise the
        // alternative is sized unpriced with default terms.
        pOut->push_back(SizeAlternative(alternatives[i],
                                        pQuote != nullptr ? &pQuote->list : nullptr,
                                        pQuote != nullptr ? pQuote->terms : CQuoteTerms{}));
    }
    return bAllSized;
}

// bExtras: the format has a place for a quote and a project file's alternatives.
int FitFiles(const QStringList& files, CSiteWriter& writer, CQuoteRun* pQuote,
             int32_t nMarginPercent, ELanguage language, bool bExtras) {
    // The scans are indexed like files, and each is passed to ForEachSite with its own file below.
    const std::vector<CInputScan> scans = ScanInputs(files);
    // The bill and the hub's figures of the project among the inputs; one a run, since the
    // output has one "project" (a second is sized site by site and told).
    qsizetype nProject = -1;
    bool bSecondProject = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (scans[static_cast<size_t>(i)].bProject) {
            // Only the first project is the run's project. A later one still has its sites
            // written, but the run then exits 1.
            if (nProject >= 0) {
                bSecondProject = true;
                PrintMessage(FileName::Shown(files[i]) +
                             QStringLiteral(": a second project in one run: its sites are "
                                            "written, its hub and totals are not (give it a run "
                                            "of its own)"));
            } else {
                nProject = i;
            }
        }
    }
    // The project file's alternatives and kept quote: the quote priced as --prices would
    // price it, where --prices is not given.
    const qsizetype nFile = ProjectFileOf(files, scans);
    const CInputScan* pFileScan = nFile >= 0 ? &scans[static_cast<size_t>(nFile)] : nullptr;
    const CProjectFile* pFile = pFileScan != nullptr ? pFileScan->file.get() : nullptr;
    std::unique_ptr<CQuoteRun> pKept;
    // The kept quote is used only without --prices, and only in a format that can show it. pKept
    // owns it for the rest of the function, since pQuote now points into it.
    if (pQuote == nullptr && bExtras) {
        pKept = KeptQuoteRun(pFile);
        pQuote = pKept.get();
    }
    // Alternatives are only written when the file holds at least two.
    const bool bAlternatives = pFile != nullptr && pFile->alternatives.size() >= 2;
    // This is only a notice: the run goes on, and it does not change the exit status.
    if (bAlternatives && !bExtras) {
        PrintMessage(FileName::Shown(files[nFile]) +
                     QStringLiteral(": its alternatives are written by --format json, text or "
                                    "summary and by --xlsx, not by this format"));
    }
    const bool bShown = bAlternatives && bExtras;
    CProjectOutput project;
    const CInputScan* pProjectScan =
        nProject >= 0 ? &scans[static_cast<size_t>(nProject)] : nullptr;
    if (pProjectScan != nullptr) {
        project.strHub = pProjectScan->strHub;
        project.hub = pProjectScan->hub;
        // The project columns are set before Begin, so the writer knows of them from the start.
        writer.SetProjectColumns(true);
    }
    // The alternative shown is the file's own sites: its figures are gathered as they are
    // written, never sized again.
    CProjectOutput shown;
    // This tally is kept apart from the run's tally, so the shown alternative's quote covers only
    // its own file's sites.
    std::unique_ptr<CQuoteTally> pShownTally;
    if (bShown) {
        if (pFileScan->bProject) {
            shown.strHub = pFileScan->strHub;
            shown.hub = pFileScan->hub;
        }
        if (pQuote != nullptr) {
            pShownTally = std::make_unique<CQuoteTally>(pQuote->list);
        }
    }
    qsizetype nInput = 0;
    // With no project, shown alternative or quote to gather, no callback is installed at all.
    if (pProjectScan != nullptr || bShown || pQuote != nullptr) {
        // nInput is captured by reference. The callback reads the index of the file being written
        // by the loop below, which is how a site is matched to the project or to the shown file.
        writer.onSized = [&](const CSiteInput& site, const CSiteResult& sized) {
            const bool bProjectSite = nInput == nProject && site.bInProject;
            const bool bShownSite = bShown && nInput == nFile;
            if (!bProjectSite && !bShownSite && pQuote == nullptr) {
                return;
            }
            const CSiteBill bill = SiteBillOf(sized, site.role);
            for (const auto& [bTaken, pOut] :
                 {std::pair{bProjectSite, &project}, std::pair{bShownSite, &shown}}) {
                if (bTaken) {
                    if (site.hub) {
                        pOut->hubLink = sized.link.today;
                    }
                    pOut->totals.Add(bill);
                }
            }
            if (pQuote != nullptr) {
                // Every site written is quoted, a project's and any other alike.
                const CQuoteSite quoted = QuoteSiteOf(sized);
                pQuote->pTally->Add(quoted);
                if (bShownSite && pShownTally != nullptr) {
                    pShownTally->Add(quoted);
                }
            }
        };
    }

    CStdoutText output;
    output.Text().reserve(CStdoutText::kFlushBytes + 64 * 1024);
    writer.Begin(output.Text());
    bool bAllRead = true;
    // ForEachSite is called before the && with bAllRead, so every file is still read after an
    // earlier failure.
    for (; nInput < files.size(); ++nInput) {
        bAllRead = ForEachSite({files[nInput]}, {scans[static_cast<size_t>(nInput)]},
                               [&](const CSiteInput& site) {
                                   writer.Site(output.Text(), site);
                                   output.FlushIfFull();
                               }) &&
                   bAllRead;
    }
    // The project is set only after all sites, once its totals are complete.
    writer.SetProject(pProjectScan != nullptr ? &project : nullptr);
    CProjectQuote quote;
    if (pQuote != nullptr) {
        // The run's tally is priced once, after every site has been added.
        quote = pQuote->pTally->Priced(pQuote->terms);
        writer.SetQuote(&quote, &pQuote->list);
        // A price list that could not be read makes the run exit 1, even though the quote is still
        // written.
        bAllRead = pQuote->bListRead && bAllRead;
    }
    std::vector<CAlternativeOutput> alternatives;
    if (bShown) {
        CAlternativeOutput own;
        // A hub beyond what is sized was told as its sites were read, and left out.
        if (!HubTrunkBeyondRequirement(shown.hub)) {
            own.project = std::move(shown);
            if (pShownTally != nullptr) {
                // pShownTally is only created when pQuote is set, so pQuote->terms is valid here.
                own.quote = pShownTally->Priced(pQuote->terms);
            }
        }
        bAllRead = SizeFileAlternatives(*pFile, files[nFile], nMarginPercent, language, pQuote,
                                        std::move(own), &alternatives) &&
                   bAllRead;
        writer.SetAlternatives(&alternatives);
        if (pQuote != nullptr) {
            // The quoted line is only set when a quote was run.
            writer.SetQuotedLine(Alternatives::QuotedLine(ProjectState::FromFile(*pFile),
                                                          pFile->nShownAlternative, language)
                                     .toStdString());
        }
    }
    writer.End(output.Text());
    // A failed final flush overrides the other results: it is reported and the run exits 1.
    if (!output.Flush()) {
        return OutputNotWritten();
    }
    // For example, if every file was read but a second project was seen, the run exits 1.
    return bAllRead && !bSecondProject ? 0 : kExitBadInput;
}

} // namespace

int RunFit(const CCommandLineRequest& request) {
    const ELanguage language = request.language.value_or(Labels::kEnglish);
    const int32_t nMargin = request.nMargin;
    std::unique_ptr<CSiteWriter> writer;
    // Each format gets a writer: JSON, CSV and summary CSV use CFitWriter, while text and summary
    // use CFitTextWriter in the chosen language.
    switch (request.eFormat) {
    case Cli::EFormat::Json:
        writer = std::make_unique<CFitWriter>(EFitFormat::Json, nMargin);
        break;
    case Cli::EFormat::Csv:
        writer = std::make_unique<CFitWriter>(EFitFormat::Csv, nMargin);
        break;
    case Cli::EFormat::SummaryCsv:
        writer = std::make_unique<CFitWriter>(EFitFormat::SummaryCsv, nMargin);
        break;
    case Cli::EFormat::Text:
        writer = std::make_unique<CFitTextWriter>(EFitText::Text, nMargin, language);
        break;
    case Cli::EFormat::Summary:
        writer = std::make_unique<CFitTextWriter>(EFitText::Summary, nMargin, language);
        break;
    }
    std::unique_ptr<CQuoteRun> pQuote;
    if (!request.strPrices.isEmpty()) {
        // Whether the list was read is not checked here; FitFiles uses bListRead after all sites
        // are written.
        pQuote = std::make_unique<CQuoteRun>(request.strPrices, request.terms);
    }
    // These are the formats that have a place for a quote and for alternatives, the ones named in
    // FitFiles' notice.
    const bool bExtras = request.eFormat == Cli::EFormat::Json ||
                         request.eFormat == Cli::EFormat::Text ||
                         request.eFormat == Cli::EFormat::Summary;
    return FitFiles(request.files, *writer, pQuote.get(), nMargin, language, bExtras);
}
