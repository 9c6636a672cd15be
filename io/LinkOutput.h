#pragma once

#include "io/LinkOutputColumns.h"
#include "model/SiteLink.h"

#include <string>

// A site's link in the fit output for scripts: its stack by the names the CSV columns take,
// the figures and the verdict, and what the per-call figure counts. Sites without a link
// write nothing (JSON) or empty cells (CSV). The text for people is app/FitText's.

// A bandwidth rounded to a thousandth of a kbit/s: exact enough for any script, without the
// last digits of a binary fraction.
void AppendKbps(std::string& out, double dKbps);

// ', "streams": [{"carries", "calls", "per_call_kbps", "kbps"}]': what the link's need is
// made of, a row per stream ("wan_calls", "sip_trunk_calls", "fax"); the rows add up to the
// need in each direction.
void AppendStreamsJson(std::string& out, const CLinkVerdict& verdict);
// The name a row's stream has in the output ("sip_trunk_calls").
const char* CarriesName(ELinkCarries eCarries);

// The streams that fit as one CSV cell: "g711/20:4 g729/20/crtp:25".
std::string StreamsThatFitCell(const CLinkVerdict& verdict);

// ', "link": {...}' for the JSON site object: the link's fields (model/LinkFields.h), then
// each column of kLinkOutputColumns; pWithMargin where a margin applies.
void AppendLinkJson(std::string& out, const CSiteLink& link, const CLinkVerdict& verdict,
                    const CLinkVerdict* pWithMargin);

// The link's cells after the CSV row's others, each with its leading comma; the header's
// names likewise.
inline constexpr const char* kLinkCsvHeader = kLinkCsvHeaderChars.data();
// link and verdict nullptr: a site without a link, an empty cell for each column.
void AppendLinkCsv(std::string& out, const CSiteLink* pLink, const CLinkVerdict* pVerdict,
                   const CLinkVerdict* pWithMargin);
