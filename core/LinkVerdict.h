#pragma once

#include "io/LabelLanguage.h"

#include "model/RequirementFit.h"
#include "model/SiteLink.h"

#include <QString>

#include <optional>

// The one way of saying a site's WAN link around io/LinkText's figures, in either label
// language: the sizing window, the summary, the report and the command line all call these,
// so the same link reads the same everywhere. Every verdict passed must be valid (no problem).
namespace LinkVerdict {

// After the answer's sentence: " WAN link: fits: 9 calls need 281 of 288 kbit/s."; where the
// link carries today's calls but not the grown ones (pGrown, at nMarginPercent), that too:
// " WAN link: fits: …; at +25 %: misses by 53 kbit/s: …."
QString AfterAnswer(const CLinkVerdict& today, const CLinkVerdict* pGrown, int32_t nMarginPercent,
                    ELanguage language);

// "WAN link: fits: …; carries 9 calls at 75 % of 384 kbit/s up[, 512 kbit/s down]".
QString Line(const CSiteLink& link, const CLinkVerdict& today, ELanguage language);

// "WAN link at +25 %: misses by …".
QString WithMargin(int32_t nMarginPercent, const CLinkVerdict& grown, ELanguage language);

// "Per call: 87.2 kbit/s each way: G.711, 20 ms, …".
QString PerCall(const CSiteLink& link, const CLinkVerdict& today, ELanguage language);

// A speed as given (384, 2048, 1536.5), with the language's decimal mark.
QString Speed(double dKbps, ELanguage language);

} // namespace LinkVerdict
