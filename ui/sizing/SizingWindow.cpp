#include "ui/sizing/SizingWindow.h"

#include "core/ProjectContent.h"
#include "core/ProjectSizer.h"
#include "ui/sizing/ProjectTab.h"
#include "ui/sizing/SiteStrip.h"

#include "ui/sizing/UndoKeys.h"
#include <QStackedWidget>
#include <QTabWidget>

#include "core/SoldConfiguration.h"

#include "core/CustomerSummary.h"
#include "core/LinkVerdict.h"
#include "core/SizingDocument.h"
#include "io/LabelLanguage.h"
#include "io/SizingFile.h"
#include "toolkit/Announcer.h"
#include "toolkit/DecimalSpinBox.h"
#include "toolkit/LimitedTextEdit.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingTableModel.h"
#include "ui/sizing/SizingTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace SizingFields;
using namespace SizingTexts;

namespace {

template <typename Widget, typename Value> void SetQuietly(Widget* pWidget, Value value) {
    if (pWidget->value() != value) {
        const QSignalBlocker blocker(pWidget);
        pWidget->setValue(value);
    }
}

// A top-level plain widget reaches screen readers as a pane ("filler"), which they do not
// announce as a window of its own when it gets the focus: this one is a window.
QAccessibleInterface* SizingWindowAccessible(const QString& strClass, QObject* pObject) {
    if (strClass == QLatin1String("CSizingWindow") && pObject != nullptr &&
        pObject->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(pObject), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

CSizingWindow::CSizingWindow(CSizingDocument& document, QWidget& form)
    : QWidget(&form, Qt::Window), m_doc(document), m_form(form) {
    setObjectName(QStringLiteral("sizingWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    static const bool bFactory = (QAccessible::installFactory(SizingWindowAccessible), true);
    Q_UNUSED(bFactory);
    Build();
    // The first time, the requirement starts from the form's mix.
    if (m_doc.Request() == CSizingRequest{}) {
        m_doc.FillRequest(NewSizingRequest(MixOf(m_doc.Model())));
    }
    const CSizingRequest& request = m_doc.Request();
    m_bUsersFollow =
        request.traffic.nUsers == 0 ||
        request.traffic.nUsers == request.requirement.nIpPhones + request.requirement.nAnalogPhones;
    connect(&m_doc, &CSizingDocument::RequestChanged, this, &CSizingWindow::OnRequestChanged);
    connect(&m_doc, &CSizingDocument::LabelsChanged, this, &CSizingWindow::Retranslate);
    connect(&m_doc, &CSizingDocument::ChoicesChanged, this, &CSizingWindow::OnFormChoicesChanged);
    connect(&m_doc, &CSizingDocument::Stepped, this, &CSizingWindow::OnStepped);
    // A site made the hub, or its branches' breakout: the hub's verdict changes with them.
    connect(&m_doc, &CSizingDocument::ProjectChanged, this, &CSizingWindow::Evaluate);
    new CUndoKeys(this, [this](bool bUndo) {
        if (m_doc.Form() != nullptr) {
            m_doc.Form()->StepHistory(bUndo);
        }
    });
    connect(&m_doc, &CSizingDocument::Told, this, [this](const QString& text) {
        if (isVisible()) {
            ShowStatus(text);
        }
    });
    Retranslate();
    OnRequestChanged();
    UpdateProject();
    const int first = m_evaluation.nSmallestWithMargin >= 0 ? m_evaluation.nSmallestWithMargin
                      : m_evaluation.nSmallestToday >= 0    ? m_evaluation.nSmallestToday
                                                            : m_evaluation.nNearest;
    SelectModel(std::max(first, 0));
}

int CSizingWindow::Language() const {
    return m_doc.Language();
}

QDoubleSpinBox* CSizingWindow::ErlangsField() const {
    return m_pErlangs;
}
QDoubleSpinBox* CSizingWindow::CallsField() const {
    return m_pCalls;
}
QDoubleSpinBox* CSizingWindow::MinutesField() const {
    return m_pMinutes;
}
QDoubleSpinBox* CSizingWindow::ShareField() const {
    return m_pShare;
}
QDoubleSpinBox* CSizingWindow::GradeField() const {
    return m_pGrade;
}
QDoubleSpinBox* CSizingWindow::OtherValueField() const {
    return m_pOtherValue;
}
QDoubleSpinBox* CSizingWindow::BusyHourFactorField() const {
    return m_pFactor;
}
QDoubleSpinBox* CSizingWindow::InternalShareField() const {
    return m_pInternal;
}
QDoubleSpinBox* CSizingWindow::RecallField() const {
    return m_pRecall;
}
QPlainTextEdit* CSizingWindow::Notes() const {
    return m_pNotes;
}

void CSizingWindow::EditRequest(const std::function<void(CSizingRequest&)>& edit, int nMergeKey) {
    CSizingRequest request = m_doc.Request();
    edit(request);
    if (IsTrafficKey(nMergeKey) && request.traffic != m_doc.Request().traffic) {
        request.bTrafficEntered = true;
    }
    if (m_bUsersFollow) {
        request.traffic.nUsers = request.requirement.nIpPhones + request.requirement.nAnalogPhones;
    }
    m_doc.EditRequest(request, nMergeKey, PlaceOf(QApplication::focusWidget()));
}

int CSizingWindow::PlaceOf(QWidget* pWidget) {
    if (pWidget == nullptr || pWidget->window() != this) {
        return 0;
    }
    for (size_t i = 0; i < m_places.size(); ++i) {
        if (m_places[i] == pWidget) {
            return static_cast<int>(i) + 1;
        }
    }
    m_places.emplace_back(pWidget);
    return static_cast<int>(m_places.size());
}

void CSizingWindow::OnStepped(const CStepPlace& place) {
    if (place.nWindow <= 0 || place.nWindow > static_cast<int>(m_places.size()) || !isVisible()) {
        return;
    }
    QWidget* pField = m_places[static_cast<size_t>(place.nWindow - 1)];
    if (pField == nullptr) {
        return;
    }
    // The field may sit on another tab: that tab comes forward first.
    for (QWidget* pPage = pField; pPage != nullptr && pPage != this;
         pPage = pPage->parentWidget()) {
        if (auto* pStack = qobject_cast<QStackedWidget*>(pPage->parentWidget())) {
            if (auto* pTabs = qobject_cast<QTabWidget*>(pStack->parentWidget())) {
                pTabs->setCurrentWidget(pPage);
            }
        }
    }
    raise();
    activateWindow();
    pField->setFocus(Qt::OtherFocusReason);
}

void CSizingWindow::OnFieldEdited(int nIndex, int nValue) {
    EditRequest(
        [nIndex, nValue](CSizingRequest& r) {
            const auto value = kMixFields[static_cast<size_t>(nIndex)].value;
            r.requirement.*value = nValue;
            // A number typed over derived calls is the user's from now on.
            if (value == &CMix::nTrunkCalls) {
                r.eTrunkCallsFrom = ECallSource::Typed;
            } else if (value == &CMix::nWanCalls) {
                r.eWanCallsFrom = ECallSource::Typed;
            }
        },
        kMergeFirstField + nIndex);
}

void CSizingWindow::OnLineEdited(ESiteField field) {
    QLineEdit* pField = TextField(field);
    const int32_t nMax = SiteField(field).nMaxChars;
    QString line = pField->text();
    const bool bCut = CLimitedTextEdit::Characters(line) > nMax;
    if (bCut) {
        // A paste past the limit: what fits stays, and the user is told.
        line = CLimitedTextEdit::Cut(line, nMax);
        const int nCursor = std::min<int>(pField->cursorPosition(), static_cast<int>(line.size()));
        pField->setText(line);
        pField->setCursorPosition(nCursor);
    }
    const std::string value = line.toStdString();
    const auto text = SiteField(field).text;
    EditRequest([&value, text](CSizingRequest& r) { r.*text = value; }, MergeKeyOf(field));
    if (bCut) {
        TellLimit(nMax); // after the edit, which clears the status
    }
}

void CSizingWindow::ShowStatus(const QString& text) {
    SetText(m_pStatus, text);
    m_pAnnouncer->AnnounceNow(text);
}

void CSizingWindow::AddFileEntries() {
    // The sizing's file and page commands, as on the form: the menu of the File button and
    // the same keys.
    using ECommand = CFormPort::ECommand;
    struct CEntry {
        const Text* text;
        ECommand command;
        QKeySequence key;
    };
    const CEntry entries[] = {
        {&kFileNew, ECommand::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {&kFileOpen, ECommand::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {&kFileSave, ECommand::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&kFileSaveAs, ECommand::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {&kFilePrint, ECommand::Print, QKeySequence(QKeySequence::Print)},
        {&kFileExport, ECommand::ExportPdf, QKeySequence()},
    };
    const bool bFirst = m_pFileMenu->isEmpty();
    m_pFileMenu->clear();
    for (const CEntry& entry : entries) {
        QAction* pAction = m_pFileMenu->addAction(Tr(*entry.text, Language()));
        pAction->setShortcut(entry.key);
        // The keys work through the shortcuts below; the menu only shows them.
        pAction->setShortcutContext(Qt::WidgetShortcut);
        const ECommand command = entry.command;
        connect(pAction, &QAction::triggered, this, [this, command] { RunFileCommand(command); });
        if (bFirst && !entry.key.isEmpty()) {
            auto* pShortcut = new QShortcut(entry.key, this);
            connect(pShortcut, &QShortcut::activated, this,
                    [this, command] { RunFileCommand(command); });
        }
    }
}

void CSizingWindow::RunFileCommand(CFormPort::ECommand command) {
    if (m_doc.Form() == nullptr) {
        return;
    }
    m_doc.Form()->RunCommand(command);
}

void CSizingWindow::OnNotesEdited() {
    QString notes = m_pNotes->toPlainText();
    const bool bCut = CLimitedTextEdit::Characters(notes) > kNotesMaxChars;
    if (bCut) {
        notes = CLimitedTextEdit::Cut(notes, kNotesMaxChars);
        const QSignalBlocker blocker(m_pNotes);
        m_pNotes->setPlainText(notes);
        m_pNotes->moveCursor(QTextCursor::End);
    }
    const std::string text = notes.toStdString();
    EditRequest([&text](CSizingRequest& r) { r.strNotes = text; }, MergeKeyOf(ESiteField::Notes));
    if (bCut) {
        TellLimit(kNotesMaxChars); // after the edit, which clears the status
    }
}

void CSizingWindow::TellLimit(int nMax) {
    SetText(m_pStatus, Tr(kLimitReached, Language()).arg(nMax));
}

void CSizingWindow::OnMarginEdited(const QString& text) {
    QString digits = text;
    digits.remove(u'%');
    bool bOk = false;
    const int n = digits.trimmed().toInt(&bOk);
    if (!bOk) {
        return; // an empty or partial entry waits for the next keystroke
    }
    const int32_t margin = std::clamp<int32_t>(n, 0, kMarginMaxPercent);
    EditRequest([margin](CSizingRequest& r) { r.nMarginPercent = margin; }, kMergeMargin);
}

void CSizingWindow::UpdateProject() {
    if (m_pSiteStrip == nullptr) {
        return; // not built yet
    }
    m_projectSizing = m_projectSizer.Size(m_doc.ProjectNow());
    m_pSiteStrip->Show(m_projectSizing);
    m_pProjectTab->Show(m_projectSizing);
}

void CSizingWindow::OnRequestChanged() {
    // Also for a request from elsewhere (a sizing file): users that differ from the phones
    // were typed, and stay when the phones change.
    const CSizingRequest& r = m_doc.Request();
    m_bUsersFollow = r.traffic.nUsers == 0 ||
                     r.traffic.nUsers == r.requirement.nIpPhones + r.requirement.nAnalogPhones;
    ClearStatus();
    ShowRequest();
    Evaluate();
}

void CSizingWindow::ShowRequest() {
    const CSizingRequest& r = m_doc.Request();
    for (int i = 0; i < kFieldCount; ++i) {
        SetQuietly(m_fields[static_cast<size_t>(i)],
                   static_cast<int>(r.requirement.*(kMixFields[static_cast<size_t>(i)].value)));
    }
    if (m_pMemory->currentIndex() != r.requirement.nExternalMemoryIndex) {
        const QSignalBlocker blocker(m_pMemory);
        m_pMemory->setCurrentIndex(r.requirement.nExternalMemoryIndex);
    }
    // The margin's text is left alone while it means the same (the user may be typing).
    {
        QString digits = m_pMargin->currentText();
        digits.remove(u'%');
        bool bOk = false;
        if (digits.trimmed().toInt(&bOk) != r.nMarginPercent || !bOk) {
            const QSignalBlocker blocker(m_pMargin);
            const int preset = m_pMargin->findText(MarginText(r.nMarginPercent));
            if (preset >= 0) {
                m_pMargin->setCurrentIndex(preset);
            }
            m_pMargin->setEditText(MarginText(r.nMarginPercent));
        }
    }
    for (const CSiteField& field : kSiteFields) {
        QLineEdit* pField = TextField(field.id);
        if (pField == nullptr) {
            continue;
        }
        const QString value = QString::fromStdString(r.*field.text);
        if (pField->text() != value) {
            pField->setText(value);
        }
    }
    const QString notes = QString::fromStdString(r.strNotes);
    if (m_pNotes->toPlainText() != notes) {
        const QSignalBlocker blocker(m_pNotes);
        m_pNotes->setPlainText(notes);
    }
    ShowTraffic();
    m_pLinkTab->ShowRequest();
}

void CSizingWindow::Evaluate() {
    // The hub of a project is judged on its trunk calls with its branches' breakout.
    UpdateProject();
    const bool bHub = m_projectSizing.nHub >= 0 && m_projectSizing.nHub == m_doc.Project().nCurrent;
    const CSizingRequest& r = m_doc.Request();
    m_evaluation = EvaluateRequest(bHub ? HubRequest(r, m_projectSizing.hub) : r);
    const int n = Language();
    std::array<CSizingRowTexts, kProductCount> rows;
    for (int32_t i = 0; i < kProductCount; ++i) {
        rows[static_cast<size_t>(i)] = SizingRow(m_evaluation, i, n);
    }
    m_pModel->SetRows(rows, n);
    // The G.729 channels are a budget only where the WAN link uses G.729.
    m_pTable->setColumnHidden(CSizingTableModel::kColumnCount - 1,
                              !m_evaluation.requirement.bWanG729);
    // The link is one more verdict of the site, after the models' sentence.
    QString answer = SizingAnswer(m_evaluation, n);
    LinkVerdict::CVerdicts link = LinkVerdict::OfRequest(r.link, m_evaluation);
    if (bHub && r.link) {
        // The hub's uplink carries every branch's calls, pooled.
        const CLinkVerdicts pooled =
            LinkVerdictsOf(HubRequest(r, m_projectSizing.hub), m_evaluation, &m_projectSizing.hub);
        link = {pooled.today, pooled.withMargin};
    }
    if (link.today) {
        answer +=
            LinkVerdict::AfterAnswer(*link.today, link.withMargin ? &*link.withMargin : nullptr,
                                     m_evaluation.nMarginPercent, n);
    }
    SetText(m_pAnswer, answer);
    m_pLinkTab->ShowResults(m_evaluation, bHub ? &m_projectSizing.hub : nullptr);
    // Heard once the typing pauses, not at every keystroke.
    m_pAnnouncer->Announce(m_pAnswer->text());
    ShowOffered();
    ShowDetails();
}

void CSizingWindow::ShowDetails() {
    const int row = m_pTable->currentIndex().isValid() ? m_pTable->currentIndex().row() : -1;
    m_pUse->setEnabled(row >= 0);
    if (row < 0) {
        m_pDetails->clear();
        return;
    }
    if (row != m_nLoweredFor) {
        m_lowered = LoweredBySwitch(m_doc.Model(), row);
        m_nLoweredFor = row;
    }
    const int32_t nMemory = m_doc.Request().requirement.nExternalMemoryIndex;
    const CDetailsInput in{m_evaluation,
                           row,
                           m_doc.Model().m_listProduct.GetCurSel(),
                           m_lowered,
                           nMemory > 0 ? m_pMemory->itemText(nMemory) : QString(),
                           Language(),
                           m_doc.Request().bTrafficEntered ? &m_doc.Request().traffic : nullptr};
    const QString text = SizingDetails(in);
    if (m_pDetails->toPlainText() != text) {
        m_pDetails->setPlainText(text);
    }
}

void CSizingWindow::ClearStatus() {
    // What the status said (applied, copied) was about the requirement or the form before a
    // change; a "Use this model" sets its own after its picks.
    if (!m_pStatus->text().isEmpty()) {
        m_pStatus->clear();
    }
}

void CSizingWindow::OnFormChoicesChanged() {
    // What a switch lowers depends on the form's choices; so does the trunk caption.
    m_nLoweredFor = -1;
    ClearStatus();
    if (isVisible()) {
        ShowDetails();
    }
}

void CSizingWindow::SelectModel(int nProduct) {
    m_pTable->setCurrentIndex(m_pModel->index(nProduct, CSizingTableModel::kVerdictColumn));
    m_pTable->selectRow(nProduct);
}

void CSizingWindow::TakeFormMix() {
    const CMix mix = MixOf(m_doc.Model());
    EditRequest([&mix](CSizingRequest& r) { r.requirement = mix; });
}

void CSizingWindow::OpenCallRecords() {
    m_pCallRecords->OpenRecords();
}

std::vector<CNotTaken> CSizingWindow::ApplyToForm(const CSizingTarget& target) {
    // One undo step; the form then has the focus on its product list, whose note says what
    // the picks lowered.
    return m_doc.Form() != nullptr ? m_doc.Form()->ApplyAsOneAction(target)
                                   : std::vector<CNotTaken>{};
}

void CSizingWindow::UseSelectedModel() {
    const int row = m_pTable->currentIndex().isValid() ? m_pTable->currentIndex().row() : -1;
    if (row < 0 || row >= kProductCount) {
        return;
    }
    const CSizingTarget target = TargetForModel(m_evaluation, row);
    const std::vector<CNotTaken> notTaken = ApplyToForm(target);
    // The sizing sells this configuration from now on, in the same undo step as the picks.
    CSizingRequest chosen = m_doc.Request();
    chosen.chosen = ConfigurationOf(target);
    m_doc.AmendLastStep(chosen);
    // The user stays where they chose: this window keeps its place over the form, which has
    // taken the picks (and says on its product list what they lowered).
    raise();
    activateWindow();
    m_pTable->setFocus(Qt::OtherFocusReason);
    const int n = Language();
    if (notTaken.empty()) {
        ShowStatus(Tr(kApplied, n).arg(SizingModelName(row)));
        return;
    }
    QStringList items;
    for (const CNotTaken& t : notTaken) {
        if (t.list == kMemoryList) {
            items << Tr(kNotTakenItem, n)
                         .arg(m_captions[kFieldCount]->text().chopped(1),
                              m_pMemory->itemText(t.nWanted),
                              m_pMemory->itemText(std::max(t.nTaken, 0)));
            continue;
        }
        for (const CMixField& f : kMixFields) {
            if (ListOfMixNumber(f.value) == t.list) {
                QString name = m_doc.Form() != nullptr ? m_doc.Form()->Caption(t.list) : QString();
                items << Tr(kNotTakenItem, n)
                             .arg(name.replace(u'\n', u' '), QString::number(t.nWanted),
                                  QString::number(t.nTaken));
            }
        }
    }
    const QString outcome =
        Tr(kNotTaken, n).arg(SizingModelName(row), items.join(QStringLiteral("; ")));
    ShowStatus(outcome);
    // The form came to the front over this window: it says the same where the user now is.
    if (m_doc.Form() != nullptr) {
        m_doc.Form()->ShowOutcome(outcome);
    }
}

void CSizingWindow::CopySummary() {
    UpdateProject();
    // The hub's summary judges it on its pooled figures: its trunk with the breakout, its
    // link with every branch's calls.
    const bool bHub = m_projectSizing.nHub >= 0 && m_projectSizing.nHub == m_doc.Project().nCurrent;
    const CSizingRequest request =
        bHub ? HubRequest(m_doc.Request(), m_projectSizing.hub) : m_doc.Request();
    CSizingSummary summary = CustomerSummary(
        CSummaryInput{m_doc.Model(), Language(), &request, bHub ? &m_projectSizing.hub : nullptr});
    if (m_doc.Project().sites.size() > 1) {
        // The whole network first, then the site shown.
        summary = ProjectSummary(ProjectContent(ProjectState::ProjectOf(m_doc.ProjectNow()),
                                                m_projectSizing, Language()),
                                 summary);
    }
    QApplication::clipboard()->setMimeData(SummaryMimeData(summary));
    ShowStatus(Tr(kCopied, Language()));
}

void CSizingWindow::changeEvent(QEvent* pEvent) {
    QWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow()) {
        ShowDetails();
    }
}

void CSizingWindow::closeEvent(QCloseEvent* pEvent) {
    QWidget::closeEvent(pEvent);
    // The keyboard goes back to the form, on every platform (some leave no window active).
    if (isActiveWindow()) {
        m_form.activateWindow();
    }
}

void CSizingWindow::ShowAndActivate() {
    if (!m_bPlaced) {
        PlaceBesideForm();
    }
    show();
    raise();
    activateWindow();
    if (!m_bPlaced) {
        m_bPlaced = true;
        m_fields[0]->setFocus();
    }
}
