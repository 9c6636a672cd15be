// The customer summary as the window copies it and the command line writes it, from a model
// state and a request without a form.
#include "tests/core/SummaryFixture.h"

#include "core/CustomerSummary.h"
#include "core/Verdict.h"
#include "report/ReportWriter.h"
#include "tests/model/RandomMix.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace {

CSizingSummary Summary(const CCapacityModel& model, ELanguage language,
                       const CSizingRequest* pRequest = nullptr) {
    if (pRequest == nullptr) {
        return CustomerSummary({model, language});
    }
    const CSiteResult site = SizeSite(*pRequest, nullptr);
    return CustomerSummary({model, language, &site});
}

QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0);
}

} // namespace

// The answer is said once: the summary's first line and the report's headline are the
// verdict sentence, whatever the requirement, the margin and the form's model.
TEST(CustomerSummary, FirstLineAndReportHeadlineAreTheVerdictSentence) {
    std::mt19937_64 rng(19);
    const int32_t kMargins[] = {0, 10, 25, 50, 7, 100};
    for (int i = 0; i < 120; ++i) {
        CSizingRequest request;
        request.requirement = RandomMix(rng, i % 3 == 0 ? 400 : 60);
        request.nMarginPercent = kMargins[rng() % std::size(kMargins)];
        const ELanguage language = Labels::FromRow(i % 2);
        const int nFormModel = static_cast<int>(rng() % kProductCount);
        const CCapacityModel model = ModelWith({Product(nFormModel)});
        const QString sentence = Verdict::Sentence(
            EvaluateRequirement(request.requirement, request.nMarginPercent, 0.01), language);
        const CSizingSummary summary = Summary(model, language, &request);
        ASSERT_EQ(FirstLine(summary.text), sentence) << i;
        ASSERT_TRUE(summary.html.contains(QStringLiteral("<b>") + sentence.toHtmlEscaped())) << i;
        ASSERT_EQ(ReportHeadline(ReportPageFor(model, request, language)), sentence) << i;
    }
    // Without a request, the form's mix is the requirement.
    const CCapacityModel elvar = ElvarMix();
    EXPECT_EQ(FirstLine(Summary(elvar, Labels::kSpanish).text),
              Verdict::Sentence(EvaluateRequirement(MixOf(elvar), 0, 0.01), Labels::kSpanish));
}

// The customers the answer was made for: a requirement no model carries at +25 %, and an
// office that fits only without room to grow.
TEST(CustomerSummary, SaysTodayBesideTheGrownAndSellsOnlyTheSizingsConfiguration) {
    CSizingRequest customer;
    customer.requirement.nIpPhones = 150;
    customer.requirement.nAnalogPhones = 4;
    customer.requirement.nTrunkCalls = 24;
    customer.nMarginPercent = 25;
    const QString text = Summary(ElvarMix(), Labels::kEnglish, &customer).text;
    // The form holds another customer's Elvar: nothing of it reaches the page.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "No model carries it. Ivrel comes nearest: it misses FXS ports (needs 4, has 2).\n\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("form"))) << text.toStdString();
    for (const char* line :
         {"Requirement, with a growth margin of 25 %: 150 IP phones (188 at +25 %), 4 analog "
          "phones (5 at +25 %), 24 trunk calls (30 at +25 %)\n",
          "Budgets in use on Ivrel with IP phone licence 160, at +25 %\n",
          "  FXS ports: 5 of 2 ports: over by 3\n", "  Trunk channels: 30 of 30 channels (100 %)\n",
          "  Ivrel (nearest)  misses FXS ports (needs 4, has 2)\n",
          "  Elvar            misses an IP phone licence for 118 phones (the largest is 64) (and "
          "2 more)\n",
          "\nCapacities of Ivrel with IP phone licence 160\n",
          "  MWI/BLF subscriptions (recommended): 1000\n"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    }

    CSizingRequest office;
    office.requirement.nIpPhones = 25;
    office.requirement.nTrunkCalls = 8;
    office.requirement.nWanCalls = 5;
    const QString spanish = Summary(ModelWith({Product(4)}), Labels::kSpanish, &office).text;
    EXPECT_TRUE(spanish.startsWith(QString::fromUtf8(
        "Elvar lo admite. Canales troncales 8 de 8: sin margen para crecer. Fosk lo admite con "
        "margen para crecer.\n\n")))
        << spanish.toStdString();
    // Keys are named only where a model fits.
    const QString english = Summary(ModelWith({Product(4)}), Labels::kEnglish, &office).text;
    EXPECT_TRUE(
        english.contains(QStringLiteral("\n  Avlo                 misses an IP phone licence "
                                        "for 17 phones (the largest is 8) (and 2 more)\n")))
        << english.toStdString();
    EXPECT_FALSE(english.contains(QRegularExpression(QStringLiteral("misses[^\n]*licence \\d"))))
        << english.toStdString();
}

// Busy-hour traffic is an input only where the user gave it, with its Erlangs kept to three
// significant figures.
TEST(CustomerSummary, BusyHourOnlyWhenEnteredWithThreeSignificantFigures) {
    CSizingRequest request = Requirement(20, 4, 0, 3);
    request.traffic.nUsers = 154;
    EXPECT_FALSE(
        Summary(ElvarMix(), Labels::kEnglish, &request).text.contains(QStringLiteral("Busy")));
    request.traffic.nUsers = 25;
    request.traffic.dErlangsPerUser = 0.008108;
    request.bTrafficEntered = true;
    const CTrafficChannels channels = ChannelsForTraffic(request.traffic);
    const QString english = Summary(ElvarMix(), Labels::kEnglish, &request).text;
    const QString line =
        QStringLiteral("Busy hour: 25 users at 0.00811 E each; 0 % internal, 100 % trunk, 0 % WAN; "
                       "trunk 0.203 E needs %1 calls, WAN 0 E needs 0 calls, at 1 % loss. Trunk by "
                       "Erlang B (chosen).")
            .arg(channels.nTrunkCalls);
    EXPECT_TRUE(english.contains(line + QLatin1Char('\n'))) << english.toStdString();
    EXPECT_TRUE(Summary(ElvarMix(), Labels::kSpanish, &request)
                    .text.contains(QStringLiteral("25 usuarios de 0,00811 E cada uno")));

    // The office of 25 users on the phone 9 minutes each in the busy hour, 20 % internal, 70 % out
    // over the trunk: the model the users per channel choose, and why, in both languages.
    request.traffic.dErlangsPerUser = 0.15;
    request.traffic.dInternalShare = 0.2;
    request.traffic.dTrunkShare = 0.7;
    request.traffic.eModel = ETrafficModelPick::Auto;
    EXPECT_TRUE(Summary(ElvarMix(), Labels::kEnglish, &request)
                    .text.contains(QStringLiteral(
                        "Busy hour: 25 users at 0.15 E each; 20 % internal, 70 % trunk, 10 % WAN; "
                        "trunk 2.63 E needs 7 calls, WAN 0.375 E needs 3 calls, at 1 % loss. Trunk "
                        "and WAN by Engset, as 25 users are fewer than 10 per channel (8 and 3 by "
                        "Erlang B). Internal calls (0.75 E) need no channel.\n")))
        << Summary(ElvarMix(), Labels::kEnglish, &request).text.toStdString();
    // Given as minutes a month over working days: said as given, with the Erlangs it makes.
    request.traffic.eGiven = ETrafficGiven::MinutesPerMonth;
    request.traffic.dMinutes = 1050;
    request.traffic.nWorkingDays = 21;
    EXPECT_TRUE(
        Summary(ElvarMix(), Labels::kSpanish, &request)
            .text.contains(QStringLiteral(
                "Hora cargada: 25 usuarios de 0,142 E cada uno (1050 minutos por usuario al "
                "mes en 21 días laborables, el 17 % en la hora cargada); 20 % internas, "
                "70 % troncales, 10 % WAN;")))
        << Summary(ElvarMix(), Labels::kSpanish, &request).text.toStdString();

    // One call is said in the singular.
    CSizingRequest one = Requirement(1, 0, 0, 0);
    one.traffic.nUsers = 1;
    one.traffic.dErlangsPerUser = 0.005;
    one.bTrafficEntered = true;
    EXPECT_TRUE(
        Summary(ElvarMix(), Labels::kEnglish, &one)
            .text.contains(QStringLiteral("trunk 0.005 E needs 1 call, WAN 0 E needs 0 calls")))
        << Summary(ElvarMix(), Labels::kEnglish, &one).text.toStdString();
    EXPECT_TRUE(Summary(ElvarMix(), Labels::kSpanish, &one)
                    .text.contains(QStringLiteral("troncal 0,005 E necesita 1 llamada,")));

    const std::pair<double, const char*> figures[] = {
        {0.008108, "0.00811"}, {0.15, "0.15"},   {15.4, "15.4"}, {0.1, "0.1"},
        {154.04, "154"},       {1540.4, "1540"}, {0.0, "0"},     {0.0009996, "0.001"}};
    for (const auto& [d, text] : figures) {
        EXPECT_EQ(Verdict::Erlangs(d, Labels::kEnglish), QString::fromLatin1(text)) << d;
    }
}

// One of a thing is said in the singular, in both languages: a budget of one channel, one
// user, one busy-hour call of one minute, one working day.
TEST(CustomerSummary, OneIsSaidInTheSingularInBothLanguages) {
    CSizingRequest byCalls = Requirement(1, 1, 0, 0);
    byCalls.traffic.nUsers = 1;
    byCalls.traffic.bByCalls = true;
    byCalls.traffic.dCallsPerUser = 1;
    byCalls.traffic.dMinutesPerCall = 1;
    byCalls.traffic.eModel = ETrafficModelPick::Auto;
    byCalls.bTrafficEntered = true;
    CSizingRequest byMonth = byCalls;
    byMonth.traffic.bByCalls = false;
    byMonth.traffic.eGiven = ETrafficGiven::MinutesPerMonth;
    byMonth.traffic.dMinutes = 1;
    byMonth.traffic.nWorkingDays = 1;
    const struct {
        const CSizingRequest* pRequest;
        ELanguage language;
        const char* words;
    } kRows[] = {
        // Avlo, the answer, has one trunk channel.
        {&byCalls, Labels::kEnglish, "  Trunk channels: 1 of 1 channel (100 %)\n"},
        {&byCalls, Labels::kSpanish, "  Canales troncales: 1 de 1 canal (100 %)\n"},
        {&byCalls, Labels::kEnglish,
         "Busy hour: 1 user at 0.0167 E each (1 busy-hour call of 1 minute per user);"},
        {&byCalls, Labels::kSpanish,
         "Hora cargada: 1 usuario de 0,0167 E cada uno (1 llamada de 1 minuto por usuario en la "
         "hora cargada);"},
        {&byCalls, Labels::kEnglish, "Trunk by Engset, as 1 user is fewer than 10 per channel"},
        {&byCalls, Labels::kSpanish,
         "Troncales con Engset, porque 1 usuario es menos de 10 por canal"},
        {&byMonth, Labels::kEnglish,
         "(1 minute per user a month over 1 working day, 17 % of them in the busy hour)"},
        {&byMonth, Labels::kSpanish,
         "(1 minuto por usuario al mes en 1 día laborable, el 17 % en la hora cargada)"},
    };
    for (const auto& row : kRows) {
        const QString text = Summary(ModelWith({}), row.language, row.pRequest).text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.words))) << row.words << "\n"
                                                                 << text.toStdString();
    }
}

// The page names its figures in its own words, accented in Spanish, whichever model the form
// holds: none of the form's captions (written for the form, unaccented) reaches it.
TEST(CustomerSummary, SpanishPageUsesItsOwnWordsNotTheFormsCaptions) {
    const char* const kFormWords[] = {"Telefono",       "Analogo",    "Analoga", "Basico",
                                      "Grabacion",      "Extension ", "Linea",   "Trafico",
                                      "Maximo",         "Codec",      "RSDI",    "Combinacion",
                                      "Subscripciones", "Con Llave",  "(MB)",    "(KB)"};
    CSizingRequest request = Requirement(20, 4, 2, 3);
    for (int nProduct = 0; nProduct < kProductCount; ++nProduct) {
        request.chosen = CConfiguration{nProduct, 0, 0, 0, 0};
        const CSizingSummary summary =
            Summary(ModelWith({Product(nProduct)}), Labels::kSpanish, &request);
        for (const QString& page : {summary.text, summary.html}) {
            for (const char* word : kFormWords) {
                EXPECT_FALSE(page.contains(QLatin1String(word), Qt::CaseInsensitive))
                    << nProduct << ": " << word << "\n"
                    << page.toStdString();
            }
            EXPECT_TRUE(page.contains(QString::fromUtf8("Teléfonos IP sin licencia"))) << nProduct;
        }
    }
    request.chosen = CConfiguration{1, 0, 0, 0, 0};
    EXPECT_TRUE(Summary(ModelWith({Product(1)}), Labels::kSpanish, &request)
                    .text.contains(QStringLiteral("Puertos troncales (RDSI): ")));
    EXPECT_TRUE(Summary(ModelWith({Product(1)}), Labels::kEnglish, &request)
                    .text.contains(QStringLiteral("Trunk ports (ISDN): ")));
}

// A site is one line whatever it holds: its controls and line breaks show escaped in the
// clipboard's text, its HTML and the PDF, so it cannot forge a line under another. Notes keep
// their lines, set apart (indented, their own paragraph, their own box), other controls escaped.
TEST(CustomerSummary, HostileSiteStaysOneLineAndNotesStayTheirBlock) {
    CSizingRequest request = Requirement(20, 4, 0, 3);
    request.strSite = "Evil\x1b[2J\nVerdict: <b>forged</b>\r";
    request.strNotes = "Two floors\r\nwarehouse\x07 & <yard>\n\n";
    request.strCustomer = "Acme\nNo model carries it.";
    const CSizingSummary summary = Summary(ElvarMix(), Labels::kEnglish, &request);
    EXPECT_TRUE(
        summary.text.contains(QStringLiteral("\nCustomer: Acme\\nNo model carries it.\nSite: ")))
        << summary.text.toStdString();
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
    ASSERT_TRUE(WriteReportPdf(path, {ReportPageFor(ElvarMix(), request, Labels::kEnglish)}, &error,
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
    for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
        const CSizingSummary summary = Summary(ElvarMix(), language, &tooMany);
        QTextDocument doc;
        doc.setHtml(summary.html);
        // A4 less 2 × 2 cm at 96 dpi, in the application's default font.
        doc.setTextWidth((210.0 - 40.0) / 25.4 * 96.0);
        QTextTable* pModels = nullptr;
        for (QTextFrame* pFrame : doc.rootFrame()->childFrames()) {
            auto* pTable = qobject_cast<QTextTable*>(pFrame);
            if (pTable != nullptr && pTable->rows() == kProductCount + 1) {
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

// The configuration the user chose is the one the page describes, whatever is recommended;
// with a WAN link the link's figures are the page's only bandwidth.
TEST(CustomerSummary, ChosenConfigurationAndOneBandwidthPerPage) {
    CSizingRequest office;
    office.requirement.nIpPhones = 25;
    office.requirement.nTrunkCalls = 8;
    office.requirement.nWanCalls = 5;
    office.chosen = CConfiguration{5, 0, 0, 0, 0}; // Fosk
    const CCapacityModel elvar = ElvarMix();
    const QString text = Summary(elvar, Labels::kEnglish, &office).text;
    for (const char* line :
         {"Budgets in use on Fosk\n", "\nCapacities of Fosk\n", "  Fosk (chosen)",
          "  Elvar (recommended)", "Peak WAN traffic with the G.729 codec, for 5 WAN calls: "}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    }

    office.link = CSiteLink{};
    office.link->dUplinkKbps = 384;
    office.link->dDownlinkKbps = 384;
    for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
        const QString linked = Summary(elvar, language, &office).text;
        EXPECT_FALSE(linked.contains(QStringLiteral("G.711 at 20 ms")) ||
                     linked.contains(QStringLiteral("G.711 a 20 ms")) ||
                     linked.contains(QStringLiteral("Peak WAN")) ||
                     linked.contains(QString::fromUtf8("Tráfico WAN máximo")))
            << linked.toStdString();
        EXPECT_TRUE(linked.contains(QStringLiteral("kbit/s"))) << linked.toStdString();
    }
}

// A project's quote gives the summary its total line, in the summary's language, in the text
// and the HTML alike; without a quote there is none.
TEST(CustomerSummary, QuoteTotalLine) {
    const CCapacityModel model = ElvarMix();
    CSizingRequest request;
    request.requirement.nIpPhones = 20;
    const CSiteResult site = SizeSite(request, nullptr);
    CPriceList list;
    list.strCurrency = "EUR";
    CProjectQuote quote;
    quote.nTotalCents = 123456750;
    quote.missing.push_back({EQuoteItem::Model, 0});
    const std::pair<ELanguage, const char*> totals[] = {
        {Labels::kEnglish, "Total: EUR 1,234,567.50 (without 1 item)"},
        {Labels::kSpanish, "Total: 1.234.567,50 EUR (sin 1 artículo)"}};
    for (const auto& [language, total] : totals) {
        const CSizingSummary summary = CustomerSummary({model, language, &site, &quote, &list});
        EXPECT_TRUE(
            summary.text.contains(QLatin1Char('\n') + QString::fromUtf8(total) + QLatin1Char('\n')))
            << summary.text.toStdString();
        EXPECT_TRUE(summary.html.contains(QString::fromUtf8(total).toHtmlEscaped()));
        EXPECT_FALSE(CustomerSummary({model, language, &site})
                         .text.contains(QString::fromUtf8(total).left(6)));
    }
}
