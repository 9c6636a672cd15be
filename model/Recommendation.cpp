#include "model/Recommendation.h"

#include <algorithm>

namespace {

bool HasRoom(const std::vector<CBudget>& budgets) {
    return std::none_of(budgets.begin(), budgets.end(), AboveHeadroom);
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
    return BudgetsOf(e.grown, nProduct, IpPhonesKeyAmount(keys), RecordingKeyAmount(keys));
}

CRecommendation Recommend(const CRequirementEvaluation& e) {
    CRecommendation out;
    out.bMargin = e.grown != e.requirement;
    out.nNearest = e.nNearest;
    if (e.nSmallestWithMargin >= 0) {
        out.nProduct = e.nSmallestWithMargin;
        out.bCarriesGrown = true;
    } else if (e.nSmallestToday >= 0) {
        out.nProduct = e.nSmallestToday;
    }
    if (out.nProduct < 0) {
        return out;
    }
    const CRequirementRow& row = e.rows[static_cast<size_t>(out.nProduct)];
    const CModelFit& keys = out.bCarriesGrown ? row.withMargin : row.today;
    out.nIpPhonesKey = IpPhonesKeyAmount(keys);
    out.nRecordingKey = RecordingKeyAmount(keys);
    out.nIpPhonesKeyIndex = IpPhonesKeyIndexFor(keys);
    out.nRecordingKeyIndex = RecordingKeyIndexFor(keys);
    out.nTodayIpPhonesKey = IpPhonesKeyAmount(row.today);
    out.nTodayRecordingKey = RecordingKeyAmount(row.today);
    out.budgets = BudgetsOf(e.grown, out.nProduct, out.nIpPhonesKey, out.nRecordingKey);
    std::copy_if(out.budgets.begin(), out.budgets.end(), std::back_inserter(out.tight),
                 AboveHeadroom);
    // Room is judged on the requirement the answer carries: grown where it carries that.
    for (int32_t i = out.nProduct; i < kProductCount; ++i) {
        const CRequirementRow& r = e.rows[static_cast<size_t>(i)];
        const bool bCarries = out.bCarriesGrown ? r.withMargin.bFits : r.today.bFits;
        if (!bCarries) {
            continue;
        }
        const CModelFit& k = out.bCarriesGrown ? r.withMargin : r.today;
        const CMix& mix = out.bCarriesGrown ? e.grown : e.requirement;
        if (HasRoom(BudgetsOf(mix, i, IpPhonesKeyAmount(k), RecordingKeyAmount(k)))) {
            out.nRoomy = i;
            break;
        }
    }
    return out;
}
