/*
 * Checks and builds the three-way call split: each share must be finite and in 0 .. 1, and a sum
 * may miss 1 by at most kShareRounding.
 */
#include "model/CallSplit.h"

#include <algorithm>
#include <cmath>

namespace {

bool Share(double d) {
    return std::isfinite(d) && d >= 0.0 && d <= 1.0;
}

} // namespace

bool CallSplitValid(const CCallSplit& split) {
    return Share(split.dInternal) && Share(split.dTrunk) && Share(split.dWan) &&
           std::abs(split.dInternal + split.dTrunk + split.dWan - 1.0) <= kShareRounding;
}

bool SharesFit(double dInternal, double dTrunk) {
    return Share(dInternal) && Share(dTrunk) && dInternal + dTrunk <= 1.0 + kShareRounding;
}

CCallSplit SplitOfAll(double dInternal, double dTrunk) {
    const double dWan = 1.0 - dInternal - dTrunk;
    // E.g. SplitOfAll(0.333333, 0.666667) leaves a rest within 1e-6, so the WAN gets 0 and the
    // trunk 1 - 0.333333.
    if (std::abs(dWan) <= kShareRounding && Share(dInternal) && Share(dTrunk)) {
        // Exactly nothing to the WAN: a rest of 5.6e-17 E would still ask for a channel.
        return {dInternal, std::max(0.0, 1.0 - dInternal), 0.0};
    }
    return {dInternal, dTrunk, dWan};
}

CCallSplit SplitOfExternal(double dInternal, double dTrunkOfRest) {
    const double dExternal = 1.0 - dInternal;
    // Neither share is checked here; e.g. internal 0.25 and trunk-of-rest 0.6 give trunk 0.45 and
    // WAN 0.3.
    const double dTrunk = dExternal * dTrunkOfRest;
    return {dInternal, dTrunk, dExternal - dTrunk};
}
