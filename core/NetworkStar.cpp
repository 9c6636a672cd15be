/*
 * Builds the network drawing's data in one label language. CStarBuilder takes the sites one at a
 * time in the project's order and turns each bill into a node with a name, a link kind, a verdict
 * and figures. The hub's node is kept apart with its trunk and uplink lines, while branches past
 * kStarBranches are dropped but still counted for the "Site n" names. Star copies what was
 * gathered and adds the overview and the count of branches left to the table, and Lines flattens a
 * star into one line each.
 */
#include "core/NetworkStar.h"

#include "core/NetworkStarTexts.h"
#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "io/BilingualTextQt.h"
#include "io/LinkText.h"
#include "io/SafeTextQt.h"

using namespace NetworkStarTexts;

namespace {

QString Kbps(double dKbps, ELanguage language) {
    return QString::fromStdString(KbpsText(dKbps, language));
}

// The order of the tests sets the kind: a bill with no link given is NoLink whatever else it
// holds; a link given without judged figures is NotJudged; only a judged link is split by bFits.
EStarLink LinkKind(const CSiteBill& bill) {
    if (!bill.bLink) {
        return EStarLink::NoLink;
    }
    if (!bill.link) {
        return EStarLink::NotJudged;
    }
    return bill.link->bFits ? EStarLink::Fits : EStarLink::Misses;
}

// Gives the same four cases in words. Misses fills kMissesBy with the shortfall text. NoLink
// breaks out to the return after the switch, which also answers any value outside the enum.
QString VerdictWords(const CSiteBill& bill, ELanguage language) {
    switch (LinkKind(bill)) {
    case EStarLink::Fits:
        return Tr(kFits, language);
    case EStarLink::Misses:
        return Tr(kMissesBy, language)
            .arg(QString::fromStdString(LinkShortfallText(*bill.link, language)));
    case EStarLink::NotJudged:
        return Tr(kNotJudged, language);
    case EStarLink::NoLink:
        break;
    }
    return Tr(kNoLink, language);
}

// A branch's link: the calls it carries and the kbit/s they need up, where it is judged.
QString LinkFigures(const CSiteBill& bill, ELanguage language) {
    // Without a judged link there are no kbit/s to show, so only the WAN calls from the bill's
    // figures are given.
    if (bill.link) {
        return Tr(kLinkFigures.For(bill.link->nCalls), language)
            .arg(bill.link->nCalls)
            .arg(Kbps(bill.link->up.dNeededKbps, language));
    }
    return Tr(kWanCalls.For(bill.figures.nWanCalls), language).arg(bill.figures.nWanCalls);
}

// A negative nTrunkCalls marks a count beyond range, which is said in words instead of as a
// number.
QString HubTrunk(const CHubFigures& hub, ELanguage language) {
    return hub.nTrunkCalls < 0 ? Tr(kTrunkBeyond, language)
                               : Tr(kTrunk.For(hub.nTrunkCalls), language).arg(hub.nTrunkCalls);
}

QString HubUplink(const CSiteBill& bill, const CHubFigures& hub, ELanguage language) {
    // Beyond range is tested first, so it wins even where a link is judged.
    if (hub.nUplinkCalls < 0) {
        return Tr(kUplinkBeyond, language);
    }
    const QString verdict = VerdictWords(bill, language);
    // A judged link's own calls and kbit/s are shown in place of the pooled nUplinkCalls, for
    // example "Uplink: 18 calls, 1,440.0 kbit/s: fits".
    if (bill.link) {
        return Tr(kUplink.For(bill.link->nCalls), language)
            .arg(QString::number(bill.link->nCalls), Kbps(bill.link->up.dNeededKbps, language),
                 verdict);
    }
    return Tr(kUplinkNoFigures.For(hub.nUplinkCalls), language)
        .arg(QString::number(hub.nUplinkCalls), verdict);
}

} // namespace

// A star without a hub has no lines. The "more" line comes last and only when some branches were
// not drawn.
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

// The title and the legend are fixed here, one legend entry per EStarLink value, indexed by the
// kind's position.
CStarBuilder::CStarBuilder(ELanguage language) : m_language(language) {
    m_star.title = Tr(kTitle, language);
    for (size_t i = 0; i < kStarLinkKinds; ++i) {
        m_star.legend[i] = Tr(kLegend[i], language);
    }
}

void CStarBuilder::Add(const CSiteBill& bill, const CHubFigures* pHub, const QString& name) {
    // The count goes up before any early return, so a dropped branch still takes its place: the
    // fifteenth site is named "Site 15" even if earlier sites were dropped.
    ++m_nSite;
    const bool bHub = pHub != nullptr && pHub->bHub;
    // The hub is never dropped; a branch past kStarBranches is counted and then ignored.
    if (!bHub && m_star.branches.size() >= kStarBranches) {
        return;
    }
    const ELanguage n = m_language;
    CStarNode node;
    // The name comes from the view's name, then the bill's site name, then "Site n". It is escaped
    // once here, and every line built from node.name carries the escaped form.
    node.name = SafeText::Escaped(!name.isEmpty()         ? name
                                  : !bill.strSite.empty() ? QString::fromStdString(bill.strSite)
                                                          : Tr(kSiteN, n).arg(m_nSite));
    node.eLink = LinkKind(bill);
    node.verdict = VerdictWords(bill, n);
    node.bCarried = bill.bCarried;
    if (bHub) {
        // The hub's figures are the model cell of its project row, not calls and kbit/s.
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
    // The branch's line is built as it is added, so branchLines and branches stay in the same
    // order and length.
    m_star.branchLines << Tr(kBranchLine, n).arg(node.name, node.figures, node.verdict);
    m_star.branches.push_back(std::move(node));
}

// Returns a copy, so the builder can still take sites. Without a hub, no overview or "more" line
// is added.
CNetworkStar CStarBuilder::Star(int64_t nBranches) const {
    CNetworkStar star = m_star;
    if (!star.bHub) {
        return star;
    }
    star.overview = Tr(kOverview.For(nBranches), m_language).arg(star.hub.name).arg(nBranches);
    // nBranches counts every branch, drawn or not. For example, 15 branches with 12 drawn gives
    // nMore 3, "3 more branches are in the table below.", and a count not above zero leaves "more"
    // empty.
    const int64_t nMore = nBranches - static_cast<int64_t>(star.branches.size());
    if (nMore > 0) {
        star.more = Tr(kMore.For(nMore), m_language).arg(nMore);
    }
    return star;
}
