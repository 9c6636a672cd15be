/*
 * Writes report pages to a PDF file or sends them to a printer; both draw through PaintPages,
 * which paints every page in turn on a painter that has already begun. The PDF goes through a
 * QSaveFile, so the target is replaced only when commit succeeds. Every failure returns false,
 * with the reason in *pError where one is given.
 */
#include "ui/report/ReportWriter.h"

#include "ui/report/ReportTexts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Text for an empty page list, in the first page's language where there is a page.
QString NoPages(const std::vector<CReportPage>& pages) {
    return QString::fromUtf8(ReportTexts::kNoPages.In(pages.empty() ? 0 : pages.front().nLanguage));
}

// Left, top, right and bottom margins in millimetres, in the order QMarginsF takes them.
constexpr QMarginsF kMarginsMm(16, 14, 16, 14);

// Paints every page on a device that has begun; newPage moves to the next sheet.
template <typename Device>
void PaintPages(QPainter& painter, Device& device, const std::vector<CReportPage>& pages) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        PaintReportPage(painter, QSizeF(device.width(), device.height()), pages[i]);
    }
}

} // namespace

bool WriteReportPdf(const QString& path, const std::vector<CReportPage>& pages, QString* pError,
                    const QPageSize& pageSize) {
    // Each failure path returns through this lambda, so *pError is written only when a pointer was
    // passed.
    auto fail = [pError](const QString& why) {
        if (pError != nullptr) {
            *pError = why;
        }
        return false;
    };
    if (pages.empty()) {
        return fail(NoPages(pages));
    }
    // Fonts need the GUI application; without one Qt aborts in the font database.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return fail(
            QStringLiteral("a PDF needs a QGuiApplication (the offscreen platform will do)"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    {
        // The block ends the writer and its painter before commit, so both are done with the file
        // by the time it is renamed into place.
        QPdfWriter writer(&file);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(QString::fromUtf8(ReportTexts::kReportTitle.In(pages.front().nLanguage)));
        writer.setPageLayout(
            QPageLayout(pageSize, QPageLayout::Portrait, kMarginsMm, QPageLayout::Millimeter));
        // At 300 dots per inch the width and height that PaintPages reads are in these dots: on
        // A4, 210 mm less two 16 mm margins leaves 178 mm, which is 178 / 25.4 × 300, about 2102
        // dots.
        writer.setResolution(300);
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Cancelling makes the later commit impossible, so the existing target stays as it
            // was.
            file.cancelWriting();
            return fail(file.errorString());
        }
        PaintPages(painter, writer, pages);
        painter.end();
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}

// Unlike the PDF path, the printer keeps the page layout the user set up; nothing is changed on it
// here.
bool PrintReport(QPrinter& printer, const std::vector<CReportPage>& pages, QString* pError) {
    if (pages.empty()) {
        if (pError != nullptr) {
            *pError = NoPages(pages);
        }
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (pError != nullptr) {
            *pError = QString::fromUtf8(ReportTexts::kPrinterNotReady.In(pages.front().nLanguage));
        }
        return false;
    }
    PaintPages(painter, printer, pages);
    return painter.end();
}
