#pragma once

#include <cstdint>
#include <optional>

// A customer's growth over the years as the margin a sizing grows its mix by.
struct CGrowth {
    int32_t nYears = 0;
    double dPercentPerYear = 0.0;
    bool operator==(const CGrowth&) const = default;
};

inline constexpr int32_t kGrowthMaxYears = 30;
inline constexpr double kGrowthMaxPercentPerYear = 100.0;

bool GrowthValid(const CGrowth& growth);

// N years at X % a year over a margin already kept: ((1 + m)(1 + X)^N − 1) in percent,
// unrounded (3 years at 10 % over none: 33.1).
double GrowthPercent(const CGrowth& growth, int32_t nMarginPercent = 0);

// The whole percent the margin field takes for it: rounded up, so that the growth is never
// sized short (33.1 → 34); nullopt above the margin's range.
std::optional<int32_t> GrowthMarginPercent(double dPercent);
