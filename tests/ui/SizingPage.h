#pragma once

#include "io/MixFields.h"
#include "model/ModelFit.h"

#include <QString>

class CAnnouncer;
class CCallRecordsTab;
class CLinkTab;
class CProjectTab;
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

// The sizing window as the tests see it: its widgets found by their object names, as a user
// finds them by their captions, and what the tests do there. A widget the window no longer
// has stops the test run with its name.
class CSizingPage {
public:
    explicit CSizingPage(CSizingWindow* pWindow) : m_pWindow(pWindow) {}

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

    // The other tabs, and the sites above them.
    CCallRecordsTab* CallRecords() const;
    CLinkTab* LinkTab() const;
    CProjectTab* ProjectTab() const;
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
    QPushButton* FileButton() const;

    // Types text into field as a user does: select all, type, no Enter needed.
    static void Type(QAbstractSpinBox* pField, const QString& text);

private:
    template <typename Widget> Widget* Find(const char* name) const;

    CSizingWindow* m_pWindow;
};
