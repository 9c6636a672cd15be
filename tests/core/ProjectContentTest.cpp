// A project's page says the whole network: a row per site with its model, licences, link
// verdict and fullest budget, the totals to quote from, and the hub's pooled trunk and uplink,
// in both languages; the hub's own page judges its link on the calls pooled there.
#include "core/ProjectContent.h"
#include "core/SummaryContent.h"
#include "io/LabelLanguage.h"
#include "model/CapacityModel.h"
#include "tests/core/ProjectFixture.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

QString Joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

TEST(ProjectContent, HubWithThreeBranchesInBothLanguages) {
    const CProject project = HubWithThreeBranches();
    ASSERT_EQ(project.sites.size(), 4U);
    const CProjectSizing sizing = SizeProject(project);
    struct {
        int nLanguage;
        const char* who;
        const char* overview;
        const char* headers;
        const char* hubLink;
        const char* b2Link;
        const char* fullest;
        const char* uplink;
        const char* totals;
    } const cases[] = {
        {Labels::kEnglish, "Customer: ACME|Reference: Q-7", "4 sites: the hub HQ and 3 branches.",
         "Site|Role|Model|Licences|WAN link|Fullest budget", "fits (7 calls)",
         "misses by 77 kbit/s (4 calls)", "IP phones with the licence 78 %",
         "the branches' 2.34 E of WAN traffic, pooled, need 7 calls (13 if each branch",
         "Elvar: 3 sites\nIvrel: 1 site\nIP phone licence of 96 phones: 1 site\n"
         "Links that miss: B2 by 77 kbit/s."},
        {Labels::kSpanish, "Cliente: ACME|Referencia: Q-7",
         "4 sitios: la sede central HQ y 3 sucursales.",
         "Sitio|Función|Modelo|Licencias|Enlace WAN|Presupuesto más lleno", "basta (7 llamadas)",
         "faltan 77 kbit/s (4 llamadas)", "teléfonos IP con la licencia 78 %",
         "los 2,34 E de tráfico WAN de las sucursales, juntos, necesitan 7 llamadas (13 si",
         "Elvar: 3 sitios\nIvrel: 1 sitio\nLicencia de teléfonos IP de 96 teléfonos: 1 sitio\n"
         "Enlaces que no bastan: B2 por 77 kbit/s."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLanguage);
        const CProjectContent content = ProjectContent(project, sizing, c.nLanguage);
        EXPECT_EQ(content.who.join(u'|'), QString::fromUtf8(c.who));
        EXPECT_EQ(content.overview, QString::fromUtf8(c.overview));
        EXPECT_EQ(content.headers.join(u'|'), QString::fromUtf8(c.headers));
        ASSERT_EQ(content.rows.size(), 4U);
        for (const CProjectRow& row : content.rows) {
            EXPECT_EQ(row.cells.size(), content.headers.size());
        }
        // The hub's row: its link judged on the branches' 7 pooled calls, not its own none.
        const CProjectRow& hub = content.rows[0];
        EXPECT_TRUE(hub.bHub);
        EXPECT_EQ(hub.cells[0], QStringLiteral("HQ"));
        EXPECT_EQ(hub.cells[2], QStringLiteral("Ivrel"));
        EXPECT_EQ(hub.cells[4], QString::fromUtf8(c.hubLink));
        EXPECT_EQ(hub.cells[5], QString::fromUtf8(c.fullest));
        EXPECT_TRUE(content.rows[2].bLinkMisses);
        EXPECT_FALSE(content.rows[1].bLinkMisses);
        EXPECT_EQ(content.rows[2].cells[4], QString::fromUtf8(c.b2Link));
        EXPECT_EQ(Joined(content.totals), QString::fromUtf8(c.totals));
        // The hub's trunk with the breakout (19 calls), the uplink pooled, the link's verdict
        // and what its need is made of.
        ASSERT_EQ(content.hub.size(), 4);
        EXPECT_TRUE(content.hub[0].contains(QStringLiteral(": 19 ")))
            << content.hub[0].toStdString();
        EXPECT_TRUE(content.hub[1].contains(QString::fromUtf8(c.uplink)))
            << content.hub[1].toStdString();
        EXPECT_TRUE(content.hub[2].contains(QStringLiteral(" 610 ")))
            << content.hub[2].toStdString();
        EXPECT_TRUE(content.hub[3].contains(
            QStringLiteral("(610,4): 610,4")
                .replace(u',', c.nLanguage == Labels::kSpanish ? u',' : u'.')))
            << content.hub[3].toStdString();
    }
}

TEST(ProjectContent, SitesWithoutAHubStandAloneAndNamesStayOnTheirLine) {
    CProject project = HubWithThreeBranches("B3\x1b]0;x\x07");
    ASSERT_EQ(project.sites.size(), 4U);
    project.sites[0].role = CSiteRole{};
    const CProjectContent content = ProjectContent(project, SizeProject(project), 0);
    EXPECT_EQ(content.overview, QStringLiteral("4 sites, each sized on its own (the project has "
                                               "no hub)."));
    EXPECT_TRUE(content.hub.isEmpty());
    EXPECT_TRUE(content.hubTitle.isEmpty());
    EXPECT_EQ(content.rows[1].cells[1], QStringLiteral("on its own"));
    for (const QChar ch : content.rows[3].cells[0]) {
        EXPECT_TRUE(ch.isPrint()) << content.rows[3].cells[0].toStdString();
    }
}

TEST(ProjectContent, TotalsNameTwentySitesThenCount) {
    CBillTotals totals;
    for (int i = 0; i < 25; ++i) {
        CSiteBill site;
        // Appended in two steps: GCC 12 at -O3 takes "S" + to_string for an overlapping copy.
        site.strSite = "S";
        site.strSite += std::to_string(i);
        site.nNearest = 8;
        totals.Add(site);
    }
    const QString line = ProjectTotals(totals, 0).last();
    EXPECT_TRUE(line.startsWith(QStringLiteral("No model carries: S0 (nearest: Ivrel); ")));
    EXPECT_TRUE(line.contains(QStringLiteral("S19 (nearest: Ivrel). And 5 more sites.")))
        << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("S20")));
}

// The hub's own page (SummaryContent with its pooled figures) judges its link on the uplink's
// 7 pooled calls at the largest stream; without them it would count its own 0 WAN calls.
TEST(ProjectContent, HubPageJudgesItsLinkOnThePooledCalls) {
    const CProject project = HubWithThreeBranches();
    const CHubFigures hub = PoolOf(project).Figures(project.sites[0].request);
    CCapacityModel model;
    model.StartUp();
    CSiteResult ownSite = SizeSite(project.sites[0].request, &hub);
    ownSite.bHub = false; // the same request judged without its branches' calls
    ownSite.link = LinkVerdictsOf(ownSite.request, ownSite.e, nullptr);
    ownSite.shownLink = *ownSite.request.link;
    const CSiteResult pooledSite = SizeSite(project.sites[0].request, &hub);
    const CSummaryContent own = SummaryContent({model, 0, &ownSite});
    const CSummaryContent pooled = SummaryContent({model, 0, &pooledSite});
    ASSERT_FALSE(pooled.link.isEmpty());
    EXPECT_TRUE(pooled.verdict.contains(QStringLiteral("WAN link: fits: 7 calls need 610 of")))
        << pooled.verdict.toStdString();
    EXPECT_FALSE(own.verdict.contains(QStringLiteral("7 calls need"))) << own.verdict.toStdString();
    EXPECT_TRUE(pooled.link.last().startsWith(QStringLiteral("Per call: 87.2 kbit/s")))
        << pooled.link.last().toStdString();
    EXPECT_TRUE(pooled.requirement.contains(QStringLiteral("19 trunk calls")))
        << pooled.requirement.toStdString();
}

} // namespace
