#pragma once

#include "core/AlternativesCompare.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The alternatives compared, as a table: each row's label, then one cell per alternative, a
// cell that differs from the first alternative's in bold beside its mark (the mark is in the
// text, so a screen reader says it too). Cells are answered from the rows on demand; a new
// comparison signals only the cells whose texts changed, and says which, so that the view
// repaints and measures those alone.
class CCompareTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The cells a new comparison changed: all of them (the columns changed), or those listed.
    struct CChange {
        bool bAll = false;
        std::vector<QModelIndex> cells;
    };

    explicit CCompareTableModel(QObject* pParent = nullptr);

    CChange Show(QStringList headers, std::vector<CCompareRow> rows);
    // Whether a cell of the row has lines of its own (the totals).
    bool MultiLine(int nRow) const { return m_multiLine[static_cast<size_t>(nRow)] != 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Rows 0 .. nCount - 1 compared with the new ones; the changed cells signalled, a row's
    // span at a time, and added to change.
    void CompareRows(std::vector<CCompareRow>& rows, int nCount, CChange& change);

    QStringList m_headers;
    std::vector<CCompareRow> m_rows;
    std::vector<char> m_multiLine; // per row
};
