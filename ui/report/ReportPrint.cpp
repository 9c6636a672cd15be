#include "ui/report/ReportPrint.h"

#include "ui/report/ReportTexts.h"

#include <QPainter>
#include <QPrinter>

bool PrintReport(QPrinter& printer, const std::vector<CReportPage>& pages, QString* pError) {
    if (pages.empty()) {
        if (pError != nullptr) {
            *pError = QString::fromUtf8(ReportTexts::kNoPages.In(0));
        }
        return false;
    }
    // The paper and the printer are the user's; the page's margins are the report's, as
    // when it is exported, whatever the printer's own defaults.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    printer.setPageMargins(ReportMarginsMm(), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (pError != nullptr) {
            *pError = QString::fromUtf8(ReportTexts::kPrinterNotReady.In(pages.front().nLanguage));
        }
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.newPage();
        }
        PaintReportPage(painter, QSizeF(printer.width(), printer.height()), pages[i],
                        static_cast<int>(i) + 1);
    }
    return painter.end();
}
