/*
 * Drives the main form's ApplySizing from random and hand-built targets and checks what it returns
 * and what the form then holds. The first test makes a few random user picks, draws a mix that
 * fits a random product, applies it, and compares the model's mix, product and form state with
 * what is expected. The second asks for more than the default model carries and checks the list of
 * values it could not take.
 */
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"
#include "tests/model/RandomMix.h"

#include "model/ModelFit.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace MainFormBindings;

namespace {

// From wherever the user left the form, a sizing that fits its model arrives whole, and the
// form then shows what a model given the same picks holds.
TEST(ApplySizing, AFittingSizingArrivesWholeFromAnyState) {
    // A fixed seed makes each run draw the same rounds, so a failing round number can be replayed.
    std::mt19937_64 rng(1412);
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        int applied = 0;
        // Rounds whose mix never fits are skipped, so the cap of 400 keeps the loop finite; at
        // least 40 must apply.
        for (int round = 0; round < 400 && applied < 60; ++round) {
            // Somewhere else first: a few random picks.
            for (int i = 0; i < 6; ++i) {
                const ListBinding& binding = kLists[rng() % kLists.size()];
                QComboBox* combo = drive::List(dlg, binding.id);
                if (combo->isEnabled() && binding.id != kLanguageId) {
                    dlg.PickAsUser(binding.id, static_cast<int>(rng() % combo->count()));
                }
            }
            // Random requirements rarely fit as drawn: shrink until one does.
            const int32_t nProduct = static_cast<int32_t>(rng() % kProductCount);
            CMix mix;
            CModelFit fit;
            // The scale runs 300, 225, 168, 126, 94 … 3, 2, 1 and stops at 0, giving at most 18
            // draws.
            for (int32_t nScale = 300; nScale > 0 && !fit.bFits; nScale = nScale * 3 / 4) {
                mix = RandomMix(rng, nScale);
                fit = FitMix(mix, nProduct);
            }
            if (!fit.bFits) {
                continue;
            }
            // A greyed external memory list keeps whatever it held before.
            if (!fit.bExternalMemoryCounts) {
                // The expected index is 0 when the list is enabled, otherwise the list's current
                // selection.
                mix.nExternalMemoryIndex = dlg.Model().m_listExternalMemory.IsEnabled()
                                               ? 0
                                               : dlg.Model().m_listExternalMemory.GetCurSel();
            }
            ++applied;
            CSizingTarget target;
            target.nProduct = nProduct;
            target.nIpPhonesKeyIndex = fit.nIpPhonesKeyIndex;
            target.nRecordingKeyIndex = fit.nRecordingKeyIndex;
            target.mix = mix;
            EXPECT_TRUE(dlg.ApplySizing(target).empty()) << "round " << round;
            EXPECT_EQ(MixOf(dlg.Model()), mix) << "round " << round;
            EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), nProduct);
            // ASSERT stops at the first mismatch, since later rounds start from this state.
            ASSERT_EQ(FormStateDifference(dlg), QString()) << "round " << round;
        }
        EXPECT_GE(applied, 40);
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(ApplySizing, WhatTheModelCannotCarryIsReported) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingTarget target; // Avlo: 2 FXS ports, 12 calls
        target.mix.nIpPhones = 150;
        target.mix.nAnalogPhones = 4;
        target.mix.nTrunkCalls = 24;
        const std::vector<CNotTaken> notTaken = dlg.ApplySizing(target);
        ASSERT_EQ(notTaken.size(), 3u);
        EXPECT_EQ(notTaken[0].list, &CCapacityModel::m_listIpPhones);
        EXPECT_EQ(notTaken[0].nWanted, 150);
        EXPECT_EQ(notTaken[0].nTaken, dlg.Model().m_listIpPhones.GetCurSel());
        // Four analog phones are wanted and two are taken, one per FXS port.
        EXPECT_EQ(notTaken[1], (CNotTaken{&CCapacityModel::m_listAnalogPhones, 4, 2}));
        EXPECT_EQ(notTaken[2].list, &CCapacityModel::m_listTrunkCalls);
        EXPECT_EQ(FormStateDifference(dlg), QString());
        dlg.EndDialog(CForm::kCancel);
    });
}

} // namespace
