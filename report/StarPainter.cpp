#include "report/StarPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextOption>

#include <algorithm>
#include <array>

namespace {

// Sizes in lines of the font, so that the drawing scales with its text.
constexpr double kBoxLines = 5.4;   // name, figures and verdict, two of them wrapped
constexpr double kSpokeLines = 2.6; // the band the lines to the branches cross
constexpr double kGap = 0.6;
constexpr size_t kPerRow = (kStarBranches + 1) / 2;

struct CStyle {
    QColor colour;
    Qt::PenStyle style;
    double dWidth; // in lines of the font
};

// By EStarLink: fits, misses, cannot be judged, no link.
const std::array<CStyle, kStarLinkKinds> kStyles = {{
    {QColor(0x1b, 0x5e, 0x20), Qt::SolidLine, 0.16},
    {QColor(0xb7, 0x1c, 0x1c), Qt::DashLine, 0.22},
    {QColor(0x8d, 0x5a, 0x00), Qt::DotLine, 0.18},
    {QColor(0x61, 0x61, 0x61), Qt::DashDotLine, 0.08},
}};

QPen PenFor(EStarLink kind, double dLine) {
    const CStyle& s = kStyles[static_cast<size_t>(kind)];
    QPen pen(s.colour, std::max(1.0, s.dWidth * dLine), s.style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

double LineHeight(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFontMetricsF(font, device).height() : QFontMetricsF(font).height();
}

struct CLayout {
    double dLine = 0.0;
    double dBox = 0.0; // a box's height
    size_t nTop = 0, nBottom = 0;
    double dTopY = 0.0, dHubY = 0.0, dBottomY = 0.0, dMoreY = 0.0, dHeight = 0.0;
    double dHubBand = 0.0;
};

CLayout LayoutOf(const CNetworkStar& star, double dLine) {
    CLayout l;
    l.dLine = dLine;
    l.dBox = kBoxLines * dLine;
    const size_t n = star.branches.size();
    l.nTop = std::min(kPerRow, (n + 1) / 2);
    l.nBottom = n - l.nTop;
    // The hub's band holds its box, its two lines beside it and the legend's four.
    l.dHubBand = std::max(l.dBox, (kStarLinkKinds + 0.4) * dLine);
    l.dTopY = 1.4 * dLine; // the title
    l.dHubY = l.dTopY + (l.nTop > 0 ? l.dBox + kSpokeLines * dLine : 0.0);
    l.dBottomY = l.dHubY + l.dHubBand + (l.nBottom > 0 ? kSpokeLines * dLine : 0.0);
    l.dMoreY = l.dBottomY + (l.nBottom > 0 ? l.dBox : 0.0) + kGap * dLine;
    l.dHeight = l.dMoreY + (star.more.isEmpty() ? 0.0 : 1.4 * dLine);
    return l;
}

QRectF BoxOf(const QRectF& area, double y, size_t i, size_t nInRow, double dLine) {
    const double gap = kGap * dLine;
    const size_t nSlots = std::max<size_t>(nInRow, 3);
    const double w =
        std::min(11.0 * dLine * 1.6, (area.width() - gap * static_cast<double>(nSlots - 1)) /
                                         static_cast<double>(nSlots));
    const double rowWidth = w * static_cast<double>(nInRow) + gap * static_cast<double>(nInRow - 1);
    const double x =
        area.left() + (area.width() - rowWidth) / 2 + static_cast<double>(i) * (w + gap);
    return {x, area.top() + y, w, kBoxLines * dLine};
}

// Text in a rectangle, wrapped, cut at its height.
void Text(QPainter& painter, const QRectF& r, const QString& text, const QFont& font,
          Qt::Alignment align = Qt::AlignLeft) {
    QTextOption option(align | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.save();
    painter.setClipRect(r);
    painter.drawText(r, text, option);
    painter.restore();
}

void Box(QPainter& painter, const QRectF& box, const CStarNode& node, const QFont& font,
         double dLine) {
    const QPen pen = PenFor(node.eLink, dLine);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    const double pad = 0.3 * dLine;
    const QRectF inner = box.adjusted(pad, pad * 0.6, -pad, -pad * 0.6);
    QFont bold = font;
    bold.setBold(true);
    const QString name =
        QFontMetricsF(bold, painter.device()).elidedText(node.name, Qt::ElideRight, inner.width());
    Text(painter, {inner.left(), inner.top(), inner.width(), dLine}, name, bold, Qt::AlignHCenter);
    Text(painter, {inner.left(), inner.top() + dLine, inner.width(), 2 * dLine}, node.figures, font,
         Qt::AlignHCenter);
    Text(painter, {inner.left(), inner.top() + 3 * dLine, inner.width(), 2 * dLine}, node.verdict,
         font, Qt::AlignHCenter);
}

// The line from the hub's edge (spread along it) to the branch's box.
void Spoke(QPainter& painter, const QRectF& hub, const QRectF& box, size_t i, size_t nInRow,
           bool bTop, EStarLink kind, double dLine) {
    const double share = (static_cast<double>(i) + 1) / (static_cast<double>(nInRow) + 1);
    const QPointF from(hub.left() + hub.width() * share, bTop ? hub.top() : hub.bottom());
    const QPointF to(box.center().x(), bTop ? box.bottom() : box.top());
    painter.setPen(PenFor(kind, dLine));
    painter.drawLine(from, to);
}

void Legend(QPainter& painter, const QRectF& r, const CNetworkStar& star, const QFont& font,
            double dLine) {
    const double sample = 2.6 * dLine;
    for (size_t k = 0; k < kStarLinkKinds; ++k) {
        const double y = r.top() + (static_cast<double>(k) + 0.2) * dLine;
        painter.setPen(PenFor(static_cast<EStarLink>(k), dLine));
        painter.drawLine(QPointF(r.left(), y + dLine / 2),
                         QPointF(r.left() + sample, y + dLine / 2));
        Text(painter, {r.left() + sample + 0.4 * dLine, y, r.width() - sample - 0.4 * dLine, dLine},
             star.legend[k], font);
    }
}

} // namespace

double StarHeight(const CNetworkStar& star, double /*dWidth*/, const QFont& font,
                  const QPaintDevice* device) {
    return star.bHub ? LayoutOf(star, LineHeight(font, device)).dHeight : 0.0;
}

void PaintStar(QPainter& painter, const QRectF& area, const CNetworkStar& star, const QFont& font) {
    if (!star.bHub) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const CLayout l = LayoutOf(star, LineHeight(font, painter.device()));
    const double dLine = l.dLine;
    QFont title = font;
    title.setBold(true);
    Text(painter, {area.left(), area.top(), area.width(), dLine}, star.title, title);

    // The hub in the middle, its trunk and uplink on its right, the legend on its left.
    const double hubWidth = std::min(area.width() / 3, 16.0 * dLine);
    const QRectF hub(area.center().x() - hubWidth / 2, area.top() + l.dHubY, hubWidth, l.dBox);
    std::vector<QRectF> boxes;
    for (size_t i = 0; i < star.branches.size(); ++i) {
        const bool bTop = i < l.nTop;
        const size_t nInRow = bTop ? l.nTop : l.nBottom;
        const size_t nAt = bTop ? i : i - l.nTop;
        boxes.push_back(BoxOf(area, bTop ? l.dTopY : l.dBottomY, nAt, nInRow, dLine));
        Spoke(painter, hub, boxes.back(), nAt, nInRow, bTop, star.branches[i].eLink, dLine);
    }
    for (size_t i = 0; i < star.branches.size(); ++i) {
        Box(painter, boxes[i], star.branches[i], font, dLine);
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.2 * dLine)));
    painter.setBrush(QColor(0xee, 0xee, 0xee));
    painter.drawRect(hub);
    const QRectF inner = hub.adjusted(0.3 * dLine, 0.2 * dLine, -0.3 * dLine, -0.2 * dLine);
    Text(painter, {inner.left(), inner.top(), inner.width(), 2 * dLine}, star.hub.name, title,
         Qt::AlignHCenter);
    Text(painter, {inner.left(), inner.top() + 2 * dLine, inner.width(), 3 * dLine},
         star.hub.figures, font, Qt::AlignHCenter);
    const double side = (area.width() - hubWidth) / 2 - dLine;
    Text(painter, {hub.right() + dLine, hub.top(), side, l.dHubBand},
         star.hubTrunk + QLatin1Char('\n') + star.hubUplink, font);
    Legend(painter, {area.left(), hub.top(), side, l.dHubBand}, star, font, dLine);
    if (!star.more.isEmpty()) {
        Text(painter, {area.left(), area.top() + l.dMoreY, area.width(), 1.4 * dLine}, star.more,
             font);
    }
    painter.restore();
}
