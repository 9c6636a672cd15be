#pragma once

#include "io/LabelLanguage.h"

#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CPageLayout;
class CReportSheets;
class QPainter;

// A table of a flowing page: each column's share of the width, its headers, its rows.
struct CFlowRow {
    QStringList cells;
    bool bBold = false;
    std::vector<bool> marked; // cells shaded besides what their text says (may be shorter)
};

struct CFlowTable {
    std::vector<double> shares;     // each column's share of the page's width
    std::vector<bool> rightAligned; // figures line up on the right (may be shorter)
    QStringList headers;
    std::vector<CFlowRow> rows;
    QString continued; // the heading over its rest on a further sheet
};

// Pages drawn top to bottom over as many sheets as they take, each with its footer: a text
// that does not fit goes to the top of the next sheet, a table carries on under its heading
// and headers again. Cells wrap within their column; nothing is cut.
class CSheetFlow {
public:
    CSheetFlow(CReportSheets& sheets, ELanguage language, QDate date = QDate::currentDate());
    ~CSheetFlow();
    CSheetFlow(const CSheetFlow&) = delete;
    CSheetFlow& operator=(const CSheetFlow&) = delete;

    // Each false once the sheets have failed. The first starts the first sheet.
    bool Title(const QString& text);
    bool Paragraph(const QString& text, double dPt = kTextFont, bool bBold = false);
    bool Gap(double dPt);
    bool Table(const CFlowTable& table);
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
    double RowHeight(const CFlowTable& table, const QStringList& cells, bool bBold) const;
    void DrawRow(const CFlowTable& table, const QStringList& cells, bool bBold, bool bHeader,
                 const std::vector<bool>& marked);

    CReportSheets& m_sheets;
    ELanguage m_language;
    QDate m_date;
    QPainter* m_pPainter = nullptr;
    QSizeF m_area;
    double m_dBottom = 0.0;
    std::unique_ptr<CPageLayout> m_pPage;
    bool m_bFailed = false;
};
