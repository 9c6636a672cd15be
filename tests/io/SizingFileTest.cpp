#include "io/SizingFile.h"

#include "model/Catalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

int32_t Pick(std::mt19937_64& rng, int32_t nMost) {
    return static_cast<int32_t>(rng() % static_cast<uint64_t>(nMost + 1));
}

int32_t AnyAmount(std::mt19937_64& rng, const std::vector<int32_t>& amounts) {
    return amounts.empty() ? 0 : amounts[rng() % amounts.size()];
}

CSizingFile RandomFile(std::mt19937_64& rng) {
    CSizingFile file;
    file.nProduct = Pick(rng, kProductCount - 1);
    const ProductRow& row = Catalogue()[static_cast<size_t>(file.nProduct)];
    file.nG729Key = AnyAmount(rng, row.g729KeyAmounts);
    file.nIpPhonesKey = AnyAmount(rng, row.ipPhonesKeyAmounts);
    file.nRecordingKey = AnyAmount(rng, row.recordingKeyAmounts);
    for (CMix* mix : {&file.mix, &file.request.requirement}) {
        for (int32_t CMix::*n :
             {&CMix::nIpPhones, &CMix::nAnalogPhones, &CMix::nAa, &CMix::nVirtualExt,
              &CMix::nTrunkCalls, &CMix::nWanCalls, &CMix::nFaxSessions, &CMix::nAaCalls,
              &CMix::nVmSessions, &CMix::nRecordingSessions}) {
            mix->*n = Pick(rng, kRequirementMax);
        }
        mix->nExternalMemoryIndex = Pick(rng, 10);
    }
    file.nLanguage = Pick(rng, 2) - 1;
    CSizingRequest& r = file.request;
    r.nMarginPercent = Pick(rng, kMarginMaxPercent);
    r.traffic.nUsers = Pick(rng, kRequirementMax);
    r.traffic.bByCalls = rng() % 2 == 0;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    r.traffic.dErlangsPerUser = unit(rng);
    r.traffic.dCallsPerUser = unit(rng) * 10;
    r.traffic.dMinutesPerCall = unit(rng) * 6;
    r.traffic.dTrunkShare = unit(rng);
    r.traffic.dGrade = 0.001 + unit(rng) * 0.5;
    // Quotes, backslashes, control characters, accents and characters beyond the BMP.
    static const char* kTexts[] = {"", "Sucursal Peñalolén", "a \"quoted\" \\ path\n\ttab",
                                   "emoji \xF0\x9F\x93\x9E and \x01 control", "x"};
    r.strSite = kTexts[rng() % 5];
    r.strNotes = std::string(kTexts[rng() % 5]) + "\nline two";
    // Half the files with a link, any valid one.
    if (rng() % 2 == 0) {
        CSiteLink link;
        CLinkStack& s = link.stack;
        do {
            s.codec = static_cast<ECodec>(rng() % 5);
            s.nOpusKbps = kOpusMinKbps + Pick(rng, kOpusMaxKbps - kOpusMinKbps);
            s.nIntervalMs = std::array{10, 20, 30, 40, 60}[rng() % 5];
            s.bIpv6 = rng() % 2 == 0;
            s.link = static_cast<ELinkLayer>(rng() % 7);
            s.ethernet = {rng() % 2 == 0, rng() % 2 == 0, rng() % 2 == 0, rng() % 2 == 0};
            s.nCrtpBytes = std::array{0, 0, 2, 4}[rng() % 4];
            s.nMplsLabels = Pick(rng, kMaxMplsLabels);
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
            s.cipher = CLinkStack{}.cipher;
        }
        r.link = link;
    }
    return file;
}

// Every state a file can hold is read back exactly as it was written, doubles bit for bit.
TEST(SizingFile, RandomFilesRoundTrip) {
    std::mt19937_64 rng(16);
    for (int i = 0; i < 500; ++i) {
        const CSizingFile file = RandomFile(rng);
        CSizingFile back;
        CReadProblem problem;
        ASSERT_TRUE(ParseSizingFile(SizingFileJson(file), QStringLiteral("f"), &back, &problem))
            << ProblemText(problem, 0).toStdString() << "\n"
            << SizingFileJson(file).toStdString();
        ASSERT_EQ(back, file) << SizingFileJson(file).toStdString();
    }
}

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
    const bool bWritable = QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (!bWritable) {
        EXPECT_FALSE(WriteSizingFile(path, RandomFile(rng), &error));
        EXPECT_FALSE(error.isEmpty());
        ASSERT_TRUE(ReadSizingFile(path, &back, &problem));
        EXPECT_EQ(back, first);
    }
    QFile(dir.path())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

struct BadFile {
    const char* text;
    EProblem kind;
    const char* message; // the English message after "bad.orvane.json"
};

const char* const kGood = R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar"})";

TEST(SizingFile, EachBadFileNamesItsFirstProblem) {
    // clang-format off
    const BadFile kCases[] = {
        {"", EProblem::NotJson, ":1:1: is not a valid JSON document: it ends too early"},
        {"sites,ip_phones\nA,1\n", EProblem::NotJson, ":1:2: is not a valid JSON document: syntax error"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "mod)", EProblem::NotJson,
         ":1:52: is not a valid JSON document: it ends too early"},
        {"[1, 2]", EProblem::NotAnObject, ": is not a sizing file: the document is not a JSON object"},
        {R"({"format": "orvane-calc-fit", "version": 1})", EProblem::WrongFormat,
         ": is not an Orvane_Calc sizing file (\"format\" is \"orvane-calc-fit\")"},
        {R"({"version": 1})", EProblem::Missing, ": field \"format\" is missing"},
        {R"({"format": "orvane-calc-sizing", "version": 3, "model": "Elvar"})", EProblem::NewerVersion,
         ": was written by a newer Orvane_Calc (file version 3; this one reads version 2)"},
        {R"({"format": "orvane-calc-sizing", "version": "1"})", EProblem::BadVersion,
         ": field \"version\": \"1\" is not a version number"},
        {R"({"format": "orvane-calc-sizing", "version": 1})", EProblem::Missing,
         ": field \"model\" is missing"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Zorro"})", EProblem::UnknownModel,
         ": field \"model\": \"Zorro\" is not a model (Avlo, Brenic, Casko, Dremi, Elvar, Fosk, Gurin, Hadel, Ivrel)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"ip_phones": 12000}})",
         EProblem::OutOfRange, ": field \"choices.ip_phones\": 12000 is out of range (0–9999)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"aa": -1}})",
         EProblem::OutOfRange, ": field \"choices.aa\": -1 is out of range (0–9999)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"aa": 1.5}})",
         EProblem::WrongType, ": field \"choices.aa\": 1.5 is not a whole number"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"aa": "2"}})",
         EProblem::WrongType, ": field \"choices.aa\": \"2\" is not a whole number"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": []})",
         EProblem::WrongType, ": field \"choices\": […] is not an object"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"ip_phone": 3}})",
         EProblem::UnknownField, ": unknown field \"choices.ip_phone\""},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "keys": {"ip_phones": 33}})",
         EProblem::UnknownKey, ": field \"keys.ip_phones\": the model has no license of 33 (it takes 0, 32, 64)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Avlo", "keys": {"recording": 4}})",
         EProblem::UnknownKey, ": field \"keys.recording\": the model has no license of 4 (it takes 0)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "choices": {"external_memory_mb": 300}})",
         EProblem::BadMemory, ": field \"choices.external_memory_mb\": 300 is not an external memory size in MB (0, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "language": "fr"})",
         EProblem::UnknownLanguage, ": field \"language\": \"fr\" is not a label language (en, es)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"traffic": {"gos": 0}}})",
         EProblem::OutOfRange, ": field \"request.traffic.gos\": 0 is out of range (0 < x < 1)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"traffic": {"by_calls": true, "calls_per_user": 30, "minutes_per_call": 3}}})",
         EProblem::BadTraffic, ": field \"request.traffic\": more than 1 Erlang per user (1.5 E)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"margin_percent": 1001}})",
         EProblem::OutOfRange, ": field \"request.margin_percent\": 1001 is out of range (0–1000)"},
        {R"({"format": "orvane-calc-sizing", "version": 1, "model": "Elvar", "request": {"site": 5}})",
         EProblem::WrongType, ": field \"request.site\": 5 is not text"},
        {"{\"format\": \"orvane-calc-sizing\", \"version\": 1, \"model\": \"Elvar\", \"request\": {\"site\": \"\xC3\x28\"}}",
         EProblem::NotJson, ":1:"},
    };
    // clang-format on
    for (const BadFile& c : kCases) {
        CSizingFile file;
        file.nProduct = 7;
        const CSizingFile untouched = file;
        CReadProblem problem;
        EXPECT_FALSE(
            ParseSizingFile(QByteArray(c.text), QStringLiteral("bad.orvane.json"), &file, &problem))
            << c.text;
        EXPECT_EQ(problem.kind, c.kind) << c.text;
        const QString text = ProblemText(problem, 0);
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("bad.orvane.json") + QString::fromUtf8(c.message)))
            << text.toStdString();
        EXPECT_EQ(file, untouched) << c.text;
        // Spanish tells the same place.
        EXPECT_TRUE(ProblemText(problem, 1).startsWith(QStringLiteral("bad.orvane.json")));
    }
    CSizingFile file;
    CReadProblem problem;
    EXPECT_TRUE(ParseSizingFile(kGood, QStringLiteral("good"), &file, &problem));
}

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
        ProblemText(problem, 0),
        path + QStringLiteral(": is too large (more than 1048576 bytes); reading stopped there"));
    // A device without a size is read no further than the limit.
    EXPECT_FALSE(ReadSizingFile(QStringLiteral("/dev/zero"), &file, &problem));
    EXPECT_EQ(problem.kind, EProblem::TooBig);
    EXPECT_FALSE(ReadSizingFile(dir.filePath(QStringLiteral("none")), &file, &problem));
    EXPECT_TRUE(ProblemText(problem, 0).endsWith(QStringLiteral(": cannot be read: no such file")));
    EXPECT_TRUE(ProblemText(problem, 1)
                    .endsWith(QStringLiteral(": no se puede leer: no existe el archivo")));
}

} // namespace
