/*
 * Finds the sizing window's widgets for the tests and drives them as a user would. Open and Opened
 * wait until the window shows and holds the keyboard. Every accessor goes through Find, which
 * searches m_pWindow's descendants by object name and class, and stops the whole run when none
 * matches. SetRequirement, Type and TypeAtEnd put values in through the widgets themselves, so the
 * window's own signals carry them into the request.
 */
#include "SizingPage.h"

#include "toolkit/Announcer.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/CompareTab.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/ProjectTab.h"
#include "ui/sizing/QuoteTab.h"
#include "ui/sizing/SiteStrip.h"
#include "ui/sizing/SizingWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// findChild searches recursively by default, so widgets inside tab pages are found too. A widget
// with the right name but another class also yields nullptr and ends the run here.
template <typename Widget> Widget* CSizingPage::Find(const char* name) const {
    auto* pWidget = m_pWindow->findChild<Widget*>(QString::fromLatin1(name));
    // qFatal aborts the process instead of failing one test, so a renamed or retyped widget stops
    // every test with its class and name.
    if (pWidget == nullptr) {
        // Not a test's failure but the page's: what it looks for is gone or of another kind.
        qFatal("The sizing window has no %s named \"%s\".", Widget::staticMetaObject.className(),
               name);
    }
    return pWidget;
}

// Opens the window the way the form's button does, then shares Opened's wait, so both ways of
// opening return the same result.
CSizingWindow* CSizingPage::Open(COrvane_CalcDlg& dlg) {
    dlg.OpenSizingWindow();
    return Opened(dlg);
}

CSizingWindow* CSizingPage::Opened(COrvane_CalcDlg& dlg) {
    // Takes the first CSizingWindow among the form's children. The checks short-circuit:
    // visibility is awaited before activation, and a timeout in either wait gives nullptr.
    auto* pWindow = dlg.findChild<CSizingWindow*>();
    if (pWindow == nullptr || !QTest::qWaitFor([pWindow] { return pWindow->isVisible(); }) ||
        !QTest::qWaitFor([pWindow] { return QApplication::activeWindow() == pWindow; })) {
        return nullptr;
    }
    return pWindow;
}

QSpinBox* CSizingPage::RequirementField(int nIndex) const {
    // The object name is "requirement." followed by the kMixFields entry's name. nIndex must lie
    // in 0..kFieldCount-1, the same range SetRequirement walks.
    const QByteArray name =
        QByteArray("requirement.") + kMixFields.at(static_cast<size_t>(nIndex)).name;
    return Find<QSpinBox>(name.constData());
}

QComboBox* CSizingPage::Memory() const {
    return Find<QComboBox>("requirement.external_memory");
}

QComboBox* CSizingPage::Margin() const {
    return Find<QComboBox>("margin");
}

QLineEdit* CSizingPage::Site() const {
    return Find<QLineEdit>("site");
}

QPlainTextEdit* CSizingPage::Notes() const {
    return Find<QPlainTextEdit>("notes");
}

QLineEdit* CSizingPage::LineField(const char* name) const {
    return Find<QLineEdit>(name);
}

void CSizingPage::SetRequirement(const CMix& mix) const {
    for (int i = 0; i < kFieldCount; ++i) {
        // Reads the field of mix through the entry's pointer to member, so the fields are filled
        // in kMixFields' order.
        RequirementField(i)->setValue(mix.*(kMixFields[static_cast<size_t>(i)].value));
    }
    Memory()->setCurrentIndex(mix.nExternalMemoryIndex);
    // setCurrentIndex does not emit activated, which Qt raises only for a user's pick. Emitting it
    // by hand lets the window react as it would to a pick from the list.
    emit Memory()->activated(mix.nExternalMemoryIndex);
}

QSpinBox* CSizingPage::Users() const {
    return Find<QSpinBox>("users");
}

QRadioButton* CSizingPage::ByErlangs() const {
    return Find<QRadioButton>("byErlangs");
}

QRadioButton* CSizingPage::ByCalls() const {
    return Find<QRadioButton>("byCalls");
}

QRadioButton* CSizingPage::ByOther() const {
    return Find<QRadioButton>("byOther");
}

QDoubleSpinBox* CSizingPage::Erlangs() const {
    return Find<QDoubleSpinBox>("erlangsPerUser");
}

QDoubleSpinBox* CSizingPage::Calls() const {
    return Find<QDoubleSpinBox>("callsPerUser");
}

QDoubleSpinBox* CSizingPage::Minutes() const {
    return Find<QDoubleSpinBox>("minutesPerCall");
}

QDoubleSpinBox* CSizingPage::OtherValue() const {
    return Find<QDoubleSpinBox>("otherPerUser");
}

QComboBox* CSizingPage::OtherWay() const {
    return Find<QComboBox>("otherWay");
}

QSpinBox* CSizingPage::WorkingDays() const {
    return Find<QSpinBox>("workingDays");
}

QDoubleSpinBox* CSizingPage::BusyHourFactor() const {
    return Find<QDoubleSpinBox>("busyHourFactor");
}

QDoubleSpinBox* CSizingPage::InternalShare() const {
    return Find<QDoubleSpinBox>("internalShare");
}

QDoubleSpinBox* CSizingPage::TrunkShare() const {
    return Find<QDoubleSpinBox>("trunkShare");
}

QComboBox* CSizingPage::LossModel() const {
    return Find<QComboBox>("lossModel");
}

QDoubleSpinBox* CSizingPage::Recall() const {
    return Find<QDoubleSpinBox>("recall");
}

QDoubleSpinBox* CSizingPage::Grade() const {
    return Find<QDoubleSpinBox>("grade");
}

QLabel* CSizingPage::WanShare() const {
    return Find<QLabel>("wanShare");
}

QLabel* CSizingPage::PerUser() const {
    return Find<QLabel>("perUser");
}

QLabel* CSizingPage::Offered() const {
    return Find<QLabel>("offered");
}

void CSizingPage::UseTrafficCalls() const {
    // click() emits clicked synchronously, so the calls are in the requirement by the time this
    // returns.
    Find<QPushButton>("useTrafficCalls")->click();
}

QPushButton* CSizingPage::UseTrafficCallsButton() const {
    return Find<QPushButton>("useTrafficCalls");
}

QPushButton* CSizingPage::OpenRecordsButton() const {
    return Find<QPushButton>("openRecords");
}

QRadioButton* CSizingPage::SolveForChannels() const {
    return Find<QRadioButton>("solveChannels");
}

QRadioButton* CSizingPage::SolveForTraffic() const {
    return Find<QRadioButton>("solveTraffic");
}

QRadioButton* CSizingPage::SolveForGrade() const {
    return Find<QRadioButton>("solveGrade");
}

QDoubleSpinBox* CSizingPage::SolverTraffic() const {
    return Find<QDoubleSpinBox>("solverTraffic");
}

QSpinBox* CSizingPage::SolverChannels() const {
    return Find<QSpinBox>("solverChannels");
}

QDoubleSpinBox* CSizingPage::SolverGrade() const {
    return Find<QDoubleSpinBox>("solverGrade");
}

QComboBox* CSizingPage::SolverModel() const {
    return Find<QComboBox>("solverModel");
}

QDoubleSpinBox* CSizingPage::SolverRecall() const {
    return Find<QDoubleSpinBox>("solverRecall");
}

QSpinBox* CSizingPage::SolverUsers() const {
    return Find<QSpinBox>("solverUsers");
}

QLabel* CSizingPage::SolverAnswer() const {
    return Find<QLabel>("solverAnswer");
}

CCallRecordsTab* CSizingPage::CallRecords() const {
    return Find<CCallRecordsTab>("callRecordsTab");
}

CLinkTab* CSizingPage::LinkTab() const {
    return Find<CLinkTab>("linkTab");
}

CProjectTab* CSizingPage::ProjectTab() const {
    return Find<CProjectTab>("projectTab");
}

CQuoteTab* CSizingPage::QuoteTab() const {
    return Find<CQuoteTab>("quoteTab");
}

QLabel* CSizingPage::PriceListStatus() const {
    return Find<QLabel>("quoteListStatus");
}

CCompareTab* CSizingPage::CompareTab() const {
    return Find<CCompareTab>("compareTab");
}

CSiteStrip* CSizingPage::SiteStrip() const {
    return Find<CSiteStrip>("siteStrip");
}

QTabWidget* CSizingPage::Tabs() const {
    return Find<QTabWidget>("sizingTabs");
}

void CSizingPage::PickTab(QWidget* pTab) const {
    Tabs()->setCurrentWidget(pTab);
}

QLabel* CSizingPage::Answer() const {
    return Find<QLabel>("answer");
}

CAnnouncer* CSizingPage::AnswerAnnouncer() const {
    return Find<CAnnouncer>("answerAnnouncer");
}

QTableView* CSizingPage::Table() const {
    return Find<QTableView>("sizingTable");
}

QAbstractItemModel* CSizingPage::TableModel() const {
    // The model is read through the table each time, so a model the view swaps in is the one seen.
    return Table()->model();
}

QString CSizingPage::Verdict(int nProduct) const {
    // Column 0 holds the verdict. A row outside the model gives an invalid index, whose data
    // converts to an empty string.
    return TableModel()->index(nProduct, 0).data().toString();
}

QPlainTextEdit* CSizingPage::Details() const {
    return Find<QPlainTextEdit>("details");
}

QLabel* CSizingPage::Status() const {
    return Find<QLabel>("status");
}

QPushButton* CSizingPage::CopySummaryButton() const {
    return Find<QPushButton>("copySummary");
}

QPushButton* CSizingPage::FileButton() const {
    return Find<QPushButton>("file");
}

QLabel* CSizingPage::CaptionOf(const QWidget* pField) const {
    // Walks every QLabel under the window and returns the first whose buddy is pField.
    for (QLabel* pLabel : m_pWindow->findChildren<QLabel*>()) {
        if (pLabel->buddy() == pField) {
            return pLabel;
        }
    }
    return nullptr;
}

void CSizingPage::Type(QAbstractSpinBox* pField, const QString& text) {
    pField->setFocus();
    // Selecting everything first makes the typed text replace the value: a field holding 150 given
    // "4" ends as 4, not 1504.
    pField->selectAll();
    // The focus set above makes the field behave as it does for a user while the keys arrive.
    QTest::keyClicks(pField, text);
}

void CSizingPage::TypeAtEnd(QLineEdit* pField, const QString& text) {
    pField->setFocus();
    // end(false) moves the cursor to the end without selecting, so the text is appended: "Norte"
    // given " 2" becomes "Norte 2".
    pField->end(false);
    QTest::keyClicks(pField, text);
}
