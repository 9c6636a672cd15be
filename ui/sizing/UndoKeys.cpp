#include "ui/sizing/UndoKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <optional>

namespace {

// true: undo, false: redo, nullopt: another key.
std::optional<bool> StepOf(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    if (combination.key() == Qt::Key_Z && modifiers == Qt::ControlModifier) {
        return true;
    }
    if ((combination.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
        (combination.key() == Qt::Key_Z &&
         modifiers == (Qt::ControlModifier | Qt::ShiftModifier))) {
        return false;
    }
    return std::nullopt;
}

} // namespace

CUndoKeys::CUndoKeys(QWidget* pWindow, std::function<void(bool)> step)
    : QObject(pWindow), m_pWindow(pWindow), m_step(std::move(step)) {
    // Application-wide: the keys reach the focused child first, whatever it is.
    qApp->installEventFilter(this);
}

bool CUndoKeys::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (pWidget == nullptr || pWidget->window() != m_pWindow) {
        return false;
    }
    const std::optional<bool> step = StepOf(*static_cast<QKeyEvent*>(pEvent));
    if (!step) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Taken here, so no shortcut of another window's runs; the key press follows.
        pEvent->accept();
        return true;
    }
    m_step(*step);
    return true;
}
