/*
 * Runs a long seeded random walk over the main form's drop-downs and Clear button. The real dialog
 * gets user-like input, and a separate reference model gets the same steps applied directly. After
 * each step the dialog's model must equal the reference, the widgets must match the model, both
 * buttons must carry the current language's text, and each control's description and tool tip must
 * hold its current explanation.
 */
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "ui/explain/Explanations.h"
#include "ui/form/LabelSets.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace MainFormBindings;

namespace {

// The step count comes from ORVANE_FORM_WALK_STEPS when it is set, otherwise 2000. Text that is
// not a number parses as 0, so the walk then runs no steps.
uint64_t WalkLength() {
    const char* text = std::getenv("ORVANE_FORM_WALK_STEPS");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 2000;
}

} // namespace

// Thousands of seeded picks a user can make, through the real widgets; after every one the
// form must show exactly what a model driven directly holds.
TEST(FormWalk, FormAlwaysShowsTheModelsWholeState) {
    // A fixed seed gives every run the same picks, so a failing step number can be replayed.
    std::mt19937_64 rng(5211);
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CCapacityModel reference;
        reference.StartUp();
        const uint64_t steps = WalkLength();
        for (uint64_t step = 1; step <= steps; ++step) {
            // About one step in fifty is a Clear, applied to both the form and the reference.
            if (rng() % 50 == 0) {
                QTest::mouseClick(dlg.Button(kClearId), Qt::LeftButton);
                reference.OnClear();
            } else {
                const ListBinding& binding = kLists[rng() % kLists.size()];
                QComboBox* combo = drive::List(dlg, binding.id);
                // A greyed list is skipped without any checks, but the step still counts toward
                // the total.
                if (!combo->isEnabled()) {
                    continue;
                }
                const int row = static_cast<int>(rng() % static_cast<uint64_t>(combo->count()));
                drive::PickRow(combo, row);
                drive::ApplyToModel(reference, binding.id, row);
            }
            ASSERT_EQ(ModelStateDifference(dlg.Model(), reference), QString()) << "step " << step;
            ASSERT_EQ(FormStateDifference(dlg), QString()) << "step " << step;
            const ELanguage language = Labels::FromRow(reference.m_listLanguage.GetCurSel());
            ASSERT_EQ(dlg.Button(kClearId)->text(),
                      QString::fromUtf8(Labels::kClearButton.Text(language)));
            ASSERT_EQ(dlg.Button(kCloseId)->text(),
                      QString::fromUtf8(Labels::kCloseButton.Text(language)));
            // Every explanation is current (a lowered note may stand before it).
            for (const Explain::CExplanation& e : Explain::ExplainAll(reference, language)) {
                const int nControl = ControlOfSubject(e.nSubject);
                const QString shown = dlg.Item(nControl)->accessibleDescription();
                // A note may stand before the explanation, separated by a newline, so only the
                // tail of the description has to match.
                ASSERT_TRUE(shown == e.text || shown.endsWith(u'\n' + e.text))
                    << "step " << step << " control " << nControl << ": " << shown.toStdString();
                ASSERT_EQ(dlg.Item(nControl)->toolTip(), CForm::ExplanationToolTip(shown))
                    << "step " << step;
            }
        }
        dlg.EndDialog(CForm::kCancel);
    });
}
