// The sizing window's project: sites added, chosen, moved and removed through the form as
// undoable steps, each site's sizing kept whole, and the project saved and opened again.
#include "FormDriver.h"
#include "ModalRun.h"
#include "SizingPage.h"
#include "tests/core/ProjectFixture.h"

#include "core/ProjectSizer.h"
#include "core/ProjectState.h"
#include "core/RecoveryCopy.h"
#include "core/SizingDocument.h"
#include "io/ProjectFile.h"
#include "model/SiteFields.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/ProjectTab.h"
#include "ui/sizing/SiteStrip.h"
#include "ui/sizing/SizingWindow.h"
#include "ui/sizing/StarView.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The site the form shows: its name, its IP phones and the form's model.
struct CShown {
    std::string strSite;
    int32_t nPhones = 0;
    int32_t nProduct = 0;
    bool operator==(const CShown&) const = default;
};

CShown Shown(COrvane_CalcDlg& dlg) {
    return {dlg.Request().strSite, dlg.Request().requirement.nIpPhones,
            dlg.Document().Current().nProduct};
}

void Name(const CSizingPage& page, const QString& name) {
    page.Site()->selectAll();
    QTest::keyClicks(page.Site(), name);
}

// The project as a file whose sites hold their own requests (bOwnInfo false: without the
// project's customer and reference, as a file of another program may have them).
void WriteProject(const QString& path, const CProject& project, bool bOwnInfo = true) {
    CProjectFile file;
    file.info = project.info;
    for (const CProjectSite& site : project.sites) {
        CSizingFile sizing;
        sizing.request = site.request;
        if (!bOwnInfo) {
            sizing.request.strCustomer.clear();
            sizing.request.strReference.clear();
        }
        file.sites.push_back({sizing, site.role});
    }
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, file, &error)) << error.toStdString();
}

} // namespace

TEST(ProjectWindow, SitesKeepTheirSizingsAcrossChoosingUndoAndFiles) {
    QTemporaryDir dir;
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CSiteStrip* strip = page.SiteStrip();
        // The head office: 120 phones, the hub.
        Name(page, QStringLiteral("Head office"));
        page.RequirementField(0)->setValue(120);
        strip->SetHub(true);
        const CShown hub = Shown(dlg);
        // Two branches of their own.
        strip->Add();
        EXPECT_EQ(dlg.Document().Project().sites.size(), 2u);
        EXPECT_EQ(dlg.Request().requirement.nIpPhones, 0); // a new site starts empty
        Name(page, QStringLiteral("Branch A"));
        page.RequirementField(0)->setValue(20);
        const CShown branchA = Shown(dlg);
        strip->Duplicate();
        EXPECT_EQ(dlg.Request().strSite, "Branch A (2)");
        Name(page, QStringLiteral("Branch B"));
        page.RequirementField(0)->setValue(8);
        const CShown branchB = Shown(dlg);
        w->UpdateProject();
        ASSERT_EQ(strip->Sites()->count(), 3);
        EXPECT_TRUE(strip->Sites()->itemText(0).startsWith(QStringLiteral("1. Head office (")))
            << strip->Sites()->itemText(0).toStdString();
        EXPECT_EQ(page.ProjectTab()->Table()->rowCount(), 3);
        // The copied summary tells the whole network, then the site shown.
        w->CopySummary();
        const QString summary = QApplication::clipboard()->text();
        EXPECT_TRUE(
            summary.contains(QStringLiteral("3 sites: the hub Head office and 2 branches.")))
            << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Branch B"))) << summary.toStdString();

        // Choosing a site brings its whole sizing; nothing of the one before comes along.
        strip->Choose(0);
        EXPECT_EQ(Shown(dlg), hub);
        strip->Choose(1);
        EXPECT_EQ(Shown(dlg), branchA);
        strip->Choose(2);
        EXPECT_EQ(Shown(dlg), branchB);

        // Undo across a removal brings the site back, and the form with it.
        strip->Remove();
        EXPECT_EQ(dlg.Document().Project().sites.size(), 2u);
        EXPECT_EQ(Shown(dlg), branchA);
        dlg.Undo();
        EXPECT_EQ(dlg.Document().Project().sites.size(), 3u);
        EXPECT_EQ(Shown(dlg), branchB);
        // Undo of a choice shows the site before it again.
        dlg.Undo();
        EXPECT_EQ(Shown(dlg), branchA);
        dlg.Redo();
        EXPECT_EQ(Shown(dlg), branchB);

        // The bill as a spreadsheet, from the window.
        const QString xlsx = dir.filePath(QStringLiteral("norte.xlsx"));
        ASSERT_TRUE(page.ProjectTab()->ExportSpreadsheetTo(xlsx));
        EXPECT_GT(QFileInfo(xlsx).size(), 0);
        // Saved as a project and opened again, each site as it was.
        const QString path = dir.filePath(QStringLiteral("norte.orvane.json"));
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        EXPECT_FALSE(dlg.Document().HasUnsavedWork());
        CProjectFile file;
        CReadProblem problem;
        ASSERT_TRUE(ReadProjectFile(path, &file, &problem));
        ASSERT_EQ(file.sites.size(), 3u);
        EXPECT_EQ(file.sites[0].role.eRole, ESiteRole::Hub);
        EXPECT_EQ(file.sites[2].file.request.requirement.nIpPhones, 8);
        strip->Choose(0);
        EXPECT_TRUE(dlg.Document().HasUnsavedWork() == false ||
                    dlg.Document().Project().nCurrent == 0);
        ASSERT_TRUE(dlg.OpenSizingFile(path));
        EXPECT_EQ(dlg.Document().Project().sites.size(), 3u);
        EXPECT_EQ(Shown(dlg), hub);
        strip->Choose(2);
        EXPECT_EQ(Shown(dlg), branchB);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// One site is written as a sizing file, as before projects, and read by the sizing reader.
TEST(ProjectWindow, OneSiteIsSavedAsASizingFile) {
    QTemporaryDir dir;
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.RequirementField(0)->setValue(12);
        const QString path = dir.filePath(QStringLiteral("one.orvane.json"));
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        CSizingFile file;
        CReadProblem problem;
        ASSERT_TRUE(ReadSizingFile(path, &file, &problem))
            << ProblemText(problem, Labels::kEnglish).toStdString();
        EXPECT_EQ(file.request.requirement.nIpPhones, 12);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// A project's unsaved work is kept whole for recovery: every site, restored as it was.
TEST(ProjectWindow, RecoveryKeepsEverySite) {
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    const QString own =
        QDir(RecoveryCopy::Directory())
            .filePath(
                QStringLiteral("unsaved-%1.orvane.json").arg(QCoreApplication::applicationPid()));
    {
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            CSizingWindow* w = CSizingPage::Open(dlg);
            ASSERT_NE(w, nullptr);
            const CSizingPage page(w);
            dlg.Document().EnableRecovery();
            Name(page, QStringLiteral("Hub"));
            page.SiteStrip()->SetHub(true);
            page.SiteStrip()->Add();
            Name(page, QStringLiteral("Branch"));
            page.RequirementField(0)->setValue(9);
            dlg.Document().UpdateRecoveryNow();
            ASSERT_TRUE(QFile::exists(own));
            w->close();
            dlg.EndDialog(CForm::kCancel);
        });
    }
    // As a killed run would have left it.
    ASSERT_TRUE(QFile::exists(own));
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.RestoreRecoveryCopy(own, QString()));
        const CProjectState& project = dlg.Document().Project();
        ASSERT_EQ(project.sites.size(), 2u);
        EXPECT_EQ(project.sites[0].role.eRole, ESiteRole::Hub);
        EXPECT_EQ(dlg.Request().strSite, "Hub");
        EXPECT_TRUE(dlg.Document().HasUnsavedWork());
        dlg.Document().DiscardUnsavedWork();
        dlg.EndDialog(CForm::kCancel);
    });
    QFile::remove(own);
}

// The hub shown in the window is judged as the project's hub everywhere there: its link on
// the three branches' WAN calls pooled to 7, its trunk with their breakout.
TEST(ProjectWindow, TheHubIsJudgedOnItsPooledFigures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("acme.orvane.json"));
    WriteProject(path, HubWithThreeBranches());
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.OpenSizingFile(path));
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        ASSERT_EQ(dlg.Document().Project().nCurrent, 0);
        const QString link = page.LinkTab()->Results()->text();
        EXPECT_TRUE(link.contains(QStringLiteral("7 calls"))) << link.toStdString();
        const CProjectSizing sizing =
            SizeProject(ProjectState::ProjectOf(dlg.Document().ProjectNow()));
        EXPECT_EQ(sizing.hub.nUplinkCalls, 7);
        // The nine models see the hub's trunk with the breakout.
        EXPECT_EQ(w->Evaluation().requirement.nTrunkCalls, sizing.hub.nTrunkCalls);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// The project tab's drawing of the network is said to a screen reader as the star's lines
// (each branch's calls, kbit/s and verdict, the hub's trunk and uplink) and is a tab stop.
TEST(ProjectWindow, TheNetworkDrawnIsReadAndReachedByTheKeyboard) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("acme.orvane.json"));
    WriteProject(path, HubWithThreeBranches());
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.OpenSizingFile(path));
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CStarView* star = page.ProjectTab()->Star();
        ASSERT_NE(star, nullptr);
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(star);
        ASSERT_NE(pAccessible, nullptr);
        EXPECT_EQ(pAccessible->text(QAccessible::Name), QStringLiteral("The network"));
        const QString said = pAccessible->text(QAccessible::Description);
        for (const char* words :
             {"The network: the hub HQ and 3 branches.",
              "Hub HQ (Ivrel). Trunk: 19 calls. Uplink: 7 calls, 610.4 kbit/s: fits.",
              "Branch B2: 4 calls, 124.8 kbit/s: misses by 77 kbit/s."}) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(words))) << words << "\n"
                                                                 << said.toStdString();
        }
        const std::vector<QWidget*> chain = page.ProjectTab()->TabChain();
        EXPECT_NE(std::find(chain.begin(), chain.end(), star), chain.end());
        EXPECT_EQ(star->focusPolicy(), Qt::StrongFocus);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Who a project is for is the project's, whichever site shows it: a file whose sites do not
// repeat it opens with it, a site chosen shows it, a customer typed on one site is the one
// the next site shows, and saving keeps it.
TEST(ProjectWindow, TheProjectsCustomerStaysWhicheverSiteIsShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("acme.orvane.json"));
    WriteProject(path, HubWithThreeBranches(), false); // ACME, reference Q-7
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.OpenSizingFile(path));
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        QLineEdit* pCustomer = page.LineField(SiteField(ESiteField::Customer).name);
        ASSERT_NE(pCustomer, nullptr);
        EXPECT_EQ(pCustomer->text(), QStringLiteral("ACME"));
        const auto choose = [&](int32_t nSite) {
            dlg.ShowProject(
                ProjectState::Chosen(dlg.Document().Project(), dlg.Document().Current(), nSite));
        };
        choose(2);
        EXPECT_EQ(pCustomer->text(), QStringLiteral("ACME"));
        pCustomer->selectAll();
        QTest::keyClicks(pCustomer, QStringLiteral("Andes"));
        choose(1);
        EXPECT_EQ(dlg.Request().strCustomer, "Andes");
        EXPECT_EQ(dlg.Request().strReference, "Q-7");
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        CProjectFile saved;
        CReadProblem problem;
        ASSERT_TRUE(ReadProjectFile(path, &saved, &problem));
        EXPECT_EQ(saved.info.strCustomer, "Andes");
        EXPECT_EQ(saved.info.strReference, "Q-7");
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Edits on another tab than the project's: the site list says each site as a list worded
// afresh would, and the project tab is current once it is shown or read.
TEST(ProjectWindow, SiteListAndProjectTabFollowEditsMadeOnOtherTabs) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CSiteStrip* strip = page.SiteStrip();
        page.PickTab(page.Tabs()->widget(0));
        ASSERT_NE(page.Tabs()->currentWidget(), page.ProjectTab());
        Name(page, QStringLiteral("HQ"));
        page.RequirementField(0)->setValue(60);
        strip->SetHub(true);
        strip->Add();
        Name(page, QStringLiteral("B1"));
        page.RequirementField(0)->setValue(10);
        strip->Add();
        Name(page, QStringLiteral("B2"));
        page.RequirementField(0)->setValue(20);

        const auto expectAsIfNew = [&](const char* step) {
            CSiteStrip fresh(dlg.Document(), nullptr);
            fresh.Show(CProjectSizer().Size(dlg.Document().ProjectNow()));
            ASSERT_EQ(strip->Sites()->count(), fresh.Sites()->count()) << step;
            for (int i = 0; i < fresh.Sites()->count(); ++i) {
                EXPECT_EQ(strip->Sites()->itemText(i), fresh.Sites()->itemText(i))
                    << step << ", site " << i;
            }
            EXPECT_EQ(strip->Sites()->currentIndex(), dlg.Document().Project().nCurrent) << step;
        };
        expectAsIfNew("built");
        page.RequirementField(0)->setValue(300); // the hub's pooled figures change too
        expectAsIfNew("phones");
        Name(page, QStringLiteral("B2 east"));
        expectAsIfNew("renamed");

        // Shown after the edits: the table says them.
        page.PickTab(page.ProjectTab());
        auto* table = w->findChild<QTableWidget*>(QStringLiteral("projectTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 3);
        EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("B2 east"));
        EXPECT_EQ(table->currentRow(), 2);

        // Read while hidden: the same.
        page.PickTab(page.Tabs()->widget(0));
        strip->Move(-1);
        expectAsIfNew("moved");
        EXPECT_EQ(page.ProjectTab()->Table()->item(1, 0)->text(), QStringLiteral("B2 east"));
        EXPECT_EQ(page.ProjectTab()->Table()->item(2, 0)->text(), QStringLiteral("B1"));
        EXPECT_EQ(page.ProjectTab()->Table()->currentRow(), 1);
        strip->Choose(0);
        strip->SetHub(false);
        expectAsIfNew("no hub");
        EXPECT_TRUE(page.ProjectTab()->Totals()->text().startsWith(
            QStringLiteral("No hub: the sites are sized each on its own.")))
            << page.ProjectTab()->Totals()->text().toStdString();
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
