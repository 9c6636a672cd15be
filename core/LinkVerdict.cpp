/*
 * Builds a WAN link's sentences from the LinkVerdictTexts templates, around the verdict from
 * LinkVerdictText and the per-call figures from LinkCountsText. Any verdict that misses gets the
 * remedy from WhatFitsWords::AfterMiss appended. Speeds come from JsonText's number writer, with
 * the decimal point swapped for the language's mark.
 */
#include "core/LinkVerdict.h"
#include "io/BilingualTextQt.h"

#include "core/LinkVerdictTexts.h"
#include "core/VerdictTexts.h"
#include "core/WhatFitsWords.h"
#include "io/JsonText.h"
#include "io/LinkText.h"

#include <cmath>

using namespace LinkVerdictTexts;

namespace {

QString Verdict(const CLinkVerdict& v, ELanguage language) {
    return QString::fromStdString(LinkVerdictText(v, language));
}

// A verdict that misses says what would carry it.
QString VerdictAndRemedy(const CLinkVerdict& v, ELanguage language) {
    return Verdict(v, language) + WhatFitsWords::AfterMiss(v, language);
}

} // namespace

namespace LinkVerdict {

QString Speed(double dKbps, ELanguage language) {
    std::string text;
    JsonText::AppendDouble(text, dKbps);
    // Every '.' the writer puts out becomes the language's decimal mark.
    return QString::fromStdString(text).replace(u'.', Tr(VerdictTexts::kDecimalPoint, language));
}

QString AfterAnswer(const CLinkVerdict& today, const CLinkVerdict* pGrown, int32_t nMarginPercent,
                    ELanguage language) {
    // Both verdicts are said only when today's fits and the grown one misses. Otherwise only
    // today's verdict is said, with its remedy if it misses.
    if (today.bFits && pGrown != nullptr && !pGrown->bFits) {
        return Tr(kAfterAnswerGrown, language)
            .arg(Verdict(today, language), QString::number(nMarginPercent),
                 VerdictAndRemedy(*pGrown, language));
    }
    return Tr(kAfterAnswer, language).arg(VerdictAndRemedy(today, language));
}

QString Line(const CSiteLink& link, const CLinkVerdict& today, ELanguage language) {
    // The voice share is rounded to a whole percent: 0.75 gives "75".
    const QString share = QString::number(std::lround(link.dVoiceShare * 100.0));
    const QString up = Speed(link.dUplinkKbps, language);
    QString line = Tr(kLink, language).arg(Verdict(today, language));
    // One call has its own template with the count written in, so it reads "1 call".
    line +=
        today.nCallsLinkCarries == 1
            ? Tr(kLinkCarriesOne, language).arg(share, up)
            : Tr(kLinkCarries, language).arg(QString::number(today.nCallsLinkCarries), share, up);
    // An exact comparison: the downlink is added only when its figure differs from the uplink's at
    // all.
    if (link.dDownlinkKbps != link.dUplinkKbps) {
        line += Tr(kLinkDown, language).arg(Speed(link.dDownlinkKbps, language));
    }
    return line;
}

QString WithMargin(int32_t nMarginPercent, const CLinkVerdict& grown, ELanguage language) {
    return Tr(kLinkWithMargin, language)
        .arg(QString::number(nMarginPercent), VerdictAndRemedy(grown, language));
}

QString PerCall(const CSiteLink& link, const CLinkVerdict& today, ELanguage language) {
    // Today's per-call figures are read against the link's stack.
    return Tr(kLinkPerCall, language)
        .arg(QString::fromStdString(LinkCountsText(link.stack, today.call, language)));
}

} // namespace LinkVerdict
