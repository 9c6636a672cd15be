/*
 * Checks that CFitWriter's JSON, detailed CSV and summary CSV output say what the model fit, the
 * recommendation and the traffic evaluation compute for the same sites. Each test drives one
 * writer through Begin, then Site once per site, then End, all into a single string, and reads the
 * result back with Qt's JSON parser or by splitting on CRLF and commas. Expected values come
 * either from calling the fit functions directly or from hand-traced numbers. The last tests check
 * that site names, file names and problem values holding formulas, control bytes or line breaks
 * come out as data.
 */
#include "IoTestSupport.h"

#include "io/FitOutput.h"
#include "io/LinkOutput.h"
#include "model/Recommendation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Runs the JSON writer over the sites and parses the result, so each test can compare fields
// rather than text; nMargin below zero asks for no margin.
QJsonObject FitJson(const std::vector<CSiteInput>& sites, int32_t nMargin) {
    std::string out;
    CFitWriter writer(EFitFormat::Json, nMargin);
    writer.Begin(out);
    for (const CSiteInput& site : sites) {
        writer.Site(out, site);
    }
    writer.End(out);
    // A parse failure prints the raw output, so a malformed document shows where it broke; the
    // empty object is still returned and the callers' size checks then fail.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out;
    return doc.object();
}

// The output in the output's own units: the call budget in calls.
double Shown(ELimit limit, int32_t n) {
    // n counts fifths of a call, which keeps an AA call's weight of 1.2 an integer (6). The
    // "Tenths" row below needs 61, which is shown as 12.2.
    return limit == ELimit::CallBudget ? n / 5.0 : n;
}

// The JSON says for each model exactly what the model fit says.
void ExpectMatchesModelFit(const QJsonObject& site, const CMix& mix) {
    const QJsonArray models = site[QStringLiteral("models")].toArray();
    ASSERT_EQ(models.size(), kProductCount);
    // Stays -1 until the first fitting model is met, so the expected "smallest" is the earliest
    // fitting model in catalogue order, not the least loaded one.
    int32_t nSmallest = -1;
    for (int32_t i = 0; i < kProductCount; ++i) {
        const CModelFit fit = FitMix(mix, i);
        const QJsonObject m = models[i].toObject();
        EXPECT_EQ(m[QStringLiteral("model")].toString().toStdString(),
                  Catalogue()[static_cast<size_t>(i)].name);
        EXPECT_EQ(m[QStringLiteral("fits")].toBool(), fit.bFits);
        if (fit.bFits && nSmallest < 0) {
            nSmallest = i;
        }
        const QJsonArray exceeds = m[QStringLiteral("exceeds")].toArray();
        ASSERT_EQ(exceeds.size(), static_cast<qsizetype>(fit.exceeded.size()));
        for (size_t k = 0; k < fit.exceeded.size(); ++k) {
            const CLimitExceeded& e = fit.exceeded[k];
            const QJsonObject x = exceeds[static_cast<qsizetype>(k)].toObject();
            EXPECT_EQ(x[QStringLiteral("limit")].toString(), QLatin1String(LimitName(e.limit)));
            // Needed and allowed are compared in the output's units, so call-budget values go
            // through Shown first.
            EXPECT_DOUBLE_EQ(x[QStringLiteral("needed")].toDouble(), Shown(e.limit, e.nNeeded));
            EXPECT_DOUBLE_EQ(x[QStringLiteral("allowed")].toDouble(), Shown(e.limit, e.nAllowed));
        }
        int32_t nIp = 0, nRec = 0;
        const QJsonValue keys = m[QStringLiteral("keys")];
        // When KeyAmountsOf has no key amounts for this fit, the JSON must carry an explicit null
        // rather than leave the field out.
        if (KeyAmountsOf(fit, mix, &nIp, &nRec)) {
            EXPECT_EQ(keys[QStringLiteral("ip_phones")].toInt(), nIp);
            EXPECT_EQ(keys[QStringLiteral("recording")].toInt(), nRec);
        } else {
            EXPECT_TRUE(keys.isNull());
        }
    }
    const QJsonValue smallest = site[QStringLiteral("smallest")];
    if (nSmallest < 0) {
        EXPECT_TRUE(smallest.isNull());
    } else {
        EXPECT_EQ(smallest.toString().toStdString(),
                  Catalogue()[static_cast<size_t>(nSmallest)].name);
    }
}

// Edge rows of the call budget on Avlo (12 calls, a call to the AA weighs 1.2).
TEST(FitOutput, CallBudgetEdgesAsTheModelFitSaysThem) {
    // Call budget on Avlo: trunk + WAN + 1.2 × AA calls + VM sessions. Row 1: 1 + 5 + 6 + 0 = 12,
    // exactly the limit, so it fits. Row 2 has one WAN call more, giving 13. Row 3: 1 + 7 + 1.2 +
    // 3 = 12.2.
    const CCsvResult r = ReadCsvText("site,ip_phones,aa,virtual_extensions,trunk_calls,wan_calls,"
                                     "aa_calls,vm_sessions\n"
                                     "At max with AA calls,8,5,0,1,5,5,0\n"
                                     "One call over,8,5,0,1,6,5,0\n"
                                     "Tenths,8,1,3,1,7,1,3\n");
    ASSERT_TRUE(r.bAllRead);
    const QJsonObject out = FitJson(r.sites, -1);
    // The format name and version sit at the top of the document, beside "sites".
    EXPECT_EQ(out[QStringLiteral("format")].toString(), QStringLiteral("orvane-calc-fit"));
    EXPECT_EQ(out[QStringLiteral("version")].toInt(), 1);
    const QJsonArray sites = out[QStringLiteral("sites")].toArray();
    ASSERT_EQ(sites.size(), 3);
    for (qsizetype i = 0; i < sites.size(); ++i) {
        ExpectMatchesModelFit(sites[i].toObject(),
                              r.sites[static_cast<size_t>(i)].request.requirement);
    }
    // Model 0 of each site's list is Avlo, the first model in the catalogue.
    auto avlo = [&](qsizetype nSite) {
        return sites[nSite][QStringLiteral("models")][0].toObject();
    };
    EXPECT_TRUE(avlo(0)[QStringLiteral("fits")].toBool());
    EXPECT_EQ(sites[0][QStringLiteral("smallest")].toString(), QStringLiteral("Avlo"));
    const QJsonArray over = avlo(1)[QStringLiteral("exceeds")].toArray();
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over[0][QStringLiteral("limit")].toString(), QStringLiteral("call_budget"));
    EXPECT_EQ(over[0][QStringLiteral("needed")].toDouble(), 13.0);
    EXPECT_EQ(over[0][QStringLiteral("allowed")].toDouble(), 12.0);
    const QJsonArray tenths = avlo(2)[QStringLiteral("exceeds")].toArray();
    ASSERT_EQ(tenths.size(), 1);
    EXPECT_EQ(tenths[0][QStringLiteral("needed")].toDouble(), 12.2);
}

// Random requirements, many far beyond every model, with and without a margin.
TEST(FitOutput, RandomRequirementsMatchTheModelFit) {
    // A fixed seed makes the 300 sites the same on every run, so a failure can be replayed.
    std::mt19937_64 rng(1616);
    std::vector<CSiteInput> sites(300);
    for (CSiteInput& site : sites) {
        CMix& mix = site.request.requirement;
        // Each site gets its own ceiling from 1 to 200. Each count is below that ceiling and then
        // divided by 1 to 4, so sites range from empty to well past the larger models.
        const int32_t nScale = static_cast<int32_t>(rng() % 200) + 1;
        for (int32_t CMix::*n :
             {&CMix::nIpPhones, &CMix::nAnalogPhones, &CMix::nAa, &CMix::nVirtualExt,
              &CMix::nTrunkCalls, &CMix::nWanCalls, &CMix::nFaxSessions, &CMix::nAaCalls,
              &CMix::nVmSessions, &CMix::nRecordingSessions}) {
            mix.*n =
                static_cast<int32_t>(rng() % static_cast<uint64_t>(nScale)) / ((rng() % 4) + 1);
        }
        // The quote marks in the name check that the JSON escapes them and gives the name back
        // unchanged.
        site.request.strSite = "site \"" + std::to_string(rng() % 1000) + "\"";
    }
    // -1 means no margin, so "fits_with_margin" must be absent. 25 means +25 %, and that fit must
    // match FitMix on the grown requirement.
    for (int32_t nMargin : {-1, 25}) {
        const QJsonArray out = FitJson(sites, nMargin)[QStringLiteral("sites")].toArray();
        ASSERT_EQ(out.size(), 300);
        for (size_t i = 0; i < sites.size(); ++i) {
            const QJsonObject site = out[static_cast<qsizetype>(i)].toObject();
            EXPECT_EQ(site[QStringLiteral("site")].toString().toStdString(),
                      sites[i].request.strSite);
            ExpectMatchesModelFit(site, sites[i].request.requirement);
            const QJsonArray models = site[QStringLiteral("models")].toArray();
            for (int32_t m = 0; m < kProductCount; ++m) {
                const QJsonValue withMargin = models[m][QStringLiteral("fits_with_margin")];
                if (nMargin < 0) {
                    EXPECT_TRUE(withMargin.isUndefined());
                } else {
                    EXPECT_EQ(withMargin.toBool(),
                              FitMix(WithMargin(sites[i].request.requirement, nMargin), m).bFits);
                }
            }
        }
    }
}

// The detailed CSV writes one row per site per model, with CRLF line ends.
TEST(FitOutput, CsvHasOneRowPerSiteAndModel) {
    const CCsvResult r = ReadCsvText("site,ip_phones,trunk_calls,recording_sessions\n"
                                     "\"A, B\",40,10,1\n");
    std::string out;
    CFitWriter writer(EFitFormat::Csv, 10);
    writer.Begin(out);
    writer.Site(out, r.sites[0]);
    writer.End(out);
    const QStringList lines = QString::fromStdString(out).split(QStringLiteral("\r\n"));
    // The last CRLF leaves an empty string after the split, which accounts for the final element.
    ASSERT_EQ(lines.size(), 1 + kProductCount + 1); // header, nine rows, the empty rest
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("site,ip_phones,")));
    // The link's columns, then the site's contact's; a site without them leaves their cells
    // empty, so every row has the header's cells (the quoted "A, B" holds one comma more).
    EXPECT_TRUE(lines[0].endsWith(QString::fromLatin1(kLinkCsvHeader) +
                                  QStringLiteral(",more_users,contact,contact_phone")));
    // The sixteen trailing empty cells are the link's columns and the contact columns, which this
    // site has no data for.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",,,,,,,,,,,,,,,,"))) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count(u','), lines[0].count(u',') + 1);
    // After the site name come the input counts, then the same "Fosk" in every row before the
    // row's model, then fits, margin and fits with margin. Empty key cells are followed by the
    // exceeded limits, joined by ';' as "name needed>allowed".
    EXPECT_TRUE(lines[1].startsWith(
        QStringLiteral("\"A, B\",40,0,0,0,10,0,0,0,0,1,0,Fosk,Avlo,false,10,false,,,"
                       "ip_phones_by_key 32>8;trunk_channels 10>1;recording_by_key 1>0,")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[6].contains(QStringLiteral(",Fosk,Fosk,true,10,true,32,4,")))
        << lines[6].toStdString();
}

// Calls derived from traffic say from how many Erlangs and by which model (the text's words
// are app/FitText's).
TEST(FitOutput, TrafficNamesItsErlangsAndModels) {
    // 25 users × 0.15 gives 3.75 Erlangs. Internal is 0.2 × 3.75 = 0.75, trunk is 0.7 × 3.75 =
    // 2.625, and WAN gets the rest, 0.375.
    const CCsvResult r = ReadCsvText("site,users,erlangs_per_user,internal_share,trunk_share,"
                                     "traffic_model\nOffice,25,0.15,0.2,0.7,auto\n");
    ASSERT_EQ(r.sites.size(), 1u);
    std::string json, csv;
    // Both formats are written from the same site, so the JSON and the CSV must agree on the
    // Erlangs and the models.
    for (auto [format, out] :
         {std::pair{EFitFormat::Json, &json}, std::pair{EFitFormat::Csv, &csv}}) {
        CFitWriter writer(format, -1);
        writer.Begin(*out);
        writer.Site(*out, r.sites[0]);
        writer.End(*out);
    }
    // The match is on exact text, so it also pins the key order, the spacing and the "gos" of 0.01
    // that the writer uses.
    EXPECT_NE(json.find("\"gos\": 0.01, \"erlangs\": 3.75, \"internal_erlangs\": 0.75, "
                        "\"trunk_erlangs\": 2.625, \"wan_erlangs\": 0.375, \"trunk_model\": "
                        "\"engset\", \"trunk_model_reason\": \"few_users_per_channel\", "
                        "\"wan_model\": \"engset\", \"wan_model_reason\": "
                        "\"few_users_per_channel\"}"),
              std::string::npos)
        << json;
    const QStringList rows = QString::fromStdString(csv).split(QStringLiteral("\r\n"));
    const QStringList header = rows[0].split(u',');
    const QStringList office = rows[1].split(u',');
    ASSERT_EQ(office.size(), header.size()) << csv;
    EXPECT_EQ(office[header.indexOf(QStringLiteral("traffic_erlangs"))], QStringLiteral("3.75"));
    EXPECT_EQ(office[header.indexOf(QStringLiteral("trunk_model"))], QStringLiteral("engset"));
    EXPECT_EQ(office[header.indexOf(QStringLiteral("wan_model"))], QStringLiteral("engset"));
}

// With a margin the licences quoted are those the grown requirement needs, today's beside;
// "keys" stays as it was (today's, licence limits alone); the traffic given is echoed.
TEST(FitOutput, RecommendationQuotesTheMarginsLicences) {
    // Growing has no traffic columns. Office gives traffic alongside its counts. Huge's 9000
    // phones fit no model, which exercises the "nearest" branch.
    const CCsvResult r = ReadCsvText("site,ip_phones,trunk_calls,recording_sessions,users,"
                                     "erlangs_per_user,trunk_share\n"
                                     "Growing,60,4,4,,,\n"
                                     "Office,25,,4,25,0.15,0.7\n"
                                     "Huge,9000,,,,,\n");
    ASSERT_TRUE(r.bAllRead);
    const QJsonArray sites = FitJson(r.sites, 25)[QStringLiteral("sites")].toArray();
    ASSERT_EQ(sites.size(), 3);
    const QJsonObject growing = sites[0].toObject();
    const QJsonObject rec = growing[QStringLiteral("recommended")].toObject();
    // 25 is the margin and 0.01 the grade of service, the same values the writer is given, so
    // "want" is the recommendation the JSON should quote.
    const CRecommendation want =
        Recommend(EvaluateRequirement(r.sites[0].request.requirement, 25, 0.01));
    EXPECT_EQ(rec[QStringLiteral("model")].toString().toStdString(),
              Catalogue()[static_cast<size_t>(want.nProduct)].name);
    EXPECT_TRUE(rec[QStringLiteral("carries_margin")].toBool());
    // The grown requirement's licences (64, 8) are quoted at top level, and today's (32, 4) are
    // under "today".
    EXPECT_EQ(rec[QStringLiteral("ip_phone_licence")].toInt(), 64);
    EXPECT_EQ(rec[QStringLiteral("recording_licence")].toInt(), 8);
    EXPECT_EQ(rec[QStringLiteral("today")][QStringLiteral("ip_phone_licence")].toInt(), 32);
    EXPECT_EQ(rec[QStringLiteral("today")][QStringLiteral("recording_licence")].toInt(), 4);
    EXPECT_EQ(rec[QStringLiteral("room")].toBool(), want.tight.empty());
    EXPECT_EQ(rec[QStringLiteral("tight")].toArray().size(),
              static_cast<qsizetype>(want.tight.size()));
    // A site that some model carries has no "nearest".
    EXPECT_TRUE(rec[QStringLiteral("nearest")].isNull());
    // Without traffic input the field is left out altogether, not written as null.
    EXPECT_TRUE(growing[QStringLiteral("traffic")].isUndefined());
    const QJsonObject keys =
        growing[QStringLiteral("models")][want.nProduct][QStringLiteral("keys")].toObject();
    EXPECT_EQ(keys[QStringLiteral("ip_phones")].toInt(), 32);

    // The traffic block repeats the inputs and adds the grade of service used.
    const QJsonObject traffic = sites[1][QStringLiteral("traffic")].toObject();
    EXPECT_EQ(traffic[QStringLiteral("users")].toInt(), 25);
    EXPECT_DOUBLE_EQ(traffic[QStringLiteral("erlangs_per_user")].toDouble(), 0.15);
    EXPECT_DOUBLE_EQ(traffic[QStringLiteral("trunk_share")].toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(traffic[QStringLiteral("gos")].toDouble(), 0.01);

    // No model carries it: the nearest, by the window's rule, and what it misses.
    const QJsonObject none = sites[2][QStringLiteral("recommended")].toObject();
    // The JSON's nearest model and its misses must match the evaluation's nNearest row and that
    // row's exceeded limits today.
    const CRequirementEvaluation huge =
        EvaluateRequirement(r.sites[2].request.requirement, 25, 0.01);
    EXPECT_TRUE(none[QStringLiteral("model")].isNull());
    EXPECT_EQ(none[QStringLiteral("nearest")].toString().toStdString(),
              Catalogue()[static_cast<size_t>(huge.nNearest)].name);
    EXPECT_EQ(none[QStringLiteral("misses")].toArray().size(),
              static_cast<qsizetype>(
                  huge.rows[static_cast<size_t>(huge.nNearest)].today.exceeded.size()));

    // The same answer in the CSVs: every row of the detailed one, the one row of the summary.
    std::string csv;
    // Only the header and Office's first row are read, so End is not called here.
    CFitWriter detailed(EFitFormat::Csv, 25);
    detailed.Begin(csv);
    detailed.Site(csv, r.sites[1]);
    const QStringList rows = QString::fromStdString(csv).split(QStringLiteral("\r\n"));
    const QStringList header = rows[0].split(u',');
    const QStringList office = rows[1].split(u',');
    ASSERT_EQ(office.size(), header.size());
    EXPECT_EQ(office[header.indexOf(QStringLiteral("users"))], QStringLiteral("25"));
    EXPECT_EQ(office[header.indexOf(QStringLiteral("trunk_share"))], QStringLiteral("0.7"));
    std::string summary;
    CFitWriter brief(EFitFormat::SummaryCsv, 25);
    brief.Begin(summary);
    for (const CSiteInput& site : r.sites) {
        brief.Site(summary, site);
    }
    brief.End(summary);
    const QStringList lines = QString::fromStdString(summary).split(QStringLiteral("\r\n"));
    // The summary has one row per site and no totals, so three sites give five pieces after the
    // split.
    ASSERT_EQ(lines.size(), 5); // header, three sites, the empty rest: no totals rows
    EXPECT_EQ(lines[0],
              QStringLiteral("site,margin_percent,fits,fits_with_margin,recommended,"
                             "recommended_ip_phone_licence,recommended_recording_licence,"
                             "today_ip_phone_licence,today_recording_licence,room,roomy_model,"
                             "nearest,misses,tight,recommended_g729_licence") +
                  QString::fromLatin1(kLinkCsvHeader) +
                  QStringLiteral(",more_users,contact,contact_phone"));
    EXPECT_TRUE(lines[1].startsWith(
        QStringLiteral("Growing,25,true,true,") +
        QString::fromUtf8(Catalogue()[static_cast<size_t>(want.nProduct)].name.data()) +
        QStringLiteral(",64,8,32,4,")))
        << lines[1].toStdString();
    // Huge fits neither today nor with the margin, so the recommended and licence cells stay
    // empty.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Huge,25,false,false,,,,,,,,")))
        << lines[3].toStdString();
}

// summary-csv's fits is the one answer: a model carries the site and so does its WAN link;
// the link's own cells are the detailed CSV's. Calls are made by the table: a branch whose
// IPsec uplink carries its G.729 calls today but not at +50 %, the same calls in G.711 that
// no 384 kbit/s uplink carries, a site without a link.
TEST(FitOutput, SummaryCsvFitsOnlyWhereTheLinkCarriesTheCalls) {
    // Same phones, analog line, four WAN calls and a fax on each site. Only the codec and the link
    // change: G.729 on a 384 kbit/s IPsec uplink, G.711 on the same uplink, and no link at all.
    const CCsvResult r =
        ReadCsvText("site,ip_phones,analog_phones,wan_calls,fax_sessions,codec,tunnel,uplink_kbps\n"
                    "Branch,10,1,4,1,g729,ipsec-aes-cbc,384\n"
                    "Slow,10,1,4,1,g711,ipsec-aes-cbc,384\n"
                    "Plain,10,1,4,1,,,\n");
    ASSERT_TRUE(r.bAllRead);
    ASSERT_EQ(r.sites.size(), 3u);
    struct CRow {
        const char* site;
        const char* fits;     // today, then at +50 %
        const char* linkFits; // link_fits, link_fits_with_margin; empty without a link
    };
    // Plain has no link, so its link cells are empty while its fits stays true.
    const CRow kRows[] = {
        {"Branch", "true,false", "true,false"},
        {"Slow", "false,false", "false,false"},
        {"Plain", "true,true", ","},
    };
    std::string summary, detailed;
    for (auto [format, out] :
         {std::pair{EFitFormat::SummaryCsv, &summary}, std::pair{EFitFormat::Csv, &detailed}}) {
        // A margin of 50 is the "+50 %" the rows expect for fits_with_margin.
        CFitWriter writer(format, 50);
        writer.Begin(*out);
        for (const CSiteInput& site : r.sites) {
            writer.Site(*out, site);
        }
        writer.End(*out);
    }
    const QStringList lines = QString::fromStdString(summary).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5) << summary;
    const QStringList header = lines[0].split(u',');
    const QStringList detailedLines =
        QString::fromStdString(detailed).split(QStringLiteral("\r\n"));
    const QStringList detailedHeader = detailedLines[0].split(u',');
    // ASSERT_GT guards the indexing below: indexOf returns -1 when the column is missing, and 0
    // would be the site column.
    const qsizetype nLink = header.indexOf(QStringLiteral("link_fits"));
    ASSERT_GT(nLink, 0);
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const CRow& row = kRows[i];
        // A plain comma split is enough because none of these names or cells holds a comma.
        const QStringList cells = lines[qsizetype(i) + 1].split(u',');
        // The model alone carries every site, grown too: only the link says otherwise.
        const CRecommendation rec =
            Recommend(EvaluateRequirement(r.sites[i].request.requirement, 50, 0.01));
        // The model alone carries every site, today and grown, so any false in the summary's fits
        // must come from the link.
        EXPECT_TRUE(rec.nProduct >= 0 && rec.bCarriesGrown) << row.site;
        EXPECT_EQ(cells[0], QLatin1String(row.site));
        EXPECT_EQ(cells[2] + u',' + cells[3], QLatin1String(row.fits)) << row.site;
        EXPECT_EQ(cells[nLink] + u',' + cells[nLink + 1], QLatin1String(row.linkFits)) << row.site;
        // The link's cells read as in the detailed CSV's row of the same site.
        const QString link = lines[qsizetype(i) + 1].section(u',', int(nLink));
        // Each site has kProductCount rows in the detailed CSV. Row i × kProductCount + 1 is that
        // site's first row, and its tail must match the summary's link cells.
        EXPECT_TRUE(detailedLines[qsizetype(i) * kProductCount + 1].endsWith(u',' + link))
            << row.site << ": " << link.toStdString();
    }
    // Both CSVs end with the same link and contact columns, in the same order.
    EXPECT_EQ(header.mid(nLink),
              detailedHeader.mid(detailedHeader.indexOf(QStringLiteral("link_fits"))));
}

// Writes every site in one format with a margin of 0.
std::string FitOutputOf(EFitFormat format, const std::vector<CSiteInput>& sites) {
    std::string out;
    CFitWriter writer(format, 0);
    writer.Begin(out);
    for (const CSiteInput& site : sites) {
        writer.Site(out, site);
    }
    writer.End(out);
    return out;
}

// Reports C0 control bytes other than LF and CR, DEL, a 0xC2 lead byte followed by a byte up to
// 0x9F, and the two three-byte sequences named. LF and CR are allowed because CSV rows end in CRLF
// and quoted cells may hold them.
bool HasControlOrSeparator(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\n' && c != '\r') || c == 0x7F ||
            (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) <= 0x9F) ||
            s.compare(i, 3, "\xE2\x80\xA8") == 0 || s.compare(i, 3, "\xE2\x80\xA9") == 0) {
            return true;
        }
    }
    return false;
}

// A site name may hold a formula, terminal escapes and line breaks: no output turns it into
// a formula, a command to the terminal or a line of its own, and each reads back as it was.
TEST(FitOutput, HostileSiteNamesStayData) {
    // Includes names starting with '=', '+', '-', '@', tab or CR, a name with escape bytes and
    // line breaks, and a name mixing multibyte sequences with DEL.
    const std::vector<std::string> kNames = {"=HYPERLINK(\"http://x\",\"y\")",
                                             "+1",
                                             "-2",
                                             "@SUM(A1)",
                                             "\tTab",
                                             "\rCR",
                                             "Shop\x1b[2J\nSite Forged\r\n  Avlo    fits",
                                             "Sep\xE2\x80\xA8"
                                             "Line\xC2\x9B"
                                             "1m\x7F"};
    std::vector<CSiteInput> sites;
    for (const std::string& name : kNames) {
        CSiteInput site;
        site.request.strSite = name;
        site.request.requirement.nIpPhones = 5;
        sites.push_back(site);
    }

    const std::string csv = FitOutputOf(EFitFormat::Csv, sites);
    EXPECT_FALSE(HasControlOrSeparator(csv));
    // Each expected cell starts a row. Names beginning with a formula character or a tab or CR get
    // a leading apostrophe, and cells with quotes or line breaks are quoted with doubled quotes.
    // Tab and escape bytes become text such as "\t" and "\x1b", while CR and LF inside a quoted
    // cell stay raw.
    for (const char* cell : {"\r\n\"'=HYPERLINK(\"\"http", "\r\n'+1,5,", "\r\n'-2,5,",
                             "\r\n'@SUM(A1),5,", "\r\n'\\tTab,5,", "\r\n\"'\rCR\",5,",
                             "\r\n\"Shop\\x1b[2J\nSite Forged\r\n  Avlo    fits\",5,"}) {
        size_t nRows = 0;
        // Counts every occurrence by restarting the search one byte past the last hit.
        for (size_t i = csv.find(cell); i != std::string::npos; i = csv.find(cell, i + 1)) {
            ++nRows;
        }
        // The detailed CSV repeats the site cell on each model's row, so each name appears
        // kProductCount times.
        EXPECT_EQ(nRows, size_t{kProductCount}) << cell;
    }

    const std::string summary = FitOutputOf(EFitFormat::SummaryCsv, sites);
    EXPECT_FALSE(HasControlOrSeparator(summary));
    // The summary has one row per site and applies the same quoting and apostrophe as the detailed
    // CSV.
    EXPECT_NE(summary.find("\r\n\"'=HYPERLINK("), std::string::npos) << summary;
    EXPECT_NE(summary.find("\r\n\"Shop\\x1b[2J\nSite Forged\r\n  Avlo    fits\","),
              std::string::npos);

    const std::string json = FitOutputOf(EFitFormat::Json, sites);
    EXPECT_FALSE(HasControlOrSeparator(json));
    // One site a line, whatever its name.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), static_cast<long>(kNames.size()) + 2);
    // Parsing back and comparing with kNames shows the JSON escaping loses no byte.
    const QJsonArray back = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                .object()[QStringLiteral("sites")]
                                .toArray();
    ASSERT_EQ(back.size(), static_cast<qsizetype>(kNames.size()));
    for (size_t i = 0; i < kNames.size(); ++i) {
        EXPECT_EQ(back[static_cast<qsizetype>(i)]
                      .toObject()[QStringLiteral("site")]
                      .toString()
                      .toStdString(),
                  kNames[i]);
    }
}

// A problem message stays one line with no escape sequence, whatever the file's name and
// the value it quotes.
TEST(FitOutput, ProblemMessagesEscapeTheirData) {
    // The second argument is the file name shown in messages. The message gives file, row 2 and
    // column 2, with escape, BEL and newline bytes written out as text.
    const CCsvResult r = ReadCsvText("site,ip_phones\nA,\x1b]0;owned\x07\n",
                                     QStringLiteral("bad\x1b[31m\nname.csv"));
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].toStdString(),
              "bad\\x1b[31m\\nname.csv:2:2: column \"ip_phones\": \"\\x1b]0;owned\\x07\" is not a "
              "number");
    CReadProblem problem;
    problem.kind = EProblem::UnknownField;
    problem.strFile = QStringLiteral("f");
    problem.strField = QStringLiteral("choices.\u2028{value}");
    problem.strValue = QStringLiteral("x");
    // ProblemText with the English labels formats a problem built by hand, not one produced by
    // reading a file.
    EXPECT_EQ(ProblemText(problem, Labels::kEnglish).toStdString(),
              "f: unknown field \"choices.\\u2028{value}\"");
}

} // namespace
