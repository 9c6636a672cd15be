#include "ModelTestSupport.h"

#include "model/Catalogue.h"
#include "model/ModelFit.h"

#include <cstdlib>
#include <random>

namespace {

using L = ELimit;

CMix Phones(int32_t ip, int32_t an, int32_t aa, int32_t ve) {
    CMix mix;
    mix.nIpPhones = ip;
    mix.nAnalogPhones = an;
    mix.nAa = aa;
    mix.nVirtualExt = ve;
    return mix;
}

CMix WithSessions(CMix mix, int32_t tc, int32_t wc, int32_t fx, int32_t ac, int32_t vm,
                  int32_t rs) {
    mix.nTrunkCalls = tc;
    mix.nWanCalls = wc;
    mix.nFaxSessions = fx;
    mix.nAaCalls = ac;
    mix.nVmSessions = vm;
    mix.nRecordingSessions = rs;
    return mix;
}

struct FitCase {
    const char* what;
    int32_t product;
    CMix mix;
    std::vector<CLimitExceeded> exceeded; // with the smallest keys
    int32_t ipKey;                        // smallest key indices, -1 for none
    int32_t recKey;
};

// One case per limit, the budget's exact boundary with calls to the AA, and the key choice.
const FitCase kCases[] = {
    {"nothing chosen fits the smallest model", Avlo, {}, {}, 0, -1},
    {"extension pool", Elvar, Phones(0, 0, 50, 200), {{L::ExtensionPool, 250, 200}}, 0, 0},
    {"IP phones beyond the largest key",
     Elvar,
     Phones(120, 0, 0, 0),
     {{L::IpPhonesByKey, 88, 64}},
     -1,
     0},
    {"IP phones by key: smallest key that reaches", Elvar, Phones(65, 0, 0, 0), {}, 2, 0},
    {"IP phones within the basic ones take no key", Gurin, Phones(16, 0, 0, 0), {}, 0, 0},
    {"FXS ports on a model without any", Casko, Phones(0, 1, 0, 0), {{L::FxsPorts, 1, 0}}, 0, -1},
    {"trunk channels",
     Avlo,
     WithSessions(Phones(3, 0, 0, 0), 2, 0, 0, 0, 0, 0),
     {{L::TrunkChannels, 2, 1}},
     0,
     -1},
    {"fax sessions",
     Avlo,
     WithSessions(Phones(4, 0, 0, 0), 0, 0, 4, 0, 0, 0),
     {{L::FaxSessions, 4, 3}},
     0,
     -1},
    {"calls to the AA (and the budget they weigh on)",
     Elvar,
     WithSessions(Phones(0, 0, 40, 0), 0, 0, 0, 40, 0, 0),
     {{L::CallBudget, 240, 225}, {L::AaCalls, 40, 37}},
     0,
     0},
    {"VM sessions",
     Avlo,
     WithSessions(Phones(0, 0, 0, 6), 0, 0, 0, 0, 6, 0),
     {{L::VmSessions, 6, 5}},
     0,
     -1},
    {"recording beyond the largest key",
     Elvar,
     WithSessions(Phones(30, 0, 0, 0), 8, 14, 0, 0, 0, 21),
     {{L::RecordingByKey, 21, 20}},
     0,
     -1},
    {"recording on a model without recording keys",
     Avlo,
     WithSessions(Phones(2, 0, 0, 0), 1, 0, 0, 0, 0, 1),
     {{L::RecordingByKey, 1, 0}},
     0,
     -1},
    {"recording key: smallest that reaches",
     Ivrel,
     WithSessions(Phones(30, 0, 0, 0), 10, 10, 0, 0, 0, 9),
     {},
     0,
     2},
    {"trunk and WAN calls need phones",
     Elvar,
     WithSessions(Phones(2, 0, 0, 5), 1, 2, 0, 0, 0, 0),
     {{L::CallsForPhones, 3, 2}},
     0,
     0},
    {"calls and sessions need users",
     Elvar,
     WithSessions(Phones(2, 0, 0, 0), 1, 1, 1, 0, 0, 0),
     {{L::SessionsForUsers, 3, 2}},
     0,
     0},
    {"recording needs calls",
     Elvar,
     WithSessions(Phones(5, 0, 0, 0), 1, 0, 0, 0, 0, 2),
     {{L::RecordingForCalls, 2, 1}},
     0,
     1},
    {"calls to the AA need AA instances",
     Elvar,
     WithSessions(Phones(0, 0, 2, 0), 0, 0, 0, 3, 0, 0),
     {{L::AaCallsForInstances, 3, 2}},
     0,
     0},
    // Elvar, 45 calls: 5 calls to the AA beside 39 other calls and sessions fill the budget
    // exactly (5 x 39 + 6 x 5 = 5 x 45); one more of either does not fit.
    {"budget exactly full",
     Elvar,
     WithSessions(Phones(32, 2, 5, 100), 8, 26, 0, 5, 5, 0),
     {},
     0,
     0},
    {"budget: one more session",
     Elvar,
     WithSessions(Phones(32, 2, 5, 100), 8, 26, 0, 5, 6, 0),
     {{L::CallBudget, 230, 225}},
     0,
     0},
    {"budget: one more call to the AA",
     Elvar,
     WithSessions(Phones(32, 2, 6, 100), 8, 26, 0, 6, 5, 0),
     {{L::CallBudget, 231, 225}},
     0,
     0},
};

TEST(ModelFit, EachLimitWithBothNumbersAndTheSmallestKeys) {
    for (const FitCase& c : kCases) {
        const CModelFit fit = FitMix(c.mix, c.product);
        EXPECT_EQ(fit.exceeded, c.exceeded) << c.what;
        EXPECT_EQ(fit.bFits, c.exceeded.empty()) << c.what;
        EXPECT_EQ(fit.nIpPhonesKeyIndex, c.ipKey) << c.what;
        EXPECT_EQ(fit.nRecordingKeyIndex, c.recKey) << c.what;
    }
}

TEST(ModelFit, ComparesTheCurrentMixWithoutChangingIt) {
    // Ivrel, 160 IP phones by key, 100 IP phones, 10 trunk calls: only Ivrel carries them.
    CCapacityModel m;
    StartWith(m, {Product(Ivrel), IpKey(3), Ip(100), Ve(20), Tc(10), Wc(5)});
    const CCapacityModel before(m);
    const auto fits = CompareModels(m);
    EXPECT_EQ(m.m_listIpPhones.GetCurSel(), before.m_listIpPhones.GetCurSel());
    EXPECT_EQ(m.m_listProduct.GetCurSel(), Ivrel);
    EXPECT_EQ(SmallestFit(fits), Ivrel);
    EXPECT_EQ(fits[Ivrel].nIpPhonesKeyIndex, 3);
    EXPECT_TRUE(fits[Ivrel].lowered.empty());
    EXPECT_EQ(fits[Elvar].exceeded,
              (std::vector<CLimitExceeded>{{L::IpPhonesByKey, 68, 64}, {L::TrunkChannels, 10, 8}}));
    // Switching to Elvar now keeps the key index 3 only as far as Elvar goes (64) and lowers
    // the IP phones to 32 + 64 and the trunk calls to the channels.
    EXPECT_EQ(fits[Elvar].lowered, (std::vector<CLoweredChoice>{{EChoice::IpPhones, 100, 96},
                                                                {EChoice::TrunkCalls, 10, 8},
                                                                {EChoice::IpPhonesKey, 96, 64}}));
    EXPECT_FALSE(fits[Avlo].bExternalMemoryCounts);
    EXPECT_TRUE(fits[Elvar].bExternalMemoryCounts);
}

TEST(ModelFit, SwitchingCanLowerWhatFitsWithOtherKeys) {
    // Elvar without an IP key, 20 IP phones: Gurin fits with its 32 key, but switching keeps
    // the key at "0" and lowers the IP phones to Gurin's 16 basic ones.
    CCapacityModel m;
    StartWith(m, {Product(Elvar), Ip(20)});
    const CModelFit gurin = FitModel(m, Gurin);
    EXPECT_TRUE(gurin.bFits);
    EXPECT_EQ(gurin.nIpPhonesKeyIndex, 1);
    EXPECT_EQ(gurin.lowered, (std::vector<CLoweredChoice>{{EChoice::IpPhones, 20, 16}}));
}

// --- The fit rules against the real rules -------------------------------------------------

// A user's pick of value in a list: possible only where the list is enabled and offers it.
bool UserPick(CCapacityModel& m, ListMember list, EventMember event, int32_t value) {
    CChoiceList& l = m.*list;
    if (!l.IsEnabled()) {
        return l.GetCurSel() == value;
    }
    if (value < 0 || value >= l.GetCount()) {
        return false;
    }
    l.SetCurSel(value);
    (m.*event)();
    return true;
}

// A fresh model, started, switched to product, given the keys and then the mix: phones
// first, then the calls and sessions with the recording sessions after the trunk and WAN
// calls they depend on. True when every pick was offered and every number ends as asked.
bool ReachedByPicks(const CMix& mix, int32_t product, int32_t ipKey, int32_t recKey) {
    CCapacityModel m;
    m.StartUp();
    using M = CCapacityModel;
    bool ok = UserPick(m, &M::m_listProduct, &M::OnProductChanged, product) &&
              UserPick(m, &M::m_listIpPhonesKey, &M::OnIpPhonesKeyChanged, ipKey) &&
              UserPick(m, &M::m_listRecordingKey, &M::OnRecordingKeyChanged, recKey) &&
              UserPick(m, &M::m_listIpPhones, &M::OnIpPhonesChanged, mix.nIpPhones) &&
              UserPick(m, &M::m_listAnalogPhones, &M::OnAnalogPhonesChanged, mix.nAnalogPhones) &&
              UserPick(m, &M::m_listAa, &M::OnAaChanged, mix.nAa) &&
              UserPick(m, &M::m_listVirtualExt, &M::OnVirtualExtChanged, mix.nVirtualExt) &&
              UserPick(m, &M::m_listTrunkCalls, &M::OnTrunkCallsChanged, mix.nTrunkCalls) &&
              UserPick(m, &M::m_listWanCalls, &M::OnWanCallsChanged, mix.nWanCalls) &&
              UserPick(m, &M::m_listFaxSessions, &M::OnFaxSessionsChanged, mix.nFaxSessions) &&
              UserPick(m, &M::m_listAaCalls, &M::OnAaCallsChanged, mix.nAaCalls) &&
              UserPick(m, &M::m_listVmSessions, &M::OnVmSessionsChanged, mix.nVmSessions) &&
              UserPick(m, &M::m_listRecordingSessions, &M::OnRecordingSessionsChanged,
                       mix.nRecordingSessions);
    if (!ok) {
        return false;
    }
    CMix reached = MixOf(m);
    reached.nExternalMemoryIndex = mix.nExternalMemoryIndex;
    return reached == mix;
}

int32_t KeyCount(const std::vector<int32_t>& amounts) {
    // A model without the key keeps the list's single "0".
    return amounts.empty() ? 1 : static_cast<int32_t>(amounts.size());
}

// Mixes near the models' limits: a random walk of real picks on one model (a mix that fits
// it), with one number then moved by one either way half of the time.
CMix RandomMix(std::mt19937& rng) {
    std::uniform_int_distribution<int32_t> pick(0, 1 << 20);
    CCapacityModel m;
    m.StartUp();
    Apply(m, Product(pick(rng) % kProductCount));
    const Pick steps[] = {IpKey(0), RecKey(0), Ip(0), An(0), Aa(0), Ve(0),
                          Tc(0),    Wc(0),     Fx(0), Ac(0), Vm(0), Rs(0)};
    for (int i = 0; i < 40; ++i) {
        Pick p = steps[static_cast<size_t>(pick(rng)) % std::size(steps)];
        CChoiceList& list = m.*p.list;
        if (!list.IsEnabled()) {
            continue;
        }
        // Lean towards the top of each list, where the limits are.
        const int32_t top = list.GetCount() - 1;
        p.index = pick(rng) % 2 == 0 ? top : pick(rng) % (top + 1);
        Apply(m, p);
    }
    CMix mix = MixOf(m);
    if (pick(rng) % 2 == 0) {
        int32_t* values[] = {&mix.nIpPhones,         &mix.nAnalogPhones, &mix.nAa,
                             &mix.nVirtualExt,       &mix.nTrunkCalls,   &mix.nWanCalls,
                             &mix.nFaxSessions,      &mix.nAaCalls,      &mix.nVmSessions,
                             &mix.nRecordingSessions};
        int32_t& v = *values[static_cast<size_t>(pick(rng)) % std::size(values)];
        v = std::max(v + (pick(rng) % 2 == 0 ? 1 : -1), 0);
    }
    return mix;
}

int MixCount() {
    const char* text = std::getenv("ORVANE_FIT_MIXES");
    return text != nullptr ? std::atoi(text) : 500;
}

TEST(ModelFitProperty, FitsExactlyWhenUserPicksReachTheMix) {
    std::mt19937 rng(20261212);
    int nFits = 0, nChecks = 0;
    for (int n = 0; n < MixCount(); ++n) {
        const CMix mix = RandomMix(rng);
        for (int32_t product = 0; product < kProductCount; ++product) {
            const ProductRow& row = Catalogue()[static_cast<size_t>(product)];
            const int32_t ipKeys = KeyCount(row.ipPhonesKeyAmounts);
            const int32_t recKeys = KeyCount(row.recordingKeyAmounts);
            // Any keys: the fit rules and the real rules agree.
            const int32_t ipKey = static_cast<int32_t>(rng() % static_cast<unsigned>(ipKeys));
            const int32_t recKey = static_cast<int32_t>(rng() % static_cast<unsigned>(recKeys));
            const bool bFits = ExceededLimitsWithKeys(mix, product, ipKey, recKey).empty();
            ASSERT_EQ(bFits, ReachedByPicks(mix, product, ipKey, recKey))
                << "mix " << n << " on model " << product << " with keys " << ipKey << ", "
                << recKey;
            ++nChecks;
            // The smallest keys reach it, and one step smaller does not.
            const CModelFit fit = FitMix(mix, product);
            if (!fit.bFits) {
                continue;
            }
            ++nFits;
            const int32_t rec = std::max(fit.nRecordingKeyIndex, 0);
            ASSERT_TRUE(ReachedByPicks(mix, product, fit.nIpPhonesKeyIndex, rec)) << n;
            if (fit.nIpPhonesKeyIndex > 0) {
                ASSERT_FALSE(ReachedByPicks(mix, product, fit.nIpPhonesKeyIndex - 1, rec)) << n;
            }
            if (fit.nRecordingKeyIndex > 0) {
                ASSERT_FALSE(ReachedByPicks(mix, product, fit.nIpPhonesKeyIndex, rec - 1)) << n;
            }
        }
    }
    // Both outcomes must have come up, or the property says little.
    EXPECT_GT(nFits, nChecks / 10);
    EXPECT_LT(nFits, nChecks - nChecks / 10);
}

} // namespace
