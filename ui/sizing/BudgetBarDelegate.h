#pragma once

#include <QStyledItemDelegate>

// Draws a budget cell as a bar of how much of the budget the requirement uses, coloured by
// level, with the figure beside it; with a margin, a lighter stretch shows the growth. Colour
// is never the only sign: the figure is drawn, and the cell's accessible text says the level.
class CBudgetBarDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The narrowest cell that shows a figure such as "999/999" beside a readable bar.
    static int MinimumWidth(const QFontMetrics& metrics);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
