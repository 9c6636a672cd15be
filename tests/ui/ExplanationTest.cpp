/*
 * Tests that each control's explanation, kept as its accessible description and mirrored in its
 * tooltip, follows every pick, Clear and language switch on the main form. The helpers pick rows
 * through the form driver, read descriptions with Described, and check that every mix list's
 * description opens with its largest offered number. Each test runs inside RunModal and ends the
 * dialog with kCancel. The later tests cover the note about choices a pick lowered, the notice on
 * a range left narrow, F1 opening the focused control's note, and, through an event filter, that a
 * pick sends ToolTipChange only to controls whose text changed.
 */
#include "FormDriver.h"
#include "ModalRun.h"

#include "toolkit/FormNote.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace MainFormBindings;
using drive::List;
using drive::PickRow;

namespace {

// Row of the language list that switches the form to Spanish, as PickRow takes it.
constexpr int kSpanish = 1;

QString Described(const COrvane_CalcDlg& dlg, int id) {
    return dlg.Item(id)->accessibleDescription();
}

// Picks are applied in the order given, each as a user's pick, so a later pick may lower or narrow
// one made earlier; one list may appear twice.
void PickAll(COrvane_CalcDlg& dlg, std::initializer_list<std::pair<int, int>> picks) {
    for (auto [id, row] : picks) {
        PickRow(List(dlg, id), row);
    }
}

// Every explained control carries the same text as tooltip and as description, and each mix
// list names its largest offered number first.
void ExpectMixListsExplained(const COrvane_CalcDlg& dlg, const QString& upTo) {
    for (int slot = 0; slot < kMixListCount; ++slot) {
        const int id = kChoiceControls[static_cast<size_t>(slot)];
        // The largest offered number is taken as the row count minus one, so a list of 13 rows
        // must begin "Up to 12:" in English or "Hasta 12:" in Spanish.
        const QString expected = upTo + u' ' + QString::number(List(dlg, id)->count() - 1) + u':';
        EXPECT_TRUE(Described(dlg, id).startsWith(expected))
            << id << ": " << Described(dlg, id).toStdString();
        // The tooltip must be exactly what ExplanationToolTip builds from the description, so the
        // two never drift apart.
        EXPECT_EQ(dlg.Item(id)->toolTip(), CForm::ExplanationToolTip(Described(dlg, id))) << id;
    }
}

// Counts tooltip changes per control.
class CToolTipChanges : public QObject {
public:
    // operator[] starts an unseen widget at 0, so a widget that got no ToolTipChange reads as 0.
    std::map<QObject*, int> m_nChanges;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::ToolTipChange) {
            ++m_nChanges[pWatched];
        }
        // Returning false passes every event on to the widget; the filter only counts.
        return false;
    }
};

} // namespace

TEST(Explanation, FollowsEveryPickClearAndLanguage) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ExpectMixListsExplained(dlg, "Up to");
        // The exact budget: 12 - 1 - 1 - 1.2 x 5 leaves 4 VM sessions.
        PickAll(dlg, {{1011, 3}, {1017, 2}, {1016, 2}, {1068, 5}, {1025, 1}, {1028, 1}, {1015, 5}});
        EXPECT_EQ(Described(dlg, 1018),
                  QStringLiteral("Up to 4: the call budget, 12 max calls − 1 trunk call − 1 WAN "
                                 "call − 1.2 × 5 calls to the AA."));
        // 1 + 1 + 0 + 0 + 0 + 1.2 × 5 gives the 8.0 calls in use out of 12.
        EXPECT_EQ(Described(dlg, 1019),
                  QStringLiteral("8.0 of 12 in use: 1 trunk call + 1 WAN call + 0 fax sessions + "
                                 "0 VM sessions + 0 recording sessions + 1.2 × 5 calls to the AA; "
                                 "a call to the AA counts 1.2. At a 1 % grade of service (ITU-T "
                                 "E.520) 12 calls carry 5.88 E of busy-hour traffic."));
        // 3 + 2 + 5 + 2 gives the 12 in use out of 100.
        EXPECT_EQ(Described(dlg, 1006),
                  QStringLiteral("12 of 100 in use: 3 IP phones, 2 analog phones, 5 AA instances, "
                                 "2 virtual extensions."));
        ExpectMixListsExplained(dlg, "Up to");

        // The switch rewrites each explanation in Spanish, with the decimal comma, as in 1,2.
        PickRow(List(dlg, kLanguageId), kSpanish);
        EXPECT_EQ(Described(dlg, 1018),
                  QStringLiteral("Hasta 4: el presupuesto de llamadas, 12 llamadas máx. − 1 "
                                 "llamada troncal − 1 llamada WAN − 1,2 × 5 llamadas al AA."));
        EXPECT_EQ(Described(dlg, 1009),
                  QStringLiteral("Avlo no admite llave de grabación: la grabación viene con "
                                 "Elvar, Fosk, Gurin, Hadel e Ivrel."));
        ExpectMixListsExplained(dlg, "Hasta");

        // Clear empties the mix, so the limit now comes from the count of phones and virtual
        // extensions, all 0.
        QTest::mouseClick(dlg.Button(kClearId), Qt::LeftButton);
        EXPECT_EQ(Described(dlg, 1018),
                  QStringLiteral("Hasta 0: cada llamada y sesión necesita un teléfono o una "
                                 "extensión virtual, 0 teléfonos IP + 0 teléfonos analógicos + 0 "
                                 "extensiones virtuales."));
        ExpectMixListsExplained(dlg, "Hasta");
        dlg.EndDialog(CForm::kCancel);
    });
}

// A range left narrow says so, and what dropped since it was set.
TEST(Explanation, SaysWhenARangeWasLeftNarrow) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        // List 1011 is picked again after 1018's range was set; that second pick drops trunk calls
        // from 4 to 2, so the range is left narrow and a second line after '\n' says so. The first
        // line is 2 + 0 + 4 − 4 = 2.
        PickAll(dlg, {{1000, 8}, {1011, 6}, {1016, 4}, {1025, 4}, {1018, 4}, {1011, 2}});
        EXPECT_EQ(Described(dlg, 1018),
                  QStringLiteral("Up to 2: each call and session needs a phone or virtual "
                                 "extension, 2 IP phones + 0 analog phones + 4 virtual extensions "
                                 "− 4 trunk calls.\nThis range is narrower than the current "
                                 "choices allow: it was set before trunk calls (4 → 2) dropped; "
                                 "the next change will widen it."));
        // Any further change recomputes the range, which removes the second line.
        PickRow(List(dlg, 1068), 1);
        EXPECT_TRUE(Described(dlg, 1018).startsWith(QStringLiteral("Up to 4: ")));
        EXPECT_FALSE(Described(dlg, 1018).contains(u'\n'));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Explanation, LoweredNoteAfterTheModelChangeAndNoOtherEvent) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickAll(dlg, {{1000, 8},
                      {1011, 20},
                      {1017, 2},
                      {1016, 50},
                      {1068, 5},
                      {1025, 10},
                      {1028, 5},
                      {1029, 3},
                      {1015, 4},
                      {1018, 6}});
        // Kept so the test can check that showing the note does not move the keyboard focus.
        QWidget* pFocus = QApplication::focusWidget();
        // Product row 0 lowers the choices listed in the note, which appears both as the first
        // line of the product list's description and as the note shown.
        PickRow(List(dlg, kProductId), 0);
        const QString note = QStringLiteral(
            "Lowered by this change: IP phones 20 → 8, trunk calls 10 → 1, fax sessions 3 → 0, "
            "calls to the AA 4 → 0, VM sessions 6 → 0. Ctrl+Z brings them back.");
        EXPECT_TRUE(Described(dlg, kProductId).startsWith(note + u'\n'))
            << Described(dlg, kProductId).toStdString();
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_EQ(dlg.Note()->Text(), note);
        EXPECT_EQ(QApplication::focusWidget(), pFocus);

        // The next change replaces it; a change that lowers nothing leaves no note anywhere.
        PickRow(List(dlg, 1068), 6);
        // Every bound list is checked, so a stale note left on any control fails the test.
        for (const ListBinding& binding : kLists) {
            EXPECT_FALSE(Described(dlg, binding.id).startsWith(QStringLiteral("Lowered")))
                << binding.id;
        }

        // A pick that lowers another choice notes it on the list picked, not the pick itself.
        PickRow(List(dlg, 1017), 0);
        PickRow(List(dlg, 1028), 7);
        PickRow(List(dlg, 1011), 2);
        EXPECT_TRUE(Described(dlg, 1011).startsWith(
            QStringLiteral("Lowered by this change: WAN calls 7 → 1. Ctrl+Z brings them back.\n")))
            << Described(dlg, 1011).toStdString();

        // Clear and a language switch lower on purpose or not at all: no note.
        QTest::mouseClick(dlg.Button(kClearId), Qt::LeftButton);
        // Both prefixes are checked because after the switch a note would be written in Spanish.
        EXPECT_FALSE(Described(dlg, 1011).startsWith(QStringLiteral("Lowered")));
        PickRow(List(dlg, kLanguageId), kSpanish);
        EXPECT_FALSE(Described(dlg, 1011).startsWith(QStringLiteral("Reducido")));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Explanation, F1ShowsTheFocusedControlsExplanation) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        QWidget* pList = dlg.Item(1018);
        // TabFocusReason gives the list focus the way the keyboard would.
        pList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pList, Qt::Key_F1);
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_EQ(dlg.Note()->Text(), pList->accessibleDescription());
        // It stays while the pointer rests on the form; Escape closes only the note.
        QTest::mouseMove(&dlg, dlg.rect().center());
        // The wait lets any pending hide run; the note must still be showing after it.
        QTest::qWait(50);
        EXPECT_TRUE(dlg.IsNoteShowing());
        QTest::keyClick(pList, Qt::Key_Escape);
        EXPECT_FALSE(dlg.IsNoteShowing());
        EXPECT_TRUE(dlg.isVisible());

        QWidget* pField = dlg.Item(1019);
        pField->setFocus(Qt::TabFocusReason);
        // Ctrl+F1 must show the focused control's explanation just as F1 does.
        QTest::keyClick(pField, Qt::Key_F1, Qt::ControlModifier);
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_EQ(dlg.Note()->Text(), pField->accessibleDescription());
        dlg.EndDialog(CForm::kCancel);
    });
}

// A pick rewrites the tooltip of no control whose explanation stayed the same.
TEST(Explanation, APickTouchesOnlyTheExplanationsThatChanged) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickAll(dlg, {{1000, 8}, {1011, 20}, {1016, 10}});
        std::map<QObject*, QString> before;
        CToolTipChanges changes;
        // Every child's tooltip is recorded and the filter installed before the pick, so that only
        // that pick's changes are counted.
        for (QWidget* pWidget : dlg.findChildren<QWidget*>()) {
            before[pWidget] = pWidget->toolTip();
            pWidget->installEventFilter(&changes);
        }
        PickRow(List(dlg, 1029), 2);
        int nChanged = 0;
        for (const auto& [pWidget, text] : before) {
            const bool bChanged = static_cast<QWidget*>(pWidget)->toolTip() != text;
            nChanged += bChanged ? 1 : 0;
            // A widget whose text changed must get exactly one ToolTipChange and an unchanged one
            // none, so a tooltip is never set twice or set again to the same text.
            EXPECT_EQ(changes.m_nChanges[pWidget], bChanged ? 1 : 0)
                << pWidget->objectName().toStdString();
        }
        // Guards against a pick that changes no explanation at all, which would let the loop pass
        // without testing anything.
        EXPECT_GT(nChanged, 0);
        dlg.EndDialog(CForm::kCancel);
    });
}
