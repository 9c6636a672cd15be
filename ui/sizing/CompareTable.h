#pragma once

#include "ui/sizing/CompareTableModel.h"

#include <QTableView>

#include <set>
#include <vector>

// The alternatives side by side: every column as wide as its widest text, so that a cell
// wraps only at a line of its own, and rows a line high but for those with such lines. A
// comparison at every edit measures only the cells it changed and the rows with lines of
// their own, not the thousands of cells of a large project.
class CCompareTable : public QTableView {
    Q_OBJECT

public:
    explicit CCompareTable(QWidget* pParent);

    void Show(QStringList headers, std::vector<CCompareRow> rows);
    CCompareTableModel* Model() const { return m_pModel; }

private:
    // Measures the cells changed (all: every cell, each text once) into m_widths.
    void Measure(const CCompareTableModel::CChange& change);
    void FitColumns();
    void FitRows();

    CCompareTableModel* m_pModel = nullptr;
    // Each cell's width as the view's delegate wants it, by column then row.
    std::vector<std::vector<int>> m_widths;
    // The rows given their own height, to give back the default one when their lines go.
    std::set<int> m_tallRows;
};
