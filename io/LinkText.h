#pragma once

#include "io/LabelLanguage.h"

#include "model/SiteLink.h"

#include <cstdint>
#include <string>
#include <vector>

// What a link figure counts and what the link's verdict says, in English (0) or Spanish (1),
// as UTF-8: built here from the parts the model returns, for the command line and the
// window alike. Numbers use the language's decimal mark.

// "87.2 kbit/s each way: G.711, 20 ms, IPv4, Ethernet header and FCS, without preamble and
// gap"; with voice activity detection the average follows. call must be valid.
// The codec's name as the link's texts say it: "G.711", "Opus 32 kbit/s", "fax".
void AppendCodecName(std::string& out, const CLinkStack& stack, ELanguage language);
std::string LinkCountsText(const CLinkStack& stack, const CCallBandwidth& call, ELanguage language);
void AppendLinkCounts(std::string& out, const CLinkStack& stack, const CCallBandwidth& call,
                      ELanguage language);

// "fits: 9 calls need 281 of 288 kbit/s" or "misses by 53 kbit/s: 11 calls need 341 of 288
// kbit/s", each direction named where their speeds differ. verdict must be valid.
std::string LinkVerdictText(const CLinkVerdict& verdict, ELanguage language);
void AppendLinkVerdict(std::string& out, const CLinkVerdict& verdict, ELanguage language);

// The verdict in a table's cell: "fits (9 calls)", "misses by 67.2 kbit/s (3 calls and 1
// fax)", its figure as LinkVerdictText shows it. verdict must be valid.
void AppendLinkVerdictShort(std::string& out, const CLinkVerdict& verdict, ELanguage language);
// What the need is made of, a stream a part: "Made of: 9 WAN calls at 112.8 kbit/s (1015.2),
// 23 SIP trunk calls at 87.2 kbit/s (2005.6) and 2 fax at 37.6 kbit/s (75.2): 3096.0 kbit/s
// each way." The parts shown add up to the total shown. Empty without calls or fax.
std::string LinkStreamsText(const CLinkVerdict& verdict, ELanguage language);
// How far the link misses, as its verdict's text shows it ("76.8", "77"): the difference of
// the figures shown. verdict must be valid.
std::string LinkShortfallText(const CLinkVerdict& verdict, ELanguage language);
// The rows' figures in tenths of a kbit/s, rounded so that they add up to the total's.
std::vector<int64_t> StreamTenths(const CLinkVerdict& verdict);
// kbit/s with one decimal, in the language's decimal mark.
std::string KbpsText(double dKbps, ELanguage language);
// The stream's codec as people write it ("G.729", "Opus 32 kbit/s").
std::string CodecText(const CLinkStack& stack, ELanguage language);
