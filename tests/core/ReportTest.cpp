// The one-page report as the command line writes it: a page a site, a project's pages first,
// drawn offscreen without a widget.
#include "tests/core/SummaryFixture.h"

#include "core/ProjectSizing.h"
#include "core/QuoteWords.h"
#include "core/Verdict.h"
#include "io/LabelLanguage.h"
#include "report/PageLayout.h"
#include "report/ProjectReport.h"
#include "report/ReportWriter.h"
#include "report/SheetFlow.h"
#include "tests/core/ProjectFixture.h"

#include "../model/QuoteFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPaintDevice>
#include <QRectF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    const CCapacityModel elvar = ElvarMix();
    const std::vector<CReportPage> pages = {ReportPageFor(elvar, north, Labels::kEnglish, date),
                                            ReportPageFor(elvar, south, Labels::kSpanish, date)};
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, pages, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    EXPECT_EQ(PdfPages(path), 2);

    const QString first = Words(PdfText(path, 1));
    const QString second = Words(PdfText(path, 2));
    auto sentence = [](const CSizingRequest& r, ELanguage language) {
        return Words(Verdict::Sentence(
            EvaluateRequirement(r.requirement, r.nMarginPercent, r.traffic.dGrade), language));
    };
    for (const QString& words :
         {QStringLiteral("Orvane_Calc sizing report"), QStringLiteral("Site: Norte"),
          QStringLiteral("December 12, 2026"), QStringLiteral("Page 1"),
          sentence(north, Labels::kEnglish),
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
    for (const QString& words :
         {QStringLiteral("Informe de dimensionamiento"), QStringLiteral("Sitio: Sur"),
          QStringLiteral("12 de diciembre de 2026"), QString::fromUtf8("Página 2"),
          sentence(south, Labels::kSpanish), QStringLiteral("Resultado"),
          QString::fromUtf8("Memoria y tráfico"), QStringLiteral("7,6 de 45 llamadas"),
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
    const CProject project = HubWithThreeBranches();
    ASSERT_EQ(project.sites.size(), 4U);
    QString error;
    ASSERT_TRUE(
        WriteProjectReport(path, project, Labels::kEnglish, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    ASSERT_EQ(PdfPages(path), 5);
    const QString first = Words(PdfText(path, 1));
    for (const QString& words :
         {QStringLiteral("Project of sites"), QStringLiteral("Customer: ACME"),
          QStringLiteral("Reference: Q-7"), QStringLiteral("4 sites: the hub HQ and 3 branches."),
          QStringLiteral("Totals Elvar: 3 sites Ivrel: 1 site"),
          QStringLiteral("Links that miss: B2 by 77 kbit/s."),
          QStringLiteral("need 7 calls (13 if each branch counted its own)"),
          QStringLiteral("Hub link: fits: 7 calls need 610 of 1536 kbit/s."),
          QStringLiteral("Page 1")}) {
        EXPECT_TRUE(first.contains(words)) << words.toStdString() << "\n" << first.toStdString();
    }
    // The network drawn above the table: each branch with its link's calls, kbit/s and
    // verdict, the hub's trunk and uplink, and the legend of the lines.
    const qsizetype nStar = first.indexOf(QStringLiteral("The network"));
    const QString star = first.mid(nStar, first.indexOf(QStringLiteral("Sites Site")) - nStar);
    for (const char* words :
         {"B1", "B2", "B3", "HQ", "5 calls", "530.0 kbit/s", "4 calls", "124.8 kbit/s", "fits",
          "misses by 77 kbit/s", "Trunk: 19 calls", "Uplink: 7 calls, 610.4 kbit/s: fits",
          "solid line: fits", "dashed line: misses"}) {
        EXPECT_TRUE(nStar >= 0 && star.contains(QString::fromUtf8(words))) << words << "\n"
                                                                           << star.toStdString();
    }
    const QString hub = Words(PdfText(path, 2));
    EXPECT_TRUE(hub.contains(QStringLiteral("Site: HQ")) &&
                hub.contains(QStringLiteral("WAN link: fits: 7 calls need 610 of 1536 kbit/s")) &&
                hub.contains(QStringLiteral("The project's hub")) &&
                hub.contains(QStringLiteral("Page 2")))
        << hub.toStdString();
    EXPECT_TRUE(Words(PdfText(path, 5)).contains(QStringLiteral("Site: B3")));

    CProject many = project;
    for (int i = 1; i <= 70; ++i) {
        CProjectSite branch = project.sites[1];
        branch.request.strSite = "Sucursal " + std::to_string(i);
        many.sites.push_back(branch);
    }
    const QString manyPath = dir.filePath(QStringLiteral("many.pdf"));
    ASSERT_TRUE(
        WriteProjectReport(manyPath, many, Labels::kSpanish, &error, QPageSize(QPageSize::A4)))
        << error.toStdString();
    const int nPages = PdfPages(manyPath);
    const int nProjectPages = nPages - 74;
    ASSERT_GE(nProjectPages, 2);
    EXPECT_TRUE(Words(PdfText(manyPath, 2)).contains(QString::fromUtf8("Sitios (continuación)")));
    const QString last = Words(PdfText(manyPath, nProjectPages));
    EXPECT_TRUE(last.contains(QStringLiteral("Sucursal 70")) &&
                last.contains(QStringLiteral("Totales")) &&
                last.contains(QStringLiteral("Enlace de la sede central: faltan")))
        << last.toStdString();
    EXPECT_TRUE(Words(PdfText(manyPath, nProjectPages + 1)).contains(QStringLiteral("Sitio: HQ")));
    EXPECT_TRUE(Words(PdfText(manyPath, nPages)).contains(QStringLiteral("Sitio: Sucursal 70")));
}

namespace {

// A4 sheets of a PDF that know where their footer begins, in points.
class CMeasuredPdf : public CReportSheets {
public:
    explicit CMeasuredPdf(const QString& path) : m_pdf(path, QPageSize(QPageSize::A4)) {}
    QPainter* NewSheet(ELanguage language, QSizeF* pArea) override {
        QPainter* pPainter = m_pdf.NewSheet(language, pArea);
        if (pPainter != nullptr) {
            m_dBottom = pArea->height() / (pPainter->device()->logicalDpiY() / 72.0) -
                        kFooterHeight - kFooterGap;
        }
        return pPainter;
    }
    int Pages() const override { return m_pdf.Pages(); }

    CReportPdf m_pdf;
    double m_dBottom = 0.0;
};

} // namespace

TEST(Report, AStreamedTableKeepsItsHeadingWithARowAndABlockMovesWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("flow.pdf"));
    CMeasuredPdf pdf(path);
    CSheetFlow flow(pdf, Labels::kEnglish);
    std::vector<std::pair<int, double>> drawn; // each block's sheet and top
    const auto draw = [&](const CPageLayout&, QPainter&, const QRectF& rect) {
        drawn.emplace_back(pdf.Pages(), rect.top());
    };
    // 40 pt left under the block: room for the headers and a row, not with the heading too.
    ASSERT_TRUE(flow.Paragraph(QStringLiteral("Opening")));
    ASSERT_TRUE(flow.Block(
        [&](const CPageLayout& page, QPainter&) { return pdf.m_dBottom - page.Y() - 40; }, draw));
    CFlowTable table;
    table.shares = {0.5, 0.5};
    table.headers = {QStringLiteral("Room"), QStringLiteral("Seats")};
    table.heading = QStringLiteral("Rooms");
    table.continued = QStringLiteral("Rooms (continued)");
    ASSERT_TRUE(flow.BeginTable(table));
    constexpr int kRows = 150;
    for (int i = 1; i <= kRows; ++i) {
        ASSERT_TRUE(flow.Row({{QStringLiteral("R%1").arg(i), QString::number(i)}, false, {}}));
    }
    ASSERT_TRUE(flow.EndTable());
    const int nTableEnds = pdf.Pages();
    // Taller than what the table left of its sheet: drawn whole atop the next.
    ASSERT_TRUE(flow.Block([&](const CPageLayout&, QPainter&) { return pdf.m_dBottom - 1; }, draw));
    ASSERT_TRUE(flow.End());
    QString error;
    ASSERT_TRUE(pdf.m_pdf.Commit(&error)) << error.toStdString();

    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn[0].first, 1);
    EXPECT_EQ(drawn[1], std::make_pair(nTableEnds + 1, 0.0));
    ASSERT_EQ(PdfPages(path), nTableEnds + 1);
    ASSERT_GE(nTableEnds, 4);
    EXPECT_FALSE(PdfText(path, 1).contains(QStringLiteral("Room")));
    EXPECT_TRUE(Words(PdfText(path, 2)).startsWith(QStringLiteral("Rooms Room Seats R1 1 R2 2")));
    // Every row once, in order, each further sheet under the continued heading and headers.
    QStringList rows;
    for (int nPage = 2; nPage <= nTableEnds; ++nPage) {
        const QString words = Words(PdfText(path, nPage));
        if (nPage > 2) {
            EXPECT_TRUE(words.startsWith(QStringLiteral("Rooms (continued) Room Seats R")))
                << words.toStdString();
        }
        for (const QString& word : words.split(QLatin1Char(' '))) {
            if (word.startsWith(QLatin1Char('R')) && word.size() > 1 && word[1].isDigit()) {
                rows << word;
            }
        }
    }
    ASSERT_EQ(rows.size(), kRows);
    for (int i = 1; i <= kRows; ++i) {
        EXPECT_EQ(rows[i - 1], QStringLiteral("R%1").arg(i));
    }
}

TEST(Report, AFailedWriteSaysWhyAndLeavesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
    QString error;
    EXPECT_FALSE(
        WriteReportPdf(path, {ReportPageFor(ModelWith({}), {}, Labels::kEnglish)}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(WriteReportPdf(dir.filePath(QStringLiteral("none.pdf")), {}, &error));
    EXPECT_EQ(error, QStringLiteral("there is no page to write"));
}

// A project's report tells its progress a step a row and a step a page, and stopped at any
// step it writes nothing: the file it was to replace stays as it was, and no part is left.
TEST(Report, AStoppedProjectReportLeavesTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("the old report") == 14);
    old.close();
    const CProject project = HubWithThreeBranches();
    std::vector<std::pair<int64_t, int64_t>> steps;
    QString error;
    EXPECT_FALSE(WriteProjectReport(path, project, Labels::kEnglish, &error,
                                    QPageSize(QPageSize::A4), [&](int64_t nDone, int64_t nTotal) {
                                        steps.emplace_back(nDone, nTotal);
                                        return nDone < 5;
                                    }));
    ASSERT_EQ(steps.size(), 5U);
    EXPECT_EQ(steps.front(), std::make_pair(int64_t{1}, int64_t{8}));
    EXPECT_EQ(steps.back(), std::make_pair(int64_t{5}, int64_t{8}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old report"));
    old.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("project.pdf")});

    // Not stopped: every step told, the file replaced.
    steps.clear();
    ASSERT_TRUE(WriteProjectReport(path, project, Labels::kEnglish, &error,
                                   QPageSize(QPageSize::A4),
                                   [&](int64_t nDone, int64_t nTotal) {
                                       steps.emplace_back(nDone, nTotal);
                                       return true;
                                   }))
        << error.toStdString();
    EXPECT_EQ(steps.size(), 8U);
    EXPECT_EQ(PdfPages(path), 5);
}

// A quoted project's report: after the project's page, the quote page says every line of the
// quote the project's own sizing gives (the one the Quote tab shows), its sums and what has no
// price, in each language's money; the sites' pages follow.
TEST(Report, QuotePageSaysTheProjectsQuote) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CProject project = HubWithThreeBranches();
    const CKeptQuote kept{QuoteFixture::List(), "prices.csv", "2026-12-01", QuoteFixture::Terms()};
    const CProjectSizing sizing = SizeProject(project);
    CQuoteTally tally(kept.list);
    for (size_t i = 0; i < sizing.sites.size(); ++i) {
        tally.Add(sizing.sites[i].quote);
    }
    const CProjectQuote quote = tally.Priced(kept.terms);
    // The hub's IP phone licence 96 has no price in the list.
    ASSERT_EQ(quote.missing, (std::vector<CQuoteItem>{{EQuoteItem::IpPhoneLicence, 96}}));
    ASSERT_GT(quote.nDiscountCents, 0);
    CReportExtras extras;
    extras.quote = kept;
    extras.quotedLine = QStringLiteral("Alternative quoted: Today");

    for (const ELanguage n : {Labels::kEnglish, Labels::kSpanish}) {
        SCOPED_TRACE(Labels::RowOf(n));
        const QString path = dir.filePath(QStringLiteral("quoted%1.pdf").arg(Labels::RowOf(n)));
        QString error;
        ASSERT_TRUE(
            WriteProjectReport(path, project, n, &error, QPageSize(QPageSize::A4), {}, extras))
            << error.toStdString();
        ASSERT_EQ(PdfPages(path), 6);
        const QString page = Words(PdfText(path, 2));
        const auto money = [&](int64_t nCents) {
            return QuoteWords::Money(nCents, kept.list.strCurrency, n);
        };
        QStringList expected = {QuoteWords::ListRead("2026-12-01", kept.list, n),
                                QStringLiteral("Alternative quoted: Today"),
                                QuoteWords::Money(quote.nSubtotalCents, "EUR", n)};
        for (const CQuoteLine& line : quote.lines) {
            expected << QuoteWords::ItemName(line.item, kept.list, n)
                     << (line.bPriced
                             ? money(line.nUnitCents) + u' ' + money(line.nAmountCents)
                             : QString::fromUtf8(n == Labels::kEnglish ? "no price in the list"
                                                                       : "sin precio en la lista"));
        }
        // The sums as the Quote tab words them, the total with its missing item.
        const QStringList lines = QuoteWords::Lines(quote, kept.list, n);
        expected << lines.mid(static_cast<qsizetype>(quote.lines.size()));
        for (const QString& words : expected) {
            EXPECT_TRUE(page.contains(Words(words))) << words.toStdString() << "\n"
                                                     << page.toStdString();
        }
        EXPECT_TRUE(page.contains(n == Labels::kEnglish ? QStringLiteral("(without 1 item)")
                                                        : QString::fromUtf8("(sin 1 artículo)")));
        EXPECT_TRUE(Words(PdfText(path, 3)).contains(QStringLiteral("HQ")));
    }
}

// Alternatives side by side after the project's page: the one sold named in its column's
// header, a difference marked in words with the legend saying how; with many alternatives
// each table holds a few beside the first, and every one is there.
TEST(Report, ComparePageNamesTheSoldOneAndMarksDifferences) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CProject today = HubWithThreeBranches();
    CProject grown = today;
    for (CProjectSite& site : grown.sites) {
        site.request.nMarginPercent = 100;
    }
    CReportExtras extras;
    extras.alternatives = {{QStringLiteral("Today"), today, false},
                           {QStringLiteral("Twice"), grown, true}};
    const QString path = dir.filePath(QStringLiteral("compare.pdf"));
    QString error;
    ASSERT_TRUE(WriteProjectReport(path, today, Labels::kEnglish, &error, QPageSize(QPageSize::A4),
                                   {}, extras))
        << error.toStdString();
    ASSERT_EQ(PdfPages(path), 6);
    const QString page = Words(PdfText(path, 2));
    for (const QString& words :
         {QStringLiteral("Alternatives side by side"), QStringLiteral("Twice (sold)"),
          QStringLiteral("HQ: Model"), QStringLiteral("Totals"),
          QString::fromUtf8("≠ differs from the first alternative")}) {
        EXPECT_TRUE(page.contains(words)) << words.toStdString() << "\n" << page.toStdString();
    }
    EXPECT_GE(page.count(QString::fromUtf8("≠")), 2) << page.toStdString();

    // Seven alternatives: two tables, the first's column in each, every name shown whole.
    for (int i = 3; i <= 7; ++i) {
        extras.alternatives.push_back({QStringLiteral("Option %1").arg(i), grown, false});
    }
    const QString many = dir.filePath(QStringLiteral("many.pdf"));
    ASSERT_TRUE(WriteProjectReport(many, today, Labels::kSpanish, &error, QPageSize(QPageSize::A4),
                                   {}, extras))
        << error.toStdString();
    const int nComparePages = PdfPages(many) - 5;
    ASSERT_GE(nComparePages, 1);
    QString compared;
    for (int p = 2; p < 2 + nComparePages; ++p) {
        compared += Words(PdfText(many, p)) + u' ';
    }
    EXPECT_TRUE(compared.contains(QString::fromUtf8("Alternativas lado a lado (continuación)")))
        << compared.toStdString();
    EXPECT_GE(compared.count(QStringLiteral("Comparado Today")), 2) << compared.toStdString();
    for (int i = 3; i <= 7; ++i) {
        EXPECT_TRUE(compared.contains(QStringLiteral("Option %1").arg(i)))
            << i << compared.toStdString();
    }
}
