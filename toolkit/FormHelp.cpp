#include "toolkit/Form.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <QToolTip>

namespace {

// The width of an explanation's column, in characters of the tooltip font.
constexpr int kExplanationChars = 60;

} // namespace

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

QString CForm::ExplanationToolTip(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    // As rich text, so that a long explanation wraps instead of running off the screen, in a
    // column wide enough for a sentence or two (a rich tooltip is otherwise wrapped narrow);
    // each line of the text is a paragraph.
    const int width = QFontMetrics(QToolTip::font()).averageCharWidth() * kExplanationChars;
    QString html = QStringLiteral("<table><tr><td width=\"%1\"><p>").arg(width) +
                   text.toHtmlEscaped() + QStringLiteral("</p></td></tr></table>");
    html.replace(QLatin1Char('\n'), QStringLiteral("</p><p>"));
    return html;
}

void CForm::SetItemExplanation(int id, const QString& text) {
    QWidget* pControl = Item(id);
    // Both are always set together, so the plain description tells whether either changed.
    if (pControl == nullptr || pControl->accessibleDescription() == text) {
        return;
    }
    pControl->setAccessibleDescription(text);
    pControl->setToolTip(ExplanationToolTip(text));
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
