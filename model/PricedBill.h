#pragma once

#include "model/BillOfMaterials.h"
#include "model/PriceList.h"
#include "model/Requirement.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// A bill of materials priced from a reseller's list: per site each line's quantity, unit price
// and amount; per project the lines summed by item, the subtotal, a discount and a tax, the
// total. All in whole cents, rounded half up where a percentage applies. An item the list has
// no price for is kept as missing, never priced at 0.

// Each item a site takes, with its quantity (above 0), in a quote's order; the own lines per
// project are not a site's.
void ForEachSiteItem(const CQuoteSite& site, const CPriceList& list,
                     const std::function<void(const CQuoteItem&, int64_t)>& onItem);

struct CQuoteLine {
    CQuoteItem item;
    int64_t nQuantity = 0;
    int64_t nSites = 0; // the sites that take it (every site for a line per project)
    bool bPriced = false;
    int64_t nUnitCents = 0;
    int64_t nAmountCents = 0; // 0 where not priced
    bool operator==(const CQuoteLine&) const = default;
};

// One site's priced lines.
std::vector<CQuoteLine> SiteQuoteLines(const CQuoteSite& site, const CPriceList& list);

// A discount and a tax, in hundredths of a percent (7.5 % is 750), each 0 .. 10,000.
struct CQuoteTerms {
    int32_t nDiscountHundredths = 0;
    int32_t nTaxHundredths = 0;
    bool operator==(const CQuoteTerms&) const = default;
};
inline constexpr int32_t kMaxPercentHundredths = 10000;

struct CProjectQuote {
    std::vector<CQuoteLine> lines; // summed by item, in a quote's order
    CQuoteTerms terms;
    int64_t nSubtotalCents = 0; // the priced lines
    int64_t nDiscountCents = 0; // the subtotal's discount, rounded half up
    int64_t nTaxCents = 0;      // on the subtotal less the discount, rounded half up
    int64_t nTotalCents = 0;
    std::vector<CQuoteItem> missing; // items taken without a price, in a quote's order
    int64_t nSites = 0;
    int64_t nSitesNotQuoted = 0; // no model carries them and none was chosen
    // A sum went beyond what 64-bit cents hold: no figure is given.
    bool bTooLarge = false;
    bool operator==(const CProjectQuote&) const = default;
};

// A project's quote built a site at a time: only the counts per item are kept, so any number
// of sites streams through.
class CQuoteTally {
public:
    explicit CQuoteTally(const CPriceList& list) : m_list(list) {}
    void Add(const CQuoteSite& site);
    CProjectQuote Priced(const CQuoteTerms& terms) const;

private:
    struct CCount {
        int64_t nQuantity = 0;
        int64_t nSites = 0;
    };
    const CPriceList& m_list;
    std::map<CQuoteItem, CCount> m_counts;
    int64_t m_nSites = 0;
    int64_t m_nNotQuoted = 0;
};

// A percentage of an amount in cents, rounded half up; false where it does not fit.
bool PercentOfCents(int64_t nCents, int32_t nHundredths, int64_t* pOut);
