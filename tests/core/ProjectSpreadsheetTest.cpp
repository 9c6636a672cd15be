// A project's spreadsheet as the window writes it: its progress, and stopping it; its quote
// and its alternatives side by side.
#include "core/ProjectSpreadsheet.h"
#include "core/Alternatives.h"
#include "tests/core/ProjectFixture.h"

#include "../model/QuoteFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

// Stopped at any site, the spreadsheet it was to replace stays as it was and no part of the
// new one is left beside it; not stopped, it replaces the old file.
TEST(ProjectSpreadsheet, AStoppedSpreadsheetLeavesTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.xlsx"));
    const QByteArray oldBytes("the old spreadsheet");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
    old.close();
    const CProject project = HubWithThreeBranches();
    for (const int64_t nStopAt : {int64_t{1}, int64_t{4}}) {
        std::vector<std::pair<int64_t, int64_t>> steps;
        QString error;
        EXPECT_FALSE(WriteProjectSpreadsheet(path, project, Labels::kSpanish, &error,
                                             [&](int64_t nDone, int64_t nTotal) {
                                                 steps.emplace_back(nDone, nTotal);
                                                 return nDone < nStopAt;
                                             }));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(steps.size(), static_cast<size_t>(nStopAt));
        EXPECT_EQ(steps.back(), std::make_pair(nStopAt, int64_t{4}));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), oldBytes);
        old.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("project.xlsx")});
    }

    QString error;
    int64_t nSteps = 0;
    ASSERT_TRUE(WriteProjectSpreadsheet(path, project, Labels::kSpanish, &error,
                                        [&](int64_t, int64_t) {
                                            ++nSteps;
                                            return true;
                                        }))
        << error.toStdString();
    EXPECT_EQ(nSteps, 4);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.read(2) == "PK"); // a zip, the workbook
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("project.xlsx")});
}

namespace {

// Every cell of a workbook's sheets as a spreadsheet reads it ("Compare!C1" → its text or
// value), by Python's zip and XML readers.
QMap<QString, QString> CellsOf(const QString& path) {
    const char* script = R"(
import sys, zipfile, xml.etree.ElementTree as ET
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
z = zipfile.ZipFile(sys.argv[1])
names = [s.get("name") for s in ET.fromstring(z.read("xl/workbook.xml")).iterfind(".//m:sheet", ns)]
for i, name in enumerate(names, 1):
    for c in ET.fromstring(z.read(f"xl/worksheets/sheet{i}.xml")).iterfind(".//m:c", ns):
        v, inline = c.find("m:v", ns), c.find("m:is", ns)
        text = "".join(inline.itertext()) if inline is not None else v.text if v is not None else ""
        print(f"{name}!{c.get('r')}\t{text}")
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), path});
    python.waitForFinished(30000);
    QMap<QString, QString> cells;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
        const qsizetype nTab = line.indexOf(u'\t');
        if (nTab > 0) {
            cells.insert(line.left(nTab), line.mid(nTab + 1));
        }
    }
    return cells;
}

} // namespace

// The window's spreadsheet of a project with a kept quote and two alternatives: the Quote
// sheet of the one shown, priced from the kept prices, and the Compare sheet with a column an
// alternative, the sold one named, each total the compare view's.
TEST(ProjectSpreadsheet, TheQuoteAndTheAlternativesSideBySide) {
    CProjectFile file;
    for (const CProjectSite& site : HubWithThreeBranches().sites) {
        CSizingFile sizing;
        sizing.request = site.request;
        file.sites.push_back({sizing, site.role});
    }
    CProjectFileAlternative twice{"Twice", file.sites};
    for (CProjectFileSite& site : twice.sites) {
        site.file.request.nMarginPercent = 100;
    }
    file.alternatives = {{"", {}}, twice};
    file.nSoldAlternative = 1;
    file.quote =
        CKeptQuote{QuoteFixture::List(), "prices.csv", "2026-12-01", QuoteFixture::Terms()};
    const CProjectState state = ProjectState::FromFile(file);
    const CSizingFile& current = state.sites[0].file;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.xlsx"));
    QString error;
    ASSERT_TRUE(WriteProjectSpreadsheet(path, state, current, Labels::kEnglish, &error))
        << error.toStdString();
    const QMap<QString, QString> cells = CellsOf(path);
    const CCompareContent c =
        CompareContent(Alternatives::Compared(state, current, Labels::kEnglish), &file.quote->list,
                       file.quote->terms, Labels::kEnglish);
    ASSERT_EQ(c.quotes.size(), 2U);
    EXPECT_EQ(cells.value(QStringLiteral("Compare!A1")), QStringLiteral("Compared"));
    EXPECT_EQ(cells.value(QStringLiteral("Compare!B1")), QStringLiteral("Today"));
    EXPECT_EQ(cells.value(QStringLiteral("Compare!C1")), QStringLiteral("Twice (sold)"));
    EXPECT_FALSE(cells.contains(QStringLiteral("Compare!D1")));
    // The price row: each alternative's total, a number; the row below says what it leaves out.
    const QString priceRow = QString::number(c.rows.size() + 1);
    EXPECT_EQ(cells.value(QStringLiteral("Compare!A") + priceRow), QStringLiteral("Price (EUR)"));
    for (const auto& [column, quote] :
         {std::pair{u'B', c.quotes[0]}, std::pair{u'C', c.quotes[1]}}) {
        EXPECT_EQ(cells.value(QStringLiteral("Compare!") + column + priceRow).toDouble() * 100,
                  static_cast<double>(quote.nTotalCents));
    }
    EXPECT_EQ(cells.value(QStringLiteral("Compare!B") + QString::number(c.rows.size() + 2)),
              QStringLiteral("without 1 item"));
    // The Quote sheet's total is the one shown's.
    bool bTotal = false;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.key().startsWith(QStringLiteral("Quote!A")) &&
            it.value() == QStringLiteral("Total")) {
            bTotal = true;
            EXPECT_EQ(cells.value(QStringLiteral("Quote!F") + it.key().mid(7)).toDouble() * 100,
                      static_cast<double>(c.quotes[0].nTotalCents));
        }
    }
    EXPECT_TRUE(bTotal);
}
