/*
 * Turns a site's link verdict and user figures into the sentences and table cells that say what
 * would make it fit, in one label language. Each public function reads a finished result
 * (CLinkVerdict, CSiteResult or CUsersHeld) and picks a text from WhatFitsTexts by the case it
 * meets. It then fills the markers with QString::arg, formatting speeds the way the link's own
 * texts do. An empty string means nothing to say. The appended texts carry their own leading '; '
 * or ': ', so callers can join the pieces directly.
 */
#include "core/WhatFitsWords.h"

#include "core/LinkVerdict.h"
#include "core/Verdict.h"
#include "core/WhatFitsTexts.h"
#include "io/BilingualTextQt.h"
#include "io/LinkText.h"
#include "model/Catalogue.h"

#include <cmath>

using namespace WhatFitsTexts;

namespace WhatFitsWords {

namespace {

// A speed to 0.1 kbit/s (the needed figures are whole tenths), as typed in the link's fields.
QString Kbps(double d, ELanguage language) {
    return LinkVerdict::Speed(d, language);
}

// A per-call figure as the link's texts write it ("45.3").
QString PerCall(double d, ELanguage language) {
    return QString::fromStdString(KbpsText(d, language));
}

// Empty when the product number finds no catalogue row, which Users takes as no model to name.
QString ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row != nullptr
               ? QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()))
               : QString();
}

// The budgets a configuration is sold by, by their names; other limits are said by the model's
// verdict.
bool IsBudget(ELimit limit) {
    // Only these limits have a budget name for kUsersNextLimit; for any other, Users falls back to
    // the link sentence or a plain full stop.
    switch (limit) {
    case ELimit::ExtensionPool:
    case ELimit::IpPhones:
    case ELimit::FxsPorts:
    case ELimit::CallBudget:
    case ELimit::TrunkChannels:
    case ELimit::FaxSessions:
    case ELimit::AaCalls:
    case ELimit::VmSessions:
    case ELimit::RecordingSessions:
    case ELimit::G729Channels:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Needed(const CLinkVerdict& v, const CSiteLink& link, ELanguage language) {
    // Zero means nothing to carry, a negative value means no speed suffices, and a positive one is
    // the speed in kbit/s.
    if (v.dNeededUpKbps == 0.0) {
        return {};
    }
    if (v.dNeededUpKbps < 0.0) {
        return Tr(kNeededNoSpeed, language);
    }
    // The voice share is a fraction, so 0.75 becomes '75', rounded to the nearest whole percent.
    const QString share = QString::number(std::lround(link.dVoiceShare * 100.0));
    // A common speed of zero or less means the need lies above every common speed.
    if (v.nCommonKbps <= 0) {
        return Tr(kNeededUncommon, language).arg(Kbps(v.dNeededUpKbps, language), share);
    }
    return Tr(kNeeded, language)
        .arg(Kbps(v.dNeededUpKbps, language), share, QString::number(v.nCommonKbps));
}

QString AfterMiss(const CLinkVerdict& v, ELanguage language) {
    // Also empty when the need is zero or negative, since there is then no speed to name.
    if (v.bFits || v.dNeededUpKbps <= 0.0) {
        return {};
    }
    if (v.nCommonKbps <= 0) {
        return Tr(kAfterMissUncommon, language).arg(Kbps(v.dNeededUpKbps, language));
    }
    return Tr(kAfterMiss, language)
        .arg(Kbps(v.dNeededUpKbps, language), QString::number(v.nCommonKbps));
}

QString Stream(const CStreamThatFits& s, ELanguage language) {
    // Any nonzero compressed-RTP byte count picks the compressed wording.
    const CCountedText& text = s.stack.nCrtpBytes != 0 ? kStreamCrtp : kStream;
    std::string codec;
    AppendCodecName(codec, s.stack, language);
    return Tr(text.For(s.nCallsCarried), language)
        .arg(QString::fromStdString(codec), QString::number(s.stack.nIntervalMs),
             PerCall(s.per.dPeakKbps, language), QString::number(s.nCallsCarried));
}

QString Streams(const CLinkVerdict& v, ELanguage language) {
    // Nothing to list when the link fits or the site has no calls.
    if (v.bFits || v.nCalls == 0) {
        return {};
    }
    if (v.streamsThatFit.empty()) {
        return Tr(kStreamsNone, language);
    }
    QStringList parts;
    for (const CStreamThatFits& s : v.streamsThatFit) {
        parts << Stream(s, language);
    }
    return Tr(kStreams, language).arg(parts.join(Tr(kStreamSeparator, language)));
}

QString Users(const CSiteResult& site, ELanguage language) {
    const CUsersHeld& u = site.users;
    switch (u.why) {
    case EUsersHeldWhy::Held:
        break;
    case EUsersHeldWhy::TypedCalls:
        return Tr(kUsersTyped, language);
    case EUsersHeldWhy::RecordsCalls:
        return Tr(kUsersRecords, language);
    case EUsersHeldWhy::TrafficInvalid:
        return Tr(kUsersInvalid, language);
    }
    const QString model = ModelName(site.sold.nProduct);
    // No line when the model is unknown, or when the site was not chosen and its answer names no
    // product.
    if (model.isEmpty() || (!site.bChosen && site.answer.nProduct < 0)) {
        return {};
    }
    // A negative figure means not even one user fits the sold model.
    if (u.nSoldMost < 0) {
        return Tr(kUsersNone, language).arg(model);
    }
    // Reaching the cap means the search stopped there, so the figure is a floor and reads 'at
    // least'.
    const CCountedText& head = u.nSoldMost == u.nCap ? kUsersAtLeast : kUsersUpTo;
    QString line = Tr(head.For(u.nSoldMost), language).arg(model, QString::number(u.nSoldMost));
    // The sign of the difference from today picks more, fewer or no more; fewer gets the absolute
    // value, so -3 reads '3 fewer than today'.
    const int32_t more = u.MoreUsers();
    if (more > 0) {
        line += Tr(kUsersMore.For(more), language).arg(more);
    } else if (more < 0) {
        line += Tr(kUsersFewer.For(-more), language).arg(-more);
    } else {
        line += Tr(kUsersNoMore, language);
    }
    // A budget limit is named before the link; a non-budget limit with no link limit ends the line
    // with a plain full stop.
    if (u.bSoldNextLimit && IsBudget(u.soldNextLimit)) {
        line += Tr(kUsersNextLimit, language).arg(Verdict::BudgetName(u.soldNextLimit, language));
    } else if (u.bSoldNextLink) {
        line += Tr(kUsersNextLink, language);
    } else {
        line += u'.';
    }
    return line;
}

QString MostUsersCell(const CUsersHeld& u, int32_t nProduct, ELanguage language) {
    // Guards the index into nMost: a product outside 0 to kProductCount-1, or a site without a
    // users figure, gives an empty cell.
    if (u.why != EUsersHeldWhy::Held || nProduct < 0 || nProduct >= kProductCount) {
        return {};
    }
    const int32_t n = u.nMost[static_cast<size_t>(nProduct)];
    if (n < 0) {
        return Tr(kMostUsersNone, language);
    }
    // The same cap rule as Users: a figure equal to nCap shows as the greater-or-equal sign and n.
    return n == u.nCap ? Tr(kMostUsersAtLeast, language).arg(n) : QString::number(n);
}

QString MostUsersHeading(ELanguage language) {
    return Tr(kMostUsersHeading, language);
}

} // namespace WhatFitsWords
