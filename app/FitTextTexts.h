#pragma once

#include "ui/common/BilingualText.h"

#include <array>

// The words of the command line's text and summary around the verdict's own (which come from
// ui/verdict), in both label languages (UTF-8; %1, %2 … are filled in).
namespace FitTextTexts {

using Text = CBilingualText;

extern const Text kSite;        // %1 site
extern const Text kRequirement; // %1 the requirement in words
extern const Text kNothing;     // a requirement of nothing
extern const Text kMemory;      // %1 MB
extern const Text kTraffic;     // %1 users, %2 E each, %3 % on the trunk, %4 % lost
// After kTraffic where the calls were derived from it: %1 E in all, %2 E trunk, %3 its model,
// %4 E WAN, %5 its model, %6 E internal.
extern const Text kCallsFromIt;
extern const Text kModels;         // heading of the nine models
extern const Text kTotals;         // %1 sites
extern const Text kTotalModel;     // %1 model, %2 sites
extern const Text kTotalNone;      // %1 sites
extern const Text kPercent;        // %1 a number
extern const Text kLink;           // %1 the link's verdict (io/LinkText)
extern const Text kLinkCarries;    // %1 calls, %2 % share, %3 uplink kbit/s
extern const Text kLinkCarriesOne; // the same for one call: %1 % share, %2 uplink kbit/s
extern const Text kLinkDown;       // %1 downlink kbit/s, where it differs from the uplink
extern const Text kLinkWithMargin; // %1 margin percent, %2 the grown link's verdict
extern const Text kLinkPerCall;    // %1 what the per-call figure counts (io/LinkText)
extern const Text kSummaryLink;    // %1 the link's verdict, after the summary's sentence

} // namespace FitTextTexts
