// The reseller's price list: good rows in either language's way of writing a price, each bad
// row's one message with its place, a second row of an item, and the quote's JSON.
#include "io/PriceListCsv.h"

#include "IoTestSupport.h"
#include "io/QuoteNames.h"
#include "io/QuoteOutput.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Everything one read gives back: the list as filled, each reported problem already rendered as
// text, and ReadFrom's own result, which these tests expect to be false whenever a row or the
// header was refused.
struct CRead {
    CPriceList list;
    std::vector<QString> problems;
    bool bAll = false;
};

// Reads the bytes as if they were a file named prices.csv, so every message starts with that name.
// The text is taken by value because the QBuffer reads it in place and must not outlive it. The
// callback captures read by reference and renders each problem in the given language as it
// arrives, so the problems stay in the order they were found.
CRead ReadText(QByteArray text, ELanguage language = Labels::kEnglish) {
    CRead read;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    read.bAll = PriceListCsv::ReadFrom(buffer, QStringLiteral("prices.csv"), &read.list,
                                       [&](const CReadProblem& problem) {
                                           read.problems.push_back(ProblemText(problem, language));
                                       });
    return read;
}

const QByteArray kHeader = "item,part_number,description,unit_price,currency,per\n";

} // namespace

TEST(PriceListCsv, GoodRowsInEitherLanguagesNumbers) {
    // A leading currency row sets the list's currency before the header. Each row then shows one
    // rule. A quoted "1450,00" uses a decimal comma. Item names match regardless of case ("ip
    // phone LICENSE 32"). "1.099,9" mixes a thousands dot with a decimal comma. An empty line is
    // skipped. A row with per becomes a line of the reseller's own rather than a bill item.
    const CRead read = ReadText("currency,EUR\n" + kHeader +
                                "Elvar,TR-EL,Elvar unit,\"1450,00\",,\n"
                                "ip phone LICENSE 32,LIC-IP32,,320.5,EUR,\n"
                                "Recording licence 4,,,\"1.099,9\",,\n"
                                "External memory 256MB,,,80,,\n"
                                "\n"
                                "Installation,SRV,On site,300,,site\n"
                                "Desk phone,PH-1,,\"59,90\",,IP_PHONE\n");
    EXPECT_TRUE(read.bAll);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front().toStdString();
    CPriceList expected;
    expected.strCurrency = "EUR";
    // Prices are whole cents, so 1450,00 gives 145000 and 1.099,9 gives 109990. The keys each item
    // name maps to are the ones fixed here.
    expected.prices[{EQuoteItem::Model, 4}] = {145000, "TR-EL", "Elvar unit"};
    expected.prices[{EQuoteItem::IpPhoneLicence, 32}] = {32050, "LIC-IP32", ""};
    expected.prices[{EQuoteItem::RecordingLicence, 4}] = {109990, "", ""};
    expected.prices[{EQuoteItem::ExternalMemory, 1}] = {8000, "", ""};
    // Own lines keep the order of their rows, and per is read regardless of case, so IP_PHONE
    // gives EQuotePer::IpPhone.
    expected.own = {{"Installation", EQuotePer::Site, {30000, "SRV", "On site"}},
                    {"Desk phone", EQuotePer::IpPhone, {5990, "PH-1", ""}}};
    EXPECT_EQ(read.list, expected);

    // A spreadsheet in Spanish exports ";" between columns and the decimal comma unquoted.
    const CRead semicolons = ReadText("item;unit_price\nAvlo;450,5\n");
    EXPECT_TRUE(semicolons.bAll);
    // Avlo is the model at key 0. The unquoted 450,5 reads as 450.50 because the column separator
    // in this file is the semicolon.
    EXPECT_EQ(semicolons.list.prices.at({EQuoteItem::Model, 0}).nCents, 45050);
}

TEST(PriceListCsv, PricesAreReadExactlyOrRefused) {
    using E = PriceListCsv::ECents;
    struct CCase {
        const char* text;
        E result;
        int64_t nCents;
    };
    // Each case gives the text, the verdict and the cents expected. Comma and dot are both
    // accepted, and their position decides their role: "1,234.56" and "1.234,56" both give 123456,
    // and a repeated mark as in "1.234.567" can only separate thousands. A lone mark followed by
    // exactly three digits is refused. Surrounding spaces are trimmed. The largest price read is
    // 99999999.99, so 100000000 is too large, and a string too long for 64 bits gets the same
    // verdict.
    for (const CCase& c : {CCase{"0", E::Ok, 0},
                           {" 12.5 ", E::Ok, 1250},
                           {"12,05", E::Ok, 1205},
                           {"1,234.56", E::Ok, 123456},
                           {"1.234,56", E::Ok, 123456},
                           {"1.234.567", E::Ok, 123456700},
                           {"99999999.99", E::Ok, 9999999999},
                           {"1.800", E::NotPrice, 0}, // a thousand or 1.8: neither is assumed
                           {"12.345", E::NotPrice, 0},
                           {"1,2,3", E::NotPrice, 0},
                           {"12.", E::NotPrice, 0},
                           {".5", E::NotPrice, 0},
                           {"", E::NotPrice, 0},
                           {"EUR 5", E::NotPrice, 0},
                           {"1e3", E::NotPrice, 0},
                           {"12,34.5", E::NotPrice, 0},
                           {"-0.01", E::Negative, 0},
                           {"100000000", E::TooLarge, 0},
                           {"99999999999999999999999", E::TooLarge, 0}}) {
        // Starts at 0, so a refused text, whose expected cents are 0, passes whether CentsOf
        // leaves the value alone or zeroes it.
        int64_t nCents = 0;
        EXPECT_EQ(PriceListCsv::CentsOf(c.text, &nCents), c.result) << c.text;
        EXPECT_EQ(nCents, c.nCents) << c.text;
    }
}

TEST(PriceListCsv, EachBadRowIsToldWhereItIsAndLeftOut) {
    const CRead read = ReadText(kHeader + "Avlo,,,450,,\n"
                                          "Avlo,,,460,,\n"              // 3
                                          ",,,5,,\n"                    // 4
                                          "Cable,,,5,,\n"               // 5
                                          "Elvar,,,5,,site\n"           // 6
                                          "Cable,,,5,,desk\n"           // 7
                                          "IP phone licence 48,,,5,,\n" // 8
                                          "Brenic,,,-5,,\n"             // 9
                                          "Casko,,,\"1.800\",,\n"       // 10
                                          "Dremi,,,,,\n"                // 11
                                          "Fosk,,,5,euro,\n"            // 12
                                          "Gurin,,,5,EUR,\n"
                                          "Hadel,,,5,USD,\n" // 14
                                          "Ivrel,,,5\n"      // 15
                                          "installation ,,,5,,project\n"
                                          "Installation,,,6,,site\n"); // 17
    EXPECT_FALSE(read.bAll);
    const std::vector<QString> expected = {
        "prices.csv:3:1: column \"item\": \"Avlo\" is listed already on line 2; this row is left "
        "out",
        "prices.csv:4:1: column \"item\": \"\": no item named; the row is left out",
        "prices.csv:5:1: column \"item\": \"Cable\": not a model, licence or memory size of the "
        "bill; a line of your own needs \"per\"; the row is left out",
        "prices.csv:6:6: column \"per\": \"site\": the bill counts its models, licences and "
        "memory; \"per\" is for lines of your own; the row is left out",
        "prices.csv:7:6: column \"per\": \"desk\" is not one of site, project, ip_phone or "
        "analog_phone",
        "prices.csv:8:1: column \"item\": \"IP phone licence 48\": no model takes that size (the "
        "manual lists every item); the row is left out",
        "prices.csv:9:4: column \"unit_price\": \"-5\": a price is never negative; the row is "
        "left out",
        "prices.csv:10:4: column \"unit_price\": \"1.800\": not a price (12.50, or \"12,50\"; at "
        "most two decimals); the row is left out",
        "prices.csv:11:4: column \"unit_price\": \"\": no price given; the row is left out",
        "prices.csv:12:5: column \"currency\": \"euro\": not a currency code (three capital "
        "letters: EUR); the row is left out",
        "prices.csv:14:5: column \"currency\": \"USD\": not the currency the list gave first; the "
        "row is left out",
        "prices.csv:15: the row has 4 fields, the header 6",
        "prices.csv:17:1: column \"item\": \"Installation\" is listed already on line 16; this "
        "row is left out",
    };
    EXPECT_EQ(read.problems, expected);
    // What was read stands: the first Avlo, Gurin and the first installation line.
    EXPECT_EQ(read.list.prices.size(), 2U);
    EXPECT_EQ(read.list.prices.at({EQuoteItem::Model, 0}).nCents, 45000);
    ASSERT_EQ(read.list.own.size(), 1U);
    EXPECT_EQ(read.list.own[0].per, EQuotePer::Project);
    // The currency comes from Gurin's row, the first to give one, since this text has no currency
    // row.
    EXPECT_EQ(read.list.strCurrency, "EUR");

    // In Spanish, the same place and the reason in its words.
    EXPECT_EQ(ReadText(kHeader + "Brenic,,,-5,,\n", Labels::kSpanish).problems,
              std::vector<QString>{"prices.csv:2:4: columna \"unit_price\": \"-5\": un precio "
                                   "nunca es negativo; la fila se deja fuera"});
}

TEST(PriceListCsv, AHeaderWithoutItsColumnsReadsNothing) {
    struct CCase {
        QByteArray text;
        const char* problem;
    };
    // Each case breaks the header itself, and only the first problem is checked. A missing
    // unit_price names no column. An unknown or repeated column names its own position. A bad code
    // on the currency row is placed at its value. Empty input has no line at all.
    for (const CCase& c :
         {CCase{"item,part_number\nAvlo,X\n",
                "prices.csv:1: the header names no column \"unit_price\""},
          {"item,price\n", "prices.csv:1:2: unknown column \"price\" (known: item, part_number, "
                           "description, unit_price, currency, per)"},
          {"item,unit_price,item\n", "prices.csv:1:3: column \"item\" appears twice"},
          {"currency,EU\nitem,unit_price\n", "prices.csv:1:2: column \"currency\": \"EU\": not a "
                                             "currency code (three capital letters: EUR); the row "
                                             "is left out"},
          {"", "prices.csv: has no header row"}}) {
        const CRead read = ReadText(c.text);
        EXPECT_FALSE(read.bAll);
        // ASSERT, so front() below is never called on an empty vector.
        ASSERT_FALSE(read.problems.empty()) << c.text.toStdString();
        EXPECT_EQ(read.problems.front(), QString::fromUtf8(c.problem));
    }
}

// The name QuoteNames writes for each bill item, given an empty list, must read back as that same
// item.
TEST(PriceListCsv, EveryBillItemIsReadBackByItsName) {
    CPriceList list;
    for (const CQuoteItem& item : BillItems()) {
        CQuoteItem read;
        const std::string name = QuoteNames::ItemName(item, list);
        ASSERT_EQ(QuoteNames::ItemOf(name, &read), QuoteNames::EItemRead::Item) << name;
        EXPECT_EQ(read, item) << name;
    }
    // Pins the number of bill items, so adding or removing one makes this test fail until it is
    // updated.
    EXPECT_EQ(BillItems().size(), 9U + 6U + 1U + 7U + 10U);
}

// Two identical quoted sites double every amount. The Elvar at 1450.00 twice is 2900.00, and
// installation at 300.05 per site twice is 600.10, for a subtotal of 3500.10. Priced gets 1000 and
// 2100, which the JSON shows as 10 and 21 percent. That gives a discount of 350.01 and a taxed
// base of 3150.09. The tax of 661.5189 rounds to 661.52, for a total of 3811.61.
TEST(PriceListCsv, TheQuoteInJsonIsExactMoney) {
    CPriceList list;
    list.strCurrency = "EUR";
    // The quotes in the description test the JSON escaping, and the check on lines[0] reads them
    // back intact.
    list.prices[{EQuoteItem::Model, 4}] = {145000, "TR-EL", "Elvar \"unit\""};
    list.own.push_back({"Installation", EQuotePer::Site, {30005, "", ""}});
    CQuoteTally tally(list);
    CQuoteSite site;
    site.bQuoted = true;
    site.sold = {4, 0, 64, 0, 0};
    tally.Add(site);
    tally.Add(site);
    // The quote is appended to an object that already holds a member, and the brace is closed
    // here, so the parse below succeeds only if the appended text continues that object.
    std::string out = "{\"x\": 1";
    AppendQuoteJson(out, tally.Priced({1000, 2100}), list);
    out += '}';
    // Two decimals, always, as written: no binary fraction in between.
    EXPECT_NE(out.find("\"unit_price\": 300.05, \"amount\": 600.10"), std::string::npos) << out;
    EXPECT_NE(out.find("\"subtotal\": 3500.10, \"discount_percent\": 10, \"discount\": 350.01, "
                       "\"tax_percent\": 21, \"tax\": 661.52, \"total\": 3811.61"),
              std::string::npos)
        << out;
    const QJsonObject quote =
        QJsonDocument::fromJson(QByteArray::fromStdString(out)).object()["quote"].toObject();
    EXPECT_EQ(quote["currency"].toString(), "EUR");
    const QJsonArray lines = quote["lines"].toArray();
    // Three lines: the Elvar, the IP phone licence 64 that has no price in the list, and the
    // installation line counted once per site.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toObject()["description"].toString(), "Elvar \"unit\"");
    EXPECT_EQ(lines[1].toObject()["item"].toString(), "IP phone licence 64");
    // An unpriced item stays in the quote with null money and is also named under missing.
    EXPECT_TRUE(lines[1].toObject()["unit_price"].isNull());
    EXPECT_TRUE(lines[1].toObject()["amount"].isNull());
    EXPECT_EQ(lines[2].toObject()["sites"].toInt(), 2);
    EXPECT_EQ(quote["missing"].toArray(), QJsonArray{"IP phone licence 64"});
}
