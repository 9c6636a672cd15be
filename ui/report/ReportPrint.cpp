/*
 * Draws report pages onto a QPrinter, either a ready list of pages or a whole project's report
 * produced sheet by sheet through AddProjectReport. Both paths first force portrait and the
 * report's own millimetre margins on the printer. For a project, CPrinterSheets hands
 * AddProjectReport one painter per sheet: the first request begins the painter on the printer,
 * later ones turn the page, and after any failure every request returns null. End must be called
 * once the report has been added, and only it decides whether the job succeeded.
 */
#include "ui/report/ReportPrint.h"

#include "report/ProjectReport.h"
#include "report/ReportTexts.h"
#include "report/ReportWriter.h"

#include <QPainter>
#include <QPrinter>

namespace {

// The paper and the printer are the user's; the page's margins are the report's, as when it
// is exported, whatever the printer's own defaults.
void SetReportLayout(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    // With full page off, the painter's origin and the printer's width() and height() refer to the
    // area inside the margins set next, which is what the sheets below pass on as the drawable
    // area.
    printer.setFullPage(false);
    printer.setPageMargins(ReportMarginsMm(), QPageLayout::Millimeter);
}

// The printer's pages, begun at the first sheet.
class CPrinterSheets : public CReportSheets {
public:
    explicit CPrinterSheets(QPrinter& printer) : m_printer(printer) {}
    // Returns the painter for the next sheet, with that sheet's drawable size in *pArea, or null
    // once begin or newPage has failed. The language of the first sheet is kept so End can word
    // its error.
    QPainter* NewSheet(ELanguage language, QSizeF* pArea) override {
        if (m_bFailed) {
            return nullptr;
        }
        if (m_nPages == 0) {
            m_language = language;
            if (!m_painter.begin(&m_printer)) {
                m_bFailed = true;
                return nullptr;
            }
        } else if (!m_printer.newPage()) {
            m_bFailed = true;
            return nullptr;
        }
        ++m_nPages;
        *pArea = QSizeF(m_printer.width(), m_printer.height());
        return &m_painter;
    }
    int Pages() const override { return m_nPages; }
    // Ends the print job; false with why in *pError where it could not be done.
    bool End(QString* pError) {
        // A job that drew no sheet counts as failed, as does one where begin or newPage failed; by
        // short-circuit, m_painter.end() is tried only when both other checks pass.
        const bool bEnded = m_nPages > 0 && !m_bFailed && m_painter.end();
        if (!bEnded && pError != nullptr) {
            *pError = QString::fromUtf8(ReportTexts::kPrinterNotReady.In(m_language));
        }
        // After a failure the painter can still be active on the printer, so it is ended here as
        // well.
        if (m_painter.isActive()) {
            m_painter.end();
        }
        return bEnded;
    }

private:
    QPrinter& m_printer;
    QPainter m_painter;
    int m_nPages = 0;
    // Used for the error text only when no sheet was ever requested.
    ELanguage m_language = Labels::kEnglish;
    bool m_bFailed = false;
};

} // namespace

// The result comes from End alone, so a project that added no sheet returns false with the
// printer-not-ready text.
bool PrintProjectReport(QPrinter& printer, const CProject& project, ELanguage language,
                        QString* pError, const CReportExtras& extras) {
    SetReportLayout(printer);
    CPrinterSheets sheets(printer);
    AddProjectReport(sheets, project, language, {}, extras);
    return sheets.End(pError);
}

// An empty list is refused before the printer's layout is touched; the text is in English because
// there is no page to take a language from.
bool PrintReport(QPrinter& printer, const std::vector<CReportPage>& pages, QString* pError) {
    if (pages.empty()) {
        if (pError != nullptr) {
            *pError = QString::fromUtf8(ReportTexts::kNoPages.In(Labels::kEnglish));
        }
        return false;
    }
    SetReportLayout(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (pError != nullptr) {
            *pError = QString::fromUtf8(ReportTexts::kPrinterNotReady.In(pages.front().language));
        }
        return false;
    }
    // Pages are numbered from 1 as they are painted, and the drawable area is read from the
    // printer again for each page.
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.newPage();
        }
        PaintReportPage(painter, QSizeF(printer.width(), printer.height()), pages[i],
                        static_cast<int>(i) + 1);
    }
    return painter.end();
}
