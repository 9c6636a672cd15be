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

QString Kbps(double d, int nLanguage) {
    return LinkVerdict::Speed(d, nLanguage);
}

QString ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row != nullptr
               ? QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()))
               : QString();
}

// The budgets a configuration is sold by, by their names; other limits are said by the model's
// verdict.
bool IsBudget(ELimit limit) {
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

QString Needed(const CLinkVerdict& v, const CSiteLink& link, int nLanguage) {
    if (v.dNeededUpKbps == 0.0) {
        return {};
    }
    if (v.dNeededUpKbps < 0.0) {
        return Tr(kNeededNoSpeed, nLanguage);
    }
    const QString share = QString::number(std::lround(link.dVoiceShare * 100.0));
    if (v.nCommonKbps <= 0) {
        return Tr(kNeededUncommon, nLanguage).arg(Kbps(v.dNeededUpKbps, nLanguage), share);
    }
    return Tr(kNeeded, nLanguage)
        .arg(Kbps(v.dNeededUpKbps, nLanguage), share, QString::number(v.nCommonKbps));
}

QString AfterMiss(const CLinkVerdict& v, int nLanguage) {
    if (v.bFits || v.dNeededUpKbps <= 0.0) {
        return {};
    }
    if (v.nCommonKbps <= 0) {
        return Tr(kAfterMissUncommon, nLanguage).arg(Kbps(v.dNeededUpKbps, nLanguage));
    }
    return Tr(kAfterMiss, nLanguage)
        .arg(Kbps(v.dNeededUpKbps, nLanguage), QString::number(v.nCommonKbps));
}

QString Stream(const CStreamThatFits& s, int nLanguage) {
    const CCountedText& text = s.stack.nCrtpBytes != 0 ? kStreamCrtp : kStream;
    std::string codec;
    AppendCodecName(codec, s.stack, nLanguage);
    return Tr(text.For(s.nCallsCarried), nLanguage)
        .arg(QString::fromStdString(codec), QString::number(s.stack.nIntervalMs),
             Kbps(s.per.dPeakKbps, nLanguage), QString::number(s.nCallsCarried));
}

QString Streams(const CLinkVerdict& v, int nLanguage) {
    if (v.bFits || v.nCalls == 0) {
        return {};
    }
    if (v.streamsThatFit.empty()) {
        return Tr(kStreamsNone, nLanguage);
    }
    QStringList parts;
    for (const CStreamThatFits& s : v.streamsThatFit) {
        parts << Stream(s, nLanguage);
    }
    return Tr(kStreams, nLanguage).arg(parts.join(Tr(kStreamSeparator, nLanguage)));
}

QString Users(const CSiteResult& site, int nLanguage) {
    const CUsersHeld& u = site.users;
    switch (u.why) {
    case EUsersHeldWhy::Held:
        break;
    case EUsersHeldWhy::TypedCalls:
        return Tr(kUsersTyped, nLanguage);
    case EUsersHeldWhy::RecordsCalls:
        return Tr(kUsersRecords, nLanguage);
    case EUsersHeldWhy::TrafficInvalid:
        return Tr(kUsersInvalid, nLanguage);
    }
    const QString model = ModelName(site.sold.nProduct);
    if (model.isEmpty() || (!site.bChosen && site.answer.nProduct < 0)) {
        return {};
    }
    if (u.nSoldMost < 0) {
        return Tr(kUsersNone, nLanguage).arg(model);
    }
    const CCountedText& head = u.nSoldMost == u.nCap ? kUsersAtLeast : kUsersUpTo;
    QString line = Tr(head.For(u.nSoldMost), nLanguage).arg(model, QString::number(u.nSoldMost));
    const int32_t more = u.MoreUsers();
    if (more > 0) {
        line += Tr(kUsersMore.For(more), nLanguage).arg(more);
    } else if (more < 0) {
        line += Tr(kUsersFewer.For(-more), nLanguage).arg(-more);
    } else {
        line += Tr(kUsersNoMore, nLanguage);
    }
    if (u.bSoldNextLimit && IsBudget(u.soldNextLimit)) {
        line += Tr(kUsersNextLimit, nLanguage).arg(Verdict::BudgetName(u.soldNextLimit, nLanguage));
    } else if (u.bSoldNextLink) {
        line += Tr(kUsersNextLink, nLanguage);
    } else {
        line += u'.';
    }
    return line;
}

QString MostUsersCell(const CUsersHeld& u, int32_t nProduct, int nLanguage) {
    if (u.why != EUsersHeldWhy::Held || nProduct < 0 || nProduct >= kProductCount) {
        return {};
    }
    const int32_t n = u.nMost[static_cast<size_t>(nProduct)];
    if (n < 0) {
        return Tr(kMostUsersNone, nLanguage);
    }
    return n == u.nCap ? Tr(kMostUsersAtLeast, nLanguage).arg(n) : QString::number(n);
}

QString MostUsersHeading(int nLanguage) {
    return Tr(kMostUsersHeading, nLanguage);
}

} // namespace WhatFitsWords
