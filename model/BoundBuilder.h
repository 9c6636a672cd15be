#pragma once

#include "model/BoundReason.h"

#include <algorithm>

// Takes a rule's terms in the rule's own order and keeps the one that sets the bound, so the
// bound and its reason come out of one computation and cannot disagree.
class CBoundBuilder {
public:
    explicit CBoundBuilder(const CMixChoices& seen) { m_reason.seen = seen; }

    // The term the rule's first comparison chose.
    void Set(EBoundTerm term, int32_t nValue, int32_t nCapacity = 0, int32_t nKeyPart = 0) {
        m_reason.term = term;
        m_reason.nValue = nValue;
        m_reason.bBelowZero = false;
        m_reason.nCapacity = nCapacity;
        m_reason.nKeyPart = nKeyPart;
    }

    // A negative bound becomes 0; the term that made it stays the reason.
    void ClampAtZero() {
        if (m_reason.nValue < 0) {
            m_reason.nValue = 0;
            m_reason.bBelowZero = true;
        }
    }

    // A further term lowers the bound only when strictly smaller; a negative term counts as 0.
    void LowerTo(EBoundTerm term, int32_t nValue, int32_t nCapacity = 0) {
        const int32_t counted = std::max(nValue, 0);
        if (counted < m_reason.nValue) {
            Set(term, counted, nCapacity);
            m_reason.bBelowZero = nValue < 0;
        }
    }

    const CBoundReason& Done() {
        m_reason.nBound = m_reason.nValue;
        return m_reason;
    }

private:
    CBoundReason m_reason;
};
