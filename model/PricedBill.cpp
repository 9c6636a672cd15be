/*
 * Prices quotes in cents with overflow checks. ForEachSiteItem lists one site's items and
 * quantities, and SiteQuoteLines prices them. CQuoteTally accumulates sites, then Priced builds
 * the lines, subtotal, discount, tax and total. Any overflow marks the whole quote as too large.
 */
#include "model/PricedBill.h"

#include "model/Catalogue.h"

void ForEachSiteItem(const CQuoteSite& site, const CPriceList& list,
                     const std::function<void(const CQuoteItem&, int64_t)>& onItem) {
    if (site.bQuoted) {
        const CConfiguration& c = site.sold;
        onItem({EQuoteItem::Model, c.nProduct}, 1);
        for (const auto& [kind, nValue] :
             {std::pair{EQuoteItem::IpPhoneLicence, c.nIpPhonesKey},
              std::pair{EQuoteItem::G729Licence, c.nG729Key},
              std::pair{EQuoteItem::RecordingLicence, c.nRecordingKey},
              std::pair{EQuoteItem::ExternalMemory, c.nExternalMemoryIndex}}) {
            // A value of 0 bills nothing, so only chosen licences and memory become lines.
            if (nValue > 0) {
                onItem({kind, nValue}, 1);
            }
        }
    }
    // The own lines go to every site, quoted or not: it is installed all the same.
    for (size_t i = 0; i < list.own.size(); ++i) {
        int64_t nQuantity = 0;
        switch (list.own[i].per) {
        case EQuotePer::Site:
            nQuantity = 1;
            break;
        case EQuotePer::Project:
            // Project lines get quantity 0 here and are skipped; Priced adds them once for the
            // whole project.
            break;
        case EQuotePer::IpPhone:
            nQuantity = site.nIpPhones;
            break;
        case EQuotePer::AnalogPhone:
            nQuantity = site.nAnalogPhones;
            break;
        }
        if (nQuantity > 0) {
            onItem({EQuoteItem::Own, static_cast<int32_t>(i)}, nQuantity);
        }
    }
}

namespace {

// The line priced: false where its amount does not fit in 64 bits.
bool Price(CQuoteLine& line, const CPriceList& list) {
    const CPrice* pPrice = list.PriceOf(line.item);
    line.bPriced = pPrice != nullptr;
    if (pPrice == nullptr) {
        // An unpriced item is no overflow, so this returns true and only bPriced tells the caller.
        return true;
    }
    line.nUnitCents = pPrice->nCents;
    // For example, 40 IP phones at 1250 cents give 50000 cents; a product past 64 bits returns
    // false.
    return !__builtin_mul_overflow(line.nQuantity, line.nUnitCents, &line.nAmountCents);
}

} // namespace

std::vector<CQuoteLine> SiteQuoteLines(const CQuoteSite& site, const CPriceList& list) {
    std::vector<CQuoteLine> lines;
    ForEachSiteItem(site, list, [&](const CQuoteItem& item, int64_t nQuantity) {
        CQuoteLine line{item, nQuantity, 1};
        Price(line, list);
        lines.push_back(line);
    });
    return lines;
}

void CQuoteTally::Add(const CQuoteSite& site) {
    ++m_nSites;
    m_nNotQuoted += site.bQuoted ? 0 : 1;
    ForEachSiteItem(site, m_list, [this](const CQuoteItem& item, int64_t nQuantity) {
        // nSites counts the sites that had the item at all, whatever the quantity.
        CCount& count = m_counts[item];
        count.nQuantity += nQuantity;
        ++count.nSites;
    });
}

bool PercentOfCents(int64_t nCents, int32_t nHundredths, int64_t* pOut) {
    int64_t n = 0;
    // Rounds half up in hundredths of a percent. For example, 1999 cents at 1550 gives 1999*1550 +
    // 5000 = 3103450, and dividing by 10000 gives 310 cents. Negative inputs and overflow fail.
    if (nCents < 0 || nHundredths < 0 || __builtin_mul_overflow(nCents, int64_t{nHundredths}, &n) ||
        __builtin_add_overflow(n, int64_t{5000}, &n)) {
        return false;
    }
    *pOut = n / 10000;
    return true;
}

CProjectQuote CQuoteTally::Priced(const CQuoteTerms& terms) const {
    CProjectQuote quote;
    quote.terms = terms;
    quote.nSites = m_nSites;
    quote.nSitesNotQuoted = m_nNotQuoted;
    std::map<CQuoteItem, CCount> counts = m_counts;
    for (size_t i = 0; i < m_list.own.size(); ++i) {
        // Project lines count once, against every site, and only once at least one site was added.
        if (m_list.own[i].per == EQuotePer::Project && m_nSites > 0) {
            counts[{EQuoteItem::Own, static_cast<int32_t>(i)}] = {1, m_nSites};
        }
    }
    bool bFits = true;
    for (const auto& [item, count] : counts) {
        CQuoteLine line{item, count.nQuantity, count.nSites};
        // Price runs first, so every line is priced even after an overflow. Once bFits is false,
        // the subtotal stops updating.
        bFits = Price(line, m_list) && bFits;
        if (!line.bPriced) {
            quote.missing.push_back(item);
        }
        bFits = bFits && !__builtin_add_overflow(quote.nSubtotalCents, line.nAmountCents,
                                                 &quote.nSubtotalCents);
        quote.lines.push_back(line);
    }
    bFits = bFits &&
            PercentOfCents(quote.nSubtotalCents, terms.nDiscountHundredths, &quote.nDiscountCents);
    // Tax is taken on the subtotal after the discount.
    bFits = bFits && PercentOfCents(quote.nSubtotalCents - quote.nDiscountCents,
                                    terms.nTaxHundredths, &quote.nTaxCents);
    bFits = bFits && !__builtin_add_overflow(quote.nSubtotalCents - quote.nDiscountCents,
                                             quote.nTaxCents, &quote.nTotalCents);
    if (!bFits) {
        quote.bTooLarge = true;
        // All totals are zeroed so that no partial sum shows; the lines stay.
        quote.nSubtotalCents = quote.nDiscountCents = quote.nTaxCents = quote.nTotalCents = 0;
    }
    return quote;
}
