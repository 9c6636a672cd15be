/*
 * EvaluateRequirement measures every catalogue model against a mix in two forms, as given and
 * grown by a margin. For each model it records the FitMix results, the budgets and limits at the
 * keys each fit resolves to, and the Erlangs carried at the grade. It then picks the first model
 * that fits, or the nearest one when none fits today. The key helpers turn a fit's key index into
 * an index or amount, using the list's last entry when the index is negative. Carried traffic
 * depends only on the grade, so it is cached per thread and rebuilt only when the grade changes.
 */
#include "model/RequirementFit.h"

#include "model/ErlangB.h"

#include <cmath>
#include <limits>

namespace {

// A negative index means no key was enough, so the list's last entry is used: index -1 with
// amounts {8, 16, 32} gives 2. An empty list gives -1 whatever the index.
int32_t KeyIndexOrLargest(int32_t nIndex, const std::vector<int32_t>& amounts) {
    if (amounts.empty()) {
        return -1;
    }
    return nIndex >= 0 ? nIndex : static_cast<int32_t>(amounts.size()) - 1;
}

int32_t AmountOrLargest(int32_t nIndex, const std::vector<int32_t>& amounts) {
    const int32_t i = KeyIndexOrLargest(nIndex, amounts);
    // A model with an empty key list stands for amount 0.
    return i < 0 ? 0 : amounts[static_cast<size_t>(i)];
}

// How far beyond its allowance the worst exceeded limit goes, as needed / allowed; a limit of
// nothing counts as far beyond any other.
double WorstOvershoot(const std::vector<CLimitExceeded>& exceeded) {
    double worst = 0.0;
    for (const CLimitExceeded& e : exceeded) {
        // Needing 30 where 20 are allowed gives 1.5. A zero or negative allowance ranks above
        // every finite overshoot.
        const double ratio = e.nAllowed > 0 ? static_cast<double>(e.nNeeded) / e.nAllowed
                                            : std::numeric_limits<double>::infinity();
        worst = std::max(worst, ratio);
    }
    return worst;
}

// Ranks models by how many limits their fit exceeds, then by worst overshoot. The strict
// comparisons keep the earlier index on a full tie, so the smaller model wins.
int32_t Nearest(const std::array<CRequirementRow, kProductCount>& rows,
                CModelFit CRequirementRow::*fit) {
    int32_t best = -1;
    for (int32_t i = 0; i < kProductCount; ++i) {
        const std::vector<CLimitExceeded>& e = (rows[static_cast<size_t>(i)].*fit).exceeded;
        // The first row only seeds the comparison.
        if (best < 0) {
            best = i;
            continue;
        }
        const std::vector<CLimitExceeded>& b = (rows[static_cast<size_t>(best)].*fit).exceeded;
        if (e.size() < b.size() ||
            (e.size() == b.size() && WorstOvershoot(e) < WorstOvershoot(b))) {
            best = i;
        }
    }
    return best;
}

// What each model's trunk channels and max calls carry at a grade depends on the grade alone
// and costs an Erlang B search: a run sizing many sites at one grade computes it once.
struct CCarried {
    // -1 never matches a grade, because EvaluateRequirement only passes grades inside (0, 1). The
    // first call therefore always fills the arrays.
    double dGrade = -1.0;
    std::array<double, kProductCount> trunk{};
    std::array<double, kProductCount> calls{};
};

const CCarried& CarriedAt(double dGrade) {
    // Each thread has its own cache, so threads evaluating different grades never overwrite each
    // other's arrays. A later call on the same thread with another grade overwrites the referenced
    // object.
    thread_local CCarried cache;
    if (cache.dGrade != dGrade) {
        for (size_t i = 0; i < cache.trunk.size(); ++i) {
            // Catalogue position i is taken as product index i, which is how EvaluateRequirement
            // reads trunk[i] and calls[i].
            const ProductRow& product = Catalogue()[i];
            cache.trunk[i] = ErlangBCarried(product.trunkChannels, dGrade);
            cache.calls[i] = ErlangBCarried(product.maxCalls, dGrade);
        }
        cache.dGrade = dGrade;
    }
    return cache;
}

// Budgets are measured against the key amounts the fit stands for, and those fall back to the
// largest key when none was enough.
std::vector<CBudget> BudgetsWithKeys(const CMix& mix, const CModelFit& fit) {
    return BudgetsOf(mix, fit.nProduct, IpPhonesKeyAmount(fit), RecordingKeyAmount(fit),
                     G729KeyAmount(fit));
}

} // namespace

int32_t IpPhonesKeyAmount(const CModelFit& fit) {
    const ProductRow* row = FindProduct(fit.nProduct);
    // An unknown product yields amount 0.
    return row == nullptr ? 0 : AmountOrLargest(fit.nIpPhonesKeyIndex, row->ipPhonesKeyAmounts);
}

int32_t RecordingKeyAmount(const CModelFit& fit) {
    const ProductRow* row = FindProduct(fit.nProduct);
    return row == nullptr ? 0 : AmountOrLargest(fit.nRecordingKeyIndex, row->recordingKeyAmounts);
}

int32_t G729KeyAmount(const CModelFit& fit) {
    const ProductRow* row = FindProduct(fit.nProduct);
    return row == nullptr ? 0 : AmountOrLargest(fit.nG729KeyIndex, row->g729KeyAmounts);
}

int32_t G729KeyIndexFor(const CModelFit& fit) {
    const ProductRow* row = FindProduct(fit.nProduct);
    // Yields -1 for an unknown product or an empty key list.
    return row == nullptr ? -1 : KeyIndexOrLargest(fit.nG729KeyIndex, row->g729KeyAmounts);
}

int32_t IpPhonesKeyIndexFor(const CModelFit& fit) {
    const ProductRow* row = FindProduct(fit.nProduct);
    return row == nullptr ? -1 : KeyIndexOrLargest(fit.nIpPhonesKeyIndex, row->ipPhonesKeyAmounts);
}

int32_t RecordingKeyIndexFor(const CModelFit& fit) {
    const ProductRow* row = FindProduct(fit.nProduct);
    return row == nullptr ? -1
                          : KeyIndexOrLargest(fit.nRecordingKeyIndex, row->recordingKeyAmounts);
}

CMix RequirementOf(const CSizingRequest& request) {
    CMix mix = request.requirement;
    // G.729 is set only when the request has a link and its codec is G.729. In every other case it
    // is forced false, whatever the request's own requirement held.
    mix.bWanG729 = request.link.has_value() && request.link->stack.codec == ECodec::G729;
    return mix;
}

CRequirementEvaluation EvaluateRequest(const CSizingRequest& request) {
    return EvaluateRequirement(RequirementOf(request), request.nMarginPercent,
                               request.traffic.dGrade);
}

CRequirementEvaluation EvaluateRequirement(const CMix& requirement, int32_t nMarginPercent,
                                           double dGrade) {
    CRequirementEvaluation out;
    out.requirement = requirement;
    // An out-of-range margin falls back to 0, which leaves the grown mix equal to the requirement.
    out.nMarginPercent =
        nMarginPercent >= 0 && nMarginPercent <= kMarginMaxPercent ? nMarginPercent : 0;
    // NaN, infinity, 0, 1 and anything outside that range fall back to 0.01.
    out.dGrade = std::isfinite(dGrade) && dGrade > 0.0 && dGrade < 1.0 ? dGrade : 0.01;
    out.grown = WithMargin(requirement, out.nMarginPercent);
    // When the margin leaves the mix unchanged (for example at 0 %), today's fit and budgets are
    // reused instead of running FitMix again.
    const bool bGrows = out.grown != requirement;
    const CCarried& carried = CarriedAt(out.dGrade);
    for (int32_t i = 0; i < kProductCount; ++i) {
        CRequirementRow& row = out.rows[static_cast<size_t>(i)];
        row.today = FitMix(requirement, i);
        row.withMargin = bGrows ? FitMix(out.grown, i) : row.today;
        row.budgets = BudgetsWithKeys(requirement, row.today);
        row.budgetsWithMargin = bGrows ? BudgetsWithKeys(out.grown, row.withMargin) : row.budgets;
        // Limits are computed only at today's keys, not at the grown fit's keys.
        row.limits = LimitsOf(requirement, i, IpPhonesKeyAmount(row.today),
                              RecordingKeyAmount(row.today), G729KeyAmount(row.today));
        row.dTrunkCarried = carried.trunk[static_cast<size_t>(i)];
        row.dCallsCarried = carried.calls[static_cast<size_t>(i)];
        // The loop runs in catalogue order, so the first fit recorded is the smallest model that
        // fits.
        if (row.today.bFits && out.nSmallestToday < 0) {
            out.nSmallestToday = i;
        }
        if (row.withMargin.bFits && out.nSmallestWithMargin < 0) {
            out.nSmallestWithMargin = i;
        }
    }
    // nNearest stays -1 whenever some model fits today. The grown case is computed on demand
    // through NearestAtMargin.
    if (out.nSmallestToday < 0) {
        out.nNearest = Nearest(out.rows, &CRequirementRow::today);
    }
    return out;
}

int32_t NearestAtMargin(const CRequirementEvaluation& evaluation) {
    return Nearest(evaluation.rows, &CRequirementRow::withMargin);
}
