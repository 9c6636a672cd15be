// The sizing window's quote tab: a price list loaded, the project's sites priced as every
// other output prices them, a discount typed with either decimal mark, and a site's edit
// followed at once.
#include "ui/sizing/QuoteTab.h"
#include "ModalRun.h"
#include "SizingPage.h"
#include "tests/core/SummaryFixture.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/report/ReportEntries.h"
#include "ui/sizing/SiteStrip.h"
#include "ui/sizing/SizingWindow.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(QuoteTab, AProjectPricedFromAListInTheWindow) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.csv"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("currency,PEN\nitem,part_number,unit_price,per\n"
               "Elvar,TR-EL,\"1.450,00\",\nIP phone licence 32,LIC-IP32,320.50,\n"
               "Installation,SRV,300,site\nDesk phone,PH-1,\"59,90\",ip_phone\n");
    file.close();
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CQuoteTab* tab = page.QuoteTab();
        ASSERT_NE(tab, nullptr);
        // Elvar with IP phone licence 32 for 40 phones; a second site of 8 on Avlo, unpriced.
        page.RequirementField(0)->setValue(40);
        page.SiteStrip()->Add();
        page.RequirementField(0)->setValue(8);
        w->UpdateProject();
        EXPECT_EQ(tab->Totals()->text(), QString());
        ASSERT_TRUE(tab->LoadPriceListFrom(list));
        tab->Discount()->selectAll();
        QTest::keyClicks(tab->Discount(), QStringLiteral("7,5"));
        tab->Discount()->interpretText();
        // 1450 + 320.50 + 2 × 300 + 48 × 59.90 = 5245.70; 7.5 % off: 393.4275 → 393.43.
        EXPECT_EQ(tab->Totals()->text(),
                  QStringLiteral("Subtotal: PEN 5,245.70\nDiscount (7.5 %): −PEN 393.43\n"
                                 "Total: PEN 4,852.27 (without 1 item)\n"
                                 "Avlo: no price in the list"));
        ASSERT_EQ(tab->Table()->rowCount(), 5);
        EXPECT_EQ(tab->Table()->item(0, 0)->text(), QStringLiteral("Avlo"));
        EXPECT_EQ(tab->Table()->item(0, 3)->text(), QStringLiteral("no price in the list"));
        EXPECT_EQ(tab->Table()->item(4, 0)->text(), QStringLiteral("Desk phone"));
        EXPECT_EQ(tab->Table()->item(4, 4)->text(), QStringLiteral("PEN 2,875.20"));
        // The report exported from the window has the tab's quote on the page after the
        // project's.
        auto* pReport = dlg.findChild<CReportEntries*>();
        ASSERT_NE(pReport, nullptr);
        const QString pdf = dir.filePath(QStringLiteral("quoted.pdf"));
        ASSERT_TRUE(pReport->ExportPdfTo(pdf));
        const QString quotePage = Words(PdfText(pdf, 2));
        for (const QString& line : tab->Totals()->text().split(u'\n')) {
            EXPECT_TRUE(quotePage.contains(Words(line))) << line.toStdString() << "\n"
                                                         << quotePage.toStdString();
        }
        EXPECT_TRUE(quotePage.contains(QStringLiteral("Desk phone PH-1 48 PEN 59.90 PEN 2,875.20")))
            << quotePage.toStdString();
        // An edit of the site shown is priced at once: 2 phones fewer.
        page.RequirementField(0)->setValue(6);
        w->UpdateProject();
        EXPECT_EQ(tab->Table()->item(4, 2)->text(), QStringLiteral("46"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// The quote keeps the prices it was made with: a list changed on disk changes nothing until
// the prices are refreshed (one undo step); a missing or bad list is told once and the kept
// prices stay.
TEST(QuoteTab, KeptPricesRefreshedFromTheList) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.csv"));
    const auto write = [&](const QByteArray& text) {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("currency,EUR\nitem,part_number,unit_price\nElvar,TR-EL,1000\n");
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CQuoteTab* tab = page.QuoteTab();
        QLabel* status = page.PriceListStatus();
        page.RequirementField(0)->setValue(40);
        w->UpdateProject();
        ASSERT_TRUE(tab->LoadPriceListFrom(list));
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        EXPECT_TRUE(status->text().startsWith(
            QStringLiteral("Prices from the list of %1, 1 item\nFile: list.csv").arg(today)))
            << status->text().toStdString();
        const QString before = tab->Totals()->text();
        EXPECT_TRUE(before.contains(QStringLiteral("EUR 1,000.00"))) << before.toStdString();

        // A bad list, none, then a FIFO no one writes to (which must not hold the window):
        // told, and the quote as it was.
        for (const int nCase : {0, 1, 2}) {
            if (nCase == 0) {
                write("currency,EUR\nitem,part_number,unit_price\nElvar,TR-EL,-5\n");
            } else {
                QFile::remove(list);
            }
            if (nCase == 2) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
            }
            CSeenMessage seen;
            AnswerNextMessage(seen);
            EXPECT_FALSE(tab->RefreshPrices());
            EXPECT_EQ(seen.nCount, 1);
            EXPECT_TRUE(seen.text.contains(QStringLiteral("list.csv"))) << seen.text.toStdString();
            EXPECT_EQ(tab->Totals()->text(), before);
        }
        QFile::remove(list);
        write("currency,EUR\nitem,part_number,unit_price\nElvar,TR-EL,1200\n");
        EXPECT_EQ(tab->Totals()->text(), before);
        ASSERT_TRUE(tab->RefreshPrices());
        EXPECT_TRUE(tab->Totals()->text().contains(QStringLiteral("EUR 1,200.00")));
        dlg.Undo();
        EXPECT_EQ(tab->Totals()->text(), before);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
