// Making a form's controls from its template, and finding them again by id.
#include "toolkit/Form.h"

#include "toolkit/DigitsValidator.h"
#include "toolkit/DropDown.h"
#include "toolkit/FormControls.h"
#include "toolkit/Icons.h"

#include <QPushButton>

namespace {

// Group boxes, labels and images are the kinds the user never works with. They get no tab stop and
// no event filter, and they sit in the lower stacking layers; CreateControls, AddButton and
// NoteRect all rely on this split.
bool IsPassive(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::Label ||
           kind == ControlKind::Image;
}

// Only the TabFocus bit is added or cleared, so whatever click or wheel focus the widget's own
// policy carries is kept.
void SetTabStop(QWidget* pWidget, bool bTabStop) {
    const int policy = pWidget->focusPolicy();
    pWidget->setFocusPolicy(
        static_cast<Qt::FocusPolicy>(bTabStop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

} // namespace

// The flag is set before any control is made, so every later call returns at once; DoModal,
// SetLabelFor and AddButton can each call this freely.
void CForm::CreateControls() {
    if (m_bControlsCreated) {
        return;
    }
    m_bControlsCreated = true;
    // Units come from the font at creation time; when the font changes, LayOutControls recomputes
    // every rectangle from the stored dialogRect.
    const CBaseUnits units = BaseUnits();
    m_controls.reserve(m_template.controls.size());
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* pWidget = MakeControl(control, units);
        // A control with id -1 gets no object name and no index entry, so Item and Find never
        // return it; it is still stacked, filtered and laid out.
        if (control.id != -1) {
            pWidget->setObjectName(QString::number(control.id));
            if (m_indexById.contains(control.id)) {
                qWarning("form %d: control id %d appears twice; the first one is used",
                         m_template.id, control.id);
            } else {
                // An index is stored rather than a pointer because AddButton appends to m_controls
                // later, and reallocation would leave pointers dangling while indices stay valid.
                m_indexById.insert(control.id, static_cast<qsizetype>(m_controls.size()));
            }
        }
        m_controls.push_back({control.id, control.kind, control.flags, pWidget,
                              QRect(control.x, control.y, control.w, control.h)});
    }

    // Stacking: frames at the bottom, then texts and pictures, then the controls the user
    // works with, each layer in template order. A frame or text that overlaps a control can
    // then never cover it, whatever order the template lists them in.
    for (const CControl& control : m_controls) {
        // raise() puts a widget on top, so each layer ends above the previous one. Group boxes are
        // never raised and stay at the bottom. For example, a button listed before an overlapping
        // label still ends above it: the label is raised in this loop and the button in the next.
        if (control.kind != ControlKind::GroupBox && IsPassive(control.kind)) {
            control.pWidget->raise();
        }
    }
    for (const CControl& control : m_controls) {
        if (!IsPassive(control.kind)) {
            control.pWidget->raise();
        }
    }

    for (const CControl& control : m_controls) {
        if (!IsPassive(control.kind)) {
            control.pWidget->installEventFilter(this); // the Menu key, see eventFilter
        }
    }

    // The chain follows template order over tab-stop controls only. The first one just starts the
    // chain, and controls without kTabStop stay out of it.
    QWidget* pPrevious = nullptr;
    for (const CControl& control : m_controls) {
        if ((control.nFlags & kTabStop) != 0 && !IsPassive(control.kind)) {
            if (pPrevious != nullptr) {
                setTabOrder(pPrevious, control.pWidget);
            }
            pPrevious = control.pWidget;
        }
    }
}

void CForm::LayOutControls(CBaseUnits units) {
    // Every control, the template's and those added beside it, from its own dialog units.
    for (const CControl& control : m_controls) {
        const QRect& r = control.dialogRect;
        const QRect geometry = DialogToPixels(r.x(), r.y(), r.width(), r.height(), units);
        QWidget* pWidget = control.pWidget;
        // Images are only moved, keeping the pixmap size MakeControl gave them.
        if (control.kind == ControlKind::Image) {
            pWidget->move(geometry.topLeft()); // pictures keep their own size
        } else {
            pWidget->setGeometry(geometry);
        }
    }
}

QWidget* CForm::MakeControl(const ControlTemplate& control, CBaseUnits units) {
    // A null template text becomes an empty caption.
    const QString text = QString::fromUtf8(control.text != nullptr ? control.text : "");
    const QRect geometry = DialogToPixels(control.x, control.y, control.w, control.h, units);
    const bool bTabStop = (control.flags & kTabStop) != 0;
    const int id = control.id;
    QWidget* pWidget = nullptr;

    switch (control.kind) {
    case ControlKind::GroupBox: {
        auto* pBox = new CFormGroupBox(this);
        pBox->setTitle(text);
        pWidget = pBox;
        break;
    }
    case ControlKind::Label: {
        // Only notify labels take mouse input (CFormLabel sets the others transparent), so only
        // they can reach OnClicked.
        const bool bNotify = (control.flags & kNotify) != 0;
        auto* pLabel = new CFormLabel(this, bNotify);
        pLabel->setText(text);
        pLabel->setAlignment(((control.flags & kCentered) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) |
                             Qt::AlignTop);
        if (bNotify) {
            connect(pLabel, &CFormLabel::clicked, this, [this, id] {
                // Clicks that arrive while UpdateData runs are dropped, as the class promises.
                if (!IsExchanging()) {
                    OnClicked(id);
                }
            });
        }
        pWidget = pLabel;
        break;
    }
    case ControlKind::NumberField: {
        auto* pField = new CFormField(this);
        pField->setReadOnly((control.flags & kReadOnly) != 0);
        if ((control.flags & kNumbersOnly) != 0) {
            // Typing accepts digits only; the program may still show a sign (setText does
            // not validate).
            pField->setValidator(new CDigitsValidator(pField));
        }
        pField->setText(text);
        SetTabStop(pField, bTabStop);
        pWidget = pField;
        break;
    }
    case ControlKind::DropDown: {
        auto* pDropDown = new CDropDown(this);
        // activated, not currentIndexChanged: only the user's own picks.
        connect(pDropDown, &QComboBox::activated, this, [this, id] {
            // PickAsUser also ends here, so a scripted pick during an exchange is dropped the same
            // way.
            if (!IsExchanging()) {
                OnPick(id);
            }
        });
        SetTabStop(pDropDown, bTabStop);
        pWidget = pDropDown;
        break;
    }
    case ControlKind::PushButton: {
        auto* pButton = new QPushButton(text, this);
        // The form decides what Enter does (keyPressEvent), not QDialog's auto-default rule.
        pButton->setAutoDefault(false);
        // Each button flagged kDefaultButton gets setDefault, but only the first such button in
        // template order becomes m_pDefaultButton.
        const bool bDefault = (control.flags & kDefaultButton) != 0;
        pButton->setDefault(bDefault);
        if (bDefault && m_pDefaultButton == nullptr) {
            m_pDefaultButton = pButton;
        }
        connect(pButton, &QPushButton::clicked, this, [this, id] { ButtonClicked(id); });
        SetTabStop(pButton, bTabStop);
        pWidget = pButton;
        break;
    }
    case ControlKind::Image: {
        auto* pImage = new CFormImage(this);
        const QPixmap pixmap = LoadImageResource(control.iconId);
        pImage->setPixmap(pixmap);
        pImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        pImage->setFocusPolicy(Qt::NoFocus);
        // Drawn at the picture's own size from the template's top-left corner.
        pImage->setGeometry(QRect(geometry.topLeft(), pixmap.deviceIndependentSize().toSize()));
        // Returns early so that the shared setGeometry below does not stretch the picture to the
        // template's rectangle.
        return pImage;
    }
    }
    // Every other kind takes the template's rectangle as it is.
    pWidget->setGeometry(geometry);
    return pWidget;
}

QPushButton* CForm::AddButton(int id, const QString& text, int x, int y, int w, int h) {
    // Creating the template controls first puts the new button after all of them in m_controls, in
    // the stacking order and in the tab chain.
    CreateControls();
    auto* pButton = new QPushButton(text, this);
    pButton->setObjectName(QString::number(id));
    pButton->setAutoDefault(false);
    pButton->setGeometry(DialogToPixels(x, y, w, h, BaseUnits()));
    connect(pButton, &QPushButton::clicked, this, [this, id] { ButtonClicked(id); });
    SetTabStop(pButton, true);
    // This searches backwards for the last tab-stop control. Buttons added earlier carry kTabStop,
    // so added buttons chain in the order they were added.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if ((it->nFlags & kTabStop) != 0 && !IsPassive(it->kind)) {
            setTabOrder(it->pWidget, pButton);
            break;
        }
    }
    pButton->raise();
    // A duplicate id keeps the first control, as in CreateControls. The button is still appended
    // below, so it is laid out again when the font changes.
    if (!m_indexById.contains(id)) {
        m_indexById.insert(id, static_cast<qsizetype>(m_controls.size()));
    }
    // The stored flags are kTabStop only, so an added button is never the default button.
    m_controls.push_back({id, ControlKind::PushButton, kTabStop, pButton, QRect(x, y, w, h)});
    return pButton;
}

// Unknown ids, other kinds, disabled lists and rows outside 0..count-1 are all ignored, e.g. row 3
// of a three-row list does nothing.
void CForm::PickAsUser(int id, int row) {
    QComboBox* pList = DropDown(id);
    if (pList == nullptr || !pList->isEnabled() || row < 0 || row >= pList->count()) {
        return;
    }
    // The row is set first so that OnPick already reads it. activated is emitted by hand because
    // setCurrentIndex does not emit it, and the connection in MakeControl then runs OnPick.
    pList->setCurrentIndex(row);
    emit pList->activated(row);
}

const CForm::CControl* CForm::Find(int id) const {
    const auto it = m_indexById.constFind(id);
    // The returned pointer points into m_controls and holds only until AddButton appends again.
    return it != m_indexById.constEnd() ? &m_controls[static_cast<size_t>(*it)] : nullptr;
}

QWidget* CForm::Item(int id) const {
    const CControl* pControl = Find(id);
    return pControl != nullptr ? pControl->pWidget : nullptr;
}

QComboBox* CForm::DropDown(int id) const {
    // qobject_cast yields nullptr when the control is of another kind.
    return qobject_cast<QComboBox*>(Item(id));
}

QLineEdit* CForm::Field(int id) const {
    return qobject_cast<QLineEdit*>(Item(id));
}

QPushButton* CForm::Button(int id) const {
    return qobject_cast<QPushButton*>(Item(id));
}

void CForm::SetItemText(int id, const QString& text) {
    const CControl* pControl = Find(id);
    if (pControl == nullptr) {
        return;
    }
    switch (pControl->kind) {
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(pControl->pWidget)->setTitle(text);
        // Hidden caption mirrors follow the new title, so screen readers keep announcing the
        // current caption.
        UpdateCaptionMirrors(id, text);
        break;
    case ControlKind::Label:
        static_cast<QLabel*>(pControl->pWidget)->setText(text);
        break;
    case ControlKind::NumberField:
        static_cast<QLineEdit*>(pControl->pWidget)->setText(text);
        break;
    case ControlKind::PushButton:
        static_cast<QPushButton*>(pControl->pWidget)->setText(text);
        break;
    // A drop-down's text is its current row, which is read only, and an image has no text; both
    // are left alone.
    case ControlKind::DropDown:
    case ControlKind::Image:
        break;
    }
}

QString CForm::ItemText(int id) const {
    const CControl* pControl = Find(id);
    if (pControl == nullptr) {
        return {};
    }
    switch (pControl->kind) {
    case ControlKind::GroupBox:
        return static_cast<QGroupBox*>(pControl->pWidget)->title();
    case ControlKind::Label:
        return static_cast<QLabel*>(pControl->pWidget)->text();
    case ControlKind::NumberField:
        return static_cast<QLineEdit*>(pControl->pWidget)->text();
    case ControlKind::PushButton:
        return static_cast<QPushButton*>(pControl->pWidget)->text();
    case ControlKind::DropDown:
        // This returns the current row's text, or an empty string when no row is current.
        return static_cast<QComboBox*>(pControl->pWidget)->currentText();
    case ControlKind::Image:
        break;
    }
    return {};
}
