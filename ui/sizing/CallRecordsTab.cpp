#include "ui/sizing/CallRecordsTab.h"

#include "core/CallRecordWords.h"
#include "core/SizingDocument.h"
#include "io/CallsOutput.h"
#include "toolkit/Announcer.h"
#include "ui/common/LastFolder.h"
#include "ui/sizing/CallRecordsTexts.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingRows.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

using namespace CallRecordsTexts;
using SizingFields::SetText;
using SizingFields::Tr;

namespace {

constexpr int kRoutes = 2; // trunk and WAN: the routes that take channels
constexpr std::array<ECallRoute, kRoutes> kRouteOf = {ECallRoute::Trunk, ECallRoute::Wan};
using CallRecordWords::kColumnCount;

QPushButton* MakeButton(QWidget* pParent) {
    auto* pButton = new QPushButton(pParent);
    pButton->setAutoDefault(false);
    return pButton;
}

CCallsOptions OptionsOf(const CSizingRequest& request) {
    return CCallsOptions{request.traffic.dGrade, request.traffic.eModel, request.traffic.dRecall};
}

} // namespace

CCallRecordsTab::CCallRecordsTab(CSizingDocument& document, EditRequestFn editRequest,
                                 QWidget* pParent)
    : QWidget(pParent), m_doc(document), m_editRequest(std::move(editRequest)) {
    setObjectName(QStringLiteral("callRecordsTab"));
    Build();
    connect(&m_reading, &CCallRecordsReading::Finished, this, &CCallRecordsTab::OnReadFinished);
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this,
            [this] { m_pProgress->setValue(m_reading.Progress()); });
    // The grade, model and recall of the traffic tab size the channels.
    connect(&m_doc, &CSizingDocument::RequestChanged, this, &CCallRecordsTab::ShowChannels);
    Retranslate();
}

void CCallRecordsTab::Build() {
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
    m_pTable->setFixedHeight(m_pTable->horizontalHeader()->sizeHint().height() + kRoutes * nRow +
                             2 * m_pTable->frameWidth());

    m_pProblems = new QPlainTextEdit(this);
    m_pProblems->setObjectName(QStringLiteral("callRecordsProblems"));
    m_pProblems->setReadOnly(true);
    m_pProblems->setTabChangesFocus(true);
    m_pProblems->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pProblems->setFixedHeight(m_pProblems->fontMetrics().lineSpacing() * 2 + 10);

    m_pInto = new QLabel(this);
    m_pInto->setObjectName(QStringLiteral("callRecordsInto"));
    m_pInto->setWordWrap(true);
    m_pUse = MakeButton(this);
    m_pUse->setObjectName(QStringLiteral("useCallRecords"));
    connect(m_pUse, &QPushButton::clicked, this, &CCallRecordsTab::UseCalls);
    m_pAnnouncer = new CAnnouncer(this);
    m_pAnnouncer->setObjectName(QStringLiteral("callRecordsAnnouncer"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(3);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(m_pOpen);
    pTop->addWidget(m_pProgress);
    pTop->addWidget(m_pCancel);
    pTop->addWidget(m_pSummary, 1);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(m_pProblems);
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(m_pInto, 1);
    pBottom->addWidget(m_pUse);
    pLayout->addLayout(pBottom);
    pLayout->addStretch(1);
    m_pProgress->hide();
    m_pCancel->hide();
}

std::vector<QWidget*> CCallRecordsTab::TabChain() const {
    return {m_pOpen, m_pCancel, m_pTable, m_pProblems, m_pUse};
}

void CCallRecordsTab::Retranslate() {
    const int n = m_doc.Language();
    if (n == m_nLanguage) {
        return;
    }
    m_nLanguage = n;
    m_pOpen->setText(Tr(kOpen, n));
    m_pOpen->setToolTip(Tr(kNothingRead, n));
    m_pCancel->setText(Tr(kCancel, n));
    m_pUse->setText(Tr(kUse, n));
    // Names without the access-key marks, which screen readers would read out.
    m_pOpen->setAccessibleName(QString(Tr(kOpen, n)).remove(u'&'));
    m_pUse->setAccessibleName(QString(Tr(kUse, n)).remove(u'&'));
    m_pCancel->setAccessibleName(Tr(kCancel, n));
    m_pProgress->setAccessibleName(Tr(kProgressName, n));
    m_pTable->setAccessibleName(Tr(kTableName, n));
    m_pProblems->setAccessibleName(Tr(kProblemsName, n));
    m_pTable->setVerticalHeaderLabels(
        {CallRecordWords::RouteName(0, n), CallRecordWords::RouteName(1, n)});
    if (IsReading()) {
        ShowReading();
    } else {
        ShowResult();
    }
}

void CCallRecordsTab::OpenRecords() {
    if (IsReading()) {
        return;
    }
    const int n = m_doc.Language();
    const QStringList files = QFileDialog::getOpenFileNames(this, Tr(kOpenTitle, n),
                                                            LastFolder::Get(), Tr(kOpenFilter, n));
    if (files.isEmpty()) {
        return;
    }
    LastFolder::SetFromFile(files.front());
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
    m_reading.Start(files);
    m_pProgress->setValue(0);
    m_progressTimer.start();
    ShowReading();
}

void CCallRecordsTab::CancelReading() {
    m_reading.Cancel();
}

void CCallRecordsTab::ShowReading() {
    const int n = m_doc.Language();
    const bool bHadFocus = m_pOpen->hasFocus();
    m_pOpen->setEnabled(false);
    m_pUse->setEnabled(false);
    m_pProgress->show();
    m_pCancel->show();
    if (bHadFocus) {
        m_pCancel->setFocus();
    }
    SetText(m_pSummary, Tr(kReading, n));
}

void CCallRecordsTab::OnReadFinished() {
    m_progressTimer.stop();
    const bool bCancelFocused = m_pCancel->hasFocus();
    m_pProgress->hide();
    m_pCancel->hide();
    m_pOpen->setEnabled(true);
    if (bCancelFocused) {
        m_pOpen->setFocus();
    }
    m_bLastCancelled = m_reading.Result().bCancelled;
    if (!m_bLastCancelled) {
        m_result = m_reading.Result();
        m_bHaveResult = true;
    }
    ShowResult();
    const int n = m_doc.Language();
    m_pAnnouncer->AnnounceNow(m_bLastCancelled ? Tr(kCancelled, n)
                                               : Tr(kRead, n).arg(SummaryText(), m_pInto->text()));
    emit ReadingDone();
}

QString CCallRecordsTab::SummaryText() const {
    const int n = m_doc.Language();
    if (!m_bHaveResult) {
        return QString(); // the problems' box says what to open
    }
    int nTaken = 0;
    for (const CCallRecordsResult::CFile& f : m_result.files) {
        nTaken += f.bTaken ? 1 : 0;
    }
    if (nTaken == 0) {
        return Tr(kNoFileTaken, n);
    }
    return CallRecordWords::Summary(m_result.nRecords, m_result.analysis.nDays, nTaken,
                                    static_cast<int64_t>(m_result.files.size()), m_result.nRejected,
                                    n);
}

void CCallRecordsTab::ShowResult() {
    const int n = m_doc.Language();
    QString summary = SummaryText();
    if (m_bLastCancelled) {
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
            CReadProblem skipped{EProblem::NotAnswered, f.strFile, {}, {}, {}, 0, 0, 0, true};
            skipped.strValue = QString::number(f.nNotAnswered);
            problems << ProblemText(skipped, n);
        }
        if (f.bTaken && f.nRepeated > 0) {
            CReadProblem repeated{EProblem::RepeatedRows, f.strFile, {}, {}, {}, 0, 0, 0, true};
            repeated.strValue = QString::number(f.nRepeated);
            problems << ProblemText(repeated, n);
        }
        if (f.bTaken) {
            continue;
        }
        if (f.bHasReason) {
            problems << Tr(kLeftOut, n).arg(ProblemText(f.reason, n));
        } else if (f.bHasFirstRow) {
            problems << Tr(kAllRowsBad, n).arg(QuotedValue(f.strFile), ProblemText(f.firstRow, n));
        }
    }
    for (const CReadProblem& p : m_result.rejectedShown) {
        problems << ProblemText(p, n);
    }
    if (m_result.nRejectedNotShown > 0) {
        problems
            << Tr(kRejectedMore.For(m_result.nRejectedNotShown), n).arg(m_result.nRejectedNotShown);
    }
    const QString text = problems.join(u'\n');
    // Before any read the empty box says what a file of call records holds.
    m_pProblems->setPlaceholderText(Tr(m_bHaveResult ? kNoProblems : kNothingRead, n));
    if (m_pProblems->toPlainText() != text) {
        m_pProblems->setPlainText(text);
    }
    ShowChannels();
}

int CCallRecordsTab::ChannelsOf(int nRoute) const {
    if (!m_bHaveResult || m_result.nRecords == 0) {
        return -1;
    }
    const CRouteAnalysis& route = m_result.analysis.routes[static_cast<size_t>(nRoute)];
    return ChannelsForRoute(route, OptionsOf(m_doc.Request())).nChannels;
}

int CCallRecordsTab::TrunkChannels() const {
    return ChannelsOf(static_cast<int>(ECallRoute::Trunk));
}

int CCallRecordsTab::WanChannels() const {
    return ChannelsOf(static_cast<int>(ECallRoute::Wan));
}

void CCallRecordsTab::ShowChannels() {
    const int n = m_doc.Language();
    const CCallsOptions options = OptionsOf(m_doc.Request());
    const bool bAny = m_bHaveResult && m_result.nRecords > 0;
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
        const CRouteAnalysis& route =
            m_result.analysis.routes[static_cast<size_t>(kRouteOf[static_cast<size_t>(r)])];
        CallRecordWords::CRouteCells cells;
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
            bUsable = nTrunk >= 0 && nWan >= 0;
        }
    }
    SetText(m_pInto, into);
    m_pUse->setEnabled(bUsable && !IsReading());
}

void CCallRecordsTab::UseCalls() {
    const int nTrunk = TrunkChannels();
    const int nWan = WanChannels();
    if (IsReading() || nTrunk < 0 || nWan < 0 || nTrunk > kRequirementMax ||
        nWan > kRequirementMax) {
        return;
    }
    const double dTrunk =
        m_result.analysis.routes[static_cast<size_t>(ECallRoute::Trunk)].dConsistentErlangs;
    const double dWan =
        m_result.analysis.routes[static_cast<size_t>(ECallRoute::Wan)].dConsistentErlangs;
    m_editRequest(
        [nTrunk, nWan, dTrunk, dWan](CSizingRequest& r) {
            r.requirement.nTrunkCalls = nTrunk;
            r.requirement.nWanCalls = nWan;
            // They follow the traffic tab's model and grade from now on.
            r.eTrunkCallsFrom = ECallSource::Records;
            r.eWanCallsFrom = ECallSource::Records;
            r.dRecordsTrunkErlangs = dTrunk;
            r.dRecordsWanErlangs = dWan;
        },
        0);
}
