// The customer summary and the one-page report, from a model state without a form (as the
// command line makes them) and from the form's own entries.
#include "FormDriver.h"
#include "ModalRun.h"

#include "toolkit/SystemMenu.h"
#include "ui/form/LabelTexts.h"
#include "ui/form/MainFormBindings.h"
#include "ui/report/ReportEntries.h"
#include "ui/report/ReportWriter.h"
#include "ui/summary/CustomerSummary.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace drive;

namespace {

// Picks applied to a model as the user would make them: {control id, row}.
CCapacityModel ModelWith(const std::vector<std::pair<int, int>>& picks) {
    CCapacityModel model;
    model.StartUp();
    for (const auto& [id, row] : picks) {
        ApplyToModel(model, id, row);
    }
    return model;
}

// Elvar with 30 IP phones, 2 analog phones, 5 AA and 5 calls to the AA.
const std::vector<std::pair<int, int>> kElvarMix = {
    {1000, 4}, {1011, 30}, {1017, 2}, {1068, 5}, {1015, 5}};

CSizingSummary Summary(const CCapacityModel& model, int nLanguage,
                       const CSizingRequest* pRequest = nullptr) {
    const auto labels = FormLabelTexts(model.m_listProduct.GetCurSel(), nLanguage);
    return CustomerSummary({model, labels, nLanguage, pRequest});
}

CSizingRequest Requirement(int nIp, int nTrunk, int nWan, int nAaCalls, int nMargin = 0) {
    CSizingRequest request;
    request.requirement.nIpPhones = nIp;
    request.requirement.nTrunkCalls = nTrunk;
    request.requirement.nWanCalls = nWan;
    request.requirement.nAaCalls = nAaCalls;
    request.requirement.nAa = nAaCalls; // each AA instance takes one call
    request.nMarginPercent = nMargin;
    return request;
}

QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString PdfText(const QString& path, int nPage) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                     QString::number(nPage), QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(20000);
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Both tools lay out lines differently from ours: compare words with spaces collapsed.
QString Words(QString text) {
    return text.simplified();
}

} // namespace

TEST(CustomerSummary, StartsWithTheVerdictForEveryKindOfSizing) {
    const CCapacityModel elvar = ModelWith(kElvarMix);
    const CSizingRequest fits = Requirement(20, 4, 4, 5);
    // 46 calls plus 5 calls to the AA: 52 of Elvar's 45; 60 IP phones need a key.
    const CSizingRequest tooMany = Requirement(60, 8, 38, 5);
    // 40 IP phones: Elvar's 32 basic ones need the key of 32.
    const CSizingRequest needsKey = Requirement(40, 0, 0, 0);
    const CSizingRequest noModel = Requirement(2000, 0, 0, 0);
    const CSizingRequest withMargin = Requirement(20, 4, 0, 0, 50);
    struct Case {
        const CSizingRequest* pRequest;
        int nLanguage;
        const char* verdict;
    };
    const Case cases[] = {
        {nullptr, 0, "Elvar (no keys) carries the chosen mix. It is the smallest model that fits."},
        {nullptr, 1,
         "Elvar (sin llaves) admite la combinación elegida. Es el menor modelo que lo cumple."},
        {&fits, 0, "Elvar (no keys) fits the requirement. It is the smallest model that fits."},
        {&tooMany, 0,
         "Elvar (no keys) does not fit the requirement: IP phones: 60 of 32 (and 1 more). Smallest "
         "model that fits: Ivrel (IP phone key 32)."},
        {&tooMany, 1,
         "Elvar (sin llaves) no cumple el requisito: teléfonos IP: 60 de 32 (y 1 más). Menor "
         "modelo "
         "que lo cumple: Ivrel (llave de teléfonos IP 32)."},
        {&needsKey, 0,
         "Elvar (no keys) fits the requirement only with IP phone key 32. It is the smallest model "
         "that fits."},
        {&noModel, 0,
         "Elvar (no keys) does not fit the requirement: extension pool: 2000 of 200 (and 1 more). "
         "No "
         "model fits."},
        {&withMargin, 0,
         "Elvar (no keys) fits the requirement. It is the smallest model that fits."},
        {&withMargin, 1,
         "Elvar (sin llaves) cumple el requisito. Es el menor modelo que lo cumple."},
    };
    for (const Case& c : cases) {
        const CSizingSummary summary = Summary(elvar, c.nLanguage, c.pRequest);
        EXPECT_EQ(FirstLine(summary.text), QString::fromUtf8(c.verdict));
        EXPECT_TRUE(summary.html.contains(QString::fromUtf8(c.verdict).toHtmlEscaped()))
            << c.verdict;
    }
    // The margin grows the requirement before it is fitted: 30 IP phones, 6 trunk calls.
    EXPECT_TRUE(Summary(elvar, 0, &withMargin)
                    .text.contains(QStringLiteral(
                        "Requirement with 50 % margin: 30 IP phones, 6 trunk calls\n")));
}

TEST(CustomerSummary, SaysBudgetsWithUnitsAndTheFootnoteInBothLanguages) {
    const CCapacityModel elvar = ModelWith(kElvarMix);
    // 15 trunk and WAN calls and 5 calls to the AA at 1.2: 21 of 45 calls; 4 + 1.2 x 3 = 7.6.
    const CSizingRequest request = Requirement(20, 4, 0, 3);
    const QString english = Summary(elvar, 0, &request).text;
    const QString spanish = Summary(elvar, 1, &request).text;
    for (const char* line : {"  Calls (a call to the AA counts 1.2): 7.6 of 45 calls (17 %)\n",
                             "  IP phone licences: 20 of 32 IP phones (63 %)\n",
                             "  Avg. User\u2019s Memory (KB): ", "(G.711 Codec): 420 kbit/s\n",
                             "Max Calls/Fax Sessions/Subscriptions*\n",
                             "\n* Maximum numbers may not be available simultaneously\n",
                             "210 bytes \u00d7 50 packets/s \u00d7 8 / 1000 = 84 kbit/s"}) {
        EXPECT_TRUE(english.contains(QString::fromUtf8(line))) << line << "\n"
                                                               << english.toStdString();
    }
    // A caption that names its unit is not followed by it again.
    EXPECT_FALSE(english.contains(QStringLiteral(" KB\n"))) << english.toStdString();
    for (const char* line :
         {"  Llamadas (una llamada al AA cuenta 1,2): 7,6 de 45 llamadas (17 %)\n",
          "Maximo Llamadas/FAX/Subscripciones*\n", "Cumple", "Llaves mínimas",
          "\n* Las capacidades maximas indicadas"}) {
        EXPECT_TRUE(spanish.contains(QString::fromUtf8(line))) << line << "\n"
                                                               << spanish.toStdString();
    }
    // Busy-hour traffic says what it asks of the trunk and the WAN.
    CSizingRequest busy = request;
    busy.traffic.nUsers = 100;
    busy.traffic.dTrunkShare = 0.5;
    const CTrafficChannels channels = ChannelsForTraffic(busy.traffic);
    EXPECT_TRUE(Summary(elvar, 0, &busy)
                    .text.contains(
                        QStringLiteral(
                            "Busy hour: 100 users at 0.10 E each; trunk 5.00 E needs %1 calls, WAN "
                            "5.00 E needs %1 calls, at 1 % loss.\n")
                            .arg(channels.nTrunkCalls)));
    // An over-full budget says by how much, not a percentage above 100.
    const CSizingRequest over = Requirement(60, 8, 38, 5);
    EXPECT_TRUE(
        Summary(elvar, 0, &over).text.contains(QStringLiteral("52 of 45 calls: over by 7\n")));
    // Short enough for an e-mail.
    EXPECT_LT(english.count(QLatin1Char('\n')), 80);
}

// A site is one line whatever it holds: its controls and line breaks show escaped in the
// clipboard's text, its HTML and the PDF, so it cannot forge a line under another. Notes keep
// their lines, set apart (indented, their own paragraph, their own box), other controls escaped.
TEST(CustomerSummary, HostileSiteStaysOneLineAndNotesStayTheirBlock) {
    CSizingRequest request = Requirement(20, 4, 0, 3);
    request.strSite = "Evil\x1b[2J\nVerdict: <b>forged</b>\r";
    request.strNotes = "Two floors\r\nwarehouse\x07 & <yard>\n\n";
    const CSizingSummary summary = Summary(ModelWith(kElvarMix), 0, &request);
    const QString site = QStringLiteral("Site: Evil\\x1b[2J\\nVerdict: <b>forged</b>\\r");
    EXPECT_TRUE(summary.text.contains(QLatin1Char('\n') + site + QLatin1Char('\n')))
        << summary.text.toStdString();
    EXPECT_TRUE(summary.text.contains(
        QStringLiteral("\nNotes: Two floors\n  warehouse\\x07 & <yard>\nRequirement: ")))
        << summary.text.toStdString();
    EXPECT_TRUE(summary.html.contains(site.toHtmlEscaped())) << summary.html.toStdString();
    EXPECT_TRUE(summary.html.contains(
        QStringLiteral("<p>Notes: Two floors<br>warehouse\\x07 &amp; &lt;yard&gt;</p>")))
        << summary.html.toStdString();
    for (const QString& out : {summary.text, summary.html}) {
        EXPECT_FALSE(out.contains(QChar(0x1b)) || out.contains(QChar(0x07)) ||
                     out.contains(QLatin1Char('\r')));
    }
    EXPECT_FALSE(summary.html.contains(QStringLiteral("<b>forged")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evil.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, {ReportPageFor(ModelWith(kElvarMix), request, 0)}, &error,
                               QPageSize(QPageSize::A4)))
        << error.toStdString();
    const QString text = PdfText(path, 1);
    EXPECT_TRUE(Words(text).contains(site)) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Notes: Two floors *\n *warehouse\\\\x07 & <yard>"))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x1b)) || text.contains(QChar(0x07)));
}

TEST(CustomerSummary, ModelTableHasFewColumnsAndWrapsNoWordOnAPortraitPage) {
    const CSizingRequest tooMany = Requirement(60, 8, 38, 5);
    for (int nLanguage : {0, 1}) {
        const CSizingSummary summary = Summary(ModelWith(kElvarMix), nLanguage, &tooMany);
        QTextDocument doc;
        doc.setHtml(summary.html);
        // A4 less 2 × 2 cm at 96 dpi, in the application's default font.
        doc.setTextWidth((210.0 - 40.0) / 25.4 * 96.0);
        QTextTable* pModels = nullptr;
        for (QTextFrame* pFrame : doc.rootFrame()->childFrames()) {
            auto* pTable = qobject_cast<QTextTable*>(pFrame);
            if (pTable != nullptr && pTable->rows() == 10) {
                pModels = pTable;
            }
        }
        ASSERT_NE(pModels, nullptr);
        EXPECT_LE(pModels->columns(), 5);
        for (int r = 0; r < pModels->rows(); ++r) {
            for (int c = 0; c < pModels->columns(); ++c) {
                const QTextBlock block = pModels->cellAt(r, c).firstCursorPosition().block();
                EXPECT_LE(block.layout()->lineCount(), 1)
                    << "row " << r << " column " << c << ": " << block.text().toStdString();
            }
        }
    }
}

TEST(Report, PageSizeFollowsTheLocale) {
    const std::pair<const char*, QPageSize::PageSizeId> cases[] = {
        {"en_US", QPageSize::Letter}, {"es_MX", QPageSize::Letter}, {"en_CA", QPageSize::Letter},
        {"es_ES", QPageSize::A4},     {"en_GB", QPageSize::A4},     {"de_DE", QPageSize::A4},
        {"C", QPageSize::A4},
    };
    for (const auto& [name, size] : cases) {
        EXPECT_EQ(ReportPageSize(QLocale(QString::fromLatin1(name))).id(), size) << name;
    }
}

TEST(Report, OnePagePerSiteWithSelectableTextInBothLanguages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sites.pdf"));
    CSizingRequest north = Requirement(60, 8, 38, 5);
    north.strSite = "Norte";
    CSizingRequest south = Requirement(20, 4, 0, 3);
    south.strSite = "Sur";
    // Notes far longer than a page still leave one page.
    south.strNotes = std::string(5000, 'x');
    const QDate date(2026, 12, 12);
    const CCapacityModel elvar = ModelWith(kElvarMix);
    const std::vector<CReportPage> pages = {ReportPageFor(elvar, north, 0, date),
                                            ReportPageFor(elvar, south, 1, date)};
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, pages, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    EXPECT_EQ(PdfPages(path), 2);

    const QString first = Words(PdfText(path, 1));
    const QString second = Words(PdfText(path, 2));
    for (const char* words :
         {"Orvane_Calc sizing report", "Site: Norte", "December 12, 2026",
          "Elvar (no keys) does not fit the requirement", "Ivrel", "52 of 45 calls: over by 7",
          "Max MWI/BLF Subscriptions (Recommended): 650",
          "Maximum numbers may not be available simultaneously", "kbit/s", "First limit missed"}) {
        EXPECT_TRUE(first.contains(QString::fromUtf8(words))) << words << "\n"
                                                              << first.toStdString();
    }
    for (const char* words :
         {"Informe de dimensionamiento", "Sitio: Sur", "12 de diciembre de 2026",
          "Elvar (sin llaves) cumple el requisito", "Primer límite superado", "Memoria y tráfico",
          "7,6 de 45 llamadas"}) {
        EXPECT_TRUE(second.contains(QString::fromUtf8(words))) << words << "\n"
                                                               << second.toStdString();
    }
}

TEST(Report, AFailedWriteSaysWhyAndLeavesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
    QString error;
    EXPECT_FALSE(WriteReportPdf(path, {ReportPageFor(ModelWith({}), {}, 0)}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(WriteReportPdf(dir.filePath(QStringLiteral("none.pdf")), {}, &error));
    EXPECT_EQ(error, QStringLiteral("there is no page to write"));
}

TEST(Report, TheFormExportsItsSizingAndPrintsFromCtrlP) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        for (const auto& [id, row] : kElvarMix) {
            PickRow(List(dlg, id), row);
        }
        PickRow(List(dlg, MainFormBindings::kLanguageId), 1);
        auto* pReport = dlg.findChild<CReportEntries*>();
        ASSERT_NE(pReport, nullptr);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(pReport->ExportPdfTo(path));
        EXPECT_EQ(PdfPages(path), 1);
        const QString text = Words(PdfText(path, 1));
        EXPECT_TRUE(
            text.contains(QStringLiteral("Elvar (sin llaves) admite la combinación elegida")))
            << text.toStdString();

        // The entries follow the label language.
        QStringList entries;
        for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
            entries << action->text();
        }
        EXPECT_TRUE(entries.contains(QStringLiteral("Im&primir...\tCtrl+P")));
        EXPECT_TRUE(entries.contains(QStringLiteral("&Exportar PDF...")));

        bool bPrintDialog = false;
        std::function<void()> answer = [&] {
            if (auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                bPrintDialog = true;
                pDialog->reject();
                return;
            }
            QTimer::singleShot(20, answer);
        };
        QTimer::singleShot(0, answer);
        QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bPrintDialog; }, 5000));
        dlg.EndDialog(CForm::kCancel);
    });
}
