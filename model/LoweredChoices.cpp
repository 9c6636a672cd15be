#include "model/LoweredChoices.h"

#include "model/CapacityModel.h"

#include <charconv>

namespace {

int32_t ChoiceNumber(const CCapacityModel& model, EChoice choice) {
    const CChoiceList& list = ChoiceListOf(model, choice);
    if (IsMixList(choice) || list.GetCurSel() < 0) {
        return list.GetCurSel();
    }
    // A key list's rows are its amounts; the same row index means another amount on
    // another model.
    const std::string text = list.GetText(list.GetCurSel());
    int32_t amount = -1;
    std::from_chars(text.data(), text.data() + text.size(), amount);
    return amount;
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
