// The report through the form's entries and onto a printer: the printed pages are the
// exported ones, and the form exports and prints its own sizing.
#include "FormDriver.h"
#include "ModalRun.h"

#include "core/Verdict.h"
#include "report/ProjectReport.h"
#include "report/ReportWriter.h"
#include "tests/core/ProjectFixture.h"
#include "tests/core/SummaryFixture.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/MainFormBindings.h"
#include "ui/report/ReportEntries.h"
#include "ui/report/ReportPrint.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace drive;

namespace {

struct CWordBox {
    QString text;
    // Coordinates come straight from pdftotext's xMin/yMin/xMax/yMax attributes.
    QRectF box; // in points, from the page's top left
};

// One page as pdftotext reports it. The words keep the order pdftotext gives, and the first test
// compares two pages word by word by index.
struct CPdfPageWords {
    // Stays default-constructed when no page tag matches. The right and bottom margin checks are
    // then made against a negative width or height.
    QSizeF size;
    std::vector<CWordBox> words;
};

// The first page's words with their boxes, as pdftotext -bbox gives them.
CPdfPageWords PdfWords(const QString& path) {
    // Runs the external pdftotext on the first page only (-f 1 -l 1) and writes its HTML to
    // standard output ("-").
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                     QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    // Waits up to 20 s. Whatever was written by then is read, so a tool that fails gives a page
    // with no words, and the word-count assertion stops the test.
    pdftotext.waitForFinished(20000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    CPdfPageWords page;
    // The page's width and height, in points, from its page tag.
    const auto size =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""))
            .match(html);
    if (size.hasMatch()) {
        page.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    }
    // Attributes must appear in this order. The text group stops at the first '<'.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The box spans the two corners. xMin 42.5, yMin 60, xMax 80, yMax 71 gives a box 37.5 pt
        // wide and 11 pt tall.
        page.words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return page;
}

} // namespace

// A page a customer can keep: its fields on it, one page however long the site and the
// notes, and the same margins of 15 mm or more whether it was printed to a file or exported.
TEST(Report, PrintAndExportGiveTheSamePageWithinItsMargins) {
    // 15 mm in points: 15 / 25.4 × 72 ≈ 42.52 pt.
    constexpr double kMinMarginPt = 15.0 / 25.4 * 72.0;
    // The same page in each label language. Labels and the busy-hour line change with it.
    for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
        CSizingRequest request = Requirement(150, 24, 10, 4, 25);
        request.requirement.nAnalogPhones = 4;
        request.strCustomer = "Hotel Mirador";
        request.strPreparedBy = "R. Ibáñez";
        request.strReference = "Q-2026-0412";
        // The phrase is repeated six times and cut to 200 characters, so a long site name must
        // still fit on one page.
        request.strSite = QString::fromUtf8("Centro de distribución Norte, nave ")
                              .repeated(6)
                              .left(200)
                              .toStdString();
        // 400 note lines. A line break follows each third one (i = 0, 3, …, 399), which gives 134
        // breaks.
        for (int i = 0; i < 400; ++i) {
            request.strNotes += "Line " + std::to_string(i) + " of the notes, rather long. ";
            request.strNotes += i % 3 == 0 ? "\n" : "";
        }
        request.traffic.nUsers = 154;
        request.bTrafficEntered = true;
        // A fixed date keeps the page's text the same on every run.
        const CReportPage page = ReportPageFor(ElvarMix(), request, language, QDate(2026, 12, 12));

        QTemporaryDir dir;
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        QString error;
        ASSERT_TRUE(WriteReportPdf(exported, {page}, &error, QPageSize(QPageSize::A4)))
            << error.toStdString();
        // Printing to a PDF file lets pdftotext read the printed page like the exported one.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_TRUE(PrintReport(printer, {page}, &error)) << error.toStdString();

        const CPdfPageWords a = PdfWords(exported);
        const CPdfPageWords b = PdfWords(printed);
        for (const QString& path : {exported, printed}) {
            EXPECT_EQ(PdfPages(path), 1) << path.toStdString();
        }
        // Over 100 words shows the page was actually read. Equal counts let the loop pair word i
        // with word i.
        ASSERT_GT(a.words.size(), 100u);
        ASSERT_EQ(a.words.size(), b.words.size());
        QRectF used;
        // Each word must match in text and lie within 1 pt of its place. `used` grows to the union
        // of the exported page's word boxes.
        for (size_t i = 0; i < a.words.size(); ++i) {
            EXPECT_EQ(a.words[i].text, b.words[i].text) << i;
            EXPECT_NEAR(a.words[i].box.left(), b.words[i].box.left(), 1.0) << i;
            EXPECT_NEAR(a.words[i].box.top(), b.words[i].box.top(), 1.0) << i;
            // `used` is null before the first word, so it takes that box as it is.
            used = used.isNull() ? a.words[i].box : used.united(a.words[i].box);
        }
        // On A4 (about 595 × 842 pt), the used area must lie between 42.52 pt and about 552.8 pt
        // across, and end by about 799.4 pt down.
        EXPECT_GE(used.left(), kMinMarginPt);
        EXPECT_GE(used.top(), kMinMarginPt);
        EXPECT_LE(used.right(), a.size.width() - kMinMarginPt);
        EXPECT_LE(used.bottom(), a.size.height() - kMinMarginPt);
        // The footer sits at the foot of the page, not right under the text.
        EXPECT_GT(used.bottom(), a.size.height() - 2 * kMinMarginPt);

        // The site is checked only by its first phrase, since the full value is cut and repeated.
        const QString text = Words(PdfText(exported, 1));
        for (const char* field : {"Hotel Mirador", "R. Ibáñez", "Q-2026-0412",
                                  "Centro de distribución Norte", "Line 0 of the notes"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field;
        }
        // 154 users come from the traffic entered above. The line is expected in the loop's
        // language.
        EXPECT_TRUE(text.contains(language == Labels::kEnglish
                                      ? QStringLiteral("Busy hour: 154 users")
                                      : QStringLiteral("Hora cargada: 154 usuarios")))
            << text.toStdString();
    }
}

// A project printed gives the exported pages in the same order.
TEST(Report, AProjectPrintedIsTheProjectExported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.pdf"));
    // This project yields five exported pages, as the next assertion requires.
    const CProject project = HubWithThreeBranches();
    QString error;
    ASSERT_TRUE(
        WriteProjectReport(path, project, Labels::kEnglish, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    // The export's page count and first-page words are the reference for the printed copy.
    ASSERT_EQ(PdfPages(path), 5);
    const QString first = Words(PdfText(path, 1));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(PrintProjectReport(printer, project, Labels::kEnglish, &error))
        << error.toStdString();
    EXPECT_EQ(PdfPages(printed), 5);
    // Only page 1 is compared word for word. The other pages are only counted.
    EXPECT_EQ(Words(PdfText(printed, 1)), first);
}

TEST(Report, TheFormExportsItsSizingAndPrintsFromCtrlP) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        // Elvar with 30 IP phones, 2 analog phones, 5 AA and 5 calls to the AA.
        const std::pair<int, int> kElvarPicks[] = {
            {1000, 4}, {1011, 30}, {1017, 2}, {1068, 5}, {1015, 5}};
        // Each pair is a list's control id and the row picked in it.
        for (const auto& [id, row] : kElvarPicks) {
            PickRow(List(dlg, id), row);
        }
        // Row 1 of the language list. The checks below expect Spanish text.
        PickRow(List(dlg, MainFormBindings::kLanguageId), 1);
        auto* pReport = dlg.findChild<CReportEntries*>();
        ASSERT_NE(pReport, nullptr);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(pReport->ExportPdfTo(path));
        EXPECT_EQ(PdfPages(path), 1);
        // The verdict sentence is built from the same page model the entries export. It must
        // appear on the page in Spanish.
        const QString text = Words(PdfText(path, 1));
        EXPECT_TRUE(text.contains(Words(Verdict::Sentence(
            EvaluateRequirement(MixOf(pReport->CurrentPage().model), 0, 0.01), Labels::kSpanish))))
            << text.toStdString();

        // The entries follow the label language.
        QStringList entries;
        // The system menu's entries, whose captions must follow the chosen language, shortcut
        // after a tab.
        for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
            entries << action->text();
        }
        EXPECT_TRUE(entries.contains(QStringLiteral("Im&primir...\tCtrl+P")));
        EXPECT_TRUE(entries.contains(QStringLiteral("&Exportar PDF...")));

        // Ctrl+P opens a modal print dialog that would block the test. `answer` polls every 20 ms
        // for the active modal widget and rejects it once it is a QPrintDialog.
        bool bPrintDialog = false;
        std::function<void()> answer = [&] {
            if (auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                bPrintDialog = true;
                pDialog->reject();
                return;
            }
            QTimer::singleShot(20, answer);
        };
        // Scheduled before the key click, so it runs inside the print dialog's own event loop.
        QTimer::singleShot(0, answer);
        QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);
        // Waits up to 5 s for the print dialog to have been seen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bPrintDialog; }, 5000));
        dlg.EndDialog(CForm::kCancel);
    });
}
