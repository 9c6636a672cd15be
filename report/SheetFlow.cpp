#include "report/SheetFlow.h"

#include "io/LabelLanguage.h"
#include "report/PageLayout.h"
#include "report/ReportWriter.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double kPad = 3.0, kTableFont = 8.0;

} // namespace

CSheetFlow::CSheetFlow(CReportSheets& sheets, ELanguage language, QDate date)
    : m_sheets(sheets), m_language(language), m_date(date) {}

CSheetFlow::~CSheetFlow() = default;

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
    PaintPageFooter(*m_pPainter, m_area, m_language, m_date, m_sheets.Pages());
    m_pPage.reset();
}

bool CSheetFlow::Started() {
    return !m_bFailed && (m_pPage != nullptr || NextSheet());
}

bool CSheetFlow::Fits(double dHeight) const {
    return m_pPage->Y() + dHeight <= m_dBottom;
}

bool CSheetFlow::Break() {
    return !m_bFailed && NextSheet();
}

bool CSheetFlow::End() {
    if (!Started()) {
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

bool CSheetFlow::Paragraph(const QString& text, double dPt, bool bBold) {
    if (!Text(text, dPt, bBold, 0.0)) {
        return false;
    }
    m_pPage->Gap(1);
    return true;
}

double CSheetFlow::RowHeight(const CFlowTable& table, const QStringList& cells, bool bBold) const {
    const QFont font = m_pPage->Font(kTableFont, bBold);
    double h = 0.0;
    for (size_t i = 0; i < table.shares.size(); ++i) {
        h = std::max(h, m_pPage->TextHeight(table.shares[i] * m_pPage->Width() - 2 * kPad,
                                            cells.value(qsizetype(i)), font));
    }
    return h + kPad;
}

void CSheetFlow::DrawRow(const CFlowTable& table, const QStringList& cells, bool bBold,
                         bool bHeader, const std::vector<bool>& marked) {
    const QFont font = m_pPage->Font(kTableFont, bBold || bHeader);
    const double h = RowHeight(table, cells, bBold || bHeader);
    double x = 0.0;
    for (size_t i = 0; i < table.shares.size(); ++i) {
        const double w = table.shares[i] * m_pPage->Width();
        const bool bMarked = i < marked.size() && marked[i];
        const QColor fill = bHeader   ? QColor(0xee, 0xee, 0xee)
                            : bMarked ? QColor(0xfb, 0xe3, 0xe3)
                                      : QColor();
        m_pPage->Rect(x, 0, w, h, fill, QColor(0x90, 0x90, 0x90));
        const bool bRight = !bHeader && i < table.rightAligned.size() && table.rightAligned[i];
        m_pPage->TextAt(x + kPad, kPad / 2, w - 2 * kPad, cells.value(qsizetype(i)), font,
                        Qt::black, bRight ? Qt::AlignRight : Qt::AlignLeft);
        x += w;
    }
    m_pPage->Gap(h);
}

bool CSheetFlow::Table(const CFlowTable& table) {
    if (!Started()) {
        return false;
    }
    const double dHeader = RowHeight(table, table.headers, true);
    // The headers never stand alone at the foot of a sheet.
    const double dFirst =
        table.rows.empty() ? 0.0
                           : RowHeight(table, table.rows.front().cells, table.rows.front().bBold);
    if (!Fits(dHeader + dFirst) && m_pPage->Y() > 0 && !NextSheet()) {
        return false;
    }
    DrawRow(table, table.headers, true, true, {});
    for (const CFlowRow& row : table.rows) {
        // A row taller than a whole sheet is drawn on a sheet of its own, never dropped.
        if (!Fits(RowHeight(table, row.cells, row.bBold))) {
            if (!NextSheet()) {
                return false;
            }
            Heading(*m_pPage, table.continued);
            DrawRow(table, table.headers, true, true, {});
        }
        DrawRow(table, row.cells, row.bBold, false, row.marked);
    }
    return true;
}
