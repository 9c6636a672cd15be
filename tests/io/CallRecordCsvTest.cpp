/*
 * Tests reading call records from CSV: one file through CCallRecordCsvReader, and several files
 * joined into a CCallRecordSet by ReadCallRecords. Read runs a reader over an in-memory calls.csv,
 * collects records and each problem as English text, and stops early only on a Stop row or a
 * refused header. The file tests write real files into a temporary directory and collect each
 * problem through a callback. They then check which files were taken and what Analyse finds in the
 * calls that were kept.
 */
#include "IoTestSupport.h"

#include "io/CallRecordCsv.h"
#include "io/CallRecordFiles.h"
#include "model/ClockTime.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CRecords {
    std::vector<CCallRecord> records;
    std::vector<QString> problems;
    bool bHeader = false;
};

// ReadHeader first, then Next until End; a Stop row ends the reading after its problem is kept,
// while any other problem lets it go on.
CRecords Read(const QByteArray& text) {
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCallRecordCsvReader reader(buffer, QStringLiteral("calls.csv"));
    CRecords out;
    CReadProblem problem;
    out.bHeader = reader.ReadHeader(&problem);
    if (!out.bHeader) {
        out.problems.push_back(ProblemText(problem, Labels::kEnglish));
        return out;
    }
    CCallRecord record;
    for (;;) {
        const auto row = reader.Next(&record, &problem);
        if (row == CCallRecordCsvReader::ERow::Record) {
            out.records.push_back(record);
        } else if (row == CCallRecordCsvReader::ERow::End) {
            break;
        } else if (row == CCallRecordCsvReader::ERow::Skipped) {
            continue;
        } else {
            out.problems.push_back(ProblemText(problem, Labels::kEnglish));
            if (row == CCallRecordCsvReader::ERow::Stop) {
                break;
            }
        }
    }
    return out;
}

// A start in the same seconds the reader gives, built from calendar fields through SecondsOf.
int64_t At(int y, int mo, int d, int h, int mi, int s) {
    return SecondsOf({y, mo, d, h, mi, s});
}

// The formats phone systems export, each giving the same three calls: 09:30:00 for 125 s
// out over the trunk, 09:31:10 for 60 s to another site, 23:59:00 for 2 minutes internal
// (into the next day).
TEST(CallRecordCsv, TheCommonExportsReadAlike) {
    // Four files in different layouts; each must give the same start, length and route for the
    // three calls, so one set of expectations checks them all.
    const char* kFiles[] = {
        "start,duration,direction,route\n"
        "2024-10-07 09:30:00,125,out,\n"
        "2024-10-07T09:31:10,60,in,wan\n"
        "2024-10-07 23:59,120,internal,\n",
        // A spreadsheet in Spanish: semicolons, day/month/year, the decimal comma.
        "\xEF\xBB\xBF"
        "Start Time;Duration;Direction\r\n"
        "07/10/2024 09:30:00;125,000;Outgoing\r\n"
        "07/10/2024 09:31:10;60;\r\n"
        "07.10.2024 23:59;120,0;LOCAL\r\n",
        // Date and time apart, lengths as H:MM:SS, columns read past.
        "Call_Date,Call_Time,Caller,Callee,Length,Route\n"
        "7-10-2024,9:30:00,201,5550100,0:02:05,PSTN\n"
        "2024-10-07,09:31:10,202,301,1:00,site\n"
        "2024-10-07,23:59:00,203,204,0:02:00,internal\n",
        // An end instead of a length; a time alone ends on the start's day or the next.
        "begin,end,route,status\n"
        "2024-10-07 09:30:00+02:00,2024-10-07 09:32:05+02:00,trunk,answered\n"
        "2024-10-07 09:31:10Z,09:32:10,wan,\n"
        "2024-10-07 23:59:00,00:01:00,local,\n",
    };
    // File 2 has a byte-order mark, CRLF ends, "125,000" read as 125 s, dates with '/' and '.',
    // and LOCAL as internal. File 3 has a single-digit day and hour, 0:02:05 as 125 s and 1:00 as
    // 60 s. In file 4 an end time alone after 23:59 falls on the next day, so 00:01:00 gives 120
    // s.
    for (const char* file : kFiles) {
        const CRecords r = Read(file);
        ASSERT_TRUE(r.problems.empty()) << file << "\n" << r.problems[0].toStdString();
        ASSERT_EQ(r.records.size(), 3u) << file;
        // The +02:00 and Z suffixes do not move the start: it equals the fields as written.
        EXPECT_EQ(r.records[0].nStart, At(2024, 10, 7, 9, 30, 0)) << file;
        EXPECT_EQ(r.records[0].nDurationMs, 125000) << file;
        EXPECT_EQ(r.records[0].eRoute, ECallRoute::Trunk) << file;
        EXPECT_EQ(r.records[1].nStart, At(2024, 10, 7, 9, 31, 10)) << file;
        EXPECT_EQ(r.records[1].nDurationMs, 60000) << file;
        EXPECT_EQ(r.records[2].nStart, At(2024, 10, 7, 23, 59, 0)) << file;
        EXPECT_EQ(r.records[2].nDurationMs, 120000) << file;
        EXPECT_EQ(r.records[2].eRoute, ECallRoute::Internal) << file;
    }
    // Decimals are kept to the millisecond (the fourth rounds), in seconds and in H:MM:SS.
    const CRecords decimals = Read("start,duration\n2024-10-07 09:30,0.4\n2024-10-07 09:30,125.4\n"
                                   "2024-10-07 09:30,0:02:05.5\n2024-10-07 09:30,1.0005\n"
                                   "2024-10-07 09:30,86400.000\n");
    // Worked: 0.4 s is 400 ms, 0:02:05.5 is 125500 ms, 1.0005 s is 1000.5 ms and rounds to 1001,
    // and 86400.000 is exactly 24 hours, which is still allowed.
    ASSERT_TRUE(decimals.problems.empty());
    std::vector<int64_t> ms;
    for (const CCallRecord& record : decimals.records) {
        ms.push_back(record.nDurationMs);
    }
    EXPECT_EQ(ms, (std::vector<int64_t>{400, 125400, 125500, 1001, 86400000}));
    // A call without a route goes to the trunk: only the WAN files above said otherwise.
    EXPECT_EQ(Read(kFiles[1]).records[1].eRoute, ECallRoute::Trunk);
    // The first file's second row names wan; the second file's matching row has neither a route
    // nor a direction and, as the line above shows, goes to the trunk.
    EXPECT_EQ(Read(kFiles[0]).records[1].eRoute, ECallRoute::Wan);
}

// Each bad row is named by file, line and column; the rows around it are still read.
TEST(CallRecordCsv, BadRowsAreNamedAndSkipped) {
    struct Case {
        const char* row;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"2024-02-30 10:00,60,out", "calls.csv:2:1: column \"Start\": \"2024-02-30 10:00\" is not a date and time (2024-10-07 09:30:00 or 07/10/2024 09:30)"},
        {"10/07/2024 25:00,60,out", "calls.csv:2:1: column \"Start\": \"10/07/2024 25:00\" is not a date and time (2024-10-07 09:30:00 or 07/10/2024 09:30)"},
        {"yesterday,60,out", "calls.csv:2:1: column \"Start\": \"yesterday\" is not a date and time (2024-10-07 09:30:00 or 07/10/2024 09:30)"},
        {"2024-10-07 10:00,-5,out", "calls.csv:2:2: column \"Duration\": \"-5\" is not a call's length: negative"},
        {"2024-10-07 10:00,86401,out", "calls.csv:2:2: column \"Duration\": \"86401\" is not a call's length: over 24 hours"},
        {"2024-10-07 10:00,25:00:00,out", "calls.csv:2:2: column \"Duration\": \"25:00:00\" is not a call's length: over 24 hours"},
        {"2024-10-07 10:00,86400.0005,out", "calls.csv:2:2: column \"Duration\": \"86400.0005\" is not a call's length: over 24 hours"},
        {"2024-10-07 10:00,100000:00:00,out", "calls.csv:2:2: column \"Duration\": \"100000:00:00\" is not a call's length: over 24 hours"},
        {"2024-10-07 10:00,0:99:99,out", "calls.csv:2:2: column \"Duration\": \"0:99:99\" is not a call's length: minutes and seconds go from 00 to 59"},
        {"2024-10-07 10:00,0:00:60,out", "calls.csv:2:2: column \"Duration\": \"0:00:60\" is not a call's length: minutes and seconds go from 00 to 59"},
        {"2024-10-07 10:00,0:1:00,out", "calls.csv:2:2: column \"Duration\": \"0:1:00\" is not a call's length: not seconds nor H:MM:SS"},
        {"9999-12-31 23:59:00,61,out", "calls.csv:2:2: column \"Duration\": \"61\" is not a call's length: it ends after the year 9999"},
        {"2024-10-07 10:00,1e999,out", "calls.csv:2:2: column \"Duration\": \"1e999\" is not a call's length: not seconds nor H:MM:SS"},
        {"2024-10-07 10:00,,out", "calls.csv:2:2: column \"Duration\": \"\" is not a call's length: not seconds nor H:MM:SS"},
        {"2024-10-07 10:00,60,sideways", "calls.csv:2:3: column \"Direction\": \"sideways\" is not one of in, incoming, inbound, out, outgoing, outbound, internal, local, entrante, saliente, interna, interno"},
        {"2024-10-07 10:00,60", "calls.csv:2: the row has 2 fields, the header 3"},
        {"2024-10-07 10:00,60,\"out\"x", "calls.csv:2:3: a quote inside a field that is not quoted, or text after a closing quote"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        // Each bad row sits between the header and a good row, so every case must give exactly one
        // problem and still the record after it; columns count from 1 and are named as the header
        // spells them.
        const CRecords r =
            Read(QByteArray("Start,Duration,Direction\n") + c.row + "\n2024-10-07 11:00,60,out\n");
        ASSERT_EQ(r.problems.size(), 1u) << c.row;
        EXPECT_EQ(r.problems[0], QString::fromUtf8(c.message));
        // Worked: 86400.0005 s rounds to 86400001 ms, one past 24 hours; 9999-12-31 23:59:00 plus
        // 61 s runs past the year's last second; 0:1:00 is refused for its one-digit minutes.
        EXPECT_EQ(r.records.size(), 1u) << c.row;
    }
    // An end before the start, and one 24 hours and 1 s after it; both lengths are measured from
    // the start column.
    const CRecords ends = Read("start,end\n2024-10-07 10:00,2024-10-07 09:00\n"
                               "2024-10-07 10:00,2024-10-08 10:00:01\n");
    ASSERT_EQ(ends.problems.size(), 2u);
    EXPECT_EQ(ends.problems[0],
              QStringLiteral("calls.csv:2:2: column \"end\": \"2024-10-07 09:00\" "
                             "is not a call's length: it ends before it starts"));
    // Only the end of the second message is checked.
    EXPECT_EQ(ends.problems[1].right(13), QStringLiteral("over 24 hours"));
}

// "\n", "\r\n" and a lone "\r" inside quotes each count as a line, so a later problem names
// its own line.
TEST(CallRecordCsv, EveryKindOfLineBreakCountsAsALine) {
    for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
        const CRecords r = Read(QByteArray("start,duration,notes\n2024-10-07 10:00,60,\"a") +
                                lineBreak + "b" + lineBreak + "c\"\n2024-10-07 10:00,x,\n");
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_TRUE(r.problems[0].startsWith(QStringLiteral("calls.csv:5:2:")))
            << r.problems[0].toStdString();
    }
}

// Headers the reader refuses: no header at all, blank lines only, no length, no start, a time
// without a date, and two columns for the start; only the start of each message is compared.
TEST(CallRecordCsv, AHeaderThatCannotBeCallRecordsIsOneMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"", "calls.csv: has no header row"},
        {"\n\n", "calls.csv: has no header row"},
        {"start,direction\n", "calls.csv: the header names no column \"duration\" or \"end\""},
        {"duration,route\n", "calls.csv: the header names no column \"start\" (or \"date\" and \"time\")"},
        {"time,duration\n", "calls.csv: the header names no column \"start\" (or \"date\" and \"time\")"},
        {"start,Start Time,duration\n", "calls.csv:1:2: columns \"start\" and \"Start Time\" both give the start"},
        {"date,time,datetime,duration\n", "calls.csv:1:1: columns \"datetime\" and \"date\" both give the start"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        const CRecords r = Read(c.text);
        // A refused header means no rows are read, so exactly one problem comes back.
        EXPECT_FALSE(r.bHeader) << c.text;
        ASSERT_EQ(r.problems.size(), 1u) << c.text;
        EXPECT_TRUE(r.problems[0].startsWith(QString::fromUtf8(c.message)))
            << r.problems[0].toStdString() << "\n  expected " << c.message;
    }
}

// Several files are one set of records; a file is taken whole or not at all.
TEST(CallRecordFiles, FilesAddUpAndABadFileIsLeftOutWhole) {
    QTemporaryDir dir;
    // Returns the full path; the QFile closes when the lambda returns, so each file is complete on
    // disk before it is read.
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    // Three rows, the third with a length that is not a number.
    const QString october = write("october.csv", "start,duration\n"
                                                 "2024-10-07 10:00,1800\n"
                                                 "2024-10-07 10:10,1800\n"
                                                 "2024-10-07 10:20,bad\n");
    const QString november = write("november.csv", "start;duration\n"
                                                   "04/11/2024 10:00;3600\n");
    // A second export of some of October's days: it shares a call with the first.
    const QString again = write("again.csv", "start,duration\n2024-10-07 10:30,60\n"
                                             "2024-10-07 10:10,1800.0\n");
    const QString cut = write("cut.csv", "start,duration,route\n"
                                         "2024-12-02 10:00,60,trunk\n"
                                         "2024-12-02 11:00,60,\"wan\n");
    const QString empty = write("empty.csv", "start,duration\n");

    CCallRecordSet set;
    // With bKeepGoing set, October's bad row is counted in nRejected and the file is still taken.
    set.bKeepGoing = true; // October's bad row is one of three
    std::vector<QString> problems;
    // Six paths, the last one absent; the files are read in order, and a later file is checked
    // against the calls already kept.
    const bool bAllRead = ReadCallRecords(
        {october, november, again, cut, empty, dir.filePath(QStringLiteral("none.csv"))},
        EInputKinds::RegularFiles, &set,
        [&](const CReadProblem& p) { problems.push_back(ProblemText(p, Labels::kEnglish)); });
    EXPECT_FALSE(bAllRead);
    // One problem each for October's bad row, again.csv's shared call, cut.csv's quote, the empty
    // file and the missing one; November gives none.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_TRUE(
        problems[0].endsWith(QStringLiteral("is not a call's length: not seconds nor H:MM:SS")));
    // again.csv's 10:10 call matches October's, 1800.0 against 1800, so its 10:30 call is left out
    // with it.
    EXPECT_EQ(problems[1], again + QStringLiteral(": its call at 2024-10-07T10:10:00 is in ") +
                               october +
                               QStringLiteral(" too: left out, so that no call counts twice"));
    EXPECT_TRUE(problems[2].startsWith(cut + QStringLiteral(":3:")));
    EXPECT_EQ(problems[3], empty + QStringLiteral(": has no call records"));
    EXPECT_TRUE(problems[4].endsWith(QStringLiteral("cannot be read: No such file or directory")));

    // Every path gets a result, the missing one included.
    ASSERT_EQ(set.files.size(), 6u);
    EXPECT_TRUE(set.files[0].bTaken);
    EXPECT_TRUE(set.files[1].bTaken);
    EXPECT_FALSE(set.files[2].bTaken);
    EXPECT_FALSE(set.files[3].bTaken);
    EXPECT_EQ(set.nRejected, 1);
    // Kept: October's two calls and November's one, over two days.
    const CCallAnalysis a = set.calls.Analyse();
    EXPECT_EQ(a.nRecords, 3);
    EXPECT_EQ(a.nDays, 2);
    const CRouteAnalysis& trunk = a.routes[static_cast<size_t>(ECallRoute::Trunk)];
    // Worked: on 7 October the 10:00 hour holds 10:00 to 10:30 and 10:10 to 10:40, 60 minutes of
    // calls, and on 4 November one 3600 s call; each is 1.0 Erlang, and the 10:10 to 10:30 overlap
    // gives the peak of 2.
    EXPECT_EQ(trunk.busiest.dErlangs, 1.0); // each hour holds one hour of calls
    EXPECT_EQ(trunk.busiest.nHourStart, At(2024, 10, 7, 10, 0, 0));
    EXPECT_EQ(trunk.nPeakSimultaneous, 2);
    // Hour 10 is the busiest on both days, at 1.0 each.
    EXPECT_EQ(trunk.nConsistentHour, 10);
    EXPECT_EQ(trunk.dConsistentErlangs, 1.0);
}

// Consecutive months join, the call crossing midnight between them included; a file of the
// same calls is left out whether it names them by identifier or by time; rows repeated
// within a file count and are told as a number.
TEST(CallRecordFiles, ConsecutivePeriodsJoinAndOnlyASharedCallLeavesAFileOut) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    // Identifiers a1 and a2; a2 runs from 23:55 for 900 s, to 00:10 on 1 November.
    const QString october = write("october.csv", "id,start,duration\n"
                                                 "a1,2024-10-31 10:00:00,60\n"
                                                 "a2,2024-10-31 23:55:00,900\n");
    // Two identical rows at 00:05, repeated within one file: both count, and nRepeated is 1.
    const QString november = write("november.csv", "start,duration\n"
                                                   "2024-11-01 00:05:00,60\n"
                                                   "2024-11-01 00:05:00,60\n"
                                                   "2024-11-01 09:00:00,0.4\n");
    // The same calls again: one by its identifier (with another time), one by its time.
    const QString byId = write("by-id.csv", "call_id,start,duration\n"
                                            "a2,2024-10-31 23:55:01,899\n");
    // 0.400 equals November's 0.4 at the same time.
    const QString byTime = write("by-time.csv", "start,duration\n2024-11-01 09:00:00,0.400\n");
    // Another identifier at the same time is another call.
    const QString other = write("other.csv", "id,start,duration\nb7,2024-10-31 10:00:00,60\n");

    CCallRecordSet set;
    std::vector<QString> problems;
    EXPECT_FALSE(ReadCallRecords(
        {october, november, byId, byTime, other}, EInputKinds::RegularFiles, &set,
        [&](const CReadProblem& p) { problems.push_back(ProblemText(p, Labels::kEnglish)); }));
    // Two problems, one per left-out file; the row repeated in November is not one of them.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], byId +
                               QStringLiteral(": its call at 2024-10-31T23:55:01 has the "
                                              "identifier of a call in ") +
                               october +
                               QStringLiteral(": left out, so that no call counts twice"));
    EXPECT_EQ(problems[1], byTime + QStringLiteral(": its call at 2024-11-01T09:00:00 is in ") +
                               november +
                               QStringLiteral(" too: left out, so that no call counts twice"));
    std::vector<bool> taken;
    for (const CCallFileResult& f : set.files) {
        taken.push_back(f.bTaken);
    }
    // other.csv is kept: b7 shares a1's time but not its identifier.
    EXPECT_EQ(taken, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(set.files[0].nRepeated, 0);
    EXPECT_EQ(set.files[1].nRepeated, 1);
    const CCallAnalysis a = set.calls.Analyse();
    // October's 2, November's 3 and other.csv's 1.
    EXPECT_EQ(a.nRecords, 6);
    // 23:55 for 15 minutes: the two calls at 00:05 meet it past midnight.
    EXPECT_EQ(a.routes[kAllRoutes].nPeakSimultaneous, 3);
    // a2 until 00:10 and both 60 s calls from 00:05 are up at once, so the peak of 3 falls at
    // 00:05 on 1 November.
    EXPECT_EQ(a.routes[kAllRoutes].nPeakAt, At(2024, 11, 1, 0, 5, 0));
}

// A file that would take the set past the most calls it keeps is refused whole, with the
// limit in the message; the files before it stay.
TEST(CallRecordFiles, AFileBeyondTheCallsKeptIsLeftOut) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    const QString first = write("first.csv", "start,duration\n2024-10-01 10:00,60\n"
                                             "2024-10-01 11:00,60\n");
    const QString second = write("second.csv", "start,duration\n2024-10-02 10:00,60\n"
                                               "2024-10-02 11:00,60\n");
    CCallRecordSet set;
    // A limit of three calls; the first file brings two, and the second would bring four in all.
    set.nMostCalls = 3;
    std::vector<QString> problems;
    EXPECT_FALSE(ReadCallRecords(
        {first, second}, EInputKinds::RegularFiles, &set,
        [&](const CReadProblem& p) { problems.push_back(ProblemText(p, Labels::kEnglish)); }));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], second + QStringLiteral(": would take the calls read past 3, the most "
                                                   "one reading keeps: left out"));
    EXPECT_TRUE(set.files[0].bTaken);
    EXPECT_FALSE(set.files[1].bTaken);
    // Only the first file's calls are kept.
    EXPECT_EQ(set.calls.Records(), 2);
}

} // namespace
