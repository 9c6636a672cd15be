/*
 * Lays out and paints the one-page sizing report. LayOut sizes the site from the page's request
 * and any hub figures, builds the summary content from them, then draws the title, header,
 * verdict, requirement lines, notes, budgets, memory and traffic, model table and capacities in
 * that order. PaintReportPage runs LayOut twice: once on a layout that only measures, then on a
 * drawing layout scaled down just enough that everything fits above the footer. The other
 * functions give the paper size and margins shared by PDF and printer, and the headline taken from
 * the same summary content.
 */
#include "report/ReportPage.h"
#include "io/BilingualTextQt.h"

#include "core/ProjectWords.h"
#include "core/SummaryContent.h"
#include "report/BudgetColours.h"
#include "report/PageLayout.h"
#include "report/ReportTexts.h"

#include <QLocale>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <array>

namespace {

// Column positions of the budget rows and the capacities, in points.
constexpr double kBarX = 200.0, kBarWidth = 120.0, kBarHeight = 8.0, kFiguresX = 328.0;
// The margins of every report page, printed or exported: ample for a hole punch or a binder.
constexpr QMarginsF kMarginsMm(18, 17, 18, 17);

// Each budget is a row: its name left of the bar, a bar at kBarX and its figures at kFiguresX. The
// row is as tall as the taller of the two texts, and never less than the bar. TextAt draws at
// offsets from the current row, and Gap then moves the layout down past it.
void Budgets(CPageLayout& page, const CSummaryContent& c) {
    Heading(page, c.budgetsTitle);
    const QFont font = page.Font(9);
    for (const CBudgetLine& budget : c.budgets) {
        const double h =
            std::max({page.TextAt(0, 0, kBarX - 8, budget.name, font),
                      page.TextAt(kFiguresX, 0, page.Width() - kFiguresX, budget.figures, font),
                      kBarHeight});
        // Centres the bar on the first text line only: min caps the height at 12 pt, so wrapped
        // text does not push the bar down. For h = 30 this gives dy = (12 - 8) / 2 = 2; for h = 8
        // it gives 0.
        const double dy = (std::min(h, 12.0) - kBarHeight) / 2;
        // The grey track goes first, then the fill, then the outline, so the outline lies over the
        // fill's edge.
        page.Rect(kBarX, dy, kBarWidth, kBarHeight, QColor(0xe8, 0xe8, 0xe8), QColor());
        // A dFilled of 0.5 fills 60 of the 120 pt. Values outside 0..1 are clamped, so an
        // over-budget line shows a full bar, never one that runs past the track.
        const double filled = std::clamp(budget.dFilled, 0.0, 1.0) * kBarWidth;
        if (filled > 0) {
            page.Rect(kBarX, dy, filled, kBarHeight, BudgetLevelColour(budget.level), QColor());
        }
        page.Rect(kBarX, dy, kBarWidth, kBarHeight, QColor(), QColor(0x60, 0x60, 0x60));
        page.Gap(h + 2);
    }
}

// Shows only the Memory and Traffic sections of the capacities, one "label: value" line each, then
// the traffic units in smaller grey type.
void MemoryAndTraffic(CPageLayout& page, const CSummaryContent& c, ELanguage language) {
    Heading(page, Tr(ReportTexts::kMemoryAndTraffic, language));
    const QFont font = page.Font(9);
    for (const CCapacitySection& section : c.capacities) {
        if (section.section != ECapacitySection::Memory &&
            section.section != ECapacitySection::Traffic) {
            continue;
        }
        for (const CCapacityLine& line : section.lines) {
            page.Line(line.label + QStringLiteral(": ") + line.value, font);
        }
    }
    page.Gap(2);
    page.Line(c.trafficUnits, page.Font(8), QColor(0x40, 0x40, 0x40));
}

void ModelTable(CPageLayout& page, const CSummaryContent& c) {
    Heading(page, c.modelsTitle);
    const QFont font = page.Font(8.5);
    const QFont bold = page.Font(8.5, true);
    constexpr double kPad = 3.0;
    // QStringList::value gives an empty string past the end, so a header or row with fewer cells
    // than columns still lays out.
    const auto nColumns = static_cast<size_t>(c.headers.size());
    std::vector<double> widths(nColumns, 0.0);
    for (size_t i = 0; i < nColumns; ++i) {
        // Every width is measured in bold, so a chosen model's bold row fits the same columns as
        // the rest.
        widths[i] = page.TextWidth(c.headers[qsizetype(i)], bold);
        for (const CModelLine& row : c.models) {
            widths[i] = std::max(widths[i], page.TextWidth(row.cells.value(qsizetype(i)), bold));
        }
        // Adds padding on both sides plus 1 pt for the border: text 50 pt wide gives a column of
        // 57 pt.
        widths[i] += 2 * kPad + 1;
    }
    // The last column takes what is left and wraps only if a cell is longer than that.
    double used = 0;
    for (size_t i = 0; i + 1 < nColumns; ++i) {
        used += widths[i];
    }
    if (nColumns > 0) {
        // The last column takes whatever width the others leave, but never less than 40 pt.
        widths.back() = std::max(40.0, page.Width() - used);
    }
    // Draws one row. Its height is the tallest wrapped cell, and each cell is a bordered box of
    // that height plus kPad, with its text inset by kPad and lowered by half of it.
    auto row = [&](const QStringList& cells, const QFont& rowFont, const QColor& fill) {
        double h = 0;
        for (size_t i = 0; i < nColumns; ++i) {
            h = std::max(h,
                         page.TextHeight(widths[i] - 2 * kPad, cells.value(qsizetype(i)), rowFont));
        }
        double x = 0;
        for (size_t i = 0; i < nColumns; ++i) {
            page.Rect(x, 0, widths[i], h + kPad, fill, QColor(0x90, 0x90, 0x90));
            page.TextAt(x + kPad, kPad / 2, widths[i] - 2 * kPad, cells.value(qsizetype(i)),
                        rowFont);
            x += widths[i];
        }
        page.Gap(h + kPad);
    };
    row(c.headers, bold, QColor(0xee, 0xee, 0xee));
    for (const CModelLine& line : c.models) {
        // The chosen model's row is bold so it stands out from the other rows.
        row(line.cells, line.bChosen ? bold : font, QColor());
    }
}

// Two columns with a 12 pt gutter. Offsets are kept in dy per column, so the layout's Y stays put
// while both columns are drawn from the same top; it moves on by the taller column afterwards.
void Capacities(CPageLayout& page, const CSummaryContent& c) {
    Heading(page, c.capacitiesTitle);
    const QFont font = page.Font(8.5);
    const QFont bold = page.Font(8.5, true);
    const double columnWidth = (page.Width() - 12) / 2;
    // Interfaces and licences on the left, the maxima with their asterisk on the right.
    const std::array<std::vector<ECapacitySection>, 2> columns = {
        {{ECapacitySection::Interfaces, ECapacitySection::Licences}, {ECapacitySection::Maxima}}};
    const double top = page.Y();
    double bottom = top;
    for (size_t col = 0; col < columns.size(); ++col) {
        // The right column starts at columnWidth + 12. On a 500 pt page that is (500 - 12) / 2 +
        // 12 = 256 pt.
        const double x = col * (columnWidth + 12);
        double dy = 0;
        for (ECapacitySection id : columns[col]) {
            // Sections are taken in the column's own order, not the order of c.capacities.
            for (const CCapacitySection& section : c.capacities) {
                if (section.section != id) {
                    continue;
                }
                dy += page.TextAt(x, dy, columnWidth, section.title, bold);
                for (const CCapacityLine& line : section.lines) {
                    dy += page.TextAt(x + 6, dy, columnWidth - 6,
                                      line.label + QStringLiteral(": ") + line.value, font);
                }
                dy += 4;
            }
        }
        bottom = std::max(bottom, top + dy);
    }
    page.Gap(bottom - top);
    page.Line(c.footnote, page.Font(8.5), QColor(255, 0, 0));
}

// Fields of the user's, each a line: who the report is for, by whom, which quote, whom to call,
// which site.
void Header(CPageLayout& page, const CSummaryContent& c) {
    const QFont font = page.Font(10);
    for (const QString& line : c.who) {
        page.Line(line, font);
    }
    page.Line(c.site, page.Font(12));
}

// The whole page above its footer; returns its height in points.
double LayOut(CPageLayout& page, const CReportPage& report) {
    // The site is sized afresh on each call, so the measuring pass and the drawing pass lay out
    // the same content.
    const ELanguage language = report.language;
    const CSiteResult site = SizeSite(report.request, report.hub ? &*report.hub : nullptr);
    const CSummaryContent c = SummaryContent({report.model, language, &site});

    page.Line(Tr(ReportTexts::kReportTitle, language), page.Font(15, true));
    page.Gap(4);
    Header(page, c);
    if (report.role) {
        page.Line(ProjectWords::Role(*report.role, language), page.Font(9));
    }
    page.Gap(8);
    page.Line(c.verdict, page.Font(11, true));
    page.Gap(4);
    const QFont small = page.Font(9);
    page.Line(c.requirement, small);
    page.Line(c.callSources, small);
    page.Line(c.recordsTrace, small);
    page.Line(c.traffic, small);
    page.Line(c.users, small);
    for (const QString& line : c.link) {
        page.Line(line, small);
    }
    // The trunk and uplink lines are shown only when the site is a hub, computed from its hub
    // result and the request's traffic.
    if (site.bHub) {
        for (const QString& line :
             {ProjectWords::HubTrunk(site.hub, report.request.traffic, language),
              ProjectWords::HubUplink(site.hub, report.request.traffic, language)}) {
            page.Line(line, small);
        }
    }
    Notes(page, c.notes, small);
    // With no budgets, the budgets heading is left out too.
    if (!c.budgets.empty()) {
        Budgets(page, c);
    }
    MemoryAndTraffic(page, c, language);
    ModelTable(page, c);
    Capacities(page, c);
    return page.Y();
}

} // namespace

CReportPage ReportPageFor(const CCapacityModel& model, const CSizingRequest& request,
                          ELanguage language, const QDate& date) {
    CReportPage page{model, request, language, date};
    // Detaches the copied model from the form, so the page no longer depends on that form.
    page.model.SetFormLink(nullptr);
    return page;
}

QPageSize ReportPageSize(const QLocale& locale) {
    // Where Letter is the common paper: the United States and its neighbours, much of Latin
    // America and the Philippines.
    static constexpr std::array kLetter = {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::Venezuela,
        QLocale::Philippines,
        QLocale::CostaRica,
        QLocale::Guatemala,
        QLocale::Panama,
        QLocale::DominicanRepublic,
        QLocale::PuertoRico,
        QLocale::ElSalvador,
        QLocale::Nicaragua,
        QLocale::Honduras,
    };
    // An Imperial US measurement system alone is enough for Letter; otherwise the territory must
    // be in the list.
    const bool bLetter =
        locale.measurementSystem() == QLocale::ImperialUSSystem ||
        std::find(kLetter.begin(), kLetter.end(), locale.territory()) != kLetter.end();
    return QPageSize(bLetter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout ReportPageLayout(const QPageSize& pageSize) {
    return QPageLayout(pageSize, QPageLayout::Portrait, kMarginsMm, QPageLayout::Millimeter);
}

QMarginsF ReportMarginsMm() {
    return kMarginsMm;
}

QString ReportHeadline(const CReportPage& page) {
    ELanguage language = page.language;
    // Sizes the site and builds the summary just as LayOut does, so the headline matches the
    // verdict printed on the page.
    const CSiteResult site = SizeSite(page.request, page.hub ? &*page.hub : nullptr);
    return SummaryContent({page.model, language, &site}).verdict;
}

void PaintReportPage(QPainter& painter, const QSizeF& area, const CReportPage& page,
                     int nPageNumber) {
    // Points are 1/72 inch. At a logical 1200 dpi this gives 1200 / 72 ≈ 16.7 px per point.
    const double dPxPerPt = painter.device()->logicalDpiY() / 72.0;
    const double dWidthPt = area.width() / dPxPerPt;
    // The content's height is what remains once the footer and its gap are taken off the paint
    // area.
    const double dHeightPt = area.height() / dPxPerPt - kFooterHeight - kFooterGap;
    // This layout only measures (false); its Y after LayOut is the height the content needs.
    CPageLayout measure(painter, dPxPerPt, dWidthPt, false);
    measure.SetFullSize(dPxPerPt);
    const double dNeeded = LayOut(measure, page);
    // Too long for one page (long notes, large fonts): everything smaller, nothing cut.
    const double dShrink = dNeeded > dHeightPt ? dHeightPt / dNeeded * 0.98 : 1.0;
    // With 900 pt needed and 700 available, the shrink is 700 / 900 × 0.98 ≈ 0.76. Fewer pixels
    // per point and a wider width in points make the same lines still span the full paint width.
    CPageLayout draw(painter, dPxPerPt * dShrink, dWidthPt / dShrink, true);
    draw.SetFullSize(dPxPerPt);
    LayOut(draw, page);
    // The footer is painted outside the scaled layout, so it keeps its size however much the
    // content shrinks.
    PaintPageFooter(painter, area, page.language, page.date, nPageNumber);
}
