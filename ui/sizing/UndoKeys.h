#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z anywhere in one window (a field, a list, the table) step the
// sizing's history: the focused field's own text undo never runs instead, so the key never
// takes back a keystroke the sizing has already made a step of, nor an earlier customer's.
class CUndoKeys : public QObject {
public:
    // step(true) undoes, step(false) redoes.
    CUndoKeys(QWidget* pWindow, std::function<void(bool bUndo)> step);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pWindow;
    std::function<void(bool)> m_step;
};
