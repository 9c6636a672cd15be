#pragma once

#include "io/SiteInput.h"
#include "model/Catalogue.h"
#include "model/ModelFit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The nine models' verdicts for each site, written as JSON, CSV or text for scripts and
// people. Output is appended to a string the caller flushes as it likes, so any number of
// sites streams through in bounded memory.
//
// JSON: {"format": "orvane-calc-fit", "version": 1, "sites": [one object a line]} with each
// site {"site", "requirement": {ip_phones … external_memory_mb}, ["margin_percent",]
// "smallest": name or null, ["smallest_with_margin",] "models": [nine, catalogue order:
// {"model", "fits", ["fits_with_margin",] "keys": {"ip_phones", "recording"} or null,
// "exceeds": [{"limit", "needed", "allowed"}]}], ["link": {...}]}; the call budget in calls,
// one decimal; "link" for a site with a WAN link (io/LinkOutput.h).

enum class EFitFormat { Json, Csv, Text };

inline constexpr const char* kFitFormatName = "orvane-calc-fit";
inline constexpr int32_t kFitFormatVersion = 1;

// A site against the nine models, today and (when a margin applies) with the margin.
struct CSiteFit {
    std::array<CModelFit, kProductCount> fits;
    int32_t nSmallest = -1;
    int32_t nMarginPercent = -1; // -1: no margin applies
    std::array<CModelFit, kProductCount> fitsWithMargin;
    int32_t nSmallestWithMargin = -1;
    // The site's WAN link, where it has one: today and with the margin.
    std::optional<CLinkVerdict> link;
    std::optional<CLinkVerdict> linkWithMargin;
};

// nMarginPercent -1: the site's own margin where it has one (a sizing file's), else none.
// A margin of 0 is none.
CSiteFit FitSite(const CSiteInput& site, int32_t nMarginPercent);

// The key amounts of a fit: false when no key of the model is enough.
bool KeyAmountsOf(const CModelFit& fit, const CMix& mix, int32_t* pIpPhones, int32_t* pRecording);

// The limit's name in the output ("call_budget").
const char* LimitName(ELimit limit);

class CFitWriter {
public:
    CFitWriter(EFitFormat format, int32_t nMarginPercent)
        : m_format(format), m_nMarginPercent(nMarginPercent) {}

    void Begin(std::string& out);
    void Site(std::string& out, const CSiteInput& site);
    void End(std::string& out);

private:
    void SiteJson(std::string& out, const CSiteInput& site, const CSiteFit& fit);
    void SiteCsv(std::string& out, const CSiteInput& site, const CSiteFit& fit);
    void SiteText(std::string& out, const CSiteInput& site, const CSiteFit& fit);

    EFitFormat m_format;
    int32_t m_nMarginPercent;
    bool m_bFirst = true;
};
