#pragma once

#include "io/LabelLanguage.h"

#include "model/SiteResult.h"

#include <QString>
#include <QStringList>

// What is said of one sized site, the same in the window's answer line, the summary, the
// report and the command line's text: every view asks here rather than composing its own.
namespace SiteWords {

// The answer's sentence with the link's verdict after it where the site has a link judged:
// the link is one more verdict of the site, so a site whose uplink misses never reads as
// carried.
QString Answer(const CSiteResult& site, ELanguage language);

// The link's lines where it has a verdict: what it carries ("WAN link: fits: …; carries 9
// calls at 75 % of 384 kbit/s up"), the verdict at the margin where one applies, what the
// need is made of (a stream a part, adding up to the total) and what one call counts.
QStringList LinkLines(const CSiteResult& site, ELanguage language);

// Where the site's own trunk and WAN calls come from (typed, the traffic, call records and
// the choice taken), and what the call records said of them: a hub's own calls, before its
// branches' breakout (which its hub lines add).
QString CallSources(const CSiteResult& site, ELanguage language);
QString RecordsTrace(const CSiteResult& site, ELanguage language);

// The users the configuration sold holds ("Elvar carries up to 61 users like these: 21
// more."), or, where the user gave the site's traffic, why there is no such figure; empty
// otherwise.
QString Users(const CSiteResult& site, ELanguage language);

// A table cell: "fits (9 calls)", "misses by 67.2 kbit/s (3 calls and 1 fax)".
QString LinkCell(const CLinkVerdict& verdict, ELanguage language);

// The fullest budget of the configuration sold, named: "trunk channels 88 %"; empty without
// a model.
QString Fullest(const CSiteBill& bill, ELanguage language);

} // namespace SiteWords
