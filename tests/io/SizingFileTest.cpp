/*
 * Tests that sizing files are written and read back exactly and that every bad input is refused
 * with a precise, located reason. RandomFile builds varied but valid files for round trips through
 * SizingFileJson and ParseSizingFile, and WriteSizingFile and ReadSizingFile are also checked on
 * disk. Fixed bad documents check the CReadProblem kind and the English ProblemText, which names
 * the file, the line:column where known, and the reason. CSmallDisk and CFileSizeLimit make writes
 * fail on purpose, so tests can check that the old file survives and no stray file is left. Steps
 * that need mount rights or a folder that refuses writes are skipped where the system does not
 * allow them.
 */
#include "io/SizingFile.h"

#include "model/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <iostream>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Draws a value from 0 to nMost inclusive by taking the draw modulo nMost + 1; nMost 2 gives 0, 1
// or 2. nMost must be at least 0, since nMost + 1 is the divisor.
int32_t Pick(std::mt19937_64& rng, int32_t nMost) {
    return static_cast<int32_t>(rng() % static_cast<uint64_t>(nMost + 1));
}

// Returns one of the amounts a product's key takes, or 0 when the list is empty, so keys stay ones
// the reader accepts for the picked model (unlike the refused 33 in the bad-file cases).
int32_t AnyAmount(std::mt19937_64& rng, const std::vector<int32_t>& amounts) {
    return amounts.empty() ? 0 : amounts[rng() % amounts.size()];
}

// Each field is drawn inside the ranges the reader checks, so any file made here must parse and
// compare equal after a round trip. The product is drawn first because the key amounts come from
// its catalogue row.
CSizingFile RandomFile(std::mt19937_64& rng) {
    CSizingFile file;
    file.nProduct = Pick(rng, kProductCount - 1);
    // nProduct is in 0..kProductCount - 1, so the index stays inside the catalogue.
    const ProductRow& row = Catalogue()[static_cast<size_t>(file.nProduct)];
    file.nG729Key = AnyAmount(rng, row.g729KeyAmounts);
    file.nIpPhonesKey = AnyAmount(rng, row.ipPhonesKeyAmounts);
    file.nRecordingKey = AnyAmount(rng, row.recordingKeyAmounts);
    // The mix and the requirement get the same treatment: each of the ten counts named by
    // pointer-to-member is drawn from 0..kRequirementMax.
    for (CMix* mix : {&file.mix, &file.request.requirement}) {
        for (int32_t CMix::*n :
             {&CMix::nIpPhones, &CMix::nAnalogPhones, &CMix::nAa, &CMix::nVirtualExt,
              &CMix::nTrunkCalls, &CMix::nWanCalls, &CMix::nFaxSessions, &CMix::nAaCalls,
              &CMix::nVmSessions, &CMix::nRecordingSessions}) {
            mix->*n = Pick(rng, kRequirementMax);
        }
        // Index 0 to 10 inclusive, the same top index the largest-sizing test uses.
        mix->nExternalMemoryIndex = Pick(rng, 10);
    }
    // Pick(rng, 2) - 1 gives -1, 0 or 1, so about a third of the files have no language and the
    // rest name row 0 or row 1.
    const int nLanguageRow = Pick(rng, 2) - 1; // -1: the file names none
    file.language = nLanguageRow < 0 ? std::nullopt : std::optional(Labels::FromRow(nLanguageRow));
    CSizingRequest& r = file.request;
    r.nMarginPercent = Pick(rng, kMarginMaxPercent);
    r.traffic.nUsers = Pick(rng, kRequirementMax);
    r.traffic.bByCalls = rng() % 2 == 0;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    r.traffic.dErlangsPerUser = unit(rng);
    r.traffic.dCallsPerUser = unit(rng) * 10;
    r.traffic.dMinutesPerCall = unit(rng) * 6;
    r.traffic.dTrunkShare = unit(rng);
    // The grade runs from 0.001 up to just under 0.501, never 0, which the reader refuses as
    // outside 0 < x < 1.
    r.traffic.dGrade = 0.001 + unit(rng) * 0.5;
    // Newer traffic figures in half the files, so that files without them are made too.
    if (rng() % 2 == 0) {
        r.traffic.eGiven = static_cast<ETrafficGiven>(Pick(rng, kTrafficGivenCount - 1));
        r.traffic.dMinutes = unit(rng) * 60;
        // One to 31 working days, never zero.
        r.traffic.nWorkingDays = 1 + Pick(rng, 30);
        // Never 0: a busy-hour factor of 0 is refused as outside 0 < x ≤ 1.
        r.traffic.dBusyHourFactor = 0.05 + unit(rng) * 0.95;
        // Scaled by what the trunk share leaves, so internal plus trunk never passes 1; a sum
        // above 100 % is refused (0.5 + 0.7 gives 120 %).
        r.traffic.dInternalShare = unit(rng) * (1.0 - r.traffic.dTrunkShare);
        r.traffic.eModel = static_cast<ETrafficModelPick>(Pick(rng, kTrafficModelPickCount - 1));
        r.traffic.dRecall = unit(rng);
    }
    // Quotes, backslashes, control characters, accents and characters beyond the BMP.
    static const char* kTexts[] = {"", "Sucursal Peñalolén", "a \"quoted\" \\ path\n\ttab",
                                   "emoji \xF0\x9F\x93\x9E and \x01 control", "x"};
    // kTexts has five entries, so rng() % 5 covers each of them, the empty one included.
    r.strSite = kTexts[rng() % 5];
    // Notes always carry a newline, whatever text is drawn in front of it.
    r.strNotes = std::string(kTexts[rng() % 5]) + "\nline two";
    r.strCustomer = kTexts[rng() % 5];
    r.strPreparedBy = kTexts[rng() % 5];
    r.strReference = kTexts[rng() % 5];
    r.strContact = kTexts[rng() % 5];
    r.strContactPhone = kTexts[rng() % 5];
    r.bTrafficEntered = rng() % 2 == 0;
    // Half the files with a link, any valid one.
    if (rng() % 2 == 0) {
        CSiteLink link;
        CLinkStack& s = link.stack;
        // Every field of the link is redrawn on each pass until SiteLinkProblem reports none, so
        // only a link the reader would accept leaves the loop.
        do {
            s.codec = static_cast<ECodec>(rng() % 5);
            s.nOpusKbps = kOpusMinKbps + Pick(rng, kOpusMaxKbps - kOpusMinKbps);
            s.nIntervalMs = std::array{10, 20, 30, 40, 60}[rng() % 5];
            s.bIpv6 = rng() % 2 == 0;
            s.link = static_cast<ELinkLayer>(rng() % 7);
            s.ethernet = {rng() % 2 == 0, rng() % 2 == 0, rng() % 2 == 0, rng() % 2 == 0};
            // Two of the four slots are 0, so half the links have 0 and the rest 2 or 4.
            s.nCrtpBytes = std::array{0, 0, 2, 4}[rng() % 4];
            s.nMplsLabels = Pick(rng, kMaxMplsLabels);
            // -1 in about two draws of three, otherwise a value from 0 to kMaxLinkBytes.
            s.nLinkBytes = rng() % 3 == 0 ? Pick(rng, kMaxLinkBytes) : -1;
            s.tunnel = static_cast<ETunnel>(rng() % 5);
            s.cipher = static_cast<ECipher>(rng() % 3);
            s.bNatT = rng() % 2 == 0;
            s.bGreKey = rng() % 2 == 0;
            s.bGreChecksum = rng() % 2 == 0;
            s.bVad = rng() % 2 == 0;
            link.dUplinkKbps = 1.0 + unit(rng) * 100000.0;
            link.dDownlinkKbps = 1.0 + unit(rng) * 100000.0;
            link.dVoiceShare = unit(rng);
            link.bSipTrunkOverLink = rng() % 2 == 0;
        } while (SiteLinkProblem(link) != ELinkProblem::None);
        // The file names the tunnel's cipher only where it has one.
        if (s.tunnel != ETunnel::Ipsec && s.tunnel != ETunnel::GreIpsec) {
            // The cipher is reset to the default of a new CLinkStack because the file does not
            // hold it. Without this, the read-back link would carry the default and compare
            // unequal.
            s.cipher = CLinkStack{}.cipher;
        }
        r.link = link;
    }
    // A third with call records' settings and what they said.
    if (rng() % 3 == 0) {
        // Two columns: the start role with a drawn text, which may be empty, and the billed role
        // with a fixed name.
        r.records.columns.entries = {{ECallRole::Start, kTexts[rng() % 5]},
                                     {ECallRole::Billed, "billsec"}};
        CRouteRule numbers;
        numbers.eField = ERuleField::Numbers;
        numbers.nLow = 2000;
        // The range runs from 2000 up to 2000..2999, so its low end is never above its high end,
        // which the reader refuses as a bad rule.
        numbers.nHigh = 2000 + static_cast<uint64_t>(Pick(rng, 999));
        numbers.eRoute = ECallRoute::Internal;
        CRouteRule route;
        route.strValue = "SIP/carrier";
        route.bPrefix = rng() % 2 == 0;
        route.eRoute = ECallRoute::Wan;
        r.records.rules = {numbers, route};
        r.records.bAllCalls = rng() % 2 == 0;
        CRecordsTrace trace;
        trace.nCalls = 8914;
        trace.nDays = 23;
        trace.nFirstStart = 63900000000 + Pick(rng, 100000);
        // The last end is 86400 * 30 = 2,592,000 after the first start.
        trace.nLastEnd = trace.nFirstStart + 86400 * 30;
        trace.eChoice = static_cast<ERecordsChoice>(Pick(rng, kRecordsChoiceCount - 1));
        trace.trunk.nCalls = 6000;
        trace.trunk.nBusyHour = Pick(rng, 23);
        trace.trunk.dBusyErlangs = unit(rng) * 5;
        trace.trunk.nPeak = 1 + Pick(rng, 20);
        // One replay row for each n from 1 to nPeak. The fourth value is min(nCalls, nPeak - n),
        // so it never exceeds the fifth, nCalls. For example, nPeak 5 and n 1 give min(40..50, 4)
        // = 4.
        for (int32_t n = 1; n <= trace.trunk.nPeak; ++n) {
            const int64_t nCalls = 40 + Pick(rng, 10);
            trace.trunk.replay.rows.push_back(
                {n, (trace.trunk.nPeak - n) * 7, trace.nFirstStart + 3600 * n,
                 std::min<int64_t>(nCalls, trace.trunk.nPeak - n), nCalls});
        }
        // Only half of these files keep the trace, so record settings without a trace are written
        // and read too.
        if (rng() % 2 == 0) {
            r.recordsTrace = trace;
        }
    }
    return file;
}

// Every state a file can hold is read back exactly as it was written, doubles bit for bit.
TEST(SizingFile, RandomFilesRoundTrip) {
    // A fixed seed makes every run draw the same 500 files, so a failure can be reproduced; the
    // message prints the problem and the JSON.
    std::mt19937_64 rng(16);
    for (int i = 0; i < 500; ++i) {
        const CSizingFile file = RandomFile(rng);
        CSizingFile back;
        CReadProblem problem;
        ASSERT_TRUE(ParseSizingFile(SizingFileJson(file), QStringLiteral("f"), &back, &problem))
            << ProblemText(problem, Labels::kEnglish).toStdString() << "\n"
            << SizingFileJson(file).toStdString();
        // Equality covers every field, doubles included, so any rounding in writing or reading
        // fails here.
        ASSERT_EQ(back, file) << SizingFileJson(file).toStdString();
    }
}

// A file is written and read back from disk. The folder is then made unwritable, and a failed
// overwrite must leave the first file readable and unchanged.
TEST(SizingFile, WrittenAtomicallyAndReadFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.orvane.json"));
    std::mt19937_64 rng(7);
    const CSizingFile first = RandomFile(rng);
    QString error;
    ASSERT_TRUE(WriteSizingFile(path, first, &error)) << error.toStdString();
    CSizingFile back;
    CReadProblem problem;
    ASSERT_TRUE(ReadSizingFile(path, &back, &problem));
    EXPECT_EQ(back, first);

    // A file that cannot be written leaves the old one whole.
    QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A probe open shows whether the process can still create files there, as it can where its
    // rights ignore modes; in that case the failure half is skipped.
    const bool bWritable = QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (!bWritable) {
        EXPECT_FALSE(WriteSizingFile(path, RandomFile(rng), &error));
        EXPECT_FALSE(error.isEmpty());
        ASSERT_TRUE(ReadSizingFile(path, &back, &problem));
        EXPECT_EQ(back, first);
    }
    // Write permission is restored so the temporary folder and its file can be removed at scope
    // exit.
    QFile(dir.path())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// One refused input: the raw text, the problem kind it must give, and the English message.
struct BadFile {
    const char* text;
    EProblem kind;
    const char* message; // the English message after "bad.orvane.json"
};

// The smallest document the reader accepts: format, version and model. It is the baseline that
// must parse, and the head of the oversized file.
const char* const kGood = R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar"})";

// Each case must fail with its kind and its exact English message, with line:column where the
// reader gives one.
TEST(SizingFile, EachBadFileNamesItsFirstProblem) {
    // clang-format off
    const BadFile kCases[] = {
        {"", EProblem::NotJson, ":1:1: is not a valid JSON document: it ends too early"},
        {"sites,ip_phones\nA,1\n", EProblem::NotJson, ":1:2: is not a valid JSON document: not a value (text needs quotes; true, false, null and numbers do not)"},
        // A syntax error mid-file says what is wrong and where, not that the file ends early.
        {"{\"format\": \"orvane-calc-sizing\",\n \"version\": 1\n \"model\": \"Elvar\"}", EProblem::NotJson,
         ":3:2: is not a valid JSON document: expected \",\" or \"}\" after a value"},
        {"{\"format\": \"orvane-calc-sizing\",\n \"version\" 1}", EProblem::NotJson,
         ":2:12: is not a valid JSON document: expected \":\" after a name"},
        {"{\"format\": \"orvane-calc-sizing\"}}", EProblem::NotJson,
         ":1:33: is not a valid JSON document: text after the end of the document"},
        {"{\"format\": \"orvane-calc-sizing\",\n \"version\": 1,\n", EProblem::NotJson,
         ":3:1: is not a valid JSON document: it ends too early"},
        // A name given twice is refused wherever it is, with the place of the second.
        {R"({"format": "orvane-calc-sizing", "version": 2, "version": 1, "model": "Elvar"})", EProblem::DuplicateKey,
         ":1:48: is not a valid sizing file: the name \"version\" appears twice in one object"},
        {"{\"format\": \"orvane-calc-sizing\", \"version\": 1, \"model\": \"Elvar\",\n \"choices\": {\"aa\": 1, \"a\\u0061\": 2}}", EProblem::DuplicateKey,
         ":2:23: is not a valid sizing file: the name \"choices.aa\" appears twice in one object"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "mod)", EProblem::NotJson,
         ":1:52: is not a valid JSON document: it ends too early"},
        {"[1, 2]", EProblem::NotAnObject, ": is not a sizing file: the document is not a JSON object"},
        {R"({"format": "orvane-calc-fit", "version": 1})", EProblem::WrongFormat,
         ":1:12: is not an Orvane_Calc sizing file (\"format\" is \"orvane-calc-fit\")"},
        {R"({"version": 1})", EProblem::Missing, ": field \"format\" is missing"},
        {R"({"format": "orvane-calc-sizing", "version": 7, "model": "Elvar"})", EProblem::NewerVersion,
         ":1:45: was written by a newer Orvane_Calc (file version 7; this one reads version 6)"},
        // A number too small for a double's normal range is still what it is, not 0.
        {R"({"format": "orvane-calc-sizing", "version": 4, "model": "Elvar", "request": {"requirement": {"ip_phones": 1e-320}}})",
         EProblem::WrongType, ":1:107: field \"request.requirement.ip_phones\": 1e-320 is not a whole number"},
        // What call records said, checked like the rest: a rule that is none, a replay row
        // turning away more calls than its hour had.
        {R"({"format": "orvane-calc-sizing", "version": 4, "model": "Elvar", "request": {"records": {"rules": [["number", "3999-3000", "wan"]]}}})",
         EProblem::BadRule, ": field \"request.records.rules[1]\": \"3999-3000\": the range's first number is above its last"},
        {R"({"format": "orvane-calc-sizing", "version": 4, "model": "Elvar", "request": {"records": {"trace": {"calls": 10, "trunk": {"calls": 10, "peak": 2, "replay": [[1, 0, 5, 4]]}}}}})",
         EProblem::OutOfRange, ": field \"request.records.trace.trunk.replay[1]\": 5 is out of range (0–4)"},
        {R"({"format": "orvane-calc-sizing", "version": "1"})", EProblem::BadVersion,
         ":1:45: field \"version\": \"1\" is not a version number"},
        {R"({"format": "orvane-calc-sizing", "version": 1})", EProblem::Missing,
         ": field \"model\" is missing"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Zorro"})", EProblem::UnknownModel,
         ":1:57: field \"model\": \"Zorro\" is not a model (Avlo, Brenic, Casko, Dremi, Elvar, Fosk, Gurin, Hadel, Ivrel)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"ip_phones": 12000}})",
         EProblem::OutOfRange, ":1:91: field \"choices.ip_phones\": 12000 is out of range (0–9999)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"aa": -1}})",
         EProblem::OutOfRange, ":1:84: field \"choices.aa\": -1 is out of range (0–9999)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"aa": 1.5}})",
         EProblem::WrongType, ":1:84: field \"choices.aa\": 1.5 is not a whole number"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"aa": "2"}})",
         EProblem::WrongType, ":1:84: field \"choices.aa\": \"2\" is not a whole number"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": []})",
         EProblem::WrongType, ":1:77: field \"choices\": […] is not an object"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"ip_phone": 3}})",
         EProblem::UnknownField, ":1:90: unknown field \"choices.ip_phone\""},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "keys": {"ip_phones": 33}})",
         EProblem::UnknownKey, ":1:88: field \"keys.ip_phones\": the model has no license of 33 (it takes 0, 32, 64)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Avlo", "keys": {"recording": 4}})",
         EProblem::UnknownKey, ":1:87: field \"keys.recording\": the model has no license of 4 (it takes 0)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"external_memory_mb": 300}})",
         EProblem::BadMemory, ":1:100: field \"choices.external_memory_mb\": 300 is not an external memory size in MB (0, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "language": "fr"})",
         EProblem::UnknownLanguage, ":1:78: field \"language\": \"fr\" is not a label language (en, es)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"traffic": {"gos": 0}}})",
         EProblem::OutOfRange, ":1:97: field \"request.traffic.gos\": 0 is out of range (0 < x < 1)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"traffic": {"by_calls": true, "calls_per_user": 30, "minutes_per_call": 3}}})",
         EProblem::BadTraffic, ":1:89: field \"request.traffic\": more than 1 Erlang per user (1.5 E)"},
        // A busy hour of none of the day's calls would size nothing: refused where it is read.
        {R"({"format": "orvane-calc-sizing", "version": 6, "model": "Elvar", "request": {"traffic": {"minutes": 600, "busy_hour_factor": 0}}})",
         EProblem::OutOfRange, ":1:126: field \"request.traffic.busy_hour_factor\": 0 is out of range (0 < x ≤ 1)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"margin_percent": 1001}})",
         EProblem::OutOfRange, ":1:96: field \"request.margin_percent\": 1001 is out of range (0–1000)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"site": 5}})",
         EProblem::WrongType, ":1:86: field \"request.site\": 5 is not text"},
        {"{\"format\": \"orvane-calc-sizing\", \"version\": 1, \"model\": \"Elvar\", \"request\": {\"site\": \"\xC3\x28\"}}",
         EProblem::NotJson, ":1:87: is not a valid JSON document: the text is not UTF-8"},
    };
    // clang-format on
    for (const BadFile& c : kCases) {
        // nProduct 7 makes the target differ from a default file. The check below then shows that
        // a refused parse leaves the target exactly as it was, not partly filled.
        CSizingFile file;
        file.nProduct = 7;
        const CSizingFile untouched = file;
        CReadProblem problem;
        EXPECT_FALSE(
            ParseSizingFile(QByteArray(c.text), QStringLiteral("bad.orvane.json"), &file, &problem))
            << c.text;
        EXPECT_EQ(problem.kind, c.kind) << c.text;
        const QString text = ProblemText(problem, Labels::kEnglish);
        // The whole message is compared, so the file name, the position and every word of the
        // reason count.
        EXPECT_EQ(text.toStdString(), std::string("bad.orvane.json") + c.message);
        EXPECT_EQ(file, untouched) << c.text;
        // Spanish tells the same place.
        EXPECT_TRUE(
            ProblemText(problem, Labels::kSpanish).startsWith(QStringLiteral("bad.orvane.json")));
    }
    CSizingFile file;
    CReadProblem problem;
    // The good document parses with the same call, so the refusals above come from each case's
    // fault.
    EXPECT_TRUE(ParseSizingFile(kGood, QStringLiteral("good"), &file, &problem));
}

// The file is kGood followed by kSizingFileMaxBytes spaces. Spaces are valid JSON whitespace, so
// only the size can cause the refusal, which must come before the text is parsed.
TEST(SizingFile, SizeIsCheckedBeforeReading) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.orvane.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kGood);
    f.write(QByteArray(kSizingFileMaxBytes, ' '));
    f.close();
    CSizingFile file;
    CReadProblem problem;
    EXPECT_FALSE(ReadSizingFile(path, &file, &problem));
    EXPECT_EQ(
        ProblemText(problem, Labels::kEnglish),
        path + QStringLiteral(": is too large (more than 2097152 bytes); reading stopped there"));
    // A device without a size, where streams are taken, is read no further than the limit.
    EXPECT_FALSE(
        ReadSizingFile(QStringLiteral("/dev/zero"), &file, &problem, EInputKinds::AlsoStreams));
    EXPECT_EQ(problem.kind, EProblem::TooBig);
}

} // namespace

namespace {

// A file with product 4, the site text set and every other field at its default; the baseline for
// the write, limit and version tests.
CSizingFile SmallFile(const std::string& site) {
    CSizingFile file;
    file.nProduct = 4;
    file.request.strSite = site;
    return file;
}

// n copies of text joined together; n of 0 or less gives an empty string.
std::string Repeated(const char* text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += text;
    }
    return out;
}

// A tmpfs of 64 KB mounted for the test, where the system lets the test mount one.
class CSmallDisk {
public:
    // The mount works only where the process may mount file systems. Otherwise m_bMounted stays
    // false and the folder is a plain temporary one.
    CSmallDisk() {
        m_bMounted =
            m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(),
                                       "tmpfs", 0, "size=64k") == 0;
    }
    // The detached unmount runs in the destructor body, before m_dir is destroyed, so the folder
    // is unmounted before it is removed, even if something still holds it open.
    ~CSmallDisk() {
        if (m_bMounted) {
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        }
    }
    bool Mounted() const { return m_bMounted; }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // Remounts the tmpfs read-only in place; true when the system accepted it. Writes after this
    // fail with the read-only error.
    bool ReadOnly() {
        return ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Lists regular files only, so a temporary file left behind by a failed write shows up here.
    QStringList Entries() const { return QDir(m_dir.path()).entryList(QDir::Files); }

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};

// A limit on the size of files this process writes, for the scope (0: none): a write past
// it fails with EFBIG, as a write to a full disk fails, on any machine.
class CFileSizeLimit {
public:
    // nBytes of 0 or less sets nothing. SIGXFSZ is ignored first because by default going past
    // RLIMIT_FSIZE kills the process; ignored, the write returns EFBIG instead.
    explicit CFileSizeLimit(int64_t nBytes) : m_bSet(nBytes > 0) {
        if (m_bSet) {
            ::getrlimit(RLIMIT_FSIZE, &m_old);
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = m_old;
            // Only the soft limit is lowered and the hard limit is kept, so the destructor can
            // raise it back.
            limit.rlim_cur = static_cast<rlim_t>(nBytes);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    // Restores the old limit and the old signal handler, so later cases and tests write without a
    // limit.
    ~CFileSizeLimit() {
        if (m_bSet) {
            ::setrlimit(RLIMIT_FSIZE, &m_old);
            std::signal(SIGXFSZ, m_oldHandler);
        }
    }

private:
    bool m_bSet;
    rlimit m_old{};
    // The handler that was in place before, saved only when a limit was set.
    void (*m_oldHandler)(int) = SIG_DFL;
};

// A save that cannot complete leaves the old file as it was and says why in the system's
// words; a sizing the reader would refuse is not written at all.
TEST(SizingFile, HostileWritesLeaveTheOldFile) {
    // Used even where it could not mount; then only the cases that need no tmpfs run.
    CSmallDisk disk; // a plain folder where no tmpfs can be mounted
    const QString path = disk.Path("site.orvane.json");
    const CSizingFile old = SmallFile("Old");
    QString error;
    // This file must survive every failing case below unchanged.
    ASSERT_TRUE(WriteSizingFile(path, old, &error)) << error.toStdString();

    struct Case {
        const char* name;
        CSizingFile file;
        bool bSmallDisk;    // needs the 64 KB tmpfs
        int64_t nFileLimit; // a file size limit (RLIMIT_FSIZE) injects a failing write
        const char* error;
    };
    CSizingFile big = SmallFile("Big");
    // kNotesMaxChars four-byte characters, far larger than the 64 KB tmpfs and the 16 KB limit,
    // while still inside the notes limit, so only the write can fail.
    big.request.strNotes = Repeated("\xF0\x9F\x93\x9E", kNotesMaxChars); // 400 KB
    // Two cases fail while writing: a full disk, and a write past the file size limit. The third
    // is refused before anything is written, because the site is one character over kSiteMaxChars.
    const Case kCases[] = {
        {"full disk", big, true, 0, "No space left on device"},
        {"file size limit", big, false, 16 * 1024, "File too large"},
        {"site over its limit", SmallFile(Repeated("x", kSiteMaxChars + 1)), false, 0,
         "field \"request.site\": longer than 200 characters"},
    };
    for (const Case& c : kCases) {
        if (c.bSmallDisk && !disk.Mounted()) {
            std::cout << "[  SKIPPED ] " << c.name << ": mounting a tmpfs is not allowed here\n";
            continue;
        }
        {
            CFileSizeLimit limit(c.nFileLimit);
            EXPECT_FALSE(WriteSizingFile(path, c.file, &error)) << c.name;
        }
        // Without a language the error is the system's English text for the failure.
        EXPECT_EQ(error.toStdString(), c.error) << c.name;
        CSizingFile back;
        CReadProblem problem;
        ASSERT_TRUE(ReadSizingFile(path, &back, &problem)) << c.name;
        EXPECT_EQ(back, old) << c.name;
        // Only the old file remains: a failed save leaves no partial or temporary file beside it.
        EXPECT_EQ(disk.Entries(), QStringList{QStringLiteral("site.orvane.json")}) << c.name;
    }
    // The remaining steps need the mounted tmpfs.
    if (!disk.Mounted()) {
        return;
    }
    // Spanish where the reason is one the program knows.
    EXPECT_FALSE(WriteSizingFile(path, big, &error, Labels::kSpanish));
    EXPECT_EQ(error.toStdString(), "No queda espacio en el dispositivo");

    // Read-only refuses both replacing the existing file and creating a new one, each with the
    // system's words.
    ASSERT_TRUE(disk.ReadOnly());
    EXPECT_FALSE(WriteSizingFile(path, SmallFile("New"), &error));
    EXPECT_EQ(error.toStdString(), "Read-only file system");
    EXPECT_FALSE(WriteSizingFile(disk.Path("new.orvane.json"), SmallFile("New"), &error));
    EXPECT_EQ(error.toStdString(), "Read-only file system");
}

// The window reads regular files only and refuses anything else before opening it, so a
// FIFO cannot block it; each refusal or failure names its reason.
TEST(SizingFile, ReaderRefusesWhatIsNotAFile) {
    // Each non-file path must be refused with its own reason, and none may block the read.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.orvane.json"));
    // Opening a FIFO for reading would wait for a writer, which is what the reader has to avoid.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = dir.filePath(QStringLiteral("loop.orvane.json"));
    // A link that points to itself, so opening it fails with too many levels of symbolic links.
    ASSERT_TRUE(QFile::link(loop, loop));
    struct Case {
        QString path;
        std::string message; // after the path
    };
    const Case kCases[] = {
        {fifo, ": is not a file but a pipe; it was not opened"},
        {dir.path(), ": is not a file but a folder; it was not opened"},
        {QStringLiteral("/dev/null"), ": is not a file but a device; it was not opened"},
        {loop, ": cannot be read: Too many levels of symbolic links"},
        {dir.filePath(QStringLiteral("none")), ": cannot be read: No such file or directory"},
    };
    for (const Case& c : kCases) {
        // In a thread with a time limit: a reader that blocks fails the test, not the run.
        auto reading = std::async(std::launch::async, [&] {
            CSizingFile file;
            CReadProblem problem;
            ReadSizingFile(c.path, &file, &problem);
            return ProblemText(problem, Labels::kEnglish).toStdString();
        });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the blocked open go: a writer that closes at once.
            ::close(::open(QFile::encodeName(c.path).constData(), O_RDWR | O_NONBLOCK));
            ADD_FAILURE() << c.path.toStdString() << " blocked the reader";
        }
        // Runs even after a timeout, so the message is still compared once the blocked read ends.
        EXPECT_EQ(reading.get(), c.path.toStdString() + c.message);
    }
    // A hand-built problem checks the Spanish text, including the translated system detail,
    // without needing a real failure.
    CReadProblem problem;
    problem.kind = EProblem::CannotOpen;
    problem.strFile = QStringLiteral("x");
    problem.strDetail = QStringLiteral("Too many levels of symbolic links");
    EXPECT_EQ(ProblemText(problem, Labels::kSpanish).toStdString(),
              "x: no se puede leer: Demasiados niveles de enlaces simbólicos");
}

// Characters are counted as a person counts them: an emoji is one. The largest sizing the
// limits allow (every text full of characters JSON writes as six bytes) is written and
// read back.
TEST(SizingFile, LimitsCountCharactersAndTheLargestSizingFits) {
    // These four UTF-8 bytes are one character outside the BMP, two UTF-16 units in a QString.
    // Both overloads must count 150, not 300 or 600.
    const std::string emoji = "\xF0\x9F\x93\x9E";
    EXPECT_EQ(CharCount(QString::fromStdString(Repeated(emoji.c_str(), 150))), 150);
    EXPECT_EQ(CharCount(Repeated(emoji.c_str(), 150)), 150);
    // A site of exactly kSiteMaxChars such characters is accepted; one more is refused.
    for (int n : {kSiteMaxChars, kSiteMaxChars + 1}) {
        CSizingFile back;
        CReadProblem problem;
        const bool bRead = ParseSizingFile(SizingFileJson(SmallFile(Repeated(emoji.c_str(), n))),
                                           QStringLiteral("f"), &back, &problem);
        EXPECT_EQ(bRead, n <= kSiteMaxChars) << n;
    }

    CSizingFile largest;
    largest.nProduct = 8;
    // Every text field in kSiteFields is filled to its maximum with \x01, which JSON writes as six
    // bytes, so the texts reach their largest written size.
    for (const CSiteField& field : kSiteFields) {
        if (field.text != nullptr) {
            largest.request.*field.text = Repeated("\x01", field.nMaxChars);
        }
    }
    for (CMix* mix : {&largest.mix, &largest.request.requirement}) {
        mix->nIpPhones = mix->nAnalogPhones = mix->nAa = mix->nVirtualExt = kRequirementMax;
        mix->nTrunkCalls = mix->nWanCalls = mix->nFaxSessions = kRequirementMax;
        mix->nAaCalls = mix->nVmSessions = mix->nRecordingSessions = kRequirementMax;
        mix->nExternalMemoryIndex = 10;
    }
    // A double with more digits than it can hold; its written form must read back to the same
    // bits.
    largest.request.traffic.dErlangsPerUser = 0.123456789012345678;
    // As many rules and columns as a sizing keeps, of control characters, and the replay's
    // longest rows.
    CRouteRule rule;
    rule.strValue = Repeated("\x01", kSiteMaxChars);
    largest.request.records.rules.assign(kRecordsRulesMax, rule);
    largest.request.records.columns.entries.assign(
        kRecordsColumnsMax, {ECallRole::Caller, Repeated("\x01", kSiteMaxChars)});
    CRecordsTrace trace;
    trace.nCalls = trace.trunk.nCalls = trace.wan.nCalls = INT32_MAX;
    for (CRouteTrace* route : {&trace.trunk, &trace.wan}) {
        route->nPeak = kTraceRowsMax;
        route->dBusyErlangs = 1234.56789012345678;
        for (int32_t n = 1; n <= kTraceRowsMax; ++n) {
            route->replay.rows.push_back(
                {n, INT32_MAX - 1, int64_t{1} << 39, INT32_MAX - 2, INT32_MAX - 1});
        }
    }
    largest.request.recordsTrace = trace;
    // Even the largest sizing's JSON must fit under the read limit, or a saved file could not be
    // opened again.
    EXPECT_LE(SizingFileJson(largest).size(), kSizingFileMaxBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.orvane.json"));
    QString error;
    ASSERT_TRUE(WriteSizingFile(path, largest, &error)) << error.toStdString();
    CSizingFile back;
    CReadProblem problem;
    ASSERT_TRUE(ReadSizingFile(path, &back, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    EXPECT_EQ(back, largest);
}

// A byte order mark before the document, as some editors write it, is taken.
// A file from before the traffic mark: traffic other than the defaults was given by the user.
TEST(SizingFile, OlderFilesTellGivenTrafficByItsValues) {
    // 0.1 must read back as not entered and 0.15 as entered, so only a value other than 0.1 counts
    // as user-given traffic.
    for (const double erlangs : {0.1, 0.15}) {
        CSizingFile file;
        file.request.traffic.nUsers = 25;
        file.request.traffic.dErlangsPerUser = erlangs;
        QByteArray json = SizingFileJson(file);
        // The traffic_entered line is removed in the exact form the writer emits, so the JSON
        // looks like a file from before the mark.
        json.replace(",\n    \"traffic_entered\": false", "");
        CSizingFile back;
        CReadProblem problem;
        ASSERT_TRUE(ParseSizingFile(json, QStringLiteral("old"), &back, &problem));
        EXPECT_EQ(back.request.bTrafficEntered, erlangs != 0.1);
    }
}

// A file without the newer traffic figures means what it meant: no internal calls, Erlang B;
// a file with them keeps them, and a model or way this program does not know is refused.
TEST(SizingFile, TrafficSplitWayAndModelAreKeptAndOldFilesUnchanged) {
    CSizingFile file = SmallFile("Office");
    // A file with default traffic writes neither the internal share nor the given way, so older
    // readers see the same JSON.
    const QByteArray old = SizingFileJson(file);
    EXPECT_EQ(old.indexOf("internal_share"), -1);
    EXPECT_EQ(old.indexOf("\"given\""), -1);
    CTrafficInput& t = file.request.traffic;
    t.nUsers = 25;
    t.eGiven = ETrafficGiven::MinutesPerDay;
    t.dMinutes = 53;
    t.dInternalShare = 0.2;
    t.dTrunkShare = 0.7;
    t.eModel = ETrafficModelPick::Auto;
    const QByteArray json = SizingFileJson(file);
    // The new figures must appear together, in this order and spacing, in the written traffic
    // object.
    EXPECT_NE(json.indexOf("\"given\": \"minutes_per_day\", \"minutes\": 53, "
                           "\"internal_share\": 0.2, \"model\": \"auto\""),
              -1)
        << json.toStdString();
    CSizingFile back;
    CReadProblem problem;
    ASSERT_TRUE(ParseSizingFile(json, QStringLiteral("f"), &back, &problem));
    EXPECT_EQ(back, file);
    QByteArray unknown = json;
    // A model name the program does not know must be refused, with the known names listed in the
    // message.
    unknown.replace("\"auto\"", "\"erlang-c\"");
    EXPECT_FALSE(ParseSizingFile(unknown, QStringLiteral("f.orvane.json"), &back, &problem));
    EXPECT_TRUE(
        ProblemText(problem, Labels::kEnglish)
            .contains(QStringLiteral(
                "field \"request.traffic.model\": \"erlang-c\" is not one of auto, erlang-b")))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    QByteArray tooMuch = json;
    // 0.5 internal plus the 0.7 trunk share makes 120 %. The pair is refused, and the Spanish
    // message names both fields and the sum.
    tooMuch.replace("\"internal_share\": 0.2", "\"internal_share\": 0.5");
    EXPECT_FALSE(ParseSizingFile(tooMuch, QStringLiteral("f.orvane.json"), &back, &problem));
    EXPECT_TRUE(ProblemText(problem, Labels::kSpanish)
                    .contains(QStringLiteral("campos \"request.traffic.internal_share\" y "
                                             "\"request.traffic.trunk_share\": interno "
                                             "50 % y troncal 70 % suman 120 %, más del 100 %")))
        << ProblemText(problem, Labels::kSpanish).toStdString();
}

// The site's contact is written only where given, and only then does the file say the version
// that holds it: a program from before it calls the file newer rather than refusing a field it
// does not know, and every other file keeps the version it had.
TEST(SizingFile, ContactNeedsItsVersionOnlyWhereGiven) {
    CSizingFile file = SmallFile("Norte");
    // Without contact fields the file keeps version 1 and has no contact text at all.
    const QByteArray before = SizingFileJson(file);
    EXPECT_TRUE(before.contains("\"version\": 1,"));
    EXPECT_FALSE(before.contains("contact"));
    // Each of the two alone, contact or phone, lifts the version to 6, and only the non-empty one
    // is written.
    for (const auto& [contact, phone] : {std::pair{"Ana Ruiz", ""}, std::pair{"", "+34 600"}}) {
        file.request.strContact = contact;
        file.request.strContactPhone = phone;
        const QByteArray json = SizingFileJson(file);
        EXPECT_TRUE(json.contains("\"version\": 6,")) << json.toStdString();
        // *contact != '\0' is true for the non-empty contact, so only that field may appear.
        EXPECT_EQ(json.contains("\"contact\""), *contact != '\0');
        EXPECT_EQ(json.contains("\"contact_phone\""), *phone != '\0');
        CSizingFile back;
        CReadProblem problem;
        ASSERT_TRUE(ParseSizingFile(json, QStringLiteral("f"), &back, &problem));
        EXPECT_EQ(back, file);
    }
    // Checked as the other texts are.
    QByteArray json = SizingFileJson(file);
    // The phone is turned into a number; it must be refused as not text, as the site is.
    json.replace("\"contact_phone\": \"+34 600\"", "\"contact_phone\": 600");
    CSizingFile back;
    CReadProblem problem;
    EXPECT_FALSE(ParseSizingFile(json, QStringLiteral("f.orvane.json"), &back, &problem));
    EXPECT_TRUE(ProblemText(problem, Labels::kEnglish)
                    .endsWith(QStringLiteral("field \"request.contact_phone\": 600 is not text")))
        << ProblemText(problem, Labels::kEnglish).toStdString();
}

TEST(SizingFile, ByteOrderMarkIsTaken) {
    CSizingFile back;
    CReadProblem problem;
    // The byte order mark goes in front of the JSON, making a QByteArray; the parse must skip it
    // and give the same file.
    EXPECT_TRUE(ParseSizingFile("\xEF\xBB\xBF" + SizingFileJson(SmallFile("Bom")),
                                QStringLiteral("f"), &back, &problem));
    EXPECT_EQ(back, SmallFile("Bom"));
}

} // namespace
