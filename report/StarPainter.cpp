/*
 * Draws a hub-and-branches network diagram sized in lines of the given font, so it scales with the
 * text. LayoutOf is the one source of geometry: StarHeight returns its total height and PaintStar
 * recomputes it from the painter's device before placing the title, the branch boxes, the hub, the
 * spokes, the legend and the closing note. Box heights come from measuring each branch's wrapped
 * figures and verdict, so the caller should measure with the same font, width and device it paints
 * with, or the heights will not match. A star with no hub takes no height and paints nothing.
 */
#include "report/StarPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Sizes in lines of the font, so that the drawing scales with its text.
constexpr double kMaxBoxLines = 6.0; // name, figures and verdict, wrapped at most that far
constexpr double kSpokeLines = 2.2;  // the band the lines to the branches cross
constexpr double kGap = 0.6;
// The top row holds at most half the branches, rounded up; the bottom row takes the rest.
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

// Each link kind has its own colour, dash pattern and width, scaled by the line height but never
// under one pixel; flat caps keep dashes exactly as long as their pattern.
QPen PenFor(EStarLink kind, double dLine) {
    const CStyle& s = kStyles[static_cast<size_t>(kind)];
    QPen pen(s.colour, std::max(1.0, s.dWidth * dLine), s.style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A null device falls back to the font's default metrics, as StarHeight may be called without one.
QFontMetricsF Metrics(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

QTextOption Wrapped(Qt::Alignment align) {
    QTextOption option(align | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// How many lines text takes at width.
double LinesOf(const QString& text, double dWidth, const QFontMetricsF& metrics) {
    // The rectangle is made tall enough that only the width decides the wrapping; the height is
    // then counted in whole lines, at least one, so empty text still keeps a line.
    const QRectF r = metrics.boundingRect(QRectF(0, 0, dWidth, 1e6),
                                          Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    return std::max(1.0, std::round(r.height() / metrics.height()));
}

// The calls over the kbit/s, so that a narrow box never breaks "kbit/s" itself.
QString BoxFigures(const CStarNode& node) {
    // Works on a copy, so the node's figures are left as they are.
    return QString(node.figures).replace(QStringLiteral(", "), QStringLiteral("\n"));
}

// Counting at least three slots keeps a row of one or two boxes from stretching wider than a third
// of the area. Each box is also capped at 17 lines wide: at a 600 px width, a 10 px line and 2
// boxes, the three slots give (600 − 2·6)/3 = 196, which is capped at 170.
double BoxWidth(double dAreaWidth, size_t nInRow, double dLine) {
    const double gap = kGap * dLine;
    const size_t nSlots = std::max<size_t>(nInRow, 3);
    return std::min(17.0 * dLine, (dAreaWidth - gap * static_cast<double>(nSlots - 1)) /
                                      static_cast<double>(nSlots));
}

struct CLayout {
    double dLine = 0.0;
    double dBox = 0.0; // a branch's box: the tallest content's
    double dHubBox = 0.0;
    double dHubWidth = 0.0;
    size_t nTop = 0, nBottom = 0;
    double dTopY = 0.0, dHubY = 0.0, dBottomY = 0.0, dLegendY = 0.0, dMoreY = 0.0;
    double dHeight = 0.0;
};

// Every box in both rows shares one height, set by the tallest branch. A branch needs one line for
// its name plus the wrapped lines of its figures and of its verdict, at least 3 in all and capped
// at kMaxBoxLines. The extra 0.6 lines match the 0.3-line padding on each side that Box leaves.
CLayout LayoutOf(const CNetworkStar& star, double dWidth, const QFont& font,
                 const QPaintDevice* device) {
    const QFontMetricsF metrics = Metrics(font, device);
    CLayout l;
    const double dLine = metrics.height();
    l.dLine = dLine;
    const size_t n = star.branches.size();
    // For example, 5 branches give 3 on top and 2 below when kPerRow allows 3.
    l.nTop = std::min(kPerRow, (n + 1) / 2);
    l.nBottom = n - l.nTop;
    const double pad = 0.6 * dLine;
    double nLines = 3.0;
    for (size_t i = 0; i < n; ++i) {
        const double w = BoxWidth(dWidth, i < l.nTop ? l.nTop : l.nBottom, dLine) - pad;
        nLines = std::max(nLines, 1.0 + LinesOf(BoxFigures(star.branches[i]), w, metrics) +
                                      LinesOf(star.branches[i].verdict, w, metrics));
    }
    l.dBox = (std::min(nLines, kMaxBoxLines) + 0.6) * dLine;
    l.dHubWidth = std::min(dWidth / 3, 16.0 * dLine);
    // The hub's name is cut at 2 lines and its figures at 3, so a long hub text cannot push the
    // rows apart.
    l.dHubBox = (std::min(LinesOf(star.hub.name, l.dHubWidth - pad, metrics), 2.0) +
                 std::min(LinesOf(star.hub.figures, l.dHubWidth - pad, metrics), 3.0) + 0.6) *
                dLine;
    l.dTopY = 1.4 * dLine; // the title
    // An empty row takes neither its box height nor its spoke band, so the drawing closes up
    // around the hub.
    l.dHubY = l.dTopY + (l.nTop > 0 ? l.dBox + kSpokeLines * dLine : 0.0);
    l.dBottomY = l.dHubY + l.dHubBox + (l.nBottom > 0 ? kSpokeLines * dLine : 0.0);
    l.dLegendY = l.dBottomY + (l.nBottom > 0 ? l.dBox : 0.0) + kGap * dLine;
    l.dMoreY = l.dLegendY + 2.2 * dLine;
    l.dHeight = l.dMoreY + (star.more.isEmpty() ? 0.0 : 1.4 * dLine);
    return l;
}

// Centres the whole row in the area and returns the i-th box of nInRow, counted from the left.
QRectF BoxOf(const QRectF& area, const CLayout& l, double y, size_t i, size_t nInRow) {
    const double gap = kGap * l.dLine;
    const double w = BoxWidth(area.width(), nInRow, l.dLine);
    const double row = w * static_cast<double>(nInRow) + gap * static_cast<double>(nInRow - 1);
    const double x = area.left() + (area.width() - row) / 2 + static_cast<double>(i) * (w + gap);
    return {x, area.top() + y, w, l.dBox};
}

// Text in a rectangle, wrapped, cut at its height; returns the height it took.
double Text(QPainter& painter, const QRectF& r, const QString& text, const QFont& font,
            Qt::Alignment align = Qt::AlignLeft) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QTextOption option = Wrapped(align);
    painter.save();
    painter.setClipRect(r);
    painter.drawText(r, text, option);
    painter.restore();
    // The clip keeps overflowing text inside r, and the reported height is cut to r's height too.
    // The font and pen set here stay on the painter after this returns.
    return std::min(r.height(), painter.boundingRect(r, text, option).height());
}

void Box(QPainter& painter, const QRectF& box, const CStarNode& node, const QFont& font,
         double dLine) {
    painter.setPen(PenFor(node.eLink, dLine));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    const double pad = 0.3 * dLine;
    const QRectF inner = box.adjusted(pad, pad, -pad, -pad);
    QFont bold = font;
    bold.setBold(true);
    // The name is elided to a single bold line, leaving the rest of the box to the figures and
    // then the verdict, which only gets whatever height remains.
    const QString name =
        QFontMetricsF(bold, painter.device()).elidedText(node.name, Qt::ElideRight, inner.width());
    double y = inner.top();
    y += Text(painter, {inner.left(), y, inner.width(), dLine * 1.2}, name, bold, Qt::AlignHCenter);
    y += Text(painter, {inner.left(), y, inner.width(), inner.bottom() - y}, BoxFigures(node), font,
              Qt::AlignHCenter);
    Text(painter, {inner.left(), y, inner.width(), inner.bottom() - y}, node.verdict, font,
         Qt::AlignHCenter);
}

// The line from the hub's edge (spread along it) to the branch's box.
void Spoke(QPainter& painter, const QRectF& hub, const QRectF& box, size_t i, size_t nInRow,
           bool bTop, EStarLink kind, double dLine) {
    // Start points are spread evenly along the hub's edge: with three boxes in a row they sit at
    // 1/4, 1/2 and 3/4 of its width, so the lines do not meet at one point.
    const double share = (static_cast<double>(i) + 1) / (static_cast<double>(nInRow) + 1);
    const QPointF from(hub.left() + hub.width() * share, bTop ? hub.top() : hub.bottom());
    const QPointF to(box.center().x(), bTop ? box.bottom() : box.top());
    painter.setPen(PenFor(kind, dLine));
    painter.drawLine(from, to);
}

// Two columns of two: each line's style beside its words.
void Legend(QPainter& painter, const QRectF& r, const CNetworkStar& star, const QFont& font,
            double dLine) {
    const double sample = 2.6 * dLine;
    const double column = r.width() / 2;
    for (size_t k = 0; k < kStarLinkKinds; ++k) {
        // Even kinds go in the left column and odd kinds in the right; each pair of kinds takes
        // one line.
        const double x = r.left() + static_cast<double>(k % 2) * column;
        const double y = r.top() + static_cast<double>(k / 2) * dLine;
        painter.setPen(PenFor(static_cast<EStarLink>(k), dLine));
        painter.drawLine(QPointF(x, y + dLine / 2), QPointF(x + sample, y + dLine / 2));
        const QString words =
            QFontMetricsF(font, painter.device())
                .elidedText(star.legend[k], Qt::ElideRight, column - sample - 1.4 * dLine);
        Text(painter, {x + sample + 0.4 * dLine, y, column - sample - dLine, dLine * 1.2}, words,
             font);
    }
}

} // namespace

double StarHeight(const CNetworkStar& star, double dWidth, const QFont& font,
                  const QPaintDevice* device) {
    // Returns 0 when there is no hub, which matches PaintStar drawing nothing in that case.
    return star.bHub ? LayoutOf(star, dWidth, font, device).dHeight : 0.0;
}

void PaintStar(QPainter& painter, const QRectF& area, const CNetworkStar& star, const QFont& font) {
    if (!star.bHub) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Laying out on the painter's own device makes the text measure as it will actually be drawn.
    const CLayout l = LayoutOf(star, area.width(), font, painter.device());
    const double dLine = l.dLine;
    QFont title = font;
    title.setBold(true);
    Text(painter, {area.left(), area.top(), area.width(), dLine * 1.2}, star.title, title);

    // The hub in the middle, its trunk on its left and its uplink on its right.
    const QRectF hub(area.center().x() - l.dHubWidth / 2, area.top() + l.dHubY, l.dHubWidth,
                     l.dHubBox);
    std::vector<QRectF> boxes;
    // Spokes are drawn before the white-filled boxes, and the hub is filled after them, so each
    // line shows only in the gap between the hub and its box.
    for (size_t i = 0; i < star.branches.size(); ++i) {
        const bool bTop = i < l.nTop;
        const size_t nInRow = bTop ? l.nTop : l.nBottom;
        const size_t nAt = bTop ? i : i - l.nTop;
        boxes.push_back(BoxOf(area, l, bTop ? l.dTopY : l.dBottomY, nAt, nInRow));
        Spoke(painter, hub, boxes.back(), nAt, nInRow, bTop, star.branches[i].eLink, dLine);
    }
    for (size_t i = 0; i < star.branches.size(); ++i) {
        Box(painter, boxes[i], star.branches[i], font, dLine);
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.2 * dLine)));
    painter.setBrush(QColor(0xee, 0xee, 0xee));
    painter.drawRect(hub);
    const QRectF inner = hub.adjusted(0.3 * dLine, 0.3 * dLine, -0.3 * dLine, -0.3 * dLine);
    const double dName = Text(painter, {inner.left(), inner.top(), inner.width(), 2.2 * dLine},
                              star.hub.name, title, Qt::AlignHCenter);
    Text(painter, {inner.left(), inner.top() + dName, inner.width(), inner.height() - dName},
         star.hub.figures, font, Qt::AlignHCenter);
    // The trunk text ends a line short of the hub on its left, aligned right; the uplink starts a
    // line past the hub on its right. Both sit level with the hub's top.
    const double side = (area.width() - l.dHubWidth) / 2 - dLine;
    Text(painter, {area.left(), hub.top(), side, 3.2 * dLine}, star.hubTrunk, font, Qt::AlignRight);
    Text(painter, {hub.right() + dLine, hub.top(), side, 4.2 * dLine}, star.hubUplink, font);
    Legend(painter, {area.left(), area.top() + l.dLegendY, area.width(), 2 * dLine}, star, font,
           dLine);
    if (!star.more.isEmpty()) {
        Text(painter, {area.left(), area.top() + l.dMoreY, area.width(), 1.4 * dLine}, star.more,
             font);
    }
    // Restores the painter, undoing the antialiasing hint and the pen, brush and font changes made
    // here.
    painter.restore();
}
