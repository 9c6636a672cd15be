#pragma once

#include "model/Choices.h"

#include <array>
#include <cstdint>
#include <vector>

class CCapacityModel;

// Every choice as a number: a mix list's chosen number (-1 where the list has no current
// item), a key's amount.
struct CChoiceSnapshot {
    std::array<int32_t, kChoiceCount> n{};
};

struct CLoweredChoice {
    EChoice choice;
    int32_t nFrom;
    int32_t nTo;
    bool operator==(const CLoweredChoice&) const = default;
};

CChoiceSnapshot TakeChoices(const CCapacityModel& model);
// The choices that are lower now than in before, in EChoice order.
std::vector<CLoweredChoice> LoweredSince(const CChoiceSnapshot& before,
                                         const CCapacityModel& model);
