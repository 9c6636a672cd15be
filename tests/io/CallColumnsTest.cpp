/*
 * Tests how the call-record reader gives a header's columns their roles, by their names or by a
 * mapping the user writes, and how route rules give each call its route. Read drives one
 * CCallRecordCsvReader over an in-memory buffer in the order it needs: mapping, rules and the
 * all-calls switch first, then ReadHeader, then Next until End. It flattens what it finds into a
 * CRead that the tests compare as strings. Rule files go through RouteRulesCsv, one row at a time
 * with RuleOf or a whole file with Read.
 */
#include "IoTestSupport.h"

#include "io/CallColumns.h"
#include "io/CallRecordCsv.h"
#include "io/RouteRulesCsv.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The header of a raw export with sixteen columns; the first test shows which of them get roles
// and which are named as not used.
constexpr const char* kRawHeader = "calldate,clid,src,dst,dcontext,channel,dstchannel,lastapp,"
                                   "lastdata,duration,billsec,disposition,amaflags,accountcode,"
                                   "uniqueid,userfield";

// Everything one read yields, kept as plain values so a test can compare it after the reader and
// its buffer are gone.
struct CRead {
    bool bHeader = false;
    std::string roles;             // "role=column" for each role found, in the roles' order
    std::vector<QString> messages; // header notes, then the rows' problems
    std::vector<CCallRecord> records;
    // How many calls each rule matched, in the rules' order.
    std::vector<int64_t> ruleHits;
    // Rows left out because they were not answered; zero when every call is read.
    int64_t nNotAnswered = 0;
};

// Reads the text as the file calls.csv, so every message begins with that name.
CRead Read(const QByteArray& text, const CCallColumnMapping& mapping = {},
           const std::vector<CRouteRule>& rules = {}, bool bAllCalls = false) {
    // QBuffer takes a pointer to a non-const array, hence the copy of the text.
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCallRecordCsvReader reader(buffer, QStringLiteral("calls.csv"));
    reader.SetMapping(mapping);
    // The rules go in by address; the vector is a parameter of Read, so it stays alive across
    // every call to Next below.
    reader.SetRules(&rules);
    reader.SetAllCalls(bAllCalls);
    CRead out;
    CReadProblem problem;
    // A header the reader refuses gives one message and nothing else: roles stay empty and no row
    // is read, which the first test relies on for the headers with two columns for one role.
    out.bHeader = reader.ReadHeader(&problem);
    if (!out.bHeader) {
        out.messages.push_back(ProblemText(problem, Labels::kEnglish));
        return out;
    }
    // Takes the first line apart again to turn the reader's column indexes back into names; it
    // splits on ';' when the text holds one anywhere and on ',' otherwise, which fits the test
    // headers.
    const QList<QByteArray> names =
        text.left(text.indexOf('\n')).split(text.contains(';') ? ';' : ',');
    // Roles are listed in their enum order, not the columns' order: the raw header gives start,
    // duration, billed, route, then caller, though src comes before billsec in the file.
    for (int32_t k = 0; k < kCallRoleCount; ++k) {
        const int c = reader.ColumnOf(static_cast<ECallRole>(k));
        if (c >= 0) {
            out.roles += std::string(out.roles.empty() ? "" : " ") +
                         CallColumns::RoleName(static_cast<ECallRole>(k)) + "=" +
                         names[c].trimmed().toStdString();
        }
    }
    // Header notes go first, so a row's problem comes after any "columns not used" note.
    for (const CReadProblem& note : reader.Notes()) {
        out.messages.push_back(ProblemText(note, Labels::kEnglish));
    }
    CCallRecord record;
    // Skipped rows leave no message; every other row that is not a record is kept as a problem,
    // and the loop runs until End.
    for (CCallRecordCsvReader::ERow row;
         (row = reader.Next(&record, &problem)) != CCallRecordCsvReader::ERow::End;) {
        if (row == CCallRecordCsvReader::ERow::Record) {
            out.records.push_back(record);
        } else if (row != CCallRecordCsvReader::ERow::Skipped) {
            out.messages.push_back(ProblemText(problem, Labels::kEnglish));
        }
    }
    out.ruleHits = reader.RuleHits();
    out.nNotAnswered = reader.NotAnswered();
    return out;
}

// Exports as customers write them: the roles found, and the columns named once as not used.
TEST(CallColumns, ExportHeadersGiveTheirRoles) {
    struct Case {
        std::string header;
        const char* roles;
        const char* message; // the first message, or ""
    };
    // clang-format off
    const Case kCases[] = {
        {kRawHeader,
         "start=calldate duration=duration billed=billsec route=dstchannel disposition=disposition caller=src callee=dst id=uniqueid",
         "calls.csv:1: columns not used: \"clid\", \"dcontext\", \"lastapp\", \"lastdata\", \"amaflags\", \"accountcode\", \"userfield\""},
        {"Fecha;Hora;Duración;Dirección", "date=Fecha time=Hora duration=Duración direction=Dirección", ""},
        {"Call ID,Start Time,Duration,Trunk,Cost", "start=Start Time duration=Duration route=Trunk id=Call ID",
         "calls.csv:1: columns not used: \"Cost\""},
        {"FECHA HORA,DURACIÓN FACTURADA,Origen,Destino,Troncal,Estado",
         "start=FECHA HORA billed=DURACIÓN FACTURADA route=Troncal disposition=Estado caller=Origen callee=Destino", ""},
        {"start,end,from,to,channel", "start=start end=end route=channel caller=from callee=to", ""},
        {"start,duration,Source,src", "", "calls.csv:1:4: columns \"Source\" and \"src\" both give the caller; say which one in the columns' mapping"},
        {"start,duration,trunk,Route", "", "calls.csv:1:4: columns \"trunk\" and \"Route\" both give the route; say which one in the columns' mapping"},
        // A unit after the name; a length's must be seconds, as its figures are read.
        {"Inicio;Duración (s);Billsec (s);Ruta [nombre]", "start=Inicio duration=Duración (s) billed=Billsec (s) route=Ruta [nombre]", ""},
        {"Fecha Hora,Extensión,Número externo,Duration [sec]", "start=Fecha Hora duration=Duration [sec] other party=Número externo extension=Extensión", ""},
        {"Start,Remote,Ext,Duration (min)", "", "calls.csv: the header names no column \"duration\" or \"end\""},
    };
    // clang-format on
    for (const Case& c : kCases) {
        // Each header is read with no rows after it, so the messages are only what the header
        // itself gives.
        const CRead r = Read(QByteArray::fromStdString(c.header + "\n"));
        EXPECT_EQ(r.roles, c.roles) << c.header;
        EXPECT_EQ(r.messages.empty() ? QString() : r.messages[0], QString::fromUtf8(c.message))
            << c.header;
        // No header gives more than one message, whether a note or a refusal.
        EXPECT_LE(r.messages.size(), 1u) << c.header;
    }
}

// The raw export read as it is: the talk time is the call's length, unanswered rows are read
// past, and a billed time longer than the call is a bad row named by line and column.
TEST(CallColumns, ARawExportCountsAnsweredCallsByTheirTalkTime) {
    const QByteArray text =
        QByteArray(kRawHeader) +
        "\n2026-10-01 09:00:00,\"\"\"Ann\"\" <2001>\",2001,600123456,from-internal,"
        "SIP/2001-1,SIP/carrier-2,Dial,SIP/carrier,120,100,ANSWERED,3,,1.1,\n"
        "2026-10-01 09:02:00,,2004,600999,from-internal,SIP/2004-7,SIP/carrier-8,"
        "Dial,,30,0,NO ANSWER,3,,1.2,\n"
        "2026-10-01 09:03:00,,2004,600999,from-internal,SIP/2004-9,,Dial,,"
        "0,0,BUSY,3,,1.3,\n"
        "2026-10-01 09:04:00,,2004,600999,from-internal,SIP/2004-11,"
        "SIP/carrier-12,Dial,,30,40,ANSWERED,3,,1.4,\n"
        "2026-10-01 09:05:00,,2004,600999,from-internal,SIP/2004-13,"
        "SIP/carrier-14,Dial,,30,12.5,,3,,1.5,\n";
    const CRead r = Read(text);
    ASSERT_EQ(r.records.size(), 2u);
    // The first row lasted 120 s but was billed 100 s; the billed time is what counts.
    EXPECT_EQ(r.records[0].nDurationMs, 100000);
    EXPECT_EQ(r.records[1].nDurationMs, 12500); // no disposition: billed above 0
    // The NO ANSWER and the BUSY rows.
    EXPECT_EQ(r.nNotAnswered, 2);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[1], QStringLiteral("calls.csv:5:11: column \"billsec\": \"40\" is not a "
                                            "call's length: the billed duration is longer than "
                                            "the call"));
    // Every call: the unanswered ones hold their channel while they ring.
    const CRead all = Read(text, {}, {}, true);
    // With every call read, the two unanswered rows join; the row billed longer than it lasted is
    // still refused.
    ASSERT_EQ(all.records.size(), 4u);
    // The unanswered row was billed 0, so its 30 s length is taken.
    EXPECT_EQ(all.records[1].nDurationMs, 30000);
    EXPECT_EQ(all.records[2].nDurationMs, 0);
    EXPECT_EQ(all.nNotAnswered, 0);
}

// A mapping names the columns the header cannot tell; one that names a missing column is told
// and the role found by its names; the rows are still read.
TEST(CallColumns, AMappingGivesRolesByColumn) {
    CCallColumnMapping mapping;
    QString error;
    ASSERT_TRUE(CallColumns::ParseMapping(
        QStringLiteral("start=Beginn, duration=Dauer,route=Leitung"), &mapping, &error));
    // Notiz gets no role, and Leitung's value wan gives the WAN route.
    const CRead r = Read("Beginn,Dauer,Leitung,Notiz\n2026-10-01 09:00,60,wan,x\n", mapping);
    EXPECT_EQ(r.roles, "start=Beginn duration=Dauer route=Leitung");
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].eRoute, ECallRoute::Wan);

    // This mapping sends duration to billsec and route to a column the next header lacks.
    ASSERT_TRUE(CallColumns::ParseMapping(QStringLiteral("duration=billsec,route=trunk"), &mapping,
                                          &error));
    const CRead missing = Read("start,duration,billsec\n2026-10-01 09:00,60,30\n", mapping);
    // start is still found by its name; billsec takes the duration role, so the column named
    // duration goes unused.
    EXPECT_EQ(missing.roles, "start=start duration=billsec");
    ASSERT_EQ(missing.messages.size(), 2u);
    EXPECT_EQ(missing.messages[0],
              QStringLiteral("calls.csv:1: the header has no column \"trunk\" to read as route; "
                             "that role is found by its names instead"));
    EXPECT_EQ(missing.messages[1], QStringLiteral("calls.csv:1: columns not used: \"duration\""));
    // Neither message stops the row from being read.
    EXPECT_EQ(missing.records.size(), 1u);

    // An unknown role, a role with no column, and one role named twice are each refused.
    for (const char* bad : {"begin=calldate", "start", "start=a,start=b"}) {
        EXPECT_FALSE(CallColumns::ParseMapping(QString::fromLatin1(bad), &mapping, &error)) << bad;
    }
    // One column for two roles could give only one of them.
    EXPECT_FALSE(CallColumns::ParseMapping(QStringLiteral("start=calldate,date=calldate"), &mapping,
                                           &error));
    EXPECT_EQ(error, QStringLiteral("the column \"calldate\" is named for two roles, start and "
                                    "date; name it for one"));
    // A role's name may hold a space, and entries keep the order the mapping text gives.
    ASSERT_TRUE(CallColumns::ParseMapping(QStringLiteral("other party=Remote,extension=Ext"),
                                          &mapping, &error));
    EXPECT_EQ(mapping.entries[0].eRole, ECallRole::OtherParty);
}

// Turns (field, pattern, route) triples into rules through the same parser the rules file uses; a
// row it refuses fails the test but is still pushed, so indexes keep matching the rows.
std::vector<CRouteRule> Rules(const std::vector<std::array<const char*, 3>>& rows) {
    std::vector<CRouteRule> rules;
    for (const auto& row : rows) {
        CRouteRule rule;
        int nColumn = 0;
        QString why;
        EXPECT_TRUE(RouteRulesCsv::RuleOf({row[0], row[1], row[2]}, &rule, &nColumn, &why))
            << row[0] << "," << row[1];
        rules.push_back(rule);
    }
    return rules;
}

// Calls and the routes the rules give them: the first rule that matches wins, a call no rule
// matches keeps its row's route or goes to the trunk.
TEST(CallColumns, RouteRulesGiveEachCallItsRoute) {
    // Four rules in order, so ruleHits comes to {1,2,1,1}: rule 1 matches the first case, rule 2
    // the second and third, rule 3 the fourth and rule 4 the fifth; the last three cases match no
    // rule.
    const std::vector<CRouteRule> rules = Rules({{"numbers", "2000-2999", "internal"},
                                                 {"number", "3000-3999", "wan"},
                                                 {"route", "IAX2/branch*", "wan"},
                                                 {"Dirección", "entrante", "troncal"}});
    struct Case {
        const char* row; // direction,src,dst,channel,route
        ECallRoute route;
    };
    const Case kCases[] = {
        {"out,2001,2002,SIP/2001-1,", ECallRoute::Internal},     // both extensions
        {"out,2001,3005,SIP/2001-1,", ECallRoute::Wan},          // the branch's range
        {"in,3005,2001,SIP/trunk-1,", ECallRoute::Wan},          // the caller, when incoming
        {"out,2001,+34600,iax2/BRANCH-7,", ECallRoute::Wan},     // a channel's start, any case
        {"in,+34600,2001,SIP/trunk-1,wan", ECallRoute::Trunk},   // a direction rule
        {"out,2001,600123,SIP/trunk-1,wan", ECallRoute::Wan},    // no rule: the row's route
        {"out,2001,2999x,SIP/trunk-1,", ECallRoute::Trunk},      // not a number: no match
        {"internal,2001,600,SIP/2001-1,", ECallRoute::Internal}, // no rule: an internal call
    };
    // Every case shares the start and the 60 s length; only the columns after them differ.
    QByteArray text = "start,duration,direction,src,dst,channel,route\n";
    for (const Case& c : kCases) {
        text += QByteArray("2026-10-01 09:00,60,") + c.row + "\n";
    }
    const CRead r = Read(text, {}, rules);
    ASSERT_EQ(r.records.size(), std::size(kCases));
    for (size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(r.records[i].eRoute, kCases[i].route) << kCases[i].row;
    }
    EXPECT_EQ(r.ruleHits, (std::vector<int64_t>{1, 2, 1, 1}));
}

// Each bad rule is named by file, line and column, and the rules after it are read.
TEST(CallColumns, BadRulesAreNamedAndSkipped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rules.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("field,pattern,route\n"
            "number,2999-2000,wan\n"
            "number,20x0-2999,wan\n"
            "trunk,*,wan\n"
            "callee,2000,wan\n"
            "direction,sideways,wan\n"
            "route,SIP/carrier*,\"=cmd\x1b\"\n"
            "route,SIP/carrier\n"
            "number,+34910000000-+34919999999,trunk\n"
            "number,123456789012345678901234567890,wan\n");
    f.close();
    std::vector<CRouteRule> rules;
    std::vector<QString> messages;
    // Read returns false because some rows were bad; mid cuts the path off each message so the
    // expectations begin at ":line:column".
    EXPECT_FALSE(RouteRulesCsv::Read(path, &rules, [&](const CReadProblem& p) {
        messages.push_back(ProblemText(p, Labels::kEnglish).mid(path.size()));
    }));
    const std::vector<QString> expected = {
        QStringLiteral(
            ":2:2: column \"pattern\": \"2999-2000\": the range's first number is above its last"),
        QStringLiteral(":3:2: column \"pattern\": \"20x0-2999\": not a number nor a range of "
                       "numbers (2000-2999)"),
        QStringLiteral(":4:2: column \"pattern\": \"*\": no name to match"),
        QStringLiteral(
            ":5:1: column \"field\": \"callee\": not route, number, numbers or direction"),
        QStringLiteral(":6:2: column \"pattern\": \"sideways\": not in, out or internal"),
        QStringLiteral(":7:3: column \"route\": \"=cmd\\x1b\": not trunk, wan or internal"),
        QStringLiteral(":8: the row has 2 fields, the header 3"),
        QStringLiteral(":10:2: column \"pattern\": \"123456789012345678901234567890\": a number "
                       "longer than 19 digits"),
    };
    EXPECT_EQ(messages, expected);
    ASSERT_EQ(rules.size(), 1u);
    // The '+' signs are dropped: the range is kept as plain numbers, and TextsOf writes it back
    // without them.
    EXPECT_EQ(rules[0].nLow, 34910000000u);
    EXPECT_EQ(RouteRulesCsv::TextsOf(rules[0])[1], "34910000000-34919999999");
}

} // namespace
