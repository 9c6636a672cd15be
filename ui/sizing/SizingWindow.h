#pragma once

#include "io/LabelLanguage.h"

#include "core/FormPort.h"
#include "core/ProjectSizer.h"
#include "core/SizingHistory.h"
#include "core/SizingTarget.h"
#include "model/LoweredChoices.h"
#include "model/RequirementFit.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class CSizingDocument;
class CLinkTab;
class CProjectTab;
class CQuoteTab;
class CCompareTab;
class CRequirementTab;
class CSiteStrip;
class CTrafficTab;
class CAnnouncer;
class CCallRecordsTab;
class QMenu;
class CSizingTableModel;
class QTabWidget;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// Sizing from the customer's requirement: the requirement (not capped by any model), its
// growth margin and the calls derived from busy-hour traffic, with the nine models evaluated
// live beside the form. It edits only the sizing's request (CSizingDocument::EditRequest) and
// follows it; the form's choices change only through "Use this model", as the user's picks.
class CSizingWindow : public QWidget {
    Q_OBJECT

public:
    // form: the window it stands beside (its parent); document: the sizing shown there.
    CSizingWindow(CSizingDocument& document, QWidget& form);
    // A control of the form that stays in sight when the window opens over the form.
    void KeepInSight(QWidget* pControl) { m_pKeepInSight = pControl; }

    // Shows it beside the form the first time, then raises it and gives it the keyboard.
    void ShowAndActivate();

    // The evaluation the window shows (at every change of the request or the project).
    const CRequirementEvaluation& Evaluation() const { return m_site.e; }
    // The project's sites and totals as they are now (at every evaluation of the sizing).
    void UpdateProject();
    // Whether the window is too small for its content (on a screen smaller than it needs):
    // the table or a tab then scrolls.
    bool NeedsScrolling() const;

    void SelectModel(int nProduct);
    void TakeFormMix();
    // "Open call records…" of the traffic tab: reads them in the call-records tab.
    void OpenCallRecords();
    void UseSelectedModel();
    void CopySummary();

protected:
    void changeEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The layout (SizingWindowLayout.cpp): the tabs, the answer with the nine models, the
    // buttons, and the order Tab visits them in.
    void Build();
    void BuildTabs();
    void BuildModels();
    void BuildButtons();
    void LayOut();
    void ChainTabOrder();
    void Retranslate();
    void OnRequestChanged();
    // Undo and redo: each field an edit was made in has a key of the window's (1 up), and a
    // step restored there gives that field the focus back.
    int PlaceOf(QWidget* pWidget);
    void OnStepped(const CStepPlace& place);
    void OnFormChoicesChanged();
    void ClearStatus();
    void ShowRequest();
    // The site shown, sized as the project sizes it (a hub on its pooled figures).
    CSiteResult SizeShownSite();
    void Evaluate();
    void ShowDetails();
    void ShowOffered();
    // Changes the sizing's request through one edit of it: one undo step, or part of the
    // step before when nMergeKey (the field typed in) is that step's too.
    void EditRequest(const std::function<void(CSizingRequest&)>& edit, int nMergeKey = 0);
    void ShowStatus(const QString& text);
    void AddFileEntries();
    // Open, Save, Save as, Print or Export run by the form, then back to this window.
    void RunFileCommand(CFormPort::ECommand command);
    void TellLimit(int nMax);
    void PlaceBesideForm();
    QRect AvoidingControl(const QRect& area, const QMargins& frame, const QSize& wanted,
                          const QRect& keep) const;
    ELanguage Language() const;
    // The one place the window changes the form's choices.
    std::vector<CNotTaken> ApplyToForm(const CSizingTarget& target);

    CSizingDocument& m_doc;
    QWidget& m_form;
    CSiteResult m_site; // the site shown, sized as the project sizes it
    // Whether the users follow the requirement's IP and analog phones.
    bool m_bUsersFollow = true;
    std::vector<QPointer<QWidget>> m_places;
    bool m_bPlaced = false;
    // A control of the form the window never opens over (the form's language list).
    QPointer<QWidget> m_pKeepInSight;
    std::optional<ELanguage> m_language;
    // What switching the form to m_nLoweredFor lowers; recomputed when either changes.
    std::vector<CLoweredChoice> m_lowered;
    int m_nLoweredFor = -1;

    CRequirementTab* m_pRequirement = nullptr;
    CTrafficTab* m_pTraffic = nullptr;
    CCallRecordsTab* m_pCallRecords = nullptr;
    CLinkTab* m_pLinkTab = nullptr;
    CSiteStrip* m_pSiteStrip = nullptr;
    CProjectTab* m_pProjectTab = nullptr;
    CQuoteTab* m_pQuoteTab = nullptr;
    CCompareTab* m_pCompareTab = nullptr;
    CProjectSizer m_projectSizer;
    CProjectSizing m_projectSizing;

    CAnnouncer* m_pAnnouncer = nullptr;
    QPushButton* m_pTakeForm = nullptr;
    QPushButton* m_pFile = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QLabel* m_pAnswer = nullptr;
    QLabel* m_pTableLabel = nullptr;
    QTableView* m_pTable = nullptr;
    CSizingTableModel* m_pModel = nullptr;
    QPlainTextEdit* m_pDetails = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pUse = nullptr;
    QPushButton* m_pCopy = nullptr;
    QPushButton* m_pClose = nullptr;
    QTabWidget* m_pTabs = nullptr;
};
