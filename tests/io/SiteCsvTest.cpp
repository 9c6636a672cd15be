#include "IoTestSupport.h"

#include "io/CsvRecords.h"
#include "io/FitOutput.h"
#include "io/SiteCsv.h"
#include "io/SiteFiles.h"
#include "model/ErlangB.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace {

TEST(SiteCsv, ColumnsByNameInAnyOrderMissingOnesZero) {
    const CCsvResult r = ReadCsvText("\xEF\xBB\xBF"
                                     "AA_Calls, Site ,ip_phones,external_memory_mb\r\n"
                                     "2,\"Branch, \"\"North\"\"\",40,512\r\n"
                                     "\r\n"
                                     "0,\"Two\nlines\",\" 7 \",\r\n"
                                     ",,,\n"
                                     "1,,3,0");
    ASSERT_TRUE(r.bAllRead) << (r.problems.empty() ? "" : r.problems[0].toStdString());
    ASSERT_EQ(r.sites.size(), 4u);
    const CSizingRequest& first = r.sites[0].request;
    EXPECT_EQ(first.strSite, "Branch, \"North\"");
    EXPECT_EQ(first.requirement.nAaCalls, 2);
    EXPECT_EQ(first.requirement.nIpPhones, 40);
    EXPECT_EQ(first.requirement.nExternalMemoryIndex, 2);
    EXPECT_EQ(first.requirement.nTrunkCalls, 0);
    EXPECT_EQ(r.sites[1].request.strSite, "Two\nlines");
    EXPECT_EQ(r.sites[1].request.requirement.nIpPhones, 7);
    // A row without a name is named after its file and line.
    EXPECT_EQ(r.sites[2].request.strSite, "sites.csv:6");
    EXPECT_EQ(r.sites[2].request.requirement, CMix{});
    EXPECT_EQ(r.sites[3].request.strSite, "sites.csv:7");
}

TEST(SiteCsv, EmptyCallsComeFromTrafficByErlangB) {
    const CCsvResult r = ReadCsvText("site,ip_phones,users,erlangs_per_user,trunk_share,gos,"
                                     "trunk_calls,wan_calls\n"
                                     "Office,25,25,0.15,0.7,0.01,,\n"
                                     "Given trunk,25,25,0.15,0.7,0.01,3,\n"
                                     "Defaults,100,100,,,,,\n"
                                     "No users,10,,0.5,0.5,0.01,,\n");
    ASSERT_TRUE(r.bAllRead);
    ASSERT_EQ(r.sites.size(), 4u);
    const CMix& office = r.sites[0].request.requirement;
    EXPECT_EQ(office.nTrunkCalls, ErlangBChannels(25 * 0.15 * 0.7, 0.01));
    EXPECT_EQ(office.nWanCalls, ErlangBChannels(25 * 0.15 - 25 * 0.15 * 0.7, 0.01));
    EXPECT_EQ(office.nTrunkCalls, 8);
    EXPECT_TRUE(r.sites[0].bCallsFromTraffic);
    EXPECT_EQ(r.sites[1].request.requirement.nTrunkCalls, 3);
    EXPECT_EQ(r.sites[1].request.requirement.nWanCalls, office.nWanCalls);
    // 0.1 E a user, all of it on the trunk, at 1 %: 10 E need 18 channels.
    EXPECT_EQ(r.sites[2].request.requirement.nTrunkCalls, 18);
    EXPECT_EQ(r.sites[2].request.requirement.nWanCalls, 0);
    EXPECT_EQ(r.sites[3].request.requirement.nTrunkCalls, 0);
    EXPECT_FALSE(r.sites[3].bCallsFromTraffic);
    // Traffic that sized a site is an input of its sizing, as typed in the window: the
    // summary and the report then say its busy hour.
    for (size_t i = 0; i < r.sites.size(); ++i) {
        EXPECT_EQ(r.sites[i].request.bTrafficEntered, i < 3) << i;
    }
}

// Each bad row is named by file, line and column; the rows around it are still read.
TEST(SiteCsv, BadRowsAreNamedAndSkipped) {
    struct Case {
        const char* row;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"A,-1,0,0.1,0.01", "sites.csv:2:2: column \"ip_phones\": \"-1\" is not a whole number of 0 or more"},
        {"A,1.5,0,0.1,0.01", "sites.csv:2:2: column \"ip_phones\": \"1.5\" is not a whole number of 0 or more"},
        {"A,ten,0,0.1,0.01", "sites.csv:2:2: column \"ip_phones\": \"ten\" is not a number"},
        {"A,0x10,0,0.1,0.01", "sites.csv:2:2: column \"ip_phones\": \"0x10\" is not a number"},
        {"A,10000,0,0.1,0.01", "sites.csv:2:2: column \"ip_phones\": \"10000\" is out of range (0–9999)"},
        {"A,99999999999999999999999,0,0.1,0.01", "sites.csv:2:2: column \"ip_phones\": \"99999999999999999999999\" is out of range (0–9999)"},
        {"A,1,300,0.1,0.01", "sites.csv:2:3: column \"external_memory_mb\": \"300\" is not an external memory size in MB (0, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072)"},
        {"A,1,0,1.5,0.01", "sites.csv:2:4: column \"erlangs_per_user\": \"1.5\" is out of range (0–1)"},
        {"A,1,0,nan,0.01", "sites.csv:2:4: column \"erlangs_per_user\": \"nan\" is not a number"},
        {"A,1,0,0.1,1", "sites.csv:2:5: column \"gos\": \"1\" is out of range (0 < x < 1)"},
        {"A,1,0,0.1", "sites.csv:2: the row has 4 fields, the header 5"},
        {"A,1,0,0.1,0.01,7", "sites.csv:2: the row has 6 fields, the header 5"},
        {"A\"b,1,0,0.1,0.01", "sites.csv:2:1: a quote inside a field that is not quoted, or text after a closing quote"},
        {"\"A\"b,1,0,0.1,0.01", "sites.csv:2:1: a quote inside a field that is not quoted, or text after a closing quote"},
        {"\xC3\x28,1,0,0.1,0.01", "sites.csv:2:1: column \"site\": the text is not UTF-8"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        const QByteArray text =
            QByteArray("site,ip_phones,external_memory_mb,erlangs_per_user,gos\n") + c.row +
            "\nGood,3,0,0.1,0.01\n";
        const CCsvResult r = ReadCsvText(text);
        EXPECT_FALSE(r.bAllRead) << c.row;
        ASSERT_EQ(r.problems.size(), 1u) << c.row;
        EXPECT_EQ(r.problems[0], QString::fromUtf8(c.message));
        ASSERT_EQ(r.sites.size(), 1u) << c.row;
        EXPECT_EQ(r.sites[0].request.strSite, "Good");
    }
}

TEST(SiteCsv, AFileThatCannotBeReadAsSitesSaysWhy) {
    struct Case {
        std::string text;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"", "sites.csv: has no header row"},
        {"\n\n", "sites.csv: has no header row"},
        {"site,phones\nA,1\n", "sites.csv:1:2: unknown column \"phones\" (known: site, ip_phones, analog_phones, aa, virtual_extensions, trunk_calls, wan_calls, fax_sessions, aa_calls, vm_sessions, recording_sessions, external_memory_mb, users, erlangs_per_user, trunk_share, gos, internal_share, minutes_per_day, busy_hour_factor, traffic_model, recall, codec, opus_kbps, ptime_ms, link, mpls_labels, crtp, tunnel, nat_t, l2_bytes, uplink_kbps, downlink_kbps, voice_share, sip_trunk_over_link, vad, ipv6, role, breakout_share, contact, contact_phone)"},
        {"site,aa,AA\n", "sites.csv:1:3: column \"aa\" appears twice"},
        {"site,,aa\n", "sites.csv:1:2: a column of the header has no name"},
        {"site,aa\n\"A,1\n", "sites.csv:2: a quoted field is not closed before the end of the file"},
        {"site," + std::string(70 * 1024, 'a') + "\nA,1\n", "sites.csv:1: the header row is longer than 65536 bytes: the file cannot be read as sites"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        const CCsvResult r = ReadCsvText(QByteArray::fromStdString(c.text));
        EXPECT_FALSE(r.bAllRead);
        ASSERT_EQ(r.problems.size(), 1u) << c.text;
        EXPECT_EQ(r.problems[0], QString::fromUtf8(c.message));
    }
}

// The contact's columns are texts of the site's: read as given however hostile (a formula, a
// line break, a terminal's escape), checked as its name is, and handed on as data: the fit
// CSV reads back as one row whose cells are no formula and hold no control character.
TEST(SiteCsv, ContactColumnsAreTextsOfTheSite) {
    struct Case {
        std::string cell;
        std::string contact; // as read
        std::string shown;   // its CSV cell in the fit output, as read back
        const char* problem;
    };
    const std::string kLong(kSiteMaxChars + 1, 'x');
    // clang-format off
    const Case kCases[] = {
        {"Ana Ruiz", "Ana Ruiz", "Ana Ruiz", nullptr},
        {"\"=HYPERLINK(\"\"http://x\"\")\"", "=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")", nullptr},
        {"\"Ana\r\nNorte,fits\x1b[2J\"", "Ana\r\nNorte,fits\x1b[2J", "Ana\r\nNorte,fits\\x1b[2J", nullptr},
        {"\xC3(", "", "", "sites.csv:2:2: column \"contact\": the text is not UTF-8"},
        {kLong, "", "", "sites.csv:2:2: column \"contact\": longer than 200 characters"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        const CCsvResult r = ReadCsvText(QByteArray::fromStdString(
            "site,contact,contact_phone\nNorte," + c.cell + ",+34 600 000 000\n"));
        if (c.problem != nullptr) {
            ASSERT_EQ(r.problems.size(), 1u) << c.cell;
            EXPECT_EQ(r.problems[0], QString::fromUtf8(c.problem));
            EXPECT_TRUE(r.sites.empty());
            continue;
        }
        ASSERT_EQ(r.sites.size(), 1u) << c.cell;
        EXPECT_EQ(r.sites[0].request.strContact, c.contact);
        EXPECT_EQ(r.sites[0].request.strContactPhone, "+34 600 000 000");
        std::string out;
        CFitWriter writer(EFitFormat::SummaryCsv, 0);
        writer.Begin(out);
        writer.Site(out, r.sites[0]);
        writer.End(out);
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
        QBuffer buffer;
        buffer.setData(QByteArray::fromStdString(out));
        buffer.open(QIODevice::ReadOnly);
        CCsvRecords records(buffer, 1 << 20, 1 << 20);
        ASSERT_EQ(records.Next(), CCsvRecords::ERecord::Record);
        const std::vector<std::string> header = records.Fields();
        ASSERT_EQ(records.Next(), CCsvRecords::ERecord::Record);
        const std::vector<std::string> row = records.Fields();
        EXPECT_EQ(records.Next(), CCsvRecords::ERecord::End);
        ASSERT_EQ(row.size(), header.size());
        const auto at = std::find(header.begin(), header.end(), "contact") - header.begin();
        ASSERT_LT(at + 1, static_cast<ptrdiff_t>(header.size()));
        EXPECT_EQ(row[static_cast<size_t>(at)], c.shown);
        EXPECT_EQ(header[static_cast<size_t>(at) + 1], "contact_phone");
        // A phone's "+" would start a formula too: the cell says it is text.
        EXPECT_EQ(row[static_cast<size_t>(at) + 1], "'+34 600 000 000");
    }
}

// A row longer than any site needs is told by its line and skipped; the rows after it are
// still read, a multi-line quoted row's lines counted.
TEST(SiteCsv, AnOverlongRowIsSkipped) {
    const QByteArray kLong(70 * 1024, '1');
    for (const QByteArray& row : {"A," + kLong, "\"A\n" + kLong + "\",1"}) {
        const CCsvResult r = ReadCsvText("site,aa\nGood,1\n" + row + "\nAfter,2\n");
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_EQ(
            r.problems[0],
            QStringLiteral("sites.csv:3: the row is longer than 65536 bytes; it was skipped"));
        ASSERT_EQ(r.sites.size(), 2u);
        EXPECT_EQ(r.sites[1].request.strSite, "After");
        EXPECT_EQ(r.sites[1].request.requirement.nAa, 2);
    }
}

// A spreadsheet set to Spanish writes ";" between columns and decimal commas: the same
// sites give the same verdicts as with "," and decimal points, good rows and bad alike.
TEST(SiteCsv, SemicolonsAndDecimalCommasReadAsCommasAndPoints) {
    struct Row {
        const char* comma;
        const char* semicolon;
    };
    // clang-format off
    const Row kRows[] = {
        {"site,ip_phones,users,erlangs_per_user,trunk_share,gos,trunk_calls",
         "site;ip_phones;users;erlangs_per_user;trunk_share;gos;trunk_calls"},
        {"Office,25,25,0.15,0.7,0.01,", "Office;25;25;0,15;0,7;0,01;"},
        {"Points kept,25,25,0.15,0.7,0.01,", "Points kept;25;25;0.15;0,7;0.01;"},
        {"\"North, upper\",10,,,,,3", "\"North, upper\";10;;;;;3"},
        {"Half a phone,1.5,,,,,", "Half a phone;1,5;;;;;"},
        {"Too busy,1,10,1.5,,,", "Too busy;1;10;1,5;;;"},
        {"Short,1", "Short;1"},
        {",0,100,,,0.05,", ";0;100;;;0,05;"},
    };
    // clang-format on
    QByteArray commas, semicolons;
    for (const Row& row : kRows) {
        commas += QByteArray(row.comma) + "\r\n";
        semicolons += QByteArray(row.semicolon) + "\r\n";
    }
    const CCsvResult a = ReadCsvText(commas);
    const CCsvResult b = ReadCsvText(semicolons);
    ASSERT_EQ(a.sites.size(), 4u);
    ASSERT_EQ(b.sites.size(), a.sites.size());
    for (size_t i = 0; i < a.sites.size(); ++i) {
        EXPECT_EQ(b.sites[i].request, a.sites[i].request) << i;
        EXPECT_EQ(b.sites[i].bCallsFromTraffic, a.sites[i].bCallsFromTraffic) << i;
    }
    EXPECT_EQ(a.sites[0].request.requirement.nTrunkCalls, 8);
    EXPECT_EQ(a.sites[2].request.strSite, "North, upper");
    ASSERT_EQ(a.problems.size(), 3u);
    ASSERT_EQ(b.problems.size(), a.problems.size());
    for (size_t i = 0; i < a.problems.size(); ++i) {
        // The value is quoted as written: "1,5" there, "1.5" here.
        EXPECT_EQ(
            QString(b.problems[i]).replace(QStringLiteral("\"1,5\""), QStringLiteral("\"1.5\"")),
            a.problems[i]);
    }
    EXPECT_EQ(a.problems[0],
              QStringLiteral("sites.csv:5:2: column \"ip_phones\": \"1.5\" is not a whole number "
                             "of 0 or more"));
}

// Traffic that would need more calls than any requirement may hold is told, not sized.
TEST(SiteCsv, TrafficBeyondTheCallsTheProgramSizesIsTold) {
    const CCsvResult r = ReadCsvText("site,users,erlangs_per_user,wan_calls,trunk_share,gos\n"
                                     "Huge,9999,1,,0,0.001\n"
                                     "Fine,10,0.1,,0,0.001\n");
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0],
              QStringLiteral("sites.csv:2:4: column \"wan_calls\": the traffic needs %1 calls, "
                             "beyond the 9999 the program sizes")
                  .arg(ErlangBChannels(9999.0, 0.001)));
    ASSERT_EQ(r.sites.size(), 1u);
    EXPECT_EQ(r.sites[0].request.strSite, "Fine");
}

// The command line takes a sizing file after a byte order mark as a sizing file, and a pipe
// (what "<(command)" gives) as a file; a folder it refuses.
TEST(SiteFiles, CommandLineInputs) {
    const CCsvResult bom = ReadCsvText("\xEF\xBB\xBF{\"format\": \"orvane-calc-sizing\", "
                                       "\"version\": 1, \"model\": \"Elvar\"}",
                                       QStringLiteral("bom.orvane.json"));
    ASSERT_TRUE(bom.bAllRead) << (bom.problems.empty() ? "" : bom.problems[0].toStdString());
    ASSERT_EQ(bom.sites.size(), 1u);
    EXPECT_TRUE(bom.sites[0].saved.has_value());

    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("sites.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::thread writer([&] {
        QFile f(fifo);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("site,aa\nPiped,2\n");
        }
    });
    std::vector<CSiteInput> sites;
    std::vector<QString> problems;
    const auto onSite = [&](const CSiteInput& site) { sites.push_back(site); };
    const auto onProblem = [&](const CReadProblem& p) {
        problems.push_back(ProblemText(p, Labels::kEnglish));
    };
    EXPECT_TRUE(ReadSites(fifo, onSite, onProblem));
    writer.join();
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].request.strSite, "Piped");

    EXPECT_FALSE(ReadSites(dir.path(), onSite, onProblem));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              dir.path() + QStringLiteral(": is not a file but a folder; it was not opened"));
}

} // namespace

namespace {

// The newer traffic columns: internal calls need no channel, daily minutes with a busy-hour
// factor, the model by name (auto picks Engset for 25 users); without them a file means what
// it meant.
TEST(SiteCsv, TrafficSplitMinutesAndModel) {
    const CCsvResult r = ReadCsvText(
        "site,users,erlangs_per_user,minutes_per_day,busy_hour_factor,internal_share,trunk_share,"
        "traffic_model,recall\n"
        "Office,25,0.15,,,0.2,0.7,auto,\n"
        "Daily,25,,53,,0.2,0.7,Erlang-B,\n"
        "Rest on trunk,25,0.15,,,0.2,,,\n"
        "Retries,25,0.15,,,,,extended-erlang-b,0.5\n"
        "Both ways,25,0.15,53,,,,,\n"
        "Too many shares,25,0.15,,,0.5,0.7,,\n"
        "Busy all day,25,,600,,,,,\n"
        "No such model,25,0.15,,,,,erlang-c,\n"
        "No busy hour,25,,53,0,,,,\n");
    ASSERT_EQ(r.sites.size(), 4u);
    const CSiteInput& office = r.sites[0];
    EXPECT_EQ(office.request.requirement.nTrunkCalls, 7); // Engset: a line fewer than Erlang B
    EXPECT_EQ(office.request.requirement.nWanCalls, 3);
    EXPECT_EQ(office.traffic.trunkModel.eModel, ETrafficModel::Engset);
    EXPECT_NEAR(office.traffic.dInternalErlangs, 0.75, 1e-9);
    const CSiteInput& daily = r.sites[1];
    EXPECT_NEAR(daily.traffic.dErlangsPerUser, 53 * 0.17 / 60, 1e-12);
    EXPECT_EQ(daily.traffic.trunkModel.eModel, ETrafficModel::ErlangB);
    EXPECT_NEAR(r.sites[2].traffic.dTrunkErlangs, 25 * 0.15 * 0.8, 1e-9);
    EXPECT_EQ(r.sites[2].traffic.dWanErlangs, 0.0);
    EXPECT_EQ(r.sites[3].request.requirement.nTrunkCalls, 9); // 3.75 E, half the blocked retry
    ASSERT_EQ(r.problems.size(), 5u);
    EXPECT_EQ(r.problems[0],
              QStringLiteral("sites.csv:6:4: column \"minutes_per_day\": the traffic "
                             "is given by \"erlangs_per_user\" already; give one of "
                             "them"));
    EXPECT_EQ(r.problems[1], QStringLiteral("sites.csv:7:7: columns \"internal_share\" and "
                                            "\"trunk_share\": internal 50 % and trunk 70 % make "
                                            "120 %, more than 100 %"));
    EXPECT_EQ(r.problems[2],
              QStringLiteral("sites.csv:8:4: column \"minutes_per_day\": more than 1 "
                             "Erlang per user (1.7 E)"));
    EXPECT_EQ(r.problems[3], QStringLiteral("sites.csv:9:8: column \"traffic_model\": \"erlang-c\" "
                                            "is not one of auto, erlang-b, extended-erlang-b, "
                                            "engset, poisson"));
    EXPECT_EQ(r.problems[4], QStringLiteral("sites.csv:10:5: column \"busy_hour_factor\": \"0\" is "
                                            "out of range (0 < x ≤ 1)"));
}

// Users go to the 100,000 sources Engset counts, one limit with the sizing file and window.
TEST(SiteCsv, UsersUpToEngsetsSources) {
    const CCsvResult r =
        ReadCsvText("site,users,erlangs_per_user\nA,100000,0.001\nB,100001,0.001\n");
    ASSERT_EQ(r.sites.size(), 1u);
    EXPECT_EQ(r.sites[0].request.traffic.nUsers, 100000);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0], QStringLiteral("sites.csv:3:2: column \"users\": \"100001\" is out "
                                            "of range (0–100000)"));
}

// Shares are checked as one: within rounding of 1 they are 1 and leave the WAN nothing (never
// a negative call); beyond it the row is refused, saying what the shares make.
TEST(SiteCsv, SharesAreCheckedAsOne) {
    const CCsvResult r = ReadCsvText("site,users,internal_share,trunk_share\n"
                                     "A,100,0.333333333,0.666666668\n"
                                     "B,100,0.7,0.3\n"
                                     "C,100,0.3,0.8\n"
                                     "D,100,0.3334,0.6667\n");
    ASSERT_EQ(r.sites.size(), 2u);
    for (const CSiteInput& site : r.sites) {
        EXPECT_EQ(site.request.requirement.nWanCalls, 0) << site.request.strSite;
        EXPECT_GT(site.request.requirement.nTrunkCalls, 0) << site.request.strSite;
        EXPECT_EQ(site.traffic.dWanErlangs, 0.0) << site.request.strSite;
    }
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.problems[0], QStringLiteral("sites.csv:4:4: columns \"internal_share\" and "
                                            "\"trunk_share\": internal 30 % and trunk 80 % make "
                                            "110 %, more than 100 %"));
    EXPECT_EQ(r.problems[1], QStringLiteral("sites.csv:5:4: columns \"internal_share\" and "
                                            "\"trunk_share\": internal 33.34 % and trunk 66.67 % "
                                            "make 100.01 %, more than 100 %"));
}

} // namespace
