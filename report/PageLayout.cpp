/*
 * Helpers that draw onto a CPageLayout: section headings, a boxed excerpt of free notes, the
 * footer with the date and page number, and the layout for a sheet just begun. The footer and the
 * sheet layout both scale by the device's logical DPI over 72 pixels per point. Fonts are sized
 * against that same scale. SheetLayout stops content above the band the footer fills.
 */
#include "report/PageLayout.h"

#include "io/LabelLanguage.h"
#include "report/ReportTexts.h"

#include <QLocale>
#include <QPaintDevice>

namespace {

// Free notes can be any length; the page keeps its one page and shows the start.
constexpr qsizetype kNotesShown = 600;
// At most this many lines of the notes are kept, before the character limit above is applied.
constexpr qsizetype kNoteLinesShown = 12;

} // namespace

void Heading(CPageLayout& page, const QString& text) {
    page.Gap(10);
    page.Line(text, page.Font(11, true));
    page.Gap(3);
}

// The notes keep their lines, inside a box of their own: no line of theirs can pass for a
// line of the report.
void Notes(CPageLayout& page, const QString& text, const QFont& font) {
    if (text.isEmpty()) {
        return;
    }
    // The first 12 lines are kept and then cut at 600 characters, with an ellipsis added if either
    // limit was passed. Twenty short lines show as the first 12 plus "…", even when they come to
    // fewer than 600 characters.
    QStringList lines = text.split(QLatin1Char('\n'));
    QString shown = lines.mid(0, kNoteLinesShown).join(QLatin1Char('\n'));
    if (lines.size() > kNoteLinesShown || shown.size() > kNotesShown) {
        shown = shown.left(kNotesShown) + QChar(0x2026);
    }
    constexpr double kPad = 3.0;
    page.Gap(2);
    // The height is measured at the inner width and padded top and bottom, so the cursor moves by
    // it even in the measuring pass, when Rect draws nothing.
    const double h = page.TextHeight(page.Width() - 2 * kPad, shown, font) + 2 * kPad;
    // QColor() is invalid, so the box has no fill, only a thin grey outline.
    page.Rect(0, 0, page.Width(), h, QColor(), QColor(0xa0, 0xa0, 0xa0));
    page.TextAt(kPad, kPad, page.Width() - 2 * kPad, shown, font);
    page.Gap(h);
}

void PaintPageFooter(QPainter& painter, const QSizeF& area, ELanguage language, const QDate& date,
                     int nPageNumber) {
    const ELanguage n = language;
    const QLocale locale(n == Labels::kSpanish ? QLocale::Spanish : QLocale::English);
    // A 144 dpi device gives 2 pixels per point.
    const double dPxPerPt = painter.device()->logicalDpiY() / 72.0;
    CPageLayout footer(painter, dPxPerPt, area.width() / dPxPerPt, true);
    footer.SetFullSize(dPxPerPt);
    // The cursor drops to kFooterHeight above the paint area's foot: 800 pt tall puts the footer
    // line at 788.
    footer.Gap(area.height() / dPxPerPt - kFooterHeight);
    const QFont font = footer.Font(8);
    const QColor grey(0x40, 0x40, 0x40);
    footer.TextAt(0, 0, footer.Width() / 2, locale.toString(date, QLocale::LongFormat), font, grey);
    footer.TextAt(footer.Width() / 2, 0, footer.Width() / 2,
                  QString::fromUtf8(ReportTexts::kPageNumber.In(n)).arg(nPageNumber), font, grey,
                  Qt::AlignRight);
}

std::unique_ptr<CPageLayout> SheetLayout(QPainter& painter, const QSizeF& area, double* pdBottom) {
    const double dPxPerPt = painter.device()->logicalDpiY() / 72.0;
    auto pPage = std::make_unique<CPageLayout>(painter, dPxPerPt, area.width() / dPxPerPt, true);
    pPage->SetFullSize(dPxPerPt);
    *pdBottom = area.height() / dPxPerPt - kFooterHeight - kFooterGap;
    return pPage;
}
