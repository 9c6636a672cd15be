#pragma once

#include "model/PriceList.h"

#include <string>
#include <string_view>

// The names a price list, the fit output and the spreadsheet give a quote's items and the own
// lines' "per": written once here. A bill item is named as the manual lists it: a model by its
// name, "IP phone licence 32", "G.729 licence 2", "recording licence 4", "external memory
// 256 MB"; read in any case, with any spacing, "license" as well as "licence".
namespace QuoteNames {

// The item's name (an own line's as its list gives it).
std::string ItemName(const CQuoteItem& item, const CPriceList& list);

enum class EItemRead {
    Item,        // *pItem is a bill item
    NotBillItem, // no name of the bill: an own line, where it has a "per"
    BadSize,     // a licence or memory the bill names, of a size no model takes
};
EItemRead ItemOf(std::string_view name, CQuoteItem* pItem);

// The name an own line is known by, to tell the same line given twice ("Installation" and
// "installation ").
std::string OwnKey(std::string_view name);

const char* PerName(EQuotePer per);
bool PerOf(std::string_view name, EQuotePer* pPer);
// "site, project, ip_phone or analog_phone"
const char* PerNames();

} // namespace QuoteNames
