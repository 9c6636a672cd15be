#pragma once

#include "io/BilingualText.h"

// The words around a WAN link's verdict (io/LinkText says the figures), in both label
// languages (UTF-8; %1, %2 … are filled in): one table for every place that says them.
namespace LinkVerdictTexts {

using Text = CBilingualText;

extern const Text kLink;             // %1 the link's verdict (io/LinkText)
extern const Text kLinkCarries;      // %1 calls, %2 % share, %3 uplink kbit/s
extern const Text kLinkCarriesOne;   // the same for one call: %1 % share, %2 uplink kbit/s
extern const Text kLinkDown;         // %1 downlink kbit/s, where it differs from the uplink
extern const Text kLinkWithMargin;   // %1 margin percent, %2 the grown link's verdict
extern const Text kLinkPerCall;      // %1 what the per-call figure counts (io/LinkText)
extern const Text kAfterAnswer;      // %1 the link's verdict, after the answer's sentence
extern const Text kAfterAnswerGrown; // %1 today's verdict, %2 margin, %3 the grown one's

} // namespace LinkVerdictTexts
