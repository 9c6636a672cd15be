// Not a test: writes the customer summary of an example sizing for the README, as plain text,
// as its HTML rendered at a portrait page's width, and as the one-page report PDF:
//   summary_screenshot <summary.txt> <summary-html.png> <report.pdf> [english|spanish]
//                      [customer|office]
// customer: 150 IP phones, 4 analog phones and 24 trunk calls at +25 % growth; office: a
// 25-user office sized from its busy-hour traffic. The form holds what "Use this model" gives.
#include "core/CustomerSummary.h"
#include "core/SizingTarget.h"
#include "model/Recommendation.h"
#include "model/RequirementFit.h"
#include "report/ReportWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>

namespace {

CSizingRequest Example(bool bOffice) {
    CSizingRequest request;
    request.strCustomer = "Hotel Mirador";
    request.strPreparedBy = "Ana Ruiz, Orvane reseller";
    request.strReference = "Q-2026-0412";
    if (bOffice) {
        request.traffic.nUsers = 25;
        request.traffic.dErlangsPerUser = 0.15;
        request.traffic.dInternalShare = 0.2;
        request.traffic.dTrunkShare = 0.7;
        request.traffic.eModel = ETrafficModelPick::Auto;
        request.traffic.dGrade = 0.01;
        request.bTrafficEntered = true;
        const CTrafficChannels channels = ChannelsForTraffic(request.traffic);
        request.requirement.nIpPhones = 25;
        request.requirement.nTrunkCalls = channels.nTrunkCalls;
        request.requirement.nWanCalls = channels.nWanCalls;
        request.strSite = "Branch office, 25 users";
    } else {
        request.requirement.nIpPhones = 150;
        request.requirement.nAnalogPhones = 4;
        request.requirement.nTrunkCalls = 24;
        request.nMarginPercent = 25;
        request.strSite = "Head office, Norte";
        request.strNotes = "Two floors; the warehouse keeps its analog phones.";
    }
    return request;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <summary.txt> <summary-html.png> <report.pdf> [english|spanish] "
                     "[customer|office]\n",
                     argv[0]);
        return 2;
    }
    ELanguage language =
        argc > 4 && QByteArray(argv[4]) == "spanish" ? Labels::kSpanish : Labels::kEnglish;
    const CSizingRequest request = Example(argc > 5 && QByteArray(argv[5]) == "office");

    // The form as "Use this model" leaves it: the answer's model (the nearest when none
    // carries it), its keys and today's requirement.
    const CRequirementEvaluation e =
        EvaluateRequirement(request.requirement, request.nMarginPercent, request.traffic.dGrade);
    const CRecommendation r = Recommend(e);
    CCapacityModel model;
    model.StartUp();
    ApplySizingToModel(model, TargetForModel(e, r.Named()));

    const CReportPage page = ReportPageFor(model, request, language, QDate(2026, 12, 12));
    const CSiteResult site = SizeSite(page.request, nullptr);
    const CSizingSummary summary = CustomerSummary({page.model, language, &site});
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
    if (!WriteReportPdf(QString::fromLocal8Bit(argv[3]), {page}, &error,
                        QPageSize(QPageSize::A4))) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
