#pragma once

#include "io/MixFields.h"
#include "model/ModelFit.h"

#include <QString>

class CAnnouncer;
class CCallRecordsTab;
class CCompareTab;
class CLinkTab;
class COrvane_CalcDlg;
class CProjectTab;
class CQuoteTab;
class CSiteStrip;
class CSizingWindow;
class QAbstractItemModel;
class QAbstractSpinBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QWidget;

// The sizing window as the tests see it: opened from the form, its widgets found by their
// object names, as a user finds them by their captions, and what the tests do there. A widget
// the window no longer has stops the test run with its name.
class CSizingPage {
public:
    explicit CSizingPage(CSizingWindow* pWindow) : m_pWindow(pWindow) {}

    // Opens the window from the form, as its "Size and compare models" button does, and waits
    // until it shows and has the keyboard; nullptr if it never does.
    static CSizingWindow* Open(COrvane_CalcDlg& dlg);
    // The window the form has opened some other way (a key, an access key, a menu entry),
    // once it shows and has the keyboard; nullptr if it never does.
    static CSizingWindow* Opened(COrvane_CalcDlg& dlg);

    // The requirement's numbers in kMixFields' order.
    static constexpr int kFieldCount = static_cast<int>(kMixFields.size());

    CSizingWindow* Window() const { return m_pWindow; }

    // The requirement tab.
    QSpinBox* RequirementField(int nIndex) const;
    QComboBox* Memory() const;
    QComboBox* Margin() const;
    QLineEdit* Site() const;
    QPlainTextEdit* Notes() const;
    // One of the request's one-line texts, by its field's name (SizingFields::CLineField).
    QLineEdit* LineField(const char* name) const;
    // Each number of mix into its field, and its external memory picked from the list.
    void SetRequirement(const CMix& mix) const;

    // The traffic tab.
    QSpinBox* Users() const;
    QRadioButton* ByErlangs() const;
    QRadioButton* ByCalls() const;
    QRadioButton* ByOther() const;
    QDoubleSpinBox* Erlangs() const;
    QDoubleSpinBox* Calls() const;
    QDoubleSpinBox* Minutes() const;
    QDoubleSpinBox* OtherValue() const;
    QComboBox* OtherWay() const;
    QSpinBox* WorkingDays() const;
    QDoubleSpinBox* BusyHourFactor() const;
    QDoubleSpinBox* InternalShare() const;
    QDoubleSpinBox* TrunkShare() const;
    QComboBox* LossModel() const;
    QDoubleSpinBox* Recall() const;
    QDoubleSpinBox* Grade() const;
    QLabel* WanShare() const;
    QLabel* PerUser() const;
    QLabel* Offered() const;
    // "Use these calls": the calls the traffic gives into the requirement.
    void UseTrafficCalls() const;
    QPushButton* UseTrafficCallsButton() const;
    // "Open call records...", beside the traffic.
    QPushButton* OpenRecordsButton() const;

    // The traffic tab's Erlang calculator: what it solves for, its fields and its answer.
    QRadioButton* SolveForChannels() const;
    QRadioButton* SolveForTraffic() const;
    QRadioButton* SolveForGrade() const;
    QDoubleSpinBox* SolverTraffic() const;
    QSpinBox* SolverChannels() const;
    QDoubleSpinBox* SolverGrade() const;
    QComboBox* SolverModel() const;
    QDoubleSpinBox* SolverRecall() const;
    QSpinBox* SolverUsers() const;
    QLabel* SolverAnswer() const;

    // The other tabs, and the sites above them.
    CCallRecordsTab* CallRecords() const;
    CLinkTab* LinkTab() const;
    CProjectTab* ProjectTab() const;
    CQuoteTab* QuoteTab() const;
    // The quote tab's line on the price list its prices come from.
    QLabel* PriceListStatus() const;
    CCompareTab* CompareTab() const;
    CSiteStrip* SiteStrip() const;

    // The tabs, and one of them brought forward.
    QTabWidget* Tabs() const;
    void PickTab(QWidget* pTab) const;

    // The answer, the nine models, the details, the status and the buttons.
    QLabel* Answer() const;
    CAnnouncer* AnswerAnnouncer() const;
    QTableView* Table() const;
    QAbstractItemModel* TableModel() const;
    // The verdict of the model in row nProduct, as its cell shows it.
    QString Verdict(int nProduct) const;
    QPlainTextEdit* Details() const;
    QLabel* Status() const;
    QPushButton* CopySummaryButton() const;
    QPushButton* FileButton() const;
    // The caption a user reads beside pField (the label whose buddy it is); nullptr if none.
    QLabel* CaptionOf(const QWidget* pField) const;

    // Types text into field as a user does: select all, type, no Enter needed.
    static void Type(QAbstractSpinBox* pField, const QString& text);
    // Types text after what the field holds, as a user who clicks at its end.
    static void TypeAtEnd(QLineEdit* pField, const QString& text);

private:
    template <typename Widget> Widget* Find(const char* name) const;

    CSizingWindow* m_pWindow;
};
