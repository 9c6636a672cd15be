// The command line's text and summary say a site's answer in the very words of the sizing
// window (Verdict::Sentence), and count the answers right.
#include "app/FitText.h"
#include "core/Verdict.h"
#include "io/LabelLanguage.h"
#include "model/RequirementFit.h"
#include "model/SiteLink.h"
#include "tests/model/RandomMix.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

std::string Write(EFitText format, const std::vector<CSiteInput>& sites, int32_t nMargin,
                  ELanguage language) {
    std::string out;
    CFitTextWriter writer(format, nMargin, language);
    writer.Begin(out);
    for (const CSiteInput& site : sites) {
        writer.Site(out, site);
    }
    writer.End(out);
    return out;
}

CSiteInput Site(const std::string& name, const CMix& mix) {
    CSiteInput site;
    site.request.strSite = name;
    site.request.requirement = mix;
    return site;
}

QStringList Lines(const std::string& out) {
    return QString::fromStdString(out).split(u'\n');
}

// Random requirements of every size, random margins (given, or a sizing file's own), both
// languages: the text's line under the site and the summary's line are the window's sentence.
TEST(FitText, EverySiteReadsAsTheWindowsSentence) {
    std::mt19937_64 rng(1919);
    for (int i = 0; i < 150; ++i) {
        const int32_t nScale = static_cast<int32_t>(rng() % 400) + 1;
        CSiteInput site = Site("Site " + std::to_string(i), RandomMix(rng, nScale));
        const int32_t nMargin = static_cast<int32_t>(rng() % 5) * 15 - 15; // -15 … 45
        const bool bOwn = nMargin < 0;
        site.bHasMargin = bOwn;
        site.request.nMarginPercent = bOwn ? 30 : 0;
        const int32_t nApplied = bOwn ? 30 : nMargin;
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            const QString sentence = Verdict::Sentence(
                EvaluateRequirement(site.request.requirement, nApplied, 0.01), language);
            const QStringList text =
                Lines(Write(EFitText::Text, {site}, bOwn ? -1 : nMargin, language));
            ASSERT_GE(text.size(), 2);
            EXPECT_EQ(text[1], QStringLiteral("  ") + sentence) << i;
            const QStringList summary =
                Lines(Write(EFitText::Summary, {site}, bOwn ? -1 : nMargin, language));
            EXPECT_EQ(summary[0], QString::fromStdString(site.request.strSite) +
                                      QStringLiteral(": ") + sentence)
                << i;
        }
    }
}

// One line a site, then the totals: sites per recommended model and those no model carries.
TEST(FitText, SummaryTotalsCountTheAnswers) {
    CMix small;
    small.nIpPhones = 4;
    CMix big;
    big.nIpPhones = 9000; // beyond every model
    CMix grows;           // carried today by a small model, at +100 % only by a larger one
    grows.nIpPhones = 8;
    grows.nTrunkCalls = 1;
    const std::vector<CSiteInput> sites = {Site("A", small), Site("B", big), Site("C", small),
                                           Site("D", grows)};
    const std::string out = Write(EFitText::Summary, sites, 100, Labels::kEnglish);
    const QStringList lines = Lines(out);
    ASSERT_GE(lines.size(), 6);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QString(QChar(u'A' + i)) + QStringLiteral(": ")))
            << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[1].contains(QStringLiteral("No model carries it.")))
        << lines[1].toStdString();
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("Totals (4 sites), by recommended model:"));
    const QStringList totals = lines.mid(6, lines.size() - 7);
    int64_t nCounted = 0;
    for (const QString& line : totals) {
        ASSERT_TRUE(line.startsWith(QStringLiteral("  "))) << line.toStdString();
        nCounted += line.section(u' ', -1).toLongLong();
    }
    EXPECT_EQ(nCounted, 4);
    EXPECT_EQ(totals.back(), QStringLiteral("  no model carries it: 1"));
    const CRecommendation a = Recommend(EvaluateRequirement(small, 100, 0.01));
    EXPECT_TRUE(totals.contains(QStringLiteral("  ") + Verdict::ModelName(a.nProduct) +
                                QStringLiteral(": 2")))
        << totals.join(u'|').toStdString();
    EXPECT_TRUE(out.ends_with(": 1\n"));

    const std::string es = Write(EFitText::Summary, sites, 100, Labels::kSpanish);
    EXPECT_NE(es.find("Totales (4 sitios), por modelo recomendado:\n"), std::string::npos) << es;
    EXPECT_NE(es.find("  ningún modelo lo admite: 1\n"), std::string::npos) << es;

    // One site is said in the singular.
    const std::pair<ELanguage, const char*> kOneSite[] = {
        {Labels::kEnglish, "\nTotals (1 site), by recommended model:\n"},
        {Labels::kSpanish, "\nTotales (1 sitio), por modelo recomendado:\n"}};
    for (const auto& [language, totals] : kOneSite) {
        const std::string one = Write(EFitText::Summary, {Site("A", small)}, 0, language);
        EXPECT_NE(one.find(totals), std::string::npos) << one;
    }
}

// The text gives the requirement in words, today's with the grown beside, one of a thing in
// the singular, the traffic it came from, and each model's verdict.
TEST(FitText, TextSaysTheRequirementAndTheTraffic) {
    CMix mix;
    mix.nIpPhones = 1;
    mix.nAnalogPhones = 2;
    mix.nTrunkCalls = 1;
    CSiteInput site = Site("Shop", mix);
    std::string out = Write(EFitText::Text, {site}, 0, Labels::kEnglish);
    EXPECT_NE(out.find("Site: Shop\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  Requirement: 1 IP phone, 2 analog phones, 1 trunk call\n"),
              std::string::npos)
        << out;
    // --margin 0 is no margin: nothing said twice at "+0 %"; no traffic nobody gave.
    EXPECT_EQ(out.find("0 %"), std::string::npos) << out;
    EXPECT_EQ(out.find("Busy hour"), std::string::npos) << out;
    EXPECT_EQ(Lines(out).filter(QStringLiteral("    ")).size(), kProductCount) << out;

    site.bCallsFromTraffic = true;
    site.request.traffic.nUsers = 25;
    site.request.traffic.dErlangsPerUser = 0.008108;
    site.request.traffic.dTrunkShare = 0.7;
    site.request.traffic.dInternalShare = 0.2;
    site.request.traffic.eModel = ETrafficModelPick::Auto;
    site.traffic = ChannelsForTraffic(site.request.traffic);
    out = Write(EFitText::Text, {site}, 25, Labels::kSpanish);
    EXPECT_NE(out.find("Sitio: Shop\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Requisitos: 1 teléfono IP (2 con +25 %)"), std::string::npos) << out;
    // The busy hour in the words of the summary and the report.
    EXPECT_NE(out.find("  Hora cargada: 25 usuarios de 0,00811 E cada uno; 20 % internas, 70 % "
                       "troncales, 10 % WAN; troncal 0,142 E necesita 2 llamadas, WAN 0,0203 E "
                       "necesita 2 llamadas, con un 1 % de pérdida. Troncales y WAN con Erlang B, "
                       "porque 25 usuarios son 10 o más por canal (2 y 2 canales). Las llamadas "
                       "internas (0,0405 E) no necesitan canal.\n"),
              std::string::npos)
        << out;
    // Few users per channel: the automatic choice is Engset, named with the Erlangs it sized.
    site.request.traffic.dErlangsPerUser = 0.15;
    site.traffic = ChannelsForTraffic(site.request.traffic);
    out = Write(EFitText::Text, {site}, 0, Labels::kEnglish);
    EXPECT_NE(out.find("trunk 2.63 E needs 7 calls, WAN 0.375 E needs 3 calls, at 1 % loss. Trunk "
                       "and WAN by Engset, as 25 users are fewer than 10 per channel (8 and 3 by "
                       "Erlang B). Internal calls (0.75 E) need no channel.\n"),
              std::string::npos)
        << out;
}

// A branch of four WAN calls and a fax on a 384 kbit/s uplink over IPsec: the text says the
// link's verdict, what it carries and what the per-call figure counts, grown where a margin
// applies, in both languages; the summary's line adds the verdict. A site without a link
// says nothing of one.
TEST(FitText, TextAndSummarySayTheLink) {
    CMix mix;
    mix.nWanCalls = 4;
    mix.nFaxSessions = 1;
    CSiteInput site = Site("Branch", mix);
    CSiteLink link;
    link.stack.codec = ECodec::G729;
    link.stack.tunnel = ETunnel::Ipsec;
    link.stack.cipher = ECipher::AesCbc;
    link.dUplinkKbps = 384.0;
    link.dDownlinkKbps = 2048.0;
    site.request.link = link;

    std::string out = Write(EFitText::Text, {site}, 50, Labels::kEnglish);
    // The answer line says the link's verdict as the window's answer line does: today's, and
    // the grown one where the link carries only today's calls.
    const QString sentence =
        Verdict::Sentence(EvaluateRequirement(mix, 50, 0.01), Labels::kEnglish);
    EXPECT_TRUE(Lines(out)[1].startsWith(
        QStringLiteral("  ") + sentence +
        QStringLiteral(" WAN link: fits: 4 calls and 1 fax need 282 of 288 kbit/s up, 282 of "
                       "1536 kbit/s down; at +50 %: misses by ")))
        << out;
    EXPECT_TRUE(Lines(Write(EFitText::Text, {site}, 0, Labels::kSpanish))[1].endsWith(
        QStringLiteral(" Enlace WAN: basta: 4 llamadas y 1 fax necesitan 282 de 288 kbit/s de "
                       "subida, 282 de 1536 kbit/s de bajada.")))
        << Write(EFitText::Text, {site}, 0, Labels::kSpanish);
    EXPECT_NE(
        out.find("  WAN link: fits: 4 calls and 1 fax need 282 of 288 kbit/s up, 282 of "
                 "1536 kbit/s down; carries 4 calls at 75 % of 384 kbit/s up, 2048 down\n"
                 "  Smallest speed that carries it: 376.6 kbit/s each way at 75 % for voice; next "
                 "common speed: "
                 "384 kbit/s\n"
                 "  WAN link at +50 %: misses by 166 kbit/s: 6 calls and 2 fax need 454 of "
                 "288 kbit/s up, 454 of 1536 kbit/s down; 605.9 kbit/s would carry it: "
                 "768 kbit/s\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("\n  Per call: 55.2 kbit/s each way: G.729, 20 ms, IPv4, IPsec ESP "
                       "AES-CBC/SHA-1-96 60 bytes, 2 of them padding, Ethernet header and FCS, "
                       "without preamble and gap\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Write(EFitText::Text, {site}, 0, Labels::kEnglish).find("WAN link at"),
              std::string::npos);

    out = Write(EFitText::Text, {site}, 50, Labels::kSpanish);
    EXPECT_NE(out.find("  Enlace WAN: "), std::string::npos) << out;
    EXPECT_NE(
        out.find("; lleva 4 llamadas al 75 % de 384 kbit/s de subida, 2048 de bajada\n"
                 "  Velocidad mínima que lo lleva: 376,6 kbit/s en cada sentido con el 75 % para "
                 "voz; "
                 "velocidad habitual siguiente: 384 kbit/s\n"
                 "  Enlace WAN con +50 %: "),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("  Por llamada: 55,2 kbit/s"), std::string::npos) << out;

    const QStringList summary =
        Lines(Write(EFitText::Summary, {site, Site("Plain", mix)}, -1, Labels::kEnglish));
    ASSERT_GE(summary.size(), 2);
    EXPECT_TRUE(summary[0].endsWith(QStringLiteral(". WAN link: fits: 4 calls and 1 fax need 282 "
                                                   "of 288 kbit/s up, 282 of 1536 kbit/s down.")))
        << summary[0].toStdString();
    EXPECT_FALSE(summary[1].contains(QStringLiteral("WAN link"))) << summary[1].toStdString();
    EXPECT_EQ(Write(EFitText::Text, {Site("Plain", mix)}, 50, Labels::kEnglish).find("WAN link"),
              std::string::npos);
}

// A site's name may hold terminal escapes and line breaks: it stays one escaped line.
TEST(FitText, HostileSiteNamesStayOneLine) {
    CMix mix;
    mix.nIpPhones = 5;
    const std::vector<CSiteInput> sites = {Site("Shop\x1b[2J\nSite: Forged\r\n  Avlo fits", mix),
                                           Site("Sep\xE2\x80\xA8"
                                                "Line\xC2\x9B"
                                                "1m\x7F",
                                                mix)};
    for (const EFitText format : {EFitText::Text, EFitText::Summary}) {
        const std::string out = Write(format, sites, -1, Labels::kEnglish);
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
        EXPECT_EQ(out.find('\r'), std::string::npos);
        EXPECT_EQ(out.find("\xE2\x80\xA8"), std::string::npos);
        EXPECT_EQ(out.find("\nSite: Forged"), std::string::npos) << out;
        EXPECT_NE(out.find("Shop\\x1b[2J\\nSite: Forged\\r\\n  Avlo fits"), std::string::npos)
            << out;
        EXPECT_NE(out.find("Sep\\u2028Line\\u009b1m\\x7f"), std::string::npos) << out;
    }
}

} // namespace
