#pragma once

#include "model/PricedBill.h"

#include <vector>

// A hub and three branches with a reseller's list, priced by hand in the tests that use it:
//   Elvar ×2 @ 1450.00 = 2900.00, Gurin @ 1800.00, Ivrel @ 3200.00,
//   IP phone licence 32 ×2 @ 320.50 = 641.00, IP phone licence 64: no price,
//   recording licence 8 @ 150.00, external memory 256 MB @ 80.00,
//   Installation (per site) ×4 @ 300.00 = 1200.00, Phone (per IP phone) ×130 @ 59.90 = 7787.00,
//   Project management (per project) @ 500.00;
//   subtotal 18258.00, discount 7.5 % 1369.35, tax 21 % of 16888.65 = 3546.62 (3546.6165
//   rounded half up), total 20435.27, without 1 item.
namespace QuoteFixture {

inline CPriceList List() {
    CPriceList list;
    list.strCurrency = "EUR";
    list.prices[{EQuoteItem::Model, 4}] = {145000, "TR-EL", "Elvar unit"};
    list.prices[{EQuoteItem::Model, 6}] = {180000, "TR-GU", ""};
    list.prices[{EQuoteItem::Model, 8}] = {320000, "TR-IV", ""};
    list.prices[{EQuoteItem::IpPhoneLicence, 32}] = {32050, "LIC-IP32", ""};
    list.prices[{EQuoteItem::RecordingLicence, 8}] = {15000, "LIC-REC8", ""};
    list.prices[{EQuoteItem::ExternalMemory, 1}] = {8000, "MEM-256", ""};
    list.own.push_back({"Installation", EQuotePer::Site, {30000, "SRV-INST", ""}});
    list.own.push_back({"Phone", EQuotePer::IpPhone, {5990, "PH-1", ""}});
    list.own.push_back({"Project management", EQuotePer::Project, {50000, "", ""}});
    return list;
}

inline CQuoteSite Site(int32_t nProduct, int32_t nIpKey, int32_t nRecKey, int32_t nMemory,
                       int32_t nIpPhones, int32_t nAnalogPhones) {
    CQuoteSite site;
    site.bQuoted = true;
    site.sold = {nProduct, 0, nIpKey, nRecKey, nMemory};
    site.nIpPhones = nIpPhones;
    site.nAnalogPhones = nAnalogPhones;
    return site;
}

inline std::vector<CQuoteSite> Sites() {
    return {Site(8, 32, 8, 1, 60, 4), Site(4, 32, 0, 0, 20, 2), Site(4, 0, 0, 0, 10, 0),
            Site(6, 64, 0, 0, 40, 6)};
}

inline CQuoteTerms Terms() {
    return {750, 2100};
}

} // namespace QuoteFixture
