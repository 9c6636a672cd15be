#include "toolkit/SystemMenu.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

CSystemMenu::CSystemMenu(QWidget* pOwner) : m_pMenu(new QMenu(pOwner)) {
    // A Wayland compositor starts a move only from the press that is still held on the
    // window itself; a command run after the menu closed has none, so Move is left out.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        AppendItem(kMove, QStringLiteral("&Move"));
    }
    AppendItem(kClose, QStringLiteral("&Close"));
}

void CSystemMenu::AppendSeparator() {
    m_pMenu->addSeparator();
}

void CSystemMenu::AppendItem(unsigned nID, const QString& text) {
    QAction* pAction = m_pMenu->addAction(text);
    pAction->setData(nID);
}

void CSystemMenu::SetItemText(unsigned nID, const QString& text) {
    for (QAction* pAction : m_pMenu->actions()) {
        if (!pAction->isSeparator() && CommandOf(pAction) == nID && pAction->text() != text) {
            pAction->setText(text);
        }
    }
}

void CSystemMenu::EnableItem(unsigned nID, bool bEnable) {
    for (QAction* pAction : m_pMenu->actions()) {
        if (!pAction->isSeparator() && CommandOf(pAction) == nID &&
            pAction->isEnabled() != bEnable) {
            pAction->setEnabled(bEnable);
        }
    }
}

unsigned CSystemMenu::CommandOf(const QAction* pAction) {
    return pAction != nullptr ? pAction->data().toUInt() : 0;
}
