/*
 * Maps each EChoice to its list in a CCapacityModel through a table of member pointers indexed by
 * Slot, and reads the current index of every mix list into a CMixChoices snapshot.
 */
#include "model/Choices.h"

#include "model/CapacityModel.h"

namespace {

// By Slot.
constexpr std::array<CChoiceList CCapacityModel::*, kChoiceCount> kChoiceLists = {
    &CCapacityModel::m_listIpPhones,    &CCapacityModel::m_listAnalogPhones,
    &CCapacityModel::m_listAa,          &CCapacityModel::m_listVirtualExt,
    &CCapacityModel::m_listTrunkCalls,  &CCapacityModel::m_listWanCalls,
    &CCapacityModel::m_listFaxSessions, &CCapacityModel::m_listAaCalls,
    &CCapacityModel::m_listVmSessions,  &CCapacityModel::m_listRecordingSessions,
    &CCapacityModel::m_listIpPhonesKey, &CCapacityModel::m_listRecordingKey,
};

} // namespace

const CChoiceList& ChoiceListOf(const CCapacityModel& model, EChoice choice) {
    return model.*kChoiceLists[static_cast<size_t>(Slot(choice))];
}

CMixChoices CurrentMix(const CCapacityModel& model) {
    CMixChoices mix;
    for (int i = 0; i < kMixListCount; ++i) {
        // Only the first kMixListCount slots are read, so the two key lists never enter the mix;
        // table order must follow EChoice.
        mix.n[static_cast<size_t>(i)] = (model.*kChoiceLists[static_cast<size_t>(i)]).GetCurSel();
    }
    return mix;
}
