// The columns' mapping step: picking a role moves no row (the next click lands where it was
// aimed), and the dates' order comes back with the roles.
#include "ui/sizing/ColumnMappingDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns, for each column 0..nColumns-1, the vertical offset of its role combo box in the
// dialog's coordinates. A combo that cannot be found gives -1, so a row that vanished still
// changes the vector that is compared against the first snapshot.
std::vector<int> RowTops(QDialog* dialog, int nColumns) {
    std::vector<int> tops;
    for (int c = 0; c < nColumns; ++c) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("role%1").arg(c));
        tops.push_back(combo == nullptr ? -1 : combo->mapTo(dialog, QPoint(0, 0)).y());
    }
    return tops;
}

// Selects the role by the int stored as item data. processEvents then runs pending events such as
// layout requests, so the next RowTops reading sees the layout after the pick. The ASSERT_NE only
// returns from this helper, not from the test.
void Pick(QDialog* dialog, int nColumn, ECallRole role) {
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("role%1").arg(nColumn));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(combo->findData(static_cast<int>(role)));
    QApplication::processEvents();
}

} // namespace

TEST(ColumnMapping, PicksMoveNoRowAndTheDatesOrderIsGiven) {
    CCallRecordsPeek peek;
    peek.header = {"Beginn", "Dauer", "Leitung", "Nebenstelle", "Gegenstelle"};
    peek.rows = {{"13.10.2026 09:30", "40", "SIP", "201", "0044"}};
    const int nColumns = static_cast<int>(peek.header.size());
    std::vector<std::vector<int>> seen;
    QString missing;
    // Ask runs the dialog in its own modal loop and returns only when the dialog closes, so the
    // script is queued with a zero timer and runs inside that loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Five snapshots are taken: one before any pick, then one after each step. Every snapshot
        // must equal the first one.
        seen.push_back(RowTops(dialog, nColumns));
        Pick(dialog, 0, ECallRole::Start); // the line below still says what is missing
        seen.push_back(RowTops(dialog, nColumns));
        Pick(dialog, 1, ECallRole::Duration); // enough: the line below goes
        seen.push_back(RowTops(dialog, nColumns));
        Pick(dialog, 2, ECallRole::Duration); // a role twice: the line comes back, longer
        seen.push_back(RowTops(dialog, nColumns));
        // The label is read while column 2 duplicates Duration, and is checked after Ask returns.
        missing = dialog->findChild<QLabel*>(QStringLiteral("mappingMissing"))->text();
        Pick(dialog, 2, ECallRole::Route);
        Pick(dialog, 3, ECallRole::Extension);
        Pick(dialog, 4, ECallRole::OtherParty);
        seen.push_back(RowTops(dialog, nColumns));
        auto* order = dialog->findChild<QComboBox*>(QStringLiteral("dateOrder"));
        ASSERT_NE(order, nullptr);
        order->setCurrentIndex(order->findData(static_cast<int>(EDateOrder::Dmy)));
        // Accepting ends the modal loop, so Ask returns true and fills mapping and eOrder.
        dialog->accept();
    });
    CCallColumnMapping mapping;
    EDateOrder eOrder = EDateOrder::Auto;
    ASSERT_TRUE(ColumnMappingDialog::Ask(nullptr, QStringLiteral("calls.csv"), peek, {},
                                         Labels::kEnglish, &mapping, &eOrder));
    // All five snapshots must have been taken, which means the script ran to its end.
    ASSERT_EQ(seen.size(), 5u);
    for (const std::vector<int>& tops : seen) {
        EXPECT_EQ(tops, seen.front());
    }
    EXPECT_TRUE(missing.startsWith(QStringLiteral("The role"))) << missing.toStdString();
    EXPECT_EQ(eOrder, EDateOrder::Dmy);
    // There is one entry per header, and entries[4] pairs the fifth header with the last role
    // picked.
    ASSERT_EQ(mapping.entries.size(), 5u);
    EXPECT_EQ(mapping.entries[4].eRole, ECallRole::OtherParty);
    EXPECT_EQ(mapping.entries[4].strColumn, "Gegenstelle");
}
