// The workbook's file: written whole and in place, or not at all with one reason. What it
// holds is read back in tests/app/cli_test.py (Python's zipfile reads the xlsx).
#include "io/Workbook.h"
#include "io/WorkbookTexts.h"
#include "io/XlsxLibrary.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A workbook of a sheet with a heading and rows of every kind of cell, then the formula's
// row at nRows + 1, or at nLastRow where it is given.
bool WriteSample(const QString& path, int nRows, QString* pError,
                 ELanguage language = Labels::kEnglish, int32_t nLastRow = -1) {
    CWorkbook book(path);
    const int nSheet = book.AddSheet("Sites");
    book.FreezeTopRow(nSheet);
    book.Text(nSheet, 0, 0, "Site", true);
    for (int32_t nRow = 1; nRow <= nRows; ++nRow) {
        book.Text(nSheet, nRow, 0, "=1+1 branch " + std::to_string(nRow));
        book.Number(nSheet, nRow, 1, nRow * 1.5);
        book.Boolean(nSheet, nRow, 2, nRow % 2 == 0);
    }
    book.Formula(nSheet, nLastRow >= 0 ? nLastRow : nRows + 1, 1,
                 "SUM(B2:B" + std::to_string(nRows + 1) + ")", 0.0);
    return book.Commit(pError, language);
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WorkbookTest, WritesAZipInPlaceAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sites.xlsx"));
    const QString fresh = dir.filePath(QStringLiteral("new.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);

    const mode_t previous = ::umask(022);
    QString error;
    const bool bReplaced = WriteSample(path, 3, &error);
    const bool bMade = WriteSample(fresh, 3, &error);
    ::umask(previous);
    ASSERT_TRUE(bReplaced && bMade) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(Contents(path).startsWith("PK\x03\x04"));
    EXPECT_EQ(FilesIn(dir.path()),
              (QStringList{QStringLiteral("new.xlsx"), QStringLiteral("sites.xlsx")}));
    // The replaced file keeps its permissions; a new one has a new file's.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// Each bad target or failed write: one reason, in both languages, nothing left behind and
// the old file, where there was one, as it was.
TEST(WorkbookTest, ABadTargetOrFailedWriteGivesOneReasonAndLeavesNothing) {
    struct CCase {
        const char* what;
        std::function<QString(const QString& dir)> target; // may make it
        int32_t nLastRow;
        const char* english;
        const char* spanish;
    };
    const CCase cases[] = {
        {"a missing folder", [](const QString& d) { return d + QStringLiteral("/none/out.xlsx"); },
         -1, "No such file or directory", "No existe el archivo o el directorio"},
        {"a FIFO",
         [](const QString& d) {
             const QString path = d + QStringLiteral("/fifo.xlsx");
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
             return path;
         },
         -1, "it is a pipe, not a regular file", "es una tubería, no un archivo normal"},
        {"a folder",
         [](const QString& d) {
             QDir(d).mkdir(QStringLiteral("sub.xlsx"));
             return d + QStringLiteral("/sub.xlsx");
         },
         -1, "it is a folder, not a regular file", "es una carpeta, no un archivo normal"},
        {"more rows than a sheet holds",
         [](const QString& d) { return d + QStringLiteral("/big.xlsx"); }, CWorkbook::kMaxRows,
         "more rows than a sheet holds (1048576)",
         "más filas de las que caben en una hoja (1048576)"},
    };
    for (const CCase& c : cases) {
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            QTemporaryDir dir;
            const QString path = c.target(dir.path());
            const QStringList before = FilesIn(dir.path());
            QString error;
            testing::internal::CaptureStderr();
            EXPECT_FALSE(WriteSample(path, 3, &error, language, c.nLastRow)) << c.what;
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
            EXPECT_EQ(error,
                      QString::fromUtf8(language == Labels::kEnglish ? c.english : c.spanish))
                << c.what;
            EXPECT_EQ(FilesIn(dir.path()), before) << c.what;
        }
    }
}

// A disk that fills while the file is written (a file size limit, as a quota would): the
// old file stays whole and the cut-off new one is not left beside it.
TEST(WorkbookTest, AFullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sites.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    testing::internal::CaptureStderr();
    const bool bWritten = WriteSample(path, 2000, &error);
    const std::string said = testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(bWritten);
    EXPECT_EQ(said, "");
    EXPECT_FALSE(error.isEmpty()) << error.toStdString();
    EXPECT_FALSE(error.contains(u'\n'));
    EXPECT_EQ(Contents(path), QByteArray("the old file"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("sites.xlsx")});
}

// The library is loaded when a workbook is first written; one that cannot be is named in one
// line, in both languages, and the installed one has every function the workbook calls.
TEST(WorkbookTest, AMissingLibraryIsNamedInOneLine) {
    CXlsxLibrary library;
    QString missing;
    ASSERT_FALSE(LoadXlsxLibrary("libxlsxwriter.so.999", &library, &missing));
    EXPECT_EQ(missing, QStringLiteral("libxlsxwriter.so.999"));
    const CWorkbookProblem problem{EWorkbookProblem::NoLibrary, 0, missing};
    EXPECT_EQ(WorkbookProblemText(problem, Labels::kEnglish),
              QStringLiteral("the spreadsheet library libxlsxwriter.so.999 could not be loaded "
                             "(is libxlsxwriter installed?)"));
    EXPECT_EQ(WorkbookProblemText(problem, Labels::kSpanish),
              QStringLiteral("no se pudo cargar la biblioteca de hojas de cálculo "
                             "libxlsxwriter.so.999 (¿está instalada libxlsxwriter?)"));

    EXPECT_TRUE(LoadXlsxLibrary(XlsxLibraryFile(), &library, &missing)) << missing.toStdString();
}

} // namespace
