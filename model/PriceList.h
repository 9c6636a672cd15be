#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A reseller's prices for what a bill of materials can hold, and the lines of their own they
// add to every site or project. Money is kept in whole cents: sums and percentages stay
// exact, whatever the number of sites.

// What a line of a bill is: a model, a licence of a size, an external memory size, or one of
// the reseller's own lines.
enum class EQuoteItem : int32_t {
    Model,
    IpPhoneLicence,
    G729Licence,
    RecordingLicence,
    ExternalMemory,
    Own
};

// How many of an own line a quote takes: one a site, one a project, one per IP phone or
// analog phone of each site.
enum class EQuotePer : int32_t { Site, Project, IpPhone, AnalogPhone };

// Ordered as a quote lists its lines: models in catalogue order, then the licences by kind and
// size, the memory sizes, and the own lines in the list's order.
struct CQuoteItem {
    EQuoteItem kind = EQuoteItem::Model;
    // The model's index, the licence's amount, the memory's index of kExternalMemoryKB, or
    // the own line's index in the list.
    int32_t nValue = 0;
    auto operator<=>(const CQuoteItem&) const = default;
};

// The most a unit may cost (99,999,999.99): a quote of any number of sites then still sums
// within 64 bits, as the sums are checked.
inline constexpr int64_t kMaxUnitCents = int64_t{9999999999};

struct CPrice {
    int64_t nCents = 0;
    std::string strPartNumber; // UTF-8, as the list gives it
    std::string strDescription;
    bool operator==(const CPrice&) const = default;
};

struct COwnLine {
    std::string strName; // UTF-8
    EQuotePer per = EQuotePer::Site;
    CPrice price;
    bool operator==(const COwnLine&) const = default;
};

struct CPriceList {
    std::string strCurrency;             // "EUR"; empty where the list names none
    std::map<CQuoteItem, CPrice> prices; // the bill's items (no Own)
    std::vector<COwnLine> own;
    const CPrice* PriceOf(const CQuoteItem& item) const;
    bool operator==(const CPriceList&) const = default;
};

// Every item a bill can hold, in a quote's order (no own line): the nine models, each IP
// phone, G.729 and recording licence size some model takes, each external memory size.
std::vector<CQuoteItem> BillItems();
