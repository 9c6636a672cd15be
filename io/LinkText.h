#pragma once

#include "model/SiteLink.h"

#include <string>

// What a link figure counts and what the link's verdict says, in English (0) or Spanish (1),
// as UTF-8: built here from the parts the model returns, for the command line and the
// window alike. Numbers use the language's decimal mark.

// "87.2 kbit/s each way: G.711, 20 ms, IPv4, Ethernet header and FCS, without preamble and
// gap"; with voice activity detection the average follows. call must be valid.
std::string LinkCountsText(const CLinkStack& stack, const CCallBandwidth& call, int nLanguage);
void AppendLinkCounts(std::string& out, const CLinkStack& stack, const CCallBandwidth& call,
                      int nLanguage);

// "fits: 9 calls need 281 of 288 kbit/s" or "misses by 53 kbit/s: 11 calls need 341 of 288
// kbit/s", each direction named where their speeds differ. verdict must be valid.
std::string LinkVerdictText(const CLinkVerdict& verdict, int nLanguage);
void AppendLinkVerdict(std::string& out, const CLinkVerdict& verdict, int nLanguage);

// kbit/s with one decimal, in the language's decimal mark.
std::string KbpsText(double dKbps, int nLanguage);
