#pragma once

#include "model/PriceList.h"
#include "model/PricedBill.h"

#include <string>

// A project's quote as the project keeps it: the prices it used, copied from the reseller's
// list when it was read, so that the same project shows the same figures whatever the list
// on disk became since; and the discount and tax the user set.
struct CKeptQuote {
    CPriceList list;
    std::string strListPath; // the list's file as it was loaded (UTF-8), for a refresh
    std::string strListDate; // the day the list was read, "2026-12-01"
    CQuoteTerms terms;
    bool operator==(const CKeptQuote&) const = default;
};
