// The traffic tab's Erlang calculator as a user meets it: each unknown solved in its field and
// said in words, in either language, reached by the keyboard and named for screen readers,
// and never a change to the sizing.
#include "FormDriver.h"
#include "ModalRun.h"
#include "SizingPage.h"

#include "core/SizingDocument.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/SizingWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

CSizingWindow* OpenWindow(COrvane_CalcDlg& dlg) {
    dlg.OpenSizingWindow();
    auto* window = dlg.findChild<CSizingWindow*>();
    if (window == nullptr || !QTest::qWaitFor([window] { return window->isVisible(); })) {
        return nullptr;
    }
    return window;
}

// The next control Tab reaches, past a spin box's own line edit.
QWidget* NextInChain(QWidget* pControl) {
    QWidget* p = pControl->nextInFocusChain();
    while (p != nullptr && pControl->isAncestorOf(p)) {
        p = p->nextInFocusChain();
    }
    return p;
}

template <class T> T* Find(QWidget* pWindow, const char* name) {
    auto* p = pWindow->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
}

} // namespace

TEST(ErlangSolver, SolvesEachUnknownInWordsAndNumbersOfEitherLanguage) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = OpenWindow(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingRequest before = dlg.Request();
        auto* traffic = Find<QDoubleSpinBox>(w, "solverTraffic");
        auto* channels = Find<QSpinBox>(w, "solverChannels");
        auto* grade = Find<QDoubleSpinBox>(w, "solverGrade");
        auto* model = Find<QComboBox>(w, "solverModel");
        auto* answer = Find<QLabel>(w, "solverAnswer");
        ASSERT_TRUE(traffic && channels && grade && model && answer);

        // At first the traffic 15 channels carry at 1 %, shown in its field, which takes no
        // typing while it is the answer.
        EXPECT_DOUBLE_EQ(traffic->value(), 8.108);
        EXPECT_TRUE(traffic->isReadOnly());
        EXPECT_EQ(answer->text(),
                  QStringLiteral("15 channels at a grade of 1 % carry up to 8.108 E (Erlang B)."));

        Find<QRadioButton>(w, "solveChannels")->click();
        EXPECT_FALSE(traffic->isReadOnly());
        EXPECT_TRUE(channels->isReadOnly());
        CSizingPage::Type(traffic, QStringLiteral("20"));
        CSizingPage::Type(grade, QStringLiteral("2"));
        EXPECT_EQ(channels->value(), 28);

        Find<QRadioButton>(w, "solveGrade")->click();
        CSizingPage::Type(traffic, QStringLiteral("8.95"));
        CSizingPage::Type(channels, QStringLiteral("24"));
        EXPECT_EQ(grade->value(), 0.0);
        EXPECT_EQ(answer->text(), QStringLiteral("24 channels offered 8.95 E block less than "
                                                 "0.01 % of calls (Erlang B)."));

        // Engset's traffic above its users is said, not solved.
        model->setCurrentIndex(2);
        Find<QSpinBox>(w, "solverUsers")->setValue(5);
        EXPECT_EQ(answer->text(), QStringLiteral("Traffic 8.95 E is out of range: from 0 to 5 E "
                                                 "(one per user at most)"));
        model->setCurrentIndex(0);

        dlg.activateWindow();
        drive::PickRow(drive::List(dlg, MainFormBindings::kLanguageId), 1);
        EXPECT_EQ(answer->text(), QStringLiteral("24 canales a los que se ofrecen 8,95 E bloquean "
                                                 "menos del 0,01 % de las llamadas (Erlang B)."));
        // Typed as the language writes it, or with a point.
        Find<QRadioButton>(w, "solveTraffic")->click();
        CSizingPage::Type(grade, QStringLiteral("1,5"));
        EXPECT_DOUBLE_EQ(grade->value(), 1.5);
        EXPECT_TRUE(answer->text().startsWith(QStringLiteral("24 canales con un grado de servicio "
                                                             "del 1,5 % cursan hasta ")));
        // Scratch work: the sizing's request is as it was.
        EXPECT_EQ(dlg.Request(), before);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Every control in the window's Tab order after the traffic's own and named for screen
// readers, without access-key marks.
TEST(ErlangSolver, ReachedByTabAndNamed) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = OpenWindow(dlg);
        ASSERT_NE(w, nullptr);
        const char* const names[] = {"solveChannels", "solveTraffic",   "solveGrade",
                                     "solverTraffic", "solverChannels", "solverGrade",
                                     "solverModel",   "solverRecall",   "solverUsers"};
        QWidget* previous = Find<QWidget>(w, "useTrafficCalls");
        for (const char* name : names) {
            QWidget* control = Find<QWidget>(w, name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(NextInChain(previous), control) << name;
            EXPECT_EQ(control->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << name;
            if (qobject_cast<QComboBox*>(control) == nullptr) {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
                EXPECT_FALSE(control->accessibleName().contains(u'&')) << name;
            }
            previous = control;
        }
        EXPECT_EQ(Find<QWidget>(w, "solveGrade")->accessibleName(),
                  QStringLiteral("Solve for grade"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
