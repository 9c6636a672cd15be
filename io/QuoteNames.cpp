/*
 * Translates between quote items and the names they are written and read by. Key normalises any
 * name so that case, spacing and the "license" spelling compare equal. ItemOf matches that key
 * against the catalogue's model names first, then against the sized families of kFamilies, and
 * accepts a decoded item only if BillItems lists it. ItemName goes the other way, and PerName and
 * PerOf do the same for the own lines' "per" through kPerNames, whose positions are EQuotePer's
 * values.
 */
#include "io/QuoteNames.h"

#include "model/Catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// How a sized bill item is named: prefix and unit are compared against a Key, so they are lower
// case, while written is the form ItemName gives.
struct CFamily {
    EQuoteItem kind;
    const char* prefix;  // its key's start, before the size
    const char* written; // the name as written, before the size
    const char* unit;    // after the size, in its key
};

constexpr std::array<CFamily, 4> kFamilies = {{
    {EQuoteItem::IpPhoneLicence, "ip phone licence ", "IP phone licence ", ""},
    {EQuoteItem::G729Licence, "g.729 licence ", "G.729 licence ", ""},
    {EQuoteItem::RecordingLicence, "recording licence ", "recording licence ", ""},
    {EQuoteItem::ExternalMemory, "external memory ", "external memory ", "mb"},
}};

// Indexed by EQuotePer's value in PerName and PerOf; PerNames spells the same four names out in
// its own literal.
constexpr std::array<const char*, 4> kPerNames = {"site", "project", "ip_phone", "analog_phone"};

// Lower case (ASCII), spaces and tabs trimmed and collapsed to one, "license" as "licence".
std::string Key(std::string_view name) {
    std::string key;
    // bSpace is set only once a character has been kept, so leading blanks give no space and a
    // pending one at the end is dropped: "  IP  Phone License 32 " gives "ip phone licence 32".
    bool bSpace = false;
    for (const char c : name) {
        if (c == ' ' || c == '\t') {
            bSpace = !key.empty();
            continue;
        }
        if (bSpace) {
            key += ' ';
            bSpace = false;
        }
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Offset 5 of "license" is its "s"; once it is changed the match at that position is gone, so
    // searching again from at moves on to the next one.
    for (size_t at = key.find("license"); at != std::string::npos; at = key.find("license", at)) {
        key[at + 5] = 'c';
    }
    return key;
}

// nIndex is a position in kExternalMemoryKB, not a size; the result is that entry in megabytes.
int32_t MemoryMB(int32_t nIndex) {
    return kExternalMemoryKB[static_cast<size_t>(nIndex)] / 1024;
}

} // namespace

namespace QuoteNames {

std::string ItemName(const CQuoteItem& item, const CPriceList& list) {
    if (item.kind == EQuoteItem::Own) {
        // An own line's nValue is its index in list.own; an index out of range gives an empty
        // name.
        return item.nValue >= 0 && static_cast<size_t>(item.nValue) < list.own.size()
                   ? list.own[static_cast<size_t>(item.nValue)].strName
                   : std::string();
    }
    if (item.kind == EQuoteItem::Model) {
        const ProductRow* pRow = FindProduct(item.nValue);
        return pRow != nullptr ? std::string(pRow->name) : std::string();
    }
    for (const CFamily& family : kFamilies) {
        if (family.kind == item.kind) {
            const int32_t nSize =
                item.kind == EQuoteItem::ExternalMemory ? MemoryMB(item.nValue) : item.nValue;
            // Only the memory family has a unit, written as " MB" with a space, a form ItemOf
            // reads back.
            return family.written + std::to_string(nSize) + (*family.unit != '\0' ? " MB" : "");
        }
    }
    return {};
}

EItemRead ItemOf(std::string_view name, CQuoteItem* pItem) {
    const std::string key = Key(name);
    // Model names are tried first, each through Key, so their spelling variants match as well.
    for (int32_t i = 0; i < kProductCount; ++i) {
        if (key == Key(Catalogue()[static_cast<size_t>(i)].name)) {
            *pItem = {EQuoteItem::Model, i};
            return EItemRead::Item;
        }
    }
    for (const CFamily& family : kFamilies) {
        std::string_view rest(key);
        // No family's prefix begins another's, so once one matches, any later failure is BadSize
        // rather than a try at another family.
        if (!rest.starts_with(family.prefix)) {
            continue;
        }
        rest.remove_prefix(std::char_traits<char>::length(family.prefix));
        const std::string_view unit(family.unit);
        if (!rest.ends_with(unit)) {
            return EItemRead::BadSize;
        }
        rest.remove_suffix(unit.size());
        if (!unit.empty() && rest.ends_with(' ')) {
            rest.remove_suffix(1); // "256 MB" as well as "256MB"
        }
        int32_t nSize = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), nSize);
        // The whole rest must be the number: "32x" or a missing size is BadSize.
        if (error != std::errc() || end != rest.data() + rest.size() || rest.empty()) {
            return EItemRead::BadSize;
        }
        if (family.kind == EQuoteItem::ExternalMemory) {
            // The search starts after the table's first entry; the size found is replaced by its
            // index in the table, the form CQuoteItem keeps and MemoryMB reads back.
            const auto it = std::find_if(kExternalMemoryKB.begin() + 1, kExternalMemoryKB.end(),
                                         [&](int32_t kb) { return kb / 1024 == nSize; });
            if (it == kExternalMemoryKB.end()) {
                return EItemRead::BadSize;
            }
            nSize = static_cast<int32_t>(it - kExternalMemoryKB.begin());
        }
        const CQuoteItem item{family.kind, nSize};
        // A well formed size is still refused unless BillItems lists exactly that item.
        const std::vector<CQuoteItem> items = BillItems();
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            return EItemRead::BadSize;
        }
        *pItem = item;
        return EItemRead::Item;
    }
    return EItemRead::NotBillItem;
}

std::string OwnKey(std::string_view name) {
    return Key(name);
}

const char* PerName(EQuotePer per) {
    return kPerNames[static_cast<size_t>(per)];
}

// Key keeps underscores, so "IP_Phone" matches "ip_phone" while "ip phone" does not.
bool PerOf(std::string_view name, EQuotePer* pPer) {
    const std::string key = Key(name);
    for (size_t i = 0; i < kPerNames.size(); ++i) {
        if (key == kPerNames[i]) {
            *pPer = static_cast<EQuotePer>(i);
            return true;
        }
    }
    return false;
}

const char* PerNames() {
    return "site, project, ip_phone or analog_phone";
}

} // namespace QuoteNames
