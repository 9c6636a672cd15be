#pragma once

#include "model/ModelFit.h"

#include <algorithm>
#include <cstdint>
#include <random>

// A random mix of up to nScale phones and what such a site plausibly asks beside them.
inline CMix RandomMix(std::mt19937_64& rng, int32_t nScale) {
    auto n = [&](int32_t most) {
        return static_cast<int32_t>(rng() % static_cast<uint64_t>(most + 1));
    };
    CMix mix;
    mix.nIpPhones = n(nScale);
    mix.nAnalogPhones = n(std::min(nScale, 26));
    mix.nAa = n(std::min(nScale, 8));
    mix.nVirtualExt = n(nScale / 2);
    mix.nTrunkCalls = n(std::min(nScale, 30));
    mix.nWanCalls = n(std::min(nScale, 30));
    mix.nFaxSessions = n(std::min(nScale, 4));
    mix.nAaCalls = n(std::min(nScale, 8));
    mix.nVmSessions = n(std::min(nScale, 8));
    mix.nRecordingSessions = n(std::min(nScale, 8));
    mix.nExternalMemoryIndex = n(10);
    return mix;
}
