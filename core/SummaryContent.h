#pragma once

#include "core/CustomerSummary.h"
#include "model/Requirement.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the customer summary and the one-page report say, as texts in one label language,
// before either lays them out: the answer (Verdict::Sentence, word for word), who it is for,
// the requirement today and grown, the answer's budgets, the nine models' verdicts and the
// capacities of the form's model in plain names with units.

struct CBudgetLine {
    QString name;
    QString figures; // "20.4 of 45 calls (45 %)"
    EBudgetLevel level = EBudgetLevel::Ample;
    double dFilled = 0.0; // used / allowed, 1 or more when full or over
};

struct CModelLine {
    QStringList cells; // one per SummaryTexts::kTableHeaders
    bool bFits = false;
    bool bChosen = false; // the model of the configuration the page describes
};

struct CCapacityLine {
    QString label;
    QString value;
};

// The groups of a model's capacities, as the page sets them apart.
enum class ECapacitySection {
    Licences,
    PhonesChosen,
    CallsChosen,
    Interfaces,
    Maxima,
    Memory,
    Traffic
};

struct CCapacitySection {
    ECapacitySection section = ECapacitySection::Licences;
    QString title;
    std::vector<CCapacityLine> lines;
};

struct CSummaryContent {
    // Verdict::Sentence for the request (the form's mix without one), with the link's verdict
    // after it where the site has a link: the window's answer line, word for word.
    QString verdict;
    QString title;
    // Whom the sizing is for, by and with (customer, prepared by, reference, the site's contact
    // and phone): a line each where given, in the site's table's order (model/SiteFields.h).
    QStringList who;
    QString site;         // a line, empty without a site
    QString notes;        // "Notes: " and the notes' lines joined by '\n', empty without notes
    QString requirement;  // a line, empty without a request
    QString callSources;  // where derived or typed calls come from, empty when all were typed
    QString recordsTrace; // what the call records said, empty where no call came from them
    QString traffic;      // a line, only when the user gave busy-hour traffic
    // Why the answer names no users the site holds, where the user gave its traffic.
    QString users;
    // The site's WAN link where it has one (core/LinkVerdict, as the window and the
    // command line say it): its verdict with the calls it carries, the verdict at the margin
    // where one applies, and what the per-call figure counts. Empty without a link.
    QStringList link;
    QString budgetsTitle;
    std::vector<CBudgetLine> budgets;
    QString modelsTitle;
    QStringList headers;
    std::vector<CModelLine> models;
    QString capacitiesTitle;
    std::vector<CCapacitySection> capacities;
    QString footnote;
    QString trafficUnits;
    // The project's quote total ("Total: EUR 4,000.00 (without 1 item)"), empty without one.
    QString quoteTotal;
};

CSummaryContent SummaryContent(const CSummaryInput& input);

// Whether a request says anything the form's choices do not.
bool IsEmptyRequest(const CSizingRequest& request);
