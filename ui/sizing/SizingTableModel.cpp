/*
 * Holds the latest CSizingRowTexts for every product and serves them to a table view. SetRows
 * replaces the rows and emits the narrowest change signals it can: the whole table and its headers
 * when the language changes, otherwise one column range per changed row. data maps the verdict
 * column, the budget columns and the users column onto display, tooltip, accessible, font,
 * alignment and bar-delegate roles. headerData gives model names down the side and captions across
 * the top.
 */
#include "ui/sizing/SizingTableModel.h"
#include "io/BilingualTextQt.h"

#include "ui/sizing/SizingRows.h"

#include "ui/sizing/SizingTexts.h"

#include "core/WhatFitsWords.h"

#include <QFont>

CSizingTableModel::CSizingTableModel(QObject* pParent) : QAbstractTableModel(pParent) {}

void CSizingTableModel::SetRows(const std::array<CSizingRowTexts, kProductCount>& rows,
                                ELanguage language) {
    // A new language changes every header and every cell text, so all rows are taken at once and
    // the whole table is signalled.
    if (language != m_language) {
        m_language = language;
        m_rows = rows;
        emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
        emit dataChanged(index(0, 0), index(kProductCount - 1, kColumnCount - 1));
        return;
    }
    for (int r = 0; r < kProductCount; ++r) {
        CSizingRowTexts& old = m_rows[static_cast<size_t>(r)];
        const CSizingRowTexts& now = rows[static_cast<size_t>(r)];
        if (old == now) {
            continue;
        }
        // first and last start inverted, so a row with no changed column emits nothing.
        int first = kColumnCount;
        int last = -1;
        auto mark = [&](int c, bool bChanged) {
            if (bChanged) {
                first = std::min(first, c);
                last = std::max(last, c);
            }
        };
        mark(kVerdictColumn, old.verdict != now.verdict || old.verdictLevel != now.verdictLevel ||
                                 old.bSmallest != now.bSmallest || old.bNearest != now.bNearest);
        // Budget i sits in column i + 1, right after the verdict.
        for (size_t i = 0; i < now.budgets.size(); ++i) {
            mark(static_cast<int>(i) + 1, old.budgets[i] != now.budgets[i]);
        }
        mark(kUsersColumn, old.mostUsers != now.mostUsers);
        old = now;
        // One range runs from the first to the last changed column. If the verdict and budget 2
        // (column 3) change, columns 0 to 3 are signalled, including the unchanged ones between
        // them.
        if (last >= 0) {
            emit dataChanged(index(r, first), index(r, last));
        }
    }
}

int CSizingTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kProductCount;
}

int CSizingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CSizingTableModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes and rows past the last product give an empty value.
    if (!index.isValid() || index.row() >= kProductCount) {
        return {};
    }
    const CSizingRowTexts& row = m_rows[static_cast<size_t>(index.row())];
    if (index.column() == kVerdictColumn) {
        // The smallest or nearest mark goes only into the tooltip and the spoken text. The cell
        // itself shows the plain verdict, and the mark shows as a bold font.
        QString marked = row.verdict;
        if (row.bSmallest || row.bNearest) {
            marked += QStringLiteral(" \u2014 ") +
                      Tr(row.bSmallest ? SizingTexts::kSmallestMark : SizingTexts::kNearestMark,
                         m_language);
        }
        switch (role) {
        case Qt::DisplayRole:
            return row.verdict;
        case Qt::ToolTipRole:
            return marked;
        case Qt::AccessibleTextRole:
            // A screen reader moving along the column hears whose verdict it is first.
            return SizingModelName(index.row()) + QStringLiteral(": ") + marked;
        case Qt::FontRole:
            if (row.bSmallest || row.bNearest) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
        }
    }
    if (index.column() == kUsersColumn) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return row.mostUsers;
        case Qt::AccessibleTextRole:
            return SizingModelName(index.row()) + QStringLiteral(", ") +
                   WhatFitsWords::MostUsersHeading(m_language) + QStringLiteral(": ") +
                   row.mostUsers;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    // Every other column is a budget: column c shows budget c - 1.
    const CBudgetCell& cell = row.budgets[static_cast<size_t>(index.column() - 1)];
    switch (role) {
    case Qt::DisplayRole:
        return cell.shown;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return cell.spoken;
    // The whole cell is handed over for drawing the bar, because the bar needs the levels and
    // shares, not only the text.
    case kBudgetRole:
        return QVariant::fromValue(cell);
    default:
        return {};
    }
}

QVariant CSizingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Down the side, each row is headed by its model's name.
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole && section >= 0 && section < kProductCount) {
            return SizingModelName(section);
        }
        return {};
    }
    if (section < 0 || section >= kColumnCount) {
        return {};
    }
    if (section == kUsersColumn) {
        if (role == Qt::DisplayRole) {
            return WhatFitsWords::MostUsersHeading(m_language);
        }
        if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
            return Tr(SizingTexts::kMostUsersTip, m_language);
        }
        return {};
    }
    if (role == Qt::DisplayRole) {
        return section == kVerdictColumn
                   ? Tr(SizingTexts::kVerdictColumn, m_language)
                   : Tr(SizingTexts::kBudgetHeaders[static_cast<size_t>(section - 1)], m_language);
    }
    // The verdict column has no tooltip. Budget columns give their full names, because the short
    // headers are abbreviations.
    if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) &&
        section != kVerdictColumn) {
        return Tr(SizingTexts::kBudgetNames[static_cast<size_t>(section - 1)], m_language);
    }
    return {};
}

Qt::ItemFlags CSizingTableModel::flags(const QModelIndex& index) const {
    // Cells can be selected but not edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
