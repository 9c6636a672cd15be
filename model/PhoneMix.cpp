/*
 * Bounds and refills the four lists that share the extension pool. Each bound subtracts the other
 * three lists' current choices from the pool and compares that share with any per-type cap.
 * CBoundBuilder records which term limits the list, and the Refill methods rebuild the list
 * against that bound.
 */
#include "model/CapacityModel.h"

#include "model/BoundBuilder.h"
#include "model/Refill.h"

// The four phone-mix lists share the extension pool; each offers what the other three leave.
// IP phones are also capped by their licence and analog phones by the FXS ports; the cap wins
// a tie with the pool.

CBoundReason CCapacityModel::IpPhonesBound() const {
    CBoundBuilder b(CurrentMix(*this));
    // The cap is the basic phones plus the key. With 8 basic, a 16 key, a pool of 100 and 50 taken
    // by the other three lists, cap 24 <= share 50, so the licence is named.
    const int32_t cap = m_nKeyIpPhones + m_nIpPhonesBasic;
    const int32_t share = m_nVirtualExtMax - m_listVirtualExt.GetCurSel() - m_listAa.GetCurSel() -
                          m_listAnalogPhones.GetCurSel();
    if (cap <= share) {
        b.Set(EBoundTerm::IpPhoneLicence, cap, m_nIpPhonesBasic, m_nKeyIpPhones);
    } else {
        b.Set(EBoundTerm::ExtensionPool, share, m_nVirtualExtMax);
    }
    // The share goes negative when the other three choices sum past the pool; for example, a pool
    // of 10 with 12 taken gives −2.
    b.ClampAtZero();
    return b.Done();
}

CBoundReason CCapacityModel::AnalogPhonesBound() const {
    CBoundBuilder b(CurrentMix(*this));
    const int32_t cap = m_nFxsPorts;
    const int32_t share = m_nVirtualExtMax - m_listVirtualExt.GetCurSel() - m_listAa.GetCurSel() -
                          m_listIpPhones.GetCurSel();
    if (cap <= share) {
        b.Set(EBoundTerm::FxsPorts, cap, m_nFxsPorts);
    } else {
        b.Set(EBoundTerm::ExtensionPool, share, m_nVirtualExtMax);
    }
    b.ClampAtZero();
    return b.Done();
}

CBoundReason CCapacityModel::AaBound() const {
    CBoundBuilder b(CurrentMix(*this));
    const int32_t share = m_nVirtualExtMax - m_listVirtualExt.GetCurSel() -
                          m_listAnalogPhones.GetCurSel() - m_listIpPhones.GetCurSel();
    b.Set(EBoundTerm::ExtensionPool, share, m_nVirtualExtMax);
    b.ClampAtZero();
    return b.Done();
}

CBoundReason CCapacityModel::VirtualExtBound() const {
    CBoundBuilder b(CurrentMix(*this));
    const int32_t share = m_nVirtualExtMax - m_listAa.GetCurSel() - m_listAnalogPhones.GetCurSel() -
                          m_listIpPhones.GetCurSel();
    b.Set(EBoundTerm::ExtensionPool, share, m_nVirtualExtMax);
    b.ClampAtZero();
    return b.Done();
}

void CCapacityModel::RefillIpPhones() {
    Rebuild(EChoice::IpPhones, m_listIpPhones, IpPhonesBound());
}

void CCapacityModel::RefillAnalogPhones() {
    Rebuild(EChoice::AnalogPhones, m_listAnalogPhones, AnalogPhonesBound());
}

void CCapacityModel::RefillAa() {
    Rebuild(EChoice::Aa, m_listAa, AaBound());
}

void CCapacityModel::RefillVirtualExt() {
    Rebuild(EChoice::VirtualExt, m_listVirtualExt, VirtualExtBound());
}
