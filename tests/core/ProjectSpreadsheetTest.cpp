// A project's spreadsheet as the window writes it: its progress, and stopping it.
#include "core/ProjectSpreadsheet.h"
#include "tests/core/ProjectFixture.h"

#include <QDir>
#include <QFile>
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
        EXPECT_FALSE(
            WriteProjectSpreadsheet(path, project, 1, &error, [&](int64_t nDone, int64_t nTotal) {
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
    ASSERT_TRUE(WriteProjectSpreadsheet(path, project, 1, &error, [&](int64_t, int64_t) {
        ++nSteps;
        return true;
    })) << error.toStdString();
    EXPECT_EQ(nSteps, 4);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.read(2) == "PK"); // a zip, the workbook
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("project.xlsx")});
}
