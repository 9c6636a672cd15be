#pragma once

#include "core/SizingSnapshot.h"

#include <cstddef>
#include <deque>
#include <optional>

// The undo and redo stacks of a sizing. Each entry is the whole sizing on one side of a user
// action and the form's control the action was made in (0: made outside the form).
class CSizingHistory {
public:
    struct CEntry {
        CSizingSnapshot state;
        int nControl = 0;
    };

    static constexpr std::size_t kMaxLevels = 100;

    // An action changed the sizing; before is what it was. Forgets what could be redone.
    void Record(CSizingSnapshot before, int nControl);
    // The state to restore, with current kept for the way back; nullopt when there is none.
    std::optional<CEntry> Undo(CSizingSnapshot current);
    std::optional<CEntry> Redo(CSizingSnapshot current);
    void Clear();
    // Every entry's request that equals from becomes to (a request filled in, not edited).
    void ReplaceRequest(const CSizingRequest& from, const CSizingRequest& to);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

private:
    std::deque<CEntry> m_undo; // oldest first
    std::deque<CEntry> m_redo; // most recently undone last
};
