#pragma once

#include "toolkit/CtlColor.h"
#include "toolkit/DialogUnits.h"
#include "toolkit/FormTemplate.h"
#include "toolkit/SystemMenu.h"

#include <QBrush>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CExchange;
class CFormNote;
class QLabel;
class QPainter;

// A modal dialog form built from a FormTemplate. Subclasses bind their data in
// DoDataExchange and react to the user in OnPick / OnClicked; the form turns Enter, Escape,
// the close box and its system menu into the OK and cancel commands.
//
// Notifications (picks, clicks) only ever come from the user: selections the program makes
// raise nothing, and anything a control reports while an exchange runs is ignored.
class CForm : public QDialog {
    Q_OBJECT
public:
    // Results of DoModal; the OK and cancel buttons carry the same ids.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kStartFailed = -1;

    // tmpl is copied, its controls are not: they must outlive the form (constant tables).
    explicit CForm(const FormTemplate& tmpl, QWidget* pParent = nullptr);
    ~CForm() override;

    // Creates the controls (once), runs OnInitDialog, then shows the form modally. Returns
    // the result given to EndDialog, kStartFailed without showing when the first exchange
    // failed.
    int DoModal();
    // Idempotent; DoModal calls it. Controls exist only after it ran.
    void CreateControls();

    // true copies the controls into the data, false shows the data in the controls.
    // Returns false when a binding failed (it has then told the user and taken the focus).
    bool UpdateData(bool bSaveAndValidate = true);
    bool IsExchanging() const { return m_nExchangeDepth > 0; }

    void EndDialog(int nResult);

    // Controls by template id; nullptr for an unknown id or the wrong kind.
    QWidget* Item(int id) const;
    QComboBox* DropDown(int id) const;
    QLineEdit* Field(int id) const;
    QPushButton* Button(int id) const;
    // Captions of labels, group boxes, buttons and fields; a drop-down's text is its
    // current row (read only).
    void SetItemText(int id, const QString& text);
    QString ItemText(int id) const;
    // What a control is for or why it shows what it shows: its tooltip and its accessible
    // description, each set only where it differs. F1 shows it for the focused control.
    void SetItemExplanation(int id, const QString& text);
    // Shows the control's explanation now as a note beside it (F1 does this for the focused
    // control); it stays until the user acts.
    void ShowItemExplanation(int id);
    // A note laid over the form beside control id (the focused control when the form has no
    // control id), placed so that it covers no control of the frame id lies in. The mouse
    // passes through it; a key, a click or the focus moving elsewhere closes it, Escape
    // closing only the note. nMilliseconds > 0: a brief status that also goes by itself.
    void ShowNote(int id, const QString& text, int nMilliseconds = 0);
    void HideNote();
    bool IsNoteShowing() const;
    // The note's widget (nullptr before the first note), for tests and screenshots.
    const CFormNote* Note() const { return m_pNote; }
    // The tooltip an explanation is shown in.
    static QString ExplanationToolTip(const QString& text);

    // A push button beside the template's controls: placed in dialog units, stacked above
    // them and last in the tab order. Its clicks reach OnClicked(id) like a template button's.
    QPushButton* AddButton(int id, const QString& text, int x, int y, int w, int h);
    // Exactly a user's pick of row in drop-down id: the row becomes current and OnPick runs
    // through the same path as a pick with the mouse or keyboard. Rows it does not offer and
    // disabled lists are left alone, as a user could not pick them either.
    void PickAsUser(int id, int row);

    const FormTemplate& Template() const { return m_template; }
    CBaseUnits BaseUnits() const { return BaseUnitsOf(font()); }
    // The client size the template asks for with the form's current font.
    QSize TemplateSize() const;

    // The smallest point size the form shrinks its font to on a screen too small for it.
    static constexpr double kMinPointSize = 6.0;
    // Where the form may lie, frame included: the screen's area without panels.
    virtual QRect AvailableArea() const;
    // The window frame's width on each side: the platform's figure once it has one, an
    // estimate before the window manager has framed the window.
    virtual QMargins FrameMargins() const;

    CSystemMenu* GetSystemMenu() { return m_pSystemMenu.get(); }
    void OpenSystemMenu(const QPoint& globalPos);
    // The keyboard's way (Shift+F10, the Menu key): just below the focused control.
    void OpenSystemMenuAtFocus();

    // Screen readers announce control controlId by the caption of labelId (a label or a
    // group box), following every later change of that caption. Call once the controls
    // exist; a caption labels each control once.
    void SetLabelFor(int labelId, int controlId);

    bool IsIconic() const { return isMinimized(); }
    static int SystemIconWidth() { return 32; }
    static int SystemIconHeight() { return 32; }
    void SetIcon(const QIcon& icon, bool bBigIcon);

    // The controls call this before they paint.
    QBrush QueryCtlColor(CCtlColor& dc, QWidget* pControl, ControlKind kind) {
        return OnCtlColor(dc, pControl, kind);
    }
    virtual QIcon OnQueryDragIcon() const { return windowIcon(); }

protected:
    // Base: the first state-to-form exchange; the form ends with kStartFailed when it fails.
    // Return true to give the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CExchange& ex);
    // Base: UpdateData(true), then EndDialog(kOk) if it succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    // A user's pick in drop-down id (also a re-pick of the current row).
    virtual void OnPick(int id);
    // Push buttons other than OK and cancel, and labels flagged kNotify.
    virtual void OnClicked(int id);
    // Asked before a label, group box or number field paints: may set dc's text colour;
    // returns the background brush.
    virtual QBrush OnCtlColor(CCtlColor& dc, QWidget* pControl, ControlKind kind);
    QBrush DefaultCtlColor(CCtlColor& dc, QWidget* pControl, ControlKind kind) const;
    // Entries of the system menu; compare nID & 0xFFF0 for the standard commands.
    virtual void OnSysCommand(unsigned nID, intptr_t lParam);
    void DefaultSysCommand(unsigned nID, intptr_t lParam);
    virtual void OnPaint(QPainter& painter);
    void EraseIconBackground(QPainter& painter);
    // Draws icon at the standard icon size, scaled if it has no pixmap of that size.
    void DrawIcon(QPainter& painter, int x, int y, const QIcon& icon);

    void done(int nResult) override;
    void accept() override;
    void reject() override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct CControl {
        int nId;
        ControlKind kind;
        unsigned nFlags;
        QWidget* pWidget;
        QRect dialogRect; // in dialog units: laid out again when the font changes
    };

    QWidget* MakeControl(const ControlTemplate& control, CBaseUnits units);
    const CControl* Find(int id) const;
    void ButtonClicked(int id);
    void FocusFirstTabStop();
    void InstallHelpKeys();
    void ShowExplanation(QWidget* pControl);
    void ShowNoteAt(QWidget* pAnchor, const QString& text, int nMilliseconds);
    // In pixels: what a note beside pAnchor must not cover, and what it had better not.
    QRect NoteRect(QWidget* pAnchor, QSize size) const;
    void UpdateCaptionMirrors(int groupId, const QString& caption);
    void LayOutControls(CBaseUnits units);
    // Shrinks the font until the form and its frame fit the available area, then centres it.
    void FitAndPlace(const QMargins& frame);
    static bool IsWayland();
    // The template's size, fixed (see the Wayland exception in the definition).
    void ApplyFixedSize();
    // Places the form again once the platform reports its frame.
    void PlaceWithRealFrame();

    FormTemplate m_template;
    bool m_bControlsCreated = false;
    std::vector<CControl> m_controls; // template order
    QHash<int, qsizetype> m_indexById;
    QPushButton* m_pDefaultButton = nullptr;
    int m_nExchangeDepth = 0;
    bool m_bEnded = false;
    bool m_bShowFocusAtStart = false;
    int m_nResult = 0;
    bool m_bPlacedWithFrame = false;
    double m_dAskedPointSize = 0; // the font's size before any fitting

    std::unique_ptr<CSystemMenu> m_pSystemMenu;
    // Hidden labels that repeat a group box's caption for a control it names (group id, label).
    std::vector<std::pair<int, QLabel*>> m_captionMirrors;
    CFormNote* m_pNote = nullptr; // made with the first note
    QIcon m_iconBig;
    QIcon m_iconSmall;
};
