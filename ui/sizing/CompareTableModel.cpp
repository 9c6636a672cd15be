/*
 * Holds the comparison's headers and rows and answers the view from them. Show takes a new
 * comparison in one of two ways. If the column count differs, it resets the model and reports
 * every cell. Otherwise it renames changed headers, compares the common rows through CompareRows,
 * and removes or appends rows at the end, listing each changed or added cell in the returned
 * CChange. m_multiLine has one entry per row of m_rows and is set again whenever a row is replaced
 * or added, so MultiLine never has to scan texts.
 */
#include "ui/sizing/CompareTableModel.h"

#include <QFont>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A row counts as multi-line when any of its cells holds a newline. The label is not checked.
bool HasLines(const CCompareRow& row) {
    return std::any_of(row.cells.begin(), row.cells.end(),
                       [](const CCompareCell& cell) { return cell.text.contains(u'\n'); });
}

// The bold flag counts as well as the text, since data() takes the font from bDiffers alone.
bool SameCell(const CCompareCell& a, const CCompareCell& b) {
    return a.bDiffers == b.bDiffers && a.text == b.text;
}

} // namespace

CCompareTableModel::CCompareTableModel(QObject* pParent) : QAbstractTableModel(pParent) {}

CCompareTableModel::CChange CCompareTableModel::Show(QStringList headers,
                                                     std::vector<CCompareRow> rows) {
    CChange change;
    // Only the number of headers decides a reset. The same count with other names keeps the rows
    // and compares them.
    if (headers.size() != m_headers.size()) {
        // Alternatives added or removed: every column is another.
        beginResetModel();
        m_headers = std::move(headers);
        m_rows = std::move(rows);
        // assign sizes m_multiLine to the new rows before the loop fills in each flag.
        m_multiLine.assign(m_rows.size(), 0);
        for (size_t r = 0; r < m_rows.size(); ++r) {
            m_multiLine[r] = HasLines(m_rows[r]) ? 1 : 0;
        }
        endResetModel();
        change.bAll = true;
        return change;
    }
    // The counts are equal here, so headers[c] is in range. Each renamed header signals its own
    // section.
    for (int c = 0; c < m_headers.size(); ++c) {
        if (m_headers[c] != headers[c]) {
            m_headers[c] = headers[c];
            emit headerDataChanged(Qt::Horizontal, c, c);
        }
    }
    // Sites added or removed change the rows at the end, as a table widget's row count does:
    // the current cell stays where it is.
    const int nOld = rowCount();
    const auto nNew = static_cast<int>(rows.size());
    // Only the first min(old, new) rows can be compared. For example, 10 old and 12 new rows
    // compare rows 0..9, then insert rows 10 and 11 and list all of their cells.
    const int nCommon = std::min(nOld, nNew);
    CompareRows(rows, nCommon, change);
    // Shrinking cuts the tail of m_rows and of m_multiLine together, inside the begin/end pair.
    if (nNew < nOld) {
        beginRemoveRows({}, nNew, nOld - 1);
        m_rows.resize(rows.size());
        m_multiLine.resize(rows.size());
        endRemoveRows();
    } else if (nNew > nOld) {
        beginInsertRows({}, nOld, nNew - 1);
        for (int r = nOld; r < nNew; ++r) {
            // Rows past the common part are moved in here. CompareRows only moves from rows below
            // nCommon, so no new row is moved twice.
            m_rows.push_back(std::move(rows[static_cast<size_t>(r)]));
            m_multiLine.push_back(HasLines(m_rows.back()) ? 1 : 0);
            for (int c = 0; c < columnCount(); ++c) {
                // The index is taken after the push_back because QAbstractTableModel::index gives
                // an invalid index for a row not yet counted by rowCount.
                change.cells.push_back(index(r, c));
            }
        }
        endInsertRows();
    }
    return change;
}

// Column 0 is the label and column i + 1 is cell i. nFirst and nLast span the changed columns, so
// one dataChanged covers the row. For example, changes in columns 2 and 5 signal 2..5, which also
// repaints 3 and 4, but only 2 and 5 go into change.cells to be measured.
void CCompareTableModel::CompareRows(std::vector<CCompareRow>& rows, int nCount, CChange& change) {
    for (int r = 0; r < nCount; ++r) {
        CCompareRow& old = m_rows[static_cast<size_t>(r)];
        CCompareRow& now = rows[static_cast<size_t>(r)];
        int nFirst = -1;
        int nLast = -1;
        const auto mark = [&](int c, bool bChanged) {
            if (bChanged) {
                nFirst = nFirst < 0 ? c : nFirst;
                nLast = c;
                change.cells.push_back(index(r, c));
            }
        };
        mark(0, old.label != now.label);
        // A cell the old row did not have counts as changed.
        for (size_t i = 0; i < now.cells.size(); ++i) {
            mark(static_cast<int>(i) + 1,
                 i >= old.cells.size() || !SameCell(old.cells[i], now.cells[i]));
        }
        // A row with nothing changed is neither replaced nor signalled.
        if (nFirst < 0) {
            continue;
        }
        // The whole new row replaces the old one, and its multi-line flag is worked out again
        // before the signal.
        old = std::move(now);
        m_multiLine[static_cast<size_t>(r)] = HasLines(old) ? 1 : 0;
        emit dataChanged(index(r, nFirst), index(r, nLast));
    }
}

int CCompareTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CCompareTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant CCompareTableModel::data(const QModelIndex& index, int role) const {
    // The bounds are checked against the current counts, so an index that outlived a reset or a
    // removal answers nothing.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const CCompareRow& row = m_rows[static_cast<size_t>(index.row())];
    // pCell is null for the label column and for any column past the row's cells. For example,
    // column 3 of a row with 2 cells gives 3 > 2, so the cell shows empty.
    const CCompareCell* pCell = index.column() == 0 || index.column() > std::ssize(row.cells)
                                    ? nullptr
                                    : &row.cells[static_cast<size_t>(index.column() - 1)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The difference's mark is part of the text: a screen reader says what the bold shows.
        return pCell != nullptr ? pCell->text : index.column() == 0 ? row.label : QString();
    // Only a differing cell has a font. CCompareTable::Measure relies on this when it uses
    // FontRole's validity to pick the bold memo.
    case Qt::FontRole:
        if (pCell != nullptr && pCell->bDiffers) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant CCompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size()) {
        return m_headers[section];
    }
    // Vertical sections, other roles and out-of-range sections fall back to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CCompareTableModel::flags(const QModelIndex& index) const {
    // Cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
