#pragma once

#include "io/LabelLanguage.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTextOption>

#include <memory>

// How every report page is laid out: top to bottom in points, measured first and drawn after.

// The footer's band at the foot of the paint area, in points, with the gap above it.
inline constexpr double kFooterHeight = 12.0, kFooterGap = 8.0;

// Lays the page out top to bottom in points; draws only when asked, so the same pass first
// measures the page.
class CPageLayout {
public:
    // Words wrap between words, and a word longer than the line (a pasted link) anywhere.
    static QTextOption Wrapping(Qt::Alignment align) {
        QTextOption option(align | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    CPageLayout(QPainter& painter, double dPxPerPt, double dWidthPt, bool bDraw)
        : m_painter(painter), m_dPx(dPxPerPt), m_dWidth(dWidthPt), m_bDraw(bDraw) {}

    double Y() const { return m_dY; }
    double Width() const { return m_dWidth; }
    void Gap(double dPt) { m_dY += dPt; }

    QFont Font(double dPt, bool bBold = false) const {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSizeF(dPt * m_dPx / m_dPxAtFullSize);
        font.setBold(bBold);
        // Latin text unshaped has no ligatures: "fi" stays two letters that a search in the
        // PDF finds (shaped, it becomes one glyph that reads as U+FB01).
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }
    void SetFullSize(double dPx) { m_dPxAtFullSize = dPx; }

    // Draws text into x .. x + w at y (points, relative to the cursor) and returns its height.
    double TextAt(double x, double dy, double w, const QString& text, const QFont& font,
                  const QColor& colour = Qt::black, Qt::Alignment align = Qt::AlignLeft) {
        m_painter.setFont(font);
        const QRectF box(x * m_dPx, (m_dY + dy) * m_dPx, w * m_dPx, 100000.0);
        const QTextOption option = Wrapping(align);
        const QRectF used = m_painter.boundingRect(box, text, option);
        if (m_bDraw && !text.isEmpty()) {
            m_painter.setPen(colour);
            m_painter.drawText(box, text, option);
        }
        return used.height() / m_dPx;
    }

    void Line(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        if (!text.isEmpty()) {
            m_dY += TextAt(0, 0, m_dWidth, text, font, colour);
        }
    }

    double TextHeight(double w, const QString& text, const QFont& font) const {
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(0, 0, w * m_dPx, 100000.0), text, Wrapping({}))
                   .height() /
               m_dPx;
    }

    double TextWidth(const QString& text, const QFont& font) const {
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text).width() / m_dPx;
    }

    void Rect(double x, double dy, double w, double h, const QColor& fill, const QColor& line) {
        if (!m_bDraw) {
            return;
        }
        m_painter.setPen(line.isValid() ? QPen(line, 0.5 * m_dPx) : QPen(Qt::NoPen));
        m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        m_painter.drawRect(QRectF(x * m_dPx, (m_dY + dy) * m_dPx, w * m_dPx, h * m_dPx));
    }

private:
    QPainter& m_painter;
    double m_dPx;
    double m_dPxAtFullSize = 1.0;
    double m_dWidth;
    bool m_bDraw;
    double m_dY = 0.0;
};

// A heading of the page's sections.
void Heading(CPageLayout& page, const QString& text);
// The notes keep their lines, inside a box of their own: no line of theirs can pass for a
// line of the report. The start of long notes is shown.
void Notes(CPageLayout& page, const QString& text, const QFont& font);

// The date the report was made on and the page's number, at the foot of the paint area.
void PaintPageFooter(QPainter& painter, const QSizeF& area, ELanguage language, const QDate& date,
                     int nPageNumber);

// A sheet just started, laid out for drawing from its top: the layout, in points, and in
// *pdBottom the lowest point above its footer.
std::unique_ptr<CPageLayout> SheetLayout(QPainter& painter, const QSizeF& area, double* pdBottom);
