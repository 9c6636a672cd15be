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

#include <utility>

namespace {

// The next control Tab reaches, past a spin box's own line edit.
QWidget* NextInChain(QWidget* pControl) {
    QWidget* p = pControl->nextInFocusChain();
    while (p != nullptr && pControl->isAncestorOf(p)) {
        p = p->nextInFocusChain();
    }
    return p;
}

} // namespace

TEST(ErlangSolver, SolvesEachUnknownInWordsAndNumbersOfEitherLanguage) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        const CSizingRequest before = dlg.Request();
        QDoubleSpinBox* traffic = page.SolverTraffic();
        QSpinBox* channels = page.SolverChannels();
        QDoubleSpinBox* grade = page.SolverGrade();
        QComboBox* model = page.SolverModel();
        QLabel* answer = page.SolverAnswer();
        ASSERT_TRUE(traffic && channels && grade && model && answer);

        // At first the traffic 15 channels carry at 1 %, shown in its field, which takes no
        // typing while it is the answer.
        EXPECT_DOUBLE_EQ(traffic->value(), 8.108);
        EXPECT_TRUE(traffic->isReadOnly());
        EXPECT_EQ(answer->text(),
                  QStringLiteral("15 channels at a grade of 1 % carry up to 8.108 E (Erlang B)."));

        page.SolveForChannels()->click();
        EXPECT_FALSE(traffic->isReadOnly());
        EXPECT_TRUE(channels->isReadOnly());
        CSizingPage::Type(traffic, QStringLiteral("20"));
        CSizingPage::Type(grade, QStringLiteral("2"));
        EXPECT_EQ(channels->value(), 28);

        page.SolveForGrade()->click();
        CSizingPage::Type(traffic, QStringLiteral("8.95"));
        CSizingPage::Type(channels, QStringLiteral("24"));
        EXPECT_EQ(grade->value(), 0.0);
        EXPECT_EQ(answer->text(), QStringLiteral("24 channels offered 8.95 E block less than "
                                                 "0.01 % of calls (Erlang B)."));

        // Engset's traffic above its users is said, not solved.
        model->setCurrentIndex(2);
        page.SolverUsers()->setValue(5);
        EXPECT_EQ(answer->text(), QStringLiteral("Traffic 8.95 E is out of range: from 0 to 5 E "
                                                 "(one per user at most)"));
        model->setCurrentIndex(0);

        dlg.activateWindow();
        drive::PickRow(drive::List(dlg, MainFormBindings::kLanguageId), 1);
        EXPECT_EQ(answer->text(), QStringLiteral("24 canales a los que se ofrecen 8,95 E bloquean "
                                                 "menos del 0,01 % de las llamadas (Erlang B)."));
        // Typed as the language writes it, or with a point.
        page.SolveForTraffic()->click();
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
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        const std::pair<const char*, QWidget*> controls[] = {
            {"solve for channels", page.SolveForChannels()},
            {"solve for traffic", page.SolveForTraffic()},
            {"solve for grade", page.SolveForGrade()},
            {"traffic", page.SolverTraffic()},
            {"channels", page.SolverChannels()},
            {"grade", page.SolverGrade()},
            {"loss model", page.SolverModel()},
            {"recall", page.SolverRecall()},
            {"users", page.SolverUsers()}};
        QWidget* previous = page.UseTrafficCallsButton();
        for (const auto& [name, control] : controls) {
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(NextInChain(previous), control) << name;
            EXPECT_EQ(control->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << name;
            if (qobject_cast<QComboBox*>(control) == nullptr) {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
                EXPECT_FALSE(control->accessibleName().contains(u'&')) << name;
            }
            previous = control;
        }
        EXPECT_EQ(page.SolveForGrade()->accessibleName(), QStringLiteral("Solve for grade"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
