// A site's WAN link as CSV columns, in a sizing file and in the fit output.
#include "IoTestSupport.h"

#include "io/FitOutput.h"
#include "io/ProjectFile.h"
#include "io/SizingFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A branch of four WAN calls and a fax on a 384 kbit/s uplink over an IPsec tunnel.
constexpr const char* kBranchCsv =
    "site,wan_calls,fax_sessions,codec,link,tunnel,uplink_kbps,downlink_kbps\n"
    "Branch,4,1,g729,ethernet,ipsec-aes-cbc,384,2048\n";

// A row with link columns gives a link, and cells left out take their defaults.
TEST(LinkInput, CsvColumnsGiveTheLinkWithDefaults) {
    CCsvResult r = ReadCsvText(kBranchCsv);
    ASSERT_EQ(r.sites.size(), 1u);
    ASSERT_TRUE(r.sites[0].request.link);
    const CSiteLink& link = *r.sites[0].request.link;
    EXPECT_EQ(link.stack.codec, ECodec::G729);
    EXPECT_EQ(link.stack.tunnel, ETunnel::Ipsec);
    // The one tunnel name ipsec-aes-cbc sets both the tunnel and the cipher.
    EXPECT_EQ(link.stack.cipher, ECipher::AesCbc);
    EXPECT_EQ(link.dDownlinkKbps, 2048.0);
    // There is no voice_share column, so the default 0.75 applies. The downlink is taken as given.
    EXPECT_EQ(link.dVoiceShare, 0.75);

    // The uplink alone: G.711, 20 ms, Ethernet, no tunnel, the uplink's speed down. A row
    // with the link's cells empty has no link.
    r = ReadCsvText("site,wan_calls,uplink_kbps,codec,crtp,link\nA,2,512,,,\nB,2,,,,\n"
                    "C,1,256,G729,2,MLPPP\n");
    // Row A has empty link cells but an uplink of 512, so it gets a default link whose downlink
    // copies the uplink. Row B has neither, so it gets no link. Row C's upper-case G729 and MLPPP
    // show that names are read regardless of case.
    ASSERT_EQ(r.sites.size(), 3u);
    EXPECT_TRUE(r.bAllRead);
    CSiteLink expected;
    expected.dUplinkKbps = expected.dDownlinkKbps = 512.0;
    EXPECT_EQ(r.sites[0].request.link, expected);
    EXPECT_FALSE(r.sites[1].request.link);
    // A crtp value of 2 is accepted here because the link is MLPPP, one of the layers it is
    // allowed on.
    EXPECT_EQ(r.sites[2].request.link->stack.nCrtpBytes, 2);
    EXPECT_EQ(r.sites[2].request.link->stack.link, ELinkLayer::Mlppp);

    // A file without link columns reads as before.
    r = ReadCsvText("site,wan_calls\nA,2\n");
    ASSERT_EQ(r.sites.size(), 1u);
    EXPECT_FALSE(r.sites[0].request.link);
}

// Each case is a row with one bad cell. The message names file:line:column, with the column
// counted from 1 across the header.
TEST(LinkInput, EachBadCsvValueIsOneMessageAtItsCell) {
    struct Case {
        const char* row;
        const char* message;
    };
    // Fourteen columns, so each case row below has thirteen commas.
    const char* header = "site,codec,ptime_ms,link,tunnel,crtp,nat_t,l2_bytes,mpls_labels,"
                         "opus_kbps,uplink_kbps,downlink_kbps,voice_share,sip_trunk_over_link\n";
    // clang-format off
    const Case kCases[] = {
        {"A,g723,,,,,,,,,384,,,", "sites.csv:2:2: column \"codec\": \"g723\" is not one of g711, g729, g722, g726, ilbc, opus"},
        {"A,,25,,,,,,,,384,,,", "sites.csv:2:3: column \"ptime_ms\": \"25\" is out of range (10, 20, 30, 40 or 60; iLBC 20, 30 or 60)"},
        {"A,ilbc,10,,,,,,,,384,,,", "sites.csv:2:3: column \"ptime_ms\": \"10\" is out of range (10, 20, 30, 40 or 60; iLBC 20, 30 or 60)"},
        {"A,,,token-ring,,,,,,,384,,,", "sites.csv:2:4: column \"link\": \"token-ring\" is not one of ip, ethernet, ethernet-vlan, ethernet-wire, ppp, mlppp, frame-relay, atm-llc, atm-vcmux"},
        {"A,,,,ipsec,,,,,,384,,,", "sites.csv:2:5: column \"tunnel\": \"ipsec\" is not one of none, gre, ipsec-3des, ipsec-aes-cbc, ipsec-aes-gcm, gre-ipsec-3des, gre-ipsec-aes-cbc, gre-ipsec-aes-gcm, wireguard"},
        {"A,,,,,2,,,,,384,,,", "sites.csv:2:6: column \"crtp\": \"2\": compressed RTP only on ppp, mlppp and frame-relay links"},
        {"A,,,ppp,gre,2,,,,,384,,,", "sites.csv:2:6: column \"crtp\": \"2\": compressed RTP not inside a tunnel"},
        {"A,,,ppp,,3,,,,,384,,,", "sites.csv:2:6: column \"crtp\": \"3\" is out of range (0, 2 or 4)"},
        {"A,,,,,,1,,,,384,,,", "sites.csv:2:7: column \"nat_t\": \"1\": NAT-T only with an IPsec tunnel"},
        {"A,,,,,,yes,,,,384,,,", "sites.csv:2:7: column \"nat_t\": \"yes\" is not 0 or 1"},
        {"A,,,atm-llc,,,,14,,,384,,,", "sites.csv:2:8: column \"l2_bytes\": \"14\": ATM counts whole cells: no l2_bytes"},
        {"A,,,,,,,65,,,384,,,", "sites.csv:2:8: column \"l2_bytes\": \"65\" is out of range (0–64)"},
        {"A,,,,,,,,5,,384,,,", "sites.csv:2:9: column \"mpls_labels\": \"5\" is out of range (0–4)"},
        {"A,,,,,,,,-1,,384,,,", "sites.csv:2:9: column \"mpls_labels\": \"-1\" is not a whole number of 0 or more"},
        {"A,opus,,,,,,,,99999999999999,384,,,", "sites.csv:2:10: column \"opus_kbps\": \"99999999999999\" is out of range (6–510)"},
        {"A,,,,,,,,,,0,,,", "sites.csv:2:11: column \"uplink_kbps\": \"0\" is out of range (more than 0, at most 100000000)"},
        {"A,,,,,,,,,,fast,,,", "sites.csv:2:11: column \"uplink_kbps\": \"fast\" is not a number"},
        {"A,,,,,,,,,,384,-5,,", "sites.csv:2:12: column \"downlink_kbps\": \"-5\" is out of range (more than 0, at most 100000000)"},
        {"A,,,,,,,,,,384,,1.5,", "sites.csv:2:13: column \"voice_share\": \"1.5\" is out of range (0–1)"},
        {"A,,,,,,,,,,384,,,2", "sites.csv:2:14: column \"sip_trunk_over_link\": \"2\" is not 0 or 1"},
        {"A,g729,,,,,,,,,,,,", "sites.csv:2:2: column \"codec\": \"g729\" describes a WAN link, but uplink_kbps is not given"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        // The bad row among good ones: only it is left out.
        const CCsvResult r = ReadCsvText(QByteArray(header) + "Good,,,,,,,,,,384,,,\n" + c.row +
                                         "\nGood,,,,,,,,,,,,,\n");
        ASSERT_EQ(r.problems.size(), 1u) << c.row;
        EXPECT_EQ(r.problems[0], QString::fromUtf8(c.message).replace(":2:", ":3:"));
        // The last row has every cell empty, so it has no link and no uplink and is kept. Both
        // good rows survive, so a bad cell drops only its own row.
        EXPECT_EQ(r.sites.size(), 2u) << c.row;
    }
}

// A version 1 file without a link reads with no link. It writes back as version 1 with no link key
// at all.
TEST(LinkInput, SizingFileKeepsTheLinkAndOldFilesOpenUnchanged) {
    const QByteArray old = R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar",
        "request": {"requirement": {"wan_calls": 4}, "site": "Old"}})";
    CSizingFile file;
    CReadProblem problem;
    ASSERT_TRUE(ParseSizingFile(old, QStringLiteral("old.orvane.json"), &file, &problem));
    EXPECT_FALSE(file.request.link);
    // Written again without a link, it stays a file every earlier version reads.
    EXPECT_TRUE(SizingFileJson(file).contains("\"version\": 1,"));
    EXPECT_FALSE(SizingFileJson(file).contains("link"));

    // In a version 2 file, ethernet-vlan with a preamble turns on FCS, VLAN tag and preamble
    // together. The downlink is not given, so it copies the uplink of 384.
    const QByteArray withLink =
        R"({"format": "orvane-calc-sizing", "version": 2, "model": "Elvar", "request": {"link":
        {"codec": "g729", "link": "ethernet-vlan", "ethernet": {"preamble": true},
         "tunnel": "ipsec-3des", "uplink_kbps": 384}}})";
    ASSERT_TRUE(ParseSizingFile(withLink, QStringLiteral("new.orvane.json"), &file, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    ASSERT_TRUE(file.request.link);
    EXPECT_EQ(file.request.link->stack.ethernet,
              (CEthernetParts{.bFcs = true, .bVlan = true, .bPreamble = true}));
    EXPECT_EQ(file.request.link->dDownlinkKbps, 384.0);
    // A link makes the writer use version 2.
    EXPECT_TRUE(SizingFileJson(file).contains("\"version\": 2,"));
}

// Each bad link gives one message. ProblemDescription is the message without its location, and the
// full ProblemText begins with the file name.
TEST(LinkInput, EachBadLinkInAFileIsOneMessageAndChangesNothing) {
    struct Case {
        const char* link;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {R"({"codec": "g729"})", "field \"request.link.uplink_kbps\" is missing"},
        {R"({"codec": 729, "uplink_kbps": 384})", "field \"request.link.codec\": 729 is not text"},
        {R"({"codec": "gsm", "uplink_kbps": 384})", "field \"request.link.codec\": \"gsm\" is not one of g711, g729, g722, g726, ilbc, opus"},
        {R"({"ptime_ms": 15, "uplink_kbps": 384})", "field \"request.link.ptime_ms\": 15 is out of range (10, 20, 30, 40 or 60; iLBC 20, 30 or 60)"},
        {R"({"crtp": 2, "uplink_kbps": 384})", "field \"request.link.crtp\": 2: compressed RTP only on ppp, mlppp and frame-relay links"},
        {R"({"ethernet": {"fcs": 1}, "uplink_kbps": 384})", "field \"request.link.ethernet.fcs\": 1 is not true or false"},
        {R"({"ethernet": {"jumbo": true}, "uplink_kbps": 384})", "unknown field \"request.link.ethernet.jumbo\""},
        {R"({"uplink_kbps": 0})", "field \"request.link.uplink_kbps\": 0 is out of range (more than 0, at most 100000000)"},
        {R"({"uplink_kbps": 384, "voice_share": 2})", "field \"request.link.voice_share\": 2 is out of range (0–1)"},
        {R"({"uplink_kbps": 384, "speed": 1})", "unknown field \"request.link.speed\""},
        {R"([])", "field \"request.link\": […] is not an object"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        // The case's text is spliced in as the value of request.link in an otherwise valid version
        // 2 file.
        const QByteArray text =
            QByteArray(R"({"format": "orvane-calc-sizing", "version": 2, "model": "Elvar", )"
                       R"("request": {"link": )") +
            c.link + "}}";
        CSizingFile file;
        // A non-default value is set before the read, and a failed parse must leave file exactly
        // as it was.
        file.nProduct = 3;
        const CSizingFile untouched = file;
        CReadProblem problem;
        EXPECT_FALSE(ParseSizingFile(text, QStringLiteral("bad.orvane.json"), &file, &problem));
        // Messages name the field by its dotted path. The [] case shows that a value that is not
        // an object is written as […].
        EXPECT_EQ(ProblemDescription(problem, Labels::kEnglish).toStdString(), c.message);
        EXPECT_TRUE(
            ProblemText(problem, Labels::kEnglish).startsWith(QStringLiteral("bad.orvane.json:")))
            << ProblemText(problem, Labels::kEnglish).toStdString();
        EXPECT_EQ(file, untouched);
    }
}

// Writes a whole fit document: Begin, then one Site per read site in order, then End. nMargin goes
// to the writer as given.
std::string Fit(const CCsvResult& r, EFitFormat format, int32_t nMargin) {
    std::string out;
    CFitWriter writer(format, nMargin);
    writer.Begin(out);
    for (const CSiteInput& site : r.sites) {
        writer.Site(out, site);
    }
    writer.End(out);
    return out;
}

TEST(LinkInput, FitOutputGivesTheLinksFiguresInJsonAndCsv) {
    // A second row with its link cells empty gives a site without a link.
    const CCsvResult r = ReadCsvText(QByteArray(kBranchCsv) + "No link,4,1,,,,,\n");
    ASSERT_EQ(r.sites.size(), 2u);
    const QJsonArray sites =
        QJsonDocument::fromJson(QByteArray::fromStdString(Fit(r, EFitFormat::Json, 50)))
            .object()[QStringLiteral("sites")]
            .toArray();
    ASSERT_EQ(sites.size(), 2);
    const QJsonObject link = sites[0].toObject()[QStringLiteral("link")].toObject();
    // 20 + 40 bytes padded with the ESP trailer to 64, ESP 8, IV 16, ICV 12, outer IP 20,
    // Ethernet 18: 138 bytes 50 times a second. Four calls and a T.38 fax (154 bytes).
    EXPECT_EQ(link[QStringLiteral("per_call_kbps")].toDouble(), 55.2);
    // Fax of 154 bytes 50 times a second: 154 × 8 × 50 = 61.6 kbit/s.
    EXPECT_EQ(link[QStringLiteral("fax_kbps")].toDouble(), 61.6);
    EXPECT_EQ(link[QStringLiteral("calls_on_link")].toInt(), 4);
    // 4 × 55.2 + 61.6 = 282.4 kbit/s. That is under the 384 × 0.75 = 288 kbit/s voice may use, so
    // the link fits.
    EXPECT_EQ(link[QStringLiteral("total_kbps_up")].toDouble(), 282.4);
    // A fifth call would need 5 × 55.2 + 61.6 = 337.6, over 288, so the link carries 4.
    EXPECT_EQ(link[QStringLiteral("calls_link_carries")].toInt(), 4);
    EXPECT_TRUE(link[QStringLiteral("fits")].toBool());
    // Counted as 6 calls and 2 faxes, the need is 6 × 55.2 + 2 × 61.6 = 454.4 kbit/s, well over
    // 288.
    EXPECT_FALSE(link[QStringLiteral("fits_with_margin")].toBool()); // 6 calls, 2 fax
    EXPECT_EQ(link[QStringLiteral("tunnel")].toString(), QStringLiteral("ipsec-aes-cbc"));
    EXPECT_EQ(link[QStringLiteral("counts")].toString(),
              QStringLiteral("55.2 kbit/s each way: G.729, 20 ms, IPv4, IPsec ESP "
                             "AES-CBC/SHA-1-96 60 bytes, 2 of them padding, Ethernet header "
                             "and FCS, without preamble and gap"));
    // The second site has no link key at all, not an empty one.
    EXPECT_FALSE(sites[1].toObject().contains(QStringLiteral("link")));

    // With margin -1 the CSV is searched for one run of cells: true, an empty cell, 55.2, two
    // counts of 4, 282.4 twice, 0, then the start of the caption.
    const std::string csv = Fit(r, EFitFormat::Csv, -1);
    EXPECT_NE(csv.find(",true,,55.2,4,4,282.4,282.4,0,\"55.2 kbit/s each way: G.729, "),
              std::string::npos)
        << csv;
}

// G.726 by its name in a site CSV's codec column, on to the fit output's name and caption,
// and kept by a project file.
TEST(LinkInput, G726FromTheCsvToTheFitOutputAndAProjectFile) {
    // 30 ms of G.726, named in upper case in the codec column.
    const CCsvResult r =
        ReadCsvText("site,wan_calls,codec,ptime_ms,uplink_kbps\nBranch,3,G726,30,256\n");
    ASSERT_EQ(r.sites.size(), 1u) << (r.problems.empty() ? "" : r.problems[0].toStdString());
    ASSERT_TRUE(r.sites[0].request.link);
    EXPECT_EQ(r.sites[0].request.link->stack.codec, ECodec::G726);
    const QJsonObject link =
        QJsonDocument::fromJson(QByteArray::fromStdString(Fit(r, EFitFormat::Json, -1)))
            .object()[QStringLiteral("sites")]
            .toArray()[0]
            .toObject()[QStringLiteral("link")]
            .toObject();
    // The fit output writes the codec by its lower-case name.
    EXPECT_EQ(link[QStringLiteral("codec")].toString(), QStringLiteral("g726"));
    // 120 + 40 + 18 bytes, 33⅓ times a second.
    EXPECT_TRUE(link[QStringLiteral("counts")].toString().startsWith(
        QStringLiteral("47.5 kbit/s each way: G.726, 30 ms, IPv4,")))
        << link[QStringLiteral("counts")].toString().toStdString();

    CProjectFile project;
    // Two sites share the same link request under different names, both with default roles.
    for (const char* name : {"Hub", "Branch"}) {
        CSizingFile site;
        site.request = r.sites[0].request;
        site.request.strSite = name;
        project.sites.push_back({site, {}});
    }
    const QByteArray bytes = ProjectFileJson(project);
    // The project file writes the codec by its name.
    EXPECT_TRUE(bytes.contains("\"codec\": \"g726\"")) << bytes.toStdString();
    CProjectFile back;
    CReadProblem problem;
    ASSERT_TRUE(ParseProjectFile(bytes, QStringLiteral("p.orvane.json"), &back, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    // Reading the project back gives an equal project, link included.
    EXPECT_EQ(back, project);
}

} // namespace
