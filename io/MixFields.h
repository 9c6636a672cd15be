#pragma once

#include "model/ModelFit.h"

#include <array>
#include <cstdint>

// The names of a mix's numbers in sizing files, CSV files and the fit output, in the order
// they are written. The external memory (in MB) follows them everywhere as
// "external_memory_mb".
struct CMixField {
    const char* name;
    int32_t CMix::*value;
};

inline constexpr std::array<CMixField, 10> kMixFields = {{
    {"ip_phones", &CMix::nIpPhones},
    {"analog_phones", &CMix::nAnalogPhones},
    {"aa", &CMix::nAa},
    {"virtual_extensions", &CMix::nVirtualExt},
    {"trunk_calls", &CMix::nTrunkCalls},
    {"wan_calls", &CMix::nWanCalls},
    {"fax_sessions", &CMix::nFaxSessions},
    {"aa_calls", &CMix::nAaCalls},
    {"vm_sessions", &CMix::nVmSessions},
    {"recording_sessions", &CMix::nRecordingSessions},
}};

inline constexpr const char* kExternalMemoryField = "external_memory_mb";
