#include "app/XlsxCommand.h"

#include "app/CommandMessages.h"
#include "app/FileAlternatives.h"
#include "app/ProgressLine.h"
#include "app/QuoteRun.h"
#include "app/ReportTarget.h"
#include "app/SiteReading.h"
#include "core/ProjectSizing.h"
#include "io/FileName.h"
#include "io/FitOutput.h"
#include "io/LabelLanguage.h"
#include "io/ReadProblem.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

// The sites of the FILEs as a workbook of their bill of materials, read as a stream; the
// workbook's texts in language, its messages in English as the others on stderr.
int WriteWorkbook(const QString& outPath, const QStringList& files, int32_t nMarginPercent,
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

} // namespace

CWorkbookSite WorkbookSiteOf(const CSiteInput& site, int32_t nMarginPercent) {
    return WorkbookSiteOf(SizeSiteInput(site, nMarginPercent), site.role, site.bInProject);
}

bool HasXlsxSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

int RunXlsx(const CCommandLineRequest& request) {
    std::unique_ptr<CQuoteRun> pQuote;
    if (!request.strPrices.isEmpty()) {
        pQuote = std::make_unique<CQuoteRun>(request.strPrices, request.terms);
    }
    return WriteWorkbook(request.strOut, request.files, request.nMargin,
                         request.language.value_or(Labels::kEnglish), pQuote.get());
}
