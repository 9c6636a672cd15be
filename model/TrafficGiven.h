#pragma once

#include <cstdint>

// Busy-hour traffic from what a customer can read off their old system, per user.
enum class ETrafficGiven : uint8_t {
    ErlangsPerUser,       // dErlangsPerUser
    BusyHourCalls,        // dCalls busy-hour calls × dMinutesPerCall
    BusyHourCallAttempts, // dCalls busy-hour call attempts × dMinutesPerCall
    MinutesPerDay,        // dMinutes a day × dBusyHourFactor
    MinutesPerMonth,      // dMinutes a month over nWorkingDays × dBusyHourFactor
    CallsPerDay,          // dCalls a day × dMinutesPerCall × dBusyHourFactor
};
inline constexpr int32_t kTrafficGivenCount = 6;

// The share of a day's traffic in its busiest hour, as traffic guides suggest for offices.
inline constexpr double kDefaultBusyHourFactor = 0.17;
inline constexpr int32_t kDefaultWorkingDays = 21;

struct CTrafficGiven {
    ETrafficGiven eGiven = ETrafficGiven::ErlangsPerUser;
    double dErlangsPerUser = 0.1;
    double dCalls = 0.0;
    double dMinutesPerCall = 0.0;
    double dMinutes = 0.0;
    int32_t nWorkingDays = kDefaultWorkingDays;
    double dBusyHourFactor = kDefaultBusyHourFactor;
    bool operator==(const CTrafficGiven&) const = default;
};

// The busy-hour Erlangs the figures give (not capped: a site's daily minutes may be given as
// one user's); NaN where a figure the way needs is negative, not finite, or out of range (a
// busy-hour factor outside 0 < f <= 1, working days outside 1 .. 31, a call over an hour).
double BusyHourErlangs(const CTrafficGiven& given);

// Whether the figures make one user's traffic: in range, and at most 1 E.
bool TrafficGivenValid(const CTrafficGiven& given);
