#include "IoTestSupport.h"

#include "io/SiteCsv.h"
#include "model/ErlangB.h"

#include <gtest/gtest.h>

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
        const char* text;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"", "sites.csv: has no header row"},
        {"\n\n", "sites.csv: has no header row"},
        {"site,phones\nA,1\n", "sites.csv:1:2: unknown column \"phones\" (known: site, ip_phones, analog_phones, aa, virtual_extensions, trunk_calls, wan_calls, fax_sessions, aa_calls, vm_sessions, recording_sessions, external_memory_mb, users, erlangs_per_user, trunk_share, gos, codec, opus_kbps, ptime_ms, link, mpls_labels, crtp, tunnel, nat_t, l2_bytes, uplink_kbps, downlink_kbps, voice_share, sip_trunk_over_link, vad, ipv6)"},
        {"site,aa,AA\n", "sites.csv:1:3: column \"aa\" appears twice"},
        {"site;ip_phones\nA;1\n", "sites.csv:1: the columns are separated by \";\", not by commas: save the sheet as comma-separated CSV"},
        {"site,,aa\n", "sites.csv:1:2: a column of the header has no name"},
        {"site,aa\n\"A,1\n", "sites.csv:2: a quoted field is not closed before the end of the file"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        const CCsvResult r = ReadCsvText(c.text);
        EXPECT_FALSE(r.bAllRead);
        ASSERT_EQ(r.problems.size(), 1u) << c.text;
        EXPECT_EQ(r.problems[0], QString::fromUtf8(c.message));
    }
    // A row past the length a site could need stops the file: nothing after it can be trusted.
    const CCsvResult r = ReadCsvText(
        "site,aa\nA," + QByteArray(CSiteCsvReader::kMaxRecordBytes + 10, '1') + "\nB,1\n");
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(
        r.problems[0],
        QStringLiteral("sites.csv:2: the row is longer than 65536 bytes; reading stopped there"));
    EXPECT_TRUE(r.sites.empty());
}

} // namespace
