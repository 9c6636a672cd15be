// Not a test: writes the customer summary of an example sizing for the README, as plain text,
// as its HTML rendered at a portrait page's width, and as the one-page report PDF:
//   summary_screenshot <summary.txt> <summary-html.png> <report.pdf> [english|spanish]
#include "ui/form/LabelTexts.h"
#include "ui/form/MainFormBindings.h"
#include "ui/report/ReportWriter.h"
#include "ui/summary/CustomerSummary.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <summary.txt> <summary-html.png> <report.pdf> [english|spanish]\n",
                     argv[0]);
        return 2;
    }
    const int nLanguage = argc > 4 && QByteArray(argv[4]) == "spanish" ? 1 : 0;

    // Elvar as a reseller would size a branch office: 40 IP phones on the key of 32 ...
    CCapacityModel model;
    model.StartUp();
    for (const auto& [id, row] : {std::pair{1000, 4},
                                  {1010, 1},
                                  {1011, 40},
                                  {1017, 2},
                                  {1068, 2},
                                  {1025, 6},
                                  {1028, 10},
                                  {1015, 2},
                                  {1018, 2}}) {
        // As the form applies a pick: the list's new row, then its event.
        for (const MainFormBindings::ListBinding& binding : MainFormBindings::kLists) {
            if (binding.id == id && binding.event != nullptr) {
                (model.*binding.list).SetCurSel(row);
                (model.*binding.event)();
            }
        }
    }
    // ... for a requirement with 20 % growth that the chosen keys do not quite carry.
    CSizingRequest request;
    request.requirement = {36, 2, 2, 0, 6, 10, 1, 2, 2, 0, 0};
    request.nMarginPercent = 20;
    request.strSite = "Norte branch office";
    request.strNotes = "Two floors; the warehouse keeps its analog phones.";
    const auto labels = FormLabelTexts(model.m_listProduct.GetCurSel(), nLanguage);
    const CSizingSummary summary = CustomerSummary({model, labels, nLanguage, &request});

    QFile text(QString::fromLocal8Bit(argv[1]));
    if (!text.open(QIODevice::WriteOnly) || text.write(summary.text.toUtf8()) <= 0) {
        return 1;
    }

    QTextDocument doc;
    doc.setHtml(summary.html);
    doc.setTextWidth(680); // A4 less its margins at 96 dpi
    QImage image(QSize(700, int(doc.size().height()) + 20), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(10, 10);
        doc.drawContents(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        return 1;
    }

    QString error;
    if (!WriteReportPdf(QString::fromLocal8Bit(argv[3]),
                        {ReportPageFor(model, request, nLanguage, QDate(2026, 12, 12))}, &error,
                        QPageSize(QPageSize::A4))) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
