#include "core/ProjectContent.h"
#include "io/BilingualTextQt.h"

#include "core/ProjectContentTexts.h"
#include "core/ProjectWords.h"
#include "core/SiteWords.h"
#include "core/SummaryTexts.h"
#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "io/LinkText.h"
#include "io/SafeTextQt.h"
#include "io/SiteFieldTexts.h"
#include "io/SizingFile.h"

using namespace ProjectContentTexts;

namespace {

// A user's field is one line whatever it holds.
QString OneLine(const std::string& text) {
    return SafeText::Escaped(QString::fromStdString(text));
}

QString RoleCell(const CSiteRole& role, bool bProject, int nLanguage) {
    if (!bProject) {
        return Tr(kRoleAlone, nLanguage);
    }
    return role.eRole == ESiteRole::Hub
               ? Tr(kRoleHub, nLanguage)
               : Tr(kRoleBranch, nLanguage)
                     .arg(TrafficWords::Percent(role.dBreakoutShare, nLanguage));
}

QString ModelCell(const CSiteBill& site, int nLanguage) {
    if (!site.bCarried && !site.bChosen) {
        return Tr(kNoModel, nLanguage)
            .arg(site.nNearest >= 0 ? Verdict::ModelName(site.nNearest) : QStringLiteral("—"));
    }
    const QString name = Verdict::ModelName(site.configuration.nProduct);
    return site.bChosen ? Tr(kChosenMark, nLanguage).arg(name) : name;
}

QString LicencesCell(const CSiteBill& site, int nLanguage) {
    // The nearest model is named, not sold: the totals count no licence for it either.
    if (!site.bCarried && !site.bChosen) {
        return Tr(kNoLicenceNotCarried, nLanguage);
    }
    const CConfiguration& c = site.configuration;
    QString keys =
        Verdict::Keys(c.nProduct, c.nIpPhonesKey, c.nRecordingKey, nLanguage, c.nG729Key);
    const int32_t nMemory = ExternalMemoryMB(c.nExternalMemoryIndex);
    if (nMemory > 0) {
        const QString memory = Tr(kMemory, nLanguage).arg(nMemory);
        keys = keys.isEmpty() ? memory : keys + QStringLiteral(", ") + memory;
    }
    return keys.isEmpty() ? Tr(kNoLicence, nLanguage) : keys;
}

QString UsersCell(const CSiteFigures& f, int nLanguage) {
    if (!f.bUsersFromTraffic) {
        return Tr(kPhones, nLanguage).arg(f.nIpPhones).arg(f.nAnalogPhones);
    }
    return Tr(kUsersPhones.For(f.nUsers), nLanguage)
        .arg(f.nUsers)
        .arg(f.nIpPhones)
        .arg(f.nAnalogPhones);
}

QString Calls(int32_t nCalls, int nLanguage) {
    return nCalls < 0 ? Tr(kBeyondRange, nLanguage) : QString::number(nCalls);
}

QString UplinkCell(const CSiteFigures& f, int nLanguage) {
    if (!f.bLink) {
        return Tr(kNoLink, nLanguage);
    }
    return Tr(kUplink, nLanguage)
        .arg(QString::fromStdString(KbpsText(f.dUplinkKbps, nLanguage)),
             QString::fromStdString(CodecText(f.stream, nLanguage)));
}

QString LinkCell(const CSiteBill& site, int nLanguage) {
    if (!site.bLink) {
        return Tr(kNoLink, nLanguage);
    }
    // A link that cannot be judged neither fits nor falls short of anything.
    return site.link ? SiteWords::LinkCell(*site.link, nLanguage) : Tr(kLinkNotJudged, nLanguage);
}

} // namespace

QStringList ProjectHeaders(int nLanguage) {
    QStringList headers;
    for (const CBilingualText& header : kHeaders) {
        headers << Tr(header, nLanguage);
    }
    return headers;
}

CProjectRow ProjectRow(const CSiteBill& site, bool bProject, int nLanguage) {
    CProjectRow row;
    row.bHub = bProject && site.role.eRole == ESiteRole::Hub;
    row.bCarried = site.bCarried;
    row.bLinkMisses = site.LinkMisses();
    const CSiteFigures& f = site.figures;
    row.cells << OneLine(site.strSite) << RoleCell(site.role, bProject, nLanguage)
              << UsersCell(f, nLanguage)
              << Tr(kChannels, nLanguage)
                     .arg(Calls(f.nTrunkCalls, nLanguage), Calls(f.nWanCalls, nLanguage))
              << UplinkCell(f, nLanguage) << ModelCell(site, nLanguage)
              << LicencesCell(site, nLanguage) << LinkCell(site, nLanguage)
              << (site.bFullest ? SiteWords::Fullest(site, nLanguage) : QStringLiteral("—"));
    return row;
}

QStringList ProjectTotals(const CBillTotals& totals, int nLanguage) {
    QStringList lines;
    for (int32_t n = 0; n < kProductCount; ++n) {
        const int64_t nSites = totals.sitesPerModel[static_cast<size_t>(n)];
        if (nSites > 0) {
            lines << Tr(kModelSites.For(nSites), nLanguage).arg(Verdict::ModelName(n)).arg(nSites);
        }
    }
    lines << ProjectWords::BillLines(totals, nLanguage, kTotalsNamed);
    return lines;
}

QStringList ProjectHubLines(const CHubFigures& hub, const CTrafficInput& hubTraffic,
                            const CSiteBill& hubBill, int nLanguage) {
    QStringList lines{ProjectWords::HubTrunk(hub, hubTraffic, nLanguage),
                      ProjectWords::HubUplink(hub, hubTraffic, nLanguage)};
    if (!hubBill.bLink) {
        lines << Tr(kHubNoLink, nLanguage);
    } else if (!hubBill.link) {
        lines << Tr(kHubLinkNotJudged, nLanguage);
    } else {
        // Its verdict, and what the need is made of: the rows add up to it.
        lines << Tr(kHubLink, nLanguage)
                     .arg(QString::fromStdString(LinkVerdictText(*hubBill.link, nLanguage)));
        const std::string streams = LinkStreamsText(*hubBill.link, nLanguage);
        if (!streams.empty()) {
            lines << QString::fromStdString(streams);
        }
    }
    return lines;
}

CProjectContent ProjectFrame(const CProjectInfo& info, int64_t nSites, const std::string& strHub,
                             int64_t nBranches, int nLanguage) {
    CProjectContent c;
    c.title = Tr(ProjectContentTexts::kTitle, nLanguage);
    for (const CProjectField& field : kProjectFields) {
        if (field.bFromSite && !(info.*field.text).empty()) {
            c.who << SiteFieldLine(field.field, info.*field.text, nLanguage);
        }
    }
    const QStringList notes = SafeText::EscapedLines(QString::fromStdString(info.strNotes));
    if (!notes.isEmpty()) {
        c.notes = Tr(SiteFieldTexts(ESiteField::Notes).line, nLanguage)
                      .arg(notes.join(QLatin1Char('\n')));
    }
    if (strHub.empty()) {
        c.overview = Tr(kOverview.For(nSites), nLanguage).arg(nSites);
    } else {
        const QString branches =
            nBranches == 1 ? Tr(kOneBranch, nLanguage) : Tr(kBranchCount, nLanguage).arg(nBranches);
        c.overview = Tr(kOverviewHub.For(nSites), nLanguage)
                         .arg(QString::number(nSites), OneLine(strHub),
                              nBranches > 0 ? branches : QString());
        c.hubTitle = Tr(kHubTitle, nLanguage).arg(OneLine(strHub));
    }
    c.sitesTitle = Tr(ProjectContentTexts::kSitesTitle, nLanguage);
    c.headers = ProjectHeaders(nLanguage);
    c.totalsTitle = Tr(kTotalsTitle, nLanguage);
    return c;
}

CNetworkStar ProjectStar(const CProjectSizing& sizing, int nLanguage, const QStringList& names) {
    CStarBuilder builder(nLanguage);
    for (size_t i = 0; i < sizing.sites.size() && !builder.Full(); ++i) {
        builder.Add(sizing.sites[i], sizing.HubFiguresFor(i), names.value(qsizetype(i)));
    }
    const auto nSites = static_cast<int64_t>(sizing.sites.size());
    return builder.Star(nSites > 0 ? nSites - 1 : 0);
}

CProjectContent ProjectContent(const CProject& project, const CProjectSizing& sizing,
                               int nLanguage) {
    const bool bHub = sizing.nHub >= 0 && static_cast<size_t>(sizing.nHub) < project.sites.size();
    const auto nSites = static_cast<int64_t>(project.sites.size());
    const CSizingRequest* pHub =
        bHub ? &project.sites[static_cast<size_t>(sizing.nHub)].request : nullptr;
    CProjectContent c = ProjectFrame(project.info, nSites, pHub != nullptr ? pHub->strSite : "",
                                     bHub ? nSites - 1 : 0, nLanguage);
    c.rows.reserve(sizing.sites.size());
    for (const CSiteBill& site : sizing.sites) {
        c.rows.push_back(ProjectRow(site, bHub, nLanguage));
    }
    c.totals = ProjectTotals(sizing.totals, nLanguage);
    c.star = ProjectStar(sizing, nLanguage);
    if (pHub != nullptr && static_cast<size_t>(sizing.nHub) < sizing.sites.size()) {
        c.hub = ProjectHubLines(sizing.hub, pHub->traffic,
                                sizing.sites[static_cast<size_t>(sizing.nHub)], nLanguage);
    }
    return c;
}
