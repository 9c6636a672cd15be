#include "model/ErlangB.h"

#include <cmath>

namespace {

bool ValidGrade(double dGrade) {
    return std::isfinite(dGrade) && dGrade > 0.0 && dGrade < 1.0;
}

} // namespace

double ErlangBLoss(int32_t nChannels, double dErlangs) {
    if (!(dErlangs > 0.0)) {
        return nChannels > 0 ? 0.0 : 1.0;
    }
    double b = 1.0;
    for (int32_t n = 1; n <= nChannels; ++n) {
        b = dErlangs * b / (n + dErlangs * b);
    }
    return b;
}

int32_t ErlangBChannels(double dErlangs, double dGrade) {
    if (!std::isfinite(dErlangs) || dErlangs < 0.0 || dErlangs > kMaxErlangs ||
        !ValidGrade(dGrade)) {
        return -1;
    }
    if (dErlangs == 0.0) {
        return 0;
    }
    double b = 1.0;
    int32_t n = 0;
    // A channels carry less than A Erlangs, so the loss falls below any grade within a few
    // times A channels; the cap only guards the loop.
    while (b > dGrade && n < kMaxChannels) {
        ++n;
        b = dErlangs * b / (n + dErlangs * b);
    }
    return n;
}

double ErlangBCarried(int32_t nChannels, double dGrade) {
    if (nChannels <= 0 || nChannels > kMaxChannels || !ValidGrade(dGrade)) {
        return 0.0;
    }
    // The loss rises with the traffic. N channels carry at most N Erlangs, A(1 − B) <= N, so
    // beyond N / (1 − grade) the loss exceeds the grade: search the thousandths below that.
    int64_t lo = 0; // B(N, lo / 1000) <= grade always holds at 0
    int64_t hi = static_cast<int64_t>(std::ceil((nChannels / (1.0 - dGrade) + 1.0) * 1000.0));
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (ErlangBLoss(nChannels, static_cast<double>(mid) / 1000.0) <= dGrade) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return static_cast<double>(lo) / 1000.0;
}
