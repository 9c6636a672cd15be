/*
 * Flows report content across as many sheets as it needs. Each call checks whether what it draws
 * fits above the sheet's bottom; if not, it asks CReportSheets for a new sheet, first drawing the
 * footer on the one it leaves. The first drawing call starts the first sheet. Once NewSheet
 * returns nullptr the flow is marked failed, and every later call returns false. Tables open with
 * BeginTable, take rows through Row and close with EndTable (or all at once through Table); their
 * headers come with the first row and again under the continued heading on each further sheet. End
 * closes the last sheet with its footer.
 */
#include "report/SheetFlow.h"

#include "io/LabelLanguage.h"
#include "report/PageLayout.h"
#include "report/ReportWriter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace {

constexpr double kPad = 3.0, kTableFont = 8.0;

} // namespace

CSheetFlow::CSheetFlow(CReportSheets& sheets, ELanguage language, QDate date)
    : m_sheets(sheets), m_language(language), m_date(date) {}

CSheetFlow::~CSheetFlow() = default;

// The footer goes on the current sheet before the next is asked for, because asking starts a new
// page on the device. SheetLayout also sets m_dBottom for Fits.
bool CSheetFlow::NextSheet() {
    if (m_pPage != nullptr) {
        EndSheet();
    }
    m_pPainter = m_sheets.NewSheet(m_language, &m_area);
    if (m_pPainter == nullptr) {
        m_bFailed = true;
        return false;
    }
    m_pPage = SheetLayout(*m_pPainter, m_area, &m_dBottom);
    return true;
}

void CSheetFlow::EndSheet() {
    // Pages() counts the sheets started so far, which is this sheet's number, since the footer is
    // drawn before the next sheet starts.
    PaintPageFooter(*m_pPainter, m_area, m_language, m_date, m_sheets.Pages());
    m_pPage.reset();
}

bool CSheetFlow::Started() {
    return !m_bFailed && (m_pPage != nullptr || NextSheet());
}

// With Y = 700, a height of 40 and a bottom of 730, this is false, so the caller starts a new
// sheet.
bool CSheetFlow::Fits(double dHeight) const {
    return m_pPage->Y() + dHeight <= m_dBottom;
}

bool CSheetFlow::Break() {
    return !m_bFailed && NextSheet();
}

bool CSheetFlow::End() {
    // Closing an open table first draws its headers if no row came. Started then makes sure even
    // an empty report has one sheet and one footer.
    if (!EndTable() || !Started()) {
        return false;
    }
    EndSheet();
    return true;
}

bool CSheetFlow::Gap(double dPt) {
    if (!Started()) {
        return false;
    }
    m_pPage->Gap(dPt);
    return true;
}

// A text on this sheet, else at the top of the next; dKeepWith: the height of what must stay
// on the same sheet after it.
bool CSheetFlow::Text(const QString& text, double dPt, bool bBold, double dKeepWith) {
    if (!Started()) {
        return false;
    }
    if (text.isEmpty()) {
        return true;
    }
    const QFont font = m_pPage->Font(dPt, bBold);
    // The Y() > 0 check lets a text taller than a whole sheet be drawn at a sheet's top rather
    // than start sheet after sheet.
    if (!Fits(m_pPage->TextHeight(m_pPage->Width(), text, font) + dKeepWith) && m_pPage->Y() > 0 &&
        !NextSheet()) {
        return false;
    }
    m_pPage->Line(text, font);
    return true;
}

bool CSheetFlow::Title(const QString& text) {
    if (!Started()) {
        return false;
    }
    // A title keeps a few lines under it.
    return Text(text, 13, true, 60) && Gap(6);
}

bool CSheetFlow::Line(const QString& text, double dPt, bool bBold) {
    return Text(text, dPt, bBold, 0.0);
}

bool CSheetFlow::Paragraph(const QString& text, double dPt, bool bBold) {
    if (!Text(text, dPt, bBold, 0.0)) {
        return false;
    }
    m_pPage->Gap(1);
    return true;
}

// As PageLayout's Heading draws it, moved on with the line that follows it.
bool CSheetFlow::Heading(const QString& text, const QString& first) {
    if (!Started()) {
        return false;
    }
    // The following line's height plus the 3 pt gap under the heading is kept with the heading, so
    // a heading never ends a sheet alone.
    const double dFirst =
        first.isEmpty()
            ? 0.0
            : m_pPage->TextHeight(m_pPage->Width(), first, m_pPage->Font(kTextFont)) + 3;
    // The 10 pt gap is added before the fit check; when the heading moves on, the gap stays at the
    // foot of the sheet it leaves.
    m_pPage->Gap(10);
    if (!Text(text, 11, true, dFirst)) {
        return false;
    }
    m_pPage->Gap(3);
    return true;
}

bool CSheetFlow::Notes(const QString& text) {
    if (!Started()) {
        return false;
    }
    const QFont font = m_pPage->Font(kTextFont);
    // Measured on a layout that does not draw, then drawn where it fits.
    const double dPx = m_pPainter->device()->logicalDpiY() / 72.0;
    CPageLayout measure(*m_pPainter, dPx, m_pPage->Width(), false);
    measure.SetFullSize(dPx);
    ::Notes(measure, text, font);
    if (!Fits(measure.Y()) && m_pPage->Y() > 0 && !NextSheet()) {
        return false;
    }
    ::Notes(*m_pPage, text, font);
    return true;
}

bool CSheetFlow::Block(
    const std::function<double(const CPageLayout&, QPainter&)>& height,
    const std::function<void(const CPageLayout&, QPainter&, const QRectF&)>& draw) {
    if (!Started()) {
        return false;
    }
    // The caller measures its block in points; draw then gets its rectangle in device pixels, at
    // the sheet's current Y and its full width.
    const double h = height(*m_pPage, *m_pPainter);
    if (!Fits(h) && m_pPage->Y() > 0 && !NextSheet()) {
        return false;
    }
    const double dPx = m_pPainter->device()->logicalDpiY() / 72.0;
    draw(*m_pPage, *m_pPainter, QRectF(0, m_pPage->Y() * dPx, m_pPage->Width() * dPx, h * dPx));
    m_pPage->Gap(h);
    return true;
}

double CSheetFlow::RowHeight(const QStringList& cells, bool bBold) const {
    const QFont font = m_pPage->Font(kTableFont, bBold);
    double h = 0.0;
    // Shares are fractions of the page width: a share of 0.25 on a 480 pt page gives a 120 pt
    // column, 114 pt of it for text.
    for (size_t i = 0; i < m_table.shares.size(); ++i) {
        h = std::max(h, m_pPage->TextHeight(m_table.shares[i] * m_pPage->Width() - 2 * kPad,
                                            cells.value(qsizetype(i)), font));
    }
    return h + kPad;
}

void CSheetFlow::DrawRow(const CFlowRow& row, bool bHeader) {
    const bool bBold = row.bBold || bHeader;
    const QFont font = m_pPage->Font(kTableFont, bBold);
    const double h = RowHeight(row.cells, bBold);
    const QColor grey(0xee, 0xee, 0xee);
    double x = 0.0;
    for (size_t i = 0; i < m_table.shares.size(); ++i) {
        const double w = m_table.shares[i] * m_pPage->Width();
        const bool bMarked = i < row.marked.size() && row.marked[i];
        // Fill in order of priority: grey for headers, pale red for marked cells, grey for shaded
        // rows, otherwise none.
        const QColor fill = bHeader       ? grey
                            : bMarked     ? QColor(0xfb, 0xe3, 0xe3)
                            : row.bShaded ? grey
                                          : QColor();
        m_pPage->Rect(x, 0, w, h, fill, QColor(0x90, 0x90, 0x90));
        // Headers are always left-aligned; only body cells follow rightAligned.
        const bool bRight = !bHeader && i < m_table.rightAligned.size() && m_table.rightAligned[i];
        m_pPage->TextAt(x + kPad, kPad / 2, w - 2 * kPad, row.cells.value(qsizetype(i)), font,
                        Qt::black, bRight ? Qt::AlignRight : Qt::AlignLeft);
        x += w;
    }
    m_pPage->Gap(h);
}

// The table's heading and headers, on this sheet with its first row (none: alone) where they
// fit together, else atop the next: the headers never stand alone at the foot of a sheet.
bool CSheetFlow::Headers(const CFlowRow* pFirst) {
    const double dHeading =
        m_table.heading.isEmpty()
            ? 0.0
            : 10 + m_pPage->TextHeight(m_pPage->Width(), m_table.heading, m_pPage->Font(11, true)) +
                  3;
    const double dFirst = pFirst == nullptr ? 0.0 : RowHeight(pFirst->cells, pFirst->bBold);
    if (!Fits(dHeading + RowHeight(m_table.headers, true) + dFirst) && m_pPage->Y() > 0 &&
        !NextSheet()) {
        return false;
    }
    if (!m_table.heading.isEmpty()) {
        ::Heading(*m_pPage, m_table.heading);
    }
    DrawRow({m_table.headers, true, {}, false}, true);
    m_bHeadersDrawn = true;
    return true;
}

bool CSheetFlow::BeginTable(CFlowTable table) {
    if (m_bInTable && !EndTable()) {
        return false;
    }
    if (!Started()) {
        return false;
    }
    // The rows are dropped; they reach the sheet one at a time through Row.
    table.rows.clear();
    m_table = std::move(table);
    m_bInTable = true;
    m_bHeadersDrawn = false;
    return true;
}

bool CSheetFlow::Row(const CFlowRow& row) {
    // The first row draws the headers, together with itself, before it is drawn.
    if (!m_bInTable || !Started() || (!m_bHeadersDrawn && !Headers(&row))) {
        return false;
    }
    // A row taller than a whole sheet is drawn on a sheet of its own, never dropped.
    if (!Fits(RowHeight(row.cells, row.bBold))) {
        if (!NextSheet()) {
            return false;
        }
        ::Heading(*m_pPage, m_table.continued);
        DrawRow({m_table.headers, true, {}, false}, true);
    }
    DrawRow(row, false);
    return true;
}

bool CSheetFlow::EndTable() {
    if (!m_bInTable) {
        return !m_bFailed;
    }
    // A table with no rows still gets its heading and headers, drawn alone.
    const bool bDrawn = Started() && (m_bHeadersDrawn || Headers(nullptr));
    m_bInTable = false;
    m_table = {};
    return bDrawn;
}

bool CSheetFlow::Table(const CFlowTable& table) {
    // Copies everything but the rows, which are then fed one by one so each can break to a new
    // sheet.
    if (!BeginTable({table.shares,
                     table.rightAligned,
                     table.headers,
                     {},
                     table.continued,
                     table.heading})) {
        return false;
    }
    for (const CFlowRow& row : table.rows) {
        if (!Row(row)) {
            return false;
        }
    }
    return EndTable();
}
