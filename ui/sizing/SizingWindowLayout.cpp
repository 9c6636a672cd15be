// The sizing window's widgets, their texts in the form's language, and its place on the
// screen beside the form.
#include "ui/sizing/SizingWindow.h"

#include "core/SizingDocument.h"
#include "io/SiteFieldTexts.h"
#include "toolkit/Announcer.h"
#include "toolkit/DecimalSpinBox.h"
#include "toolkit/LimitedTextEdit.h"
#include "ui/sizing/BudgetBarDelegate.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/CallRecordsTexts.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/LinkTabTexts.h"
#include "ui/sizing/ProjectTab.h"
#include "ui/sizing/ProjectTexts.h"
#include "ui/sizing/SiteStrip.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingTableModel.h"
#include "ui/sizing/SizingTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using namespace SizingFields;
using namespace SizingTexts;

namespace {

QPushButton* MakeButton(QWidget* pParent) {
    auto* pButton = new QPushButton(pParent);
    // Enter in a field must not switch the form's model by surprise.
    pButton->setAutoDefault(false);
    return pButton;
}

QLocale LocaleFor(int nLanguage) {
    QLocale locale = nLanguage == Labels::kSpanish
                         ? QLocale(QLocale::Spanish, QLocale::Spain)
                         : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

void CSizingWindow::Build() {
    // The requirement: the form's lists' numbers, without the lists' caps.
    m_pRequirementGroup = new QWidget(this);
    auto* pGrid = new QGridLayout(m_pRequirementGroup);
    pGrid->setVerticalSpacing(3);
    // Wide enough for "9999" and the arrows; the captions take the rest.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 40;
    for (int i = 0; i < kFieldCount; ++i) {
        auto* pCaption = new QLabel(m_pRequirementGroup);
        auto* pField = new QSpinBox(m_pRequirementGroup);
        pField->setObjectName(QStringLiteral("requirement.") +
                              QLatin1String(kMixFields[static_cast<size_t>(i)].name));
        pField->setRange(0, kRequirementMax);
        pField->setAccelerated(true);
        pField->setFixedWidth(numberWidth);
        pCaption->setBuddy(pField);
        m_captions[static_cast<size_t>(i)] = pCaption;
        m_fields[static_cast<size_t>(i)] = pField;
        pGrid->addWidget(pCaption, i % 6, (i / 6) * 2);
        pGrid->addWidget(pField, i % 6, (i / 6) * 2 + 1);
        connect(pField, &QSpinBox::valueChanged, this, [this, i](int n) { OnFieldEdited(i, n); });
    }
    auto* pMemoryCaption = new QLabel(m_pRequirementGroup);
    m_pMemory = new QComboBox(m_pRequirementGroup);
    m_pMemory->setObjectName(QStringLiteral("requirement.external_memory"));
    const CChoiceList& memory = m_doc.Model().m_listExternalMemory;
    for (int32_t i = 0; i < memory.GetCount(); ++i) {
        m_pMemory->addItem(QString::fromStdString(memory.GetText(i)));
    }
    pMemoryCaption->setBuddy(m_pMemory);
    m_captions[kFieldCount] = pMemoryCaption;
    pGrid->addWidget(pMemoryCaption, 4, 2);
    pGrid->addWidget(m_pMemory, 4, 3);
    connect(m_pMemory, &QComboBox::activated, this, [this](int n) {
        EditRequest([n](CSizingRequest& r) { r.requirement.nExternalMemoryIndex = n; },
                    kMergeMemory);
    });

    m_pMarginLabel = new QLabel(m_pRequirementGroup);
    m_pMargin = new QComboBox(m_pRequirementGroup);
    m_pMargin->setObjectName(QStringLiteral("margin"));
    m_pMargin->setEditable(true);
    m_pMargin->setInsertPolicy(QComboBox::NoInsert);
    for (int n : kMarginPresets) {
        m_pMargin->addItem(MarginText(n));
    }
    m_pMargin->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{0,4}\\s*%?\\s*")), m_pMargin));
    m_pMarginLabel->setBuddy(m_pMargin);
    pGrid->addWidget(m_pMarginLabel, 5, 2);
    pGrid->addWidget(m_pMargin, 5, 3);
    connect(m_pMargin, &QComboBox::currentTextChanged, this, &CSizingWindow::OnMarginEdited);

    BuildTexts(pGrid);
    m_pTakeForm = MakeButton(m_pRequirementGroup);
    connect(m_pTakeForm, &QPushButton::clicked, this, &CSizingWindow::TakeFormMix);

    // Calls from busy-hour traffic.
    BuildTraffic(numberWidth);

    // Channels measured from the customer's call records.
    m_pCallRecords = new CCallRecordsTab(
        m_doc,
        [this](const std::function<void(CSizingRequest&)>& edit, int nMergeKey) {
            EditRequest(edit, nMergeKey);
        },
        this);

    // The site's WAN link, one more verdict of the site.
    m_pLinkTab = new CLinkTab(
        m_doc,
        [this](const std::function<void(CSizingRequest&)>& edit, int nMergeKey) {
            EditRequest(edit, nMergeKey);
        },
        this);

    // The customer's sites, which one the form shows, and the project as a whole.
    m_pSiteStrip = new CSiteStrip(m_doc, this);
    m_pProjectTab = new CProjectTab(m_doc, m_pSiteStrip->RoleRow(), this);
    connect(m_pProjectTab, &CProjectTab::Told, this,
            [this](const QString& text) { m_pStatus->setText(text); });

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

    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setWordWrap(true);
    m_pUse = MakeButton(this);
    m_pCopy = MakeButton(this);
    m_pFile = MakeButton(this);
    m_pFile->setObjectName(QStringLiteral("file"));
    m_pFileMenu = new QMenu(m_pFile);
    m_pFile->setMenu(m_pFileMenu);
    m_pClose = MakeButton(this);
    m_pAnnouncer = new CAnnouncer(this);
    m_pAnnouncer->setObjectName(QStringLiteral("answerAnnouncer"));
    connect(m_pUse, &QPushButton::clicked, this, &CSizingWindow::UseSelectedModel);
    connect(m_pCopy, &QPushButton::clicked, this, &CSizingWindow::CopySummary);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::close);
    auto* pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(pEscape, &QShortcut::activated, this, &QWidget::close);

    // The requirement and the traffic it may come from take turns above the answer, which
    // stays in sight: side by side they would not fit a laptop's screen at large text.
    m_pTabs = new QTabWidget(this);
    m_pTabs->addTab(m_pRequirementGroup, QString());
    m_pTabs->addTab(m_pTrafficPage, QString());
    m_pTabs->addTab(m_pCallRecords, QString());
    m_pTabs->addTab(m_pLinkTab, QString());
    m_pTabs->addTab(m_pProjectTab, QString());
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

    // Tab order: the requirement as it reads, the traffic, the link, the table, the details,
    // buttons.
    QWidget* pPrevious = nullptr;
    auto chain = [&pPrevious](QWidget* pNext) {
        if (pPrevious != nullptr) {
            QWidget::setTabOrder(pPrevious, pNext);
        }
        pPrevious = pNext;
    };
    for (QWidget* pNext : m_pSiteStrip->TabChain()) {
        chain(pNext);
    }
    for (QSpinBox* pField : m_fields) {
        chain(pField);
    }
    for (QWidget* pNext : std::initializer_list<QWidget*>{m_pMemory, m_pMargin, Site(), m_pNotes}) {
        chain(pNext);
    }
    for (const ESiteField field : kWhoFields) {
        chain(TextField(field));
    }
    for (QWidget* pNext : TrafficTabOrder()) {
        chain(pNext);
    }
    for (QWidget* pNext : m_pCallRecords->TabChain()) {
        chain(pNext);
    }
    for (QWidget* pNext : m_pLinkTab->TabChain()) {
        chain(pNext);
    }
    for (QWidget* pNext : m_pProjectTab->TabChain()) {
        chain(pNext);
    }
    for (QWidget* pNext : std::initializer_list<QWidget*>{m_pTable, m_pDetails, m_pTakeForm, m_pUse,
                                                          m_pCopy, m_pFile, m_pClose}) {
        chain(pNext);
    }
}

void CSizingWindow::BuildTexts(QGridLayout* pGrid) {
    auto caption = [this](ESiteField field, QWidget* pField) {
        auto* pLabel = new QLabel(m_pRequirementGroup);
        pLabel->setBuddy(pField);
        pField->setObjectName(ObjectNameOf(field));
        m_textLabels[static_cast<size_t>(field)] = pLabel;
        return pLabel;
    };
    auto line = [this, &caption](ESiteField field) {
        auto* pField = new QLineEdit(m_pRequirementGroup);
        m_lines[static_cast<size_t>(field)] = pField;
        connect(pField, &QLineEdit::textEdited, this, [this, field] { OnLineEdited(field); });
        return std::pair{caption(field, pField), pField};
    };
    const auto [pSiteLabel, pSite] = line(ESiteField::Site);
    m_pNotes = new CLimitedTextEdit(m_pRequirementGroup);
    QLabel* pNotesLabel = caption(ESiteField::Notes, m_pNotes);
    m_pNotes->SetMaxCharacters(kNotesMaxChars);
    connect(m_pNotes, &CLimitedTextEdit::LimitReached, this, [this] { TellLimit(kNotesMaxChars); });
    m_pNotes->setTabChangesFocus(true);
    // One line in sight, like the site beside it; longer notes scroll with the cursor.
    m_pNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pNotes->setFixedHeight(pSite->sizeHint().height());
    connect(m_pNotes, &QPlainTextEdit::textChanged, this, &CSizingWindow::OnNotesEdited);
    auto* pSiteRow = new QHBoxLayout;
    pSiteRow->addWidget(pSiteLabel);
    pSiteRow->addWidget(pSite, 1);
    pSiteRow->addWidget(pNotesLabel);
    pSiteRow->addWidget(m_pNotes, 2);
    // Below the numbers' six rows and the texts beside them.
    pGrid->addLayout(pSiteRow, std::max(6, static_cast<int>(kWhoCount)), 0, 1, 7);
    // Whom the sizing is for, by and with, and the quote it belongs to (on the report): in the
    // free space right of the numbers, so the window grows no taller on a small screen.
    int nWhoRow = 0;
    for (const ESiteField field : kWhoFields) {
        const auto [pLabel, pField] = line(field);
        pGrid->addWidget(pLabel, nWhoRow, 5);
        pGrid->addWidget(pField, nWhoRow, 6);
        ++nWhoRow;
    }
    // A gap between the numbers and the names; the names take what width is left.
    pGrid->setColumnMinimumWidth(4, fontMetrics().averageCharWidth() * 2);
    pGrid->setColumnStretch(6, 1);
}

void CSizingWindow::Retranslate() {
    const int n = Language();
    auto caption = [this](CChoiceList CCapacityModel::*list) {
        QString text = m_doc.Form() != nullptr ? m_doc.Form()->Caption(list) : QString();
        return text.replace(u'\n', u' ');
    };
    // The form's own captions, which follow its language and its model's trunk.
    for (int i = 0; i <= kFieldCount; ++i) {
        const QString text =
            caption(i < kFieldCount ? ListOfMixNumber(kMixFields[static_cast<size_t>(i)].value)
                                    : kMemoryList);
        SetText(m_captions[static_cast<size_t>(i)], text + u':');
        QWidget* pField =
            i < kFieldCount ? static_cast<QWidget*>(m_fields[static_cast<size_t>(i)]) : m_pMemory;
        if (pField->accessibleName() != text) {
            pField->setAccessibleName(text);
        }
    }
    if (n == m_nLanguage) {
        return;
    }
    m_nLanguage = n;
    setWindowTitle(Tr(kWindowTitle, n));
    m_pTabs->setTabText(0, Tr(kRequirementGroup, n));
    m_pTabs->setTabToolTip(0, Tr(kRequirementHint, n));
    for (const CSiteField& field : kSiteFields) {
        if (QLabel* pLabel = m_textLabels[static_cast<size_t>(field.id)]) {
            pLabel->setText(Tr(SiteFieldTexts(field.id).caption, n));
            // Named without the caption's access-key mark and colon, which screen readers
            // would read out.
            pLabel->buddy()->setAccessibleName(SiteFieldName(field.id, n));
        }
    }
    m_pFile->setText(Tr(kFileButton, n));
    AddFileEntries();
    m_pMarginLabel->setText(Tr(kMargin, n));
    m_pMargin->setToolTip(Tr(kMarginHint, n));
    m_pTakeForm->setText(Tr(kTakeFormMix, n));
    RetranslateTraffic(n);
    m_pTabs->setTabText(2, Tr(CallRecordsTexts::kTab, n));
    m_pTabs->setTabToolTip(2, Tr(CallRecordsTexts::kTabHint, n));
    m_pCallRecords->Retranslate();
    const int nLinkTab = m_pTabs->indexOf(m_pLinkTab);
    m_pTabs->setTabText(nLinkTab, Tr(LinkTabTexts::kTab, n));
    m_pTabs->setTabToolTip(nLinkTab, Tr(LinkTabTexts::kTabHint, n));
    m_pLinkTab->Retranslate(n);
    const int nProjectTab = m_pTabs->indexOf(m_pProjectTab);
    m_pTabs->setTabText(nProjectTab, Tr(ProjectTexts::kTab, n));
    m_pTabs->setTabToolTip(nProjectTab, Tr(ProjectTexts::kTabHint, n));
    m_pProjectTab->Retranslate();
    m_pSiteStrip->Retranslate();
    m_pTableLabel->setText(Tr(kModelsCaption, n) + u':');
    m_pTable->setAccessibleName(QString(Tr(kModelsCaption, n)).remove(u'&'));
    m_pDetails->setAccessibleName(Tr(kDetailsName, n));
    m_pUse->setText(Tr(kUseModel, n));
    m_pCopy->setText(Tr(kCopySummary, n));
    m_pClose->setText(Tr(kClose, n));
    m_pStatus->clear();
    // Numbers read in the language's own notation.
    for (QDoubleSpinBox* pBox : m_pTrafficGroup->findChildren<QDoubleSpinBox*>()) {
        pBox->setLocale(LocaleFor(n));
    }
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
    if (x - frame.left() < area.left()) {
        // No room on either side: as far right as the screen allows, over the form.
        x = area.right() + 1 - size.width() - frame.right();
    }
    x = std::max(x, area.left() + frame.left());
    int y = std::clamp(
        form.top() + frame.top(), area.top() + frame.top(),
        std::max(area.top() + frame.top(), area.bottom() + 1 - size.height() - frame.bottom()));
    move(x - frame.left(), y - frame.top());
}

bool CSizingWindow::NeedsScrolling() const {
    return m_pTable->horizontalScrollBar()->maximum() > 0 ||
           m_pTrafficPage->horizontalScrollBar()->maximum() > 0 ||
           m_pTrafficPage->verticalScrollBar()->maximum() > 0 ||
           m_pTable->verticalScrollBar()->maximum() > 0 || width() < minimumSizeHint().width() ||
           height() < minimumSizeHint().height();
}
