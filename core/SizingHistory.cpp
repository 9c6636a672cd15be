/*
 * Bounded undo and redo stacks of whole-sizing snapshots. Record pushes the state from before an
 * action and clears the redo stack. Undo and Redo each move one entry across the stacks, leaving
 * the caller's current state behind under the same place.
 */
#include "core/SizingHistory.h"

#include <utility>

void CSizingHistory::Record(CSizingSnapshot before, CStepPlace place) {
    m_undo.push_back({std::move(before), place});
    // For example, the 101st record drops the oldest entry, so at most 100 levels remain.
    if (m_undo.size() > kMaxLevels) {
        m_undo.pop_front();
    }
    m_redo.clear();
}

std::optional<CSizingHistory::CEntry> CSizingHistory::Undo(CSizingSnapshot current) {
    if (m_undo.empty()) {
        return std::nullopt;
    }
    CEntry entry = std::move(m_undo.back());
    m_undo.pop_back();
    // Reusing the entry's place means redoing this step focuses the same field.
    m_redo.push_back({std::move(current), entry.place});
    return entry;
}

std::optional<CSizingHistory::CEntry> CSizingHistory::Redo(CSizingSnapshot current) {
    if (m_redo.empty()) {
        return std::nullopt;
    }
    CEntry entry = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back({std::move(current), entry.place});
    return entry;
}

void CSizingHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
}

void CSizingHistory::ReplaceRequest(const CSizingRequest& from, const CSizingRequest& to) {
    for (std::deque<CEntry>* stack : {&m_undo, &m_redo}) {
        for (CEntry& entry : *stack) {
            // Requests are compared whole, so only entries exactly equal to from change.
            if (entry.state.request == from) {
                entry.state.request = to;
            }
        }
    }
}
