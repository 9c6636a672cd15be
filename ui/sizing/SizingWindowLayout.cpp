// The sizing window's widgets, their texts in the form's language, and its place on the
// screen beside the form.
#include "ui/sizing/SizingWindow.h"

#include "core/SizingDocument.h"
#include "toolkit/Announcer.h"
#include "ui/sizing/BudgetBarDelegate.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/CallRecordsTexts.h"
#include "ui/sizing/CompareTab.h"
#include "ui/sizing/CompareTabTexts.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/LinkTabTexts.h"
#include "ui/sizing/ProjectTab.h"
#include "ui/sizing/ProjectTexts.h"
#include "ui/sizing/QuoteTab.h"
#include "ui/sizing/QuoteTabTexts.h"
#include "ui/sizing/RequirementTab.h"
#include "ui/sizing/SiteStrip.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingTableModel.h"
#include "ui/sizing/SizingTexts.h"
#include "ui/sizing/TrafficTab.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using namespace SizingFields;
using namespace SizingTexts;

void CSizingWindow::Build() {
    BuildTabs();
    BuildModels();
    BuildButtons();
    LayOut();
    // As on the form, a number or list changes with the wheel only while it has the focus,
    // so scrolling past it changes nothing.
    for (QWidget* pWheel : findChildren<QAbstractSpinBox*>()) {
        pWheel->setFocusPolicy(Qt::StrongFocus);
        pWheel->installEventFilter(this);
    }
    for (QWidget* pWheel : findChildren<QComboBox*>()) {
        pWheel->setFocusPolicy(Qt::StrongFocus);
        pWheel->installEventFilter(this);
    }
    ChainTabOrder();
}

void CSizingWindow::BuildTabs() {
    auto edit = [this](const std::function<void(CSizingRequest&)>& change, int nMergeKey) {
        EditRequest(change, nMergeKey);
    };
    // The requirement: the form's lists' numbers, without the lists' caps.
    m_pRequirement = new CRequirementTab(m_doc, edit, this);
    connect(m_pRequirement, &CRequirementTab::LimitReached, this, &CSizingWindow::TellLimit);
    // Calls from busy-hour traffic.
    m_pTraffic = new CTrafficTab(m_doc, edit, this);
    connect(m_pTraffic, &CTrafficTab::Told, this, &CSizingWindow::ShowStatus);
    connect(m_pTraffic, &CTrafficTab::OpenRecordsClicked, this, &CSizingWindow::OpenCallRecords);
    // Channels measured from the customer's call records.
    m_pCallRecords = new CCallRecordsTab(m_doc, edit, this);
    // The site's WAN link, one more verdict of the site.
    m_pLinkTab = new CLinkTab(m_doc, edit, this);
    // The customer's sites, which one the form shows, and the project as a whole.
    m_pSiteStrip = new CSiteStrip(m_doc, this);
    m_pProjectTab = new CProjectTab(m_doc, m_pSiteStrip->RoleRow(), this);
    connect(m_pProjectTab, &CProjectTab::Told, this,
            [this](const QString& text) { m_pStatus->setText(text); });
    // The project's bill priced from the reseller's list.
    m_pQuoteTab = new CQuoteTab(m_doc, this);
    // The project's alternatives side by side, priced with the quote's list.
    m_pCompareTab = new CCompareTab(m_doc, *m_pQuoteTab, this);
    connect(m_pCompareTab, &CCompareTab::Told, this,
            [this](const QString& text) { m_pStatus->setText(text); });
}

void CSizingWindow::BuildModels() {
    // The answer and the nine models.
    m_pAnswer = new QLabel(this);
    m_pAnswer->setObjectName(QStringLiteral("answer"));
    m_pAnswer->setWordWrap(true);
    m_pAnswer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_pAnswer->font();
    bold.setBold(true);
    m_pAnswer->setFont(bold);
    m_pTableLabel = new QLabel(this);
    m_pModel = new CSizingTableModel(this);
    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("sizingTable"));
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new CBudgetBarDelegate(m_pTable));
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setWordWrap(false);
    m_pTable->setTextElideMode(Qt::ElideRight);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->horizontalHeader()->setSectionResizeMode(CSizingTableModel::kVerdictColumn,
                                                       QHeaderView::Stretch);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() + 4);
    m_pTable->verticalHeader()->setMinimumSectionSize(m_pTable->fontMetrics().height() + 4);
    m_pTableLabel->setBuddy(m_pTable);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowDetails(); });
    connect(m_pTable, &QTableView::doubleClicked, this, [this] { UseSelectedModel(); });
    // Enter on a row does what a double click does (see eventFilter).
    m_pTable->installEventFilter(this);

    m_pDetails = new QPlainTextEdit(this);
    m_pDetails->setObjectName(QStringLiteral("details"));
    m_pDetails->setReadOnly(true);
    m_pDetails->setTabChangesFocus(true);
    m_pDetails->setMinimumHeight(m_pDetails->fontMetrics().lineSpacing() * 2 + 10);
}

void CSizingWindow::BuildButtons() {
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setWordWrap(true);
    m_pUse = MakeButton(this, "useModel");
    m_pCopy = MakeButton(this, "copySummary");
    m_pFile = MakeButton(this, "file");
    m_pFileMenu = new QMenu(m_pFile);
    m_pFile->setMenu(m_pFileMenu);
    m_pClose = MakeButton(this, "close");
    m_pAnnouncer = new CAnnouncer(this);
    m_pAnnouncer->setObjectName(QStringLiteral("answerAnnouncer"));
    connect(m_pUse, &QPushButton::clicked, this, &CSizingWindow::UseSelectedModel);
    connect(m_pCopy, &QPushButton::clicked, this, &CSizingWindow::CopySummary);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::close);
    auto* pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(pEscape, &QShortcut::activated, this, &QWidget::close);
}

void CSizingWindow::LayOut() {
    // The requirement and the traffic it may come from take turns above the answer, which
    // stays in sight: side by side they would not fit a laptop's screen at large text.
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("sizingTabs"));
    for (QWidget* pTab :
         std::initializer_list<QWidget*>{m_pRequirement, m_pTraffic, m_pCallRecords, m_pLinkTab,
                                         m_pProjectTab, m_pQuoteTab, m_pCompareTab}) {
        m_pTabs->addTab(pTab, QString());
    }
    m_pTakeForm = MakeButton(this, "takeFormMix");
    connect(m_pTakeForm, &QPushButton::clicked, this, &CSizingWindow::TakeFormMix);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pTakeForm);
    pButtons->addWidget(m_pStatus, 1);
    pButtons->addWidget(m_pUse);
    pButtons->addWidget(m_pCopy);
    pButtons->addWidget(m_pFile);
    pButtons->addWidget(m_pClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pSiteStrip);
    pLayout->addWidget(m_pTabs);
    auto* pAnswerRow = new QHBoxLayout;
    pAnswerRow->addWidget(m_pTableLabel);
    pAnswerRow->addWidget(m_pAnswer, 1);
    pLayout->addLayout(pAnswerRow);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(m_pDetails, 1);
    pLayout->addLayout(pButtons);
}

void CSizingWindow::ChainTabOrder() {
    // The sites, each tab as it reads, the table, the details, the buttons.
    std::vector<QWidget*> chain = m_pSiteStrip->TabChain();
    for (const std::vector<QWidget*>& tab :
         {m_pRequirement->TabChain(), m_pTraffic->TabChain(), m_pCallRecords->TabChain(),
          m_pLinkTab->TabChain(), m_pProjectTab->TabChain(), m_pQuoteTab->TabChain(),
          m_pCompareTab->TabChain()}) {
        chain.insert(chain.end(), tab.begin(), tab.end());
    }
    for (QWidget* pNext : {static_cast<QWidget*>(m_pTable), static_cast<QWidget*>(m_pDetails),
                           static_cast<QWidget*>(m_pTakeForm), static_cast<QWidget*>(m_pUse),
                           static_cast<QWidget*>(m_pCopy), static_cast<QWidget*>(m_pFile),
                           static_cast<QWidget*>(m_pClose)}) {
        chain.push_back(pNext);
    }
    for (size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void CSizingWindow::Retranslate() {
    const ELanguage n = Language();
    // The form's captions follow its model's trunk, also without a change of language.
    m_pRequirement->Retranslate(n);
    if (n == m_language) {
        return;
    }
    m_language = n;
    setWindowTitle(Tr(kWindowTitle, n));
    const std::tuple<QWidget*, const Text*, const Text*> tabs[] = {
        {m_pRequirement, &kRequirementGroup, &kRequirementHint},
        {m_pTraffic, &kTrafficGroup, nullptr},
        {m_pCallRecords, &CallRecordsTexts::kTab, &CallRecordsTexts::kTabHint},
        {m_pLinkTab, &LinkTabTexts::kTab, &LinkTabTexts::kTabHint},
        {m_pProjectTab, &ProjectTexts::kTab, &ProjectTexts::kTabHint},
        {m_pQuoteTab, &QuoteTabTexts::kTab, &QuoteTabTexts::kTabHint},
        {m_pCompareTab, &CompareTabTexts::kTab, &CompareTabTexts::kTabHint}};
    for (const auto& [pTab, pText, pHint] : tabs) {
        const int nTab = m_pTabs->indexOf(pTab);
        m_pTabs->setTabText(nTab, Tr(*pText, n));
        if (pHint != nullptr) {
            m_pTabs->setTabToolTip(nTab, Tr(*pHint, n));
        }
    }
    m_pFile->setText(Tr(kFileButton, n));
    AddFileEntries();
    m_pTakeForm->setText(Tr(kTakeFormMix, n));
    m_pTraffic->Retranslate(n);
    m_pCallRecords->Retranslate();
    m_pLinkTab->Retranslate(n);
    m_pProjectTab->Retranslate();
    m_pQuoteTab->Retranslate();
    m_pCompareTab->Retranslate();
    m_pSiteStrip->Retranslate();
    m_pTableLabel->setText(Tr(kModelsCaption, n) + u':');
    m_pTable->setAccessibleName(QString(Tr(kModelsCaption, n)).remove(u'&'));
    m_pDetails->setAccessibleName(Tr(kDetailsName, n));
    m_pUse->setText(Tr(kUseModel, n));
    m_pCopy->setText(Tr(kCopySummary, n));
    m_pClose->setText(Tr(kClose, n));
    m_pStatus->clear();
    Evaluate();
    // Each budget column as wide as its header or a bar beside a figure, whichever is wider.
    QFont bold = m_pTable->font();
    bold.setBold(true);
    const int cell = CBudgetBarDelegate::MinimumWidth(QFontMetrics(bold));
    const QFontMetrics header(m_pTable->horizontalHeader()->font());
    for (int c = 1; c < CSizingTableModel::kColumnCount; ++c) {
        const QString title = m_pModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        m_pTable->setColumnWidth(c, std::max(cell, header.horizontalAdvance(title) + 12));
    }
}

bool CSizingWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pTable && pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) &&
            (pKey->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            UseSelectedModel();
            return true;
        }
    }
    if (pEvent->type() == QEvent::Wheel) {
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        if (pWidget != nullptr && !pWidget->hasFocus()) {
            pEvent->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Where a window of the wanted size goes on the area without covering keep: left of it
// where it fits whole, else below it, shorter (its table keeps every row), else left of it,
// narrower (the table scrolls sideways); empty when none leaves the window its least size.
// Both are the client's rectangle.
QRect CSizingWindow::AvoidingControl(const QRect& area, const QMargins& frame, const QSize& wanted,
                                     const QRect& keep) const {
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    const int nLeftRoom = keep.left() - area.left() - frame.left() - frame.right();
    const int nLeftTop = std::clamp(
        keep.top() + frame.top(), area.top() + frame.top(),
        std::max(area.top() + frame.top(), area.bottom() + 1 - wanted.height() - frame.bottom()));
    const QRect left(area.left() + frame.left(), nLeftTop, std::min(wanted.width(), nLeftRoom),
                     wanted.height());
    if (nLeftRoom >= wanted.width()) {
        return left;
    }
    const int nBelowTop = keep.bottom() + 1 + frame.top();
    const int nBelowRoom = area.bottom() + 1 - nBelowTop - frame.bottom();
    if (nBelowRoom >= least.height()) {
        return {area.right() + 1 - wanted.width() - frame.right(), nBelowTop, wanted.width(),
                std::min(wanted.height(), nBelowRoom)};
    }
    return nLeftRoom >= least.width() ? left : QRect();
}

void CSizingWindow::PlaceBesideForm() {
    QScreen* pScreen = m_form.screen() != nullptr ? m_form.screen() : QApplication::primaryScreen();
    const QRect area = pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1366, 768);
    // Room for a window manager's frame around it.
    const QMargins frame(4, 32, 4, 4);
    // The content's own size: every row of the table in sight, every budget column at its
    // width and the verdict at about 45 characters.
    const int rows = m_pTable->verticalHeader()->length() + m_pTable->horizontalHeader()->height() +
                     2 * m_pTable->frameWidth();
    int columns = m_pTable->verticalHeader()->sizeHint().width() + 2 * m_pTable->frameWidth() +
                  m_pTable->fontMetrics().averageCharWidth() * 34;
    for (int c = 1; c < CSizingTableModel::kColumnCount; ++c) {
        columns += m_pTable->columnWidth(c);
    }
    // All nine rows in sight whatever the window's height; on a narrow screen the table
    // scrolls sideways inside a window that stays on the screen.
    m_pTable->setMinimumHeight(rows);
    const QMargins margins = layout()->contentsMargins();
    QSize wanted = sizeHint();
    wanted.setWidth(std::max(wanted.width(), columns + margins.left() + margins.right()));
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room);
    resize(size);
    const QRect form = m_form.frameGeometry();
    int x = form.right() + 1 + frame.left();
    if (x + size.width() + frame.right() > area.right() + 1) {
        x = form.left() - size.width() - frame.right();
    }
    bool bOver = false;
    if (x - frame.left() < area.left()) {
        // No room on either side: as far right as the screen allows, over the form.
        x = area.right() + 1 - size.width() - frame.right();
        bOver = true;
    }
    x = std::max(x, area.left() + frame.left());
    int y = std::clamp(
        form.top() + frame.top(), area.top() + frame.top(),
        std::max(area.top() + frame.top(), area.bottom() + 1 - size.height() - frame.bottom()));
    if (bOver && m_pKeepInSight != nullptr) {
        const QRect keep(m_pKeepInSight->mapToGlobal(QPoint(0, 0)), m_pKeepInSight->size());
        if (QRect(x, y, size.width(), size.height()).marginsAdded(frame).intersects(keep)) {
            const QRect placed = AvoidingControl(area, frame, size, keep);
            if (!placed.isEmpty()) {
                resize(placed.size());
                x = placed.x();
                y = placed.y();
            }
        }
    }
    move(x - frame.left(), y - frame.top());
}

bool CSizingWindow::NeedsScrolling() const {
    return m_pTable->horizontalScrollBar()->maximum() > 0 ||
           m_pTraffic->horizontalScrollBar()->maximum() > 0 ||
           m_pTraffic->verticalScrollBar()->maximum() > 0 ||
           m_pTable->verticalScrollBar()->maximum() > 0 || width() < minimumSizeHint().width() ||
           height() < minimumSizeHint().height();
}
