#include "model/TrafficModels.h"

#include <algorithm>
#include <cmath>

namespace {

// The loss for a traffic per idle source, B(k) = (S−k)β·B(k−1) / (k + (S−k)β·B(k−1)).
double LossForBeta(int32_t nChannels, int32_t nSources, double beta) {
    double b = 1.0;
    for (int32_t k = 1; k <= nChannels; ++k) {
        const double x = (nSources - k) * beta * b;
        b = x / (k + x);
    }
    return b;
}

} // namespace

// Engset in its call-congestion form. With a = A / S, the traffic offered per idle source is
// β = a / (1 − a(1 − B)), and the loss B = C(S−1, n)βⁿ / Σₖ₌₀ⁿ C(S−1, k)βᵏ. The binomial sums
// overflow long before 100,000 sources, so B is built as Erlang B is, one channel at a time,
// every term in [0, 1]. The fixed point in B: plain iteration from below settles in a few
// steps at the losses a sizing asks about, but crawls where most calls are lost; there the
// root of B − loss(β(B)), bracketed by the last iterate and 1, is found by false position.
double EngsetLoss(int32_t nChannels, double dErlangs, int32_t nSources) {
    if (!(dErlangs > 0.0)) {
        return nChannels > 0 ? 0.0 : 1.0;
    }
    if (nChannels >= nSources) {
        return 0.0;
    }
    if (nChannels <= 0) {
        return 1.0;
    }
    const double a = dErlangs / nSources;
    if (a >= 1.0) {
        return 1.0; // every source always wants a channel, and there are fewer channels
    }
    // Above zero below the fixed point, below zero above it.
    auto excess = [&](double loss) {
        return LossForBeta(nChannels, nSources, a / (1.0 - a * (1.0 - loss))) - loss;
    };
    double loss = 0.0;
    for (int i = 0; i < 8; ++i) {
        const double next = loss + excess(loss);
        if (std::abs(next - loss) <= 1e-15) {
            return next;
        }
        loss = next;
    }
    double lo = loss;
    double fLo = excess(lo);
    double hi = 1.0;
    double fHi = excess(hi);
    int side = 0;
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double mid = std::clamp(hi - fHi * (hi - lo) / (fHi - fLo), lo, hi);
        const double fMid = excess(mid);
        if (fMid == 0.0) {
            return mid;
        }
        // Illinois: halve the weight of an end kept twice, so both ends close in.
        if (fMid > 0.0) {
            lo = mid;
            fLo = fMid;
            fHi *= side == 1 ? 0.5 : 1.0;
            side = 1;
        } else {
            hi = mid;
            fHi = fMid;
            fLo *= side == -1 ? 0.5 : 1.0;
            side = -1;
        }
    }
    return 0.5 * (lo + hi);
}
