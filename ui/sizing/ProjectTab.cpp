#include "ui/sizing/ProjectTab.h"

#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "core/ProjectSpreadsheet.h"
#include "core/SizingDocument.h"
#include "io/SafeTextQt.h"
#include "toolkit/WrappingHeader.h"
#include "ui/common/FileNameStem.h"
#include "ui/common/LastFolder.h"
#include "ui/common/ProgressWindow.h"
#include "ui/sizing/ProjectTexts.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/StarView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace ProjectTexts;

namespace {

constexpr int kColumnCount = ProjectContentTexts::kColumnCount;

} // namespace

CProjectTab::CProjectTab(CSizingDocument& document, QWidget* pRoleRow, QWidget* pParent)
    : QWidget(pParent), m_doc(document), m_pRoleRow(pRoleRow) {
    setObjectName(QStringLiteral("projectTab"));
    m_pTable = new QTableWidget(0, kColumnCount, this);
    m_pTable->setObjectName(QStringLiteral("projectTable"));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setTabKeyNavigation(false);
    // Nine columns share the window's width: a cell wraps onto three lines rather than being
    // cut, and says itself whole in its tooltip.
    m_pTable->setWordWrap(true);
    m_pTable->setTextElideMode(Qt::ElideRight);
    m_pTable->verticalHeader()->hide();
    m_pTable->setHorizontalHeader(new CWrappingHeader(m_pTable));
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->horizontalHeader()->setMinimumSectionSize(m_pTable->fontMetrics().averageCharWidth() *
                                                        6);
    // Rows of three lines at least, more where a cell needs them at the columns' width: a row
    // is fitted when its cells change, every row when the columns' widths do (measuring every
    // row at each edit would slow a project of a thousand sites).
    const int nRow = 3 * m_pTable->fontMetrics().lineSpacing() + 6;
    m_nMinRow = nRow;
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(nRow);
    m_pFitRows = new QTimer(this);
    m_pFitRows->setSingleShot(true);
    m_pFitRows->setInterval(0);
    connect(m_pFitRows, &QTimer::timeout, this, [this] {
        for (int r = 0; r < m_pTable->rowCount(); ++r) {
            FitRow(r);
        }
    });
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionResized, m_pFitRows,
            qOverload<>(&QTimer::start));
    m_pTable->setMinimumHeight(m_pTable->horizontalHeader()->sizeHint().height() + 2 * nRow +
                               2 * m_pTable->frameWidth());
    connect(m_pTable, &QTableWidget::cellActivated, this, [this] { ShowSite(); });

    m_pTotals = new QLabel(this);
    m_pTotals->setObjectName(QStringLiteral("projectTotals"));
    m_pTotals->setWordWrap(true);
    m_pTotals->setTextFormat(Qt::PlainText);
    m_pTotals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pTotals->setFocusPolicy(Qt::StrongFocus);
    m_pTotals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pShow = new QPushButton(this);
    m_pShow->setObjectName(QStringLiteral("projectShowSite"));
    m_pShow->setAutoDefault(false);
    connect(m_pShow, &QPushButton::clicked, this, &CProjectTab::ShowSite);
    m_pXlsx = new QPushButton(this);
    m_pXlsx->setObjectName(QStringLiteral("projectSpreadsheet"));
    m_pXlsx->setAutoDefault(false);
    connect(m_pXlsx, &QPushButton::clicked, this, &CProjectTab::ExportSpreadsheet);

    m_pStar = new CStarView(this);

    // The network and the totals above, the sites table across the whole width below it; the
    // user may give either more room.
    auto* pTop = new QWidget(this);
    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    auto* pStarScroll = new QScrollArea(pTop);
    pStarScroll->setObjectName(QStringLiteral("projectStarScroll"));
    pStarScroll->setWidget(m_pStar);
    pStarScroll->setWidgetResizable(true);
    pStarScroll->setFocusPolicy(Qt::NoFocus);
    pStarScroll->setFrameShape(QFrame::NoFrame);
    pTopLayout->addWidget(pStarScroll, 3);
    auto* pSide = new QVBoxLayout;
    pSide->addWidget(m_pRoleRow);
    // The hub's lines and the totals may be longer than the room beside the network.
    auto* pTotalsScroll = new QScrollArea(pTop);
    pTotalsScroll->setObjectName(QStringLiteral("projectTotalsScroll"));
    pTotalsScroll->setWidget(m_pTotals);
    pTotalsScroll->setWidgetResizable(true);
    pTotalsScroll->setFocusPolicy(Qt::NoFocus);
    pTotalsScroll->setFrameShape(QFrame::NoFrame);
    pTotalsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A line at least: the window keeps the height it had on a small screen.
    pTotalsScroll->setMinimumHeight(m_pTotals->fontMetrics().lineSpacing());
    pSide->addWidget(pTotalsScroll, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pShow);
    pButtons->addWidget(m_pXlsx);
    pButtons->addStretch(1);
    pSide->addLayout(pButtons);
    pTopLayout->addLayout(pSide, 2);
    auto* pSplit = new QSplitter(Qt::Vertical, this);
    pSplit->setObjectName(QStringLiteral("projectSplit"));
    pSplit->setChildrenCollapsible(false);
    pSplit->addWidget(pTop);
    pSplit->addWidget(m_pTable);
    pSplit->setStretchFactor(0, 3);
    pSplit->setStretchFactor(1, 2);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pSplit);
    Retranslate();
}

std::vector<QWidget*> CProjectTab::TabChain() const {
    std::vector<QWidget*> chain = {m_pStar, m_pTable};
    for (QWidget* pChild :
         m_pRoleRow->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->focusPolicy() != Qt::NoFocus) {
            chain.push_back(pChild);
        }
    }
    chain.insert(chain.end(), {m_pTotals, m_pShow, m_pXlsx});
    return chain;
}

void CProjectTab::Retranslate() {
    const ELanguage n = m_doc.Language();
    m_pTable->setAccessibleName(Tr(kTableName, n));
    m_pTotals->setAccessibleName(Tr(kTotalsName, n));
    m_pShow->setText(Tr(kShow, n));
    m_pXlsx->setText(Tr(kXlsx, n));
    m_pShow->setAccessibleName(Tr(kShow, n));
    m_pXlsx->setAccessibleName(QString(Tr(kXlsx, n)).remove(QStringLiteral("...")));
    Show(m_sizing);
}

QTableWidget* CProjectTab::Table() {
    CatchUp();
    return m_pTable;
}

QLabel* CProjectTab::Totals() {
    CatchUp();
    return m_pTotals;
}

CStarView* CProjectTab::Star() {
    CatchUp();
    return m_pStar;
}

void CProjectTab::Show(const CProjectSizing& sizing) {
    m_sizing = sizing;
    m_bStale = true;
    // Every site's row worded at each edit would slow a project of a thousand sites on the
    // other tabs. While the window is closed it is kept filled: its first size counts this tab.
    if (isVisible() || !window()->isVisible()) {
        Refresh();
    }
}

void CProjectTab::showEvent(QShowEvent* pEvent) {
    CatchUp();
    QWidget::showEvent(pEvent);
}

void CProjectTab::CatchUp() {
    if (m_bStale) {
        Refresh();
    }
}

void CProjectTab::Refresh() {
    m_bStale = false;
    const CProjectSizing& sizing = m_sizing;
    const ELanguage n = m_doc.Language();
    const CProjectState& project = m_doc.Project();
    const bool bProject = sizing.nHub >= 0;
    // The same words as the report's project page.
    const QStringList headers = ProjectHeaders(n);
    for (int c = 0; c < headers.size() && c < m_pTable->columnCount(); ++c) {
        QTableWidgetItem* pHeader = m_pTable->horizontalHeaderItem(c);
        if (pHeader == nullptr || pHeader->text() != headers[c]) {
            m_pTable->setHorizontalHeaderLabels(headers);
            break;
        }
    }
    const auto nRows = static_cast<int>(sizing.sites.size());
    if (m_pTable->rowCount() != nRows) {
        m_pTable->setRowCount(nRows);
    }
    for (int r = 0; r < nRows; ++r) {
        CProjectRow row = ProjectRow(sizing.sites[static_cast<size_t>(r)], bProject, n);
        bool bChanged = false;
        if (!row.cells.isEmpty() && row.cells[0].isEmpty() &&
            r < static_cast<int>(project.sites.size())) {
            row.cells[0] = ProjectState::SiteName(project, r, n); // "Site 2" for no name
        }
        for (int c = 0; c < kColumnCount && c < row.cells.size(); ++c) {
            QTableWidgetItem* pItem = m_pTable->item(r, c);
            if (pItem == nullptr) {
                pItem = new QTableWidgetItem;
                m_pTable->setItem(r, c, pItem);
            }
            if (pItem->text() != row.cells[c]) {
                pItem->setText(row.cells[c]);
                pItem->setToolTip(row.cells[c]);
                bChanged = true;
            }
            QFont font = pItem->font();
            if (font.bold() != (r == project.nCurrent)) {
                font.setBold(r == project.nCurrent); // the site the form shows
                pItem->setFont(font);
                bChanged = true;
            }
        }
        if (bChanged) {
            FitRow(r);
        }
    }
    // The table's current row is the site the form shows.
    if (project.nCurrent < nRows && m_pTable->currentRow() != project.nCurrent) {
        const QSignalBlocker block(m_pTable);
        m_pTable->setCurrentCell(project.nCurrent, 0);
    }
    // The star names the sites as the table does ("Site 2" for no name).
    QStringList names;
    const int nNamed =
        std::min(nRows, std::max(static_cast<int>(kStarBranches) + 1, sizing.nHub + 1));
    for (int r = 0; r < nNamed; ++r) {
        names << m_pTable->item(r, 0)->text();
    }
    m_pStar->Show(ProjectStar(sizing, n, names));
    QStringList lines;
    if (bProject && sizing.nHub < static_cast<int32_t>(project.sites.size())) {
        // The hub's traffic as it is now, where the form shows the hub.
        const CTrafficInput& hubTraffic =
            sizing.nHub == project.nCurrent
                ? m_doc.Request().traffic
                : project.sites[static_cast<size_t>(sizing.nHub)].file.request.traffic;
        lines << ProjectHubLines(sizing.hub, hubTraffic,
                                 sizing.sites[static_cast<size_t>(sizing.nHub)], n);
    } else if (nRows > 1) {
        lines << Tr(kIndependent, n);
    }
    lines << ProjectTotals(sizing.totals, n);
    const QString text = lines.join(u'\n');
    if (m_pTotals->text() != text) {
        m_pTotals->setText(text);
    }
}

void CProjectTab::FitRow(int nRow) {
    m_pTable->resizeRowToContents(nRow);
    if (m_pTable->rowHeight(nRow) < m_nMinRow) {
        m_pTable->setRowHeight(nRow, m_nMinRow);
    }
}

void CProjectTab::ShowSite() {
    CatchUp(); // the current row is the site shown
    const int nRow = m_pTable->currentRow();
    if (nRow < 0 || nRow == m_doc.Project().nCurrent || m_doc.Form() == nullptr) {
        return;
    }
    m_doc.Form()->ShowProject(ProjectState::Chosen(m_doc.Project(), m_doc.Current(), nRow));
}

void CProjectTab::ExportSpreadsheet() {
    const ELanguage n = m_doc.Language();
    const CProject project = ProjectState::ProjectOf(m_doc.ProjectNow());
    QString name = FileNameStem(QString::fromStdString(!project.info.strCustomer.empty()
                                                           ? project.info.strCustomer
                                                           : m_doc.Request().strCustomer));
    if (name.isEmpty()) {
        name = Tr(kTab, n);
    }
    QString path = QFileDialog::getSaveFileName(this, Tr(kXlsxTitle, n),
                                                QDir(LastFolder::Get()).filePath(name + ".xlsx"),
                                                Tr(kXlsxFilter, n));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".xlsx");
    }
    ExportSpreadsheetTo(path);
}

bool CProjectTab::ExportSpreadsheetTo(const QString& path) {
    const ELanguage n = m_doc.Language();
    QString error;
    // A project of many sites may take seconds: its progress is shown, and it may be stopped.
    CProgressWindow progress(this, Tr(kXlsxWriting, n), n);
    // With the project's kept quote and its alternatives side by side, where it has them.
    const bool bWritten = WriteProjectSpreadsheet(path, m_doc.Project(), m_doc.Current(), n, &error,
                                                  progress.Progress());
    const QString shown = SafeText::Escaped(QDir::toNativeSeparators(path));
    if (!bWritten && progress.Cancelled()) {
        emit Told(Tr(kXlsxStopped, n).arg(shown));
        return false;
    }
    if (!bWritten) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             Tr(kXlsxNotWritten, n).arg(shown, error));
        return false;
    }
    LastFolder::SetFromFile(path);
    emit Told(Tr(kXlsxWritten, n).arg(shown));
    return true;
}
