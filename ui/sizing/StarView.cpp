/*
 * Shows a CNetworkStar as the report draws it. paintEvent hands PaintStar a rect inset 4 px at the
 * sides and 2 px at top and bottom, and heightForWidth asks StarHeight for the same inner width at
 * the same DrawingFont, so the laid-out height fits the drawing. Show hides the widget unless the
 * star is a hub. Only when the lines or the legend change does it renew the accessible texts and
 * tooltip and ask for new geometry and a repaint.
 */
#include "ui/sizing/StarView.h"

#include "report/StarPainter.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

// A little smaller than the window's text: the drawing shares the tab with the table.
QFont DrawingFont(const QWidget& widget) {
    QFont font = widget.font();
    // Scales the point size by 0.9, e.g. 10 pt becomes 9 pt.
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

} // namespace

CStarView::CStarView(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("projectStar"));
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CStarView::Show(const CNetworkStar& star) {
    const QStringList lines = star.Lines();
    // Compared before m_star is overwritten, since afterwards the two would always match.
    const bool bChanged = lines != m_star.Lines() || star.legend != m_star.legend;
    m_star = star;
    setVisible(star.bHub);
    if (!bChanged) {
        return;
    }
    setAccessibleName(star.bHub ? star.title : QString());
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    setToolTip(lines.join(QLatin1Char('\n')));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    updateGeometry();
    update();
}

int CStarView::heightForWidth(int nWidth) const {
    // The 8 is the 4 px left and right inset of paintEvent; ceil rounds a fractional height up so
    // the last line is not cut.
    return static_cast<int>(std::ceil(StarHeight(m_star, nWidth - 8, DrawingFont(*this), this)));
}

QSize CStarView::sizeHint() const {
    const int nWidth = 40 * fontMetrics().averageCharWidth();
    return {nWidth, heightForWidth(nWidth)};
}

QSize CStarView::minimumSizeHint() const {
    return {20 * fontMetrics().averageCharWidth(), heightForWidth(400)};
}

void CStarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn as on paper, whatever the theme: the report's drawing, black on white.
    painter.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(4, 2, -4, -2);
    PaintStar(painter, area, m_star, DrawingFont(*this));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
