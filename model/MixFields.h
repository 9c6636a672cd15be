#pragma once

#include "model/CapacityModel.h"
#include "model/ModelFit.h"
#include "model/Requirement.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The mix's ten numbers as one record: the name sizing files, the site CSV and the fit output
// give each (in the order they are written), its member, the most a requirement may ask and
// the form's list that offers it. Their texts are the views' own, in this order (the
// verdict's counts, the summary's names). The external memory (in MB) follows them
// everywhere as "external_memory_mb".
struct CMixField {
    const char* name;
    int32_t CMix::*value;
    int32_t nMax; // a requirement's number takes 0 .. nMax
    CChoiceList CCapacityModel::*list;
};

// clang-format off
inline constexpr std::array<CMixField, 10> kMixFields = {{
    {"ip_phones", &CMix::nIpPhones, kRequirementMax, &CCapacityModel::m_listIpPhones},
    {"analog_phones", &CMix::nAnalogPhones, kRequirementMax, &CCapacityModel::m_listAnalogPhones},
    {"aa", &CMix::nAa, kRequirementMax, &CCapacityModel::m_listAa},
    {"virtual_extensions", &CMix::nVirtualExt, kRequirementMax, &CCapacityModel::m_listVirtualExt},
    {"trunk_calls", &CMix::nTrunkCalls, kRequirementMax, &CCapacityModel::m_listTrunkCalls},
    {"wan_calls", &CMix::nWanCalls, kRequirementMax, &CCapacityModel::m_listWanCalls},
    {"fax_sessions", &CMix::nFaxSessions, kRequirementMax, &CCapacityModel::m_listFaxSessions},
    {"aa_calls", &CMix::nAaCalls, kRequirementMax, &CCapacityModel::m_listAaCalls},
    {"vm_sessions", &CMix::nVmSessions, kRequirementMax, &CCapacityModel::m_listVmSessions},
    {"recording_sessions", &CMix::nRecordingSessions, kRequirementMax, &CCapacityModel::m_listRecordingSessions},
}};
// clang-format on

inline constexpr size_t kMixFieldCount = kMixFields.size();
inline constexpr const char* kExternalMemoryField = "external_memory_mb";

// The row of a mix's number; nullptr for a member not in the table.
constexpr const CMixField* MixFieldOf(int32_t CMix::*value) {
    for (const CMixField& field : kMixFields) {
        if (field.value == value) {
            return &field;
        }
    }
    return nullptr;
}
