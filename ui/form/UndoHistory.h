#pragma once

#include "model/CapacityModel.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <map>
#include <optional>

// Everything a user action can change on the form: the whole model and the label texts.
struct CFormState {
    CCapacityModel model;
    std::map<int, QString> labels;
};

// True when the saved state shows the same lists, choices and captions as model and labels
// (all the rest of the model follows from those).
bool SameChoicesAndTexts(const CFormState& saved, const CCapacityModel& model,
                         const std::map<int, QString>& labels);

// The form's undo and redo stacks. Each entry is the state on one side of a user action and
// the control the action was made in.
class CUndoHistory {
public:
    struct CEntry {
        CFormState state;
        int nControl = 0;
    };

    static constexpr std::size_t kMaxLevels = 100;

    // An action changed the state; before is what it was. Forgets what could be redone.
    void Record(CFormState before, int nControl);
    // The state to restore, with current kept for the way back; nullopt when there is none.
    std::optional<CEntry> Undo(CFormState current);
    std::optional<CEntry> Redo(CFormState current);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

private:
    std::deque<CEntry> m_undo; // oldest first
    std::deque<CEntry> m_redo; // most recently undone last
};
