#include "app/CommandLine.h"
#include "app/ProgressLine.h"

#include "app/CallsText.h"
#include "app/CommandLineRequest.h"
#include "app/ErlangCommand.h"
#include "app/FileAlternatives.h"
#include "app/FitText.h"
#include "app/ReportTarget.h"
#include "app/XlsxCommand.h"
#include "core/Alternatives.h"
#include "core/DerivedCalls.h"
#include "core/ProjectContent.h"
#include "core/ProjectSizing.h"
#include "core/ProjectState.h"
#include "io/AlternativesOutput.h"
#include "io/CallRecordFiles.h"
#include "io/CallsOutput.h"
#include "io/FileName.h"
#include "io/FitOutput.h"
#include "io/LabelLanguage.h"
#include "io/PriceListCsv.h"
#include "io/ProjectOutput.h"
#include "io/RouteRulesCsv.h"
#include "io/SafeTextQt.h"
#include "io/SiteFiles.h"
#include "io/SizingFile.h"
#include "model/CallReplay.h"
#include "model/PricedBill.h"
#include "model/Requirement.h"
#include "report/ProjectReport.h"
#include "report/QuotePages.h"
#include "report/ReportWriter.h"
#include "report/SiteReportPage.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;
// Beyond this many bad rows in one file only their number is told.
constexpr int kProblemsShownPerFile = 20;
constexpr size_t kFlushBytes = 1 << 20;

void PrintLine(FILE* pStream, const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), pStream);
}

// A message on stderr is one line whatever the data in it (a file name, an option, a site):
// its controls and line breaks are shown escaped, so that no input can forge another line or
// steer the terminal. Escaping twice changes nothing.
void PrintMessage(const QString& line) {
    CProgressLine::ClearShown();
    PrintLine(stderr, SafeText::Escaped(line));
}

int UsageError(const QString& message) {
    const QString name = QCoreApplication::applicationName();
    PrintMessage(name + QStringLiteral(": ") + message + QStringLiteral(" (see ") + name +
                 QStringLiteral(" --help)"));
    return kExitUsage;
}

// Reads every site of every file, handing each to onSite; tells each problem on stderr,
// at most kProblemsShownPerFile a file. True when every input was read without a problem.
// scans: ScanInput's for each file (a project's hub then carries its branches' traffic),
// or empty. bTell false: an earlier or later reading of the same files tells the problems.
bool ForEachSite(const QStringList& files, const std::vector<CInputScan>& scans,
                 const std::function<void(const CSiteInput&)>& onSite, bool bTell = true) {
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
        if (nProblems > kProblemsShownPerFile && bTell) {
            CReadProblem more;
            more.kind = EProblem::TooManyBadRows;
            more.strFile = file;
            more.strValue = QString::number(nProblems - kProblemsShownPerFile);
            more.nLimit = kProblemsShownPerFile;
            PrintMessage(ProblemText(more, Labels::kEnglish));
        }
        bAllRead = bAllRead && nProblems == 0;
    }
    return bAllRead;
}

// Each input's first reading: which of them are projects, with their hubs' figures.
std::vector<CInputScan> ScanInputs(const QStringList& files) {
    std::vector<CInputScan> scans;
    scans.reserve(static_cast<size_t>(files.size()));
    for (const QString& file : files) {
        scans.push_back(ScanInput(file));
    }
    return scans;
}

class COutput {
public:
    ~COutput() { Flush(); }
    std::string& Text() { return m_text; }
    void FlushIfFull() {
        if (m_text.size() >= kFlushBytes) {
            Flush();
        }
    }
    bool Flush() {
        if (!m_text.empty() &&
            std::fwrite(m_text.data(), 1, m_text.size(), stdout) != m_text.size()) {
            m_bFailed = true;
        }
        m_text.clear();
        if (std::fflush(stdout) != 0) {
            m_bFailed = true;
        }
        return !m_bFailed;
    }

private:
    std::string m_text;
    bool m_bFailed = false;
};

// The --prices list, each bad row told as the sites' are (at most kProblemsShownPerFile); true
// when every row was read. A list that cannot be read prices nothing: the quote says so.
bool ReadPrices(const QString& path, CPriceList* pList) {
    int nProblems = 0;
    PriceListCsv::Read(path, pList, [&](const CReadProblem& problem) {
        if (++nProblems <= kProblemsShownPerFile) {
            PrintMessage(ProblemText(problem, Labels::kEnglish));
        }
    });
    if (nProblems > kProblemsShownPerFile) {
        CReadProblem more;
        more.kind = EProblem::TooManyBadRows;
        more.strFile = path;
        more.strValue = QString::number(nProblems - kProblemsShownPerFile);
        more.nLimit = kProblemsShownPerFile;
        PrintMessage(ProblemText(more, Labels::kEnglish));
    }
    return nProblems == 0;
}

// What a run prices: the list read and the tally every site sized adds to.
struct CQuoteRun {
    CPriceList list;
    CQuoteTerms terms;
    bool bListRead = true;
    std::unique_ptr<CQuoteTally> pTally;

    CQuoteRun(const QString& path, const CQuoteTerms& quoteTerms) : terms(quoteTerms) {
        bListRead = ReadPrices(path, &list);
        pTally = std::make_unique<CQuoteTally>(list);
    }
    // A project file's kept quote: its prices and terms as it was saved with them.
    explicit CQuoteRun(const CKeptQuote& kept) : list(kept.list), terms(kept.terms) {
        pTally = std::make_unique<CQuoteTally>(list);
    }
};

// The input whose alternatives and kept quote a run takes: the first project file with either
// (-1: none). A second one's are told and left out: the output has one of each.
qsizetype ProjectFileOf(const QStringList& files, const std::vector<CInputScan>& scans) {
    qsizetype nFile = -1;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const CProjectFile* pFile = scans[static_cast<size_t>(i)].file.get();
        if (pFile == nullptr || (!pFile->quote && pFile->alternatives.size() < 2)) {
            continue;
        }
        if (nFile < 0) {
            nFile = i;
            continue;
        }
        PrintMessage(FileName::Shown(files[i]) +
                     QStringLiteral(": a second project file in one run: its alternatives and "
                                    "its quote are not written (give it a run of its own)"));
    }
    return nFile;
}

// The quote a run prices, where --prices gave none: the project file's kept one.
std::unique_ptr<CQuoteRun> KeptQuoteRun(const CProjectFile* pFile) {
    return pFile != nullptr && pFile->quote ? std::make_unique<CQuoteRun>(*pFile->quote) : nullptr;
}

// The project file's alternatives other than the one shown, each sized once and priced like
// the run; the shown one's are the output's own (shown). False where one could not be sized
// (told; its project and quote are null).
bool SizeFileAlternatives(const CProjectFile& file, const QString& path, int32_t nMarginPercent,
                          ELanguage language, const CQuoteRun* pQuote, CAlternativeOutput shown,
                          std::vector<CAlternativeOutput>* pOut) {
    bool bAllSized = true;
    const std::vector<CCompareAlternative> alternatives =
        FileAlternatives(file, path, nMarginPercent, language);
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
            PrintMessage(ProblemText(problem, Labels::kEnglish));
            bAllSized = false;
            pOut->push_back({alternatives[i].strName.toStdString(), alternatives[i].bSold, false,
                             std::nullopt, std::nullopt});
            continue;
        }
        pOut->push_back(SizeAlternative(alternatives[i],
                                        pQuote != nullptr ? &pQuote->list : nullptr,
                                        pQuote != nullptr ? pQuote->terms : CQuoteTerms{}));
    }
    return bAllSized;
}

// bExtras: the format has a place for a quote and a project file's alternatives.
int RunFit(const QStringList& files, CSiteWriter& writer, CQuoteRun* pQuote, int32_t nMarginPercent,
           ELanguage language, bool bExtras) {
    const std::vector<CInputScan> scans = ScanInputs(files);
    // The bill and the hub's figures of the project among the inputs; one a run, since the
    // output has one "project" (a second is sized site by site and told).
    qsizetype nProject = -1;
    bool bSecondProject = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (scans[static_cast<size_t>(i)].bProject) {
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
    if (pQuote == nullptr && bExtras) {
        pKept = KeptQuoteRun(pFile);
        pQuote = pKept.get();
    }
    const bool bAlternatives = pFile != nullptr && pFile->alternatives.size() >= 2;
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
        writer.SetProjectColumns(true);
    }
    // The alternative shown is the file's own sites: its figures are gathered as they are
    // written, never sized again.
    CProjectOutput shown;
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
    if (pProjectScan != nullptr || bShown || pQuote != nullptr) {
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

    COutput output;
    output.Text().reserve(kFlushBytes + 64 * 1024);
    writer.Begin(output.Text());
    bool bAllRead = true;
    for (; nInput < files.size(); ++nInput) {
        bAllRead = ForEachSite({files[nInput]}, {scans[static_cast<size_t>(nInput)]},
                               [&](const CSiteInput& site) {
                                   writer.Site(output.Text(), site);
                                   output.FlushIfFull();
                               }) &&
                   bAllRead;
    }
    writer.SetProject(pProjectScan != nullptr ? &project : nullptr);
    CProjectQuote quote;
    if (pQuote != nullptr) {
        quote = pQuote->pTally->Priced(pQuote->terms);
        writer.SetQuote(&quote, &pQuote->list);
        bAllRead = pQuote->bListRead && bAllRead;
    }
    std::vector<CAlternativeOutput> alternatives;
    if (bShown) {
        CAlternativeOutput own;
        // A hub beyond what is sized was told as its sites were read, and left out.
        if (!HubTrunkBeyondRequirement(shown.hub)) {
            own.project = std::move(shown);
            if (pShownTally != nullptr) {
                own.quote = pShownTally->Priced(pQuote->terms);
            }
        }
        bAllRead = SizeFileAlternatives(*pFile, files[nFile], nMarginPercent, language, pQuote,
                                        std::move(own), &alternatives) &&
                   bAllRead;
        writer.SetAlternatives(&alternatives);
        if (pQuote != nullptr) {
            writer.SetQuotedLine(Alternatives::QuotedLine(ProjectState::FromFile(*pFile),
                                                          pFile->nShownAlternative, language)
                                     .toStdString());
        }
    }
    writer.End(output.Text());
    if (!output.Flush()) {
        PrintMessage(QCoreApplication::applicationName() +
                     QStringLiteral(": cannot write the output: ") +
                     QString::fromLocal8Bit(std::strerror(errno)));
        return kExitBadInput;
    }
    return bAllRead && !bSecondProject ? 0 : kExitBadInput;
}

// Qt's GUI layer says things on start-up that concern a screen (no runtime folder, no
// window manager); drawing a report offscreen needs none of it.
void QuietStartup(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        PrintMessage(text);
    }
}

// The language of an input's pages: the one asked, else its first site's own.
ELanguage PageLanguage(std::optional<ELanguage> language, const CSiteInput& site) {
    return language.value_or(site.language.value_or(Labels::kEnglish));
}

// The project pages of one input (a CSV with a hub, a project file): its sites sized as --fit
// sizes them, in the label language asked, else the first site's own; with pTally each site's
// bill counted for the quote as its row is drawn. Problems are told when the sites' pages are
// read. Returns the pages' language (none: no site was read).
std::optional<ELanguage> ProjectPages(CReportPdf& pdf, const QString& file, const CInputScan& scan,
                                      int32_t nMarginPercent, std::optional<ELanguage> language,
                                      const std::function<void()>& onRow, CQuoteTally* pTally) {
    std::unique_ptr<CProjectPages> pPages;
    // The network drawn atop the table: the hub and the first branches, from a reading of
    // their own (the hub may come anywhere in the file).
    const auto star = [&](ELanguage n) {
        CStarBuilder builder(n);
        ForEachSite(
            {file}, {scan},
            [&](const CSiteInput& site) {
                const CHubFigures* pHub = site.hub ? &*site.hub : nullptr;
                if (builder.Full() || (pHub == nullptr && builder.Branches() >= kStarBranches)) {
                    builder.Skip();
                    return;
                }
                builder.Add(SiteBillOf(SizeSiteInput(site, nMarginPercent), site.role), pHub);
            },
            false);
        return builder.Star(scan.hub.nBranches);
    };
    const auto frame = [&](ELanguage n) {
        CProjectContent c =
            ProjectFrame(scan.info, scan.hub.nBranches + 1, scan.strHub, scan.hub.nBranches, n);
        if (!scan.strHub.empty() || scan.hub.bHub) {
            c.star = star(n);
        }
        return c;
    };
    std::optional<ELanguage> pageLanguage;
    CBillTotals totals;
    QStringList hubLines;
    ForEachSite(
        {file}, {scan},
        [&](const CSiteInput& site) {
            if (pPages == nullptr) {
                pageLanguage = PageLanguage(language, site);
                pPages = std::make_unique<CProjectPages>(pdf, frame(*pageLanguage), *pageLanguage);
            }
            const CSiteResult sized = SizeSiteInput(site, nMarginPercent);
            const CSiteBill bill = SiteBillOf(sized, site.role);
            if (pTally != nullptr) {
                pTally->Add(QuoteSiteOf(sized));
            }
            totals.Add(bill);
            if (site.hub) {
                hubLines = ProjectHubLines(*site.hub, site.request.traffic, bill, *pageLanguage);
            }
            pPages->Row(ProjectRow(bill, site.bInProject, *pageLanguage));
            onRow();
        },
        false);
    if (pPages != nullptr) {
        pPages->End(ProjectTotals(totals, *pageLanguage), hubLines);
    }
    return pageLanguage;
}

// --prices for a report: the list, the terms and the day the list was read.
struct CReportPrices {
    QString path; // --prices' LIST; empty: none
    CPriceList list;
    CQuoteTerms terms;
    std::string strDay; // the day the list was read
};

// What one input's report adds to its pages: its quote, priced from --prices where given,
// else from the project file's kept quote; its alternatives where the project file has them.
struct CInputExtras {
    std::optional<CKeptQuote> kept;
    // Only a file with alternatives needs the project as the window holds it: their names on
    // the quote, and the compare page.
    std::optional<CProjectState> state;
    bool Any() const { return kept || state; }
};

CInputExtras InputExtrasOf(const CInputScan& scan, const CReportPrices& prices) {
    CInputExtras extras;
    if (!prices.path.isEmpty()) {
        extras.kept =
            CKeptQuote{prices.list, prices.path.toStdString(), prices.strDay, prices.terms};
    } else if (scan.file != nullptr && scan.file->quote) {
        extras.kept = scan.file->quote;
    }
    if (scan.file != nullptr && scan.file->alternatives.size() >= 2) {
        extras.state = ProjectState::FromFile(*scan.file);
    }
    return extras;
}

// The quote page (pTally: the input's sites, sized as their rows and pages are) and the
// compare page, each alternative as the project file keeps it, in the input's pages' language.
void ExtraPages(CReportPdf& pdf, const CInputExtras& input, const CQuoteTally* pTally,
                ELanguage pageLanguage) {
    CReportExtras extras;
    extras.quote = input.kept;
    if (input.state) {
        const CProjectState& state = *input.state;
        if (input.kept) {
            extras.quotedLine = Alternatives::QuotedLine(state, state.nAlternative, pageLanguage);
        }
        extras.alternatives = Alternatives::Compared(
            state, state.sites[static_cast<size_t>(state.nCurrent)].file, pageLanguage);
    }
    const std::optional<CProjectQuote> quote =
        pTally != nullptr && input.kept ? std::optional(pTally->Priced(input.kept->terms))
                                        : std::nullopt;
    AddQuoteAndCompare(pdf, quote ? &*quote : nullptr, extras, pageLanguage);
}

int RunReport(const QString& outPath, const QStringList& files, int32_t nMarginPercent,
              std::optional<ELanguage> language, const QString& strPrices, const CQuoteTerms& terms,
              char* programName) {
    const QString name = QCoreApplication::applicationName();
    auto notWritten = [&](const QString& why) {
        PrintMessage(name + QStringLiteral(": ") + FileName::Shown(outPath) +
                     QStringLiteral(": not written: ") + why);
        return kExitBadInput;
    };
    // Before anything is read or written: the output must not be an input, a device or a
    // FIFO, whatever name or link it is given by.
    const QString refusal =
        ReportTargetRefusal(outPath, strPrices.isEmpty() ? files : files + QStringList{strPrices});
    if (!refusal.isEmpty()) {
        return notWritten(refusal);
    }
    // Only the report draws, and it draws on no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt sees the program's name alone: the FILEs are ours, and one named like a Qt option
    // (-platform) must not be taken for one.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(QuietStartup);
    const QGuiApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(previous);

    // A name Qt cannot open as it is (bytes that are not UTF-8) is written under a plain name
    // in its folder, reached through the folder's descriptor, and renamed to its own bytes.
    QString writePath = outPath;
    int nFolder = -1;
    QByteArray nativeName;
    const QByteArray plainName = ".orvane-report-" + QByteArray::number(::getpid()) + ".pdf";
    if (!FileName::QtCanOpen(outPath)) {
        const QByteArray native = FileName::ToNative(outPath);
        const qsizetype nSlash = native.lastIndexOf('/');
        const QByteArray folder = nSlash < 0    ? QByteArray(".")
                                  : nSlash == 0 ? QByteArray("/")
                                                : native.left(nSlash);
        nativeName = native.mid(nSlash + 1);
        nFolder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (nFolder < 0) {
            return notWritten(SystemReason(errno));
        }
        writePath = QStringLiteral("/proc/self/fd/%1/").arg(nFolder) + QLatin1String(plainName);
    }
    const auto closeFolder = [&] {
        if (nFolder >= 0) {
            ::close(nFolder);
        }
    };
    // Each page is drawn as its site is read and then let go; a project's pages come before
    // its sites', its table drawn a row at a time from a reading of its own.
    CReportPdf pdf(writePath);
    // A list that cannot be read whole prices what it could read, as --fit's does; the run
    // then fails.
    CReportPrices prices;
    bool bAllRead = true;
    if (!strPrices.isEmpty()) {
        prices.path = strPrices;
        prices.terms = terms;
        prices.strDay = QDate::currentDate().toString(Qt::ISODate).toStdString();
        bAllRead = ReadPrices(strPrices, &prices.list);
    }
    const std::vector<CInputScan> scans = ScanInputs(files);
    CProgressLine progress(QStringLiteral("report"), QStringLiteral("rows and pages"));
    int64_t nSteps = 0;
    const auto step = [&] { progress.Step(++nSteps, -1); };
    for (qsizetype i = 0; i < files.size(); ++i) {
        const CInputScan& scan = scans[static_cast<size_t>(i)];
        // A project's quote and compare pages follow its own pages, before its sites'; other
        // sites are quoted after their pages, in the one reading a pipe allows.
        const CInputExtras extras = InputExtrasOf(scan, prices);
        std::optional<CQuoteTally> tally;
        if (extras.kept) {
            tally.emplace(extras.kept->list);
        }
        CQuoteTally* pTally = tally ? &*tally : nullptr;
        if (scan.bProject) {
            const std::optional<ELanguage> pageLanguage =
                ProjectPages(pdf, files[i], scan, nMarginPercent, language, step, pTally);
            if (extras.Any() && pageLanguage) {
                ExtraPages(pdf, extras, pTally, *pageLanguage);
                step();
            }
        }
        std::optional<ELanguage> sitesLanguage;
        bAllRead = ForEachSite({files[i]}, {scan},
                               [&](const CSiteInput& site) {
                                   pdf.Add(ReportPageForSite(site, nMarginPercent, language));
                                   if (!scan.bProject && extras.Any()) {
                                       if (!sitesLanguage) {
                                           sitesLanguage = PageLanguage(language, site);
                                       }
                                       if (pTally != nullptr) {
                                           const CSiteResult sized =
                                               SizeSiteInput(site, nMarginPercent);
                                           pTally->Add(QuoteSiteOf(sized));
                                       }
                                   }
                                   step();
                               }) &&
                   bAllRead;
        if (sitesLanguage) {
            ExtraPages(pdf, extras, pTally, *sitesLanguage);
            step();
        }
    }
    if (pdf.Pages() == 0 && pdf.Error().isEmpty()) {
        closeFolder();
        return notWritten(QStringLiteral("no site to report"));
    }
    QString error;
    if (!pdf.Commit(&error)) {
        closeFolder();
        return notWritten(error);
    }
    if (nFolder >= 0 &&
        ::renameat(nFolder, plainName.constData(), nFolder, nativeName.constData()) != 0) {
        const int nErrno = errno;
        ::unlinkat(nFolder, plainName.constData(), 0);
        closeFolder();
        return notWritten(SystemReason(nErrno));
    }
    closeFolder();
    return bAllRead ? 0 : kExitBadInput;
}

// The sites of the FILEs as a workbook of their bill of materials, read as a stream; the
// workbook's texts in language, its messages in English as the others on stderr.
int RunXlsx(const QString& outPath, const QStringList& files, int32_t nMarginPercent,
            ELanguage language, CQuoteRun* pQuote) {
    const auto notWritten = [&](const QString& why) {
        PrintMessage(QCoreApplication::applicationName() + QStringLiteral(": ") +
                     FileName::Shown(outPath) + QStringLiteral(": not written: ") + why);
        return kExitBadInput;
    };
    // Before anything is read or written: the output must not be an input, a device or a
    // FIFO, whatever name or link it is given by.
    const QString refusal = ReportTargetRefusal(outPath, files);
    if (!refusal.isEmpty()) {
        return notWritten(refusal);
    }
    CProjectWorkbook book(outPath, language);
    const std::vector<CInputScan> scans = ScanInputs(files);
    // The project file's kept quote where --prices gives none, and its alternatives.
    const qsizetype nFile = ProjectFileOf(files, scans);
    const CProjectFile* pFile = nFile >= 0 ? scans[static_cast<size_t>(nFile)].file.get() : nullptr;
    std::unique_ptr<CQuoteRun> pKept;
    if (pQuote == nullptr) {
        pKept = KeptQuoteRun(pFile);
        pQuote = pKept.get();
    }
    CProgressLine progress(QStringLiteral("spreadsheet"), QStringLiteral("sites"));
    int64_t nSites = 0;
    // Each project among the inputs with its own hub's figures; the totals count every site.
    bool bAllRead = ForEachSite(files, scans, [&](const CSiteInput& site) {
        const CWorkbookSite row = WorkbookSiteOf(site, nMarginPercent);
        book.Add(row);
        if (pQuote != nullptr) {
            pQuote->pTally->Add(row.bill.quote);
        }
        progress.Step(++nSites, -1);
    });
    CProjectQuote quote;
    if (pQuote != nullptr) {
        quote = pQuote->pTally->Priced(pQuote->terms);
        book.SetQuote(&quote, &pQuote->list);
        bAllRead = pQuote->bListRead && bAllRead;
    }
    CCompareContent compare;
    if (pFile != nullptr && pFile->alternatives.size() >= 2) {
        const std::vector<CCompareAlternative> alternatives =
            FileAlternatives(*pFile, files[nFile], nMarginPercent, language);
        for (size_t i = 0; i < alternatives.size(); ++i) {
            CReadProblem problem;
            // The shown one's hub was told as its sites were read; the sheet still sets each
            // beside the others, as the window's compare view does.
            if (static_cast<int32_t>(i) != pFile->nShownAlternative &&
                HubBeyond(alternatives[i].project, static_cast<int32_t>(i), files[nFile],
                          &problem)) {
                PrintMessage(ProblemText(problem, Labels::kEnglish));
                bAllRead = false;
            }
        }
        compare = CompareContent(alternatives, pQuote != nullptr ? &pQuote->list : nullptr,
                                 pQuote != nullptr ? pQuote->terms : CQuoteTerms{}, language);
        book.SetCompare(&compare, pQuote != nullptr ? &pQuote->list : nullptr);
    }
    QString error;
    if (!book.Commit(&error, Labels::kEnglish)) {
        return notWritten(error);
    }
    return bAllRead ? 0 : kExitBadInput;
}

// Every call-record file read as one set; every bad row told (a sizing needs to know what
// it left out), then the analysis.
int RunCalls(const QStringList& files, ECallsFormat format, const CCallsOptions& options,
             const CCallsReading& reading, ELanguage language) {
    CCallRecordSet set;
    set.columns = reading.columns;
    set.bAllCalls = reading.bAllCalls;
    set.eDateOrder = reading.eDateOrder;
    set.bKeepGoing = reading.bKeepGoing;
    // Dates that never tell their order are read as the language's.
    set.eFallbackOrder = language == Labels::kSpanish ? EDateOrder::Dmy : EDateOrder::Mdy;
    bool bRulesRead = true;
    if (!reading.strRules.isEmpty()) {
        bRulesRead =
            RouteRulesCsv::Read(reading.strRules, &set.rules, [language](const CReadProblem& p) {
                PrintMessage(ProblemText(p, language));
            });
    }
    CProgressLine progress(QStringLiteral("call records"), QStringLiteral("MB read"));
    int64_t nBefore = 0; // the files read before the one at hand
    int64_t nLast = 0;
    const bool bAllRead =
        ReadCallRecords(
            files, EInputKinds::AlsoStreams, &set,
            [&](const CReadProblem& problem) { PrintMessage(ProblemText(problem, language)); },
            [&](int64_t nBytes) {
                if (nBytes < nLast) {
                    nBefore += nLast; // the next file
                }
                nLast = nBytes;
                progress.Step((nBefore + nBytes) >> 20, -1);
                return true;
            },
            [language](const CReadProblem& note) { PrintMessage(ProblemText(note, language)); }) &&
        bRulesRead;
    bool bAnyTaken = false;
    for (const CCallFileResult& f : set.files) {
        bAnyTaken = bAnyTaken || f.bTaken;
        if (f.bTaken && f.nNotAnswered > 0) {
            CReadProblem skipped{EProblem::NotAnswered, f.strFile, {}, {}, {}, 0, 0, 0, true};
            skipped.strValue = QString::number(f.nNotAnswered);
            PrintMessage(ProblemText(skipped, language));
        }
        if (f.bMostlyRefused) {
            PrintMessage(QCoreApplication::applicationName() + QStringLiteral(": ") +
                         FileName::Shown(f.strFile) +
                         QStringLiteral(": --keep-going sizes the rows read all the same"));
        }
        if (f.bTaken && f.nRepeated > 0) {
            CReadProblem repeated{EProblem::RepeatedRows, f.strFile, {}, {}, {}, 0, 0, 0, true};
            repeated.strValue = QString::number(f.nRepeated);
            PrintMessage(ProblemText(repeated, language));
        }
    }
    // A table of no records would read as calls that need no channel.
    if (!bAnyTaken) {
        PrintMessage(QCoreApplication::applicationName() +
                     QStringLiteral(": no file of call records was taken; nothing written"));
        return kExitBadInput;
    }
    COutput output;
    const CCallAnalysis analysis = set.calls.Analyse();
    const CCallReplay replay = ReplayCalls(set.calls);
    if (format == ECallsFormat::Text) {
        AppendCallsText(output.Text(), set, analysis, options, language, &replay);
    } else {
        AppendCallsAnalysis(output.Text(), format, set, analysis, options, &replay);
    }
    if (!output.Flush()) {
        PrintMessage(QCoreApplication::applicationName() +
                     QStringLiteral(": cannot write the output: ") +
                     QString::fromLocal8Bit(std::strerror(errno)));
        return kExitBadInput;
    }
    return bAllRead ? 0 : kExitBadInput;
}

// The FILEs sized by --fit, written on stdout in the format asked.
int RunFitCommand(const CCommandLineRequest& request) {
    const ELanguage language = request.language.value_or(Labels::kEnglish);
    const int32_t nMargin = request.nMargin;
    std::unique_ptr<CSiteWriter> writer;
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
        pQuote = std::make_unique<CQuoteRun>(request.strPrices, request.terms);
    }
    const bool bExtras = request.eFormat == Cli::EFormat::Json ||
                         request.eFormat == Cli::EFormat::Text ||
                         request.eFormat == Cli::EFormat::Summary;
    return RunFit(request.files, *writer, pQuote.get(), nMargin, language, bExtras);
}

ECallsFormat CallsFormatOf(Cli::EFormat eFormat) {
    switch (eFormat) {
    case Cli::EFormat::Csv:
        return ECallsFormat::Csv;
    case Cli::EFormat::Text:
        return ECallsFormat::Text;
    default:
        return ECallsFormat::Json;
    }
}

} // namespace

bool WantsCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        if (Cli::IsOption(argv[i])) {
            return true;
        }
    }
    return false;
}

int RunCommandLine(int argc, char** argv) {
    // Parsed before any application object exists: which one is wanted depends on it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Byte for byte: a file name need not be UTF-8.
        arguments << FileName::FromNative(QByteArray(argv[i]));
    }
    const CCommandLineRequest request = ParseCommandLine(arguments);
    switch (request.eAnswer) {
    case CCommandLineRequest::EAnswer::UsageError:
        return UsageError(request.strText);
    case CCommandLineRequest::EAnswer::Help:
        PrintLine(stdout, request.strText);
        return 0;
    case CCommandLineRequest::EAnswer::Version:
        PrintLine(stdout, QCoreApplication::applicationName() + u' ' +
                              QCoreApplication::applicationVersion());
        return 0;
    case CCommandLineRequest::EAnswer::Run:
        break;
    }
    // Only the report draws, on a QGuiApplication of its own; Qt sees the program's name
    // alone: the FILEs are ours, and one named like a Qt option (-platform) must not be taken
    // for one.
    if (request.eCommand == Cli::kReport) {
        return RunReport(request.strOut, request.files, request.nMargin, request.language,
                         request.strPrices, request.terms, argv[0]);
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QCoreApplication app(qtArgc, qtArgv);
    switch (request.eCommand) {
    case Cli::kErlang:
        return RunErlang(request);
    case Cli::kCalls:
        return RunCalls(request.files, CallsFormatOf(request.eFormat), request.calls,
                        request.reading, request.language.value_or(Labels::kEnglish));
    case Cli::kXlsx: {
        std::unique_ptr<CQuoteRun> pQuote;
        if (!request.strPrices.isEmpty()) {
            pQuote = std::make_unique<CQuoteRun>(request.strPrices, request.terms);
        }
        return RunXlsx(request.strOut, request.files, request.nMargin,
                       request.language.value_or(Labels::kEnglish), pQuote.get());
    }
    default:
        return RunFitCommand(request);
    }
}
