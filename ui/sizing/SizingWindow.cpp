#include "ui/sizing/SizingWindow.h"

#include "core/CustomerSummary.h"
#include "core/LinkVerdict.h"
#include "core/ProjectContent.h"
#include "core/ProjectSizer.h"
#include "core/SiteWords.h"
#include "core/SizingDocument.h"
#include "core/SoldConfiguration.h"
#include "core/WhatFitsWords.h"
#include "toolkit/Announcer.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/CompareTab.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/ProjectTab.h"
#include "ui/sizing/QuoteTab.h"
#include "ui/sizing/RequirementTab.h"
#include "ui/sizing/SiteStrip.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingTableModel.h"
#include "ui/sizing/SizingTexts.h"
#include "ui/sizing/TrafficTab.h"
#include "ui/sizing/UndoKeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

using namespace SizingFields;
using namespace SizingTexts;

namespace {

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
    SelectModel(std::max(m_site.Named(), 0));
}

ELanguage CSizingWindow::Language() const {
    return m_doc.Language();
}

void CSizingWindow::EditRequest(const std::function<void(CSizingRequest&)>& edit, int nMergeKey) {
    CSizingRequest request = m_doc.Request();
    edit(request);
    if (nMergeKey == kMergeUsers) {
        // Users typed follow the phones no longer, unless they are as many.
        m_bUsersFollow = request.traffic.nUsers ==
                         request.requirement.nIpPhones + request.requirement.nAnalogPhones;
    }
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
        // The keys work through the window's shortcuts below; the menu only shows them, as
        // text: an action's own shortcut would be live while the File button has the focus,
        // and two live for one key run neither.
        QString text = Tr(*entry.text, Language());
        if (!entry.key.isEmpty()) {
            text += u'\t' + entry.key.toString(QKeySequence::NativeText);
        }
        QAction* pAction = m_pFileMenu->addAction(text);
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

void CSizingWindow::TellLimit(int nMax) {
    SetText(m_pStatus, Tr(kLimitReached, Language()).arg(nMax));
}

void CSizingWindow::UpdateProject() {
    if (m_pSiteStrip == nullptr) {
        return; // not built yet
    }
    m_projectSizing = m_projectSizer.Size(m_doc.ProjectNow());
    m_pSiteStrip->Show(m_projectSizing);
    m_pProjectTab->Show(m_projectSizing);
    m_pQuoteTab->Show(m_projectSizing);
    m_pCompareTab->Show();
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
    m_pRequirement->ShowRequest();
    m_pTraffic->ShowRequest();
    m_pLinkTab->ShowRequest();
}

void CSizingWindow::ShowOffered() {
    m_pTraffic->ShowOffered();
}

CSiteResult CSizingWindow::SizeShownSite() {
    UpdateProject();
    return ::SizeShownSite(m_doc.Request(), m_doc.Project(), m_projectSizing);
}

void CSizingWindow::Evaluate() {
    // The hub of a project is judged on its pooled figures: its trunk with its branches'
    // breakout, its link with every branch's calls.
    m_site = SizeShownSite();
    const CRequirementEvaluation& e = m_site.e;
    const ELanguage n = Language();
    std::array<CSizingRowTexts, kProductCount> rows;
    for (int32_t i = 0; i < kProductCount; ++i) {
        rows[static_cast<size_t>(i)] = SizingRow(m_site, i, n);
        rows[static_cast<size_t>(i)].mostUsers = WhatFitsWords::MostUsersCell(m_site.users, i, n);
    }
    m_pModel->SetRows(rows, n);
    // The G.729 channels are a budget only where the WAN link uses G.729; the users a model
    // holds only where the site's calls follow its users.
    m_pTable->setColumnHidden(CSizingTableModel::kG729Column, !e.requirement.bWanG729);
    m_pTable->setColumnHidden(CSizingTableModel::kUsersColumn,
                              m_site.users.why != EUsersHeldWhy::Held);
    // The link is one more verdict of the site, after the models' sentence.
    const QString answer = SiteWords::Answer(m_site, n);
    SetText(m_pAnswer, answer);
    m_pLinkTab->ShowResults(m_site);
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
    const CDetailsInput in{m_site.e,
                           row,
                           m_doc.Model().m_listProduct.GetCurSel(),
                           m_lowered,
                           nMemory > 0 ? m_pRequirement->MemoryText(nMemory) : QString(),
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
    const CSizingTarget target = TargetForModel(m_site.e, row);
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
    const ELanguage n = Language();
    if (notTaken.empty()) {
        ShowStatus(Tr(kApplied, n).arg(SizingModelName(row)));
        return;
    }
    QStringList items;
    for (const CNotTaken& t : notTaken) {
        if (t.list == kMemoryList) {
            items << Tr(kNotTakenItem, n)
                         .arg(m_pRequirement->MemoryCaption(),
                              m_pRequirement->MemoryText(t.nWanted),
                              m_pRequirement->MemoryText(std::max(t.nTaken, 0)));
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
    // The site as the window shows it: a hub on its pooled figures.
    const CSiteResult site = SizeShownSite();
    CSizingSummary summary = CustomerSummary(CSummaryInput{
        m_doc.Model(), Language(), &site, m_pQuoteTab->Quote(), m_pQuoteTab->PriceList()});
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
        m_pRequirement->TabChain().front()->setFocus();
    }
}
