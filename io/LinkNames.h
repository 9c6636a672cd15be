#pragma once

#include "model/LinkFields.h"
#include "model/SiteLink.h"

#include <string>
#include <string_view>

// The names a site's link is written with in CSV columns, sizing files and the fit output,
// so that scripts can rely on them. Reading ignores ASCII case.

// The names of the codecs calls are sent with (io/CodecTexts.h); CodecName names T.38 too.
bool CodecFromName(std::string_view name, ECodec* pCodec);
const char* CodecName(ECodec codec);

// ip, ethernet (header + FCS), ethernet-vlan (+ 802.1Q), ethernet-wire (+ preamble and gap),
// ppp, mlppp, frame-relay, atm-llc, atm-vcmux: sets the stack's link and Ethernet parts.
bool LinkLayerFromName(std::string_view name, CLinkStack* pStack);
// The name of the stack's link; Ethernet parts no name stands for are written as "ethernet"
// (a sizing file keeps the parts beside it, CSV output the bytes).
const char* LinkLayerName(const CLinkStack& stack);
// Whether the stack's Ethernet parts are exactly those LinkLayerName's name stands for.
bool LinkLayerNameIsExact(const CLinkStack& stack);

// none, gre, ipsec-3des, ipsec-aes-cbc, ipsec-aes-gcm, gre-ipsec-3des, gre-ipsec-aes-cbc,
// gre-ipsec-aes-gcm, wireguard: sets the stack's tunnel and cipher.
bool TunnelFromName(std::string_view name, CLinkStack* pStack);
const char* TunnelName(const CLinkStack& stack);

// The names each takes, ", "-separated, for messages and help.
std::string CodecNames();
std::string LinkLayerNames();
std::string TunnelNames();

// The same for a field of the link's table by its value: reading a name into the stack,
// the stack's name, the names it takes (nothing for a field that is not a name).
bool LinkNameOf(ELinkValue value, std::string_view name, CLinkStack* pStack);
const char* LinkNameFor(ELinkValue value, const CLinkStack& stack);
std::string LinkNamesOf(ELinkValue value);

// Where a link's problem is, as a CSV column and a sizing file's field below "link"
// ("ptime_ms"), and what is allowed there, in English: either a range ("0–4", bRange true)
// or a reason the problem texts translate.
struct CLinkProblemPlace {
    const char* field;
    const char* allowed;
    bool bRange;
};
CLinkProblemPlace LinkProblemPlace(ELinkProblem problem);
