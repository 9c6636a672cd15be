/*
 * Turns a sized project into the text of its page. ProjectFrame gives the titles, the who-lines,
 * the notes and the overview. ProjectRow builds one table row per site bill from small cell
 * helpers, and ProjectTotals and ProjectHubLines give the closing lines. ProjectStar feeds the
 * bills to CStarBuilder. ProjectContent puts all of these together, taking the hub from
 * sizing.nHub only when that index is valid for the project.
 */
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

// Without a hub every site reads "on its own", whatever role it holds. With a hub, every site that
// is not the hub is a branch, shown with its breakout share.
QString RoleCell(const CSiteRole& role, bool bProject, ELanguage language) {
    if (!bProject) {
        return Tr(kRoleAlone, language);
    }
    return role.eRole == ESiteRole::Hub
               ? Tr(kRoleHub, language)
               : Tr(kRoleBranch, language)
                     .arg(TrafficWords::Percent(role.dBreakoutShare, language));
}

QString ModelCell(const CSiteBill& site, ELanguage language) {
    // A site neither carried nor chosen names its nearest model, or a dash when nNearest is
    // negative. A chosen site shows its configured model marked "(chosen)", even when no model
    // carries it.
    if (!site.bCarried && !site.bChosen) {
        return Tr(kNoModel, language)
            .arg(site.nNearest >= 0 ? Verdict::ModelName(site.nNearest) : QStringLiteral("—"));
    }
    const QString name = Verdict::ModelName(site.configuration.nProduct);
    return site.bChosen ? Tr(kChosenMark, language).arg(name) : name;
}

QString LicencesCell(const CSiteBill& site, ELanguage language) {
    // The nearest model is named, not sold: the totals count no licence for it either.
    if (!site.bCarried && !site.bChosen) {
        return Tr(kNoLicenceNotCarried, language);
    }
    const CConfiguration& c = site.configuration;
    // External memory, when the index maps to more than 0 MB, is added after the licence keys with
    // a comma. If there are no keys, it stands alone, as in "512 MB external memory".
    QString keys = Verdict::Keys(c.nProduct, c.nIpPhonesKey, c.nRecordingKey, language, c.nG729Key);
    const int32_t nMemory = ExternalMemoryMB(c.nExternalMemoryIndex);
    if (nMemory > 0) {
        const QString memory = Tr(kMemory, language).arg(nMemory);
        keys = keys.isEmpty() ? memory : keys + QStringLiteral(", ") + memory;
    }
    // "none" is shown only when there are neither keys nor memory.
    return keys.isEmpty() ? Tr(kNoLicence, language) : keys;
}

QString UsersCell(const CSiteFigures& f, ELanguage language) {
    // The user count is shown only when it was derived from traffic; otherwise only the phones are
    // given.
    if (!f.bUsersFromTraffic) {
        return Tr(kPhones, language).arg(f.nIpPhones).arg(f.nAnalogPhones);
    }
    return Tr(kUsersPhones.For(f.nUsers), language)
        .arg(f.nUsers)
        .arg(f.nIpPhones)
        .arg(f.nAnalogPhones);
}

QString Calls(int32_t nCalls, ELanguage language) {
    // A negative count means calls beyond the loss model's range.
    return nCalls < 0 ? Tr(kBeyondRange, language) : QString::number(nCalls);
}

QString UplinkCell(const CSiteFigures& f, ELanguage language) {
    if (!f.bLink) {
        return Tr(kNoLink, language);
    }
    return Tr(kUplink, language)
        .arg(QString::fromStdString(KbpsText(f.dUplinkKbps, language)),
             QString::fromStdString(CodecText(f.stream, language)));
}

QString LinkCell(const CSiteBill& site, ELanguage language) {
    // There are three cases: no link given, a link with no judged figures, and a judged link
    // described by SiteWords.
    if (!site.bLink) {
        return Tr(kNoLink, language);
    }
    // A link that cannot be judged neither fits nor falls short of anything.
    return site.link ? SiteWords::LinkCell(*site.link, language) : Tr(kLinkNotJudged, language);
}

} // namespace

QStringList ProjectHeaders(ELanguage language) {
    QStringList headers;
    // The headers follow kHeaders, whose order is EProjectColumn's, so a row's cells line up with
    // them by index.
    for (const CBilingualText& header : kHeaders) {
        headers << Tr(header, language);
    }
    return headers;
}

CProjectRow ProjectRow(const CSiteBill& site, bool bProject, ELanguage language) {
    CProjectRow row;
    // A site is marked as the hub only when the project has a hub.
    row.bHub = bProject && site.role.eRole == ESiteRole::Hub;
    row.bCarried = site.bCarried;
    row.bLinkMisses = site.LinkMisses();
    const CSiteFigures& f = site.figures;
    // The cells must follow EProjectColumn's order, because other code reads a cell by its column,
    // as CStarBuilder reads kModelColumn. The fullest-budget cell is a dash unless the site is the
    // fullest.
    row.cells
        << OneLine(site.strSite) << RoleCell(site.role, bProject, language)
        << UsersCell(f, language)
        << Tr(kChannels, language).arg(Calls(f.nTrunkCalls, language), Calls(f.nWanCalls, language))
        << UplinkCell(f, language) << ModelCell(site, language) << LicencesCell(site, language)
        << LinkCell(site, language)
        << (site.bFullest ? SiteWords::Fullest(site, language) : QStringLiteral("—"));
    return row;
}

QStringList ProjectTotals(const CBillTotals& totals, ELanguage language) {
    QStringList lines;
    // There is one line per model that has at least one site, in model index order. Then come the
    // bill's lines, each list naming at most kTotalsNamed sites.
    for (int32_t n = 0; n < kProductCount; ++n) {
        const int64_t nSites = totals.sitesPerModel[static_cast<size_t>(n)];
        if (nSites > 0) {
            lines << Tr(kModelSites.For(nSites), language).arg(Verdict::ModelName(n)).arg(nSites);
        }
    }
    lines << ProjectWords::BillLines(totals, language, kTotalsNamed);
    return lines;
}

QStringList ProjectHubLines(const CHubFigures& hub, const CTrafficInput& hubTraffic,
                            const CSiteBill& hubBill, ELanguage language) {
    QStringList lines{ProjectWords::HubTrunk(hub, hubTraffic, language),
                      ProjectWords::HubUplink(hub, hubTraffic, language)};
    // The hub's link gets one of three lines: none given, figures not judged yet, or the verdict
    // followed by what its need is made of when that text is not empty.
    if (!hubBill.bLink) {
        lines << Tr(kHubNoLink, language);
    } else if (!hubBill.link) {
        lines << Tr(kHubLinkNotJudged, language);
    } else {
        // Its verdict, and what the need is made of: the rows add up to it.
        lines << Tr(kHubLink, language)
                     .arg(QString::fromStdString(LinkVerdictText(*hubBill.link, language)));
        const std::string streams = LinkStreamsText(*hubBill.link, language);
        if (!streams.empty()) {
            lines << QString::fromStdString(streams);
        }
    }
    return lines;
}

CProjectContent ProjectFrame(const CProjectInfo& info, int64_t nSites, const std::string& strHub,
                             int64_t nBranches, ELanguage language) {
    CProjectContent c;
    c.title = Tr(ProjectContentTexts::kTitle, language);
    for (const CProjectField& field : kProjectFields) {
        // Only fields marked bFromSite and filled in are listed; field.text is a member pointer
        // into info.
        if (field.bFromSite && !(info.*field.text).empty()) {
            c.who << SiteFieldLine(field.field, info.*field.text, language);
        }
    }
    // Each line of the notes is escaped, and the lines are joined with '\n' into the one notes
    // line.
    const QStringList notes = SafeText::EscapedLines(QString::fromStdString(info.strNotes));
    if (!notes.isEmpty()) {
        c.notes =
            Tr(SiteFieldTexts(ESiteField::Notes).line, language).arg(notes.join(QLatin1Char('\n')));
    }
    // Without a hub the overview says each site was sized on its own, and no hub title is set.
    if (strHub.empty()) {
        c.overview = Tr(kOverview.For(nSites), language).arg(nSites);
    } else {
        // The branch phrase starts with its own space and is empty with no branches. For example,
        // 4 sites with hub Lima gives "4 sites: the hub Lima and 3 branches.", and 1 site gives "1
        // site: the hub Lima.".
        const QString branches =
            nBranches == 1 ? Tr(kOneBranch, language) : Tr(kBranchCount, language).arg(nBranches);
        c.overview = Tr(kOverviewHub.For(nSites), language)
                         .arg(QString::number(nSites), OneLine(strHub),
                              nBranches > 0 ? branches : QString());
        c.hubTitle = Tr(kHubTitle, language).arg(OneLine(strHub));
    }
    c.sitesTitle = Tr(ProjectContentTexts::kSitesTitle, language);
    c.headers = ProjectHeaders(language);
    c.totalsTitle = Tr(kTotalsTitle, language);
    return c;
}

CNetworkStar ProjectStar(const CProjectSizing& sizing, ELanguage language,
                         const QStringList& names) {
    CStarBuilder builder(language);
    // The loop stops once the hub and kStarBranches branches are in. A hub that comes later in the
    // list is still reached, because Full needs the hub. Past the end of names, value gives an
    // empty name, so the bill's name is used.
    for (size_t i = 0; i < sizing.sites.size() && !builder.Full(); ++i) {
        builder.Add(sizing.sites[i], sizing.HubFiguresFor(i), names.value(qsizetype(i)));
    }
    const auto nSites = static_cast<int64_t>(sizing.sites.size());
    // Every site but the hub counts as a branch. Without a hub the count is ignored, because Star
    // adds no overview then.
    return builder.Star(nSites > 0 ? nSites - 1 : 0);
}

CProjectContent ProjectContent(const CProject& project, const CProjectSizing& sizing,
                               ELanguage language) {
    // The hub is taken only when nHub is a valid index into project.sites.
    const bool bHub = sizing.nHub >= 0 && static_cast<size_t>(sizing.nHub) < project.sites.size();
    const auto nSites = static_cast<int64_t>(project.sites.size());
    const CSizingRequest* pHub =
        bHub ? &project.sites[static_cast<size_t>(sizing.nHub)].request : nullptr;
    // The frame's hub name is the hub request's strSite, and every other site counts as a branch.
    CProjectContent c = ProjectFrame(project.info, nSites, pHub != nullptr ? pHub->strSite : "",
                                     bHub ? nSites - 1 : 0, language);
    c.rows.reserve(sizing.sites.size());
    for (const CSiteBill& site : sizing.sites) {
        c.rows.push_back(ProjectRow(site, bHub, language));
    }
    c.totals = ProjectTotals(sizing.totals, language);
    // No view names are passed, so the star names the sites as their bills do.
    c.star = ProjectStar(sizing, language);
    // The hub lines also need the hub's line of the bill, so the index is checked against
    // sizing.sites too.
    if (pHub != nullptr && static_cast<size_t>(sizing.nHub) < sizing.sites.size()) {
        c.hub = ProjectHubLines(sizing.hub, pHub->traffic,
                                sizing.sites[static_cast<size_t>(sizing.nHub)], language);
    }
    return c;
}
