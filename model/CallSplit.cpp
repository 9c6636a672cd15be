#include "model/CallSplit.h"

#include <cmath>

namespace {

bool Share(double d) {
    return std::isfinite(d) && d >= 0.0 && d <= 1.0;
}

constexpr double kSlack = 1e-9;

} // namespace

bool CallSplitValid(const CCallSplit& split) {
    return Share(split.dInternal) && Share(split.dTrunk) && Share(split.dWan) &&
           std::abs(split.dInternal + split.dTrunk + split.dWan - 1.0) <= kSlack;
}

CCallSplit SplitOfAll(double dInternal, double dTrunk) {
    double dWan = 1.0 - dInternal - dTrunk;
    if (dWan < 0.0 && dWan >= -kSlack) {
        dWan = 0.0;
    }
    return {dInternal, dTrunk, dWan};
}

CCallSplit SplitOfExternal(double dInternal, double dTrunkOfRest) {
    const double dExternal = 1.0 - dInternal;
    const double dTrunk = dExternal * dTrunkOfRest;
    return {dInternal, dTrunk, dExternal - dTrunk};
}
