#pragma once

#include "io/LabelLanguage.h"

#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CPageLayout;
class CReportSheets;
class QPainter;
class QRectF;

// A table of a flowing page: each column's share of the width, its headers, its rows.
struct CFlowRow {
    QStringList cells;
    bool bBold = false;
    std::vector<bool> marked; // cells shaded besides what their text says (may be shorter)
    bool bShaded = false;     // shaded as the headers are, where a cell is not marked
};

struct CFlowTable {
    std::vector<double> shares;     // each column's share of the page's width
    std::vector<bool> rightAligned; // figures line up on the right (may be shorter)
    QStringList headers;
    std::vector<CFlowRow> rows;
    QString continued; // the heading over its rest on a further sheet
    QString heading;   // the heading over it on its first sheet, kept with its first row
};

// Pages drawn top to bottom over as many sheets as they take, each with its footer: a text
// that does not fit goes to the top of the next sheet, a table carries on under its heading
// and headers again. Cells wrap within their column; nothing is cut. A table may come a row at
// a time: only the sheet being drawn is held, so a table of any length takes the memory of one.
class CSheetFlow {
public:
    CSheetFlow(CReportSheets& sheets, ELanguage language, QDate date = QDate::currentDate());
    ~CSheetFlow();
    CSheetFlow(const CSheetFlow&) = delete;
    CSheetFlow& operator=(const CSheetFlow&) = delete;

    // Each false once the sheets have failed. The first starts the first sheet.
    bool Title(const QString& text);
    // A text with no space under it.
    bool Line(const QString& text, double dPt = kTextFont, bool bBold = false);
    bool Paragraph(const QString& text, double dPt = kTextFont, bool bBold = false);
    // A section's heading, kept on a sheet with the first line under it (of kTextFont).
    bool Heading(const QString& text, const QString& first = {});
    // Free notes in their box.
    bool Notes(const QString& text);
    bool Gap(double dPt);
    // A block the caller draws: height gives its height in points for this sheet's layout and
    // painter, draw paints it into a rectangle in the painter's pixels. On this sheet where it
    // fits, else at the top of the next.
    bool Block(const std::function<double(const CPageLayout&, QPainter&)>& height,
               const std::function<void(const CPageLayout&, QPainter&, const QRectF&)>& draw);
    // The whole table: BeginTable, a Row per row, EndTable.
    bool Table(const CFlowTable& table);
    // A table streamed: its rows (of table, if any, ignored) come by Row until EndTable. The
    // headers are drawn with the first row, or alone at EndTable when none came.
    bool BeginTable(CFlowTable table);
    bool Row(const CFlowRow& row);
    bool EndTable();
    // A new sheet for what follows.
    bool Break();
    // Ends the last sheet with its footer.
    bool End();

    static constexpr double kTextFont = 9.0;

private:
    bool Started();
    bool NextSheet();
    void EndSheet();
    bool Fits(double dHeight) const;
    bool Text(const QString& text, double dPt, bool bBold, double dKeepWith);
    double RowHeight(const QStringList& cells, bool bBold) const;
    void DrawRow(const CFlowRow& row, bool bHeader);
    bool Headers(const CFlowRow* pFirst);

    CReportSheets& m_sheets;
    ELanguage m_language;
    QDate m_date;
    QPainter* m_pPainter = nullptr;
    QSizeF m_area;
    double m_dBottom = 0.0;
    std::unique_ptr<CPageLayout> m_pPage;
    bool m_bFailed = false;
    CFlowTable m_table; // the table being streamed, without its rows
    bool m_bInTable = false, m_bHeadersDrawn = false;
};
