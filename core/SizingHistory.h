#pragma once

#include "core/SizingSnapshot.h"

#include <cstddef>
#include <deque>
#include <optional>

// Where a step was made, so that undoing or redoing it gives the focus back there: each
// view's own key for its field, which only that view reads (0: not made there).
struct CStepPlace {
    int nForm = 0;
    int nWindow = 0; // the sizing window's
    bool operator==(const CStepPlace&) const = default;
};

// The undo and redo stacks of a sizing. Each entry is the whole sizing on one side of a user
// action and the place the action was made in.
class CSizingHistory {
public:
    struct CEntry {
        CSizingSnapshot state;
        CStepPlace place;
    };

    static constexpr std::size_t kMaxLevels = 100;

    // An action changed the sizing; before is what it was. Forgets what could be redone.
    void Record(CSizingSnapshot before, CStepPlace place);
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
