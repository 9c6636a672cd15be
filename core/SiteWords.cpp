#include "core/SiteWords.h"

#include "core/CallSourceWords.h"
#include "core/LinkVerdict.h"
#include "core/RecordsTraceWords.h"
#include "core/Verdict.h"
#include "core/WhatFitsWords.h"
#include "io/LinkText.h"

namespace SiteWords {

QString Answer(const CSiteResult& site, int nLanguage) {
    QString answer = Verdict::Sentence(site.e, site.answer, nLanguage);
    const CLinkVerdicts& link = site.link;
    if (link.today && link.today->problem == ELinkProblem::None) {
        answer +=
            LinkVerdict::AfterAnswer(*link.today, link.withMargin ? &*link.withMargin : nullptr,
                                     site.e.nMarginPercent, nLanguage);
    }
    if (site.users.why == EUsersHeldWhy::Held) {
        const QString users = WhatFitsWords::Users(site, nLanguage);
        if (!users.isEmpty()) {
            answer += u' ' + users;
        }
    }
    return answer;
}

QStringList LinkLines(const CSiteResult& site, int nLanguage) {
    QStringList lines;
    const CLinkVerdicts& link = site.link;
    if (!link.today || link.today->problem != ELinkProblem::None) {
        return lines;
    }
    const CLinkVerdict& v = *link.today;
    lines << LinkVerdict::Line(site.shownLink, v, nLanguage);
    const QString needed = WhatFitsWords::Needed(v, site.shownLink, nLanguage);
    if (!needed.isEmpty()) {
        lines << needed;
    }
    const QString streams = WhatFitsWords::Streams(v, nLanguage);
    if (!streams.isEmpty()) {
        lines << streams;
    }
    if (link.withMargin && link.withMargin->problem == ELinkProblem::None) {
        lines << LinkVerdict::WithMargin(site.e.nMarginPercent, *link.withMargin, nLanguage);
    }
    // The parts only where there is more than one: a single stream's is the verdict's figure.
    if (v.rows.size() > 1) {
        lines << QString::fromStdString(LinkStreamsText(v, nLanguage));
    }
    lines << LinkVerdict::PerCall(site.shownLink, v, nLanguage);
    return lines;
}

namespace {

// The site's own request: a hub's trunk calls without the breakout.
CSizingRequest OwnRequest(const CSiteResult& site) {
    CSizingRequest own = site.request;
    if (site.bHub) {
        own.requirement.nTrunkCalls = site.hub.nOwnTrunkCalls;
    }
    return own;
}

} // namespace

QString CallSources(const CSiteResult& site, int nLanguage) {
    return CallSourceWords::Sources(OwnRequest(site), nLanguage);
}

QString RecordsTrace(const CSiteResult& site, int nLanguage) {
    return RecordsTraceWords::Trace(OwnRequest(site), nLanguage);
}

QString Users(const CSiteResult& site, int nLanguage) {
    if (site.users.why != EUsersHeldWhy::Held && !site.request.bTrafficEntered) {
        return {};
    }
    return WhatFitsWords::Users(site, nLanguage);
}

QString LinkCell(const CLinkVerdict& verdict, int nLanguage) {
    std::string out;
    AppendLinkVerdictShort(out, verdict, nLanguage);
    return QString::fromStdString(out);
}

QString Fullest(const CSiteBill& bill, int nLanguage) {
    return bill.bFullest ? Verdict::Fullest(bill.fullest, nLanguage) : QString();
}

} // namespace SiteWords
