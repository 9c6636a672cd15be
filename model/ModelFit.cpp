/*
 * Checks a mix against each catalogue model without touching the form. MixOf reads the lists'
 * indices, and LimitsOf pairs each need with its allowance. FitMix picks the smallest sufficient
 * keys before ExceededLimits filters the pairs. FitModel adds what a real switch would lower, and
 * SmallestFit takes the first product index that fits.
 */
#include "model/ModelFit.h"

#include "model/Catalogue.h"
#include "model/MixFields.h"

#include <algorithm>

namespace {

// The first key index whose amount reaches nNeeded; -1 when none does.
int32_t SmallestKey(const std::vector<int32_t>& amounts, int32_t nNeeded) {
    // Takes the first index that reaches the need. With amounts {0, 8, 16}, a need of 5 gives
    // index 1, and a need of 0 gives index 0.
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] >= nNeeded) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t LargestAmount(const std::vector<int32_t>& amounts) {
    // An empty key list adds 0, so a model without keys is judged on its basic capacity alone.
    return amounts.empty() ? 0 : amounts.back();
}

} // namespace

CMix MixOf(const CCapacityModel& m) {
    CMix mix;
    for (const CMixField& field : kMixFields) {
        // Each mix number is the list's current index, reached through the member pointers of
        // kMixFields. bWanG729 stays false, so a mix read from the form needs no G.729 channels.
        mix.*field.value = (m.*field.list).GetCurSel();
    }
    mix.nExternalMemoryIndex = m.m_listExternalMemory.GetCurSel();
    return mix;
}

int32_t G729Needed(const CMix& mix) {
    return mix.bWanG729 ? mix.nWanCalls : 0;
}

std::vector<CLimitExceeded> LimitsOf(const CMix& mix, int32_t nProduct, int32_t nKeyIpPhones,
                                     int32_t nKeyRecording, int32_t nKeyG729) {
    const ProductRow* row = FindProduct(nProduct);
    // An unknown product yields no limits, so ExceededLimits reports it as fitting.
    if (row == nullptr) {
        return {};
    }
    const int32_t IP = mix.nIpPhones, AN = mix.nAnalogPhones, AA = mix.nAa;
    const int32_t VE = mix.nVirtualExt, TC = mix.nTrunkCalls, WC = mix.nWanCalls;
    const int32_t FX = mix.nFaxSessions, AC = mix.nAaCalls, VM = mix.nVmSessions;
    const int32_t RS = mix.nRecordingSessions;

    // For example, 3 trunk calls, 2 WAN calls and 1 AA call give 5*5 + 6 = 31 fifths against 5
    // times maxCalls.
    return {
        {ELimit::ExtensionPool, IP + AN + AA + VE, row->virtualExtMax},
        {ELimit::IpPhones, IP, row->ipPhonesBasic + nKeyIpPhones},
        {ELimit::FxsPorts, AN, row->fxsPorts},
        // A call to the AA weighs 1.2: counted in fifths, the budget is exact in integers.
        {ELimit::CallBudget, 5 * (TC + WC + FX + VM + RS) + 6 * AC, 5 * row->maxCalls},
        {ELimit::TrunkChannels, TC, row->trunkChannels},
        {ELimit::FaxSessions, FX, row->maxFaxSessions},
        {ELimit::AaCalls, AC, row->maxAaCalls},
        {ELimit::VmSessions, VM, row->maxVmSessions},
        {ELimit::RecordingSessions, RS, nKeyRecording},
        {ELimit::CallsForPhones, TC + WC, IP + AN},
        {ELimit::SessionsForUsers, TC + WC + FX + VM, IP + AN + VE},
        {ELimit::RecordingForCalls, RS, TC + WC},
        {ELimit::AaCallsForInstances, AC, AA},
        {ELimit::G729Channels, G729Needed(mix), row->g729Basic + nKeyG729},
    };
}

std::vector<CLimitExceeded> ExceededLimits(const CMix& mix, int32_t nProduct, int32_t nKeyIpPhones,
                                           int32_t nKeyRecording, int32_t nKeyG729) {
    std::vector<CLimitExceeded> out =
        LimitsOf(mix, nProduct, nKeyIpPhones, nKeyRecording, nKeyG729);
    // Only strictly exceeded limits remain: a need equal to its allowance fits.
    std::erase_if(out, [](const CLimitExceeded& e) { return e.nNeeded <= e.nAllowed; });
    return out;
}

std::vector<CLimitExceeded> ExceededLimitsWithKeys(const CMix& mix, int32_t nProduct,
                                                   int32_t nIpPhonesKeyIndex,
                                                   int32_t nRecordingKeyIndex) {
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        return {};
    }
    // KeyAmountAt turns each index into the amount its key adds. G.729 keeps the default key
    // amount of 0.
    return ExceededLimits(mix, nProduct, KeyAmountAt(row->ipPhonesKeyAmounts, nIpPhonesKeyIndex),
                          KeyAmountAt(row->recordingKeyAmounts, nRecordingKeyIndex));
}

CModelFit FitMix(const CMix& mix, int32_t nProduct) {
    CModelFit fit;
    fit.nProduct = nProduct;
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        return fit;
    }
    fit.bExternalMemoryCounts = row->externalMemory;

    // Only IP phones above the basic ones need a key. With 16 basic phones, 20 phones ask for a
    // key of at least 4, while 10 phones ask for 0.
    const int32_t nIpNeeded = std::max(mix.nIpPhones - row->ipPhonesBasic, 0);
    fit.nIpPhonesKeyIndex = SmallestKey(row->ipPhonesKeyAmounts, nIpNeeded);
    fit.nRecordingKeyIndex = SmallestKey(row->recordingKeyAmounts, mix.nRecordingSessions);
    fit.nG729KeyIndex =
        SmallestKey(row->g729KeyAmounts, std::max(G729Needed(mix) - row->g729Basic, 0));

    // Where no key is enough, the largest one is assumed and the key itself is the limit.
    const int32_t nKeyIp = fit.nIpPhonesKeyIndex >= 0
                               ? KeyAmountAt(row->ipPhonesKeyAmounts, fit.nIpPhonesKeyIndex)
                               : LargestAmount(row->ipPhonesKeyAmounts);
    const int32_t nKeyRec = fit.nRecordingKeyIndex >= 0
                                ? KeyAmountAt(row->recordingKeyAmounts, fit.nRecordingKeyIndex)
                                : LargestAmount(row->recordingKeyAmounts);
    const int32_t nKeyG729 = fit.nG729KeyIndex >= 0
                                 ? KeyAmountAt(row->g729KeyAmounts, fit.nG729KeyIndex)
                                 : LargestAmount(row->g729KeyAmounts);
    // The two key limits take their ByKey form. IP phones are restated as the phones above basic
    // against the key, because LimitsOf compared all phones against basic plus key.
    for (const CLimitExceeded& e : ExceededLimits(mix, nProduct, nKeyIp, nKeyRec, nKeyG729)) {
        if (e.limit == ELimit::IpPhones) {
            fit.exceeded.push_back({ELimit::IpPhonesByKey, nIpNeeded, nKeyIp});
        } else if (e.limit == ELimit::RecordingSessions) {
            fit.exceeded.push_back({ELimit::RecordingByKey, e.nNeeded, e.nAllowed});
        } else {
            fit.exceeded.push_back(e);
        }
    }
    fit.bFits = fit.exceeded.empty();
    return fit;
}

CModelFit FitModel(const CCapacityModel& model, int32_t nProduct) {
    CModelFit fit = FitMix(MixOf(model), nProduct);
    fit.lowered = LoweredBySwitch(model, nProduct);
    return fit;
}

std::array<CModelFit, kProductCount> CompareModels(const CCapacityModel& model) {
    std::array<CModelFit, kProductCount> fits;
    for (int32_t i = 0; i < kProductCount; ++i) {
        fits[static_cast<size_t>(i)] = FitModel(model, i);
    }
    return fits;
}

int32_t SmallestFit(const std::array<CModelFit, kProductCount>& fits) {
    for (const CModelFit& fit : fits) {
        if (fit.bFits) {
            return fit.nProduct;
        }
    }
    return -1;
}

std::vector<CLoweredChoice> LoweredBySwitch(const CCapacityModel& model, int32_t nProduct) {
    // The real model change, as a user's pick in the product list runs it, on a copy that
    // reaches no form.
    CCapacityModel copy(model);
    // Without a form link, the copy's product change stays off the form. The product is set before
    // OnProductChanged, just as a user's pick runs.
    copy.SetFormLink(nullptr);
    copy.m_listProduct.SetCurSel(nProduct);
    copy.OnProductChanged();

    // The snapshot comes from the untouched original, so each entry is a choice the switch would
    // lower, with its old and new number.
    return LoweredSince(TakeChoices(model), copy);
}
