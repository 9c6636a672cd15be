/*
 * Runs a long random walk of user picks over a CCapacityModel and checks, after every step, that
 * the whole form still obeys its capacity rules. Each step either clears the model or picks a
 * random value in one enabled list and calls that list's change handler, as the form would.
 * ExpectInvariants compares the selected numbers against the model's limits, key indices, product
 * text and derived traffic. ExpectReasons checks that each mix list's recorded bound matches what
 * the list offers and is never wider than its rule allows now. The walk stops at the first fatal
 * failure.
 */
#include "ModelTestSupport.h"

#include <array>
#include <cstdlib>
#include <random>

namespace {

// Pairs a list member with the handler the form calls after a pick in that list, both as pointers
// to members so one table drives every list.
struct WalkList {
    ListMember list;
    EventMember event; // nullptr: the language list, which only relabels the form
};

// Sixteen entries, picked from uniformly by the walk, so the language list is visited as often as
// any other.
const WalkList kWalkLists[] = {
    {&CCapacityModel::m_listProduct, &CCapacityModel::OnProductChanged},
    {&CCapacityModel::m_listG729Key, &CCapacityModel::OnG729KeyChanged},
    {&CCapacityModel::m_listIpPhonesKey, &CCapacityModel::OnIpPhonesKeyChanged},
    {&CCapacityModel::m_listRecordingKey, &CCapacityModel::OnRecordingKeyChanged},
    {&CCapacityModel::m_listIpPhones, &CCapacityModel::OnIpPhonesChanged},
    {&CCapacityModel::m_listAnalogPhones, &CCapacityModel::OnAnalogPhonesChanged},
    {&CCapacityModel::m_listAa, &CCapacityModel::OnAaChanged},
    {&CCapacityModel::m_listVirtualExt, &CCapacityModel::OnVirtualExtChanged},
    {&CCapacityModel::m_listTrunkCalls, &CCapacityModel::OnTrunkCallsChanged},
    {&CCapacityModel::m_listWanCalls, &CCapacityModel::OnWanCallsChanged},
    {&CCapacityModel::m_listFaxSessions, &CCapacityModel::OnFaxSessionsChanged},
    {&CCapacityModel::m_listAaCalls, &CCapacityModel::OnAaCallsChanged},
    {&CCapacityModel::m_listVmSessions, &CCapacityModel::OnVmSessionsChanged},
    {&CCapacityModel::m_listRecordingSessions, &CCapacityModel::OnRecordingSessionsChanged},
    {&CCapacityModel::m_listExternalMemory, &CCapacityModel::OnExternalMemoryChanged},
    {&CCapacityModel::m_listLanguage, nullptr},
};

// Everything that must hold after any complete event, checked as a user would notice it.
void ExpectInvariants(const CCapacityModel& m, uint64_t step) {
    // Reads each mix list's selection once, so the rules below read like the sums they check.
    const int32_t IP = m.m_listIpPhones.GetCurSel(), AN = m.m_listAnalogPhones.GetCurSel();
    const int32_t AA = m.m_listAa.GetCurSel(), VE = m.m_listVirtualExt.GetCurSel();
    const int32_t TC = m.m_listTrunkCalls.GetCurSel(), WC = m.m_listWanCalls.GetCurSel();
    const int32_t FX = m.m_listFaxSessions.GetCurSel(), AC = m.m_listAaCalls.GetCurSel();
    const int32_t VM = m.m_listVmSessions.GetCurSel(), RS = m.m_listRecordingSessions.GetCurSel();

    for (const WalkList& w : kWalkLists) {
        // Every list must keep a selection of 0 or above after any event.
        ASSERT_GE((m.*w.list).GetCurSel(), 0) << "step " << step;
    }
    // The IP phones offered cannot exceed the basic ones plus the licensed key.
    ASSERT_LE(IP, m.m_nIpPhonesBasic + m.m_nKeyIpPhones) << "step " << step;
    ASSERT_LE(AN, m.m_nFxsPorts) << "step " << step;
    // Phones, auto attendants and virtual extensions all share the one extension pool.
    ASSERT_LE(IP + AN + AA + VE, m.m_nVirtualExtMax) << "step " << step;

    // The budget in exact integers: 5 x (calls) + 6 x AC <= 5 x max.
    ASSERT_LE(5 * (TC + WC + FX + VM + RS) + 6 * AC, 5 * m.m_nMaxCalls) << "step " << step;
    // The remaining limits each bound one list on its own, and the lines after them tie lists to
    // each other.
    ASSERT_LE(TC, m.TrunkChannels()) << "step " << step;
    ASSERT_LE(FX, m.m_nMaxFaxSessions) << "step " << step;
    ASSERT_LE(AC, m.m_nMaxAaCalls) << "step " << step;
    ASSERT_LE(VM, m.m_nMaxVmSessions) << "step " << step;
    ASSERT_LE(RS, m.m_nKeyRecording) << "step " << step;
    ASSERT_LE(TC + WC, IP + AN) << "step " << step;
    ASSERT_LE(TC + WC + FX + VM, IP + AN + VE) << "step " << step;
    ASSERT_LE(RS, TC + WC) << "step " << step;
    ASSERT_LE(AC, AA) << "step " << step;

    // Each stored key index must mirror its list's selection, and the product string its selected
    // text.
    ASSERT_EQ(m.m_nG729KeyIndex, m.m_listG729Key.GetCurSel()) << "step " << step;
    ASSERT_EQ(m.m_nIpPhonesKeyIndex, m.m_listIpPhonesKey.GetCurSel()) << "step " << step;
    ASSERT_EQ(m.m_nRecordingKeyIndex, m.m_listRecordingKey.GetCurSel()) << "step " << step;
    ASSERT_EQ(m.m_strProduct, m.m_listProduct.GetText(m.m_listProduct.GetCurSel()));
    // Both traffic figures are derived exactly from the selections; any drift after an event fails
    // here.
    ASSERT_EQ(m.m_nTrafficG729, 29 * (WC + AC + VM) + 28 * FX) << "step " << step;
    ASSERT_EQ(m.m_nTrafficG711, 84 * (WC + AC + VM) + 28 * FX) << "step " << step;
    for (const CChoiceList* numeric :
         {&m.m_listIpPhones, &m.m_listAnalogPhones, &m.m_listAa, &m.m_listVirtualExt,
          &m.m_listTrunkCalls, &m.m_listWanCalls, &m.m_listFaxSessions, &m.m_listAaCalls,
          &m.m_listVmSessions, &m.m_listRecordingSessions}) {
        // Only the last entry's text is checked against its index: with 9 entries, entry 8 must
        // read "8".
        ASSERT_EQ(numeric->GetText(numeric->GetCount() - 1),
                  std::to_string(numeric->GetCount() - 1));
    }
}

// Each mix list's rule, to ask what it would allow now.
using BoundRule = CBoundReason (CCapacityModel::*)() const;
// Indexed by the cast of i to EChoice, so this order must follow the order of that enumeration.
const std::array<BoundRule, kMixListCount> kBoundRules = {
    &CCapacityModel::IpPhonesBound,    &CCapacityModel::AnalogPhonesBound,
    &CCapacityModel::AaBound,          &CCapacityModel::VirtualExtBound,
    &CCapacityModel::TrunkCallsBound,  &CCapacityModel::WanCallsBound,
    &CCapacityModel::FaxSessionsBound, &CCapacityModel::AaCallsBound,
    &CCapacityModel::VmSessionsBound,  &CCapacityModel::RecordingSessionsBound,
};

// Every mix list's recorded reason matches what it offers, and no list offers more than its
// rule would allow now (a range can only be left narrow, never wide).
void ExpectReasons(const CCapacityModel& m, uint64_t step) {
    for (int i = 0; i < kMixListCount; ++i) {
        const auto list = static_cast<EChoice>(i);
        const CBoundReason& r = m.BoundReason(list);
        // The highest value the list offers now, one less than its count.
        const int32_t top = ChoiceListOf(m, list).GetCount() - 1;
        ASSERT_NE(r.term, EBoundTerm::None) << "step " << step << " list " << i;
        ASSERT_EQ(r.nBound, top) << "step " << step << " list " << i;
        ASSERT_EQ(r.nValue, r.nBound) << "step " << step << " list " << i;
        const BoundRule rule = kBoundRules[static_cast<size_t>(i)];
        // The rule asked fresh must allow at least what the list offers; allowing more is exactly
        // the case WouldWiden reports.
        const int32_t now = (m.*rule)().nBound;
        ASSERT_GE(now, top) << "step " << step << " list " << i;
        ASSERT_EQ(m.WouldWiden(list), now > top) << "step " << step << " list " << i;
    }
}

// An unset variable gives 100000 steps; text strtoull cannot read gives 0, so the walk checks only
// the start.
uint64_t WalkLength() {
    const char* text = std::getenv("ORVANE_WALK_STEPS");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 100000;
}

} // namespace

TEST(PropertyWalk, RandomUserPicksKeepEveryInvariant) {
    // A fixed seed makes every failing step number reproducible.
    std::mt19937_64 rng(20261211);
    CCapacityModel model;
    CRecordingLink link;
    model.SetFormLink(&link);
    // The state right after start-up is checked as step 0.
    model.StartUp();
    ExpectInvariants(model, 0);
    ExpectReasons(model, 0);

    const uint64_t steps = WalkLength();
    for (uint64_t step = 1; step <= steps; ++step) {
        // About one step in 200 clears the form instead of picking.
        if (rng() % 200 == 0) {
            model.OnClear();
        } else {
            const WalkList& w = kWalkLists[rng() % std::size(kWalkLists)];
            CChoiceList& list = model.*w.list;
            // A skipped step still uses its number but runs no checks and clears nothing.
            if (!list.IsEnabled()) {
                continue; // a greyed list cannot be picked from
            }
            list.SetCurSel(static_cast<int32_t>(rng() % static_cast<uint64_t>(list.GetCount())));
            // Only the language entry has no handler, so its pick just changes the selection.
            if (w.event != nullptr) {
                (model.*w.event)();
            }
        }
        ExpectInvariants(model, step);
        ExpectReasons(model, step);
        // A failed ASSERT returns only from the helper that raised it, so the walk has to test for
        // it here to stop.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // Empties the link's recorded requests after each checked step, so they do not build up
        // over the walk.
        link.m_requests.clear();
    }
}
