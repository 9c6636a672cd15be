#pragma once

#include "io/BilingualText.h"

// The words of the network's drawing in both label languages (UTF-8; %1, %2 … filled in).
namespace NetworkStarTexts {

using Text = CBilingualText;

extern const Text kTitle;
extern const Text kSiteN;               // %1 the site's place
extern const CCountedText kLinkFigures; // %1 calls, %2 kbit/s
extern const CCountedText kWanCalls;    // %1 WAN calls (no link judged)
extern const Text kFits;
extern const Text kMissesBy; // %1 kbit/s
extern const Text kNotJudged;
extern const Text kNoLink;
extern const CCountedText kTrunk; // %1 calls
extern const Text kTrunkBeyond;
extern const CCountedText kUplink;          // %1 calls, %2 kbit/s, %3 verdict
extern const CCountedText kUplinkNoFigures; // %1 calls, %2 verdict (no link judged)
extern const Text kUplinkBeyond;
extern const CCountedText kMore; // %1 branches left to the table
extern const Text kLegend[4];    // by EStarLink
// The lines said to a screen reader.
extern const CCountedText kOverview; // %1 the hub, %2 branches
extern const Text kHubLine;          // %1 name, %2 model, %3 trunk, %4 uplink
extern const Text kBranchLine;       // %1 name, %2 figures, %3 verdict

} // namespace NetworkStarTexts
