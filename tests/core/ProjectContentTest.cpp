// A project's page says the whole network: a row per site with its model, licences, link
// verdict and fullest budget, the totals to quote from, and the hub's pooled trunk and uplink,
// in both languages; the hub's own page judges its link on the calls pooled there.
#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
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
        ELanguage language;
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
         "Site|Role|Users and phones|Channels|Uplink|Model|Licences|WAN link|Fullest budget",
         "fits (7 calls)", "misses by 77 kbit/s (4 calls)", "IP phones with the licence 78 %",
         "the branches' 2.34 E of WAN traffic, pooled, need 7 calls (13 if each branch",
         "Elvar: 3 sites\nIvrel: 1 site\nIP phone licence of 96 phones: 1 site\n"
         "Links that miss: B2 by 77 kbit/s."},
        {Labels::kSpanish, "Cliente: ACME|Referencia: Q-7",
         "4 sitios: la sede central HQ y 3 sucursales.",
         "Sitio|Función|Usuarios y teléfonos|Canales|Enlace de subida|Modelo|Licencias|Enlace "
         "WAN|Presupuesto más lleno",
         "basta (7 llamadas)", "faltan 77 kbit/s (4 llamadas)", "teléfonos IP con la licencia 78 %",
         "los 2,34 E de tráfico WAN de las sucursales, juntos, necesitan 7 llamadas (13 si",
         "Elvar: 3 sitios\nIvrel: 1 sitio\nLicencia de teléfonos IP de 96 teléfonos: 1 sitio\n"
         "Enlaces que no bastan: B2 por 77 kbit/s."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Labels::RowOf(c.language));
        const CProjectContent content = ProjectContent(project, sizing, c.language);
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
        EXPECT_EQ(hub.cells[ProjectContentTexts::kModelColumn], QStringLiteral("Ivrel"));
        EXPECT_EQ(hub.cells[ProjectContentTexts::kLinkColumn], QString::fromUtf8(c.hubLink));
        EXPECT_EQ(hub.cells[ProjectContentTexts::kFullestColumn], QString::fromUtf8(c.fullest));
        EXPECT_TRUE(content.rows[2].bLinkMisses);
        EXPECT_FALSE(content.rows[1].bLinkMisses);
        EXPECT_EQ(content.rows[2].cells[ProjectContentTexts::kLinkColumn],
                  QString::fromUtf8(c.b2Link));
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
                .replace(u',', c.language == Labels::kSpanish ? u',' : u'.')))
            << content.hub[3].toStdString();
    }
}

TEST(ProjectContent, SitesWithoutAHubStandAloneAndNamesStayOnTheirLine) {
    CProject project = HubWithThreeBranches("B3\x1b]0;x\x07");
    ASSERT_EQ(project.sites.size(), 4U);
    project.sites[0].role = CSiteRole{};
    const CProjectContent content = ProjectContent(project, SizeProject(project), Labels::kEnglish);
    EXPECT_EQ(content.overview, QStringLiteral("4 sites, each sized on its own (the project has "
                                               "no hub)."));
    EXPECT_TRUE(content.hub.isEmpty());
    EXPECT_TRUE(content.hubTitle.isEmpty());
    EXPECT_EQ(content.rows[1].cells[ProjectContentTexts::kRoleColumn],
              QStringLiteral("on its own"));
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
    const QString line = ProjectTotals(totals, Labels::kEnglish).last();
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
    const CSummaryContent own = SummaryContent({model, Labels::kEnglish, &ownSite});
    const CSummaryContent pooled = SummaryContent({model, Labels::kEnglish, &pooledSite});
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

// The network at a glance and the sites table beside it, from the same sizing: each branch's
// link with its calls, kbit/s and verdict in words, the hub's trunk and uplink, each site's
// users, phones, channels and uplink; a hub no model carries is sold no licence.
TEST(ProjectContent, TheStarAndTheTableSayEachSitesFigures) {
    CProject project = HubWithThreeBranches();
    const CProjectContent content = ProjectContent(project, SizeProject(project), Labels::kEnglish);
    ASSERT_TRUE(content.star.bHub);
    EXPECT_EQ(content.star.Lines().join(u'\n').toStdString(),
              "The network: the hub HQ and 3 branches.\n"
              "Hub HQ (Ivrel). Trunk: 19 calls. Uplink: 7 calls, 610.4 kbit/s: fits.\n"
              "Branch B1: 5 calls, 530.0 kbit/s: fits.\n"
              "Branch B2: 4 calls, 124.8 kbit/s: misses by 77 kbit/s.\n"
              "Branch B3: 4 calls, 124.8 kbit/s: fits.");
    ASSERT_EQ(content.star.branches.size(), 3U);
    EXPECT_EQ(content.star.branches[1].eLink, EStarLink::Misses);
    using namespace ProjectContentTexts;
    const QStringList& hub = content.rows[0].cells;
    EXPECT_EQ(hub[kUsersColumn], QStringLiteral("100 users: 100 IP, 0 analog phones"));
    EXPECT_EQ(hub[kChannelsColumn], QStringLiteral("trunk 19, WAN 0"));
    EXPECT_EQ(content.rows[2].cells[kUplinkColumn], QStringLiteral("64.0 kbit/s, G.729"));

    // A hub beyond every model: the nearest is named, and no licence is listed for it.
    project.sites[0].request.requirement.nAnalogPhones = 500;
    const CProjectContent beyond = ProjectContent(project, SizeProject(project), Labels::kSpanish);
    EXPECT_TRUE(beyond.rows[0].cells[kModelColumn].startsWith(QString::fromUtf8("ningún modelo")));
    EXPECT_EQ(beyond.rows[0].cells[kLicencesColumn],
              QString::fromUtf8("ninguna: ningún modelo lo admite"));
    EXPECT_FALSE(beyond.star.hub.bCarried);
}

// Many branches: the first are drawn, the rest are said to be in the table; the hub is drawn
// wherever it stands.
TEST(ProjectContent, AStarOfManyBranchesDrawsTheFirstAndCountsTheRest) {
    CProject project = HubWithThreeBranches();
    for (int i = 0; i < 40; ++i) {
        CProjectSite branch = project.sites[1];
        branch.request.strSite = "S" + std::to_string(i);
        project.sites.push_back(branch);
    }
    std::swap(project.sites[0], project.sites.back()); // the hub last
    const CNetworkStar star = ProjectContent(project, SizeProject(project), Labels::kEnglish).star;
    ASSERT_TRUE(star.bHub);
    EXPECT_EQ(star.hub.name, QStringLiteral("HQ"));
    EXPECT_EQ(star.branches.size(), kStarBranches);
    EXPECT_EQ(star.more, QStringLiteral("31 more branches are in the table below."));
    EXPECT_EQ(star.overview, QStringLiteral("The network: the hub HQ and 43 branches."));
}
