// Which caption names which control, for screen readers.
#include "toolkit/Form.h"

#include <QGroupBox>
#include <QLabel>

void CForm::SetLabelFor(int labelId, int controlId) {
    CreateControls();
    const CControl* pCaption = Find(labelId);
    QWidget* pControl = Item(controlId);
    if (pCaption == nullptr || pControl == nullptr) {
        qWarning("form %d: no caption %d or control %d to label", m_template.id, labelId,
                 controlId);
        return;
    }
    switch (pCaption->kind) {
    case ControlKind::Label:
        // A label's buddy is what Qt reports as the labelled-by relation on AT-SPI; it is also
        // the only name a drop-down gets there besides its current row.
        static_cast<QLabel*>(pCaption->pWidget)->setBuddy(pControl);
        break;
    case ControlKind::GroupBox: {
        // Qt relates a group box only to the widgets inside it, and a form's frames are
        // siblings of what they surround: a hidden label repeats the caption instead.
        auto* pMirror = new QLabel(this);
        pMirror->setTextFormat(Qt::PlainText);
        pMirror->setText(static_cast<QGroupBox*>(pCaption->pWidget)->title());
        pMirror->hide();
        pMirror->setBuddy(pControl);
        m_captionMirrors.emplace_back(labelId, pMirror);
        break;
    }
    default:
        qWarning("form %d: control %d is no caption", m_template.id, labelId);
        break;
    }
}

void CForm::UpdateCaptionMirrors(int groupId, const QString& caption) {
    for (const auto& [id, pMirror] : m_captionMirrors) {
        if (id == groupId && pMirror->text() != caption) {
            pMirror->setText(caption);
        }
    }
}
