/*
 * A tab that reads call-record exports through CCallRecordsReading, shows what they hold and can
 * write the channel counts they give into the sizing's requirement. The read setup (columns, route
 * rules, all calls, keep going) lives in the document's request; the tab changes it only through
 * m_editRequest via SetSetup, and whenever the request's setup differs from the one last read, the
 * same files are read again. After a read, OnReadFinished shows the result and may queue a
 * column-mapping step or a keep-going question. ShowChannels is the shared refresh for the route
 * table, the replay, the choice box, the text of what would go into the requirement, and the
 * buttons' enabled state.
 */
#include "ui/sizing/CallRecordsTab.h"

#include "core/CallRecordWords.h"
#include "core/DerivedCalls.h"
#include "core/RecordsTraceWords.h"
#include "core/SizingDocument.h"
#include "io/CallColumns.h"
#include "io/CallRecordFiles.h"
#include "io/CallRecordPeek.h"
#include "io/CallsOutput.h"
#include "toolkit/Announcer.h"
#include "ui/common/LastFolder.h"
#include "ui/sizing/CallRecordsTexts.h"
#include "ui/sizing/ColumnMappingDialog.h"
#include "ui/sizing/RouteRulesDialog.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace CallRecordsTexts;
using SizingFields::SetText;

namespace {

// Table row r shows the route kRouteOf[r]: row 0 is the trunk and row 1 the WAN.
constexpr int kRoutes = 2; // trunk and WAN: the routes that take channels
constexpr std::array<ECallRoute, kRoutes> kRouteOf = {ECallRoute::Trunk, ECallRoute::Wan};
using CallRecordWords::kColumnCount;

// With auto-default off, none of the tab's buttons becomes a default button that Enter would
// press.
QPushButton* MakeButton(QWidget* pParent) {
    auto* pButton = new QPushButton(pParent);
    pButton->setAutoDefault(false);
    return pButton;
}

// The grade, model and recall from the traffic input, in the order CCallsOptions takes them.
CCallsOptions OptionsOf(const CSizingRequest& request) {
    return CCallsOptions{request.traffic.dGrade, request.traffic.eModel, request.traffic.dRecall};
}

// The replay's rows shown at once; the rest scroll.
constexpr int kReplayRowsShown = 2;
// Column indices of the replay table; kReplayColumns is their count.
enum EReplayColumn { kReplayN, kTrunkAway, kTrunkHour, kWanAway, kWanHour, kReplayColumns };

// A mapping the user gave for a header, remembered for files with the same header.
QString HeaderKey(const std::vector<std::string>& header) {
    // Each name passes through CallColumns::Key and is followed by a 0x1f separator, so ["ab",
    // "c"] and ["a", "bc"] join differently. The SHA-1 hex digest then gives a settings key of
    // fixed length for any header.
    QByteArray joined;
    for (const std::string& name : header) {
        joined += QByteArray::fromStdString(CallColumns::Key(name)) + '\x1f';
    }
    return QStringLiteral("callRecords/columns/") +
           QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toHex());
}

// Stored as one flat list: role name, column, role name, column, and so on.
void Remember(const std::vector<std::string>& header, const CCallColumnMapping& mapping) {
    QStringList pairs;
    for (const CCallColumnMapping::CEntry& entry : mapping.entries) {
        pairs << QLatin1String(CallColumns::RoleName(entry.eRole))
              << QString::fromStdString(entry.strColumn);
    }
    QSettings().setValue(HeaderKey(header), pairs);
}

// Reads the list back two at a time, ignoring an odd last entry. An unknown role name rejects the
// whole mapping and leaves *pMapping untouched, and an empty list returns false.
bool Remembered(const std::vector<std::string>& header, CCallColumnMapping* pMapping) {
    const QStringList pairs = QSettings().value(HeaderKey(header)).toStringList();
    CCallColumnMapping mapping;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        CCallColumnMapping::CEntry entry;
        if (!CallColumns::RoleOf(pairs[i].toStdString(), &entry.eRole)) {
            return false;
        }
        entry.strColumn = pairs[i + 1].toStdString();
        mapping.entries.push_back(entry);
    }
    *pMapping = mapping;
    return !mapping.entries.empty();
}

// A file the header's columns left out: what the mapping step is for.
bool ColumnsLeftOut(const CCallRecordsResult::CFile& file) {
    // Only files not taken whose reason is a missing column or one role found in two columns.
    return !file.bTaken && file.bHasReason &&
           (file.reason.kind == EProblem::MissingColumn ||
            file.reason.kind == EProblem::RoleInTwoColumns);
}

} // namespace

CCallRecordsTab::CCallRecordsTab(CSizingDocument& document, EditRequestFn editRequest,
                                 QWidget* pParent)
    : QWidget(pParent), m_doc(document), m_editRequest(std::move(editRequest)) {
    setObjectName(QStringLiteral("callRecordsTab"));
    Build();
    connect(&m_reading, &CCallRecordsReading::Finished, this, &CCallRecordsTab::OnReadFinished);
    // While a read runs, the bar polls the reader's atomic byte count ten times a second;
    // ReadFiles starts the timer and OnReadFinished stops it.
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this,
            [this] { m_pProgress->setValue(m_reading.Progress()); });
    // The grade, model and recall of the traffic tab size the channels.
    connect(&m_doc, &CSizingDocument::RequestChanged, this, &CCallRecordsTab::OnRequestChanged);
    // Another customer's sizing: the records read for the one before are not its own.
    connect(&m_doc, &CSizingDocument::NewSizing, this, &CCallRecordsTab::Forget);
    // Called after Build because it sets texts on the widgets Build creates.
    Retranslate();
}

void CCallRecordsTab::Build() {
    BuildTop();
    BuildTables();
    BuildBottom();
    // LayOut comes last, as it places the widgets the three builders made.
    LayOut();
}

void CCallRecordsTab::BuildTop() {
    m_pOpen = MakeButton(this);
    m_pOpen->setObjectName(QStringLiteral("openCallRecords"));
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("callRecordsProgress"));
    m_pProgress->setRange(0, CCallRecordsReading::kProgressMax);
    m_pProgress->setTextVisible(false);
    m_pProgress->setMaximumWidth(fontMetrics().averageCharWidth() * 20);
    m_pCancel = MakeButton(this);
    m_pCancel->setObjectName(QStringLiteral("cancelCallRecords"));
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("callRecordsSummary"));
    m_pSummary->setWordWrap(true);
    m_pSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(m_pOpen, &QPushButton::clicked, this, &CCallRecordsTab::OpenRecords);
    connect(m_pCancel, &QPushButton::clicked, this, &CCallRecordsTab::CancelReading);
    m_pColumns = MakeButton(this);
    m_pColumns->setObjectName(QStringLiteral("callRecordsColumns"));
    connect(m_pColumns, &QPushButton::clicked, this, &CCallRecordsTab::AskColumns);
    m_pRules = MakeButton(this);
    m_pRules->setObjectName(QStringLiteral("callRecordsRules"));
    connect(m_pRules, &QPushButton::clicked, this, &CCallRecordsTab::AskRules);
    m_pAllCalls = new QCheckBox(this);
    m_pAllCalls->setObjectName(QStringLiteral("callRecordsAllCalls"));
    // clicked fires only on the user's toggle, not on setChecked, so OnRequestChanged syncing the
    // box does not send another edit.
    connect(m_pAllCalls, &QCheckBox::clicked, this, [this](bool bAll) {
        CRecordsSetup setup = m_doc.Request().records;
        setup.bAllCalls = bAll;
        SetSetup(setup);
    });
}

void CCallRecordsTab::BuildTables() {
    // Routes as rows, so the tab stays as low as the requirement's.
    m_pTable = new QTableWidget(kRoutes, kColumnCount, this);
    m_pTable->setObjectName(QStringLiteral("callRecordsTable"));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setWordWrap(false);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Row height is a line of the table's font plus 4 pixels, used by both tables.
    const int nRow = m_pTable->fontMetrics().height() + 4;
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(nRow);
    m_pTable->verticalHeader()->setMinimumSectionSize(nRow);
    for (int r = 0; r < kRoutes; ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            m_pTable->setItem(r, c, new QTableWidgetItem);
        }
    }
    m_pTable->setCurrentCell(-1, -1);
    // The header plus both rows plus the frame, so the table never needs to scroll.
    m_pTable->setFixedHeight(m_pTable->horizontalHeader()->sizeHint().height() + kRoutes * nRow +
                             2 * m_pTable->frameWidth());

    // Starts with no rows; ShowReplay sets one row per channel count.
    m_pReplay = new QTableWidget(0, kReplayColumns, this);
    m_pReplay->setObjectName(QStringLiteral("callRecordsReplay"));
    m_pReplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pReplay->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pReplay->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pReplay->setTabKeyNavigation(false);
    m_pReplay->setWordWrap(false);
    m_pReplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pReplay->verticalHeader()->hide();
    m_pReplay->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pReplay->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pReplay->horizontalHeader()->setSectionResizeMode(kReplayN, QHeaderView::ResizeToContents);
    m_pReplay->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pReplay->verticalHeader()->setDefaultSectionSize(nRow);
    // At least a few rows; all the tab's height the window gives it.
    m_pReplay->setMinimumHeight(m_pReplay->horizontalHeader()->sizeHint().height() +
                                kReplayRowsShown * nRow + 2 * m_pReplay->frameWidth());
    m_pReplay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pReplay->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_pProblems = new QPlainTextEdit(this);
    m_pProblems->setObjectName(QStringLiteral("callRecordsProblems"));
    m_pProblems->setReadOnly(true);
    m_pProblems->setTabChangesFocus(true);
    m_pProblems->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for at least three lines plus a little for the frame.
    m_pProblems->setMinimumHeight(m_pProblems->fontMetrics().lineSpacing() * 3 + 10);
}

void CCallRecordsTab::BuildBottom() {
    m_pInto = new QLabel(this);
    m_pInto->setObjectName(QStringLiteral("callRecordsInto"));
    m_pInto->setWordWrap(true);
    m_pTakeLabel = new QLabel(this);
    m_pTake = new QComboBox(this);
    m_pTake->setObjectName(QStringLiteral("callRecordsTake"));
    m_pTake->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The label's access key moves focus to the combo box.
    m_pTakeLabel->setBuddy(m_pTake);
    // Choosing another take updates the counts shown and the Use button; ShowTake blocks this
    // signal while it refills the box.
    connect(m_pTake, &QComboBox::currentIndexChanged, this, &CCallRecordsTab::ShowChannels);
    m_pUse = MakeButton(this);
    m_pUse->setObjectName(QStringLiteral("useCallRecords"));
    connect(m_pUse, &QPushButton::clicked, this, &CCallRecordsTab::UseCalls);
    m_pAnnouncer = new CAnnouncer(this);
    m_pAnnouncer->setObjectName(QStringLiteral("callRecordsAnnouncer"));
}

void CCallRecordsTab::LayOut() {
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(3);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(m_pOpen);
    pTop->addWidget(m_pProgress);
    pTop->addWidget(m_pCancel);
    pTop->addWidget(m_pSummary, 1);
    pTop->addWidget(m_pColumns);
    pTop->addWidget(m_pRules);
    pTop->addWidget(m_pAllCalls);
    pLayout->addLayout(pTop);
    // What the records say, one view at a time, so the tab stays as low as the requirement's.
    m_pViews = new QTabWidget(this);
    m_pViews->setObjectName(QStringLiteral("callRecordsViews"));
    m_pViews->setDocumentMode(true);
    m_pViews->addTab(m_pTable, QString());
    m_pViews->addTab(m_pReplay, QString());
    m_pViews->addTab(m_pProblems, QString());
    pLayout->addWidget(m_pViews, 1);
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(m_pInto, 1);
    pBottom->addWidget(m_pTakeLabel);
    pBottom->addWidget(m_pTake);
    pBottom->addWidget(m_pUse);
    pLayout->addLayout(pBottom);
    // Shown only while a read runs, by ShowReading.
    m_pProgress->hide();
    m_pCancel->hide();
}

// The tab's widgets in focus order, the views' tab bar included.
std::vector<QWidget*> CCallRecordsTab::TabChain() const {
    return {m_pOpen,  m_pCancel, m_pColumns,  m_pRules, m_pAllCalls, m_pViews->tabBar(),
            m_pTable, m_pReplay, m_pProblems, m_pTake,  m_pUse};
}

void CCallRecordsTab::Retranslate() {
    const ELanguage n = m_doc.Language();
    // Texts are set again only when the document's language changed since the last call.
    if (n == m_language) {
        return;
    }
    m_language = n;
    m_pOpen->setText(Tr(kOpen, n));
    m_pOpen->setToolTip(Tr(kNothingRead, n));
    m_pCancel->setText(Tr(kCancel, n));
    m_pUse->setText(Tr(kUse, n));
    m_pColumns->setText(Tr(kColumns, n));
    m_pRules->setText(Tr(kRules, n));
    m_pAllCalls->setText(Tr(kAllCalls, n));
    m_pAllCalls->setToolTip(Tr(kAllCallsTip, n));
    m_pTakeLabel->setText(Tr(kTake, n));
    // The access-key mark is stripped from the accessible names, and the colon as well for the
    // choice box.
    m_pColumns->setAccessibleName(QString(Tr(kColumns, n)).remove(u'&'));
    m_pRules->setAccessibleName(QString(Tr(kRules, n)).remove(u'&'));
    m_pTake->setAccessibleName(QString(Tr(kTake, n)).remove(u'&').remove(u':'));
    m_pReplay->setAccessibleName(Tr(kReplayName, n));
    m_pAllCalls->setAccessibleName(QString(Tr(kAllCalls, n)).remove(u'&'));
    m_pViews->tabBar()->setAccessibleName(Tr(kViewsName, n));
    // The third view's text carries the number of notes, so ShowResult sets it.
    m_pViews->setTabText(0, Tr(kViewRoutes, n));
    m_pViews->setTabText(1, Tr(kViewReplay, n));

    // Names without the access-key marks, which screen readers would read out.
    m_pOpen->setAccessibleName(QString(Tr(kOpen, n)).remove(u'&'));
    m_pUse->setAccessibleName(QString(Tr(kUse, n)).remove(u'&'));
    m_pCancel->setAccessibleName(Tr(kCancel, n));
    m_pProgress->setAccessibleName(Tr(kProgressName, n));
    m_pTable->setAccessibleName(Tr(kTableName, n));
    m_pProblems->setAccessibleName(Tr(kProblemsName, n));
    m_pTable->setVerticalHeaderLabels(
        {CallRecordWords::RouteName(0, n), CallRecordWords::RouteName(1, n)});
    // Redraws the state shown in the new language.
    if (IsReading()) {
        ShowReading();
    } else {
        ShowResult();
    }
}

void CCallRecordsTab::OpenRecords() {
    // A second open is ignored while a read runs.
    if (IsReading()) {
        return;
    }
    const ELanguage n = m_doc.Language();
    const QStringList files = QFileDialog::getOpenFileNames(this, Tr(kOpenTitle, n),
                                                            LastFolder::Get(), Tr(kOpenFilter, n));
    if (files.isEmpty()) {
        return;
    }
    LastFolder::SetFromFile(files.front());
    // The mapping step is offered only after the user opens files, not for reads that follow a
    // setup change.
    m_bOfferMapping = true;
    // Opened from another tab (the traffic's), the progress and the result show here.
    for (QWidget* pParent = parentWidget(); pParent != nullptr; pParent = pParent->parentWidget()) {
        if (auto* pTabs = qobject_cast<QTabWidget*>(pParent)) {
            pTabs->setCurrentWidget(this);
            break;
        }
    }
    ReadFiles(files);
}

void CCallRecordsTab::ReadFiles(const QStringList& files) {
    m_files = files;
    // The setup used for this read, compared later with the request's to decide on a reread.
    m_readSetup = m_doc.Request().records;
    // Dates that never tell their order are read as the language's.
    m_reading.Start(files, m_readSetup,
                    m_doc.Language() == Labels::kSpanish ? EDateOrder::Dmy : EDateOrder::Mdy);
    m_pProgress->setValue(0);
    m_progressTimer.start();
    ShowReading();
}

void CCallRecordsTab::CancelReading() {
    m_reading.Cancel();
}

void CCallRecordsTab::ShowReading() {
    const ELanguage n = m_doc.Language();
    // The Open button is about to be disabled, so focus it held moves to Cancel instead of being
    // lost.
    const bool bHadFocus = m_pOpen->hasFocus();
    m_pOpen->setEnabled(false);
    m_pUse->setEnabled(false);
    m_pColumns->setEnabled(false);
    m_pRules->setEnabled(false);
    m_pAllCalls->setEnabled(false);
    m_pProgress->show();
    m_pCancel->show();
    if (bHadFocus) {
        m_pCancel->setFocus();
    }
    SetText(m_pSummary, Tr(kReading, n));
}

void CCallRecordsTab::OnReadFinished() {
    m_progressTimer.stop();
    // Likewise, focus on Cancel goes back to Open as Cancel hides.
    const bool bCancelFocused = m_pCancel->hasFocus();
    m_pProgress->hide();
    m_pCancel->hide();
    m_pOpen->setEnabled(true);
    // The Columns and Use buttons are enabled again by ShowChannels, which knows whether there are
    // files and usable counts.
    m_pRules->setEnabled(true);
    m_pAllCalls->setEnabled(true);
    if (bCancelFocused) {
        m_pOpen->setFocus();
    }
    // A cancelled read leaves the previous result and m_bHaveResult in place, so the earlier
    // figures stay shown with the cancelled note.
    m_bLastCancelled = m_reading.Result().bCancelled;
    if (!m_bLastCancelled) {
        m_result = m_reading.Result();
        m_bHaveResult = true;
    }
    ShowResult();
    const ELanguage n = m_doc.Language();
    m_pAnnouncer->AnnounceNow(m_bLastCancelled ? Tr(kCancelled, n)
                                               : Tr(kRead, n).arg(SummaryText(), m_pInto->text()));
    emit ReadingDone();
    // The sizing's columns or rules changed while this read was under way.
    ReadAgainIfChanged();
    // A reread has started and its result will replace this one, so no offer is made for it.
    if (IsReading()) {
        return;
    }
    const bool bColumnsLeftOut = std::any_of(m_result.files.begin(), m_result.files.end(),
                                             [](const auto& f) { return ColumnsLeftOut(f); });
    // The mapping step is offered at most once per open, and only when some file was left out for
    // its columns.
    if (m_bOfferMapping && !m_bLastCancelled && bColumnsLeftOut) {
        m_bOfferMapping = false;
        // After the read's own signals: the step is a dialog of its own.
        QTimer::singleShot(0, this, &CCallRecordsTab::OfferMapping);
        return;
    }
    // The offer stays pending only after a cancel, so a following read of the same opened files
    // can still make it.
    m_bOfferMapping = m_bOfferMapping && m_bLastCancelled;
    // Asked only while keep going is off and some file was left out as mostly refused; it is
    // queued for the same reason as the mapping step.
    if (!m_bLastCancelled && !m_doc.Request().records.bKeepGoing &&
        std::any_of(m_result.files.begin(), m_result.files.end(),
                    [](const CCallRecordsResult::CFile& f) { return f.bMostlyRefused; })) {
        QTimer::singleShot(0, this, &CCallRecordsTab::AskKeepGoing);
    }
}

void CCallRecordsTab::AskKeepGoing() {
    const ELanguage n = m_doc.Language();
    QStringList lines;
    for (const CCallRecordsResult::CFile& file : m_result.files) {
        if (!file.bMostlyRefused) {
            continue;
        }
        lines << ProblemText(file.reason, n);
        if (file.bHasFirstRow) {
            lines << ProblemText(file.firstRow, n);
        }
    }
    // A read could have started between queuing and now, in which case the question is dropped.
    if (lines.isEmpty() || IsReading()) {
        return;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    Tr(kKeepGoingQuestion, n), QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("keepGoingQuestion"));
    box.setInformativeText(lines.join(u'\n'));
    box.button(QMessageBox::Yes)->setText(Tr(kKeepGoingYes, n));
    box.button(QMessageBox::No)->setText(Tr(kKeepGoingNo, n));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    CRecordsSetup setup = m_doc.Request().records;
    setup.bKeepGoing = true;
    // The changed setup reaches the request, and the request change reads the files again.
    SetSetup(setup);
}

void CCallRecordsTab::OfferMapping() {
    for (const CCallRecordsResult::CFile& file : m_result.files) {
        if (!ColumnsLeftOut(file)) {
            continue;
        }
        CCallRecordsPeek peek;
        CReadProblem problem;
        CCallColumnMapping remembered;
        // Only the first file left out is handled. Peeking takes only its header; a remembered
        // mapping that differs from the current one is applied without asking. If it matches the
        // current one, it has already failed, so the user is asked instead.
        if (PeekCallRecords(file.strFile, 0, &peek, &problem) &&
            Remembered(peek.header, &remembered) && remembered != m_doc.Request().records.columns) {
            // Told once for this header: taken as it was given.
            CRecordsSetup setup = m_doc.Request().records;
            setup.columns = remembered;
            SetSetup(setup);
            return;
        }
        AskColumns();
        return;
    }
}

void CCallRecordsTab::Forget() {
    // Cancel does not wait; the read still ends through OnReadFinished, which then has no files to
    // read again.
    m_reading.Cancel();
    m_files.clear();
    m_readSetup = CRecordsSetup{};
    m_result = CCallRecordsResult{};
    m_bHaveResult = false;
    m_bLastCancelled = false;
    m_bOfferMapping = false;
    // While a read is still stopping, the display is left to OnReadFinished.
    if (!IsReading()) {
        ShowResult();
    }
}

void CCallRecordsTab::SetSetup(const CRecordsSetup& setup) {
    // An identical setup makes no edit, so no request change and no reread follow.
    if (setup == m_doc.Request().records) {
        return;
    }
    m_editRequest([setup](CSizingRequest& r) { r.records = setup; }, 0);
}

void CCallRecordsTab::OnRequestChanged() {
    const CRecordsSetup& setup = m_doc.Request().records;
    // Keeps the box in step with the request when it changes from elsewhere, as on undo.
    if (m_pAllCalls->isChecked() != setup.bAllCalls) {
        m_pAllCalls->setChecked(setup.bAllCalls);
    }
    // Other columns, rules or calls counted: the same files read again (undo included), once
    // the action is over: a new sizing's request drops the files instead (Forget).
    if (!m_files.isEmpty() && setup != m_readSetup) {
        // Queued, so the reread starts once the edit under way has finished.
        QTimer::singleShot(0, this, &CCallRecordsTab::ReadAgainIfChanged);
    }
    ShowChannels();
}

void CCallRecordsTab::ReadAgainIfChanged() {
    // Reads again only with files to read, no read running, and a setup that differs from the last
    // read's.
    if (!m_files.isEmpty() && !IsReading() && m_doc.Request().records != m_readSetup) {
        ReadFiles(m_files);
    }
}

bool CCallRecordsTab::AskColumns() {
    if (IsReading() || m_files.isEmpty()) {
        return false;
    }
    // Starts from the first opened file but prefers the first one left out for its columns.
    QString strFile = m_files.front();
    for (const CCallRecordsResult::CFile& file : m_result.files) {
        if (ColumnsLeftOut(file)) {
            strFile = file.strFile;
            break;
        }
    }
    const ELanguage n = m_doc.Language();
    CCallRecordsPeek peek;
    CReadProblem problem;
    // A file that cannot be peeked shows its problem in the summary, and no dialog opens.
    if (!PeekCallRecords(strFile, 5, &peek, &problem)) {
        SetText(m_pSummary, ProblemText(problem, n));
        return false;
    }
    CCallColumnMapping mapping;
    // The dialog starts from the current columns and date order and may change both.
    EDateOrder order = m_doc.Request().records.eDateOrder;
    if (!ColumnMappingDialog::Ask(this, strFile, peek, m_doc.Request().records.columns, n, &mapping,
                                  &order)) {
        return false;
    }
    // Remembered under this header's key, so the next file with the same header takes it in
    // OfferMapping.
    Remember(peek.header, mapping);
    CRecordsSetup setup = m_doc.Request().records;
    setup.columns = mapping;
    setup.eDateOrder = order;
    SetSetup(setup);
    return true;
}

bool CCallRecordsTab::AskRules() {
    if (IsReading()) {
        return false;
    }
    const CRecordsSetup& setup = m_doc.Request().records;
    // The calls each rule took, where the last read had these very rules.
    const std::vector<int64_t> hits = m_bHaveResult && m_readSetup.rules == setup.rules
                                          ? m_result.ruleHits
                                          : std::vector<int64_t>{};
    std::vector<CRouteRule> rules;
    if (!RouteRulesDialog::Ask(this, setup.rules, hits, m_doc.Language(), &rules)) {
        return false;
    }
    CRecordsSetup changed = setup;
    changed.rules = rules;
    SetSetup(changed);
    return true;
}

QString CCallRecordsTab::SummaryText() const {
    const ELanguage n = m_doc.Language();
    if (!m_bHaveResult) {
        return QString(); // the problems' box says what to open
    }
    int nTaken = 0;
    for (const CCallRecordsResult::CFile& f : m_result.files) {
        nTaken += f.bTaken ? 1 : 0;
    }
    // Files were read but none was taken, so there is nothing to count.
    if (nTaken == 0) {
        return Tr(kNoFileTaken, n);
    }
    return CallRecordWords::Summary(m_result.nRecords, m_result.analysis.nDays, nTaken,
                                    static_cast<int64_t>(m_result.files.size()), m_result.nRejected,
                                    n);
}

void CCallRecordsTab::ShowResult() {
    const ELanguage n = m_doc.Language();
    QString summary = SummaryText();
    if (m_bLastCancelled) {
        // After a cancel the summary leads with the cancelled text, followed by the earlier
        // result's summary when there is one.
        summary = m_bHaveResult ? Tr(kCancelled, n) + u' ' + summary : Tr(kCancelled, n);
    }
    SetText(m_pSummary, summary);

    QStringList problems;
    for (const CCallRecordsResult::CFile& f : m_result.files) {
        // What the export held beside the calls: columns read past, calls not answered.
        for (const CReadProblem& note : f.notes) {
            problems << ProblemText(note, n);
        }
        if (f.bTaken && f.nNotAnswered > 0) {
            // Built here only to word the count through ProblemText; the count goes in strValue.
            CReadProblem skipped{EProblem::NotAnswered, f.strFile, {}, {}, {}, 0, 0, 0, true};
            skipped.strValue = QString::number(f.nNotAnswered);
            problems << ProblemText(skipped, n);
        }
        if (f.bTaken && f.nRepeated > 0) {
            CReadProblem repeated{EProblem::RepeatedRows, f.strFile, {}, {}, {}, 0, 0, 0, true};
            repeated.strValue = QString::number(f.nRepeated);
            problems << ProblemText(repeated, n);
        }
        // Taken files end here; the reason they were left out follows only for files not taken.
        if (f.bTaken) {
            continue;
        }
        // The problem that stopped the file comes first; otherwise, when every row was bad, the
        // first bad row is shown.
        if (f.bHasReason) {
            problems << Tr(kLeftOut, n).arg(ProblemText(f.reason, n));
        } else if (f.bHasFirstRow) {
            problems << Tr(kAllRowsBad, n).arg(QuotedValue(f.strFile), ProblemText(f.firstRow, n));
        }
    }
    // The first bad rows over all files taken, then a count of the rest.
    for (const CReadProblem& p : m_result.rejectedShown) {
        problems << ProblemText(p, n);
    }
    if (m_result.nRejectedNotShown > 0) {
        problems
            << Tr(kRejectedMore.For(m_result.nRejectedNotShown), n).arg(m_result.nRejectedNotShown);
    }
    const QString text = problems.join(u'\n');
    // The notes' view says how many it holds, and comes forward when no file was taken.
    m_pViews->setTabText(
        2, problems.isEmpty()
               ? Tr(kViewNotes, n)
               : QStringLiteral("%1 (%2)").arg(Tr(kViewNotes, n)).arg(problems.size()));
    // A result with no records but with notes brings the notes forward; once calls are present, a
    // view left on the notes goes back to the route table, except after a cancel.
    if (m_bHaveResult && m_result.nRecords == 0 && !problems.isEmpty()) {
        m_pViews->setCurrentWidget(m_pProblems);
    } else if (HaveCalls() && m_pViews->currentWidget() == m_pProblems && !m_bLastCancelled) {
        m_pViews->setCurrentWidget(m_pTable); // calls at last: what they measure
    }
    // Before any read the empty box says what a file of call records holds.
    m_pProblems->setPlaceholderText(Tr(m_bHaveResult ? kNoProblems : kNothingRead, n));
    // setPlainText resets the view's scroll and cursor, so it runs only when the text changed.
    if (m_pProblems->toPlainText() != text) {
        m_pProblems->setPlainText(text);
    }
    ShowChannels();
}

bool CCallRecordsTab::HaveCalls() const {
    return m_bHaveResult && m_result.nRecords > 0;
}

ERecordsChoice CCallRecordsTab::Choice() const {
    const int n = m_pTake->currentIndex();
    // Index 0, -1 (an empty box) or any out-of-range index all give Model.
    return n > 0 && n < kRecordsChoiceCount ? static_cast<ERecordsChoice>(n)
                                            : ERecordsChoice::Model;
}

int CCallRecordsTab::TrunkChannels() const {
    // -1 means no calls; ShowChannels and UseCalls treat negative counts as nothing to use.
    return HaveCalls() ? RecordsCalls(m_result.trace, Choice(), m_doc.Request().traffic).nTrunk
                       : -1;
}

int CCallRecordsTab::WanChannels() const {
    return HaveCalls() ? RecordsCalls(m_result.trace, Choice(), m_doc.Request().traffic).nWan : -1;
}

void CCallRecordsTab::ShowTake() {
    const ELanguage n = m_doc.Language();
    const CTrafficInput& traffic = m_doc.Request().traffic;
    QStringList items;
    for (int c = 0; c < kRecordsChoiceCount; ++c) {
        QString name = Tr(kChoiceShort[static_cast<size_t>(c)], n);
        if (c == static_cast<int>(ERecordsChoice::Replay)) {
            // The replay's label takes the traffic grade in its placeholder.
            name = name.arg(RecordsTraceWords::Grade(traffic.dGrade, n));
        }
        if (HaveCalls()) {
            const CRecordsCalls calls =
                RecordsCalls(m_result.trace, static_cast<ERecordsChoice>(c), traffic);
            // With calls, each item also shows its trunk and WAN counts.
            name = Tr(kChoiceItem, n).arg(name).arg(calls.nTrunk).arg(calls.nWan);
        }
        items << name;
    }
    // Blocks currentIndexChanged while the box is refilled, since that signal calls ShowChannels,
    // which calls this.
    const QSignalBlocker block(m_pTake);
    // The selection is kept across refills, with -1 (an empty box) taken as 0.
    const int nCurrent = std::max(m_pTake->currentIndex(), 0);
    // The box is filled once; afterwards only item texts that changed are set.
    if (m_pTake->count() != kRecordsChoiceCount) {
        m_pTake->clear();
        m_pTake->addItems(items);
    } else {
        for (int c = 0; c < kRecordsChoiceCount; ++c) {
            if (m_pTake->itemText(c) != items[c]) {
                m_pTake->setItemText(c, items[c]);
            }
        }
    }
    m_pTake->setCurrentIndex(nCurrent);
    m_pTake->setEnabled(HaveCalls() && !IsReading());
}

void CCallRecordsTab::ShowReplay() {
    const ELanguage n = m_doc.Language();
    const QStringList headers = {Tr(kReplayChannels, n),
                                 Tr(kReplayTurnedAway, n).arg(CallRecordWords::RouteName(0, n)),
                                 Tr(kReplayWorstHour, n).arg(CallRecordWords::RouteName(0, n)),
                                 Tr(kReplayTurnedAway, n).arg(CallRecordWords::RouteName(1, n)),
                                 Tr(kReplayWorstHour, n).arg(CallRecordWords::RouteName(1, n))};
    for (int c = 0; c < kReplayColumns; ++c) {
        QTableWidgetItem* pHeader = m_pReplay->horizontalHeaderItem(c);
        // The headers are set again only when any of them differs.
        if (pHeader == nullptr || pHeader->text() != headers[c]) {
            m_pReplay->setHorizontalHeaderLabels(headers);
            break;
        }
    }
    const CRecordsTrace& trace = m_result.trace;
    // One row per channel count from 1 up to the larger route peak, capped at kTraceRowsMax: a
    // trunk peak of 7 and a WAN peak of 4 give 7 rows when the cap is higher.
    const int nRows =
        HaveCalls() ? std::min(std::max(trace.trunk.nPeak, trace.wan.nPeak), kTraceRowsMax) : 0;
    if (m_pReplay->rowCount() != nRows) {
        m_pReplay->setRowCount(nRows);
    }
    const CTrafficInput& traffic = m_doc.Request().traffic;
    // The counts each choice gives, used to label the rows they land on.
    std::array<CRecordsCalls, kRecordsChoiceCount> marks;
    for (int c = 0; c < kRecordsChoiceCount; ++c) {
        marks[static_cast<size_t>(c)] =
            RecordsCalls(trace, static_cast<ERecordsChoice>(c), traffic);
    }
    auto away = [n](const CRouteTrace& route, const CReplayRow& row) {
        // A count that turns no call away shows the none text instead of a number and share.
        return row.nTurnedAway == 0
                   ? Tr(kReplayNone, n)
                   : Tr(kReplayCell, n)
                         .arg(RecordsTraceWords::Grouped(row.nTurnedAway, n),
                              RecordsTraceWords::Share(row.nTurnedAway, route.nCalls, n));
    };
    auto hour = [n](const CReplayRow& row) {
        // The worst-hour cell stays blank when no call was turned away.
        return row.nTurnedAway == 0
                   ? QString()
                   : Tr(kReplayHourCell, n)
                         .arg(RecordsTraceWords::Grouped(row.nWorstHourTurnedAway, n),
                              RecordsTraceWords::Grouped(row.nWorstHourCalls, n),
                              RecordsTraceWords::Share(row.nWorstHourTurnedAway,
                                                       row.nWorstHourCalls, n),
                              RecordsTraceWords::Hour(row.nWorstHourStart, n));
    };
    for (int r = 0; r < nRows; ++r) {
        // Row r stands for r + 1 channels.
        const int nChannels = r + 1;
        // Which choice gives this count, route by route: "trunk: the model's; WAN: the peak".
        QStringList marked;
        for (int route = 0; route < kRoutes; ++route) {
            QStringList choices;
            for (int c = 0; c < kRecordsChoiceCount; ++c) {
                const CRecordsCalls& m = marks[static_cast<size_t>(c)];
                // A choice is marked on a row when its count for this route equals the row's
                // channel count.
                if ((route == 0 ? m.nTrunk : m.nWan) == nChannels) {
                    choices << Tr(kReplayMarks[static_cast<size_t>(c)], n);
                }
            }
            if (!choices.isEmpty()) {
                marked << CallRecordWords::RouteName(route, n) + QStringLiteral(": ") +
                              choices.join(QStringLiteral(", "));
            }
        }
        const CReplayRow trunk = ReplayAt(trace.trunk, nChannels);
        const CReplayRow wan = ReplayAt(trace.wan, nChannels);
        const QStringList cells = {
            marked.isEmpty()
                ? QString::number(nChannels)
                : QStringLiteral("%1 (%2)").arg(nChannels).arg(marked.join(QStringLiteral(", "))),
            away(trace.trunk, trunk), hour(trunk), away(trace.wan, wan), hour(wan)};
        for (int c = 0; c < kReplayColumns; ++c) {
            // Items are created as rows are added; existing ones are set only when their text
            // changes.
            QTableWidgetItem* pItem = m_pReplay->item(r, c);
            if (pItem == nullptr) {
                pItem = new QTableWidgetItem;
                m_pReplay->setItem(r, c, pItem);
            }
            if (pItem->text() != cells[c]) {
                pItem->setText(cells[c]);
            }
        }
    }
}

void CCallRecordsTab::ShowChannels() {
    const ELanguage n = m_doc.Language();
    const CCallsOptions options = OptionsOf(m_doc.Request());
    const bool bAny = HaveCalls();
    QStringList headers;
    for (int c = 0; c < kColumnCount; ++c) {
        headers << CallRecordWords::ColumnName(c, options.dGrade, n);
    }
    for (int c = 0; c < kColumnCount; ++c) {
        QTableWidgetItem* pHeader = m_pTable->horizontalHeaderItem(c);
        if (pHeader == nullptr || pHeader->text() != headers[c]) {
            m_pTable->setHorizontalHeaderLabels(headers);
            break;
        }
    }
    for (int r = 0; r < kRoutes; ++r) {
        // The analysis for the row's route, by its enum value.
        const CRouteAnalysis& route =
            m_result.analysis.routes[static_cast<size_t>(kRouteOf[static_cast<size_t>(r)])];
        CallRecordWords::CRouteCells cells;
        // Without calls the cells stay default-constructed.
        if (bAny) {
            cells = CallRecordWords::RouteCells(route, options, n);
        }
        for (int c = 0; c < kColumnCount; ++c) {
            QTableWidgetItem* pItem = m_pTable->item(r, c);
            if (pItem->text() != cells[static_cast<size_t>(c)]) {
                pItem->setText(cells[static_cast<size_t>(c)]);
            }
        }
    }

    ShowReplay();
    ShowTake();
    // Columns can be asked for only when files were opened and no read is running.
    m_pColumns->setEnabled(!m_files.isEmpty() && !IsReading());
    const int nTrunk = TrunkChannels();
    const int nWan = WanChannels();
    QString into;
    bool bUsable = false;
    if (bAny) {
        // More than the requirement holds is said, never cut to what it holds.
        if (nTrunk > kRequirementMax || nWan > kRequirementMax) {
            into = Tr(kBeyond, n).arg(kRequirementMax);
        } else {
            into = Tr(kIntoRequirement, n)
                       .arg(Tr(kIntoTrunk.For(nTrunk), n).arg(nTrunk),
                            Tr(kIntoWan.For(nWan), n).arg(nWan));
            // Only in this branch can the Use button be enabled.
            bUsable = nTrunk >= 0 && nWan >= 0;
        }
    }
    SetText(m_pInto, into);
    m_pUse->setEnabled(bUsable && !IsReading());
}

void CCallRecordsTab::UseCalls() {
    const int nTrunk = TrunkChannels();
    const int nWan = WanChannels();
    // Refuses the same cases for which ShowChannels leaves the Use button disabled.
    if (IsReading() || nTrunk < 0 || nWan < 0 || nTrunk > kRequirementMax ||
        nWan > kRequirementMax) {
        return;
    }
    CRecordsTrace trace = m_result.trace;
    // The choice taken is kept with the trace in the request.
    trace.eChoice = Choice();
    m_editRequest(
        [nTrunk, nWan, trace](CSizingRequest& r) {
            r.requirement.nTrunkCalls = nTrunk;
            r.requirement.nWanCalls = nWan;
            // They follow the records by the choice taken (and the traffic tab's model and
            // grade) from now on; the sizing keeps what the records said.
            r.eTrunkCallsFrom = ECallSource::Records;
            r.eWanCallsFrom = ECallSource::Records;
            // The busy-hour erlangs of both routes are kept beside the counts.
            r.dRecordsTrunkErlangs = trace.trunk.dBusyErlangs;
            r.dRecordsWanErlangs = trace.wan.dBusyErlangs;
            r.recordsTrace = trace;
        },
        0);
}
