#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class CCapacityModel;
class CChoiceList;

// The user's choices that rules can lower: the ten mix lists, whose chosen number is their
// current index, and the two feature keys that count, whose choice is the amount they add.
enum class EChoice : uint8_t {
    IpPhones,
    AnalogPhones,
    Aa,
    VirtualExt,
    TrunkCalls,
    WanCalls,
    FaxSessions,
    AaCalls,
    VmSessions,
    RecordingSessions,
    IpPhonesKey,
    RecordingKey,
};

inline constexpr int kMixListCount = 10;
inline constexpr int kChoiceCount = 12;

constexpr int Slot(EChoice choice) {
    return static_cast<int>(choice);
}
constexpr bool IsMixList(EChoice choice) {
    return Slot(choice) < kMixListCount;
}

// The list behind a choice.
const CChoiceList& ChoiceListOf(const CCapacityModel& model, EChoice choice);

// The ten chosen numbers of the mix as they stood at one moment, by Slot.
struct CMixChoices {
    std::array<int32_t, kMixListCount> n{};

    int32_t operator[](EChoice choice) const { return n[static_cast<std::size_t>(Slot(choice))]; }
    bool operator==(const CMixChoices&) const = default;
};

CMixChoices CurrentMix(const CCapacityModel& model);
