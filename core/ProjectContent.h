#pragma once

#include "io/LabelLanguage.h"

#include "core/NetworkStar.h"
#include "core/ProjectSizing.h"
#include "model/BillOfMaterials.h"
#include "model/HubPool.h"
#include "model/Project.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// What a project's page says, in one label language, as plain data for every view (the sizing
// window's project view, the report's first pages): who it is for, a table of the sites, the
// totals to quote from and the hub's pooled trunk and uplink. The pieces come one at a time
// too, so that a view of many sites can lay out each row as its site is sized and let it go.

// One site's row: a cell per header (ProjectHeaders), and what a view may mark.
struct CProjectRow {
    QStringList cells;
    bool bHub = false;
    bool bCarried = true;     // some model carries the site
    bool bLinkMisses = false; // its link is judged and misses
};

struct CProjectContent {
    QString title;
    QStringList who;   // customer, prepared by, reference: a line each where given
    QString notes;     // "Notes: " and the notes' lines joined by '\n', empty without notes
    QString overview;  // how many sites, the hub and its branches
    CNetworkStar star; // the network drawn (bHub false without a hub)
    QString sitesTitle;
    QStringList headers;
    std::vector<CProjectRow> rows; // in the project's order
    QString totalsTitle;
    QStringList totals; // sites per model, licences per size, sites not carried, links missing
    QString hubTitle;   // empty without a hub
    QStringList hub;    // the hub's trunk, its uplink pooled, its link's verdict
};

// Sites named in one of the totals' lists before "and N more": the table names them all.
inline constexpr size_t kTotalsNamed = 20;

// The star of a project sized by SizeProject. names: the sites as the view shows them (none:
// as the bills name them).
CNetworkStar ProjectStar(const CProjectSizing& sizing, ELanguage language,
                         const QStringList& names = {});

// The whole page of a project sized by SizeProject.
CProjectContent ProjectContent(const CProject& project, const CProjectSizing& sizing,
                               ELanguage language);

// The page without its rows, totals and hub lines: who it is for, the overview, the titles and
// the headers. strHub: the hub's name, empty without a hub; nBranches the sites beside it.
CProjectContent ProjectFrame(const CProjectInfo& info, int64_t nSites, const std::string& strHub,
                             int64_t nBranches, ELanguage language);

QStringList ProjectHeaders(ELanguage language);
// bProject: the site belongs to a project with a hub (else its role says it stands alone).
CProjectRow ProjectRow(const CSiteBill& site, bool bProject, ELanguage language);
QStringList ProjectTotals(const CBillTotals& totals, ELanguage language);
// The hub's trunk and uplink with their pooled figures, and its link's verdict on them from
// its line of the bill. hubTraffic: the hub's traffic (grade, recall).
QStringList ProjectHubLines(const CHubFigures& hub, const CTrafficInput& hubTraffic,
                            const CSiteBill& hubBill, ELanguage language);
