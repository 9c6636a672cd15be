/*
 * Compares a saved form state with the live one and keeps the bounded undo and redo stacks. Undo
 * and Redo each push the current state onto the opposite stack, keeping the entry's control, so a
 * step can go back and forth.
 */
#include "ui/form/UndoHistory.h"

#include "ui/form/MainFormBindings.h"

#include <utility>

bool SameChoicesAndTexts(const CFormState& saved, const CCapacityModel& model,
                         const std::map<int, QString>& labels) {
    for (const MainFormBindings::ListBinding& binding : MainFormBindings::kLists) {
        const CChoiceList& x = saved.model.*binding.list;
        const CChoiceList& y = model.*binding.list;
        // Each bound list must match in selection, enabled state and items; the first difference
        // ends the check.
        if (x.GetCurSel() != y.GetCurSel() || x.IsEnabled() != y.IsEnabled() ||
            x.Items() != y.Items()) {
            return false;
        }
    }
    return saved.labels == labels;
}

void CUndoHistory::Record(CFormState before, int nControl) {
    m_undo.push_back({std::move(before), nControl});
    // Past kMaxLevels (100) the oldest step is dropped, so the 101st record forgets the first.
    if (m_undo.size() > kMaxLevels) {
        m_undo.pop_front();
    }
    m_redo.clear();
}

std::optional<CUndoHistory::CEntry> CUndoHistory::Undo(CFormState current) {
    if (m_undo.empty()) {
        return std::nullopt;
    }
    CEntry entry = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back({std::move(current), entry.nControl});
    return entry;
}

std::optional<CUndoHistory::CEntry> CUndoHistory::Redo(CFormState current) {
    if (m_redo.empty()) {
        return std::nullopt;
    }
    CEntry entry = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back({std::move(current), entry.nControl});
    return entry;
}
