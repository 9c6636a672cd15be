#include "toolkit/Form.h"

#include <QKeySequence>
#include <QShortcut>
#include <QToolTip>

// A control's explanation is its tooltip and, for screen readers, its accessible description.
// Keyboard users reach it with F1 (or Ctrl+F1, as other desktop programs have it), which shows
// the tooltip of the focused control.

void CForm::InstallHelpKeys() {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F1)}) {
        auto* pShortcut = new QShortcut(key, this);
        connect(pShortcut, &QShortcut::activated, this, [this] { ShowExplanation(focusWidget()); });
    }
}

void CForm::SetItemExplanation(int id, const QString& text) {
    QWidget* pControl = Item(id);
    if (pControl == nullptr) {
        return;
    }
    if (pControl->toolTip() != text) {
        pControl->setToolTip(text);
    }
    if (pControl->accessibleDescription() != text) {
        pControl->setAccessibleDescription(text);
    }
}

void CForm::ShowItemExplanation(int id) {
    ShowExplanation(Item(id));
}

void CForm::ShowExplanation(QWidget* pControl) {
    if (pControl == nullptr || pControl->window() != this || pControl->toolTip().isEmpty()) {
        return;
    }
    // Just below the control, where hovering it would show the tooltip too.
    QToolTip::showText(pControl->mapToGlobal(QPoint(0, pControl->height())), pControl->toolTip(),
                       pControl);
}
