#pragma once

#include "core/ProjectState.h"
#include "io/LabelLanguage.h"
#include "io/SiteFiles.h"
#include "io/SiteInput.h"
#include "model/KeptQuote.h"
#include "model/PriceList.h"
#include "model/PricedBill.h"
#include "report/ReportWriter.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The language of an input's pages: the one asked, else its first site's own.
ELanguage PageLanguage(std::optional<ELanguage> language, const CSiteInput& site);

// The project pages of one input (a CSV with a hub, a project file): its sites sized as --fit
// sizes them, in the label language asked, else the first site's own; with pTally each site's
// bill counted for the quote as its row is drawn. Problems are told when the sites' pages are
// read. Returns the pages' language (none: no site was read).
std::optional<ELanguage> ProjectPages(CReportPdf& pdf, const QString& file, const CInputScan& scan,
                                      int32_t nMarginPercent, std::optional<ELanguage> language,
                                      const std::function<void()>& onRow, CQuoteTally* pTally);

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

// What the report adds for one input, given --prices (read) or none.
CInputExtras InputExtrasOf(const CInputScan& scan, const CReportPrices& prices);

// The quote page (pTally: the input's sites, sized as their rows and pages are) and the
// compare page, each alternative as the project file keeps it, in the input's pages' language.
void ExtraPages(CReportPdf& pdf, const CInputExtras& input, const CQuoteTally* pTally,
                ELanguage pageLanguage);
