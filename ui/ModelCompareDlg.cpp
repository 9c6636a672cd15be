/*
 * Builds a read-only window comparing the models for the given state. CompareModels(model) feeds
 * CompareTable, whose intro, verdict, headers, rows and current row index are kept in m_table.
 * Fill turns those rows into items, bolding the current model's row, then sizes columns and rows;
 * WholeTableSize then measures that filled table to size the window. "Use this model" stores the
 * selected row in m_nChosen and accepts, Close rejects and leaves -1, and Copy puts
 * CustomerSummary of the held model and labels on the clipboard, reporting it in the status label.
 */
#include "ui/ModelCompareDlg.h"

#include "model/ModelFit.h"
#include "ui/CompareTexts.h"
#include "ui/summary/CustomerSummary.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace CompareTexts;

namespace {

// The text in nLanguage, read as UTF-8.
QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

// Columns holding sentences wrap at these widths (in average characters); the numbers and
// short words take what they need.
constexpr int kWrapChars[kColumnCount] = {0, 0, 18, 60, 34, 0, 0, 0, 0, 0, 0, 0, 0, 40, 30};

// The button is parented to pParent, which owns and deletes it with the dialog.
QPushButton* MakeButton(const QString& text, QWidget* pParent) {
    auto* pButton = new QPushButton(text, pParent);
    // Enter in the table must not close the window or switch the model by surprise.
    pButton->setAutoDefault(false);
    return pButton;
}

} // namespace

// The model and the labels are held as const references, so both must outlive the dialog.
CModelCompareDlg::CModelCompareDlg(const CCapacityModel& model,
                                   const std::map<int, QString>& labels, int nLanguage,
                                   QWidget* pParent)
    : QDialog(pParent), m_model(model), m_labels(labels), m_nLanguage(nLanguage) {
    setObjectName(QStringLiteral("compareModels"));
    setWindowTitle(Tr(kWindowTitle, nLanguage));
    setSizeGripEnabled(true);

    // The table is computed once here; later changes to the model are not shown in it, while
    // CopySummary reads the model as it is when clicked.
    m_table = CompareTable(model, CompareModels(model), nLanguage);

    auto* pIntro = new QLabel(m_table.intro, this);
    pIntro->setWordWrap(true);
    auto* pVerdict = new QLabel(m_table.verdict, this);
    QFont bold = pVerdict->font();
    bold.setBold(true);
    pVerdict->setFont(bold);

    // Rows are fixed at kProductCount, and Fill indexes m_table.rows up to that count; a row with
    // fewer cells than kColumnCount gets empty items through QStringList::value.
    m_pTable = new QTableWidget(kProductCount, kColumnCount, this);
    m_pTable->setObjectName(QStringLiteral("compareTable"));
    m_pTable->setAccessibleName(Tr(kWindowTitle, nLanguage));
    m_pTable->setAccessibleDescription(m_table.intro);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves out of the table to the buttons instead of between cells.
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setWordWrap(true);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setHorizontalHeaderLabels(m_table.headers);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Must run before WholeTableSize below, which sums the column widths and row heights Fill
    // sets.
    Fill();

    // Starts empty; CopySummary writes into it, and its stretch of 1 keeps the buttons at the
    // right.
    m_pStatus = new QLabel(this);
    m_pStatus->setAccessibleName(Tr(kWindowTitle, nLanguage));
    m_pUse = MakeButton(Tr(kUseModel, nLanguage), this);
    QPushButton* pCopy = MakeButton(Tr(kCopySummary, nLanguage), this);
    QPushButton* pClose = MakeButton(Tr(kClose, nLanguage), this);
    connect(m_pUse, &QPushButton::clicked, this, &CModelCompareDlg::UseSelectedModel);
    connect(pCopy, &QPushButton::clicked, this, &CModelCompareDlg::CopySummary);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pStatus, 1);
    pButtons->addWidget(m_pUse);
    pButtons->addWidget(pCopy);
    pButtons->addWidget(pClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pIntro);
    pLayout->addWidget(pVerdict);
    pLayout->addWidget(m_pTable, 1);
    pLayout->addLayout(pButtons);

    // Open on the current model's row, with the keyboard in the table.
    m_pTable->setCurrentCell(std::max(m_table.nCurrent, 0), 0);
    m_pTable->setFocus();

    // Wide enough for the whole table where the screen allows it.
    QSize wanted = WholeTableSize();
    // The parent's screen, else the primary one; the size is capped at 95% of its available area,
    // so a table wanting 2000 px on a 1920 px-wide area opens 1824 px wide.
    if (QScreen* pScreen = pParent != nullptr ? pParent->screen() : QApplication::primaryScreen()) {
        wanted = wanted.boundedTo(pScreen->availableGeometry().size() * 0.95);
    }
    resize(wanted);
}

// Width is every column plus both frame edges, the layout's side margins and one scroll bar's
// extent; height is the header, both frame edges and every row, plus what the labels and buttons
// ask beyond the table's own hint, clamped at zero, plus 2 px.
QSize CModelCompareDlg::WholeTableSize() const {
    int width = m_pTable->frameWidth() * 2;
    for (int c = 0; c < kColumnCount; ++c) {
        width += m_pTable->columnWidth(c);
    }
    int height = m_pTable->horizontalHeader()->sizeHint().height() + m_pTable->frameWidth() * 2;
    for (int r = 0; r < kProductCount; ++r) {
        height += m_pTable->rowHeight(r);
    }
    const QMargins margins = layout()->contentsMargins();
    // The dialog's hint minus the table's hint estimates the height of everything but the table.
    const int rest = sizeHint().height() - m_pTable->sizeHint().height();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {width + margins.left() + margins.right() + scrollBar, height + std::max(rest, 0) + 2};
}

void CModelCompareDlg::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The user asked for it: it takes the keyboard at once, on every platform (offscreen and
    // some window managers leave a second window of the program inactive).
    activateWindow();
}

// Columns first fit their contents; any column with a wrap width is then capped at that many
// average characters, so with a 7 px average the 60-character column is at most 420 px. Rows are
// resized only after the caps, so wrapped cells get the height they need.
void CModelCompareDlg::Fill() {
    const QFontMetrics metrics(m_pTable->font());
    const int charWidth = metrics.averageCharWidth();
    for (int r = 0; r < kProductCount; ++r) {
        const QStringList& cells = m_table.rows[static_cast<size_t>(r)];
        for (int c = 0; c < kColumnCount; ++c) {
            auto* pItem = new QTableWidgetItem(cells.value(c));
            // Enabled and selectable but not editable.
            pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (r == m_table.nCurrent) {
                QFont font = pItem->font();
                font.setBold(true);
                pItem->setFont(font);
            }
            m_pTable->setItem(r, c, pItem);
        }
    }
    m_pTable->resizeColumnsToContents();
    for (int c = 0; c < kColumnCount; ++c) {
        if (kWrapChars[c] > 0) {
            m_pTable->setColumnWidth(c,
                                     std::min(m_pTable->columnWidth(c), kWrapChars[c] * charWidth));
        }
    }
    m_pTable->resizeRowsToContents();
}

// With no current row (-1) the window stays open and m_nChosen keeps -1.
void CModelCompareDlg::UseSelectedModel() {
    const int row = m_pTable->currentRow();
    if (row < 0 || row >= kProductCount) {
        return;
    }
    m_nChosen = row;
    accept();
}

// Summarises the held model in the dialog's language; the clipboard takes ownership of the new
// QMimeData.
void CModelCompareDlg::CopySummary() {
    const CSizingSummary summary = CustomerSummary({m_model, m_labels, m_nLanguage});
    QApplication::clipboard()->setMimeData(SummaryMimeData(summary));
    m_pStatus->setText(Tr(kCopied, m_nLanguage));
}
