// Random and mutated inputs for every reader: nothing may crash, hang, read out of bounds
// (the sanitizer build runs this too) or pass unnoticed; each bad input gives one message.
#include "IoTestSupport.h"

#include "io/FitOutput.h"
#include "io/ProjectFile.h"
#include "io/SiteCsv.h"
#include "io/SizingFile.h"

#include <QBuffer>
#include <QIODevice>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// ORVANE_FUZZ_ROUNDS and ORVANE_FUZZ_MEGABYTES run longer (or shorter) than the defaults.
int FromEnvironment(const char* pName, int nDefault) {
    // A value std::atoi cannot read gives 0, so ORVANE_FUZZ_ROUNDS set to a word runs no rounds.
    // An unset variable leaves the default.
    const char* pEnv = std::getenv(pName);
    return pEnv != nullptr ? std::atoi(pEnv) : nDefault;
}

// This is called in each loop's condition, so the environment is read again every round. The value
// stays the same through a run.
int Rounds(int nDefault) {
    return FromEnvironment("ORVANE_FUZZ_ROUNDS", nDefault);
}

// Applies 1 to 8 random edits to a copy of bytes: overwrite, insert, remove or truncate at one
// drawn position. Every draw comes from rng, so a fixed seed gives the same inputs on each run and
// a failing round can be replayed.
QByteArray Mutated(QByteArray bytes, std::mt19937_64& rng) {
    // Half of the edits use a byte from this array. The minus one in the draw below drops the
    // array's terminating NUL, so only the listed bytes are picked.
    static const char kInteresting[] = "{}[]\",:\\\n\r -.0123456789e\xC3\xFF\x00";
    const int nEdits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < nEdits; ++i) {
        // An empty array has no position to draw from, so edits go to 0. An overwrite is then
        // skipped, an insert makes a one-byte array, and a remove or truncate leaves it empty.
        const qsizetype nAt =
            bytes.isEmpty() ? 0
                            : static_cast<qsizetype>(rng() % static_cast<uint64_t>(bytes.size()));
        // Half the time the byte comes from the list, half the time it is any of the 256 byte
        // values.
        const char c = rng() % 2 == 0 ? kInteresting[rng() % (sizeof kInteresting - 1)]
                                      : static_cast<char>(rng());
        switch (rng() % 4) {
        case 0:
            if (!bytes.isEmpty()) {
                bytes[nAt] = c;
            }
            break;
        case 1:
            bytes.insert(nAt, c);
            break;
        case 2:
            // Removes 1 to 4 bytes. A run past the end removes only to the end, because
            // QByteArray::remove clamps it.
            bytes.remove(nAt, 1 + static_cast<qsizetype>(rng() % 4));
            break;
        default:
            bytes.truncate(nAt); // a file cut off anywhere
        }
    }
    return bytes;
}

TEST(Fuzz, MutatedSizingFiles) {
    // A fixed seed, so each run mutates in the same way.
    std::mt19937_64 rng(0xF16);
    CSizingFile file;
    file.nProduct = 8;
    file.nIpPhonesKey = 64;
    file.mix.nIpPhones = 40;
    file.language = Labels::kSpanish;
    // The seed sizing has a Spanish language and a site name with quotes. Its JSON therefore
    // carries escapes for the mutations to break.
    file.request.strSite = "Sede \"central\"";
    file.request.traffic.nUsers = 40;
    const QByteArray seed = SizingFileJson(file);
    int nAccepted = 0;
    for (int i = 0; i < Rounds(20000); ++i) {
        const QByteArray bytes = Mutated(seed, rng);
        CSizingFile out;
        CReadProblem problem;
        if (ParseSizingFile(bytes, QStringLiteral("m.orvane.json"), &out, &problem)) {
            ++nAccepted;
            // Whatever is accepted is a valid sizing: it writes and reads back the same.
            CSizingFile again;
            // The accepted value is written and parsed again and must come back equal. Any value
            // the reader lets through must also be one the writer can express.
            ASSERT_TRUE(
                ParseSizingFile(SizingFileJson(out), QStringLiteral("again"), &again, &problem));
            ASSERT_EQ(again, out);
        } else {
            // A refusal with an empty message would pass unnoticed, so every refused input must
            // give text.
            ASSERT_FALSE(ProblemText(problem, Labels::kEnglish).isEmpty());
        }
    }
    // At least one mutant must still parse, or the loop would test refusals only.
    EXPECT_GT(nAccepted, 0);
}

TEST(Fuzz, MutatedProjectFiles) {
    std::mt19937_64 rng(0xF17);
    CProjectFile project;
    project.info.strCustomer = "ACME";
    CSizingFile site;
    site.nProduct = 4;
    site.request.strSite = "HQ";
    site.request.requirement.nWanCalls = 2;
    // Two sites, a hub and a branch at 0.5, so mutations hit the site list and its roles as well
    // as the sizing fields.
    project.sites.push_back({site, {ESiteRole::Hub, 0.0}});
    site.request.strSite = "North";
    project.sites.push_back({site, {ESiteRole::Branch, 0.5}});
    const QByteArray seed = ProjectFileJson(project);
    int nAccepted = 0;
    for (int i = 0; i < Rounds(5000); ++i) {
        const QByteArray bytes = Mutated(seed, rng);
        CProjectFile out;
        CReadProblem problem;
        if (ParseProjectFile(bytes, QStringLiteral("m.orvane.json"), &out, &problem)) {
            ++nAccepted;
            // Whatever is accepted writes and reads back the same.
            CProjectFile again;
            ASSERT_TRUE(
                ParseProjectFile(ProjectFileJson(out), QStringLiteral("again"), &again, &problem))
                << ProblemText(problem, Labels::kEnglish).toStdString();
            ASSERT_EQ(again, out);
        } else {
            ASSERT_FALSE(ProblemText(problem, Labels::kEnglish).isEmpty());
        }
    }
    EXPECT_GT(nAccepted, 0);
}

TEST(Fuzz, MutatedAndRandomCsv) {
    std::mt19937_64 rng(0xC5F);
    // The seed has a quoted cell with doubled quotes and a comma, rows of empty cells, and a CRLF
    // line end.
    const QByteArray seed = "site,ip_phones,analog_phones,aa,users,erlangs_per_user,trunk_share,"
                            "gos,trunk_calls\n"
                            "\"A, \"\"x\"\"\",10,2,1,20,0.1,0.5,0.01,\n"
                            "B,3,0,0,,,,,2\r\n";
    for (int i = 0; i < Rounds(3000); ++i) {
        // A quarter of the rounds skip mutation. Those rounds, and any mutant cut down to nothing,
        // get 0 to 299 random bytes from a small alphabet of CSV characters instead.
        QByteArray bytes = rng() % 4 == 0 ? QByteArray() : Mutated(seed, rng);
        if (bytes.isEmpty()) {
            bytes.resize(static_cast<qsizetype>(rng() % 300));
            for (char& c : bytes) {
                c = "a,\"\n\r0123456789-."[rng() % 16];
            }
        }
        // QBuffer reads the QByteArray it is given, so bytes must outlive buffer and reader within
        // the round.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CSiteCsvReader reader(buffer, QStringLiteral("m.csv"));
        CReadProblem problem;
        // A refused header ends the round, but the refusal must still say why.
        if (!reader.ReadHeader(&problem)) {
            ASSERT_FALSE(ProblemText(problem, Labels::kEnglish).isEmpty());
            continue;
        }
        CSiteInput site;
        std::string out;
        // Each site the reader accepts is also written as JSON fit output, so accepted values are
        // exercised further on. The text in out is not checked.
        CFitWriter writer(EFitFormat::Json, 10);
        // Capped at 1000 rows. No input here has that many lines, so reaching row 999 means Next
        // keeps returning without consuming input.
        for (int n = 0; n < 1000; ++n) {
            const CSiteCsvReader::ERow row = reader.Next(&site, &problem);
            // End and Stop both finish the file. Bad rows fall through and the loop goes on to the
            // next row.
            if (row == CSiteCsvReader::ERow::End || row == CSiteCsvReader::ERow::Stop) {
                break;
            }
            if (row == CSiteCsvReader::ERow::Site) {
                writer.Site(out, site);
            }
            ASSERT_LT(n, 999) << "the reader does not advance";
        }
    }
}

// 100 MB of junk, given without a size (as a pipe gives it): the sizing reader stops at its
// limit; the CSV reader streams through it in bounded memory and names each bad row.
class CJunkDevice : public QIODevice {
public:
    // The device opens itself so a reader can use it at once. It gives prefix first, then nBytes
    // of junk.
    CJunkDevice(int64_t nBytes, QByteArray prefix) : m_nLeft(nBytes), m_prefix(std::move(prefix)) {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so readers get no total size in advance, as with a pipe.
    bool isSequential() const override { return true; }

protected:
    // Fills up to nMax bytes: first the rest of the prefix, then one junk byte per step. Each junk
    // byte is the high byte of a 64-bit state advanced by a multiply and an add. Returns 0 once
    // both are used up.
    qint64 readData(char* pData, qint64 nMax) override {
        qint64 n = 0;
        while (n < nMax && (m_nPrefixAt < m_prefix.size() || m_nLeft > 0)) {
            if (m_nPrefixAt < m_prefix.size()) {
                pData[n++] = m_prefix[m_nPrefixAt++];
                continue;
            }
            m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
            pData[n++] = static_cast<char>(m_state >> 56);
            --m_nLeft;
        }
        return n;
    }
    // Refuses all writes; the device is only ever opened read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Junk bytes still to give once the prefix is done.
    int64_t m_nLeft;
    QByteArray m_prefix;
    // Index of the next prefix byte to give.
    qsizetype m_nPrefixAt = 0;
    // A fixed starting state, so the junk is the same on every run.
    uint64_t m_state = 16;
};

TEST(Fuzz, HundredMegabytesOfJunk) {
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers a sixth of it (the whole takes about 25 s there; run it with
    // ORVANE_FUZZ_MEGABYTES=100 after a change to the reader).
    constexpr int kMegabytes = 16;
#else
    constexpr int kMegabytes = 100;
#endif
    // Widened to 64 bits before multiplying. Without that, a count of 2148 megabytes or more would
    // overflow int in the product.
    const int64_t nJunk =
        int64_t{FromEnvironment("ORVANE_FUZZ_MEGABYTES", kMegabytes)} * 1000 * 1000;
    CSizingFile file;
    CReadProblem problem;
    // An endless device read as a stream must be cut off at the reader's size limit and reported
    // as TooBig.
    EXPECT_FALSE(
        ReadSizingFile(QStringLiteral("/dev/urandom"), &file, &problem, EInputKinds::AlsoStreams));
    EXPECT_EQ(problem.kind, EProblem::TooBig);

    // The prefix gives a valid header, so every row after it is junk the reader must name.
    CJunkDevice junk(nJunk, "site,ip_phones\n");
    CSiteCsvReader reader(junk, QStringLiteral("junk.csv"));
    ASSERT_TRUE(reader.ReadHeader(&problem));
    CSiteInput site;
    int64_t nBad = 0, nSites = 0;
    for (;;) {
        const CSiteCsvReader::ERow row = reader.Next(&site, &problem);
        if (row == CSiteCsvReader::ERow::End || row == CSiteCsvReader::ERow::Stop) {
            break;
        }
        (row == CSiteCsvReader::ERow::Bad ? nBad : nSites) += 1;
    }
    // Random bytes make many bad rows. More than 1000 shows the reader kept naming them instead of
    // stopping at the first.
    EXPECT_GT(nBad, 1000);
    // Nothing is left in the device, so the reader went through all the junk to its end.
    EXPECT_EQ(junk.bytesAvailable(), 0);
}

} // namespace
