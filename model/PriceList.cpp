/*
 * Finds a bill item's price and lists every item a bill could hold.
 */
#include "model/PriceList.h"

#include "model/Catalogue.h"

#include <algorithm>
#include <set>

const CPrice* CPriceList::PriceOf(const CQuoteItem& item) const {
    // Own lines index the own vector, not the map. An index outside the vector gives nullptr, as
    // does any item the map lacks.
    if (item.kind == EQuoteItem::Own) {
        return item.nValue >= 0 && static_cast<size_t>(item.nValue) < own.size()
                   ? &own[static_cast<size_t>(item.nValue)].price
                   : nullptr;
    }
    const auto it = prices.find(item);
    return it != prices.end() ? &it->second : nullptr;
}

std::vector<CQuoteItem> BillItems() {
    std::vector<CQuoteItem> items;
    // The sets keep each licence size once, in ascending order, however many models offer it.
    // Amounts of 0 are never listed.
    std::set<int32_t> ip, g729, recording;
    for (int32_t i = 0; i < kProductCount; ++i) {
        items.push_back({EQuoteItem::Model, i});
        const ProductRow& row = Catalogue()[static_cast<size_t>(i)];
        for (const auto& [amounts, sizes] :
             {std::pair{&row.ipPhonesKeyAmounts, &ip}, std::pair{&row.g729KeyAmounts, &g729},
              std::pair{&row.recordingKeyAmounts, &recording}}) {
            for (const int32_t n : *amounts) {
                if (n > 0) {
                    sizes->insert(n);
                }
            }
        }
    }
    for (const auto& [kind, sizes] :
         {std::pair{EQuoteItem::IpPhoneLicence, &ip}, std::pair{EQuoteItem::G729Licence, &g729},
          std::pair{EQuoteItem::RecordingLicence, &recording}}) {
        for (const int32_t n : *sizes) {
            items.push_back({kind, n});
        }
    }
    // Memory items start at index 1, so index 0 never becomes an item, as ForEachSiteItem bills
    // memory only above 0.
    for (int32_t i = 1; i < static_cast<int32_t>(kExternalMemoryKB.size()); ++i) {
        items.push_back({EQuoteItem::ExternalMemory, i});
    }
    return items;
}
