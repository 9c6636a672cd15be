/*
 * Tests of the capacity model's reasons for each list's bound, of the choices a product change
 * lowers, and of the call budget in use. Each test starts a fresh CCapacityModel from a set of
 * picks with StartWith, then queries the model. BoundReason gives a list's bound, the term that
 * set it and the figures that term read. TakeChoices and LoweredSince compare the choices before
 * and after Apply. BudgetUseOf totals the call budget, the extension pool and the IP phones
 * allowed.
 */
#include "ModelTestSupport.h"

#include "model/BudgetUse.h"
#include "model/LoweredChoices.h"

namespace {

using E = EChoice;

// One worked case: the picks made from start-up, the list looked at, and the bound and term
// expected for it.
struct BoundCase {
    const char* what;
    std::initializer_list<Pick> picks;
    EChoice list;
    int32_t bound;
    EBoundTerm term;
};

} // namespace

// The worked cases of the mix rules: each list's bound and the term that set it.
TEST(BoundReason, NamesTheTermThatSetEachBound) {
    using T = EBoundTerm;
    // Case names give the arithmetic. For "exact budget 12 - 1 - 1 - 6", five AA calls cost 6 of
    // the budget of 12, which leaves 4 VM sessions after one trunk and one WAN call. "10 / 1.2"
    // comes down to 8.
    const BoundCase cases[] = {
        {"start-up IP phones: the licence", {}, E::IpPhones, 8, T::IpPhoneLicence},
        {"start-up analog phones: the FXS ports", {}, E::AnalogPhones, 2, T::FxsPorts},
        {"start-up AA: the pool", {}, E::Aa, 100, T::ExtensionPool},
        {"start-up trunk calls: no phones", {}, E::TrunkCalls, 0, T::PhonesLessCalls},
        {"start-up fax: no users", {}, E::FaxSessions, 0, T::UsersLessSessions},
        {"start-up calls to the AA: no AA", {}, E::AaCalls, 0, T::AaInstances},
        {"start-up recording: no key", {}, E::RecordingSessions, 0, T::RecordingKey},
        {"pool shared out", {Ip(8), An(2), Ve(90)}, E::Aa, 0, T::ExtensionPool},
        {"Casko has no FXS ports", {Product(Casko)}, E::AnalogPhones, 0, T::FxsPorts},
        {"one trunk channel", {Ip(3), An(2)}, E::TrunkCalls, 1, T::TrunkChannels},
        {"WAN calls: phones", {Ip(3), An(2)}, E::WanCalls, 5, T::PhonesLessCalls},
        {"WAN calls: phones less trunk", {Ip(3), An(2), Tc(1)}, E::WanCalls, 4, T::PhonesLessCalls},
        {"weighted calls to the AA (30.4)",
         {Product(Ivrel), IpKey(5), Ip(32), An(2), Ve(100), Aa(10), Fx(10), Vm(20), Ac(3)},
         E::WanCalls,
         30,
         T::CallBudget},
        {"weighted calls to the AA (22)",
         {Product(Ivrel), IpKey(5), Ip(32), An(2), Ve(100), Aa(10), Fx(10), Vm(20), Ac(10)},
         E::WanCalls,
         22,
         T::CallBudget},
        {"calls to the AA: instances",
         {Product(Ivrel), IpKey(5), Ip(32), An(2), Ve(100), Aa(5), Tc(10), Wc(20), Fx(4), Vm(20)},
         E::AaCalls,
         5,
         T::AaInstances},
        {"calls to the AA: budget (10 / 1.2)",
         {Product(Ivrel), IpKey(5), Ip(32), An(2), Ve(100), Aa(12), Tc(10), Wc(20), Fx(4), Vm(20)},
         E::AaCalls,
         8,
         T::CallBudget},
        {"exact budget 12 - 1 - 1 - 6",
         {Ip(3), An(2), Ve(2), Aa(5), Tc(1), Wc(1), Ac(5)},
         E::VmSessions,
         4,
         T::CallBudget},
        {"thirty trunk channels",
         {Product(Ivrel), Ip(32), An(2)},
         E::TrunkCalls,
         30,
         T::TrunkChannels},
        {"WAN calls: 34 phones",
         {Product(Ivrel), Ip(32), An(2)},
         E::WanCalls,
         34,
         T::PhonesLessCalls},
        {"recording: trunk and WAN calls",
         {Product(Elvar), RecKey(3), Ip(32), An(2), Tc(2), Wc(3)},
         E::RecordingSessions,
         5,
         T::CallsToRecord},
        {"recording: the key",
         {Product(Elvar), RecKey(3), Ip(32), An(2), Ve(50), Tc(8), Wc(20)},
         E::RecordingSessions,
         12,
         T::RecordingKey},
        {"fax: the model's maximum",
         {Product(Ivrel), Ip(32), An(2)},
         E::FaxSessions,
         10,
         T::MaxFaxSessions},
        {"VM: the model's maximum", {Ip(8), An(2), Ve(50)}, E::VmSessions, 5, T::MaxVmSessions},
    };
    // For each case, the reason's bound and value must match the top of the list actually built. A
    // list built straight from start-up must not be waiting to widen.
    for (const BoundCase& c : cases) {
        CCapacityModel model;
        StartWith(model, c.picks);
        const CBoundReason& r = model.BoundReason(c.list);
        EXPECT_EQ(r.nBound, c.bound) << c.what;
        EXPECT_EQ(Top(ChoiceListOf(model, c.list)), c.bound) << c.what;
        EXPECT_EQ(r.term, c.term) << c.what;
        EXPECT_EQ(r.nValue, c.bound) << c.what;
        EXPECT_FALSE(model.WouldWiden(c.list)) << c.what;
    }
}

// The terms a sentence needs come with the reason, as the rule read them.
TEST(BoundReason, KeepsTheFiguresOfItsTerm) {
    CCapacityModel model;
    StartWith(model, {Ip(3), An(2), Ve(2), Aa(5), Tc(1), Wc(1), Ac(5)});
    const CBoundReason& vm = model.BoundReason(E::VmSessions);
    // The figures the call-budget rule read: its capacity, and the trunk, WAN and AA calls it took
    // off.
    EXPECT_EQ(vm.nCapacity, 12);
    EXPECT_EQ(vm.seen[E::TrunkCalls], 1);
    EXPECT_EQ(vm.seen[E::WanCalls], 1);
    EXPECT_EQ(vm.seen[E::AaCalls], 5);

    // A second set of picks, started on the same model, for the IP phone licence: capacity 32 with
    // a key part of 64.
    StartWith(model, {Product(Ivrel), IpKey(2)});
    const CBoundReason& ip = model.BoundReason(E::IpPhones);
    EXPECT_EQ(ip.term, EBoundTerm::IpPhoneLicence);
    EXPECT_EQ(ip.nCapacity, 32);
    EXPECT_EQ(ip.nKeyPart, 64);
}

// A list rebuilt before a choice it reads dropped keeps its old reason, and says it would
// widen; the next rebuild widens it and records the new reason.
TEST(BoundReason, RangeLeftNarrowKeepsTheReasonItWasBuiltWith) {
    CCapacityModel model;
    // The last Ip(2) cuts the IP phones after the VM list was built. Trunk calls drop from 4 to 2,
    // but VM keeps the bound of 2 it got while trunk calls were still 4.
    StartWith(model, {Product(Ivrel), Ip(6), Ve(4), Tc(4), Vm(4), Ip(2)});
    const CBoundReason& vm = model.BoundReason(E::VmSessions);
    EXPECT_EQ(vm.nBound, 2);
    EXPECT_EQ(vm.term, EBoundTerm::UsersLessSessions);
    EXPECT_EQ(vm.seen[E::TrunkCalls], 4);
    EXPECT_EQ(model.m_listTrunkCalls.GetCurSel(), 2);
    EXPECT_TRUE(model.WouldWiden(E::VmSessions));
    // VM's rule reads trunk calls, so VM's range can go stale when trunk calls change. It does not
    // read its own list.
    EXPECT_TRUE(RuleReads(E::VmSessions, E::TrunkCalls));
    EXPECT_FALSE(RuleReads(E::VmSessions, E::VmSessions));

    // Any later choice rebuilds the lists. VM then reads 2 trunk calls and widens to 4.
    Apply(model, Aa(1));
    EXPECT_EQ(model.BoundReason(E::VmSessions).nBound, 4);
    EXPECT_EQ(model.BoundReason(E::VmSessions).seen[E::TrunkCalls], 2);
    EXPECT_FALSE(model.WouldWiden(E::VmSessions));
}

TEST(LoweredChoices, TheModelChangeLowersPhonesAndSessions) {
    CCapacityModel model;
    StartWith(model, {Product(Ivrel), IpKey(5), Ip(20), An(2), Ve(50), Aa(5), Tc(10), Wc(5), Fx(3),
                      Ac(4), Vm(6)});
    // Snapshot taken on Ivrel. Each expected entry is a list with its value before and after the
    // change to Avlo, in the order LoweredSince gives them.
    const CChoiceSnapshot before = TakeChoices(model);
    Apply(model, Product(Avlo));
    const std::vector<CLoweredChoice> expected = {
        {E::IpPhones, 20, 16}, {E::TrunkCalls, 10, 1}, {E::FaxSessions, 3, 0},
        {E::AaCalls, 4, 0},    {E::VmSessions, 6, 0},  {E::IpPhonesKey, 160, 8},
    };
    EXPECT_EQ(LoweredSince(before, model), expected);

    // Back to Ivrel: ranges widen, nothing is lowered.
    const CChoiceSnapshot onAvlo = TakeChoices(model);
    // Going back to a larger product only widens the ranges. The values lowered on Avlo stay as
    // they are.
    Apply(model, Product(Ivrel));
    EXPECT_TRUE(LoweredSince(onAvlo, model).empty());
}

TEST(BudgetUse, CountsTheCallBudgetInFifthsExactly) {
    CCapacityModel model;
    StartWith(model, {Ip(3), An(2), Ve(2), Aa(5), Tc(1), Wc(1), Ac(5), Vm(4)});
    // The budget is counted in fifths so that the 1.2 weight of an AA call stays exact. Five AA
    // calls at 6 fifths each, plus six other calls at 5 fifths each, make 60 fifths.
    const CBudgetUse use = BudgetUseOf(model);
    EXPECT_EQ(use.nCallsInUseFifths, 5 * 6 + 6 * 5); // 12.0 of 12
    EXPECT_EQ(use.nPoolInUse, 12);
    EXPECT_EQ(use.nIpPhonesAllowed, 8);
}
