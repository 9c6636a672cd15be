#pragma once

#include "io/BilingualText.h"

#include <array>

// The WAN link tab's texts in the form's two languages (UTF-8); its fields' captions are the
// link's own (io/LinkFieldTexts.h). "&" marks an access key (none clashes within the tab, its
// captions included, nor with what stays in sight around it); %1, %2 ... are filled in by
// the tab.
namespace LinkTabTexts {

using Text = CBilingualText;

extern const Text kTab;
extern const Text kTabHint;
extern const Text kHasLink;
extern const Text kDownlinkHint;
extern const Text kResultsName;

// The lists: what each entry shows, and the name io/LinkNames reads for it. The codecs'
// captions are io/CodecTexts'.
struct CNamedEntry {
    const char* name; // as a CSV column or a sizing file writes it
    Text text;
};
extern const std::array<CNamedEntry, 9> kLayers;
extern const std::array<CNamedEntry, 9> kTunnels;
extern const std::array<Text, 3> kCrtpBytes; // none, 2 bytes, 4 bytes
extern const Text kIntervalMs;               // %1 milliseconds

// The results, each a line.
extern const Text kNeeded; // %1 needed up, %2 allowed up, %3 needed down, %4 allowed down
extern const Text kUse;    // %1 % of the uplink, %2 % of the downlink
extern const Text kOff;    // while the site has no link
extern const Text kNoUplink;
extern const Text kNoDownlink;
extern const Text kInvalid; // %1 the setting (as a file names it)
// Why a choice is not offered, as the control's tooltip.
extern const Text kCrtpWhy;
extern const Text kNatTWhy;

} // namespace LinkTabTexts
