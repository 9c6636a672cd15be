// The priced bill said in both label languages: money as each writes it, every line of the
// hub and three branches priced by hand, the sums, what has no price.
#include "core/QuoteWords.h"

#include "../model/QuoteFixture.h"

#include <gtest/gtest.h>

namespace {

// Tallies every fixture site against the fixture list and prices the total with the fixture terms;
// the list is built once and shared by every call.
CProjectQuote FixtureQuote() {
    static const CPriceList list = QuoteFixture::List();
    CQuoteTally fixed(list);
    for (const CQuoteSite& site : QuoteFixture::Sites()) {
        fixed.Add(site);
    }
    return fixed.Priced(QuoteFixture::Terms());
}

} // namespace

TEST(QuoteWords, MoneyAsEachLanguageWritesIt) {
    struct CCase {
        int64_t nCents;
        const char* english;
        const char* spanish;
    };
    // English puts the code first and groups thousands with commas; Spanish puts the code last,
    // uses a decimal comma, and groups with dots only from five integer digits (1234,56 but
    // 12.345,67). A negative amount uses the Unicode minus, after the code in English.
    for (const CCase& c : {CCase{0, "EUR 0.00", "0,00 EUR"},
                           {5, "EUR 0.05", "0,05 EUR"},
                           {123456, "EUR 1,234.56", "1234,56 EUR"},
                           {1234567, "EUR 12,345.67", "12.345,67 EUR"},
                           {123456789012, "EUR 1,234,567,890.12", "1.234.567.890,12 EUR"},
                           {-136935, "EUR −1,369.35", "−1369,35 EUR"}}) {
        EXPECT_EQ(QuoteWords::Money(c.nCents, "EUR", Labels::kEnglish),
                  QString::fromUtf8(c.english));
        EXPECT_EQ(QuoteWords::Money(c.nCents, "EUR", Labels::kSpanish),
                  QString::fromUtf8(c.spanish));
    }
    // With an empty currency no code is written, only the number.
    EXPECT_EQ(QuoteWords::Money(5990, "", Labels::kSpanish), QStringLiteral("59,90"));
    // Percent takes hundredths of a percent: 750 is 7,5 %, 2100 drops its zeros to 21 %, and 5 is
    // 0.05 %.
    EXPECT_EQ(QuoteWords::Percent(750, Labels::kSpanish), QStringLiteral("7,5 %"));
    EXPECT_EQ(QuoteWords::Percent(2100, Labels::kEnglish), QStringLiteral("21 %"));
    EXPECT_EQ(QuoteWords::Percent(5, Labels::kEnglish), QStringLiteral("0.05 %"));
}

TEST(QuoteWords, AHubAndThreeBranchesInBothLanguages) {
    const CPriceList list = QuoteFixture::List();
    const CProjectQuote quote = FixtureQuote();
    // One line per quote line, then the sums: 2,900 + 1,800 + 3,200 + 641 + 150 + 80 + 1,200 +
    // 7,787 + 500 = 18,258; 7.5 % off is 1,369.35; 21 % of the remaining 16,888.65 rounds to
    // 3,546.62; the total is 20,435.27. The unpriced licence 64 adds nothing and is the one item
    // the total is "without".
    const QStringList english = {
        "Elvar (TR-EL): 2 × EUR 1,450.00 = EUR 2,900.00",
        "Gurin (TR-GU): 1 × EUR 1,800.00 = EUR 1,800.00",
        "Ivrel (TR-IV): 1 × EUR 3,200.00 = EUR 3,200.00",
        "IP phone licence 32 (LIC-IP32): 2 × EUR 320.50 = EUR 641.00",
        "IP phone licence 64: no price in the list",
        "Recording licence 8 (LIC-REC8): 1 × EUR 150.00 = EUR 150.00",
        "External memory 256 MB (MEM-256): 1 × EUR 80.00 = EUR 80.00",
        "Installation (SRV-INST): 4 × EUR 300.00 = EUR 1,200.00",
        "Phone (PH-1): 130 × EUR 59.90 = EUR 7,787.00",
        "Project management: 1 × EUR 500.00 = EUR 500.00",
        "Subtotal: EUR 18,258.00",
        "Discount (7.5 %): −EUR 1,369.35",
        "Tax (21 %): EUR 3,546.62",
        "Total: EUR 20,435.27 (without 1 item)",
    };
    EXPECT_EQ(QuoteWords::Lines(quote, list, Labels::kEnglish), english);
    // The same sums in Spanish money; the licence and memory names are translated, while
    // Installation, Phone, Project management and Subtotal read the same as in English.
    const QStringList spanish = {
        "Elvar (TR-EL): 2 × 1450,00 EUR = 2900,00 EUR",
        "Gurin (TR-GU): 1 × 1800,00 EUR = 1800,00 EUR",
        "Ivrel (TR-IV): 1 × 3200,00 EUR = 3200,00 EUR",
        "Licencia de teléfonos IP 32 (LIC-IP32): 2 × 320,50 EUR = 641,00 EUR",
        "Licencia de teléfonos IP 64: sin precio en la lista",
        "Licencia de grabación 8 (LIC-REC8): 1 × 150,00 EUR = 150,00 EUR",
        "Memoria externa de 256 MB (MEM-256): 1 × 80,00 EUR = 80,00 EUR",
        "Installation (SRV-INST): 4 × 300,00 EUR = 1200,00 EUR",
        "Phone (PH-1): 130 × 59,90 EUR = 7787,00 EUR",
        "Project management: 1 × 500,00 EUR = 500,00 EUR",
        "Subtotal: 18.258,00 EUR",
        "Descuento (7,5 %): −1369,35 EUR",
        "Impuesto (21 %): 3546,62 EUR",
        "Total: 20.435,27 EUR (sin 1 artículo)",
    };
    EXPECT_EQ(QuoteWords::Lines(quote, list, Labels::kSpanish), spanish);
}

TEST(QuoteWords, NeitherAZeroDiscountNorAnUnquotedSiteGoesUnsaid) {
    const CPriceList list = QuoteFixture::List();
    CQuoteTally tally(list);
    // The same site is tallied twice, the second time marked as not quoted.
    CQuoteSite site = QuoteFixture::Site(4, 0, 0, 0, 0, 0);
    tally.Add(site);
    site.bQuoted = false;
    tally.Add(site);
    // Empty terms give neither a discount nor a tax line, so the total equals the subtotal.
    const QStringList lines = QuoteWords::Lines(tally.Priced({}), list, Labels::kEnglish);
    // Elvar counts only the quoted site, yet installation counts 2; 1,450 + 600 + 500 = 2,550, and
    // the unquoted site is reported on a closing line of its own.
    const QStringList expected = {
        "Elvar (TR-EL): 1 × EUR 1,450.00 = EUR 1,450.00",
        "Installation (SRV-INST): 2 × EUR 300.00 = EUR 600.00",
        "Project management: 1 × EUR 500.00 = EUR 500.00",
        "Subtotal: EUR 2,550.00",
        "Total: EUR 2,550.00",
        "Not quoted: 1 site no model carries",
    };
    EXPECT_EQ(lines, expected);
}
