#pragma once

#include "io/ProjectFile.h"
#include "io/SiteFiles.h"
#include "model/KeptQuote.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The --prices list, each bad row told as the sites' are (at most kProblemsShownPerFile); true
// when every row was read. A list that cannot be read prices nothing: the quote says so.
bool ReadPrices(const QString& path, CPriceList* pList);

// What a run prices: the list read and the tally every site sized adds to.
struct CQuoteRun {
    CPriceList list;
    CQuoteTerms terms;
    bool bListRead = true;
    std::unique_ptr<CQuoteTally> pTally;

    CQuoteRun(const QString& path, const CQuoteTerms& quoteTerms);
    // A project file's kept quote: its prices and terms as it was saved with them.
    explicit CQuoteRun(const CKeptQuote& kept);
};

// The input whose alternatives and kept quote a run takes: the first project file with either
// (-1: none). A second one's are told and left out: the output has one of each.
qsizetype ProjectFileOf(const QStringList& files, const std::vector<CInputScan>& scans);

// The quote a run prices, where --prices gave none: the project file's kept one.
std::unique_ptr<CQuoteRun> KeptQuoteRun(const CProjectFile* pFile);
