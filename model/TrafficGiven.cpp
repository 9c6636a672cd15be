/*
 * Turns the figures a customer gives into busy-hour Erlangs per user, by the way they were given,
 * and checks that result as one user's traffic. Any figure a way needs that is out of range gives
 * NaN, which the validity check then rejects.
 */
#include "model/TrafficGiven.h"

#include <cmath>
#include <limits>

namespace {

bool NonNegative(double d) {
    return std::isfinite(d) && d >= 0.0;
}

} // namespace

double BusyHourErlangs(const CTrafficGiven& given) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double factor = given.dBusyHourFactor;
    const bool bFactorValid = std::isfinite(factor) && factor > 0.0 && factor <= 1.0;
    const bool bCallValid = NonNegative(given.dCalls) && NonNegative(given.dMinutesPerCall) &&
                            given.dMinutesPerCall <= 60.0;
    switch (given.eGiven) {
    case ETrafficGiven::ErlangsPerUser:
        return NonNegative(given.dErlangsPerUser) ? given.dErlangsPerUser : kNaN;
    case ETrafficGiven::BusyHourCalls:
    case ETrafficGiven::BusyHourCallAttempts:
        return bCallValid ? given.dCalls * given.dMinutesPerCall / 60.0 : kNaN;
    case ETrafficGiven::MinutesPerDay:
        // For example, 60 minutes a day at the factor 0.17 give 60 × 0.17 / 60 = 0.17 E.
        return bFactorValid && NonNegative(given.dMinutes) ? given.dMinutes * factor / 60.0 : kNaN;
    case ETrafficGiven::MinutesPerMonth:
        // For example, 420 minutes a month over 21 working days are 20 a day, and 20 × 0.17 / 60 ≈
        // 0.057 E.
        return bFactorValid && NonNegative(given.dMinutes) && given.nWorkingDays >= 1 &&
                       given.nWorkingDays <= 31
                   ? given.dMinutes / given.nWorkingDays * factor / 60.0
                   : kNaN;
    case ETrafficGiven::CallsPerDay:
        return bFactorValid && bCallValid ? given.dCalls * given.dMinutesPerCall * factor / 60.0
                                          : kNaN;
    }
    // Reached only for an eGiven that is none of the enum's named values.
    return kNaN;
}

bool TrafficGivenValid(const CTrafficGiven& given) {
    const double e = BusyHourErlangs(given);
    // NaN fails isfinite, so every out-of-range figure is invalid here. Above 1 E would mean more
    // than one line busy for the whole hour.
    return std::isfinite(e) && e <= 1.0;
}
