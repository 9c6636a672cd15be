#pragma once

#include <cstdint>

// What one call or session adds to the peak WAN traffic figures. WAN calls, calls to the AA
// and VM sessions weigh alike; trunk calls and recording sessions add nothing.
inline constexpr int32_t kG729PerCall = 29;
inline constexpr int32_t kG711PerCall = 84;
inline constexpr int32_t kPerFaxSession = 28;
