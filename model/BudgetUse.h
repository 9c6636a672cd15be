#pragma once

#include <cstdint>

class CCapacityModel;

// How much of each shared capacity the current choices take.
struct CBudgetUse {
    int32_t nPoolInUse = 0;       // IP + analog phones + AA + virtual extensions
    int32_t nIpPhonesAllowed = 0; // basic IP phones + those of the key
    // Calls and sessions against the max calls, in fifths of a call so that the 1.2 weight of
    // a call to the AA stays exact: 5 x (TC + WC + FX + VM + RS) + 6 x AC.
    int32_t nCallsInUseFifths = 0;
};

CBudgetUse BudgetUseOf(const CCapacityModel& model);
