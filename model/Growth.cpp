#include "model/Growth.h"

#include "model/Requirement.h"

#include <cmath>

bool GrowthValid(const CGrowth& growth) {
    return growth.nYears >= 1 && growth.nYears <= kGrowthMaxYears &&
           growth.dPercentPerYear >= 0.0 && growth.dPercentPerYear <= kGrowthMaxPercentPerYear;
}

double GrowthPercent(const CGrowth& growth, int32_t nMarginPercent) {
    const double dFactor = (1.0 + nMarginPercent / 100.0) *
                           std::pow(1.0 + growth.dPercentPerYear / 100.0, growth.nYears);
    return (dFactor - 1.0) * 100.0;
}

std::optional<int32_t> GrowthMarginPercent(double dPercent) {
    // Binary fractions put 7 % a year at 7.000000000000006: what lies within a millionth of
    // a whole percent is that percent.
    const double dWhole = std::ceil(dPercent - 1e-6);
    if (!(dWhole >= 0.0) || dWhole > kMarginMaxPercent) {
        return std::nullopt;
    }
    return static_cast<int32_t>(dWhole);
}
