#pragma once

#include "core/FormPort.h"
#include "core/ProjectSizer.h"
#include "core/SizingHistory.h"
#include "core/SizingTarget.h"
#include "model/LoweredChoices.h"
#include "model/RequirementFit.h"
#include "model/SiteFields.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CSizingDocument;
class QTimer;
class CLinkTab;
class CProjectTab;
class CSiteStrip;
class CLimitedTextEdit;
class CDecimalSpinBox;
class CAnnouncer;
class CCallRecordsTab;
class QMenu;
class CSizingTableModel;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QTabWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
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

    // Shows it beside the form the first time, then raises it and gives it the keyboard.
    void ShowAndActivate();

    const CRequirementEvaluation& Evaluation() const { return m_evaluation; }
    QTableView* Table() const { return m_pTable; }
    CSizingTableModel* TableModel() const { return m_pModel; }
    QSpinBox* RequirementField(int nIndex) const { return m_fields[static_cast<size_t>(nIndex)]; }
    QComboBox* MemoryField() const { return m_pMemory; }
    QComboBox* MarginField() const { return m_pMargin; }
    QLabel* Answer() const { return m_pAnswer; }
    QLabel* Status() const { return m_pStatus; }
    QPlainTextEdit* Details() const { return m_pDetails; }
    QSpinBox* UsersField() const { return m_pUsers; }
    QDoubleSpinBox* ErlangsField() const;
    QDoubleSpinBox* CallsField() const;
    QDoubleSpinBox* MinutesField() const;
    QRadioButton* ByCallsChoice() const { return m_pByCalls; }
    // The other ways of giving traffic per user: the choice, its figure and its list.
    QRadioButton* ByOtherChoice() const { return m_pByOther; }
    QDoubleSpinBox* OtherValueField() const;
    QComboBox* OtherWayField() const { return m_pOtherWay; }
    QSpinBox* WorkingDaysField() const { return m_pDays; }
    QDoubleSpinBox* BusyHourFactorField() const;
    QDoubleSpinBox* InternalShareField() const;
    QComboBox* LossModelField() const { return m_pLossModel; }
    QDoubleSpinBox* RecallField() const;
    QLabel* WanShare() const { return m_pWanShare; }
    QLabel* PerUser() const { return m_pPerUser; }
    QDoubleSpinBox* ShareField() const;
    QDoubleSpinBox* GradeField() const;
    QLabel* Offered() const { return m_pOffered; }
    QTabWidget* Sections() const { return m_pTabs; }
    QLineEdit* Site() const { return TextField(ESiteField::Site); }
    // A one-line text of the site's in the requirement tab (its name, whom the sizing is for,
    // by and with); none for the others.
    QLineEdit* TextField(ESiteField field) const { return m_lines[static_cast<size_t>(field)]; }
    // The answer line as screen readers hear it: spoken when it settles.
    CAnnouncer* AnswerAnnouncer() const { return m_pAnnouncer; }
    QPushButton* FileButton() const { return m_pFile; }
    CCallRecordsTab* CallRecords() const { return m_pCallRecords; }
    // The site's WAN link.
    CLinkTab* LinkTab() const { return m_pLinkTab; }
    CSiteStrip* SiteStrip() const { return m_pSiteStrip; }
    CProjectTab* ProjectTab() const { return m_pProjectTab; }
    // The project's sites and totals as they are now (at every evaluation of the sizing).
    void UpdateProject();
    QPlainTextEdit* Notes() const;
    // Whether the window is too small for its content (on a screen smaller than it needs):
    // the table or a tab then scrolls.
    bool NeedsScrolling() const;

    // The number fields in requirement order: IP phones, analog phones, AA, virtual
    // extensions, trunk calls, WAN calls, fax, calls to the AA, VM, recording.
    static constexpr int kFieldCount = 10; // as SizingFields::kFieldCount

    void SelectModel(int nProduct);
    void TakeFormMix();
    void UseTrafficCalls();
    // "Open call records…" of the traffic tab: reads them in the call-records tab.
    void OpenCallRecords();
    void UseSelectedModel();
    void CopySummary();

protected:
    void changeEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Build();
    // The traffic tab (SizingTrafficTab.cpp).
    void BuildTraffic(int numberWidth);
    void RetranslateTraffic(int nLanguage);
    void ShowTraffic();
    QList<QWidget*> TrafficTabOrder() const;
    void Retranslate();
    void OnRequestChanged();
    // Undo and redo: each field an edit was made in has a key of the window's (1 up), and a
    // step restored there gives that field the focus back.
    int PlaceOf(QWidget* pWidget);
    void OnStepped(const CStepPlace& place);
    void OnFormChoicesChanged();
    void ClearStatus();
    void ShowRequest();
    void Evaluate();
    void ShowDetails();
    void ShowOffered();
    // Changes the sizing's request through one edit of it: one undo step, or part of the
    // step before when nMergeKey (the field typed in) is that step's too.
    void EditRequest(const std::function<void(CSizingRequest&)>& edit, int nMergeKey = 0);
    // A one-line text of the request (site, customer, contact …), cut at the limit a file
    // keeps.
    void OnLineEdited(ESiteField field);
    // The site's name and its texts beside the numbers (SizingFields::kWhoFields), each a
    // line with its caption.
    void BuildTexts(QGridLayout* pGrid);
    void ShowStatus(const QString& text);
    void AddFileEntries();
    // Open, Save, Save as, Print or Export run by the form, then back to this window.
    void RunFileCommand(CFormPort::ECommand command);
    void OnNotesEdited();
    void TellLimit(int nMax);
    void OnFieldEdited(int nIndex, int nValue);
    void OnMarginEdited(const QString& text);
    void PlaceBesideForm();
    int Language() const;
    // The one place the window changes the form's choices.
    std::vector<CNotTaken> ApplyToForm(const CSizingTarget& target);

    CSizingDocument& m_doc;
    QWidget& m_form;
    CRequirementEvaluation m_evaluation;
    // Whether the users follow the requirement's IP and analog phones.
    bool m_bUsersFollow = true;
    std::vector<QPointer<QWidget>> m_places;
    bool m_bPlaced = false;
    int m_nLanguage = -1;
    // What switching the form to m_nLoweredFor lowers; recomputed when either changes.
    std::vector<CLoweredChoice> m_lowered;
    int m_nLoweredFor = -1;

    std::array<QLabel*, kFieldCount + 1> m_captions{};
    std::array<QSpinBox*, kFieldCount> m_fields{};
    QComboBox* m_pMemory = nullptr;
    QWidget* m_pRequirementGroup = nullptr;
    // The site's texts by their table's ids: a caption each, and the field of each one-line
    // text (none for the notes, m_pNotes).
    std::array<QLabel*, kSiteFieldCount> m_textLabels{};
    std::array<QLineEdit*, kSiteFieldCount> m_lines{};
    CAnnouncer* m_pAnnouncer = nullptr;
    QPushButton* m_pFile = nullptr;
    QMenu* m_pFileMenu = nullptr;
    CLimitedTextEdit* m_pNotes = nullptr;
    QLabel* m_pMarginLabel = nullptr;
    QComboBox* m_pMargin = nullptr;
    QPushButton* m_pTakeForm = nullptr;

    QScrollArea* m_pTrafficPage = nullptr;
    QWidget* m_pTrafficGroup = nullptr;
    QLabel* m_pUsersLabel = nullptr;
    QSpinBox* m_pUsers = nullptr;
    QRadioButton* m_pByErlangs = nullptr;
    CDecimalSpinBox* m_pErlangs = nullptr;
    QRadioButton* m_pByCalls = nullptr;
    CDecimalSpinBox* m_pCalls = nullptr;
    QLabel* m_pTimes = nullptr;
    CDecimalSpinBox* m_pMinutes = nullptr;
    QLabel* m_pShareLabel = nullptr;
    CDecimalSpinBox* m_pShare = nullptr;
    QLabel* m_pGradeLabel = nullptr;
    CDecimalSpinBox* m_pGrade = nullptr;
    QRadioButton* m_pByOther = nullptr;
    CDecimalSpinBox* m_pOtherValue = nullptr;
    QComboBox* m_pOtherWay = nullptr;
    QLabel* m_pOtherTimes = nullptr;
    CDecimalSpinBox* m_pOtherMinutes = nullptr;
    QLabel* m_pOver = nullptr;
    QSpinBox* m_pDays = nullptr;
    QLabel* m_pFactorLabel = nullptr;
    CDecimalSpinBox* m_pFactor = nullptr;
    QLabel* m_pPerUser = nullptr;
    QLabel* m_pInternalLabel = nullptr;
    CDecimalSpinBox* m_pInternal = nullptr;
    QLabel* m_pWanShare = nullptr;
    QLabel* m_pLossModelLabel = nullptr;
    QComboBox* m_pLossModel = nullptr;
    QLabel* m_pRecallLabel = nullptr;
    CDecimalSpinBox* m_pRecall = nullptr;
    QLabel* m_pOffered = nullptr;
    QPushButton* m_pUseCalls = nullptr;
    QPushButton* m_pOpenRecords = nullptr;

    CCallRecordsTab* m_pCallRecords = nullptr;
    CLinkTab* m_pLinkTab = nullptr;
    CSiteStrip* m_pSiteStrip = nullptr;
    CProjectTab* m_pProjectTab = nullptr;
    CProjectSizer m_projectSizer;
    CProjectSizing m_projectSizing;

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
