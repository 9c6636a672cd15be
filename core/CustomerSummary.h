#pragma once

#include "io/LabelLanguage.h"

#include "model/CapacityModel.h"
#include "model/PricedBill.h"
#include "model/Requirement.h"
#include "model/SiteResult.h"

#include <QString>

class QMimeData;

// What a summary for the customer describes: the form's sizing, in its label language, and
// optionally the customer's requirement with its margin and traffic (from the sizing window).
struct CSummaryInput {
    const CCapacityModel& model;
    ELanguage language;
    // The site sized (SizeSite: a hub's on its pooled figures); nullptr: the form's choices
    // alone.
    const CSiteResult* pSite = nullptr;
    // The project's quote and the prices it used, where it has one: its total line.
    const CProjectQuote* pQuote = nullptr;
    const CPriceList* pPriceList = nullptr;
};

// A summary of a sizing to take into a quote or an e-mail: the answer first (its first line is
// Verdict::Sentence), who it is for, the budgets in use, the nine models' verdicts, then the
// capacities the form shows, with units.
struct CSizingSummary {
    QString text; // plain text that reads well in an e-mail
    QString html; // the same with tables that paste as tables into an office document
};

// The summary as plain text and as HTML, ready for SummaryMimeData.
CSizingSummary CustomerSummary(const CSummaryInput& input);

// Both formats, ready for the clipboard.
// A project's summary: its page (who it is for, the sites, the totals, the hub's pooled
// figures), then the site shown's summary.
struct CProjectContent;
CSizingSummary ProjectSummary(const CProjectContent& project, const CSizingSummary& site);

QMimeData* SummaryMimeData(const CSizingSummary& summary);
