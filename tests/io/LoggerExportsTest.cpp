// Call records as call loggers and phone systems write them, read through the set of files.
#include "IoTestSupport.h"

#include "io/CallRecordFiles.h"
#include "io/RouteRulesCsv.h"
#include "model/ClockTime.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace {

// What one read of a call file gave: ReadCallRecords's result, whether the file was taken, calls
// per route index, and the earliest call's clock second and length. It also holds the problems and
// notes with the path cut off.
struct CRead {
    bool bAllRead = false;
    bool bTaken = false;
    std::array<int64_t, kCallRouteCount> calls{}; // trunk, WAN, internal
    int64_t nFirstStart = 0;
    int64_t nFirstMs = 0; // the first call's length
    std::vector<QString> problems;
    std::vector<QString> notes;
};

// Writes text to calls.csv in a temporary folder and reads it as a regular file. setUp may change
// the set, such as its rules or date order, before the read.
CRead ReadText(const QByteArray& text, const std::function<void(CCallRecordSet&)>& setUp = {}) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calls.csv"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    CCallRecordSet set;
    if (setUp) {
        setUp(set);
    }
    CRead r;
    // Cuts the path from each message. A file-wide message drops "path: "; otherwise the path and
    // one separator character go, leaving line:column and the text.
    auto shown = [&](const CReadProblem& p) {
        const QString text = ProblemText(p, Labels::kEnglish);
        return text.startsWith(path + QStringLiteral(": ")) ? text.mid(path.size() + 2)
                                                            : text.mid(path.size() + 1);
    };
    r.bAllRead = ReadCallRecords(
        {path}, EInputKinds::RegularFiles, &set,
        [&](const CReadProblem& p) { r.problems.push_back(shown(p)); }, {},
        [&](const CReadProblem& p) { r.notes.push_back(shown(p)); });
    // Only one path is given, so the front entry is that file.
    r.bTaken = set.files.front().bTaken;
    // Calls are counted by route index, in the array's trunk, WAN, internal order.
    for (const CKeptCall& call : set.calls.CallsByStart()) {
        ++r.calls[static_cast<size_t>(call.Route())];
    }
    // The front of CallsByStart is the earliest call, which is not always the first row (see the
    // 12-hour case, whose 12:05 a.m. row is third).
    if (!set.calls.CallsByStart().empty()) {
        r.nFirstStart = ClockSecondOfMs(set.calls.CallsByStart().front().StartMs());
        r.nFirstMs = set.calls.CallsByStart().front().nDurationMs;
    }
    return r;
}

// Seconds of a date and time with 0 seconds, to compare against ClockSecondOfMs.
int64_t At(int y, int mo, int d, int h, int mi) {
    return SecondsOf({y, mo, d, h, mi, 0});
}

// Joins messages one per line for failure output.
std::string Joined(const std::vector<QString>& lines) {
    return QStringList(lines.begin(), lines.end()).join(u'\n').toStdString();
}

} // namespace

// One file per layout loggers write, each read without editing: its calls per route, the first
// call's start and length, and the notes it gives.
TEST(LoggerExports, EachLayoutIsReadAsItsCalls) {
    struct Case {
        const char* layout;
        const char* text;
        std::array<int64_t, 3> calls; // trunk, WAN, internal
        int64_t nFirstStart;
        int64_t nFirstMs;
        const char* note; // the start of a note it gives, or ""
    };
    // clang-format off
    const Case kCases[] = {
        {"units in the header's names",
         "Start,Duration [sec],Billsec (s),Route\n"
         "2026-10-13 09:30:00,45,40,trunk\n2026-10-13 09:31:00,60,55,wan\n"
         "2026-10-13 09:32:00,20,20,trunk\n",
         {2, 1, 0}, At(2026, 10, 13, 9, 30), 40000, ""},
        {"tabs",
         "Fecha\tHora\tDuraci\xC3\xB3n (s)\tRuta\n"
         "13/10/2026\t09:30\t40\ttrunk\n13/10/2026\t09:31\t60\twan\n",
         {1, 1, 0}, At(2026, 10, 13, 9, 30), 40000, ""},
        {"bars",
         "start|duration|route\n2026-10-13 09:30|40|trunk\n2026-10-13 09:31|60.5|wan\n",
         {1, 1, 0}, At(2026, 10, 13, 9, 30), 40000, ""},
        {"a title and blank lines above the header",
         "Call report, October 2026\n\nPBX head office\n"
         "Date;Time;Duration (s);Trunk\n13/10/2026;09:30;40,5;SIP\n13/10/2026;09:31;60;\n",
         {2, 0, 0}, At(2026, 10, 13, 9, 30), 40500, ""},
        {"two-digit years, lengths with units, 12-hour times",
         "Date,Time,Length\n10/13/26,9:30 AM,40 s\n10/13/26,2:15 PM,1 min 5 s\n"
         "10/13/26,12:05 a.m.,1h 2m 3s\n",
         {3, 0, 0}, At(2026, 10, 13, 0, 5), 3723000, "years of two digits"},
        {"Spanish 12-hour times",
         "Fecha;Hora;Duraci\xC3\xB3n\n13/10/26;2:15 p. m.;40 seg\n13/10/26;9:00 a. m.;2 min\n",
         {2, 0, 0}, At(2026, 10, 13, 9, 0), 120000, "years of two digits"},
        {"a logger's extension and other party; an empty trunk between extensions",
         "Inicio,Duraci\xC3\xB3n,Extensi\xC3\xB3n,N\xC3\xBAmero externo,Troncal\n"
         "2026-10-13 09:30,40,3001,014441234,SIP-1\n2026-10-13 09:31,60,3002,3105,\n"
         "2026-10-13 09:32,60,3003,,SIP-1\n",
         {2, 0, 1}, At(2026, 10, 13, 9, 30), 40000, "calls with an empty route between two extensions, taken as internal: 1"},
        {"caller and callee, an empty route between extensions",
         "start,duration,src,dst,dstchannel\n2026-10-13 09:30,40,201,202,\n"
         "2026-10-13 09:31,60,201,5551234,\n2026-10-13 09:32,60,201,202,SIP/carrier-01\n",
         {2, 0, 1}, At(2026, 10, 13, 9, 30), 40000, "calls with an empty route"},
        {"a disposition that says not answered wins over a billed duration",
         "calldate,duration,billsec,disposition\n2026-10-13 09:30,50,40,ANSWERED\n"
         "2026-10-13 09:31,30,30,NO ANSWER\n2026-10-13 09:32,30,25,no contestada\n"
         "2026-10-13 09:33,30,20,\n",
         {2, 0, 0}, At(2026, 10, 13, 9, 30), 40000, ""},
        {"a header with a column of no name",
         "start,duration,\n2026-10-13 09:30,40,\n",
         {1, 0, 0}, At(2026, 10, 13, 9, 30), 40000, ""},
    };
    // clang-format on
    for (const Case& c : kCases) {
        // In these cases Billsec 40 is used over Duration 45, and with semicolons "40,5" is 40.5
        // s. 12:05 a.m. is 00:05, the earliest call, and its length 1h 2m 3s is 3723 s. An empty
        // route between two extensions is internal, while an empty external number with a trunk is
        // trunk. NO ANSWER and no contestada rows are dropped despite billed seconds, and an empty
        // disposition is kept.
        const CRead r = ReadText(c.text);
        // Every layout must read without a single problem.
        EXPECT_TRUE(r.problems.empty()) << c.layout << "\n" << Joined(r.problems);
        EXPECT_TRUE(r.bTaken) << c.layout;
        EXPECT_EQ(r.calls, c.calls) << c.layout;
        EXPECT_EQ(r.nFirstStart, c.nFirstStart) << c.layout;
        EXPECT_EQ(r.nFirstMs, c.nFirstMs) << c.layout;
        // A case with an empty note checks no note.
        if (*c.note != '\0') {
            EXPECT_TRUE(std::any_of(
                r.notes.begin(), r.notes.end(),
                [&](const QString& n) { return n.startsWith(QString::fromUtf8(c.note)); }))
                << c.layout << "\n"
                << Joined(r.notes);
        }
    }
}

// Route rules read a logger's other party: "number" the other end, never the logger's own
// extension; "numbers" both ends.
TEST(LoggerExports, NumberRulesReadTheOtherParty) {
    // Extensions 3001 to 3005 are the logger's own, and the external number is the other party.
    const QByteArray text = "Start,Duration,Extension,External number,Direction\n"
                            "2026-10-13 09:30,40,3001,3250,out\n"      // to a branch
                            "2026-10-13 09:31,60,3002,014441234,out\n" // out to the network
                            "2026-10-13 09:32,60,3003,014441234,in\n"  // in from it
                            "2026-10-13 09:33,60,3004,3005,out\n";     // two extensions
    // The first rule calls a call internal only if both ends are in 3000–3099. The second looks at
    // the other party alone, so 3250 makes the first row WAN.
    std::vector<CRouteRule> rules;
    for (const auto& texts : std::vector<std::array<std::string_view, 3>>{
             {"numbers", "3000-3099", "internal"}, {"number", "3200-3299", "wan"}}) {
        CRouteRule rule;
        int nColumn = 0;
        QString why;
        // why is printed if a rule's texts are refused.
        ASSERT_TRUE(RouteRulesCsv::RuleOf(texts, &rule, &nColumn, &why)) << why.toStdString();
        rules.push_back(rule);
    }
    const CRead r = ReadText(text, [&](CCallRecordSet& set) { set.rules = rules; });
    // Rows 2 and 3 reach the network (trunk), row 1 goes to 3250 (WAN), and row 4 has both ends in
    // 3000–3099 (internal): 2, 1, 1.
    EXPECT_EQ(r.calls, (std::array<int64_t, 3>{2, 1, 1})) << Joined(r.problems);
}

// Day/month or month/day is decided by the whole file: a date with one reading decides, and
// where dates were read the other way before it, the file is read again from its start.
TEST(LoggerExports, TheDatesOrderIsFoundInTheFile) {
    auto rows = [](bool bMonthFirst) {
        QByteArray text = "start,duration\n";
        for (int day = 1; day <= 14; ++day) {
            text += bMonthFirst ? QStringLiteral("10/%1/2026 09:30,60\n").arg(day).toLatin1()
                                : QStringLiteral("%1/10/2026 09:30,60\n").arg(day).toLatin1();
        }
        return text;
    };
    struct Case {
        bool bMonthFirst;
        EDateOrder eFallback;
        const char* note;
    };
    const Case kCases[] = {
        {true, EDateOrder::Dmy, "dates read as month/day, as line 14 shows"},
        {true, EDateOrder::Mdy, "dates read as month/day, as line 14 shows"},
        {false, EDateOrder::Mdy, "dates read as day/month, as line 14 shows"},
        {false, EDateOrder::Dmy, "dates read as day/month, as line 14 shows"},
    };
    for (const Case& c : kCases) {
        const CRead r = ReadText(rows(c.bMonthFirst),
                                 [&](CCallRecordSet& s) { s.eFallbackOrder = c.eFallback; });
        EXPECT_TRUE(r.problems.empty()) << Joined(r.problems);
        EXPECT_TRUE(r.bAllRead);
        EXPECT_EQ(r.calls[0], 14);
        EXPECT_EQ(r.nFirstStart, At(2026, 10, 1, 9, 30));
        EXPECT_EQ(r.notes,
                  std::vector<QString>{QString::fromLatin1(c.note) +
                                       QStringLiteral(" (its date has no other reading)")});
    }
    // Never decided: the fallback, said once.
    const QByteArray undecided = "start,duration\n05/10/2026 09:30,60\n06/10/2026 09:30,60\n";
    // 05/10 and 06/10 read either way, so the Mdy fallback applies: 10 May, with one note.
    const CRead assumed =
        ReadText(undecided, [](CCallRecordSet& s) { s.eFallbackOrder = EDateOrder::Mdy; });
    EXPECT_EQ(assumed.nFirstStart, At(2026, 5, 10, 9, 30));
    ASSERT_EQ(assumed.notes.size(), 1u);
    EXPECT_TRUE(assumed.notes[0].startsWith(
        QStringLiteral("no date tells day/month from month/day: read as month/day")));
    // Given: dates the order cannot read are bad rows, named as such.
    const CRead given = ReadText(rows(false), [](CCallRecordSet& s) {
        s.eDateOrder = EDateOrder::Mdy;
        s.bKeepGoing = true;
    });
    EXPECT_EQ(given.calls[0], 12);
    EXPECT_EQ(given.nFirstStart, At(2026, 1, 10, 9, 30));
    ASSERT_EQ(given.problems.size(), 2u);
    EXPECT_EQ(given.problems[0], QStringLiteral("14:1: column \"start\": \"13/10/2026 09:30\" is "
                                                "not a date in the file's order, month/day"));
    EXPECT_TRUE(given.notes.empty());
}

// A file with more than 1 % of its rows refused is not sized: the count, the first reasons,
// and nothing of it taken, unless asked to keep going.
TEST(LoggerExports, AMostlyRefusedFileIsNotSized) {
    // nGood valid rows, then nBad rows with hour 25, so the bad rows start on line nGood + 2.
    auto file = [](int nGood, int nBad) {
        QByteArray text = "start,duration\n";
        for (int i = 0; i < nGood; ++i) {
            text += "2026-10-13 09:30,60\n";
        }
        for (int i = 0; i < nBad; ++i) {
            text += "2026-10-13 25:30,60\n";
        }
        return text;
    };
    // 30 of 100 rows are bad, so the file is refused and none of its calls are kept.
    const CRead refused = ReadText(file(70, 30));
    EXPECT_FALSE(refused.bTaken);
    EXPECT_FALSE(refused.bAllRead);
    EXPECT_EQ(refused.calls[0], 0);
    // Ten reasons, one line for the 20 not shown and one for the refusal make 12.
    ASSERT_EQ(refused.problems.size(), 12u) << Joined(refused.problems);
    EXPECT_TRUE(refused.problems[0].startsWith(QStringLiteral("72:1: column \"start\"")));
    EXPECT_EQ(refused.problems[10],
              QStringLiteral("20 more bad rows not shown (the first 10 are)"));
    EXPECT_EQ(refused.problems[11],
              QStringLiteral("30 of 100 rows refused, more than 1 %: the file is not sized"));
    // One row in a hundred is not more than 1 %; --keep-going takes the rest of any file.
    EXPECT_TRUE(ReadText(file(99, 1)).bTaken);
    // 2 in 100 is more than 1 %.
    EXPECT_FALSE(ReadText(file(98, 2)).bTaken);
    // With keep going, all 70 good calls are kept and each of the 30 bad rows is named, without
    // the cut-off at ten.
    const CRead kept = ReadText(file(70, 30), [](CCallRecordSet& s) { s.bKeepGoing = true; });
    EXPECT_TRUE(kept.bTaken);
    EXPECT_EQ(kept.calls[0], 70);
    EXPECT_EQ(kept.problems.size(), 30u);
}
