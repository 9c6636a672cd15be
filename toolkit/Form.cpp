#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/DialogFont.h"
#include "toolkit/Exchange.h"
#include "toolkit/SystemMenu.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

Qt::WindowFlags FrameFlags(bool bOwned) {
    // A caption with the window menu and the close box; no minimise or maximise box. A form
    // without an owner is an application window of its own, listed in the task bar.
    return (bOwned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

// Keeps the exchange flag right however DoDataExchange leaves.
class CExchangeScope {
public:
    explicit CExchangeScope(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~CExchangeScope() { --m_nDepth; }
    CExchangeScope(const CExchangeScope&) = delete;
    CExchangeScope& operator=(const CExchangeScope&) = delete;

private:
    int& m_nDepth;
};

} // namespace

CForm::CForm(const FormTemplate& tmpl, QWidget* pParent)
    : QDialog(pParent, FrameFlags(pParent != nullptr)), m_template(tmpl),
      m_pSystemMenu(std::make_unique<CSystemMenu>(this)) {
    setWindowTitle(QString::fromUtf8(tmpl.title != nullptr ? tmpl.title : ""));
    setFont(DialogFont(QString::fromUtf8(tmpl.fontFamily != nullptr ? tmpl.fontFamily : ""),
                       tmpl.pointSize));
    setSizeGripEnabled(false);

    connect(m_pSystemMenu->Menu(), &QMenu::triggered, this, [this](QAction* pAction) {
        // Run the command once the menu has closed: it may open a modal form of its own.
        const unsigned nID = CSystemMenu::CommandOf(pAction);
        QMetaObject::invokeMethod(
            this, [this, nID] { OnSysCommand(nID, 0); }, Qt::QueuedConnection);
    });
    auto* pMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(pMenuKey, &QShortcut::activated, this,
            [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0))); });
    InstallHelpKeys();
    // Window managers keep Alt+Space for their own menu; the context-menu keys always reach
    // the form. On X11 the Menu key arrives as a context-menu request (contextMenuEvent,
    // eventFilter); the shortcut serves platforms that pass it on as a plain key.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* pContextKey = new QShortcut(keys, this);
        connect(pContextKey, &QShortcut::activated, this, [this] { OpenSystemMenuAtFocus(); });
    }
}

CForm::~CForm() {
    if (CFormApplication* pApp = CFormApplication::Current(); pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
    }
}

int CForm::DoModal() {
    CreateControls();
    m_bEnded = false;
    m_nResult = 0;
    const bool bFocusFirst = OnInitDialog();
    if (m_bEnded) {
        return m_nResult;
    }
    m_bPlacedWithFrame = false;
    FitAndPlace(FrameMargins());
    if (bFocusFirst) {
        FocusFirstTabStop();
    }
    const int nExecResult = exec();
    return m_bEnded ? m_nResult : nExecResult;
}

bool CForm::UpdateData(bool bSaveAndValidate) {
    CreateControls();
    CExchange ex(this, bSaveAndValidate);
    {
        const CExchangeScope scope(m_nExchangeDepth);
        DoDataExchange(ex);
    }
    return !ex.Failed();
}

void CForm::EndDialog(int nResult) {
    done(nResult);
}

bool CForm::OnInitDialog() {
    if (!UpdateData(false)) {
        EndDialog(kStartFailed);
    }
    return true;
}

void CForm::DoDataExchange(CExchange&) {}

void CForm::OnOK() {
    if (UpdateData(true)) {
        EndDialog(kOk);
    }
}

void CForm::OnCancel() {
    EndDialog(kCancel);
}

void CForm::OnPick(int) {}

void CForm::OnClicked(int) {}

void CForm::done(int nResult) {
    HideNote();
    m_nResult = nResult;
    m_bEnded = true;
    QDialog::done(nResult);
}

// Whatever asks QDialog to accept or reject (the close box does) takes the form's own path.
void CForm::accept() {
    OnOK();
}

void CForm::reject() {
    OnCancel();
}

void CForm::keyPressEvent(QKeyEvent* pEvent) {
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers();
    const bool bPlain = modifiers == Qt::NoModifier ||
                        (modifiers == Qt::KeypadModifier && pEvent->key() == Qt::Key_Enter);
    if (!bPlain) {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    switch (pEvent->key()) {
    case Qt::Key_Escape:
        OnCancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Reaches the form only when the focused control did not use the key: fields and
        // closed drop-downs do not, open drop-down popups never pass it on.
        auto* pFocusButton = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* pTarget = pFocusButton != nullptr && pFocusButton->window() == this
                                   ? pFocusButton
                                   : m_pDefaultButton;
        if (pTarget != nullptr) {
            if (pTarget->isEnabled()) {
                pTarget->click();
            }
        } else {
            OnOK();
        }
        return;
    }
    default:
        QDialog::keyPressEvent(pEvent);
    }
}

void CForm::ButtonClicked(int id) {
    if (IsExchanging()) {
        return;
    }
    if (id == kOk) {
        OnOK();
    } else if (id == kCancel) {
        OnCancel();
    } else {
        OnClicked(id);
    }
}

void CForm::FocusFirstTabStop() {
    for (const CControl& control : m_controls) {
        if ((control.nFlags & kTabStop) != 0 && control.pWidget->isEnabled()) {
            control.pWidget->setFocus(Qt::TabFocusReason);
            // Styles draw the focus indicator only after keyboard navigation; the form opens
            // with the focus on a control that Enter or Space acts on, so it shows it at once
            // (eventFilter, when the focus arrives: activating the window resets the flag).
            m_bShowFocusAtStart = true;
            return;
        }
    }
}

QSize CForm::TemplateSize() const {
    const CBaseUnits units = BaseUnits();
    return {MulDiv(m_template.cx, units.cx, 4), MulDiv(m_template.cy, units.cy, 8)};
}

QRect CForm::AvailableArea() const {
    const QScreen* pScreen = screen();
    return pScreen != nullptr ? pScreen->availableGeometry() : QRect();
}

QMargins CForm::FrameMargins() const {
    if (const QWindow* pWindow = windowHandle(); pWindow != nullptr) {
        const QMargins margins = pWindow->frameMargins();
        if (!margins.isNull()) {
            return margins;
        }
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return {};
    }
    // Not known before the window manager has framed the window: a title bar is about one
    // and a half lines of the desktop's font high, the borders a few pixels.
    const int nLine = QFontMetrics(QGuiApplication::font()).height();
    return {nLine / 4, 3 * nLine / 2, nLine / 4, nLine / 4};
}

void CForm::FitAndPlace(const QMargins& frame) {
    const QRect area = AvailableArea();
    if (!area.isEmpty()) {
        // A smaller font makes smaller dialog units, so the whole form shrinks alike and
        // keeps its layout. Half points down to the legible minimum, no further.
        const QSize room = area.size().shrunkBy(frame);
        // From the size the form asked for, so that placing again with the real frame may
        // also give back what an estimate too large took.
        if (m_dAskedPointSize <= 0) {
            m_dAskedPointSize = font().pointSizeF();
        }
        QFont fitted = font();
        fitted.setPointSizeF(m_dAskedPointSize);
        const auto fits = [&](const QFont& candidate) {
            const CBaseUnits units = BaseUnitsOf(candidate);
            return MulDiv(m_template.cx, units.cx, 4) <= room.width() &&
                   MulDiv(m_template.cy, units.cy, 8) <= room.height();
        };
        while (!fits(fitted) && fitted.pointSizeF() - 0.5 >= kMinPointSize) {
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        }
        if (fitted != font()) {
            setFont(fitted);
            LayOutControls(BaseUnits());
        }
    }
    ApplyFixedSize();

    QRect centreOn = area;
    if (QWidget* pOwner = parentWidget(); pOwner != nullptr) {
        centreOn = pOwner->window()->frameGeometry();
    }
    if (centreOn.isEmpty()) {
        return;
    }
    const QSize outer = size().grownBy(frame);
    QPoint topLeft = centreOn.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (!area.isEmpty()) {
        // Inside the area; where it is too small even so, the title bar stays reachable.
        topLeft.setX(
            std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
        topLeft.setY(
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
    }
    // A window's position is that of its frame.
    move(topLeft);
}

void CForm::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Where the platform knows the frame as soon as the window exists (Wayland, offscreen).
    PlaceWithRealFrame();
}

bool CForm::IsWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CForm::ApplyFixedSize() {
    const QSize size = TemplateSize();
    if (!IsWayland()) {
        setFixedSize(size);
        return;
    }
    // Qt 6.4 draws its own title bar on Wayland with a maximise button whatever the window
    // flags say; a compositor that maximises a window whose maximum size is fixed ends the
    // connection (weston: "does not match the configured maximized state"). So the form
    // leaves its maximum open there and takes its size back itself (changeEvent,
    // resizeEvent).
    setMinimumSize(size);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
}

void CForm::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    if (IsWayland() && !isMaximized() && m_bControlsCreated && size() != TemplateSize()) {
        QTimer::singleShot(0, this, [this] {
            if (!isMaximized() && size() != TemplateSize()) {
                resize(TemplateSize());
            }
        });
    }
}

void CForm::moveEvent(QMoveEvent* pEvent) {
    QDialog::moveEvent(pEvent);
    // On X11 the window manager reports the frame later, with a move.
    PlaceWithRealFrame();
}

void CForm::PlaceWithRealFrame() {
    if (m_bPlacedWithFrame || windowHandle() == nullptr) {
        return;
    }
    if (windowHandle()->frameMargins().isNull()) {
        return; // not known yet
    }
    // Once: afterwards the window is the user's to move.
    m_bPlacedWithFrame = true;
    FitAndPlace(FrameMargins());
}

void CForm::changeEvent(QEvent* pEvent) {
    QDialog::changeEvent(pEvent);
    // The frame offers no maximise box, but a title bar drawn by Qt itself (Wayland) has one
    // that does not read the window flags; a fixed-size form stays as it is.
    if (pEvent->type() == QEvent::WindowStateChange && isMaximized()) {
        QTimer::singleShot(0, this, [this] { showNormal(); });
    }
}
