/*
 * Computes, for each call or session choice, the most the current mix still allows. The bound
 * starts from the model's concurrent-call budget, minus every other choice (AA calls weighted
 * 1.2), with the choice's own entry left out. Where the choice has its own cap or key, the cap is
 * taken when it fits the budget, otherwise the truncated budget. The bound is then clamped at zero
 * and lowered by phone, user or instance terms. Each bound reads the mix through CurrentMix, and
 * each Refill method rebuilds its choice's list from the matching bound.
 */
#include "model/CapacityModel.h"

#include "model/BoundBuilder.h"
#include "model/Refill.h"

#include <initializer_list>

// Every call or session counts once against the model's maximum of concurrent calls, a call
// to the AA 1.2 times. The arithmetic is kept exactly as the calculator has always done it:
// the integer part first, then each real-number step rounded to double precision, the result
// rounded to single precision and truncated toward zero.

namespace {

// Each call to the AA uses 1.2 of the concurrent-call budget.
constexpr double kAaCallWeight = 1.2;

// The budget term of a subtracting rule, in single precision before truncation.
float BudgetLeft(int32_t nIntegerPart, int32_t nAaCalls, std::initializer_list<int32_t> rest) {
    // With integer part 10, 3 AA calls and rest {2}, the steps give 10 - 3.6 = 6.4, then 4.4. That
    // is narrowed to float and later truncated to 4.
    double x = static_cast<double>(nIntegerPart) - kAaCallWeight * static_cast<double>(nAaCalls);
    for (int32_t n : rest) {
        x = x - static_cast<double>(n);
    }
    return static_cast<float>(x);
}

// Truncation is toward zero, so -2.6 becomes -2. Negative bounds are raised only by the later
// ClampAtZero.
int32_t Truncated(float x) {
    return static_cast<int32_t>(x);
}

} // namespace

CBoundReason CCapacityModel::TrunkCallsBound() const {
    const CMixChoices seen = CurrentMix(*this);
    const int32_t WC = seen[EChoice::WanCalls], FX = seen[EChoice::FaxSessions];
    const int32_t AC = seen[EChoice::AaCalls], VM = seen[EChoice::VmSessions];
    const int32_t RS = seen[EChoice::RecordingSessions];
    const int32_t IP = seen[EChoice::IpPhones], AN = seen[EChoice::AnalogPhones];
    const int32_t VE = seen[EChoice::VirtualExt];

    CBoundBuilder b(seen);
    // Trunk calls themselves are left out of the budget they are bounded by.
    const float x = BudgetLeft(m_nMaxCalls - FX - WC, AC, {VM, RS});
    const int32_t channels = TrunkChannels();
    // The channel count is compared against the untruncated float budget. With 4 channels and x =
    // 4.4 the bound is 4 channels; with x = 3.8 it is the call budget, truncated to 3.
    if (static_cast<float>(channels) <= x) {
        b.Set(EBoundTerm::TrunkChannels, channels, channels);
    } else {
        b.Set(EBoundTerm::CallBudget, Truncated(x), m_nMaxCalls);
    }
    b.ClampAtZero();
    // The phone and user terms are applied after the clamp. The call budget or channel term
    // therefore sets the starting value they act on.
    b.LowerTo(EBoundTerm::PhonesLessCalls, IP + AN - WC);
    b.LowerTo(EBoundTerm::UsersLessSessions, IP + AN + VE - WC - FX - VM);
    return b.Done();
}

CBoundReason CCapacityModel::WanCallsBound() const {
    const CMixChoices seen = CurrentMix(*this);
    const int32_t TC = seen[EChoice::TrunkCalls], FX = seen[EChoice::FaxSessions];
    const int32_t AC = seen[EChoice::AaCalls], VM = seen[EChoice::VmSessions];
    const int32_t RS = seen[EChoice::RecordingSessions];
    const int32_t IP = seen[EChoice::IpPhones], AN = seen[EChoice::AnalogPhones];
    const int32_t VE = seen[EChoice::VirtualExt];

    CBoundBuilder b(seen);
    // WAN calls have no separate cap of their own, so only the call budget sets the starting
    // bound.
    b.Set(EBoundTerm::CallBudget, Truncated(BudgetLeft(m_nMaxCalls - FX - TC, AC, {VM, RS})),
          m_nMaxCalls);
    b.ClampAtZero();
    b.LowerTo(EBoundTerm::PhonesLessCalls, IP + AN - TC);
    b.LowerTo(EBoundTerm::UsersLessSessions, IP + AN + VE - TC - FX - VM);
    return b.Done();
}

CBoundReason CCapacityModel::FaxSessionsBound() const {
    const CMixChoices seen = CurrentMix(*this);
    const int32_t TC = seen[EChoice::TrunkCalls], WC = seen[EChoice::WanCalls];
    const int32_t AC = seen[EChoice::AaCalls], VM = seen[EChoice::VmSessions];
    const int32_t RS = seen[EChoice::RecordingSessions];
    const int32_t IP = seen[EChoice::IpPhones], AN = seen[EChoice::AnalogPhones];
    const int32_t VE = seen[EChoice::VirtualExt];

    CBoundBuilder b(seen);
    const int32_t t = Truncated(BudgetLeft(m_nMaxCalls - WC - TC, AC, {VM, RS}));
    // The fax cap is compared against the already-truncated integer budget, unlike the trunk
    // rule's float comparison.
    if (m_nMaxFaxSessions <= t) {
        b.Set(EBoundTerm::MaxFaxSessions, m_nMaxFaxSessions, m_nMaxFaxSessions);
    } else {
        b.Set(EBoundTerm::CallBudget, t, m_nMaxCalls);
    }
    b.ClampAtZero();
    b.LowerTo(EBoundTerm::UsersLessSessions, IP + AN + VE - TC - WC - VM);
    return b.Done();
}

CBoundReason CCapacityModel::AaCallsBound() const {
    const CMixChoices seen = CurrentMix(*this);
    const int32_t TC = seen[EChoice::TrunkCalls], WC = seen[EChoice::WanCalls];
    const int32_t FX = seen[EChoice::FaxSessions], VM = seen[EChoice::VmSessions];
    const int32_t RS = seen[EChoice::RecordingSessions];
    const int32_t AA = seen[EChoice::Aa];

    // Calls to the AA solve the budget by division, in double precision only.
    CBoundBuilder b(seen);
    // The budget left for AA calls excludes every other call and session; AA calls are not
    // subtracted, since they are the choice being bounded.
    const int32_t N = m_nMaxCalls - RS - VM - FX - TC - WC;
    // Divides by the weight in double and truncates, with no single-precision step. N = 10 gives
    // 10 / 1.2 = 8.33, so t is 8.
    const int32_t t = static_cast<int32_t>(static_cast<double>(N) / kAaCallWeight);
    if (m_nMaxAaCalls <= t) {
        b.Set(EBoundTerm::MaxAaCalls, m_nMaxAaCalls, m_nMaxAaCalls);
    } else {
        b.Set(EBoundTerm::CallBudget, t, m_nMaxCalls);
    }
    b.ClampAtZero();
    // The number of AA instances is the last term applied.
    b.LowerTo(EBoundTerm::AaInstances, AA);
    return b.Done();
}

CBoundReason CCapacityModel::VmSessionsBound() const {
    const CMixChoices seen = CurrentMix(*this);
    const int32_t TC = seen[EChoice::TrunkCalls], WC = seen[EChoice::WanCalls];
    const int32_t FX = seen[EChoice::FaxSessions], AC = seen[EChoice::AaCalls];
    const int32_t RS = seen[EChoice::RecordingSessions];
    const int32_t IP = seen[EChoice::IpPhones], AN = seen[EChoice::AnalogPhones];
    const int32_t VE = seen[EChoice::VirtualExt];

    CBoundBuilder b(seen);
    // Voice-mail sessions leave themselves out and subtract fax and recording sessions instead.
    const int32_t t = Truncated(BudgetLeft(m_nMaxCalls - WC - TC, AC, {FX, RS}));
    if (m_nMaxVmSessions <= t) {
        b.Set(EBoundTerm::MaxVmSessions, m_nMaxVmSessions, m_nMaxVmSessions);
    } else {
        b.Set(EBoundTerm::CallBudget, t, m_nMaxCalls);
    }
    b.ClampAtZero();
    b.LowerTo(EBoundTerm::UsersLessSessions, IP + AN + VE - WC - FX - TC);
    return b.Done();
}

CBoundReason CCapacityModel::RecordingSessionsBound() const {
    const CMixChoices seen = CurrentMix(*this);
    const int32_t TC = seen[EChoice::TrunkCalls], WC = seen[EChoice::WanCalls];
    const int32_t FX = seen[EChoice::FaxSessions], AC = seen[EChoice::AaCalls];
    const int32_t VM = seen[EChoice::VmSessions];

    CBoundBuilder b(seen);
    // Recording sessions leave themselves out. The recording key then plays the part of the
    // model's cap.
    const int32_t t = Truncated(BudgetLeft(m_nMaxCalls - FX - WC - TC, AC, {VM}));
    if (m_nKeyRecording <= t) {
        b.Set(EBoundTerm::RecordingKey, m_nKeyRecording, m_nKeyRecording);
    } else {
        b.Set(EBoundTerm::CallBudget, t, m_nMaxCalls);
    }
    b.ClampAtZero();
    // Only WAN and trunk calls count as calls that can be recorded.
    b.LowerTo(EBoundTerm::CallsToRecord, WC + TC);
    return b.Done();
}

// Each Refill builds its bound first, so the list reflects whatever mix CurrentMix reads at the
// time of the call.
void CCapacityModel::RefillTrunkCalls() {
    Rebuild(EChoice::TrunkCalls, m_listTrunkCalls, TrunkCallsBound());
}

void CCapacityModel::RefillWanCalls() {
    Rebuild(EChoice::WanCalls, m_listWanCalls, WanCallsBound());
}

void CCapacityModel::RefillFaxSessions() {
    Rebuild(EChoice::FaxSessions, m_listFaxSessions, FaxSessionsBound());
}

void CCapacityModel::RefillAaCalls() {
    Rebuild(EChoice::AaCalls, m_listAaCalls, AaCallsBound());
}

void CCapacityModel::RefillVmSessions() {
    Rebuild(EChoice::VmSessions, m_listVmSessions, VmSessionsBound());
}

void CCapacityModel::RefillRecordingSessions() {
    Rebuild(EChoice::RecordingSessions, m_listRecordingSessions, RecordingSessionsBound());
}
