/*
 * Shows the model's comparison in a view whose sizes are set by hand rather than by the header's
 * own fitting. Show passes the new headers and rows to the model, and the model's returned change
 * says which cells to measure. Measure stores each listed cell's delegate width in m_widths.
 * FitColumns then sizes every column from all the widths stored so far. FitRows gives rows with a
 * line of their own their content height and returns rows that lost such lines to the default.
 * Because m_widths and m_tallRows last between calls, an edit that touches few cells measures only
 * those, while each column is still fitted from every row it holds.
 */
#include "ui/sizing/CompareTable.h"

#include <QHash>
#include <QHeaderView>

#include <algorithm>
#include <array>
#include <utility>

// The view owns its model through the parent. Cells cannot be edited. With Tab navigation off, Tab
// leaves the table instead of stepping through its cells.
CCompareTable::CCompareTable(QWidget* pParent) : QTableView(pParent) {
    m_pModel = new CCompareTableModel(this);
    setModel(m_pModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setWordWrap(true);
    setTabKeyNavigation(false);
}

// The order matters. The model must hold the new rows before Measure reads their texts, and
// FitColumns reads the widths Measure has just stored.
void CCompareTable::Show(QStringList headers, std::vector<CCompareRow> rows) {
    Measure(m_pModel->Show(std::move(headers), std::move(rows)));
    FitColumns();
    FitRows();
}

void CCompareTable::Measure(const CCompareTableModel::CChange& change) {
    ensurePolished();
    const int nColumns = m_pModel->columnCount();
    const int nRows = m_pModel->rowCount();
    // Resizing keeps the stored widths of unchanged cells, and new rows or columns start at 0. On
    // a full change every cell is listed in all, so none keeps an old or zero width.
    m_widths.resize(static_cast<size_t>(nColumns));
    for (std::vector<int>& column : m_widths) {
        column.resize(static_cast<size_t>(nRows), 0);
    }
    std::vector<QModelIndex> all;
    if (change.bAll) {
        all.reserve(static_cast<size_t>(nRows) * static_cast<size_t>(nColumns));
        for (int c = 0; c < nColumns; ++c) {
            for (int r = 0; r < nRows; ++r) {
                all.push_back(m_pModel->index(r, c));
            }
        }
    }
    // Many cells say the same (a model, a verdict): each text is measured once in each weight.
    std::array<QHash<QString, int>, 2> measured;
    for (const QModelIndex& index : change.bAll ? all : change.cells) {
        const QString text = index.data().toString();
        // The memo is picked by FontRole. The model gives a font only to a differing cell, which
        // is bold and so wider, so the same text measured plain and bold fills two entries.
        QHash<QString, int>& memo = measured[index.data(Qt::FontRole).isValid() ? 1 : 0];
        auto it = memo.constFind(text);
        if (it == memo.constEnd()) {
            it = memo.insert(text, sizeHintForIndex(index).width());
        }
        m_widths[static_cast<size_t>(index.column())][static_cast<size_t>(index.row())] = *it;
    }
}

void CCompareTable::FitColumns() {
    // As the header's fit to contents would: the widest cell and the grid's line, or the
    // header's own text where that is wider.
    QHeaderView* pHeader = horizontalHeader();
    const int nGrid = showGrid() ? 1 : 0;
    for (int c = 0; c < m_pModel->columnCount(); ++c) {
        const std::vector<int>& widths = m_widths[static_cast<size_t>(c)];
        // A column with no rows has no widths, so its cells count as 0 and the header's hint or
        // the minimum section size decides its width.
        const int nCells = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
        const int nWidth =
            std::max({nCells + nGrid, pHeader->sectionSizeHint(c), pHeader->minimumSectionSize()});
        // Only a column whose width really changes is resized, so a comparison that leaves the
        // widths alone resizes nothing.
        if (pHeader->sectionSize(c) != nWidth) {
            pHeader->resizeSection(c, nWidth);
        }
    }
}

void CCompareTable::FitRows() {
    const int nRows = m_pModel->rowCount();
    // A multi-line row is fitted on every call, even when the change did not list it. A row that
    // was tall last time but has lost its lines goes back to the default height. The r < nRows
    // test skips rows that the model has since removed.
    std::set<int> tall;
    for (int r = 0; r < nRows; ++r) {
        if (m_pModel->MultiLine(r)) {
            tall.insert(r);
            resizeRowToContents(r);
        }
    }
    QHeaderView* pRows = verticalHeader();
    for (const int r : m_tallRows) {
        if (!tall.contains(r) && r < nRows) {
            pRows->resizeSection(r, pRows->defaultSectionSize());
        }
    }
    m_tallRows = std::move(tall);
}
