// A project's alternatives: a growth shortcut's copy, each edited on its own, switched and
// kept in the file; compared side by side with their totals and prices; the one sold named.
#include "core/Alternatives.h"
#include "core/AlternativesCompare.h"
#include "io/LabelLanguage.h"
#include "tests/core/ProjectFixture.h"

#include "../model/QuoteFixture.h"

#include <gtest/gtest.h>

#include <functional>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

CSizingFile Site(const std::string& strName, int32_t nIpPhones) {
    CSizingFile file;
    file.request.strSite = strName;
    file.request.requirement.nIpPhones = nIpPhones;
    return file;
}

CProjectState TwoSites() {
    CProjectFile file;
    file.sites = {{Site("HQ", 30), {ESiteRole::Hub, 0.0}}, {Site("North", 10), {}}};
    return ProjectState::FromFile(file);
}

std::vector<int32_t> Margins(const std::vector<CProjectSiteState>& sites) {
    std::vector<int32_t> margins;
    for (const CProjectSiteState& site : sites) {
        margins.push_back(site.file.request.nMarginPercent);
    }
    return margins;
}

} // namespace

TEST(Alternatives, GrownCopyIsEditedOnItsOwnAndKeptInTheFile) {
    const CProjectState today = TwoSites();
    EXPECT_EQ(Alternatives::Count(today), 1);
    EXPECT_EQ(Alternatives::Name(today, 0, Labels::kSpanish), QStringLiteral("Hoy"));
    EXPECT_TRUE(Alternatives::QuotedLine(today, 0, Labels::kEnglish).isEmpty());

    // The form shows HQ with an edit not yet kept in the project: the copy takes it.
    CSizingFile shown = today.sites[0].file;
    shown.request.strNotes = "typed";
    const std::optional<CProjectState> grown =
        Alternatives::Grown(today, shown, {3, 10.0}, "+3 years at 10 % a year");
    ASSERT_TRUE(grown);
    EXPECT_EQ(Alternatives::Count(*grown), 2);
    EXPECT_EQ(grown->nAlternative, 1);
    EXPECT_EQ(Margins(grown->sites), (std::vector<int32_t>{34, 34})); // 33.1 % rounded up
    EXPECT_EQ(grown->sites[0].file.request.strNotes, "typed");
    EXPECT_EQ(Margins(Alternatives::SitesOf(*grown, shown, 0)), (std::vector<int32_t>{0, 0}));
    EXPECT_NE(grown->sites[0].nId, grown->alternatives[0].sites[0].nId);

    // An edit of the copy's site stays in the copy when Today is shown again, and back.
    CSizingFile edited = grown->sites[0].file;
    edited.request.requirement.nIpPhones = 45;
    const CProjectState back = Alternatives::Switched(*grown, edited, 0);
    EXPECT_EQ(back.nAlternative, 0);
    EXPECT_EQ(back.sites[0].file.request.requirement.nIpPhones, 30);
    EXPECT_EQ(back.sites[0].file.request.strNotes, "typed");
    const CProjectState again = Alternatives::Switched(back, back.sites[0].file, 1);
    EXPECT_EQ(again.sites[0].file.request.requirement.nIpPhones, 45);

    // Sold, named on the quote, kept in the file and read back the same.
    const CProjectState sold = Alternatives::Sold(again, 1);
    EXPECT_EQ(Alternatives::QuotedLine(sold, 1, Labels::kEnglish),
              QStringLiteral("Alternative quoted: +3 years at 10 % a year (sold)"));
    EXPECT_EQ(Alternatives::QuotedLine(sold, 0, Labels::kSpanish),
              QStringLiteral("Alternativa presupuestada: Hoy; vendida: +3 years at 10 % a year"));
    const CProjectFile file = ProjectState::FileOf(sold);
    EXPECT_EQ(ProjectState::FileOf(ProjectState::FromFile(file)), file);

    // Removing the alternative shown shows its neighbour and forgets that it was sold.
    const CProjectState removed = Alternatives::Removed(sold, sold.sites[0].file, 1);
    EXPECT_EQ(Alternatives::Count(removed), 1);
    EXPECT_EQ(removed.nSold, -1);
    EXPECT_EQ(Margins(removed.sites), (std::vector<int32_t>{0, 0}));
    EXPECT_FALSE(Alternatives::Grown(today, shown, {3, 900.0}, "too much"));
}

TEST(AlternativesCompare, TwoAlternativesSideBySideWithTheirPrices) {
    const CProject today = HubWithThreeBranches();
    CProject grown = today;
    for (CProjectSite& site : grown.sites) {
        site.request.nMarginPercent = 100;
    }
    const CPriceList list = QuoteFixture::List();
    for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
        SCOPED_TRACE(Labels::RowOf(language));
        const CCompareContent c = CompareContent(
            {{QStringLiteral("Today"), today, false}, {QStringLiteral("Twice"), grown, true}},
            &list, QuoteFixture::Terms(), language);
        ASSERT_EQ(c.headers.size(), 3);
        EXPECT_TRUE(c.headers[2].startsWith(QStringLiteral("Twice (")));
        // Four aspects of four sites, the totals and the price.
        ASSERT_EQ(c.rows.size(), 4U * 4U + 2U);
        const CCompareRow& totals = c.rows[16];
        EXPECT_TRUE(totals.cells[0].text.startsWith(language == Labels::kEnglish
                                                        ? QStringLiteral("Elvar: 3 sites")
                                                        : QStringLiteral("Elvar: 3 sitios")));
        EXPECT_TRUE(totals.cells[1].bDiffers);
        EXPECT_TRUE(totals.cells[1].text.startsWith(DifferenceMark(language) + u' '));
        const CCompareRow& price = c.rows[17];
        ASSERT_EQ(c.quotes.size(), 2U);
        EXPECT_LT(c.quotes[0].nTotalCents, c.quotes[1].nTotalCents);
        EXPECT_TRUE(price.cells[1].bDiffers);
        EXPECT_FALSE(price.cells[0].bDiffers);
        // The hub's model differs; the label names the site and the aspect.
        EXPECT_TRUE(c.rows[0].label.startsWith(QStringLiteral("HQ: ")));
    }
    // Without a price list there is no price row and nothing priced.
    const CCompareContent unpriced =
        CompareContent({{QStringLiteral("Today"), today, false}}, nullptr, {}, Labels::kEnglish);
    EXPECT_EQ(unpriced.rows.size(), 4U * 4U + 1U);
    EXPECT_TRUE(unpriced.quotes.empty());
}

// The window compares again at every edit, keeping the sizings of the last comparison: an
// alternative edited since is sized again, its untouched branches kept, and the result is the
// one made from nothing after each edit in turn.
TEST(AlternativesCompare, KeptSizingsFollowEveryEdit) {
    const CProject today = HubWithThreeBranches();
    CProject grown = today;
    ELanguage language = Labels::kEnglish;
    CCompareSizings kept;
    const auto compare = [&](CCompareSizings* pKept) {
        return CompareContent(
            {{QStringLiteral("Today"), today, false}, {QStringLiteral("Grown"), grown, false}},
            nullptr, {}, language, pKept);
    };
    constexpr size_t kHubLink = 2; // HQ's third aspect
    struct CEdit {
        const char* what;
        std::function<void()> apply;
        size_t nChangedRow; // a row of Grown the edit changes, to show it reached the cells
    };
    const std::vector<CEdit> edits = {
        {"every margin",
         [&] {
             for (CProjectSite& site : grown.sites) {
                 site.request.nMarginPercent = 100;
             }
         },
         16},
        // The hub is sized on its branches' pool: one branch's traffic moves its uplink.
        {"one branch's users", [&] { grown.sites[1].request.traffic.nUsers = 900; }, kHubLink},
        {"the hub moved",
         [&] {
             grown.sites[0].role = {};
             grown.sites[3].role = {ESiteRole::Hub, 0.0};
         },
         kHubLink},
        {"a site removed", [&] { grown.sites.erase(grown.sites.begin() + 1); }, 4},
        {"the language", [&] { language = Labels::kSpanish; }, 0},
    };
    CCompareContent before = compare(&kept);
    for (const CEdit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.apply();
        const CCompareContent after = compare(&kept);
        const CCompareContent fresh = compare(nullptr);
        ASSERT_EQ(after.rows.size(), fresh.rows.size());
        for (size_t r = 0; r < fresh.rows.size(); ++r) {
            EXPECT_EQ(after.rows[r].label, fresh.rows[r].label) << r;
            for (size_t i = 0; i < fresh.rows[r].cells.size(); ++i) {
                EXPECT_EQ(after.rows[r].cells[i].text, fresh.rows[r].cells[i].text)
                    << r << ' ' << i;
            }
        }
        const size_t r = edit.nChangedRow;
        ASSERT_LT(r, std::min(before.rows.size(), after.rows.size()));
        EXPECT_NE(before.rows[r].label + before.rows[r].cells[1].text,
                  after.rows[r].label + after.rows[r].cells[1].text);
        before = after;
    }
}
