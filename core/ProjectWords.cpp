/*
 * Builds the sentences ProjectWords says about a project's hub and bill of materials. Each one
 * fills a ProjectWordsTexts template through QString::arg, translated into the chosen language.
 * Erlang figures come from Verdict, percentages and loss models from TrafficWords, and kbit/s from
 * LinkVerdict. Site names are escaped before they go in.
 */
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

QString Grade(double dGrade, ELanguage language) {
    return TrafficWords::Percent(dGrade, language);
}

// A site's name is data: escaped, it stays on its line.
QString Site(const std::string& strSite) {
    // SafeText escapes the name before it becomes an argument.
    return QString::fromStdString(SafeText::Escaped(strSite));
}

} // namespace

namespace ProjectWords {

QString Kbps(double dKbps, ELanguage language) {
    // Rounded to a tenth before formatting, e.g. 12.34 gives 12.3.
    return LinkVerdict::Speed(std::round(dKbps * 10.0) / 10.0, language);
}

QString Role(const CSiteRole& role, ELanguage language) {
    return role.eRole == ESiteRole::Hub
               ? Tr(kRoleHub, language)
               : Tr(kRoleBranch, language)
                     .arg(TrafficWords::Percent(role.dBreakoutShare, language));
}

QString HubTrunk(const CHubFigures& f, const CTrafficInput& hub, ELanguage language) {
    // A negative call count marks traffic beyond the loss model, so the sentence says that and
    // gives no figures.
    if (f.nTrunkCalls < 0) {
        return Tr(kHubTrunkBeyond, language);
    }
    const QString model = TrafficWords::ModelWithReason(f.trunkModel, hub.dRecall, language);
    // Typed trunks give the hub's own call count; derived ones give its own Erlangs. The other
    // four arguments are the same in both.
    QString text =
        f.bTrunkTyped
            ? Tr(kHubTrunkTyped, language)
                  .arg(QString::number(f.nOwnTrunkCalls),
                       Verdict::Erlangs(f.dBreakoutErlangs, language),
                       QString::number(f.nTrunkCalls), Grade(hub.dGrade, language), model)
            : Tr(kHubTrunkDerived, language)
                  .arg(Verdict::Erlangs(f.dOwnTrunkErlangs, language),
                       Verdict::Erlangs(f.dBreakoutErlangs, language),
                       QString::number(f.nTrunkCalls), Grade(hub.dGrade, language), model);
    // Added only when branches typed calls, with the wording chosen by their count.
    if (f.nBreakoutTypedCalls > 0) {
        text +=
            Tr(kBreakoutTypedCalls.For(f.nBreakoutTypedCalls), language).arg(f.nBreakoutTypedCalls);
    }
    return text;
}

QString HubUplink(const CHubFigures& f, const CTrafficInput& hub, ELanguage language) {
    if (f.nUplinkCalls < 0) {
        return Tr(kHubUplinkBeyond, language);
    }
    // Calls the branches would need on their own, less the typed ones and floored at 0, e.g. 12 -
    // 3 gives 9.
    const int64_t nSeparateDerived = f.nSeparateCalls - f.nUplinkTypedCalls;
    QString text = Tr(kHubUplink, language)
                       .arg(Verdict::Erlangs(f.dUplinkErlangs, language),
                            QString::number(f.nUplinkPooledCalls),
                            QString::number(std::max<int64_t>(nSeparateDerived, 0)),
                            Grade(hub.dGrade, language),
                            TrafficWords::ModelWithReason(f.uplinkModel, hub.dRecall, language));
    if (f.nUplinkTypedCalls > 0) {
        text += Tr(kUplinkTypedCalls.For(f.nUplinkTypedCalls), language).arg(f.nUplinkTypedCalls);
    }
    // With a stream, the per-call figure is the hub's own when only the hub has one, else the
    // largest branch stream.
    if (f.bStream) {
        text += Tr(f.bOnlyHubStream ? kUplinkHubStream : kUplinkPerCall, language)
                    .arg(Kbps(f.call.dPeakKbps, language));
    }
    return text;
}

QStringList BillLines(const CBillTotals& t, ELanguage language, size_t nMostNamed) {
    // "a; b; c" and, beyond nMostNamed, how many more.
    const auto named = [&](const auto& sites, const Text& list, auto&& one) {
        QStringList parts;
        for (size_t i = 0; i < sites.size() && i < nMostNamed; ++i) {
            parts << one(sites[i]);
        }
        QString text = Tr(list, language).arg(parts.join(Tr(kListSeparator, language)));
        if (sites.size() > nMostNamed) {
            const auto nMore = static_cast<long long>(sites.size() - nMostNamed);
            text += Tr(kBillMoreSites.For(nMore), language).arg(nMore);
        }
        return text;
    };
    QStringList lines;
    const std::pair<const CCountedText*, const std::map<int32_t, int64_t>*> kLicences[] = {
        {&kBillIpPhoneLicence, &t.ipPhoneLicences},
        {&kBillG729Licence, &t.g729Licences},
        {&kBillRecordingLicence, &t.recordingLicences}};
    for (const auto& [text, counts] : kLicences) {
        // One line per licence size; std::map gives ascending sizes.
        for (const auto& [nSize, nSites] : *counts) {
            lines << Tr(text->For(nSites), language).arg(nSize).arg(nSites);
        }
    }
    // The no-licence line depends only on the three licence maps; memory lines come after and do
    // not count.
    if (lines.isEmpty()) {
        lines << Tr(kBillNoLicence, language);
    }
    for (const auto& [nIndex, nSites] : t.externalMemory) {
        lines << Tr(kBillMemory.For(nSites), language).arg(ExternalMemoryMB(nIndex)).arg(nSites);
    }
    if (!t.notCarried.empty()) {
        lines << named(t.notCarried, kBillNotCarried, [&](const CBillNotCarried& site) {
            return Tr(kBillNearest, language)
                .arg(Site(site.strSite),
                     site.nNearest >= 0 ? Verdict::ModelName(site.nNearest) : QStringLiteral("—"));
        });
    }
    if (!t.linksMissing.empty()) {
        lines << named(t.linksMissing, kBillLinksMissing, [&](const CBillLinkMissing& site) {
            return Tr(kBillShortBy, language)
                .arg(Site(site.strSite),
                     site.link ? QString::fromStdString(LinkShortfallText(*site.link, language))
                               : Kbps(site.dShortfallKbps, language));
        });
    }
    // Added only when both lists are empty.
    if (t.notCarried.empty() && t.linksMissing.empty()) {
        lines << Tr(kBillAllCarried, language);
    }
    return lines;
}

} // namespace ProjectWords
