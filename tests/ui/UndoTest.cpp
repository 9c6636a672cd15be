#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "toolkit/Exchange.h"
#include "toolkit/FormNote.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

using namespace MainFormBindings;
using drive::List;
using drive::PickRow;

namespace {

// The form, counting its exchanges in each direction.
class CCountingDlg : public COrvane_CalcDlg {
public:
    int m_nLoads = 0;

protected:
    void DoDataExchange(CExchange& ex) override {
        m_nLoads += ex.m_bSaveAndValidate ? 0 : 1;
        COrvane_CalcDlg::DoDataExchange(ex);
    }
};

struct CSaved {
    CCapacityModel model;
    std::map<int, QString> labels;
};

CSaved Save(const COrvane_CalcDlg& dlg) {
    return {dlg.Model(), dlg.LabelTexts()};
}

// Empty when the form holds and shows exactly the saved state.
QString Difference(const COrvane_CalcDlg& dlg, const CSaved& saved) {
    QString difference = ModelStateDifference(dlg.Model(), saved.model);
    if (difference.isEmpty() && dlg.LabelTexts() != saved.labels) {
        difference = QStringLiteral("label texts differ");
    }
    return difference.isEmpty() ? FormStateDifference(dlg) : difference;
}

QString Described(const COrvane_CalcDlg& dlg, int id) {
    return dlg.Item(id)->accessibleDescription();
}

void PickAll(COrvane_CalcDlg& dlg, std::initializer_list<std::pair<int, int>> picks) {
    for (auto [id, row] : picks) {
        PickRow(List(dlg, id), row);
    }
}

} // namespace

// Random picks, model changes, Clear and language switches; then every undo gives back the
// state saved before that action, down to the start, and every redo the state after it.
TEST(Undo, AWalkUndoesToTheStartAndRedoesToTheEnd) {
    std::mt19937 rng(15);
    CCountingDlg dlg;
    RunModal(dlg, [&] {
        std::vector<CSaved> states = {Save(dlg)};
        for (int step = 0; step < 150; ++step) {
            const unsigned kind = rng() % 20;
            if (kind == 0) {
                QTest::mouseClick(dlg.Button(kClearId), Qt::LeftButton);
            } else {
                const int id = kind == 1  ? kLanguageId
                               : kind < 5 ? kProductId
                                          : kLists[rng() % kLists.size()].id;
                QComboBox* pList = List(dlg, id);
                if (!pList->isEnabled()) {
                    continue;
                }
                const int row = static_cast<int>(rng() % static_cast<unsigned>(pList->count()));
                // The open list's way now and then; the rest as the form's own pick.
                if (step % 4 == 0) {
                    PickRow(pList, row);
                } else {
                    dlg.PickAsUser(id, row);
                }
            }
            if (!Difference(dlg, states.back()).isEmpty()) {
                states.push_back(Save(dlg));
            }
        }
        ASSERT_GT(states.size(), 40u);

        for (size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(dlg.CanUndo()) << i;
            const int nLoads = dlg.m_nLoads;
            dlg.Undo();
            // Not a pick: the saved state, shown with one exchange.
            EXPECT_EQ(dlg.m_nLoads, nLoads + 1) << i;
            ASSERT_EQ(Difference(dlg, states[i - 1]), QString()) << "undo to state " << i - 1;
        }
        EXPECT_FALSE(dlg.CanUndo());
        dlg.Undo(); // nothing left: nothing happens
        EXPECT_EQ(Difference(dlg, states[0]), QString());

        for (size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(dlg.CanRedo()) << i;
            dlg.Redo();
            ASSERT_EQ(Difference(dlg, states[i]), QString()) << "redo to state " << i;
        }
        EXPECT_FALSE(dlg.CanRedo());

        // A new action after an undo forgets what could be redone.
        dlg.Undo();
        dlg.PickAsUser(kLanguageId, dlg.Model().m_listLanguage.GetCurSel() == 0 ? 1 : 0);
        EXPECT_FALSE(dlg.CanRedo());
        dlg.EndDialog(CForm::kCancel);
    });
}

// The keys and the window menu's entries undo and redo; an undo that lowers choices says so,
// and the lowered note names the key that brings choices back.
TEST(Undo, KeysMenuAndTheNotesTheyShow) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        const auto menuEntry = [&](unsigned nCommand) -> QAction* {
            for (QAction* pAction : dlg.GetSystemMenu()->Menu()->actions()) {
                if (CSystemMenu::CommandOf(pAction) == nCommand) {
                    return pAction;
                }
            }
            return nullptr;
        };
        ASSERT_NE(menuEntry(COrvane_CalcDlg::kUndoCommand), nullptr);
        EXPECT_FALSE(menuEntry(COrvane_CalcDlg::kUndoCommand)->isEnabled());
        PickAll(dlg, {{1000, 8}, {1011, 20}, {1025, 10}});
        EXPECT_TRUE(menuEntry(COrvane_CalcDlg::kUndoCommand)->isEnabled());
        EXPECT_FALSE(menuEntry(COrvane_CalcDlg::kRedoCommand)->isEnabled());
        const CSaved before = Save(dlg);
        QComboBox* pProduct = List(dlg, kProductId);
        pProduct->setFocus(Qt::TabFocusReason);
        PickRow(pProduct, 0);
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_TRUE(dlg.Note()->Text().endsWith(QStringLiteral("Ctrl+Z brings them back.")))
            << dlg.Note()->Text().toStdString();
        const CSaved after = Save(dlg);

        QTest::keyClick(pProduct, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Difference(dlg, before), QString());
        // The undo lowered nothing, so the note has gone.
        EXPECT_FALSE(dlg.IsNoteShowing());
        QTest::keyClick(pProduct, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Difference(dlg, after), QString());
        // The redo lowered the same choices again: noted on the focused list, Ctrl+Z again.
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_TRUE(Described(dlg, kProductId).startsWith(dlg.Note()->Text() + u'\n'));
        QTest::keyClick(pProduct, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Difference(dlg, after), QString()); // nothing more to redo

        // In Spanish, through the window menu; an undo that lowers points to Ctrl+Y.
        PickRow(List(dlg, kLanguageId), 1);
        QTest::keyClick(pProduct, Qt::Key_Z, Qt::ControlModifier); // back to English
        QTest::keyClick(pProduct, Qt::Key_Y, Qt::ControlModifier); // Spanish again
        PickRow(List(dlg, 1011), 0);
        PickRow(List(dlg, 1011), 5);
        QAction* pUndo = menuEntry(COrvane_CalcDlg::kUndoCommand);
        EXPECT_FALSE(menuEntry(COrvane_CalcDlg::kRedoCommand)->isEnabled());
        EXPECT_EQ(pUndo->text(), QStringLiteral("Des&hacer\tCtrl+Z"));
        pUndo->trigger(); // queued, as after the menu has closed
        QTest::qWait(0);
        EXPECT_EQ(dlg.Model().m_listIpPhones.GetCurSel(), 0);
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_TRUE(dlg.Note()->Text().startsWith(QStringLiteral("Reducido por este cambio: ")));
        EXPECT_TRUE(
            dlg.Note()->Text().endsWith(QStringLiteral("Ctrl+Y recupera los valores anteriores.")))
            << dlg.Note()->Text().toStdString();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Several picks as one action: one undo step, one note of everything they lowered on the
// control named, which takes the focus.
TEST(Undo, CompoundActionIsOneStepWithOneNoteAtItsControl) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickAll(dlg, {{1000, 8}, {1011, 20}, {1017, 2}, {1025, 10}, {1018, 6}});
        dlg.Button(kClearId)->setFocus(Qt::TabFocusReason);
        const CSaved before = Save(dlg);
        int nNotesDuring = 0;
        dlg.RunAsOneAction(kProductId, [&] {
            dlg.PickAsUser(kProductId, 0);
            nNotesDuring += dlg.IsNoteShowing() ? 1 : 0;
            dlg.PickAsUser(1028, 1);
            nNotesDuring += dlg.IsNoteShowing() ? 1 : 0;
            dlg.PickAsUser(kLanguageId, 1);
        });
        EXPECT_EQ(nNotesDuring, 0);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Item(kProductId));
        ASSERT_TRUE(dlg.IsNoteShowing());
        // The product's own change and the WAN calls the action picked are not news.
        const QString note = QStringLiteral(
            "Reducido por este cambio: teléfonos IP 20 → 8, llamadas troncales 10 → 1, sesiones "
            "de VM 6 → 0. Ctrl+Z recupera los valores anteriores.");
        EXPECT_EQ(dlg.Note()->Text(), note);
        EXPECT_TRUE(Described(dlg, kProductId).startsWith(note + u'\n'));

        dlg.Undo();
        EXPECT_EQ(Difference(dlg, before), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

// Ctrl+C says what it copied, briefly, in the form's language.
TEST(Undo, CopySaysWhatItCopied) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        QComboBox* pProduct = List(dlg, kProductId);
        pProduct->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pProduct, Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_EQ(dlg.Note()->Text(), QStringLiteral("Summary copied"));

        PickRow(List(dlg, kLanguageId), 1);
        QLineEdit* pField = dlg.Field(1019);
        pField->setFocus(Qt::TabFocusReason);
        pField->selectAll();
        QTest::keyClick(pField, Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(dlg.IsNoteShowing());
        EXPECT_EQ(dlg.Note()->Text(), QStringLiteral("Campo copiado"));
        EXPECT_EQ(QApplication::clipboard()->text(), pField->text());
        // A status goes by itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.IsNoteShowing(); }, 5000));
        dlg.EndDialog(CForm::kCancel);
    });
}
