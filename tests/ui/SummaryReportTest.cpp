// The customer summary and the one-page report, from a model state without a form (as the
// command line makes them) and from the form's own entries.
#include "FormDriver.h"
#include "ModalRun.h"
#include "RandomMix.h"

#include "core/CustomerSummary.h"
#include "core/Verdict.h"
#include "report/ProjectReport.h"
#include "report/ReportWriter.h"
#include "tests/app/ProjectFixture.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/MainFormBindings.h"
#include "ui/report/ReportEntries.h"
#include "ui/report/ReportPrint.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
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
#include <iterator>
#include <random>
#include <utility>
#include <vector>

using namespace drive;

namespace {

// Picks applied to a model as the user would make them: {control id, row}.
CCapacityModel ModelWith(const std::vector<std::pair<int, int>>& picks) {
    // The model is started before any pick and the picks are applied in the order given. An empty
    // list leaves the model just as StartUp set it, which the tests use as a form with nothing
    // chosen.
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

// With no request, the summary takes its requirement from the model's own mix. The last check of
// the first test relies on this: there the expected sentence is built from MixOf with margin 0.
CSizingSummary Summary(const CCapacityModel& model, int nLanguage,
                       const CSizingRequest* pRequest = nullptr) {
    return CustomerSummary({model, nLanguage, pRequest});
}

// Only these fields are set. Analog phones, traffic, the chosen configuration, the site fields and
// the link keep their defaults, and the margin is 0 unless it is given. For example,
// Requirement(20, 4, 0, 3) gives 20 IP phones, 4 trunk calls, no WAN calls, and 3 AA calls on 3 AA
// instances.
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
    // Section 0 runs up to the first newline. A text with no newline comes back whole, and an
    // empty text comes back empty.
    return text.section(QLatin1Char('\n'), 0, 0);
}

// pdftotext reads the single page nPage (-f and -l the same) in -layout mode and writes it to
// standard output ("-"). The wait is capped at 20 s. If the tool is absent or slow, whatever was
// read, possibly nothing, is returned, so the content checks fail instead of hanging.
QString PdfText(const QString& path, int nPage) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                     QString::number(nPage), QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Reads the "Pages:" line that pdfinfo prints. The result is -1 when there is no match, for an
// unreadable file or a missing tool, and -1 never equals an expected page count.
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
    // simplified trims both ends and turns each run of whitespace, newlines included, into one
    // space. For example, "Notes: a\n   b" becomes "Notes: a b", so line breaks in the PDF do not
    // matter.
    return text.simplified();
}

} // namespace

// The answer is said once: the summary's first line and the report's headline are the
// verdict sentence, whatever the requirement, the margin and the form's model.
TEST(CustomerSummary, FirstLineAndReportHeadlineAreTheVerdictSentence) {
    // A fixed seed makes the 120 cases the same on every run. Each assertion streams i, so a
    // failing case can be found again.
    std::mt19937_64 rng(19);
    // Besides round steps, the margins include 7 and 100, so the check does not depend on tidy
    // percentages.
    const int32_t kMargins[] = {0, 10, 25, 50, 7, 100};
    for (int i = 0; i < 120; ++i) {
        CSizingRequest request;
        // Every third case passes 400 to RandomMix instead of 60.
        request.requirement = RandomMix(rng, i % 3 == 0 ? 400 : 60);
        request.nMarginPercent = kMargins[rng() % std::size(kMargins)];
        // The language alternates between English (0) and Spanish (1).
        const int nLanguage = i % 2;
        // The form's model row for control 1000 is drawn from 0 to 8 and is not related to the
        // request. The expected sentence ignores it, so the headline must not change with the
        // form.
        const int nFormModel = static_cast<int>(rng() % 9);
        const CCapacityModel model = ModelWith({{1000, nFormModel}});
        // The expected sentence is computed straight from the requirement and margin with grade
        // 0.01. The summary's first line has to match it exactly.
        const QString sentence = Verdict::Sentence(
            EvaluateRequirement(request.requirement, request.nMarginPercent, 0.01), nLanguage);
        const CSizingSummary summary = Summary(model, nLanguage, &request);
        ASSERT_EQ(FirstLine(summary.text), sentence) << i;
        // The HTML must hold the escaped sentence right after a <b> tag, so the sentence appears
        // in bold there.
        ASSERT_TRUE(summary.html.contains(QStringLiteral("<b>") + sentence.toHtmlEscaped())) << i;
        // The printed page's headline, from ReportPageFor, must match the same sentence. The
        // clipboard text and the report cannot disagree.
        ASSERT_EQ(ReportHeadline(ReportPageFor(model, request, nLanguage)), sentence) << i;
    }
    // Without a request, the form's mix is the requirement.
    const CCapacityModel elvar = ModelWith(kElvarMix);
    // With a null request the requirement is the Elvar mix itself, at margin 0.
    EXPECT_EQ(FirstLine(Summary(elvar, 1).text),
              Verdict::Sentence(EvaluateRequirement(MixOf(elvar), 0, 0.01), 1));
}

// The customers the answer was made for: a requirement no model carries at +25 %, and an
// office that fits only without room to grow.
TEST(CustomerSummary, SaysTodayBesideTheGrownAndSellsOnlyTheSizingsConfiguration) {
    // With a 25 % margin: 150 phones becomes 188 (187.5 rounded up), 4 analog phones becomes 5,
    // and 24 trunk calls becomes 30. These are the figures the expected lines below state.
    CSizingRequest customer;
    customer.requirement.nIpPhones = 150;
    customer.requirement.nAnalogPhones = 4;
    customer.requirement.nTrunkCalls = 24;
    customer.nMarginPercent = 25;
    // The form holds the Elvar mix, but the request is a different customer. The summary must
    // describe only the request.
    const QString text = Summary(ModelWith(kElvarMix), 0, &customer).text;
    // The form holds another customer's Elvar: nothing of it reaches the page.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "No model carries it. Ivrel comes nearest: it misses FXS ports (needs 4, has 2).\n\n")))
        << text.toStdString();
    // The word "form" is absent from the text, so no part of the form's state is described to the
    // customer.
    EXPECT_FALSE(text.contains(QStringLiteral("form"))) << text.toStdString();
    // Each fragment is checked as a substring, so the order between these lines is not tested. For
    // example, "5 of 2 ports: over by 3" is the 5 FXS ports needed at +25 % against Ivrel's 2.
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
        // A failure prints the missing line together with the whole text.
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    }

    // A second customer with no margin: 25 IP phones, 8 trunk calls and 5 WAN calls.
    CSizingRequest office;
    office.requirement.nIpPhones = 25;
    office.requirement.nTrunkCalls = 8;
    office.requirement.nWanCalls = 5;
    // The Spanish text opens with a model that fits with no room to grow (8 of 8 trunk channels),
    // then one that fits with room to grow.
    const QString spanish = Summary(ModelWith({{1000, 4}}), 1, &office).text;
    EXPECT_TRUE(spanish.startsWith(QString::fromUtf8(
        "Elvar lo admite. Canales troncales 8 de 8: sin margen para crecer. Fosk lo admite con "
        "margen para crecer.\n\n")))
        << spanish.toStdString();
    // Keys are named only where a model fits.
    const QString english = Summary(ModelWith({{1000, 4}}), 0, &office).text;
    // The columns are padded, so the exact spacing after "Avlo" is part of what is expected.
    EXPECT_TRUE(
        english.contains(QStringLiteral("\n  Avlo                 misses an IP phone licence "
                                        "for 17 phones (the largest is 8) (and 2 more)\n")))
        << english.toStdString();
    // No "misses" line may name a licence followed by a number. Licence sizes appear only for
    // models that fit.
    EXPECT_FALSE(english.contains(QRegularExpression(QStringLiteral("misses[^\n]*licence \\d"))))
        << english.toStdString();
}

// Busy-hour traffic is an input only where the user gave it, with its Erlangs kept to three
// significant figures.
TEST(CustomerSummary, BusyHourOnlyWhenEnteredWithThreeSignificantFigures) {
    // Setting nUsers alone, with bTrafficEntered still false, must not add a "Busy" line.
    CSizingRequest request = Requirement(20, 4, 0, 3);
    request.traffic.nUsers = 154;
    EXPECT_FALSE(Summary(ModelWith(kElvarMix), 0, &request).text.contains(QStringLiteral("Busy")));
    request.traffic.nUsers = 25;
    // 25 users × 0.008108 E = 0.2027 E, shown as 0.203. The per-user figure is shown as 0.00811,
    // three significant figures each.
    request.traffic.dErlangsPerUser = 0.008108;
    request.bTrafficEntered = true;
    // The expected number of trunk calls comes from ChannelsForTraffic on the same traffic. The
    // check follows that function rather than a fixed count.
    const CTrafficChannels channels = ChannelsForTraffic(request.traffic);
    const QString english = Summary(ModelWith(kElvarMix), 0, &request).text;
    const QString line =
        QStringLiteral("Busy hour: 25 users at 0.00811 E each; 0 % internal, 100 % trunk, 0 % WAN; "
                       "trunk 0.203 E needs %1 calls, WAN 0 E needs 0 calls, at 1 % loss. Trunk by "
                       "Erlang B (chosen).")
            .arg(channels.nTrunkCalls);
    EXPECT_TRUE(english.contains(line + QLatin1Char('\n'))) << english.toStdString();
    // The Spanish text uses a decimal comma for the same figure.
    EXPECT_TRUE(Summary(ModelWith(kElvarMix), 1, &request)
                    .text.contains(QStringLiteral("25 usuarios de 0,00811 E cada uno")));

    // The office of 25 users on the phone 9 minutes each in the busy hour, 20 % internal, 70 % out
    // over the trunk: the model the users per channel choose, and why, in both languages.
    request.traffic.dErlangsPerUser = 0.15;
    request.traffic.dInternalShare = 0.2;
    request.traffic.dTrunkShare = 0.7;
    // With Auto the code picks the traffic model. The expected sentence states that Engset was
    // picked and gives the Erlang B counts (8 and 3) beside it.
    request.traffic.eModel = ETrafficModelPick::Auto;
    EXPECT_TRUE(Summary(ModelWith(kElvarMix), 0, &request)
                    .text.contains(QStringLiteral(
                        "Busy hour: 25 users at 0.15 E each; 20 % internal, 70 % trunk, 10 % WAN; "
                        "trunk 2.63 E needs 7 calls, WAN 0.375 E needs 3 calls, at 1 % loss. Trunk "
                        "and WAN by Engset, as 25 users are fewer than 10 per channel (8 and 3 by "
                        "Erlang B). Internal calls (0.75 E) need no channel.\n")))
        << Summary(ModelWith(kElvarMix), 0, &request).text.toStdString();
    // Given as minutes a month over working days: said as given, with the Erlangs it makes.
    request.traffic.eGiven = ETrafficGiven::MinutesPerMonth;
    // 1050 minutes over 21 working days is 50 minutes a day. 17 % of that falls in the busy hour:
    // 8.5 minutes, or 8.5 / 60 = 0.142 E, as the Spanish line says.
    request.traffic.dMinutes = 1050;
    request.traffic.nWorkingDays = 21;
    EXPECT_TRUE(
        Summary(ModelWith(kElvarMix), 1, &request)
            .text.contains(QStringLiteral(
                "Hora cargada: 25 usuarios de 0,142 E cada uno (1050 minutos por usuario al "
                "mes en 21 días laborables, el 17 % en la hora cargada); 20 % internas, "
                "70 % troncales, 10 % WAN;")))
        << Summary(ModelWith(kElvarMix), 1, &request).text.toStdString();

    // One call is said in the singular.
    CSizingRequest one = Requirement(1, 0, 0, 0);
    one.traffic.nUsers = 1;
    // One user at 0.005 E needs a single trunk call, which must be said in the singular. The WAN's
    // 0 calls stay plural.
    one.traffic.dErlangsPerUser = 0.005;
    one.bTrafficEntered = true;
    EXPECT_TRUE(
        Summary(ModelWith(kElvarMix), 0, &one)
            .text.contains(QStringLiteral("trunk 0.005 E needs 1 call, WAN 0 E needs 0 calls")))
        << Summary(ModelWith(kElvarMix), 0, &one).text.toStdString();
    EXPECT_TRUE(Summary(ModelWith(kElvarMix), 1, &one)
                    .text.contains(QStringLiteral("troncal 0,005 E necesita 1 llamada,")));

    // Pairs of a value and its expected text. Trailing zeros are dropped (0.15, 0.1). Whole parts
    // keep their digits, so 154.04 gives 154 and 1540.4 gives 1540. Rounding can carry up, so
    // 0.0009996 gives 0.001. Zero gives "0".
    const std::pair<double, const char*> figures[] = {
        {0.008108, "0.00811"}, {0.15, "0.15"},   {15.4, "15.4"}, {0.1, "0.1"},
        {154.04, "154"},       {1540.4, "1540"}, {0.0, "0"},     {0.0009996, "0.001"}};
    for (const auto& [d, text] : figures) {
        // Language 0 gives the decimal point seen in these texts.
        EXPECT_EQ(Verdict::Erlangs(d, 0), QString::fromLatin1(text)) << d;
    }
}

// One of a thing is said in the singular, in both languages: a budget of one channel, one
// user, one busy-hour call of one minute, one working day.
TEST(CustomerSummary, OneIsSaidInTheSingularInBothLanguages) {
    // By calls, 1 busy-hour call of 1 minute per user is 1/60 E, shown as 0.0167 E.
    CSizingRequest byCalls = Requirement(1, 1, 0, 0);
    byCalls.traffic.nUsers = 1;
    byCalls.traffic.bByCalls = true;
    byCalls.traffic.dCallsPerUser = 1;
    byCalls.traffic.dMinutesPerCall = 1;
    byCalls.traffic.eModel = ETrafficModelPick::Auto;
    byCalls.bTrafficEntered = true;
    // The copy keeps the single user and one trunk channel. It switches to 1 minute a month over 1
    // working day, so the month wording has only ones to say.
    CSizingRequest byMonth = byCalls;
    byMonth.traffic.bByCalls = false;
    byMonth.traffic.eGiven = ETrafficGiven::MinutesPerMonth;
    byMonth.traffic.dMinutes = 1;
    byMonth.traffic.nWorkingDays = 1;
    // Each row pairs a request and a language with a fragment its summary must contain.
    const struct {
        const CSizingRequest* pRequest;
        int nLanguage;
        const char* words;
    } kRows[] = {
        // Avlo, the answer, has one trunk channel.
        {&byCalls, 0, "  Trunk channels: 1 of 1 channel (100 %)\n"},
        {&byCalls, 1, "  Canales troncales: 1 de 1 canal (100 %)\n"},
        {&byCalls, 0,
         "Busy hour: 1 user at 0.0167 E each (1 busy-hour call of 1 minute per user);"},
        {&byCalls, 1,
         "Hora cargada: 1 usuario de 0,0167 E cada uno (1 llamada de 1 minuto por usuario en la "
         "hora cargada);"},
        {&byCalls, 0, "Trunk by Engset, as 1 user is fewer than 10 per channel"},
        {&byCalls, 1, "Troncales con Engset, porque 1 usuario es menos de 10 por canal"},
        {&byMonth, 0,
         "(1 minute per user a month over 1 working day, 17 % of them in the busy hour)"},
        {&byMonth, 1,
         "(1 minuto por usuario al mes en 1 día laborable, el 17 % en la hora cargada)"},
    };
    for (const auto& row : kRows) {
        // The form is left in its startup state. Every fragment comes from the request alone.
        const QString text = Summary(ModelWith({}), row.nLanguage, row.pRequest).text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.words))) << row.words << "\n"
                                                                 << text.toStdString();
    }
}

// The page names its figures in its own words, accented in Spanish, whichever model the form
// holds: none of the form's captions (written for the form, unaccented) reaches it.
TEST(CustomerSummary, SpanishPageUsesItsOwnWordsNotTheFormsCaptions) {
    // The form's captions are unaccented and are matched case-insensitively against both outputs.
    // "Extension " carries a trailing space, so only that word followed by a space is matched.
    const char* const kFormWords[] = {"Telefono",       "Analogo",    "Analoga", "Basico",
                                      "Grabacion",      "Extension ", "Linea",   "Trafico",
                                      "Maximo",         "Codec",      "RSDI",    "Combinacion",
                                      "Subscripciones", "Con Llave",  "(MB)",    "(KB)"};
    CSizingRequest request = Requirement(20, 4, 2, 3);
    // Each product is both the form's model and the chosen configuration. The forbidden captions
    // must stay absent whichever model is described.
    for (int nProduct = 0; nProduct < kProductCount; ++nProduct) {
        request.chosen = CConfiguration{nProduct, 0, 0, 0, 0};
        const CSizingSummary summary = Summary(ModelWith({{1000, nProduct}}), 1, &request);
        // The clipboard text and the HTML are both checked. Either one could pick up a form
        // caption.
        for (const QString& page : {summary.text, summary.html}) {
            for (const char* word : kFormWords) {
                EXPECT_FALSE(page.contains(QLatin1String(word), Qt::CaseInsensitive))
                    << nProduct << ": " << word << "\n"
                    << page.toStdString();
            }
            // Each page must still name the unlicensed IP phones with the accented word.
            EXPECT_TRUE(page.contains(QString::fromUtf8("Teléfonos IP sin licencia"))) << nProduct;
        }
    }
    // Product 1 shows its ISDN trunk ports, written RDSI in Spanish. The caption list above holds
    // RSDI, so the two checks do not overlap.
    request.chosen = CConfiguration{1, 0, 0, 0, 0};
    EXPECT_TRUE(Summary(ModelWith({{1000, 1}}), 1, &request)
                    .text.contains(QStringLiteral("Puertos troncales (RDSI): ")));
    EXPECT_TRUE(Summary(ModelWith({{1000, 1}}), 0, &request)
                    .text.contains(QStringLiteral("Trunk ports (ISDN): ")));
}

// A site is one line whatever it holds: its controls and line breaks show escaped in the
// clipboard's text, its HTML and the PDF, so it cannot forge a line under another. Notes keep
// their lines, set apart (indented, their own paragraph, their own box), other controls escaped.
TEST(CustomerSummary, HostileSiteStaysOneLineAndNotesStayTheirBlock) {
    // The site carries an escape sequence, a newline, markup and a carriage return. The notes
    // carry CRLF, BEL, & and angle brackets, and end with blank lines. The customer name carries a
    // newline followed by words that read like a verdict.
    CSizingRequest request = Requirement(20, 4, 0, 3);
    request.strSite = "Evil\x1b[2J\nVerdict: <b>forged</b>\r";
    request.strNotes = "Two floors\r\nwarehouse\x07 & <yard>\n\n";
    request.strCustomer = "Acme\nNo model carries it.";
    const CSizingSummary summary = Summary(ModelWith(kElvarMix), 0, &request);
    // The customer's newline appears as the two characters \n, so "No model carries it." stays on
    // the Customer line and cannot start a line of its own.
    EXPECT_TRUE(
        summary.text.contains(QStringLiteral("\nCustomer: Acme\\nNo model carries it.\nSite: ")))
        << summary.text.toStdString();
    // The expected site line shows each control as an escape: ESC as \x1b, newline as \n, CR as
    // \r. The markup stays literal in the text.
    const QString site = QStringLiteral("Site: Evil\\x1b[2J\\nVerdict: <b>forged</b>\\r");
    EXPECT_TRUE(summary.text.contains(QLatin1Char('\n') + site + QLatin1Char('\n')))
        << summary.text.toStdString();
    // In the notes, CRLF becomes one line break and the next line is indented by two spaces. BEL
    // shows as \x07, and the trailing blank lines are gone before "Requirement:".
    EXPECT_TRUE(summary.text.contains(
        QStringLiteral("\nNotes: Two floors\n  warehouse\\x07 & <yard>\nRequirement: ")))
        << summary.text.toStdString();
    EXPECT_TRUE(summary.html.contains(site.toHtmlEscaped())) << summary.html.toStdString();
    // In the HTML, the notes form one paragraph with a <br> between their lines, and &, < and >
    // are written as entities.
    EXPECT_TRUE(summary.html.contains(
        QStringLiteral("<p>Notes: Two floors<br>warehouse\\x07 &amp; &lt;yard&gt;</p>")))
        << summary.html.toStdString();
    // No raw ESC, BEL or CR is left in either output.
    for (const QString& out : {summary.text, summary.html}) {
        EXPECT_FALSE(out.contains(QChar(0x1b)) || out.contains(QChar(0x07)) ||
                     out.contains(QLatin1Char('\r')));
    }
    // The site's markup stays text, so it cannot make a bold "forged" verdict.
    EXPECT_FALSE(summary.html.contains(QStringLiteral("<b>forged")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evil.pdf"));
    QString error;
    // The same request is written to a PDF on A4. The checks are repeated on the text pdftotext
    // extracts.
    ASSERT_TRUE(WriteReportPdf(path, {ReportPageFor(ModelWith(kElvarMix), request, 0)}, &error,
                               QPageSize(QPageSize::A4)))
        << error.toStdString();
    const QString text = PdfText(path, 1);
    EXPECT_TRUE(Words(text).contains(site)) << text.toStdString();
    // The regex allows the spaces and the line break added by -layout between the notes' two
    // lines. In the source, \\\\x07 matches a literal backslash followed by x07.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Notes: Two floors *\n *warehouse\\\\x07 & <yard>"))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x1b)) || text.contains(QChar(0x07)));
}

TEST(CustomerSummary, ModelTableHasFewColumnsAndWrapsNoWordOnAPortraitPage) {
    // Sixty IP phones, 8 trunk calls, 38 WAN calls and 5 AA calls. The same request is used for a
    // site in the PDF test below.
    const CSizingRequest tooMany = Requirement(60, 8, 38, 5);
    for (int nLanguage : {0, 1}) {
        const CSizingSummary summary = Summary(ModelWith(kElvarMix), nLanguage, &tooMany);
        QTextDocument doc;
        // The HTML summary is laid out by QTextDocument, the same way a portrait page would lay it
        // out.
        doc.setHtml(summary.html);
        // A4 less 2 × 2 cm at 96 dpi, in the application's default font.
        doc.setTextWidth((210.0 - 40.0) / 25.4 * 96.0);
        QTextTable* pModels = nullptr;
        for (QTextFrame* pFrame : doc.rootFrame()->childFrames()) {
            auto* pTable = qobject_cast<QTextTable*>(pFrame);
            // The models table is taken to be the table with 10 rows. If more than one has 10
            // rows, the last one found is checked.
            if (pTable != nullptr && pTable->rows() == 10) {
                pModels = pTable;
            }
        }
        ASSERT_NE(pModels, nullptr);
        // The table has at most five columns.
        EXPECT_LE(pModels->columns(), 5);
        for (int r = 0; r < pModels->rows(); ++r) {
            for (int c = 0; c < pModels->columns(); ++c) {
                const QTextBlock block = pModels->cellAt(r, c).firstCursorPosition().block();
                // Only the first block of each cell is checked. Its layout must be one line, so no
                // word in it wraps at this width.
                EXPECT_LE(block.layout()->lineCount(), 1)
                    << "row " << r << " column " << c << ": " << block.text().toStdString();
            }
        }
    }
}

TEST(Report, PageSizeFollowsTheLocale) {
    // US, Mexican and Canadian locales use Letter. Spain, Britain, Germany and the C locale use
    // A4.
    const std::pair<const char*, QPageSize::PageSizeId> cases[] = {
        {"en_US", QPageSize::Letter}, {"es_MX", QPageSize::Letter}, {"en_CA", QPageSize::Letter},
        {"es_ES", QPageSize::A4},     {"en_GB", QPageSize::A4},     {"de_DE", QPageSize::A4},
        {"C", QPageSize::A4},
    };
    for (const auto& [name, size] : cases) {
        EXPECT_EQ(ReportPageSize(QLocale(QString::fromLatin1(name))).id(), size) << name;
    }
}

// The configuration the user chose is the one the page describes, whatever is recommended;
// with a WAN link the link's figures are the page's only bandwidth.
TEST(CustomerSummary, ChosenConfigurationAndOneBandwidthPerPage) {
    CSizingRequest office;
    office.requirement.nIpPhones = 25;
    office.requirement.nTrunkCalls = 8;
    office.requirement.nWanCalls = 5;
    // The chosen configuration is product 5. The page must describe it even though Elvar stays the
    // recommended model.
    office.chosen = CConfiguration{5, 0, 0, 0, 0}; // Fosk
    const CCapacityModel elvar = ModelWith(kElvarMix);
    // The form's Elvar mix is in the model. The page still states budgets and capacities only for
    // the chosen configuration.
    const QString text = Summary(elvar, 0, &office).text;
    for (const char* line :
         {"Budgets in use on Fosk\n", "\nCapacities of Fosk\n", "  Fosk (chosen)",
          "  Elvar (recommended)", "Peak WAN traffic with the G.729 codec, for 5 WAN calls: "}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    }

    // Once a link of 384 kbit/s each way is given, the codec peak lines must disappear in both
    // languages. The link's own kbit/s figures remain.
    office.link = CSiteLink{};
    office.link->dUplinkKbps = 384;
    office.link->dDownlinkKbps = 384;
    for (int nLanguage : {0, 1}) {
        const QString linked = Summary(elvar, nLanguage, &office).text;
        EXPECT_FALSE(linked.contains(QStringLiteral("G.711 at 20 ms")) ||
                     linked.contains(QStringLiteral("G.711 a 20 ms")) ||
                     linked.contains(QStringLiteral("Peak WAN")) ||
                     linked.contains(QString::fromUtf8("Tráfico WAN máximo")))
            << linked.toStdString();
        EXPECT_TRUE(linked.contains(QStringLiteral("kbit/s"))) << linked.toStdString();
    }
}

TEST(Report, OnePagePerSiteWithSelectableTextInBothLanguages) {
    // The temporary directory and the files in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sites.pdf"));
    CSizingRequest north = Requirement(60, 8, 38, 5);
    north.strSite = "Norte";
    CSizingRequest south = Requirement(20, 4, 0, 3);
    south.strSite = "Sur";
    // Notes far longer than a page still leave one page.
    south.strNotes = std::string(5000, 'x');
    // A fixed date keeps the date line the same on every run.
    const QDate date(2026, 12, 12);
    const CCapacityModel elvar = ModelWith(kElvarMix);
    // One page is in English and one in Spanish. Both go into the same PDF, in the order given.
    const std::vector<CReportPage> pages = {ReportPageFor(elvar, north, 0, date),
                                            ReportPageFor(elvar, south, 1, date)};
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, pages, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    // One page per site.
    EXPECT_EQ(PdfPages(path), 2);

    const QString first = Words(PdfText(path, 1));
    const QString second = Words(PdfText(path, 2));
    // The sentence is built with the request's own traffic grade, not a fixed 0.01.
    auto sentence = [](const CSizingRequest& r, int nLanguage) {
        return Words(Verdict::Sentence(
            EvaluateRequirement(r.requirement, r.nMarginPercent, r.traffic.dGrade), nLanguage));
    };
    // Header, site, date, page number, verdict, capacities, the WAN peak and the note on maxima
    // must all be on the English page.
    for (const QString& words :
         {QStringLiteral("Orvane_Calc sizing report"), QStringLiteral("Site: Norte"),
          QStringLiteral("December 12, 2026"), QStringLiteral("Page 1"), sentence(north, 0),
          QStringLiteral("Capacities of Ivrel with IP phone licence 32"),
          QStringLiteral("MWI/BLF subscriptions (recommended): 1000"),
          QStringLiteral("Peak WAN traffic with the G.729 codec, for 38 WAN calls and 5 calls to "
                         "the AA: 1247 kbit/s"),
          QStringLiteral("The maxima may not all be available at the same time"),
          QStringLiteral("kbit/s"), QStringLiteral("Verdict")}) {
        EXPECT_TRUE(first.contains(words)) << words.toStdString() << "\n" << first.toStdString();
    }
    // The form's Elvar (650 subscriptions) sells nothing here.
    EXPECT_FALSE(first.contains(QStringLiteral("form")) || first.contains(QStringLiteral("650")))
        << first.toStdString();
    // The Spanish page uses its own title, month names, accented words and decimal comma, for
    // example "7,6 de 45 llamadas".
    for (const QString& words :
         {QStringLiteral("Informe de dimensionamiento"), QStringLiteral("Sitio: Sur"),
          QStringLiteral("12 de diciembre de 2026"), QString::fromUtf8("Página 2"),
          sentence(south, 1), QStringLiteral("Resultado"), QString::fromUtf8("Memoria y tráfico"),
          QStringLiteral("7,6 de 45 llamadas"),
          QString::fromUtf8("Entrada de línea de audio: 1")}) {
        EXPECT_TRUE(second.contains(words)) << words.toStdString() << "\n" << second.toStdString();
    }
    // The Spanish page's own words, never the form's unaccented captions.
    EXPECT_FALSE(second.contains(QStringLiteral("Entrada de Linea de Audio")))
        << second.toStdString();
}

// A project's report: its page first (who it is for, the sites table, the totals, the hub's
// pooled trunk and uplink), then a page per site in the project's order; the hub's page
// judges its link on the branches' 7 pooled calls. A table longer than a page carries on under
// its headers again, and every site still has its page.
TEST(Report, ProjectPageFirstThenEachSite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.pdf"));
    // The fixture gives one hub and three branches.
    const CProject project = HubWithThreeBranches();
    ASSERT_EQ(project.sites.size(), 4U);
    QString error;
    // Language 0, A4.
    ASSERT_TRUE(WriteProjectReport(path, project, 0, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    // One project page and then four site pages.
    ASSERT_EQ(PdfPages(path), 5);
    const QString first = Words(PdfText(path, 1));
    for (const QString& words :
         {QStringLiteral("Project of sites"), QStringLiteral("Customer: ACME"),
          QStringLiteral("Reference: Q-7"), QStringLiteral("4 sites: the hub HQ and 3 branches."),
          QStringLiteral("Totals Elvar: 3 sites Ivrel: 1 site"),
          QStringLiteral("Links that miss: B2 by 76.8 kbit/s."),
          QStringLiteral("need 7 calls (13 if each branch counted its own)"),
          QStringLiteral("Hub link: fits: 7 calls need 610.4 of 1536 kbit/s up."),
          QStringLiteral("Page 1")}) {
        EXPECT_TRUE(first.contains(words)) << words.toStdString() << "\n" << first.toStdString();
    }
    // The hub's page gives the link figure rounded to whole kbit/s (610), where the project page
    // gives 610.4.
    const QString hub = Words(PdfText(path, 2));
    EXPECT_TRUE(hub.contains(QStringLiteral("Site: HQ")) &&
                hub.contains(QStringLiteral("WAN link: fits: 7 calls need 610 of 1536 kbit/s")) &&
                hub.contains(QStringLiteral("The project's hub")) &&
                hub.contains(QStringLiteral("Page 2")))
        << hub.toStdString();
    EXPECT_TRUE(Words(PdfText(path, 5)).contains(QStringLiteral("Site: B3")));
    // Printed, the same pages in the same order.
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    // Printing to a PDF file through QPrinter must give the same pages as the export. The first
    // page's words are compared in full.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(PrintProjectReport(printer, project, 0, &error)) << error.toStdString();
    EXPECT_EQ(PdfPages(printed), 5);
    EXPECT_EQ(Words(PdfText(printed, 1)), first);

    // Seventy copies of the first branch are added, each renamed. That makes 74 sites, each with
    // its own page.
    CProject many = project;
    for (int i = 1; i <= 70; ++i) {
        CProjectSite branch = project.sites[1];
        branch.request.strSite = "Sucursal " + std::to_string(i);
        many.sites.push_back(branch);
    }
    const QString manyPath = dir.filePath(QStringLiteral("many.pdf"));
    ASSERT_TRUE(WriteProjectReport(manyPath, many, 1, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    const int nPages = PdfPages(manyPath);
    // Whatever is left after the 74 site pages belongs to the project. At least two such pages are
    // required, so the sites table had to carry on.
    const int nProjectPages = nPages - 74;
    ASSERT_GE(nProjectPages, 2);
    // The second page begins with the Spanish continuation header, since this report is in
    // language 1.
    EXPECT_TRUE(Words(PdfText(manyPath, 2)).contains(QString::fromUtf8("Sitios (continuación)")));
    // The last project page holds the last branch, the totals and the hub's link line.
    const QString last = Words(PdfText(manyPath, nProjectPages));
    EXPECT_TRUE(last.contains(QStringLiteral("Sucursal 70")) &&
                last.contains(QStringLiteral("Totales")) &&
                last.contains(QStringLiteral("Enlace de la sede central: no basta por")))
        << last.toStdString();
    // The site pages follow right after, HQ first and the last added branch last.
    EXPECT_TRUE(Words(PdfText(manyPath, nProjectPages + 1)).contains(QStringLiteral("Sitio: HQ")));
    EXPECT_TRUE(Words(PdfText(manyPath, nPages)).contains(QStringLiteral("Sitio: Sucursal 70")));
}

namespace {

// One word of the page as pdftotext sees it.
struct CWordBox {
    QString text;
    QRectF box; // in points, from the page's top left
};

// The size is in points as pdftotext reports it. The words are kept in the order they appear in
// its output.
struct CPdfPageWords {
    QSizeF size;
    std::vector<CWordBox> words;
};

// The first page's words with their boxes, as pdftotext -bbox gives them.
CPdfPageWords PdfWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                     QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    CPdfPageWords page;
    const auto size =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""))
            .match(html);
    if (size.hasMatch()) {
        page.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    }
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // globalMatch goes through the words in output order. The comparison below pairs words by this
    // order.
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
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
    // 15 mm is 15 / 25.4 × 72 ≈ 42.5 pt.
    constexpr double kMinMarginPt = 15.0 / 25.4 * 72.0;
    for (int nLanguage : {0, 1}) {
        CSizingRequest request = Requirement(150, 24, 10, 4, 25);
        request.requirement.nAnalogPhones = 4;
        request.strCustomer = "Hotel Mirador";
        request.strPreparedBy = "R. Ibáñez";
        request.strReference = "Q-2026-0412";
        // The site name is the phrase repeated six times and cut to 200 characters. It has to fit
        // on one line without pushing the page past one sheet.
        request.strSite = QString::fromUtf8("Centro de distribución Norte, nave ")
                              .repeated(6)
                              .left(200)
                              .toStdString();
        // Four hundred sentences, with a newline after every third (i = 0, 3, 6, …). That is far
        // more than a page.
        for (int i = 0; i < 400; ++i) {
            request.strNotes += "Line " + std::to_string(i) + " of the notes, rather long. ";
            request.strNotes += i % 3 == 0 ? "\n" : "";
        }
        request.traffic.nUsers = 154;
        // Traffic for 154 users is marked as entered, so the busy-hour line must appear.
        request.bTrafficEntered = true;
        const CReportPage page =
            ReportPageFor(ModelWith(kElvarMix), request, nLanguage, QDate(2026, 12, 12));

        QTemporaryDir dir;
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        QString error;
        // The same page goes out once through the export path and once through printing.
        ASSERT_TRUE(WriteReportPdf(exported, {page}, &error, QPageSize(QPageSize::A4)))
            << error.toStdString();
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
        ASSERT_GT(a.words.size(), 100u);
        // Both files must have the same number of words. The loop then pairs them by index,
        // checking text and position to within 1 pt.
        ASSERT_EQ(a.words.size(), b.words.size());
        QRectF used;
        for (size_t i = 0; i < a.words.size(); ++i) {
            EXPECT_EQ(a.words[i].text, b.words[i].text) << i;
            EXPECT_NEAR(a.words[i].box.left(), b.words[i].box.left(), 1.0) << i;
            EXPECT_NEAR(a.words[i].box.top(), b.words[i].box.top(), 1.0) << i;
            // used grows to the union of every word box on the exported page. It starts from the
            // first box, since a default QRectF is null.
            used = used.isNull() ? a.words[i].box : used.united(a.words[i].box);
        }
        // Every word lies at least 15 mm in from each edge.
        EXPECT_GE(used.left(), kMinMarginPt);
        EXPECT_GE(used.top(), kMinMarginPt);
        EXPECT_LE(used.right(), a.size.width() - kMinMarginPt);
        EXPECT_LE(used.bottom(), a.size.height() - kMinMarginPt);
        // The footer sits at the foot of the page, not right under the text.
        EXPECT_GT(used.bottom(), a.size.height() - 2 * kMinMarginPt);

        const QString text = Words(PdfText(exported, 1));
        // Each field the user typed must be found in the page's text.
        for (const char* field : {"Hotel Mirador", "R. Ibáñez", "Q-2026-0412",
                                  "Centro de distribución Norte", "Line 0 of the notes"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field;
        }
        EXPECT_TRUE(text.contains(nLanguage == 0 ? QStringLiteral("Busy hour: 154 users")
                                                 : QStringLiteral("Hora cargada: 154 usuarios")))
            << text.toStdString();
    }
}

TEST(Report, AFailedWriteSaysWhyAndLeavesNoFile) {
    QTemporaryDir dir;
    // The subdirectory does not exist, so the write fails.
    const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
    QString error;
    // The request is default and the form is empty. The failure must come with a reason and leave
    // no partial file behind.
    EXPECT_FALSE(WriteReportPdf(path, {ReportPageFor(ModelWith({}), {}, 0)}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // With an empty list of pages the write is refused with this exact message.
    EXPECT_FALSE(WriteReportPdf(dir.filePath(QStringLiteral("none.pdf")), {}, &error));
    EXPECT_EQ(error, QStringLiteral("there is no page to write"));
}

TEST(Report, TheFormExportsItsSizingAndPrintsFromCtrlP) {
    COrvane_CalcDlg dlg;
    // The dialog and the steps that drive it are handed to RunModal together.
    RunModal(dlg, [&] {
        for (const auto& [id, row] : kElvarMix) {
            PickRow(List(dlg, id), row);
        }
        // Row 1 of the language list switches the labels to Spanish. Both the page and the menu
        // follow it.
        PickRow(List(dlg, MainFormBindings::kLanguageId), 1);
        auto* pReport = dlg.findChild<CReportEntries*>();
        ASSERT_NE(pReport, nullptr);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(pReport->ExportPdfTo(path));
        EXPECT_EQ(PdfPages(path), 1);
        const QString text = Words(PdfText(path, 1));
        // The export's verdict sentence is the one for the page's model mix, at margin 0, in
        // Spanish.
        EXPECT_TRUE(text.contains(Words(Verdict::Sentence(
            EvaluateRequirement(MixOf(pReport->CurrentPage().model), 0, 0.01), 1))))
            << text.toStdString();

        // The entries follow the label language.
        QStringList entries;
        // In the menu texts, & marks the mnemonic and the text after the tab names the shortcut.
        for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
            entries << action->text();
        }
        EXPECT_TRUE(entries.contains(QStringLiteral("Im&primir...\tCtrl+P")));
        EXPECT_TRUE(entries.contains(QStringLiteral("&Exportar PDF...")));

        bool bPrintDialog = false;
        // A std::function is used so that the callback can schedule itself again through the
        // reference it captures. It polls every 20 ms until a QPrintDialog is the active modal
        // widget, then records that and rejects it.
        std::function<void()> answer = [&] {
            if (auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                bPrintDialog = true;
                pDialog->reject();
                return;
            }
            QTimer::singleShot(20, answer);
        };
        // The poll is queued before the key press. The print dialog runs its own event loop, and
        // the timer fires inside it.
        QTimer::singleShot(0, answer);
        QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);
        // Waits up to 5 s for the print dialog to show.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bPrintDialog; }, 5000));
        // Cancelling closes the form, so the run started above can return.
        dlg.EndDialog(CForm::kCancel);
    });
}
