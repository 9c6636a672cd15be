/*
 * Paints the sizing table's budget cells as a horizontal bar with the figure to its right, and
 * gives their size hint. Both paint and sizeHint fall back to the plain styled delegate when an
 * index's kBudgetRole data is not a CBudgetCell. paint lets the style draw the item's background,
 * selection and focus with the text cleared, then lays out bar and figure inside an area padded on
 * every side. The layers are filled in order (track, growth, used share, over-budget mark), so
 * each later one lies over the earlier ones.
 */
#include "ui/sizing/BudgetBarDelegate.h"

#include "report/BudgetColours.h"
#include "ui/sizing/SizingTableModel.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

// Padding inside the cell on every side, and also the gap between the bar and the figure.
constexpr int kPad = 3;
// The bar width that a wide figure can never take away.
constexpr int kMinBar = 12;

// The bar takes the cell's width less the widest figure it shows.
int FigureWidth(const QFontMetrics& metrics) {
    // Width of a seven-character sample, the room the figure always keeps even when its own text
    // is narrower.
    return metrics.horizontalAdvance(QStringLiteral("999/999"));
}

} // namespace

void CBudgetBarDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QVariant value = index.data(CSizingTableModel::kBudgetRole);
    if (!value.canConvert<CBudgetCell>()) {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    const CBudgetCell cell = value.value<CBudgetCell>();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Clearing the text stops the style from drawing the cell's display text under the bar.
    opt.text.clear();
    QStyle* pStyle = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them.
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, opt.widget);

    const QRect area = option.rect.adjusted(kPad, kPad, -kPad, -kPad);
    QFont font = option.font;
    // Bold marks an over-budget figure without relying on colour, and the metrics below measure
    // the bold text, so the bold figure still fits its room.
    font.setBold(cell.level == EBudgetLevel::Over);
    const QFontMetrics metrics(font);
    // A figure wider than usual takes room from the bar, never the other way round.
    const int figure =
        std::min(std::max(FigureWidth(metrics), metrics.horizontalAdvance(cell.shown)),
                 area.width() - kMinBar - kPad);
    // The bar is a line height or the area height, whichever is smaller, less 4 and never under 6:
    // an area 20 high with a font 16 high gives 12.
    const int barHeight = std::max(6, std::min(area.height(), metrics.height()) - 4);
    // Example: an area 100 wide, a sample 40 wide and a figure 30 wide give figure = min(max(40,
    // 30), 100 − 12 − 3) = 40 and a bar 100 − 40 − 3 = 57 wide. The +1 moves the bar one pixel
    // down from centred.
    QRect bar(area.left(), area.center().y() - barHeight / 2 + 1, area.width() - figure - kPad,
              barHeight);
    const bool bSelected = (option.state & QStyle::State_Selected) != 0;
    // The text colour follows the palette group and the selection, so the track and the mark stay
    // visible on a highlighted row.
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) != 0 ? QPalette::Active : QPalette::Inactive;
    const QColor text =
        option.palette.color(group, bSelected ? QPalette::HighlightedText : QPalette::Text);

    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    // The track: the whole budget.
    QColor track = text;
    // The track is the text colour made faint, so it reads on both plain and selected backgrounds.
    track.setAlpha(40);
    pPainter->fillRect(bar, track);
    // The share is clamped to 0..1 and rounded: a 57-wide bar at share 0.5 gives 28.5 + 0.5, which
    // truncates to 29, and a share above 1 fills the whole bar.
    auto width = [&](double share) {
        return static_cast<int>(bar.width() * std::clamp(share, 0.0, 1.0) + 0.5);
    };
    // Growth is drawn only when it reaches past the used share. Because it is drawn first, the
    // used fill covers its left part and only the extra stretch shows; the hatch and a translucent
    // tint of the same colour go over the same rectangle.
    if (cell.bGrows && cell.dUsedGrown > cell.dUsed) {
        QColor grown = BudgetLevelColour(cell.levelGrown);
        grown.setAlpha(110);
        pPainter->fillRect(QRect(bar.left(), bar.top(), width(cell.dUsedGrown), bar.height()),
                           QBrush(grown, Qt::BDiagPattern));
        pPainter->fillRect(QRect(bar.left(), bar.top(), width(cell.dUsedGrown), bar.height()),
                           QColor(grown.red(), grown.green(), grown.blue(), 50));
    }
    pPainter->fillRect(QRect(bar.left(), bar.top(), width(cell.dUsed), bar.height()),
                       BudgetLevelColour(cell.level));
    // Over the budget: a mark at the bar's end that does not rely on the red.
    if (cell.level == EBudgetLevel::Over) {
        pPainter->setPen(QPen(text, 2));
        // The line stands 2 pixels above and below the bar at its right end.
        pPainter->drawLine(bar.right(), bar.top() - 2, bar.right(), bar.bottom() + 2);
    }
    pPainter->setPen(text);
    pPainter->setFont(font);
    // The figure's box starts one pad past the bar and is right-aligned within figure + kPad.
    pPainter->drawText(QRect(bar.right() + kPad, area.top(), figure + kPad, area.height()),
                       Qt::AlignRight | Qt::AlignVCenter, cell.shown);
    pPainter->restore();
}

int CBudgetBarDelegate::MinimumWidth(const QFontMetrics& metrics) {
    // Example: a sample 42 wide and an average character 7 wide give 42 + 21 + 9 = 72, with three
    // characters of bar and three pads.
    return FigureWidth(metrics) + metrics.averageCharWidth() * 3 + 3 * kPad;
}

QSize CBudgetBarDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (!index.data(CSizingTableModel::kBudgetRole).canConvert<CBudgetCell>()) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const QFontMetrics metrics(option.font);
    // One line of text plus the padding above and below.
    return {MinimumWidth(metrics), metrics.height() + 2 * kPad};
}
