/*
 * Round-trips a project with a kept quote through the project file and checks each bad quote
 * field. Helpers build a two-site project, a hub and a branch, plus a quote holding catalogue
 * prices, own items, list details and terms. The first test writes and reads that project and
 * compares the file version with and without a quote. The second test edits one field of the
 * written JSON at a time and checks the problem kind, the field path, the line number and the
 * English and Spanish texts.
 */
#include "io/ProjectFile.h"
#include "io/QuoteNames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

CSizingFile Site(const std::string& strName, int32_t nIpPhones) {
    CSizingFile file;
    file.nProduct = 4;
    file.nIpPhonesKey = 32;
    file.mix.nIpPhones = nIpPhones;
    file.request.strSite = strName;
    file.request.requirement.nIpPhones = nIpPhones;
    return file;
}

CKeptQuote Quote() {
    CKeptQuote quote;
    quote.list.strCurrency = "EUR";
    // Prices are kept in cents: 145050 is written as "unit_price": 1450.50. The description's
    // quote and comma exercise string escaping in the JSON.
    quote.list.prices[{EQuoteItem::Model, 0}] = {145050, "TR-1", "Base unit, \"rack\""};
    quote.list.prices[{EQuoteItem::IpPhoneLicence, 32}] = {1, "", ""};
    quote.list.own.push_back({"Installation", EQuotePer::Site, {30000, "", "On site"}});
    // An own item at the largest unit price checks that the top of the amount range survives the
    // round trip.
    quote.list.own.push_back({"Phone", EQuotePer::IpPhone, {kMaxUnitCents, "P-1", ""}});
    quote.strListPath = "/home/ana/prices.csv";
    quote.strListDate = "2026-12-01";
    // The terms appear in the JSON as "discount": 7.50 and "tax": 21.00, which the bad-field rows
    // below rewrite.
    quote.terms = {750, 2100};
    return quote;
}

CProjectFile Quoted() {
    CProjectFile project;
    project.sites.push_back({Site("HQ", 120), {ESiteRole::Hub, 0.0}});
    project.sites.push_back({Site("North", 20), {ESiteRole::Branch, 0.25}});
    project.quote = Quote();
    return project;
}

} // namespace

// The quote's prices come back as they were written, whatever the list became; a project
// with a quote takes the quote's version, even with one site, and one without keeps its own.
TEST(ProjectQuoteFile, KeptAndRestored) {
    QTemporaryDir dir;
    // Cutting the project to one site must still keep the quote and the quote's file version, so
    // it is not written as a plain sizing file.
    for (const size_t nSites : {size_t{2}, size_t{1}}) {
        CProjectFile project = Quoted();
        project.sites.resize(nSites);
        EXPECT_FALSE(WrittenAsSizingFile(project));
        const QString path = dir.filePath(QStringLiteral("q.orvane.json"));
        QString error;
        ASSERT_TRUE(WriteProjectFile(path, project, &error)) << error.toStdString();
        CProjectFile back;
        CReadProblem problem;
        ASSERT_TRUE(ReadProjectFile(path, &back, &problem))
            << ProblemText(problem, Labels::kEnglish).toStdString();
        // Equality covers the quote too, so every price, own item and term must be read back
        // exactly.
        EXPECT_EQ(back, project);
        EXPECT_TRUE(ProjectFileJson(project).contains("\"version\": 7"));
        EXPECT_TRUE(ProjectFileJson(project).contains("\"unit_price\": 1450.50"));
    }
    // Without a quote the project keeps the lower version. Reading it back must leave the quote
    // empty, not default-filled.
    CProjectFile plain = Quoted();
    plain.quote.reset();
    EXPECT_TRUE(ProjectFileJson(plain).contains("\"version\": 5"));
    CProjectFile back;
    CReadProblem problem;
    ASSERT_TRUE(ParseProjectFile(ProjectFileJson(plain), {}, &back, &problem));
    EXPECT_FALSE(back.quote.has_value());
}

// Every bad field of a quote is one problem naming it, at its line.
TEST(ProjectQuoteFile, BadFieldsAreNamed) {
    // The JSON of an untouched project is the base that each row edits. The model item's display
    // name is used to make a second item collide with the first.
    const QByteArray good = ProjectFileJson(Quoted());
    const QByteArray first =
        QByteArray::fromStdString(QuoteNames::ItemName({EQuoteItem::Model, 0}, {}));
    struct Row {
        QByteArray from;
        QByteArray to;
        EProblem kind;
        const char* field;
        const char* message; // English, after the place
    };
    const Row rows[] = {
        {"\"version\": 7", "\"version\": 6", EProblem::UnknownField, "quote",
         "unknown field \"quote\""},
        {"\"version\": 7", "\"version\": 8", EProblem::NewerVersion, "version",
         "was written by a newer Orvane_Calc (file version 8; this one reads version 7)"},
        {"\"tax\": 21.00", "\"tax\": 21, \"vat\": 2", EProblem::UnknownField, "quote.vat",
         "unknown field \"quote.vat\""},
        {"\"list_date\": \"2026-12-01\"", "\"list_date\": \"2026-13-01\"", EProblem::WrongType,
         "quote.list_date", "field \"quote.list_date\": \"2026-13-01\" is not a date (YYYY-MM-DD)"},
        {"\"currency\": \"EUR\"", "\"currency\": \"euro\"", EProblem::WrongType, "quote.currency",
         "field \"quote.currency\": \"euro\" is not a currency code (three capital letters: EUR)"},
        {"\"discount\": 7.50", "\"discount\": 100.5", EProblem::OutOfRange, "quote.discount",
         "field \"quote.discount\": 100.5 is out of range (0–100.00)"},
        {"\"tax\": 21.00", "\"tax\": \"21\"", EProblem::WrongType, "quote.tax",
         "field \"quote.tax\": \"21\" is not a number"},
        {"\"unit_price\": 1450.50", "\"unit_price\": -1", EProblem::OutOfRange,
         "quote.items[0].unit_price",
         "field \"quote.items[0].unit_price\": -1 is out of range (0–99999999.99)"},
        {"\"unit_price\": 1450.50", "\"unit_price\": 1450.505", EProblem::WrongType,
         "quote.items[0].unit_price",
         "field \"quote.items[0].unit_price\": 1450.505 is not an amount of at most two decimals"},
        {"\"item\": \"IP phone licence 32\"", "\"item\": \"IP phone licence 33\"",
         EProblem::UnknownValue, "quote.items[1].item", nullptr},
        {"\"item\": \"IP phone licence 32\"", "\"item\": \"" + first + "\"",
         EProblem::DuplicateQuoteItem, "quote.items[1].item", nullptr},
        {"\"item\": \"Phone\"", "\"item\": \"installation \"", EProblem::DuplicateQuoteItem,
         "quote.items[3].item", nullptr},
        {"\"per\": \"ip_phone\"", "\"per\": \"phone\"", EProblem::UnknownValue,
         "quote.items[3].per",
         "field \"quote.items[3].per\": \"phone\" is not one of site, project, ip_phone or "
         "analog_phone"},
        {"\"items\": [", "\"items\": [3, ", EProblem::WrongType, "quote.items[0]", nullptr},
        {", \"unit_price\": 300.00", "", EProblem::Missing, "quote.items[2].unit_price",
         "field \"quote.items[2].unit_price\" is missing"},
    };
    // Only the first occurrence of each row's from text is replaced. The ASSERT guards against a
    // row whose text no longer appears in the written JSON.
    for (const Row& r : rows) {
        QByteArray bytes = good;
        const qsizetype at = bytes.indexOf(r.from);
        ASSERT_GE(at, 0) << r.from.toStdString();
        bytes.replace(at, r.from.size(), r.to);
        CProjectFile project;
        CReadProblem problem;
        ASSERT_FALSE(ParseProjectFile(bytes, QStringLiteral("p.json"), &project, &problem))
            << r.to.toStdString();
        EXPECT_EQ(problem.kind, r.kind) << r.to.toStdString();
        EXPECT_EQ(problem.strField.toStdString(), r.field);
        const QString text = ProblemText(problem, Labels::kEnglish);
        // The place is the changed value's line (the quote's own, for a quote too early).
        const int64_t nLine = problem.strField == QLatin1String("quote")
                                  ? bytes.left(bytes.indexOf("\"quote\"")).count('\n') + 1
                                  : bytes.left(at).count('\n') + 1;
        EXPECT_TRUE(text.startsWith(QStringLiteral("p.json:%1:").arg(nLine))) << text.toStdString();
        if (r.message != nullptr) {
            EXPECT_TRUE(text.endsWith(QString::fromUtf8(r.message))) << text.toStdString();
        }
        // The Spanish text must not carry the English phrase "is not", so every problem kind has a
        // Spanish wording.
        EXPECT_FALSE(ProblemText(problem, Labels::kSpanish).contains(QLatin1String("is not")))
            << r.field;
    }
}
