#include "model/Recommendation.h"

#include <algorithm>

namespace {

bool HasRoom(const std::vector<CBudget>& budgets) {
    return std::none_of(budgets.begin(), budgets.end(), AboveHeadroom);
}

// The amounts of a key list from the fit's own up (only 0 for a model without the list).
std::vector<int32_t> AmountsFrom(const std::vector<int32_t>& amounts, int32_t nAmount) {
    std::vector<int32_t> out;
    for (const int32_t n : amounts) {
        if (n >= nAmount) {
            out.push_back(n);
        }
    }
    if (out.empty()) {
        out.push_back(nAmount);
    }
    return out;
}

struct CKeys {
    int32_t nIpPhones = 0;
    int32_t nRecording = 0;
    int32_t nG729 = 0;
};

// The keys from the fit's up that give model nProduct room on mix, the fewest steps of
// licence first; false where even its largest licences leave a budget above 80 %.
bool RoomyKeys(const CMix& mix, int32_t nProduct, const CModelFit& fit, CKeys* pKeys) {
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        return false;
    }
    const std::vector<int32_t> ip = AmountsFrom(row->ipPhonesKeyAmounts, IpPhonesKeyAmount(fit));
    const std::vector<int32_t> rec = AmountsFrom(row->recordingKeyAmounts, RecordingKeyAmount(fit));
    const std::vector<int32_t> g729 = AmountsFrom(row->g729KeyAmounts, G729KeyAmount(fit));
    // A budget no licence widens settles it at once (the common case over many sites).
    if (!HasRoom(BudgetsOf(mix, nProduct, ip.back(), rec.back(), g729.back()))) {
        return false;
    }
    const size_t nMostSteps = ip.size() + rec.size() + g729.size();
    for (size_t nSteps = 0; nSteps < nMostSteps; ++nSteps) {
        for (size_t i = 0; i < ip.size() && i <= nSteps; ++i) {
            for (size_t r = 0; r < rec.size() && i + r <= nSteps; ++r) {
                const size_t g = nSteps - i - r;
                if (g >= g729.size()) {
                    continue;
                }
                if (HasRoom(BudgetsOf(mix, nProduct, ip[i], rec[r], g729[g]))) {
                    *pKeys = {ip[i], rec[r], g729[g]};
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

bool AboveHeadroom(const CBudget& budget) {
    return static_cast<int64_t>(budget.nUsed) * 5 > static_cast<int64_t>(budget.nAllowed) * 4;
}

const CModelFit& KeysFitOf(const CRequirementRow& row) {
    return row.today.bFits && !row.withMargin.bFits ? row.today : row.withMargin;
}

std::vector<CBudget> AnswerBudgets(const CRequirementEvaluation& e, int32_t nProduct) {
    const CRequirementRow& row = e.rows[static_cast<size_t>(nProduct)];
    const CModelFit& keys = KeysFitOf(row);
    return BudgetsOf(e.grown, nProduct, IpPhonesKeyAmount(keys), RecordingKeyAmount(keys),
                     G729KeyAmount(keys));
}

CRecommendation Recommend(const CRequirementEvaluation& e) {
    CRecommendation out;
    out.bMargin = e.grown != e.requirement;
    if (e.nSmallestWithMargin >= 0) {
        out.nProduct = e.nSmallestWithMargin;
        out.bCarriesGrown = true;
    } else if (e.nSmallestToday >= 0) {
        out.nProduct = e.nSmallestToday;
    }
    if (out.nProduct < 0) {
        out.nNearest = e.nNearest;
        return out;
    }
    const CRequirementRow& row = e.rows[static_cast<size_t>(out.nProduct)];
    const CModelFit& keys = out.bCarriesGrown ? row.withMargin : row.today;
    out.nIpPhonesKey = IpPhonesKeyAmount(keys);
    out.nRecordingKey = RecordingKeyAmount(keys);
    out.nG729Key = G729KeyAmount(keys);
    out.nIpPhonesKeyIndex = IpPhonesKeyIndexFor(keys);
    out.nRecordingKeyIndex = RecordingKeyIndexFor(keys);
    out.nG729KeyIndex = G729KeyIndexFor(keys);
    out.nTodayIpPhonesKey = IpPhonesKeyAmount(row.today);
    out.nTodayRecordingKey = RecordingKeyAmount(row.today);
    out.nTodayG729Key = G729KeyAmount(row.today);
    out.budgets =
        BudgetsOf(e.grown, out.nProduct, out.nIpPhonesKey, out.nRecordingKey, out.nG729Key);
    std::copy_if(out.budgets.begin(), out.budgets.end(), std::back_inserter(out.tight),
                 AboveHeadroom);
    // Room is judged on the requirement the answer carries: grown where it carries that. A
    // larger licence is the cheaper way to room than a larger model.
    for (int32_t i = out.nProduct; i < kProductCount; ++i) {
        const CRequirementRow& r = e.rows[static_cast<size_t>(i)];
        const bool bCarries = out.bCarriesGrown ? r.withMargin.bFits : r.today.bFits;
        if (!bCarries) {
            continue;
        }
        const CModelFit& k = out.bCarriesGrown ? r.withMargin : r.today;
        const CMix& mix = out.bCarriesGrown ? e.grown : e.requirement;
        CKeys roomy;
        if (RoomyKeys(mix, i, k, &roomy)) {
            out.nRoomy = i;
            out.nRoomyIpPhonesKey = roomy.nIpPhones;
            out.nRoomyRecordingKey = roomy.nRecording;
            out.nRoomyG729Key = roomy.nG729;
            break;
        }
    }
    return out;
}
