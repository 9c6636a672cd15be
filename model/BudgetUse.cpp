/*
 * Sums the current mix into the three figures measured against the shared capacities, reading the
 * model's basic and key IP phone counts directly.
 */
#include "model/BudgetUse.h"

#include "model/CapacityModel.h"

CBudgetUse BudgetUseOf(const CCapacityModel& m) {
    const CMixChoices mix = CurrentMix(m);
    CBudgetUse use;
    use.nPoolInUse = mix[EChoice::IpPhones] + mix[EChoice::AnalogPhones] + mix[EChoice::Aa] +
                     mix[EChoice::VirtualExt];
    use.nIpPhonesAllowed = m.m_nIpPhonesBasic + m.m_nKeyIpPhones;
    // Two trunk calls and one call to the AA give 5 x 2 + 6 x 1 = 16 fifths, which is 3.2 calls.
    use.nCallsInUseFifths =
        5 * (mix[EChoice::TrunkCalls] + mix[EChoice::WanCalls] + mix[EChoice::FaxSessions] +
             mix[EChoice::VmSessions] + mix[EChoice::RecordingSessions]) +
        6 * mix[EChoice::AaCalls];
    return use;
}
