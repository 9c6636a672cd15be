#include "model/ErlangB.h"
#include "model/TrafficModels.h"

#include <cmath>

// The traffic offered grows by the blocked callers who retry: a = A + R·a·B(n, a). Its
// fixed point is where the fresh traffic equals a·(1 − R·B(n, a)), which rises with a (it is
// the carried traffic plus the lost traffic that does not retry), so the fixed point is
// unique and a bisection finds it where plain iteration is slow.
double ExtendedErlangBLoss(int32_t nChannels, double dErlangs, double dRecall) {
    if (!(dErlangs > 0.0) || nChannels <= 0 || dRecall <= 0.0) {
        return ErlangBLoss(nChannels, dErlangs);
    }
    // With every blocked caller retrying, channels that cannot carry the fresh traffic never
    // settle: nearly every attempt is blocked in the end.
    if (dRecall >= 1.0 && dErlangs >= nChannels) {
        return 1.0;
    }
    auto fresh = [&](double a) { return a * (1.0 - dRecall * ErlangBLoss(nChannels, a)); };
    double a = dErlangs;
    for (int i = 0; i < 40; ++i) {
        const double next = dErlangs + dRecall * a * ErlangBLoss(nChannels, a);
        if (std::abs(next - a) <= 1e-12 * next) {
            return ErlangBLoss(nChannels, next);
        }
        a = next;
    }
    // Slow convergence (recall near 1, traffic near the channels): bisect.
    double lo = dErlangs; // fresh(lo) <= dErlangs
    double hi = a;
    while (fresh(hi) < dErlangs) {
        lo = hi;
        hi *= 2.0;
        if (hi > 1e12) {
            return 1.0;
        }
    }
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (fresh(mid) < dErlangs ? lo : hi) = mid;
    }
    return ErlangBLoss(nChannels, hi);
}
