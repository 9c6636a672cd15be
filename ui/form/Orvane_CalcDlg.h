#pragma once

#include "core/FormPort.h"
#include "core/SizingDocument.h"
#include "core/SizingTarget.h"
#include "io/BilingualText.h"
#include "io/SizingFile.h"
#include "model/CapacityModel.h"
#include "model/LoweredChoices.h"
#include "model/Requirement.h"
#include "toolkit/Form.h"
#include "ui/explain/Explanations.h"

#include <QBrush>
#include <QIcon>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class CReportEntries;

// The calculator's main form. It shows the model's whole state, turns each user pick into
// SetCurSel on the model's list followed by that list's event, and holds the label texts.
// It computes nothing itself.
class CSizingWindow;

class COrvane_CalcDlg : public CForm, public CFormLink, public CFormPort {
    Q_OBJECT

public:
    // The button and the system-menu commands that reach the model comparison and the
    // summary (commands keep the low four bits clear, below the standard ones).
    static constexpr int kCompareButtonId = 1080;
    static constexpr unsigned kCompareCommand = 0x0020;
    static constexpr unsigned kCopySummaryCommand = 0x0030;
    // Opening and saving sizing files (FileEntries.cpp).
    static constexpr unsigned kNewCommand = 0x00F0;
    static constexpr unsigned kOpenCommand = 0x0100;
    static constexpr unsigned kSaveCommand = 0x0110;
    static constexpr unsigned kSaveAsCommand = 0x0120;
    static constexpr unsigned kUndoCommand = 0x0040;
    static constexpr unsigned kRedoCommand = 0x0050;

    explicit COrvane_CalcDlg(QWidget* pParent = nullptr);
    // Ends the sizing window first: it reads the model, which goes before the form's children.
    ~COrvane_CalcDlg() override;

    // CFormLink: the model's requests.
    bool UpdateData(bool bSaveAndValidate) override { return CForm::UpdateData(bSaveAndValidate); }
    void OnLanguageChanged() override;

    QIcon OnQueryDragIcon() const override;

    const CCapacityModel& Model() const { return m_model; }
    const std::map<int, QString>& LabelTexts() const { return m_strLabels; }

    // The sizing window beside the form (created once, raised when already shown): the
    // customer's requirement against the nine models; "Use this model" applies it through
    // the user's own picks.
    void OpenSizingWindow();
    // The sizing summary onto the clipboard, as plain text and as an HTML table.
    void CopySummary();
    // Brings target to the form through the user's own picks, in an order in which no pick
    // lowers what the target still wants; returns what the lists could not take.
    std::vector<CNotTaken> ApplySizing(const CSizingTarget& target);

    // CFormPort: "Use this model" and the like, as one undoable action.
    std::vector<CNotTaken> ApplyAsOneAction(const CSizingTarget& target) override;
    void ShowOutcome(const QString& text) override;
    void ShowProject(const CProjectState& next) override;
    QString Caption(ChoiceListMember list) const override;
    std::vector<QString> CaptionsOfAnyModel(ChoiceListMember list,
                                            ELanguage language) const override;
    void StepHistory(bool bUndo) override;
    void RunCommand(ECommand command) override;

    // The whole sizing: the request, the file and the undo history beside the form's choices.
    CSizingDocument& Document() { return m_document; }
    const CSizingDocument& Document() const { return m_document; }
    // The customer's requirement beside the form's choices (the sizing window edits it, a
    // sizing file keeps it). Setting it changes no choice of the form; it is one undo step.
    const CSizingRequest& Request() const { return m_document.Request(); }
    void SetRequest(const CSizingRequest& request) { m_document.EditRequest(request); }

    // Sizing files. Opening brings the file's model, keys, choices, language and request to
    // the form through the user's picks and says what the lists could not take; a bad file
    // is told and changes nothing. Each tells the user and returns false on failure.
    bool OpenSizingFile(const QString& strPath);
    bool SaveSizingFile(const QString& strPath);
    // Opens strPath once the form is up (the command line's file).
    void OpenFileAtStart(const QString& strPath);
    // Keeps a recovery copy of unsaved work from now on, asks at the end of the desktop
    // session, and offers a copy that a run which ended without saving left behind.
    void KeepRecoveryCopies();
    // Opens a recovery copy left by a run that ended without saving, as unsaved work of the
    // file it belonged to (or of no file).
    bool RestoreRecoveryCopy(const QString& strCopyPath, const QString& strSourcePath);
    // The file opened or saved last in this run; empty when none.
    const QString& FilePath() const { return m_document.FilePath(); }
    // Whether the choices or the request differ from that file (false without a file).
    bool IsModifiedSinceFile() const { return m_document.IsModifiedSinceFile(); }
    CSizingFile CurrentSizing() const { return m_document.Current(); }
    // Save, discard or cancel for work that ending or replacing the sizing would lose; true
    // when the caller may go on.
    bool MaySaveChanges(bool bOpening = false, bool bStartingNew = false);
    // New: after asking about unsaved work, an empty request on a cleared form, no file and
    // no undo back into the sizing before it.
    void NewSizing();

    // One user action made of several picks (a model applied from elsewhere, a file opened):
    // one undo step for all of it; the picks (PickAsUser calls) show no note of their own;
    // afterwards the focus goes to control nFocusId, which shows, on screen and as the start
    // of its description, one note of everything the whole action lowered.
    void RunAsOneAction(int nFocusId, const std::function<void()>& picks);
    // Back to the state before the last action, and forward again; each restores the saved
    // state and shows it with one state-to-form exchange. Nothing happens when there is
    // nothing to undo or redo.
    void Undo();
    void Redo();
    bool CanUndo() const { return m_document.CanUndo(); }
    bool CanRedo() const { return m_document.CanRedo(); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CExchange& ex) override;
    void OnPick(int nId) override;
    void OnClicked(int nId) override;
    QBrush OnCtlColor(CCtlColor& dc, QWidget* pControl, ControlKind kind) override;
    void OnSysCommand(unsigned nID, intptr_t lParam) override;
    void OnPaint(QPainter& painter) override;
    // With a file changed since it was opened or saved, both ends (Enter's OK as well as
    // Escape, Close and the close box) ask first whether to save it.
    void OnOK() override;
    void OnCancel() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void UpdateAccessibleNames();
    // Shows why each list and capacity field reads as it does, and on the list just picked
    // what the pick lowered. Runs once after each user action, not on every exchange.
    void RefreshExplanations();
    // SizingEntries.cpp: the sizing button, its menu entries and shortcuts, and their texts.
    void AddCompareEntries();
    void UpdateCompareTexts();
    bool OnCompareCommand(unsigned nID);
    ELanguage LabelLanguage() const;
    // FileEntries.cpp: the menu entries and shortcuts, their texts, the title.
    void AddFileEntries();
    void UpdateFileTexts();
    bool OnFileCommand(unsigned nID);
    void OpenWithDialog();
    bool SaveWithDialog();
    void UpdateFileTitle();
    void OfferRecoveryCopies();

    // FormActions.cpp: every user action that changes a choice runs between BeginAction and
    // FinishAction; only the outermost pair records an undo step and shows a note.
    bool BeginAction();
    void NotePicked(int nId);
    void FinishAction(int nControl, bool bNoteLowered, bool bFocus);
    void RestoreState(const CFormState& state);
    // The texts outside the exchange that follow the language: buttons, names read by screen
    // readers, the comparison's entries, the window menu.
    void ApplyLanguageTexts();
    void AddUndoEntries();
    void UpdateUndoEntries();
    QString LoweredNote() const;
    void ShowStatus(const CBilingualText& text);

    CCapacityModel m_model;
    std::map<int, QString> m_strLabels;
    QIcon m_hIcon;
    QBrush m_brushBtnFace;
    Explain::CExplanationCache m_explanations;
    // What the last user action lowered, and the control it was made in.
    std::vector<CLoweredChoice> m_lowered;
    int m_nLoweredBy = 0;
    // The rest of the sizing and the undo history of the whole (after the model and labels it
    // reads).
    CSizingDocument m_document;
    QString m_strTitle; // the template's title, to which the file's name is added
    // Which key brings the lowered choices back: Ctrl+Z after an action or a redo, Ctrl+Y
    // after an undo.
    bool m_bLoweredByUndo = false;

    int m_nActionDepth = 0;
    CSizingSnapshot m_actionStart;
    CChoiceSnapshot m_choicesAtStart;
    // The choices the action's own picks set, with the number each pick left them at: what a
    // user picked is not news, what the rules lowered beside it is.
    std::map<EChoice, int32_t> m_pickedInAction;
    CSizingWindow* m_pSizingWindow = nullptr;
    // Print and Export PDF (ui/report/ReportEntries.cpp); a child of the form.
    CReportEntries* m_pReport = nullptr;
};
