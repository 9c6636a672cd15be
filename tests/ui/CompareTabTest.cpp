// The sizing window's compare tab: a growth shortcut adds an alternative whose margin the form
// shows, switching is one undo step, the table puts the two side by side with the one sold
// named, and follows an edit of one site.
#include "ui/sizing/CompareTab.h"
#include "ModalRun.h"
#include "SizingPage.h"
#include "core/AlternativesCompare.h"
#include "core/SizingDocument.h"
#include "io/ProjectFile.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/CompareTable.h"
#include "ui/sizing/QuoteTab.h"
#include "ui/sizing/SizingWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

TEST(CompareTab, GrowthAlternativeSwitchedAndSold) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCompareTab* tab = page.CompareTab();
        ASSERT_NE(tab, nullptr);
        page.RequirementField(0)->setValue(40);
        page.PickTab(tab);
        EXPECT_FALSE(tab->Table()->accessibleName().isEmpty());
        EXPECT_EQ(tab->Shown()->count(), 1);

        QTest::mouseClick(tab->Grow(), Qt::LeftButton);
        const CSizingDocument& doc = dlg.Document();
        EXPECT_EQ(doc.Project().alternatives.size(), 2U);
        EXPECT_EQ(doc.Request().nMarginPercent, 34); // 3 years at 10 %: 33.1 % rounded up
        EXPECT_EQ(doc.Request().requirement.nIpPhones, 40);
        ASSERT_EQ(tab->Shown()->count(), 2);
        EXPECT_EQ(tab->Shown()->currentText(), QStringLiteral("+3 years at 10 % a year"));
        const QAbstractItemModel* table = tab->Table()->model();
        ASSERT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->headerData(1, Qt::Horizontal), QStringLiteral("Today"));

        // Back to Today is one step; undoing it shows the growth again.
        tab->Shown()->activated(0);
        EXPECT_EQ(doc.Request().nMarginPercent, 0);
        EXPECT_EQ(doc.Project().nAlternative, 0);
        dlg.StepHistory(true);
        EXPECT_EQ(doc.Project().nAlternative, 1);
        EXPECT_EQ(doc.Request().nMarginPercent, 34);

        tab->Sold()->setChecked(true);
        EXPECT_EQ(doc.Project().nSold, 1);
        EXPECT_EQ(table->headerData(2, Qt::Horizontal),
                  QStringLiteral("+3 years at 10 % a year (sold)"));

        // With a price list the quote names the alternative it prices, and each is priced.
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("list.csv"));
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("item,part_number,unit_price\nElvar,TR-EL,1450\n");
        file.close();
        CQuoteTab* quote = page.QuoteTab();
        ASSERT_TRUE(quote->LoadPriceListFrom(list));
        EXPECT_TRUE(quote->Totals()->text().startsWith(
            QStringLiteral("Alternative quoted: +3 years at 10 % a year (sold)\n")));
        w->UpdateProject();
        const int nLast = table->rowCount() - 1;
        EXPECT_EQ(table->index(nLast, 0).data(), QStringLiteral("Price"));
        EXPECT_TRUE(table->index(nLast, 1).data().toString().startsWith(QStringLiteral("Total: ")));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// An edit of one site while the table is shown reaches its cells: the copy's HQ grows past the
// first alternative's model, its cell says so with the mark (to a screen reader as well) and
// in bold, wide enough for the new text; undone, the mark goes. The totals keep their lines.
TEST(CompareTab, AnEditOfOneSiteMarksItsNewDifference) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.orvane.json"));
    CProjectFile file;
    for (const auto& [name, nPhones, eRole] :
         {std::tuple{"HQ", 30, ESiteRole::Hub}, std::tuple{"North", 10, ESiteRole::Branch}}) {
        CSizingFile site;
        site.request.strSite = name;
        site.request.requirement.nIpPhones = nPhones;
        file.sites.push_back({site, {eRole, 0.0}});
    }
    ASSERT_TRUE(WriteProjectFile(path, file, nullptr));
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.OpenSizingFile(path));
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        auto* tab = w->findChild<CCompareTab*>();
        ASSERT_NE(tab, nullptr);
        page.PickTab(tab);
        QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("compareCopy")),
                          Qt::LeftButton);
        ASSERT_EQ(dlg.Document().Project().nAlternative, 1);
        CCompareTable* view = tab->Table();
        const QAbstractItemModel* table = view->model();
        const QModelIndex hqModel = table->index(0, 2); // HQ's model in the copy
        ASSERT_TRUE(table->index(0, 0).data().toString().startsWith(QStringLiteral("HQ: ")));
        const QString before = hqModel.data().toString();
        EXPECT_FALSE(before.startsWith(DifferenceMark(Labels::kEnglish)));

        // The view repaints what the model says changed.
        const QSignalSpy changed(table, &QAbstractItemModel::dataChanged);
        const auto told = [&changed](const QModelIndex& cell) {
            return std::any_of(changed.begin(), changed.end(), [&cell](const QVariantList& args) {
                const auto from = args[0].toModelIndex();
                const auto to = args[1].toModelIndex();
                return from.row() <= cell.row() && cell.row() <= to.row() &&
                       from.column() <= cell.column() && cell.column() <= to.column();
            });
        };
        page.RequirementField(0)->setValue(400);
        EXPECT_TRUE(told(hqModel));
        ASSERT_EQ(dlg.Request().requirement.nIpPhones, 400);
        const QString after = hqModel.data().toString();
        EXPECT_NE(after, before);
        EXPECT_TRUE(after.startsWith(DifferenceMark(Labels::kEnglish) + u' '))
            << after.toStdString();
        EXPECT_TRUE(qvariant_cast<QFont>(hqModel.data(Qt::FontRole)).bold());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(access, nullptr);
        ASSERT_NE(access->tableInterface(), nullptr);
        EXPECT_EQ(access->tableInterface()->cellAt(0, 2)->text(QAccessible::Name), after);
        EXPECT_GE(view->columnWidth(2), view->sizeHintForIndex(hqModel).width());
        const int nTotals = table->rowCount() - 1;
        EXPECT_TRUE(table->index(nTotals, 2).data().toString().contains(u'\n'));
        EXPECT_GT(view->rowHeight(nTotals), view->rowHeight(0));

        page.RequirementField(0)->setValue(30);
        EXPECT_EQ(hqModel.data().toString(), before);
        EXPECT_FALSE(hqModel.data(Qt::FontRole).isValid());
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Every cell fits its column, however far down (a column fitted to its contents by Qt samples
// a thousand rows), and a row whose lines go back to one is a line high again.
TEST(CompareTab, EveryCellFitsItsColumnAndRowsFollowTheirLines) {
    QWidget parent;
    CCompareTable view(&parent);
    const auto rows = [](const QString& far, const QString& fifth) {
        std::vector<CCompareRow> out;
        for (int r = 0; r < 1200; ++r) {
            out.push_back({QStringLiteral("Site %1: Model").arg(r),
                           {{QStringLiteral("Elvar"), false}, {QStringLiteral("Elvar"), false}},
                           false});
        }
        out[1100].cells[1] = {far, true};
        out[5].cells[0].text = fifth;
        return out;
    };
    const QStringList headers = {QStringLiteral("Compared"), QStringLiteral("Today"),
                                 QStringLiteral("Grown")};
    view.Show(headers, rows(QStringLiteral("≠ Ivrel with 400 extensions and every licence"),
                            QStringLiteral("Elvar\nwith\nthree lines")));
    const int nOneLine = view.rowHeight(0);
    EXPECT_GT(view.rowHeight(5), nOneLine);
    EXPECT_GE(view.columnWidth(2), view.sizeHintForIndex(view.model()->index(1100, 2)).width());

    view.Show(headers, rows(QStringLiteral("≠ Ivrel"), QStringLiteral("Elvar")));
    EXPECT_EQ(view.rowHeight(5), nOneLine);
    EXPECT_LT(view.columnWidth(2), view.sizeHintForIndex(view.model()->index(1100, 2)).width() * 3);
}
