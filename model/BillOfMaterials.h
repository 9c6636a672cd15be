#pragma once

#include "model/Catalogue.h"
#include "model/Project.h"
#include "model/Requirement.h"
#include "model/SiteFigures.h"
#include "model/SiteLink.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a project's sites take to quote from: per site the configuration it is sold and its
// link's verdict, and the totals. The totals grow by one entry only for a site no model
// carries or whose link misses; everything else is counts.

// What a site takes to a quote: the configuration it is sold where the bill quotes one (a
// model carries the site, or the user chose the model anyway) and its phones, which the own
// lines per phone count.
struct CQuoteSite {
    bool bQuoted = false;
    CConfiguration sold;
    int32_t nIpPhones = 0;
    int32_t nAnalogPhones = 0;
    bool operator==(const CQuoteSite&) const = default;
};

struct CSiteBill {
    std::string strSite; // UTF-8, as the site is named
    CSiteRole role;
    // Some model carries the site's requirement today (for a hub: its trunk calls with the
    // breakout included).
    bool bCarried = false;
    // The configuration the site is sold: the user's choice, else the answer's model and
    // licences, else (no model carries it) the nearest model.
    CConfiguration configuration;
    bool bChosen = false;
    int32_t nNearest = -1; // where no model carries it
    // The fullest budget of that configuration (on the grown requirement where a margin
    // applies) and its use in whole percent by PercentOf; -1 for a configuration without a
    // model, or a budget that allows nothing but is used.
    bool bFullest = false;
    CBudget fullest{};
    int32_t nFullestPercent = -1;
    // The site's WAN link (a hub's judged on its pooled figures): its verdict today, where
    // the link can be judged.
    bool bLink = false;
    std::optional<CLinkVerdict> link;
    bool LinkMisses() const { return link && !link->bFits; }
    // Its users, phones, channels and uplink, for the project's table.
    CSiteFigures figures;
    // What it takes to a quote (QuoteSiteOf its result).
    CQuoteSite quote;
    bool operator==(const CSiteBill&) const = default;
};

struct CBillNotCarried {
    std::string strSite;
    int32_t nNearest = -1;
    bool operator==(const CBillNotCarried&) const = default;
};

struct CBillLinkMissing {
    std::string strSite;
    double dShortfallKbps = 0.0;
    std::optional<CLinkVerdict> link; // none where the link cannot be judged
    bool operator==(const CBillLinkMissing&) const = default;
};

struct CBillTotals {
    int64_t nSites = 0;
    // Sites sold each model, in catalogue order; a site no model carries is counted here only
    // where its model was chosen, and is among notCarried in any case.
    std::array<int64_t, kProductCount> sitesPerModel{};
    // Licence size (the amount it adds) → how many sites take it; licences of 0 (none) are not
    // counted. Of the same sites as sitesPerModel.
    std::map<int32_t, int64_t> ipPhoneLicences;
    std::map<int32_t, int64_t> g729Licences;
    std::map<int32_t, int64_t> recordingLicences;
    // External memory size (an index of kExternalMemoryKB, above 0) → sites.
    std::map<int32_t, int64_t> externalMemory;
    std::vector<CBillNotCarried> notCarried; // in the sites' order
    std::vector<CBillLinkMissing> linksMissing;
    int64_t nLinks = 0; // sites with a link judged

    void Add(const CSiteBill& site);
    bool operator==(const CBillTotals&) const = default;
};
