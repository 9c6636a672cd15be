/*
 * Reads a price list for a quote and builds the run that adds each sized site to a tally. It also
 * picks which input's project file supplies the alternatives and the kept quote.
 */
#include "app/QuoteRun.h"

#include "app/CommandMessages.h"
#include "app/SiteReading.h"
#include "io/FileName.h"
#include "io/LabelLanguage.h"
#include "io/PriceListCsv.h"
#include "io/ReadProblem.h"

bool ReadPrices(const QString& path, CPriceList* pList) {
    int nProblems = 0;
    PriceListCsv::Read(path, pList, [&](const CReadProblem& problem) {
        // Every bad row is counted, but only the first kProblemsShownPerFile are printed; the rest
        // reach TellProblemsNotShown as a count.
        if (++nProblems <= kProblemsShownPerFile) {
            PrintMessage(ProblemText(problem, Labels::kEnglish));
        }
    });
    TellProblemsNotShown(path, nProblems);
    return nProblems == 0;
}

CQuoteRun::CQuoteRun(const QString& path, const CQuoteTerms& quoteTerms) : terms(quoteTerms) {
    bListRead = ReadPrices(path, &list);
    // The tally is built from the list even when reading failed, so a partly read list still
    // prices what it holds.
    pTally = std::make_unique<CQuoteTally>(list);
}

CQuoteRun::CQuoteRun(const CKeptQuote& kept) : list(kept.list), terms(kept.terms) {
    pTally = std::make_unique<CQuoteTally>(list);
}

qsizetype ProjectFileOf(const QStringList& files, const std::vector<CInputScan>& scans) {
    qsizetype nFile = -1;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const CProjectFile* pFile = scans[static_cast<size_t>(i)].file.get();
        // A project file counts only when it kept a quote or has two or more alternatives.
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

std::unique_ptr<CQuoteRun> KeptQuoteRun(const CProjectFile* pFile) {
    return pFile != nullptr && pFile->quote ? std::make_unique<CQuoteRun>(*pFile->quote) : nullptr;
}
