/*
 * Drives the calculator form through RunModal, which runs each lambda while the dialog is open;
 * every test ends the dialog itself with EndDialog. Most checks compare the form's model with a
 * reference CCapacityModel that is started up and then given the same steps, and expect
 * ModelStateDifference and FormStateDifference to return an empty string. CCountingDlg counts how
 * often OnPick runs, which tells a user's pick apart from rows the program selects itself. Other
 * tests cover how the form ends, its layout and tab order against MainFormTemplate, greyed lists,
 * and accessible names.
 */
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "model/CapacityModel.h"
#include "toolkit/DialogUnits.h"
#include "ui/form/LabelSets.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/MainFormTemplate.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace MainFormBindings;
using drive::List;
using drive::PickRow;

namespace {

// Counts the picks the form handles, to show that program selections raise none.
class CCountingDlg : public COrvane_CalcDlg {
public:
    // Number of OnPick calls since this dialog was built; tests compare it with the number of
    // picks they made.
    int m_nPicks = 0;

protected:
    // Counts the pick before passing it on, so the base form still handles it exactly as it would
    // without the count.
    void OnPick(int nId) override {
        ++m_nPicks;
        COrvane_CalcDlg::OnPick(nId);
    }
};

// One user action: the list's control id and the row to pick in it.
struct UserPick {
    int id;
    int row;
};

} // namespace

// Start-up state: title, the fixed English captions, the captions for the default product, row "0"
// in every list except product and language, and focus on Close.
TEST(MainForm, OpensWithTheEnglishSetForAvlo) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Trelis 5.2 IP PBXes Resource Calculator"));
        for (const Labels::Caption& caption : Labels::kFixed) {
            EXPECT_EQ(drive::Caption(dlg, caption.id), QString::fromUtf8(caption.english))
                << caption.id;
        }
        EXPECT_EQ(drive::Caption(dlg, 1069), QStringLiteral("Virtual Extensions"));
        EXPECT_EQ(drive::Caption(dlg, 1022), QStringLiteral("Max T.38 Fax Sessions"));
        EXPECT_EQ(drive::Caption(dlg, 1002), QStringLiteral("FXO"));
        EXPECT_EQ(drive::Caption(dlg, 1034), QStringLiteral("WAN<->LAN IP/Analog Phones Calls"));
        EXPECT_EQ(drive::Caption(dlg, 1033), QStringLiteral("FXO<->LAN IP/Analog Phones Calls"));
        EXPECT_EQ(drive::Caption(dlg, kClearId), QStringLiteral("Clear"));
        EXPECT_EQ(drive::Caption(dlg, kCloseId), QStringLiteral("Close"));
        EXPECT_EQ(List(dlg, kProductId)->currentText(), QStringLiteral("Avlo"));
        EXPECT_EQ(List(dlg, kLanguageId)->currentText(), QStringLiteral("English"));
        for (const ListBinding& binding : kLists) {
            if (binding.id != kProductId && binding.id != kLanguageId) {
                EXPECT_EQ(List(dlg, binding.id)->currentText(), QStringLiteral("0")) << binding.id;
            }
        }
        // Because Close has the focus at start, Enter pressed at once ends the form as a cancel in
        // HowTheFormEnds.
        EXPECT_EQ(QApplication::focusWidget(), dlg.Button(kCloseId));

        CCapacityModel reference;
        reference.StartUp();
        // A reference that has only run StartUp stands for the model a freshly opened form should
        // hold.
        EXPECT_EQ(ModelStateDifference(dlg.Model(), reference), QString());
        EXPECT_EQ(FormStateDifference(dlg), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

// Each pick runs exactly its own event once, and the form then shows the whole state.
TEST(MainForm, PicksRunTheirEventAndTheFormShowsTheState) {
    // The picks include a repeated pick (1007 row 1 twice) and returns to row 0 (1000, 1031). Each
    // one must still count as exactly one pick.
    const UserPick picks[] = {
        {1000, 8}, {1010, 5},  {1011, 150}, {1017, 2}, {1068, 10}, {1016, 100},
        {1009, 3}, {1025, 10}, {1028, 12},  {1029, 4}, {1015, 5},  {1018, 6},
        {1030, 2}, {1014, 4},  {1031, 1},   {1000, 0}, {1016, 50}, {1011, 3},
        {1007, 1}, {1007, 1},  {1000, 4},   {1031, 0},
    };
    CCountingDlg dlg;
    RunModal(dlg, [&] {
        CCapacityModel reference;
        reference.StartUp();
        int nPicks = 0;
        for (const UserPick& pick : picks) {
            SCOPED_TRACE(testing::Message() << "pick " << pick.row << " in " << pick.id);
            PickRow(List(dlg, pick.id), pick.row);
            ++nPicks;
            // The reference replays the same pick, so after each step both models and the form
            // must agree. ASSERT stops at the first step whose handler ran twice, or not at all.
            drive::ApplyToModel(reference, pick.id, pick.row);
            ASSERT_EQ(dlg.m_nPicks, nPicks);
            ASSERT_EQ(ModelStateDifference(dlg.Model(), reference), QString());
            ASSERT_EQ(FormStateDifference(dlg), QString());
        }
        // Clear selects rows all over the form; none of them counts as a pick.
        QTest::mouseClick(dlg.Button(kClearId), Qt::LeftButton);
        // The reference clears the way the Clear click should. The pick count must stay at 22,
        // because Clear's own row selections do not go through OnPick.
        reference.OnClear();
        EXPECT_EQ(dlg.m_nPicks, nPicks);
        EXPECT_EQ(ModelStateDifference(dlg.Model(), reference), QString());
        EXPECT_EQ(FormStateDifference(dlg), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(MainForm, KeyboardPickOnTheRealPopup) {
    CCountingDlg dlg;
    RunModal(dlg, [&] {
        // Opens the list's real popup and picks by keyboard instead of PickRow, to show that a key
        // pick also runs OnPick once.
        drive::PickRowByKeys(List(dlg, 1011), 3);
        EXPECT_EQ(dlg.m_nPicks, 1);
        EXPECT_EQ(dlg.Model().m_listIpPhones.GetCurSel(), 3);
        // The field shows integer division: 37 * 1024 = 37888, divided by 3 gives 12629.
        EXPECT_EQ(dlg.Field(1013)->text(), QString::number(37 * 1024 / 3));
        dlg.EndDialog(CForm::kCancel);
    });
}

// List 1009 starts greyed. Product row 4 enables it, row 3 is picked in it, and product row 2
// greys it again. It must keep showing "12" and must not open when clicked.
TEST(MainForm, DisabledListsAreGreyedAndKeepTheirRow) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_FALSE(List(dlg, 1009)->isEnabled());
        EXPECT_EQ(List(dlg, 1009)->currentText(), QStringLiteral("0"));
        PickRow(List(dlg, kProductId), 4); // Elvar
        PickRow(List(dlg, 1009), 3);       // recording key "12"
        PickRow(List(dlg, kProductId), 2); // Casko
        QComboBox* recordingKey = List(dlg, 1009);
        EXPECT_FALSE(recordingKey->isEnabled());
        EXPECT_EQ(recordingKey->currentText(), QStringLiteral("12"));
        EXPECT_FALSE(List(dlg, 1017)->isEnabled());
        QTest::mouseClick(recordingKey, Qt::LeftButton);
        EXPECT_FALSE(recordingKey->view()->isVisible()) << "a greyed list opened";
        dlg.EndDialog(CForm::kCancel);
    });
}

// Each case opens a fresh dialog and compares RunModal's return code. Close, Escape and the close
// box give kCancel, while Enter in a field or on a closed list gives kOk.
TEST(MainForm, HowTheFormEnds) {
    struct Case {
        const char* what;
        std::function<void(COrvane_CalcDlg&)> act;
        int expected;
    };
    const Case cases[] = {
        {"Enter at once, on Close",
         [](COrvane_CalcDlg&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         CForm::kCancel},
        {"Space at once, on Close",
         [](COrvane_CalcDlg& d) { QTest::keyClick(d.Button(kCloseId), Qt::Key_Space); },
         CForm::kCancel},
        {"Escape", [](COrvane_CalcDlg& d) { QTest::keyClick(d.Field(1019), Qt::Key_Escape); },
         CForm::kCancel},
        {"close box", [](COrvane_CalcDlg& d) { d.close(); }, CForm::kCancel},
        {"Close button",
         [](COrvane_CalcDlg& d) { QTest::mouseClick(d.Button(kCloseId), Qt::LeftButton); },
         CForm::kCancel},
        {"Enter in a number field",
         [](COrvane_CalcDlg& d) {
             // The field takes the focus first, so the Return arrives with it as the focus widget
             // rather than with Close.
             d.Field(1019)->setFocus();
             QTest::keyClick(d.Field(1019), Qt::Key_Return);
         },
         CForm::kOk},
        {"Enter on a closed list",
         [](COrvane_CalcDlg& d) {
             List(d, 1011)->setFocus();
             QTest::keyClick(List(d, 1011), Qt::Key_Return);
         },
         CForm::kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrvane_CalcDlg dlg;
        EXPECT_EQ(RunModal(dlg, [&] { c.act(dlg); }), c.expected);
    }
}

// Enter on a focused Clear button must clear and leave the form open. The lists are refilled: 1011
// back at row 0 with 33 rows, and 1016 with 401 rows.
TEST(MainForm, EnterOnClearClearsAndStaysOpen) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickRow(List(dlg, kProductId), 8);
        PickRow(List(dlg, 1011), 20);
        PickRow(List(dlg, 1028), 5);
        dlg.Button(kClearId)->setFocus();
        QTest::keyClick(dlg.Button(kClearId), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(List(dlg, kProductId)->currentText(), QStringLiteral("Ivrel"));
        EXPECT_EQ(List(dlg, 1011)->currentIndex(), 0);
        EXPECT_EQ(List(dlg, 1011)->count(), 33);
        EXPECT_EQ(List(dlg, 1016)->count(), 401);
        EXPECT_EQ(dlg.Field(1026)->text(), QStringLiteral("0"));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(MainForm, ClickingTheG729BasicLabelChangesNothing) {
    CCountingDlg dlg;
    RunModal(dlg, [&] {
        PickRow(List(dlg, 1011), 4);
        // The copy is taken after the pick, so the baseline already holds row 4 and only the label
        // click can make a difference.
        CCapacityModel before(dlg.Model());
        QWidget* label = dlg.Item(kG729BasicLabelId);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(ModelStateDifference(dlg.Model(), before), QString());
        EXPECT_EQ(FormStateDifference(dlg), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(MainForm, GeometryAndTabOrderFollowTheTemplate) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        const CBaseUnits units = dlg.BaseUnits();
        const FormTemplate& tmpl = MainFormTemplate();
        EXPECT_EQ(dlg.size(), DialogToPixels(0, 0, tmpl.cx, tmpl.cy, units).size());
        std::vector<QWidget*> tabStops;
        for (const ControlTemplate& c : tmpl.controls) {
            // Template controls with id -1 are not looked up on the form.
            if (c.id == -1) {
                continue;
            }
            QWidget* w = dlg.Item(c.id);
            ASSERT_NE(w, nullptr) << c.id;
            const QRect expected = DialogToPixels(c.x, c.y, c.w, c.h, units);
            EXPECT_EQ(w->pos(), expected.topLeft()) << c.id;
            EXPECT_EQ(w->width(), expected.width()) << c.id;
            // Only position and width are compared for drop-down lists; their height is not
            // checked against the template.
            if (c.kind != ControlKind::DropDown) {
                EXPECT_EQ(w->height(), expected.height()) << c.id;
            }
            if ((c.flags & kTabStop) != 0) {
                tabStops.push_back(w);
            }
        }
        // The walk starts at the Close button, so its object name must be "2". The other 33
        // entries are the remaining tab stops in template order.
        const std::vector<int> expectedOrder = {
            2,    1000, 1001, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
            1013, 1014, 1015, 1016, 1017, 1018, 1019, 1021, 1023, 1024, 1025, 1026,
            1028, 1029, 1030, 1032, 1036, 1031, 1041, 1068, 1071, 1073};
        // The template must mark exactly as many tab stops as listed here, or the walk below would
        // check the wrong count.
        ASSERT_EQ(tabStops.size(), expectedOrder.size());
        QWidget* w = dlg.Button(kCloseId);
        for (size_t i = 0; i < expectedOrder.size(); ++i) {
            EXPECT_EQ(w->objectName(), QString::number(expectedOrder[i])) << "tab stop " << i;
            QWidget* next = w->nextInFocusChain();
            // Skips widgets that do not take Tab focus, and stops if the chain comes back round to
            // w.
            while (next != w && (next->focusPolicy() & Qt::TabFocus) == 0) {
                next = next->nextInFocusChain();
            }
            w = next;
        }
        dlg.EndDialog(CForm::kCancel);
    });
}

// A list's or field's accessible name is the caption of its label, and it changes when the
// language changes.
TEST(MainForm, ListsAndFieldsAreNamedByTheirLabels) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_EQ(List(dlg, 1011)->accessibleName(), QStringLiteral("IP Phones"));
        EXPECT_EQ(dlg.Field(1041)->accessibleName(),
                  QStringLiteral("Max MWI/BLF Subscriptions (Recommended)"));
        // Language row 1 turns the accessible names into the Spanish set.
        PickRow(List(dlg, kLanguageId), 1);
        EXPECT_EQ(List(dlg, 1011)->accessibleName(), QStringLiteral("Telefonos IP"));
        EXPECT_EQ(dlg.Field(1001)->accessibleName(), QStringLiteral("FXO"));
        dlg.EndDialog(CForm::kCancel);
    });
}
