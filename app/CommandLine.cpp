#include "app/CommandLine.h"

#include "app/CallsText.h"
#include "app/FitText.h"
#include "app/ReportTarget.h"
#include "app/XlsxCommand.h"
#include "core/DerivedCalls.h"
#include "core/ProjectContent.h"
#include "core/ProjectSizing.h"
#include "io/CallColumns.h"
#include "io/CallRecordFiles.h"
#include "io/CallsOutput.h"
#include "io/FileName.h"
#include "io/FitOutput.h"
#include "io/LabelLanguage.h"
#include "io/ProjectOutput.h"
#include "io/RouteRulesCsv.h"
#include "io/SafeTextQt.h"
#include "io/SiteFiles.h"
#include "io/SizingFile.h"
#include "io/TrafficNames.h"
#include "model/CallReplay.h"
#include "model/Requirement.h"
#include "report/ProjectReport.h"
#include "report/ReportWriter.h"
#include "report/SiteReportPage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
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
    // does when it opens one (a CSV row's are derived as it is read); a hub's trunk then
    // takes its branches' breakout.
    const auto inStep = [&onSite](const CSiteInput& site) {
        const bool bDerived = site.saved && (site.request.eTrunkCallsFrom != ECallSource::Typed ||
                                             site.request.eWanCallsFrom != ECallSource::Typed);
        if (!bDerived && !site.hub) {
            onSite(site);
            return;
        }
        CSiteInput followed = site;
        if (bDerived) {
            followed.request = InStep(site.request);
        }
        if (site.hub) {
            followed.request = HubRequest(followed.request, *site.hub);
        }
        onSite(followed);
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        int nProblems = 0;
        ReadSites(
            file, inStep,
            [&](const CReadProblem& problem) {
                if (++nProblems <= kProblemsShownPerFile && bTell) {
                    PrintMessage(ProblemText(problem, 0));
                }
            },
            static_cast<size_t>(i) < scans.size() ? &scans[static_cast<size_t>(i)] : nullptr);
        if (nProblems > kProblemsShownPerFile && bTell) {
            CReadProblem more;
            more.kind = EProblem::TooManyBadRows;
            more.strFile = file;
            more.strValue = QString::number(nProblems - kProblemsShownPerFile);
            more.nLimit = kProblemsShownPerFile;
            PrintMessage(ProblemText(more, 0));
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

int RunFit(const QStringList& files, CSiteWriter& writer) {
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
    CProjectOutput project;
    const CInputScan* pProjectScan =
        nProject >= 0 ? &scans[static_cast<size_t>(nProject)] : nullptr;
    if (pProjectScan != nullptr) {
        project.strHub = pProjectScan->strHub;
        project.hub = pProjectScan->hub;
        writer.SetProjectColumns(true);
    }
    qsizetype nFile = 0;
    writer.onSized = [&](const CSiteInput& site, const CRequirementEvaluation& e,
                         const CSiteLinkEvaluation& link) {
        if (nFile != nProject || !site.bInProject) {
            return;
        }
        if (site.hub) {
            project.hubLink = link.today;
        }
        project.totals.Add(
            SiteBillOf(site.request, e, link.today ? &*link.today : nullptr, site.role));
    };

    COutput output;
    output.Text().reserve(kFlushBytes + 64 * 1024);
    writer.Begin(output.Text());
    bool bAllRead = true;
    for (; nFile < files.size(); ++nFile) {
        bAllRead = ForEachSite({files[nFile]}, {scans[static_cast<size_t>(nFile)]},
                               [&](const CSiteInput& site) {
                                   writer.Site(output.Text(), site);
                                   output.FlushIfFull();
                               }) &&
                   bAllRead;
    }
    writer.SetProject(pProjectScan != nullptr ? &project : nullptr);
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

// The project pages of one input (a CSV with a hub, a project file): its sites sized as --fit
// sizes them, in the label language asked, else the first site's own. Problems are told when
// the sites' pages are read.
void ProjectPages(CReportPdf& pdf, const QString& file, const CInputScan& scan,
                  int32_t nMarginPercent, int nLanguage) {
    std::unique_ptr<CProjectPages> pPages;
    const auto frame = [&](int n) {
        return ProjectFrame(scan.info, scan.hub.nBranches + 1, scan.strHub, scan.hub.nBranches, n);
    };
    int nPageLanguage = nLanguage;
    CBillTotals totals;
    QStringList hubLines;
    ForEachSite(
        {file}, {scan},
        [&](const CSiteInput& site) {
            if (pPages == nullptr) {
                nPageLanguage = nLanguage >= 0        ? nLanguage
                                : site.nLanguage >= 0 ? site.nLanguage
                                                      : Labels::kEnglish;
                pPages = std::make_unique<CProjectPages>(pdf, frame(nPageLanguage), nPageLanguage);
            }
            const CRequirementEvaluation e = EvaluateSite(site, nMarginPercent);
            const CSiteLinkEvaluation link = EvaluateLinkOfSite(site, e);
            const CSiteBill bill =
                SiteBillOf(site.request, e, link.today ? &*link.today : nullptr, site.role);
            totals.Add(bill);
            if (site.hub) {
                hubLines = ProjectHubLines(*site.hub, site.request.traffic, bill, nPageLanguage);
            }
            pPages->Row(ProjectRow(bill, site.bInProject, nPageLanguage));
        },
        false);
    if (pPages != nullptr) {
        pPages->End(ProjectTotals(totals, nPageLanguage), hubLines);
    }
}

int RunReport(const QString& outPath, const QStringList& files, int32_t nMarginPercent,
              int nLanguage, char* programName) {
    const QString name = QCoreApplication::applicationName();
    auto notWritten = [&](const QString& why) {
        PrintMessage(name + QStringLiteral(": ") + FileName::Shown(outPath) +
                     QStringLiteral(": not written: ") + why);
        return kExitBadInput;
    };
    // Before anything is read or written: the output must not be an input, a device or a
    // FIFO, whatever name or link it is given by.
    const QString refusal = ReportTargetRefusal(outPath, files);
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
    const std::vector<CInputScan> scans = ScanInputs(files);
    bool bAllRead = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const CInputScan& scan = scans[static_cast<size_t>(i)];
        if (scan.bProject) {
            ProjectPages(pdf, files[i], scan, nMarginPercent, nLanguage);
        }
        bAllRead = ForEachSite({files[i]}, {scan},
                               [&](const CSiteInput& site) {
                                   pdf.Add(ReportPageForSite(site, nMarginPercent, nLanguage));
                               }) &&
                   bAllRead;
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
// workbook's texts in nLanguage, its messages in English as the others on stderr.
int RunXlsx(const QString& outPath, const QStringList& files, int32_t nMarginPercent,
            int nLanguage) {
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
    CProjectWorkbook book(outPath, nLanguage);
    // Each project among the inputs with its own hub's figures; the totals count every site.
    const bool bAllRead = ForEachSite(files, ScanInputs(files), [&](const CSiteInput& site) {
        book.Add(WorkbookSiteOf(site, nMarginPercent));
    });
    QString error;
    if (!book.Commit(&error, Labels::kEnglish)) {
        return notWritten(error);
    }
    return bAllRead ? 0 : kExitBadInput;
}

// How --calls reads the files: --columns, --routes, --all-calls.
struct CCallsReading {
    CCallColumnMapping columns;
    QString strRules;
    bool bAllCalls = false;
};

// Every call-record file read as one set; every bad row told (a sizing needs to know what
// it left out), then the analysis.
int RunCalls(const QStringList& files, ECallsFormat format, const CCallsOptions& options,
             const CCallsReading& reading, int nLanguage) {
    CCallRecordSet set;
    set.columns = reading.columns;
    set.bAllCalls = reading.bAllCalls;
    bool bRulesRead = true;
    if (!reading.strRules.isEmpty()) {
        bRulesRead =
            RouteRulesCsv::Read(reading.strRules, &set.rules, [nLanguage](const CReadProblem& p) {
                PrintMessage(ProblemText(p, nLanguage));
            });
    }
    const bool bAllRead = ReadCallRecords(
                              files, EInputKinds::AlsoStreams, &set,
                              [nLanguage](const CReadProblem& problem) {
                                  PrintMessage(ProblemText(problem, nLanguage));
                              },
                              {},
                              [nLanguage](const CReadProblem& note) {
                                  PrintMessage(ProblemText(note, nLanguage));
                              }) &&
                          bRulesRead;
    bool bAnyTaken = false;
    for (const CCallFileResult& f : set.files) {
        bAnyTaken = bAnyTaken || f.bTaken;
        if (f.bTaken && f.nNotAnswered > 0) {
            CReadProblem skipped{EProblem::NotAnswered, f.strFile, {}, {}, {}, 0, 0, 0, true};
            skipped.strValue = QString::number(f.nNotAnswered);
            PrintMessage(ProblemText(skipped, nLanguage));
        }
        if (f.bTaken && f.nRepeated > 0) {
            CReadProblem repeated{EProblem::RepeatedRows, f.strFile, {}, {}, {}, 0, 0, 0, true};
            repeated.strValue = QString::number(f.nRepeated);
            PrintMessage(ProblemText(repeated, nLanguage));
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
        AppendCallsText(output.Text(), set, analysis, options, nLanguage, &replay);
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

// A share as a fraction (0.01) or a percentage (1%); NaN when it is neither.
double ShareOf(const QString& value) {
    QString text = value.trimmed();
    const bool bPercent = text.endsWith(u'%');
    if (bPercent) {
        text.chop(1);
    }
    bool bOk = false;
    const double d = text.toDouble(&bOk);
    return bOk && std::isfinite(d) ? (bPercent ? d / 100.0 : d) : std::nan("");
}

// The --calls options, checked; a usage error's text in *pError otherwise.
bool CallsOptionsOf(const QCommandLineParser& parser, const QCommandLineOption& gos,
                    const QCommandLineOption& model, const QCommandLineOption& recall,
                    CCallsOptions* pOptions, QString* pError) {
    CCallsOptions& options = *pOptions;
    if (parser.isSet(gos)) {
        options.dGrade = ShareOf(parser.value(gos));
        if (!(options.dGrade > 0.0 && options.dGrade < 1.0)) {
            *pError = QStringLiteral("--gos: \"") + parser.value(gos) +
                      QStringLiteral("\" is not a share between 0 and 1 (0.01 or 1%)");
            return false;
        }
    }
    // Spelled as a CSV file may spell it: any case.
    if (parser.isSet(model) &&
        !TrafficNames::PickOf(parser.value(model).trimmed().toLower().toStdString(),
                              &options.eModel)) {
        *pError = QStringLiteral("--model: \"") + parser.value(model) +
                  QStringLiteral("\" is not ") + QLatin1String(TrafficNames::PickNames());
        return false;
    }
    options.dRecall = options.eModel == ETrafficModelPick::ExtendedErlangB ? 0.5 : 0.0;
    if (parser.isSet(recall)) {
        // The other models count no retries: the recall would change nothing.
        if (options.eModel != ETrafficModelPick::ExtendedErlangB) {
            *pError = QStringLiteral("--recall has an effect only with --model "
                                     "extended-erlang-b");
            return false;
        }
        options.dRecall = ShareOf(parser.value(recall));
        if (!(options.dRecall >= 0.0 && options.dRecall <= 1.0)) {
            *pError = QStringLiteral("--recall: \"") + parser.value(recall) +
                      QStringLiteral("\" is not a share from 0 to 1");
            return false;
        }
    }
    return true;
}

bool IsCommandLineOption(const char* arg) {
    static constexpr const char* kOptions[] = {
        "--fit", "--report", "--calls",    "--format",  "--margin", "--lang",      "--xlsx",
        "--gos", "--model",  "--recall",   "--columns", "--routes", "--all-calls", "--help",
        "-h",    "-?",       "--help-all", "--version", "-v"};
    for (const char* option : kOptions) {
        const size_t n = std::strlen(option);
        if (std::strncmp(arg, option, n) == 0 && (arg[n] == '\0' || arg[n] == '=')) {
            return true;
        }
    }
    return false;
}

} // namespace

bool WantsCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        if (IsCommandLineOption(argv[i])) {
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
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Trelis IPPBX resource calculator.\n"
        "Without options it opens the calculator's window, with FILE that sizing file.\n"
        "Exit status: 0 every input read, 1 a bad input (each told on stderr, the other\n"
        "sites still written), 2 a usage error."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption fit(
        QStringLiteral("fit"),
        QStringLiteral("Write, for every site of the FILEs, the nine models' verdicts."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("Output of --fit: json (the default; see the manual page), csv, text, "
                       "summary (one line a site, then totals) or summary-csv. Of --calls: "
                       "json, csv or text."),
        QStringLiteral("json|csv|text|summary|summary-csv"), QStringLiteral("json"));
    const QCommandLineOption margin(
        QStringLiteral("margin"),
        QStringLiteral("Size every site grown by PERCENT (0 to 1000), each number rounded up; "
                       "without it a sizing file's own margin applies. With --fit or --report."),
        QStringLiteral("PERCENT"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of --format text and summary (also with "
                                                 "--calls), and of the report pages of CSV "
                                                 "sites: en (the default) or es."),
                                  QStringLiteral("en|es"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Write the one-page report of every site of the FILEs to OUT.pdf."),
        QStringLiteral("OUT.pdf"));
    const QCommandLineOption xlsx(
        QStringLiteral("xlsx"),
        QStringLiteral("With --fit: write the FILEs' sites to OUT.xlsx as a spreadsheet (a sheet "
                       "of sites, their models, licences and links, and one of totals as "
                       "formulas) instead of the output on stdout; --lang gives its language."),
        QStringLiteral("OUT.xlsx"));
    const QCommandLineOption calls(
        QStringLiteral("calls"),
        QStringLiteral("Read the FILEs as call records (CSV) and write their busy hours, peak of "
                       "simultaneous calls and the channels they need, per route."));
    const QCommandLineOption gos(
        QStringLiteral("gos"),
        QStringLiteral("With --calls: the grade of service, the share of calls allowed to find "
                       "every channel busy (0.01 or 1%, the default)."),
        QStringLiteral("P"));
    const QCommandLineOption model(
        QStringLiteral("model"),
        QStringLiteral("With --calls: the loss model, auto (the default), erlang-b, "
                       "extended-erlang-b, engset or poisson."),
        QStringLiteral("M"));
    const QCommandLineOption recall(
        QStringLiteral("recall"),
        QStringLiteral("With --calls --model extended-erlang-b: the share of blocked callers "
                       "who retry (0 to 1, or a percentage; default 0.5)."),
        QStringLiteral("R"));
    const QCommandLineOption columns(
        QStringLiteral("columns"),
        QStringLiteral("With --calls: which column is which, as ROLE=COLUMN pairs "
                       "(start=calldate,duration=billsec,route=dstchannel); roles: start, date, "
                       "time, end, duration, billed, direction, route, disposition, caller, "
                       "callee, id. The other columns are known by their names."),
        QStringLiteral("MAPPING"));
    const QCommandLineOption routes(
        QStringLiteral("routes"),
        QStringLiteral("With --calls: the route rules, a CSV file of field,pattern,route rows "
                       "tried in order (route, number, numbers or direction; trunk, wan or "
                       "internal)."),
        QStringLiteral("RULES.csv"));
    const QCommandLineOption allCalls(
        QStringLiteral("all-calls"),
        QStringLiteral("With --calls: count every call, not only the answered ones."));
    parser.addOptions({fit, format, margin, lang, report, xlsx, calls, gos, model, recall, columns,
                       routes, allCalls});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A CSV file of sites (- for the standard input) or a sizing file "
                       "(*.orvane.json); with --calls, a CSV file of call records."),
        QStringLiteral("FILE..."));

    if (!parser.parse(arguments)) {
        return UsageError(parser.errorText());
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Usage names the program as people call it, not by the path it was started from.
        QString text = parser.helpText().trimmed();
        const qsizetype nEnd = text.indexOf(QStringLiteral(" [options]"));
        if (text.startsWith(QStringLiteral("Usage: ")) && nEnd > 0) {
            text.replace(7, nEnd - 7, QCoreApplication::applicationName());
        }
        PrintLine(stdout, text);
        return 0;
    }
    if (parser.isSet(version)) {
        PrintLine(stdout, QCoreApplication::applicationName() + u' ' +
                              QCoreApplication::applicationVersion());
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    const int nModes = (parser.isSet(fit) ? 1 : 0) + (parser.isSet(report) ? 1 : 0) +
                       (parser.isSet(calls) ? 1 : 0);
    const bool bCallOptions = parser.isSet(gos) || parser.isSet(model) || parser.isSet(recall) ||
                              parser.isSet(columns) || parser.isSet(routes) ||
                              parser.isSet(allCalls);
    if (parser.isSet(xlsx) && !parser.isSet(fit)) {
        return UsageError(QStringLiteral("--xlsx goes with --fit"));
    }
    if (nModes != 1) {
        return UsageError(
            nModes > 1 ? QStringLiteral("--fit, --report and --calls do not combine")
            : bCallOptions
                ? QStringLiteral("--gos, --model, --recall, --columns, --routes and --all-calls go "
                                 "with --calls")
                : QStringLiteral("--format, --margin and --lang go with --fit or "
                                 "--report (--format also with --calls)"));
    }
    if (files.isEmpty()) {
        return UsageError(parser.isSet(fit) ? QStringLiteral("--fit needs at least one FILE")
                          : parser.isSet(report)
                              ? QStringLiteral("--report needs at least one FILE")
                              : QStringLiteral("--calls needs at least one FILE"));
    }
    if (bCallOptions && !parser.isSet(calls)) {
        return UsageError(
            QStringLiteral("--gos, --model, --recall, --columns, --routes and --all-calls go "
                           "with --calls"));
    }
    int nLanguage = -1;
    if (parser.isSet(lang)) {
        const QString name = parser.value(lang);
        if (name == QLatin1String("en")) {
            nLanguage = Labels::kEnglish;
        } else if (name == QLatin1String("es")) {
            nLanguage = Labels::kSpanish;
        } else {
            return UsageError(QStringLiteral("--lang: \"") + name +
                              QStringLiteral("\" is not en or es"));
        }
    }
    if (parser.isSet(calls)) {
        if (parser.isSet(margin)) {
            return UsageError(QStringLiteral("--margin goes with --fit or --report"));
        }
        CCallsOptions options;
        QString error;
        if (!CallsOptionsOf(parser, gos, model, recall, &options, &error)) {
            return UsageError(error);
        }
        ECallsFormat callsFormat = ECallsFormat::Json;
        const QString formatName = parser.value(format);
        if (formatName == QLatin1String("csv")) {
            callsFormat = ECallsFormat::Csv;
        } else if (formatName == QLatin1String("text")) {
            callsFormat = ECallsFormat::Text;
        } else if (formatName != QLatin1String("json")) {
            return UsageError(QStringLiteral("--format: \"") + formatName +
                              QStringLiteral("\" is not json, csv or text (with --calls)"));
        }
        // Scripts' formats have one vocabulary; a language changes the text only.
        if (parser.isSet(lang) && callsFormat != ECallsFormat::Text) {
            return UsageError(QStringLiteral("--lang goes with --format text (with --calls)"));
        }
        CCallsReading reading;
        if (parser.isSet(columns) &&
            !CallColumns::ParseMapping(parser.value(columns), &reading.columns, &error)) {
            return UsageError(QStringLiteral("--columns: ") + error);
        }
        reading.strRules = parser.value(routes);
        if (parser.isSet(routes) && reading.strRules.isEmpty()) {
            return UsageError(QStringLiteral("--routes needs a FILE"));
        }
        reading.bAllCalls = parser.isSet(allCalls);
        int qtArgc = 1;
        char* qtArgv[] = {argv[0], nullptr};
        const QCoreApplication app(qtArgc, qtArgv);
        return RunCalls(files, callsFormat, options, reading, std::max(nLanguage, 0));
    }
    int32_t nMargin = -1;
    if (parser.isSet(margin)) {
        bool bOk = false;
        QString text = parser.value(margin).trimmed();
        if (text.endsWith(u'%')) {
            text.chop(1);
        }
        nMargin = text.toInt(&bOk);
        if (!bOk || nMargin < 0 || nMargin > kMarginMaxPercent) {
            return UsageError(QStringLiteral("--margin: \"") + parser.value(margin) +
                              QStringLiteral("\" is not a whole percentage from 0 to ") +
                              QString::number(kMarginMaxPercent));
        }
    }
    if (parser.isSet(report)) {
        if (parser.isSet(format)) {
            return UsageError(QStringLiteral("--format goes with --fit"));
        }
        if (!HasPdfSuffix(parser.value(report))) {
            return UsageError(
                QStringLiteral("--report: \"") + FileName::Shown(parser.value(report)) +
                QStringLiteral("\" does not end in .pdf (OUT.pdf comes before the FILEs)"));
        }
        return RunReport(parser.value(report), files, nMargin, nLanguage, argv[0]);
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QCoreApplication app(qtArgc, qtArgv);

    if (parser.isSet(xlsx)) {
        if (parser.isSet(format)) {
            return UsageError(QStringLiteral("--format does not go with --xlsx (the spreadsheet "
                                             "is the output)"));
        }
        if (!HasXlsxSuffix(parser.value(xlsx))) {
            return UsageError(
                QStringLiteral("--xlsx: \"") + FileName::Shown(parser.value(xlsx)) +
                QStringLiteral("\" does not end in .xlsx (OUT.xlsx comes before the FILEs)"));
        }
        return RunXlsx(parser.value(xlsx), files, nMargin,
                       nLanguage >= 0 ? nLanguage : Labels::kEnglish);
    }
    const QString formatName = parser.value(format);
    const int nTextLanguage = nLanguage >= 0 ? nLanguage : Labels::kEnglish;
    std::unique_ptr<CSiteWriter> writer;
    if (formatName == QLatin1String("json")) {
        writer = std::make_unique<CFitWriter>(EFitFormat::Json, nMargin);
    } else if (formatName == QLatin1String("csv")) {
        writer = std::make_unique<CFitWriter>(EFitFormat::Csv, nMargin);
    } else if (formatName == QLatin1String("summary-csv")) {
        writer = std::make_unique<CFitWriter>(EFitFormat::SummaryCsv, nMargin);
    } else if (formatName == QLatin1String("text")) {
        writer = std::make_unique<CFitTextWriter>(EFitText::Text, nMargin, nTextLanguage);
    } else if (formatName == QLatin1String("summary")) {
        writer = std::make_unique<CFitTextWriter>(EFitText::Summary, nMargin, nTextLanguage);
    } else {
        return UsageError(QStringLiteral("--format: \"") + formatName +
                          QStringLiteral("\" is not json, csv, text, summary or summary-csv"));
    }
    // Scripts' formats have one vocabulary, the limits' names; a language would change nothing.
    if (parser.isSet(lang) && formatName != QLatin1String("text") &&
        formatName != QLatin1String("summary")) {
        return UsageError(QStringLiteral("--lang goes with --format text or summary, and with "
                                         "--xlsx or --report"));
    }
    return RunFit(files, *writer);
}
