/*
 * Records, for each mix list, why its rule bounded the list, and can run the rule again to see
 * whether that bound has since grown. kBoundRules and kRuleReads are both indexed by the Slot of
 * the list, so their order must follow Slot's. Rebuild stores a reason and refills the list,
 * BoundReason reads the reason back, and WouldWiden compares it with a fresh run of the same rule.
 */
#include "model/CapacityModel.h"

#include "model/Refill.h"

#include <initializer_list>

namespace {

// By Slot of the ten mix lists.
constexpr std::array<CBoundReason (CCapacityModel::*)() const, kMixListCount> kBoundRules = {
    &CCapacityModel::IpPhonesBound,    &CCapacityModel::AnalogPhonesBound,
    &CCapacityModel::AaBound,          &CCapacityModel::VirtualExtBound,
    &CCapacityModel::TrunkCallsBound,  &CCapacityModel::WanCallsBound,
    &CCapacityModel::FaxSessionsBound, &CCapacityModel::AaCallsBound,
    &CCapacityModel::VmSessionsBound,  &CCapacityModel::RecordingSessionsBound,
};

using enum EChoice;

// Sets one bit per choice at its Slot: choices at slots 0 and 2 give 0b101, which is 5. A uint16_t
// holds slots up to 15.
constexpr uint16_t Bits(std::initializer_list<EChoice> choices) {
    uint16_t bits = 0;
    for (EChoice c : choices) {
        bits = static_cast<uint16_t>(bits | (1U << Slot(c)));
    }
    return bits;
}

// The other choices each rule reads, by Slot of the list it rebuilds.
constexpr std::array<uint16_t, kMixListCount> kRuleReads = {
    Bits({AnalogPhones, Aa, VirtualExt}),
    Bits({IpPhones, Aa, VirtualExt}),
    Bits({IpPhones, AnalogPhones, VirtualExt}),
    Bits({IpPhones, AnalogPhones, Aa}),
    Bits({WanCalls, FaxSessions, AaCalls, VmSessions, RecordingSessions, IpPhones, AnalogPhones,
          VirtualExt}),
    Bits({TrunkCalls, FaxSessions, AaCalls, VmSessions, RecordingSessions, IpPhones, AnalogPhones,
          VirtualExt}),
    Bits({TrunkCalls, WanCalls, AaCalls, VmSessions, RecordingSessions, IpPhones, AnalogPhones,
          VirtualExt}),
    Bits({TrunkCalls, WanCalls, FaxSessions, VmSessions, RecordingSessions, Aa}),
    Bits({TrunkCalls, WanCalls, FaxSessions, AaCalls, RecordingSessions, IpPhones, AnalogPhones,
          VirtualExt}),
    Bits({TrunkCalls, WanCalls, FaxSessions, AaCalls, VmSessions}),
};

} // namespace

// A choice that is not a mix list is read by no rule; for a mix list, the bit at the choice's Slot
// in that rule's mask decides.
bool RuleReads(EChoice mixList, EChoice choice) {
    if (!IsMixList(mixList)) {
        return false;
    }
    return (kRuleReads[static_cast<size_t>(Slot(mixList))] >> Slot(choice) & 1U) != 0;
}

void CCapacityModel::Rebuild(EChoice mixList, CChoiceList& list, const CBoundReason& reason) {
    // The reason is stored, and the list is refilled up to the same nBound, so the list's last
    // item and the recorded bound agree.
    m_boundReasons[static_cast<size_t>(Slot(mixList))] = reason;
    RefillUpTo(list, reason.nBound);
}

const CBoundReason& CCapacityModel::BoundReason(EChoice mixList) const {
    // Anything that is not a mix list gets one shared default reason, with term None and bound 0.
    static const CBoundReason kNoReason;
    return IsMixList(mixList) ? m_boundReasons[static_cast<size_t>(Slot(mixList))] : kNoReason;
}

bool CCapacityModel::WouldWiden(EChoice mixList) const {
    // A list that no rule has rebuilt yet, with term None, never reports that it would widen.
    if (!IsMixList(mixList) || BoundReason(mixList).term == EBoundTerm::None) {
        return false;
    }
    const size_t slot = static_cast<size_t>(Slot(mixList));
    // Calls the list's own rule through the member pointer on the current state. The result is
    // true only when the new bound is strictly above the recorded one.
    return (this->*kBoundRules[slot])().nBound > BoundReason(mixList).nBound;
}
