// What the form does around a user's action: one undo step per action, undo and redo, the
// note of what an action lowered, and the texts outside the exchange that follow the language.
#include "ui/form/Orvane_CalcDlg.h"

#include "toolkit/QtTranslations.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/FormStateCompare.h"
#include "ui/form/FormTexts.h"
#include "ui/form/LabelSets.h"
#include "ui/form/MainFormBindings.h"
#include "ui/report/ReportEntries.h"

#include <QKeySequence>
#include <QShortcut>

#include <algorithm>
#include <optional>

using namespace MainFormBindings;

namespace {

// How long "Summary copied" and its kind stay: long enough to read, gone before the next step.
constexpr int kStatusMilliseconds = 2500;

const QKeySequence& UndoKey() {
    static const QKeySequence key(Qt::CTRL | Qt::Key_Z);
    return key;
}

const QKeySequence& RedoKey() {
    static const QKeySequence key(Qt::CTRL | Qt::Key_Y);
    return key;
}

// Keys are named as the texts name them ("Ctrl+Z"), not as Qt's translations would.
QString MenuText(const CBilingualText& text, ELanguage language, const QKeySequence& key) {
    QString menuText = QString::fromUtf8(text.In(language));
    if (!key.isEmpty()) {
        menuText += QLatin1Char('\t') + key.toString(QKeySequence::PortableText);
    }
    return menuText;
}

// The choice a list shows, if the rules can lower it.
std::optional<EChoice> ChoiceShownBy(int nControlId) {
    for (size_t i = 0; i < kChoiceControls.size(); ++i) {
        if (kChoiceControls[i] == nControlId) {
            return static_cast<EChoice>(i);
        }
    }
    return std::nullopt;
}

} // namespace

bool COrvane_CalcDlg::BeginAction() {
    if (m_nActionDepth++ > 0) {
        return false;
    }
    m_actionStart = m_document.Snapshot();
    m_choicesAtStart = TakeChoices(m_model);
    m_pickedInAction.clear();
    return true;
}

void COrvane_CalcDlg::NotePicked(int nId) {
    if (const std::optional<EChoice> choice = ChoiceShownBy(nId)) {
        m_pickedInAction[*choice] = TakeChoices(m_model).n[static_cast<size_t>(Slot(*choice))];
    }
}

void COrvane_CalcDlg::FinishAction(int nControl, bool bNoteLowered, bool bFocus) {
    m_nActionDepth = 0;
    // One copy of the model per action (taken at its start); the end only compares.
    if (!SameChoicesAndTexts(m_actionStart.form, m_model, m_strLabels) ||
        m_actionStart.request != m_document.Request() ||
        m_actionStart.project != m_document.ProjectShared()) {
        m_document.Record(std::move(m_actionStart), nControl);
        UpdateUndoEntries();
    }
    m_lowered.clear();
    if (bNoteLowered) {
        m_lowered = LoweredSince(m_choicesAtStart, m_model);
        std::erase_if(m_lowered, [this](const CLoweredChoice& l) {
            const auto it = m_pickedInAction.find(l.choice);
            return it != m_pickedInAction.end() && it->second == l.nTo;
        });
    }
    m_nLoweredBy = nControl;
    m_bLoweredByUndo = false;
    RefreshExplanations();
    if (bFocus) {
        if (QWidget* pControl = Item(nControl); pControl != nullptr) {
            // From another window (the sizing window) the form must become active too, and
            // come to the front: that window may cover it, and openbox and others do not
            // raise a window that only asks for the focus.
            raise();
            activateWindow();
            pControl->setFocus(Qt::OtherFocusReason);
        }
    }
    if (m_lowered.empty()) {
        HideNote();
    } else {
        ShowNote(nControl, LoweredNote());
    }
}

void COrvane_CalcDlg::RunAsOneAction(int nFocusId, const std::function<void()>& picks) {
    const bool bOuter = BeginAction();
    if (picks) {
        picks();
    }
    if (bOuter) {
        FinishAction(nFocusId, true, true);
    }
}

void COrvane_CalcDlg::RestoreState(const CFormState& state) {
    // The model's lists keep their own index and text mirrors across the assignment; the
    // saved copy's form link is this form's as well, but set it again to be sure.
    m_model = state.model;
    m_model.SetFormLink(this);
    m_strLabels = state.labels;
    UpdateData(false);
    ApplyLanguageTexts();
}

void COrvane_CalcDlg::Undo() {
    StepHistory(true);
}

void COrvane_CalcDlg::Redo() {
    StepHistory(false);
}

void COrvane_CalcDlg::StepHistory(bool bUndo) {
    if (m_nActionDepth > 0 || IsExchanging()) {
        return;
    }
    const CChoiceSnapshot before = TakeChoices(m_model);
    // The document restores the request; the form its own state, so both come back together.
    std::optional<CSizingHistory::CEntry> entry = bUndo ? m_document.Undo() : m_document.Redo();
    if (!entry) {
        return;
    }
    RestoreState(entry->state.form);
    UpdateUndoEntries();
    // Back to what the file holds, or away from it: the title's modified mark follows.
    UpdateFileTitle();
    // Not a pick: what comes back is the saved state as it was, and what it lowers is news
    // wherever the user stands. The note goes to the focused list (whose description a screen
    // reader reads), else to the list of the action undone.
    m_lowered = LoweredSince(before, m_model);
    m_nLoweredBy = entry->place.nForm;
    if (QWidget* pFocus = focusWidget(); pFocus != nullptr) {
        const int nFocusId = pFocus->objectName().toInt();
        const bool bList =
            std::any_of(kLists.begin(), kLists.end(),
                        [nFocusId](const ListBinding& b) { return b.id == nFocusId; });
        if (bList && Item(nFocusId) == pFocus) {
            m_nLoweredBy = nFocusId;
        }
    }
    m_bLoweredByUndo = bUndo;
    RefreshExplanations();
    if (m_lowered.empty()) {
        HideNote();
    } else {
        ShowNote(m_nLoweredBy, LoweredNote());
    }
    // A step made in the sizing window gives the focus back to its field there.
    m_document.NotifyStepped(entry->place);
}

QString COrvane_CalcDlg::LoweredNote() const {
    ELanguage language = LabelLanguage();
    const QString note = Explain::ExplainLowered(m_lowered, language);
    if (note.isEmpty()) {
        return note;
    }
    const CBilingualText& hint =
        m_bLoweredByUndo ? FormTexts::kRedoBringsBack : FormTexts::kUndoBringsBack;
    const QKeySequence& key = m_bLoweredByUndo ? RedoKey() : UndoKey();
    return note + u' ' +
           QString::fromUtf8(hint.In(language)).arg(key.toString(QKeySequence::PortableText));
}

void COrvane_CalcDlg::AddUndoEntries() {
    const auto connectKey = [this](const QKeySequence& key, void (COrvane_CalcDlg::*step)()) {
        auto* pShortcut = new QShortcut(key, this);
        connect(pShortcut, &QShortcut::activated, this, [this, step] { (this->*step)(); });
    };
    connectKey(UndoKey(), &COrvane_CalcDlg::Undo);
    connectKey(RedoKey(), &COrvane_CalcDlg::Redo);
    connectKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &COrvane_CalcDlg::Redo);
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->AppendSeparator();
        pSysMenu->AppendItem(kUndoCommand, QString());
        pSysMenu->AppendItem(kRedoCommand, QString());
    }
    UpdateUndoEntries();
}

void COrvane_CalcDlg::UpdateUndoEntries() {
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->EnableItem(kUndoCommand, m_document.CanUndo());
        pSysMenu->EnableItem(kRedoCommand, m_document.CanRedo());
    }
}

void COrvane_CalcDlg::ApplyLanguageTexts() {
    ELanguage language = LabelLanguage();
    // Qt's own dialogs (file, print, message boxes) speak the form's language too.
    UseQtTranslations(language == Labels::kSpanish ? QStringLiteral("es") : QStringLiteral("en"));
    SetItemText(kClearId, QString::fromUtf8(Labels::kClearButton.Text(language)));
    SetItemText(kCloseId, QString::fromUtf8(Labels::kCloseButton.Text(language)));
    UpdateAccessibleNames();
    UpdateCompareTexts();
    UpdateFileTexts();
    if (m_pReport != nullptr) {
        m_pReport->UpdateTexts();
    }
    m_document.NotifyLabelsChanged();
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->SetItemText(CSystemMenu::kMove, MenuText(FormTexts::kMoveMenu, language, {}));
        pSysMenu->SetItemText(CSystemMenu::kClose, MenuText(FormTexts::kCloseMenu, language, {}));
        pSysMenu->SetItemText(kUndoCommand, MenuText(FormTexts::kUndoMenu, language, UndoKey()));
        pSysMenu->SetItemText(kRedoCommand, MenuText(FormTexts::kRedoMenu, language, RedoKey()));
    }
}

void COrvane_CalcDlg::ShowStatus(const CBilingualText& text) {
    ShowNote(0, QString::fromUtf8(text.In(LabelLanguage())), kStatusMilliseconds);
}
