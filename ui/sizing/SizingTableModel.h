#pragma once

#include "io/LabelLanguage.h"

#include "ui/sizing/SizingRows.h"

#include <QAbstractTableModel>

#include <array>

// The nine models as a table: model names as row headers (what a screen reader announces for
// a row), the verdict, then one bar cell per budget and the most users it holds. Setting new rows
// signals only the cells whose texts changed, so the view repaints only those.
class CSizingTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kVerdictColumn = 0;
    // The budgets follow the verdict; the G.729 channels are the last of them.
    static constexpr int kG729Column = 10;
    // The most users like the site's own each model holds, beside the budgets.
    static constexpr int kUsersColumn = 11;
    static constexpr int kColumnCount = 12;
    // The cell's CBudgetCell for the bar delegate.
    static constexpr int kBudgetRole = Qt::UserRole + 1;

    explicit CSizingTableModel(QObject* pParent = nullptr);

    void SetRows(const std::array<CSizingRowTexts, kProductCount>& rows, ELanguage language);
    const CSizingRowTexts& Row(int nRow) const { return m_rows[static_cast<size_t>(nRow)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::array<CSizingRowTexts, kProductCount> m_rows;
    ELanguage m_language = Labels::kEnglish;
};

Q_DECLARE_METATYPE(CBudgetCell)
