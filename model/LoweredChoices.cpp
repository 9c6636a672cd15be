#include "model/LoweredChoices.h"

#include "model/CapacityModel.h"

namespace {

int32_t ChoiceNumber(const CCapacityModel& model, EChoice choice) {
    // A key counts by what it adds: the same row is another amount on another model, and a
    // greyed key list keeps its row but adds nothing.
    switch (choice) {
    case EChoice::IpPhonesKey:
        return model.m_nKeyIpPhones;
    case EChoice::RecordingKey:
        return model.m_nKeyRecording;
    default:
        return ChoiceListOf(model, choice).GetCurSel();
    }
}

} // namespace

CChoiceSnapshot TakeChoices(const CCapacityModel& model) {
    CChoiceSnapshot snapshot;
    for (int i = 0; i < kChoiceCount; ++i) {
        snapshot.n[static_cast<size_t>(i)] = ChoiceNumber(model, static_cast<EChoice>(i));
    }
    return snapshot;
}

std::vector<CLoweredChoice> LoweredSince(const CChoiceSnapshot& before,
                                         const CCapacityModel& model) {
    const CChoiceSnapshot now = TakeChoices(model);
    std::vector<CLoweredChoice> lowered;
    for (int i = 0; i < kChoiceCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (now.n[slot] < before.n[slot]) {
            lowered.push_back({static_cast<EChoice>(i), before.n[slot], now.n[slot]});
        }
    }
    return lowered;
}
