// The sizing window's compare tab: a growth shortcut adds an alternative whose margin the form
// shows, switching is one undo step, and the table puts the two side by side with the one
// sold named.
#include "ui/sizing/CompareTab.h"
#include "ModalRun.h"
#include "SizingPage.h"
#include "core/SizingDocument.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/QuoteTab.h"
#include "ui/sizing/SizingWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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
        ASSERT_EQ(tab->Table()->columnCount(), 3);
        EXPECT_EQ(tab->Table()->horizontalHeaderItem(1)->text(), QStringLiteral("Today"));

        // Back to Today is one step; undoing it shows the growth again.
        tab->Shown()->activated(0);
        EXPECT_EQ(doc.Request().nMarginPercent, 0);
        EXPECT_EQ(doc.Project().nAlternative, 0);
        dlg.StepHistory(true);
        EXPECT_EQ(doc.Project().nAlternative, 1);
        EXPECT_EQ(doc.Request().nMarginPercent, 34);

        tab->Sold()->setChecked(true);
        EXPECT_EQ(doc.Project().nSold, 1);
        EXPECT_EQ(tab->Table()->horizontalHeaderItem(2)->text(),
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
        const int nLast = tab->Table()->rowCount() - 1;
        EXPECT_EQ(tab->Table()->item(nLast, 0)->text(), QStringLiteral("Price"));
        EXPECT_TRUE(tab->Table()->item(nLast, 1)->text().startsWith(QStringLiteral("Total: ")));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
