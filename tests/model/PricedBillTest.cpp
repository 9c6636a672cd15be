// A bill priced from a reseller's list: every line, the sums, the percentages rounded half up
// in whole cents, the items without a price kept apart, and sums too large to hold.
#include "QuoteFixture.h"

#include "model/PricedBill.h"
#include "model/SiteResult.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

CProjectQuote Priced(const CPriceList& list, const std::vector<CQuoteSite>& sites,
                     const CQuoteTerms& terms) {
    CQuoteTally tally(list);
    for (const CQuoteSite& site : sites) {
        tally.Add(site);
    }
    return tally.Priced(terms);
}

} // namespace

TEST(PricedBill, AHubAndThreeBranchesPricedByHand) {
    const CPriceList list = QuoteFixture::List();
    const CProjectQuote quote = Priced(list, QuoteFixture::Sites(), QuoteFixture::Terms());
    using E = EQuoteItem;
    // item, quantity, sites, priced, unit, amount: in a quote's order.
    const std::vector<CQuoteLine> expected = {
        {{E::Model, 4}, 2, 2, true, 145000, 290000},
        {{E::Model, 6}, 1, 1, true, 180000, 180000},
        {{E::Model, 8}, 1, 1, true, 320000, 320000},
        {{E::IpPhoneLicence, 32}, 2, 2, true, 32050, 64100},
        {{E::IpPhoneLicence, 64}, 1, 1, false, 0, 0},
        {{E::RecordingLicence, 8}, 1, 1, true, 15000, 15000},
        {{E::ExternalMemory, 1}, 1, 1, true, 8000, 8000},
        {{E::Own, 0}, 4, 4, true, 30000, 120000},
        {{E::Own, 1}, 130, 4, true, 5990, 778700},
        {{E::Own, 2}, 1, 4, true, 50000, 50000},
    };
    EXPECT_EQ(quote.lines, expected);
    EXPECT_EQ(quote.nSubtotalCents, 1825800);
    EXPECT_EQ(quote.nDiscountCents, 136935);
    EXPECT_EQ(quote.nTaxCents, 354662);
    EXPECT_EQ(quote.nTotalCents, 2043527);
    EXPECT_EQ(quote.missing, (std::vector<CQuoteItem>{{E::IpPhoneLicence, 64}}));
    EXPECT_EQ(quote.nSites, 4);
    EXPECT_EQ(quote.nSitesNotQuoted, 0);
    EXPECT_FALSE(quote.bTooLarge);

    // One site's own lines, as the window lists them: per site and per phone, not per project.
    const std::vector<CQuoteLine> branch = SiteQuoteLines(QuoteFixture::Sites()[1], list);
    const std::vector<CQuoteLine> expectedBranch = {
        {{E::Model, 4}, 1, 1, true, 145000, 145000},
        {{E::IpPhoneLicence, 32}, 1, 1, true, 32050, 32050},
        {{E::Own, 0}, 1, 1, true, 30000, 30000},
        {{E::Own, 1}, 20, 1, true, 5990, 119800},
    };
    EXPECT_EQ(branch, expectedBranch);
}

TEST(PricedBill, ASiteNoModelCarriesIsInstalledButNotSold) {
    const CPriceList list = QuoteFixture::List();
    CQuoteSite notCarried = QuoteFixture::Site(8, 32, 0, 0, 5, 0);
    notCarried.bQuoted = false;
    const CProjectQuote quote = Priced(list, {notCarried}, {});
    ASSERT_EQ(quote.lines.size(), 3U); // installation, phones, project management
    EXPECT_EQ(quote.lines[0].item.kind, EQuoteItem::Own);
    EXPECT_EQ(quote.nSitesNotQuoted, 1);
    EXPECT_EQ(quote.nTotalCents, 30000 + 5 * 5990 + 50000);

    // A site is quoted as the bill's totals count it: carried, or its model chosen anyway;
    // with its own phones, whatever a hub's pooled request adds.
    CSiteResult result;
    result.sold = {4, 0, 32, 0, 0};
    result.ownRequest.requirement.nIpPhones = 7;
    for (const auto& [bCarried, bChosen, bQuoted] :
         {std::tuple{true, false, true}, {false, true, true}, {false, false, false}}) {
        result.answer.nProduct = bCarried ? 4 : -1;
        result.bChosen = bChosen;
        const CQuoteSite site = QuoteSiteOf(result);
        EXPECT_EQ(site.bQuoted, bQuoted) << bCarried << bChosen;
        EXPECT_EQ(site.nIpPhones, 7);
        EXPECT_EQ(SiteBillOf(result, {}).quote, site);
    }
}

TEST(PricedBill, PercentagesRoundHalfUpInWholeCents) {
    struct CCase {
        int64_t nCents;
        int32_t nHundredths;
        int64_t nExpected;
    };
    for (const CCase& c : {CCase{1010, 500, 51},                             // 50.5 cents: up
                           CCase{1009, 500, 50},                             // 50.45: down
                           CCase{1825800, 750, 136935},                      // exact
                           CCase{0, 2100, 0}, CCase{99999, 10000, 99999}}) { // all of it
        int64_t n = -1;
        ASSERT_TRUE(PercentOfCents(c.nCents, c.nHundredths, &n));
        EXPECT_EQ(n, c.nExpected) << c.nCents << " " << c.nHundredths;
    }
    int64_t n = 0;
    EXPECT_FALSE(PercentOfCents(std::numeric_limits<int64_t>::max() / 2, 10000, &n));
}

TEST(PricedBill, SumsBeyondSixtyFourBitsGiveNoFigure) {
    CPriceList list;
    list.own.push_back({"Phone", EQuotePer::IpPhone, {kMaxUnitCents, "", ""}});
    CQuoteTally tally(list);
    CQuoteSite site;
    site.nIpPhones = kRequirementMax;
    // Enough sites that the phones' amount passes 2^63 cents.
    for (int i = 0; i < 1000000; ++i) {
        tally.Add(site);
    }
    const CProjectQuote quote = tally.Priced({});
    EXPECT_TRUE(quote.bTooLarge);
    EXPECT_EQ(quote.nTotalCents, 0);
}
