#include "core/NetworkStar.h"

#include "core/NetworkStarTexts.h"
#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "io/BilingualTextQt.h"
#include "io/LinkText.h"
#include "io/SafeTextQt.h"

using namespace NetworkStarTexts;

namespace {

QString Kbps(double dKbps, int nLanguage) {
    return QString::fromStdString(KbpsText(dKbps, nLanguage));
}

EStarLink LinkKind(const CSiteBill& bill) {
    if (!bill.bLink) {
        return EStarLink::NoLink;
    }
    if (!bill.link) {
        return EStarLink::NotJudged;
    }
    return bill.link->bFits ? EStarLink::Fits : EStarLink::Misses;
}

QString VerdictWords(const CSiteBill& bill, int nLanguage) {
    switch (LinkKind(bill)) {
    case EStarLink::Fits:
        return Tr(kFits, nLanguage);
    case EStarLink::Misses:
        return Tr(kMissesBy, nLanguage)
            .arg(QString::fromStdString(LinkShortfallText(*bill.link, nLanguage)));
    case EStarLink::NotJudged:
        return Tr(kNotJudged, nLanguage);
    case EStarLink::NoLink:
        break;
    }
    return Tr(kNoLink, nLanguage);
}

// A branch's link: the calls it carries and the kbit/s they need up, where it is judged.
QString LinkFigures(const CSiteBill& bill, int nLanguage) {
    if (bill.link) {
        return Tr(kLinkFigures.For(bill.link->nCalls), nLanguage)
            .arg(bill.link->nCalls)
            .arg(Kbps(bill.link->up.dNeededKbps, nLanguage));
    }
    return Tr(kWanCalls.For(bill.figures.nWanCalls), nLanguage).arg(bill.figures.nWanCalls);
}

QString HubTrunk(const CHubFigures& hub, int nLanguage) {
    return hub.nTrunkCalls < 0 ? Tr(kTrunkBeyond, nLanguage)
                               : Tr(kTrunk.For(hub.nTrunkCalls), nLanguage).arg(hub.nTrunkCalls);
}

QString HubUplink(const CSiteBill& bill, const CHubFigures& hub, int nLanguage) {
    if (hub.nUplinkCalls < 0) {
        return Tr(kUplinkBeyond, nLanguage);
    }
    const QString verdict = VerdictWords(bill, nLanguage);
    if (bill.link) {
        return Tr(kUplink.For(bill.link->nCalls), nLanguage)
            .arg(QString::number(bill.link->nCalls), Kbps(bill.link->up.dNeededKbps, nLanguage),
                 verdict);
    }
    return Tr(kUplinkNoFigures.For(hub.nUplinkCalls), nLanguage)
        .arg(QString::number(hub.nUplinkCalls), verdict);
}

} // namespace

QStringList CNetworkStar::Lines() const {
    QStringList lines;
    if (!bHub) {
        return lines;
    }
    lines << overview << hubLine << branchLines;
    if (!more.isEmpty()) {
        lines << more;
    }
    return lines;
}

CStarBuilder::CStarBuilder(int nLanguage) : m_nLanguage(nLanguage) {
    m_star.title = Tr(kTitle, nLanguage);
    for (size_t i = 0; i < kStarLinkKinds; ++i) {
        m_star.legend[i] = Tr(kLegend[i], nLanguage);
    }
}

void CStarBuilder::Add(const CSiteBill& bill, const CHubFigures* pHub, const QString& name) {
    ++m_nSite;
    const bool bHub = pHub != nullptr && pHub->bHub;
    if (!bHub && m_star.branches.size() >= kStarBranches) {
        return;
    }
    const int n = m_nLanguage;
    CStarNode node;
    node.name = SafeText::Escaped(!name.isEmpty()         ? name
                                  : !bill.strSite.empty() ? QString::fromStdString(bill.strSite)
                                                          : Tr(kSiteN, n).arg(m_nSite));
    node.eLink = LinkKind(bill);
    node.verdict = VerdictWords(bill, n);
    node.bCarried = bill.bCarried;
    if (bHub) {
        node.figures = ProjectRow(bill, true, n).cells.value(ProjectContentTexts::kModelColumn);
        m_star.bHub = true;
        m_star.hub = node;
        m_star.hubTrunk = HubTrunk(*pHub, n);
        m_star.hubUplink = HubUplink(bill, *pHub, n);
        m_star.hubLine =
            Tr(kHubLine, n).arg(node.name, node.figures, m_star.hubTrunk, m_star.hubUplink);
        return;
    }
    node.figures = LinkFigures(bill, n);
    m_star.branchLines << Tr(kBranchLine, n).arg(node.name, node.figures, node.verdict);
    m_star.branches.push_back(std::move(node));
}

CNetworkStar CStarBuilder::Star(int64_t nBranches) const {
    CNetworkStar star = m_star;
    if (!star.bHub) {
        return star;
    }
    star.overview = Tr(kOverview.For(nBranches), m_nLanguage).arg(star.hub.name).arg(nBranches);
    const int64_t nMore = nBranches - static_cast<int64_t>(star.branches.size());
    if (nMore > 0) {
        star.more = Tr(kMore.For(nMore), m_nLanguage).arg(nMore);
    }
    return star;
}
