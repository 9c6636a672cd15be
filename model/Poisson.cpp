#include "model/TrafficModels.h"

#include <cmath>

// Blocked calls held: the chance that nChannels or more calls are wanted at once,
// P(X >= n) for X Poisson with mean A. Summed from the term at n outwards in the direction
// the terms fall (upwards above the mean, downwards below it), scaled by that term's
// logarithm so that e^−A never underflows at large traffic.
double PoissonLoss(int32_t nChannels, double dErlangs) {
    if (!(dErlangs > 0.0)) {
        return nChannels > 0 ? 0.0 : 1.0;
    }
    if (nChannels <= 0) {
        return 1.0;
    }
    const double logA = std::log(dErlangs);
    if (nChannels > dErlangs) {
        const double logFirst = nChannels * logA - dErlangs - std::lgamma(nChannels + 1.0);
        double term = 1.0;
        double sum = 0.0;
        for (int64_t k = nChannels; term > 1e-17 * sum; ++k) {
            sum += term;
            term *= dErlangs / static_cast<double>(k + 1);
        }
        return std::min(1.0, std::exp(logFirst) * sum);
    }
    // 1 − P(X <= n − 1), the terms falling from n − 1 down to 0.
    const int64_t last = nChannels - 1;
    const double logFirst = last * logA - dErlangs - std::lgamma(last + 1.0);
    double term = 1.0;
    double sum = 0.0;
    for (int64_t k = last; k >= 0 && term > 1e-17 * sum; --k) {
        sum += term;
        term *= static_cast<double>(k) / dErlangs;
    }
    return std::max(0.0, 1.0 - std::exp(logFirst) * sum);
}
