#include "core/ProjectWords.h"
#include "io/BilingualTextQt.h"

#include "core/LinkVerdict.h"
#include "core/ProjectWordsTexts.h"
#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "io/LinkText.h"
#include "io/SafeText.h"
#include "io/SizingFile.h"

#include <cmath>

using namespace ProjectWordsTexts;

namespace {

QString Grade(double dGrade, int nLanguage) {
    return TrafficWords::Percent(dGrade, nLanguage);
}

// A site's name is data: escaped, it stays on its line.
QString Site(const std::string& strSite) {
    return QString::fromStdString(SafeText::Escaped(strSite));
}

} // namespace

namespace ProjectWords {

QString Kbps(double dKbps, int nLanguage) {
    return LinkVerdict::Speed(std::round(dKbps * 10.0) / 10.0, nLanguage);
}

QString Role(const CSiteRole& role, int nLanguage) {
    return role.eRole == ESiteRole::Hub
               ? Tr(kRoleHub, nLanguage)
               : Tr(kRoleBranch, nLanguage)
                     .arg(TrafficWords::Percent(role.dBreakoutShare, nLanguage));
}

QString HubTrunk(const CHubFigures& f, const CTrafficInput& hub, int nLanguage) {
    if (f.nTrunkCalls < 0) {
        return Tr(kHubTrunkBeyond, nLanguage);
    }
    const QString model = TrafficWords::ModelWithReason(f.trunkModel, hub.dRecall, nLanguage);
    QString text =
        f.bTrunkTyped
            ? Tr(kHubTrunkTyped, nLanguage)
                  .arg(QString::number(f.nOwnTrunkCalls),
                       Verdict::Erlangs(f.dBreakoutErlangs, nLanguage),
                       QString::number(f.nTrunkCalls), Grade(hub.dGrade, nLanguage), model)
            : Tr(kHubTrunkDerived, nLanguage)
                  .arg(Verdict::Erlangs(f.dOwnTrunkErlangs, nLanguage),
                       Verdict::Erlangs(f.dBreakoutErlangs, nLanguage),
                       QString::number(f.nTrunkCalls), Grade(hub.dGrade, nLanguage), model);
    if (f.nBreakoutTypedCalls > 0) {
        text += Tr(kBreakoutTypedCalls.For(f.nBreakoutTypedCalls), nLanguage)
                    .arg(f.nBreakoutTypedCalls);
    }
    return text;
}

QString HubUplink(const CHubFigures& f, const CTrafficInput& hub, int nLanguage) {
    if (f.nUplinkCalls < 0) {
        return Tr(kHubUplinkBeyond, nLanguage);
    }
    const int64_t nSeparateDerived = f.nSeparateCalls - f.nUplinkTypedCalls;
    QString text = Tr(kHubUplink, nLanguage)
                       .arg(Verdict::Erlangs(f.dUplinkErlangs, nLanguage),
                            QString::number(f.nUplinkPooledCalls),
                            QString::number(std::max<int64_t>(nSeparateDerived, 0)),
                            Grade(hub.dGrade, nLanguage),
                            TrafficWords::ModelWithReason(f.uplinkModel, hub.dRecall, nLanguage));
    if (f.nUplinkTypedCalls > 0) {
        text += Tr(kUplinkTypedCalls.For(f.nUplinkTypedCalls), nLanguage).arg(f.nUplinkTypedCalls);
    }
    if (f.bStream) {
        text += Tr(f.bOnlyHubStream ? kUplinkHubStream : kUplinkPerCall, nLanguage)
                    .arg(Kbps(f.call.dPeakKbps, nLanguage));
    }
    return text;
}

QStringList BillLines(const CBillTotals& t, int nLanguage, size_t nMostNamed) {
    // "a; b; c" and, beyond nMostNamed, how many more.
    const auto named = [&](const auto& sites, const Text& list, auto&& one) {
        QStringList parts;
        for (size_t i = 0; i < sites.size() && i < nMostNamed; ++i) {
            parts << one(sites[i]);
        }
        QString text = Tr(list, nLanguage).arg(parts.join(Tr(kListSeparator, nLanguage)));
        if (sites.size() > nMostNamed) {
            const auto nMore = static_cast<long long>(sites.size() - nMostNamed);
            text += Tr(kBillMoreSites.For(nMore), nLanguage).arg(nMore);
        }
        return text;
    };
    QStringList lines;
    const std::pair<const CCountedText*, const std::map<int32_t, int64_t>*> kLicences[] = {
        {&kBillIpPhoneLicence, &t.ipPhoneLicences},
        {&kBillG729Licence, &t.g729Licences},
        {&kBillRecordingLicence, &t.recordingLicences}};
    for (const auto& [text, counts] : kLicences) {
        for (const auto& [nSize, nSites] : *counts) {
            lines << Tr(text->For(nSites), nLanguage).arg(nSize).arg(nSites);
        }
    }
    if (lines.isEmpty()) {
        lines << Tr(kBillNoLicence, nLanguage);
    }
    for (const auto& [nIndex, nSites] : t.externalMemory) {
        lines << Tr(kBillMemory.For(nSites), nLanguage).arg(ExternalMemoryMB(nIndex)).arg(nSites);
    }
    if (!t.notCarried.empty()) {
        lines << named(t.notCarried, kBillNotCarried, [&](const CBillNotCarried& site) {
            return Tr(kBillNearest, nLanguage)
                .arg(Site(site.strSite),
                     site.nNearest >= 0 ? Verdict::ModelName(site.nNearest) : QStringLiteral("—"));
        });
    }
    if (!t.linksMissing.empty()) {
        lines << named(t.linksMissing, kBillLinksMissing, [&](const CBillLinkMissing& site) {
            return Tr(kBillShortBy, nLanguage)
                .arg(Site(site.strSite),
                     site.link ? QString::fromStdString(LinkShortfallText(*site.link, nLanguage))
                               : Kbps(site.dShortfallKbps, nLanguage));
        });
    }
    if (t.notCarried.empty() && t.linksMissing.empty()) {
        lines << Tr(kBillAllCarried, nLanguage);
    }
    return lines;
}

} // namespace ProjectWords
