/*
 * Drives the main form and its model-comparison window through the mouse, the keyboard, the
 * clipboard and the system menu. Each test runs inside RunModal on a COrvane_CalcDlg and sets the
 * same Elvar mix with PickElvarMix. Because the comparison runs its own modal loop, a test arms
 * WhenCompareOpens before the click or key that opens the window, and that helper's callback
 * drives the window and closes it. Once the window has closed, the tests compare the model and the
 * form against a snapshot with ModelStateDifference and FormStateDifference, where an empty string
 * means no difference. Each test leaves RunModal's loop with EndDialog(kCancel).
 */
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "toolkit/DialogUnits.h"
#include "toolkit/SystemMenu.h"
#include "ui/MainFormBindings.h"
#include "ui/MainFormTemplate.h"
#include "ui/ModelCompareDlg.h"
#include "ui/Orvane_CalcDlg.h"
#include "ui/report/ReportEntries.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace MainFormBindings;
using drive::List;
using drive::PickRow;

namespace {

constexpr int kCompareId = COrvane_CalcDlg::kCompareButtonId;

// Runs check once the comparison window is open in its own modal loop.
void WhenCompareOpens(std::function<void(CModelCompareDlg*)> check, bool* pDone = nullptr) {
    // The timer has no parent, and both the found path and the give-up path call deleteLater on
    // it. It polls every 5 ms, up to 1000 ticks, which is about five seconds.
    auto* poll = new QTimer;
    poll->setInterval(5);
    int tries = 0;
    // tries is captured by value in a mutable lambda, so the counter lives in the lambda and keeps
    // rising across timeouts.
    QObject::connect(poll, &QTimer::timeout, [poll, check, tries, pDone]() mutable {
        auto* dlg = qobject_cast<CModelCompareDlg*>(QApplication::activeModalWidget());
        // The comparison must be both the active modal widget and visible before the callback
        // runs.
        if (dlg != nullptr && dlg->isVisible()) {
            poll->stop();
            poll->deleteLater();
            // Access keys and shortcuts reach only the active window.
            EXPECT_TRUE(QTest::qWaitFor([dlg] { return QApplication::activeWindow() == dlg; }));
            // check runs inside the timer slot while the comparison's modal loop is running, and
            // it is expected to close the window itself.
            check(dlg);
            // Access keys click after a short animation.
            if (!QTest::qWaitFor([dlg] { return !dlg->isVisible(); }, 3000)) {
                ADD_FAILURE() << "the comparison stayed open";
                dlg->reject();
            }
            // pDone is set only after the comparison was seen and handled, so a caller that waits
            // on it times out if the window never opened.
            if (pDone != nullptr) {
                *pDone = true;
            }
        } else if (++tries > 1000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the comparison did not open";
        }
    });
    poll->start();
}

// Elvar with 30 IP phones, 2 analog phones, 5 AA, 100 virtual extensions, 8 trunk calls,
// 20 WAN calls, 5 calls to the AA and 1 GB external memory: Elvar is the smallest model that
// carries it, Gurin and Hadel need their 32 IP phones key.
void PickElvarMix(COrvane_CalcDlg& dlg) {
    PickRow(List(dlg, kProductId), 4);
    PickRow(List(dlg, 1011), 30);
    PickRow(List(dlg, 1017), 2);
    PickRow(List(dlg, 1068), 5);
    PickRow(List(dlg, 1016), 100);
    PickRow(List(dlg, 1025), 8);
    PickRow(List(dlg, 1028), 20);
    PickRow(List(dlg, 1015), 5);
    PickRow(List(dlg, 1014), 3);
}

// Returns an empty string for a cell with no item, so a missing cell fails a comparison instead of
// dereferencing null.
QString Cell(QTableWidget* table, int row, int column) {
    QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

} // namespace

TEST(Compare, OpensFromTheFormShowsNineRowsAndClosesWithEscapeChangingNothing) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickElvarMix(dlg);
        // This is a copy of the model before the window opens. Escape must leave the model equal
        // to it.
        const CCapacityModel before(dlg.Model());
        bool bSeen = false;
        WhenCompareOpens([&](CModelCompareDlg* compare) {
            bSeen = true;
            QTableWidget* table = compare->Table();
            // There is one row per model, in the order of names below.
            ASSERT_EQ(table->rowCount(), 9);
            ASSERT_EQ(table->columnCount(), 15);
            EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Model"));
            EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QStringLiteral("What does not fit"));
            const char* names[] = {"Avlo", "Brenic", "Casko", "Dremi", "Elvar",
                                   "Fosk", "Gurin",  "Hadel", "Ivrel"};
            for (int r = 0; r < 9; ++r) {
                EXPECT_TRUE(Cell(table, r, 0).startsWith(QString::fromUtf8(names[r]))) << r;
            }
            // Elvar is current and the smallest that fits; Avlo lacks the pool and more.
            EXPECT_EQ(Cell(table, 4, 0), QStringLiteral("Elvar (current, smallest that fits)"));
            EXPECT_EQ(Cell(table, 4, 1), QStringLiteral("yes"));
            EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("no"));
            EXPECT_TRUE(Cell(table, 0, 3).contains(QStringLiteral("extension pool: 137 > 100")))
                << Cell(table, 0, 3).toStdString();
            EXPECT_EQ(Cell(table, 0, 14), QStringLiteral("not taken: 1 GB not counted"));
            // Gurin carries the mix with its 32 IP phones key, but switching now keeps the key
            // at "0" and lowers the IP phones to Gurin's 16 basic ones.
            EXPECT_EQ(Cell(table, 6, 1), QStringLiteral("yes"));
            EXPECT_EQ(Cell(table, 6, 2), QStringLiteral("IP phones by key 32"));
            EXPECT_TRUE(Cell(table, 6, 4).startsWith(QStringLiteral("IP phones 30 \u2192 16")))
                << Cell(table, 6, 4).toStdString();
            EXPECT_EQ(Cell(table, 4, 4), QStringLiteral("nothing"));
            // A screen reader finds a table with its column headers, not painted text.
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
            ASSERT_NE(access, nullptr);
            EXPECT_EQ(access->role(), QAccessible::Table);
            QAccessibleTableInterface* accessTable = access->tableInterface();
            ASSERT_NE(accessTable, nullptr);
            EXPECT_EQ(accessTable->rowCount(), 9);
            EXPECT_EQ(accessTable->columnCount(), 15);
            QAccessibleInterface* accessCell = accessTable->cellAt(6, 2);
            ASSERT_NE(accessCell, nullptr);
            EXPECT_EQ(accessCell->text(QAccessible::Name), QStringLiteral("IP phones by key 32"));
            EXPECT_EQ(accessTable->columnDescription(2), QStringLiteral("Smallest keys"));
            // The keyboard starts in the table, on the current model.
            EXPECT_EQ(QApplication::focusWidget(), table);
            EXPECT_EQ(table->currentRow(), 4);
            // Escape closes the comparison without applying a model.
            QTest::keyClick(compare, Qt::Key_Escape);
        });
        // The click returns only once the comparison's modal loop has ended, so bSeen has already
        // been set when it is checked.
        QTest::mouseClick(dlg.Button(kCompareId), Qt::LeftButton);
        EXPECT_TRUE(bSeen);
        // After the comparison closes, the form is again the active modal widget.
        EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
        EXPECT_EQ(ModelStateDifference(dlg.Model(), before), QString());
        EXPECT_EQ(FormStateDifference(dlg), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Compare, UseThisModelIsTheUsersOwnPickOfTheRow) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickElvarMix(dlg);
        // The expected state is built away from the form. The copy is unlinked with
        // SetFormLink(nullptr) so that applying to it leaves the dialog alone, and then product
        // row 6 (Gurin) is applied as a pick would apply it.
        CCapacityModel expected(dlg.Model());
        expected.SetFormLink(nullptr);
        drive::ApplyToModel(expected, kProductId, 6);
        bool bDone = false;
        WhenCompareOpens(
            [&](CModelCompareDlg* compare) {
                // Row 6 is Gurin in the comparison's model order.
                compare->Table()->setCurrentCell(6, 0);
                // Its access key, from the keyboard.
                QTest::keyClick(compare, Qt::Key_U, Qt::AltModifier);
            },
            &bDone);
        // Ctrl+M is the shortcut shown on the compare menu entry, and it opens the comparison
        // without the button.
        QTest::keyClick(&dlg, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bDone; }, 5000));
        EXPECT_EQ(List(dlg, kProductId)->currentText(), QStringLiteral("Gurin"));
        // The form's model must match the directly applied row-6 pick exactly, so "use this model"
        // does nothing beyond that pick.
        EXPECT_EQ(ModelStateDifference(dlg.Model(), expected), QString());
        EXPECT_EQ(FormStateDifference(dlg), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Compare, SummaryGoesToTheClipboardAsTextAndHtmlAndFieldSelectionsCopyAsUsual) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickElvarMix(dlg);
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        // Focus goes to the Close button, so that no text field takes Ctrl+C and the form copies
        // the summary instead.
        dlg.Button(kCloseId)->setFocus();
        QTest::keyClick(&dlg, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = clipboard->mimeData();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->hasText());
        ASSERT_TRUE(data->hasHtml());
        const QString text = data->text();
        // The verdict first; the form's own captions with units below.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Elvar (no keys) carries the chosen mix.")))
            << text.toStdString();
        for (const char* line :
             {"\nCapacities of Elvar as the form shows them\n", "  IP phones (By Key): 0\n",
              "  IP Phones: 30\n", "  External Memory: 1 GB\n", "  Max Calls: 45\n",
              "  Calls to AA: 5\n", "  MAX WAN Generated Traffic (G.729 Codec): 725 kbit/s\n",
              "  Max MWI/BLF Subscriptions (Recommended): 650\n",
              "  G.729 (By Key): not offered by this model\n"}) {
            // Each line is its own expectation, and a failure prints the whole text.
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n"
                                                                << text.toStdString();
        }
        const QString html = data->html();
        EXPECT_TRUE(html.contains(QStringLiteral("<table"))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<br>IP Phones: 30<br>"))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("Avg. User\u2019s Memory (KB)")));

        // A field with selected text copies its selection, as any field does.
        QLineEdit* field = dlg.Field(1019);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        // A selected field's text replaces the summary on the clipboard.
        EXPECT_EQ(clipboard->text(), QStringLiteral("45"));
        // Without a selection it copies the summary, now in Spanish, from the menu entry too.
        PickRow(List(dlg, kLanguageId), 1);
        field->setFocus();
        field->deselect();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(clipboard->text().startsWith(
            QStringLiteral("Elvar (sin llaves) admite la combinación elegida.")))
            << clipboard->text().toStdString();
        // The clipboard is cleared so the next check sees only what the menu command writes.
        clipboard->clear();
        // The entry is found by its command id rather than its position, so the order of the menu
        // does not matter here.
        for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
            if (CSystemMenu::CommandOf(action) == COrvane_CalcDlg::kCopySummaryCommand) {
                action->trigger();
            }
        }
        QTest::qWait(20); // menu commands run once the menu has closed
        EXPECT_TRUE(clipboard->text().contains(QStringLiteral("\nResumen de dimensionamiento")));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Compare, CompareWindowCopiesTheSameCustomerSummary) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickElvarMix(dlg);
        QApplication::clipboard()->clear();
        bool bDone = false;
        WhenCompareOpens(
            [&](CModelCompareDlg* compare) {
                // Alt+C is the comparison window's copy access key, and the copy may arrive only
                // after a short delay, hence the wait.
                QTest::keyClick(compare, Qt::Key_C, Qt::AltModifier);
                EXPECT_TRUE(QTest::qWaitFor(
                    [] {
                        return QApplication::clipboard()->text().contains(
                            QStringLiteral("It is the smallest model that fits."));
                    },
                    3000))
                    << QApplication::clipboard()->text().toStdString();
                const QMimeData* data = QApplication::clipboard()->mimeData();
                // This is the same customer summary the form copies, with the same opening
                // verdict.
                EXPECT_TRUE(data->text().startsWith(QStringLiteral("Elvar (no keys) carries")));
                EXPECT_TRUE(data->html().contains(QStringLiteral("<table class=\"models\"")));
                // Escape hides the window, so WhenCompareOpens sees it closed and sets bDone.
                QTest::keyClick(compare, Qt::Key_Escape);
            },
            &bDone);
        // The button's access key on the form.
        QTest::keyClick(&dlg, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bDone; }, 5000));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Compare, ButtonSitsInFreeSpaceLastInTabOrderAndMenuEntriesBeforeAbout) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        QPushButton* button = dlg.Button(kCompareId);
        ASSERT_NE(button, nullptr);
        // The button must lie inside the form and overlap no template control. Each control's
        // rectangle is given in dialog units and converted to pixels with the form's base units.
        EXPECT_TRUE(dlg.rect().contains(button->geometry()));
        const CBaseUnits units = dlg.BaseUnits();
        for (const ControlTemplate& c : MainFormTemplate().controls) {
            const QRect area = DialogToPixels(c.x, c.y, c.w, c.h, units);
            EXPECT_FALSE(area.intersects(button->geometry())) << c.id;
        }
        EXPECT_EQ(button->text(), QStringLiteral("Compare mo&dels..."));

        // Tab from the last of the template's tab stops reaches the button, then Close.
        dlg.Field(1073)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Button(kCloseId));

        // Separators are recorded as 1 and other entries by command id, so the expected list also
        // fixes where the separators fall.
        auto commands = [&] {
            std::vector<unsigned> ids;
            for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
                ids.push_back(action->isSeparator() ? 1u : CSystemMenu::CommandOf(action));
            }
            return ids;
        };
        // The expected order is move, close, separator, compare, copy summary, separator, print,
        // export PDF, separator, and then the last entry, which is checked by its text below.
        EXPECT_EQ(commands(),
                  (std::vector<unsigned>{
                      CSystemMenu::kMove, CSystemMenu::kClose, 1u, COrvane_CalcDlg::kCompareCommand,
                      COrvane_CalcDlg::kCopySummaryCommand, 1u, CReportEntries::kPrintCommand,
                      CReportEntries::kExportPdfCommand, 1u, 0x0010}));
        PickRow(List(dlg, kLanguageId), 1);
        // The translated caption keeps the same "&d" access key.
        EXPECT_EQ(button->text(), QStringLiteral("Comparar mo&delos..."));
        const QList<QAction*> actions = dlg.GetSystemMenu()->Menu()->actions();
        // Index 3 is the compare entry, the first one after move, close and the separator, and its
        // text carries the Ctrl+M shortcut after a tab.
        EXPECT_EQ(actions[3]->text(), QStringLiteral("Comparar mo&delos...\tCtrl+M"));
        EXPECT_EQ(actions.back()->text(), QStringLiteral("&About Orvane_Calc..."));
        dlg.EndDialog(CForm::kCancel);
    });
}
