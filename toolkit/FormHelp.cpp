#include "toolkit/Form.h"

#include "toolkit/FormNote.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <vector>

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
    if (pControl == nullptr || pControl->window() != this ||
        pControl->accessibleDescription().isEmpty()) {
        return;
    }
    // A note rather than the tooltip: a tooltip goes as soon as the pointer moves on the form,
    // and it takes the click meant for the control below it.
    ShowNoteAt(pControl, pControl->accessibleDescription(), 0);
}

void CForm::ShowNote(int id, const QString& text, int nMilliseconds) {
    QWidget* pAnchor = Item(id);
    if (pAnchor == nullptr) {
        pAnchor = focusWidget();
    }
    ShowNoteAt(pAnchor, text, nMilliseconds);
}

void CForm::ShowNoteAt(QWidget* pAnchor, const QString& text, int nMilliseconds) {
    if (text.isEmpty()) {
        HideNote();
        return;
    }
    if (m_pNote == nullptr) {
        m_pNote = new CFormNote(this);
    }
    const int nMaxWidth =
        std::min(QFontMetrics(m_pNote->font()).averageCharWidth() * kExplanationChars, width() - 8);
    const QSize size = m_pNote->SizeFor(text, nMaxWidth);
    m_pNote->Show(text, NoteRect(pAnchor, size), pAnchor != nullptr ? pAnchor : focusWidget(),
                  nMilliseconds);
}

void CForm::HideNote() {
    if (m_pNote != nullptr) {
        m_pNote->Dismiss();
    }
}

bool CForm::IsNoteShowing() const {
    return m_pNote != nullptr && m_pNote->isVisible();
}

QRect CForm::NoteRect(QWidget* pAnchor, QSize size) const {
    const QRect bounds = rect().adjusted(4, 4, -4, -4);
    const QRect anchor = pAnchor != nullptr && isAncestorOf(pAnchor)
                             ? QRect(pAnchor->mapTo(this, QPoint(0, 0)), pAnchor->size())
                             : QRect(bounds.center(), QSize(1, 1));
    // The frame the anchor lies in is the group of controls being worked on.
    QRect group;
    for (const CControl& control : m_controls) {
        const QRect frame = control.pWidget->geometry();
        if (control.kind == ControlKind::GroupBox && frame.contains(anchor.center()) &&
            (group.isNull() || frame.width() * frame.height() < group.width() * group.height())) {
            group = frame;
        }
    }
    std::vector<QRect> forbidden = {anchor};
    std::vector<CWeightedRect> covered;
    const int nCaptionHeight = fontMetrics().height();
    for (const CControl& control : m_controls) {
        if (!control.pWidget->isVisible()) {
            continue;
        }
        if (control.kind == ControlKind::GroupBox) {
            // A frame's caption reads like a label; the frame being worked on keeps its own.
            const QRect caption(control.pWidget->geometry().topLeft(),
                                QSize(control.pWidget->width(), nCaptionHeight));
            if (control.pWidget->geometry() == group) {
                forbidden.push_back(caption);
            } else {
                covered.push_back({caption, 1});
            }
            continue;
        }
        const QRect r = control.pWidget->geometry();
        if (!group.isNull() && group.contains(r.center())) {
            forbidden.push_back(r);
            continue;
        }
        const bool bPassive =
            control.kind == ControlKind::Label || control.kind == ControlKind::Image;
        covered.push_back({r, bPassive ? 1 : control.pWidget->isEnabled() ? 10 : 3});
    }
    return PlaceNote(size, anchor, bounds, forbidden, covered);
}
