#include "app/ReportCommand.h"

#include "app/CommandMessages.h"
#include "app/ProgressLine.h"
#include "app/QuoteRun.h"
#include "app/ReportPages.h"
#include "app/ReportTarget.h"
#include "app/SiteReading.h"
#include "core/ProjectSizing.h"
#include "io/FileName.h"
#include "io/FitOutput.h"
#include "io/ReadProblem.h"
#include "report/ReportWriter.h"
#include "report/SiteReportPage.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// Qt's GUI layer says things on start-up that concern a screen (no runtime folder, no
// window manager); drawing a report offscreen needs none of it.
void QuietStartup(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        PrintMessage(text);
    }
}

int ReportFiles(const QString& outPath, const QStringList& files, int32_t nMarginPercent,
                std::optional<ELanguage> language, const QString& strPrices,
                const CQuoteTerms& terms, char* programName) {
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

} // namespace

int RunReport(const CCommandLineRequest& request, char* programName) {
    return ReportFiles(request.strOut, request.files, request.nMargin, request.language,
                       request.strPrices, request.terms, programName);
}
