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

QString Verdict(const CLinkVerdict& v, int nLanguage) {
    return QString::fromStdString(LinkVerdictText(v, nLanguage));
}

// A verdict that misses says what would carry it.
QString VerdictAndRemedy(const CLinkVerdict& v, int nLanguage) {
    return Verdict(v, nLanguage) + WhatFitsWords::AfterMiss(v, nLanguage);
}

} // namespace

namespace LinkVerdict {

QString Speed(double dKbps, int nLanguage) {
    std::string text;
    JsonText::AppendDouble(text, dKbps);
    return QString::fromStdString(text).replace(u'.', Tr(VerdictTexts::kDecimalPoint, nLanguage));
}

QString AfterAnswer(const CLinkVerdict& today, const CLinkVerdict* pGrown, int32_t nMarginPercent,
                    int nLanguage) {
    if (today.bFits && pGrown != nullptr && !pGrown->bFits) {
        return Tr(kAfterAnswerGrown, nLanguage)
            .arg(Verdict(today, nLanguage), QString::number(nMarginPercent),
                 VerdictAndRemedy(*pGrown, nLanguage));
    }
    return Tr(kAfterAnswer, nLanguage).arg(VerdictAndRemedy(today, nLanguage));
}

QString Line(const CSiteLink& link, const CLinkVerdict& today, int nLanguage) {
    const QString share = QString::number(std::lround(link.dVoiceShare * 100.0));
    const QString up = Speed(link.dUplinkKbps, nLanguage);
    QString line = Tr(kLink, nLanguage).arg(Verdict(today, nLanguage));
    line +=
        today.nCallsLinkCarries == 1
            ? Tr(kLinkCarriesOne, nLanguage).arg(share, up)
            : Tr(kLinkCarries, nLanguage).arg(QString::number(today.nCallsLinkCarries), share, up);
    if (link.dDownlinkKbps != link.dUplinkKbps) {
        line += Tr(kLinkDown, nLanguage).arg(Speed(link.dDownlinkKbps, nLanguage));
    }
    return line;
}

QString WithMargin(int32_t nMarginPercent, const CLinkVerdict& grown, int nLanguage) {
    return Tr(kLinkWithMargin, nLanguage)
        .arg(QString::number(nMarginPercent), VerdictAndRemedy(grown, nLanguage));
}

QString PerCall(const CSiteLink& link, const CLinkVerdict& today, int nLanguage) {
    return Tr(kLinkPerCall, nLanguage)
        .arg(QString::fromStdString(LinkCountsText(link.stack, today.call, nLanguage)));
}

} // namespace LinkVerdict
