/*
 * Composes what is said of one sized site from the other word helpers. Answer joins the verdict
 * sentence with the link verdict and the users figure, and LinkLines lists the link's lines. The
 * remaining functions hand the site's request, verdict or bill to the matching helper. Link text
 * appears only when today's link verdict exists and reports no problem.
 */
#include "core/SiteWords.h"

#include "core/CallSourceWords.h"
#include "core/LinkVerdict.h"
#include "core/RecordsTraceWords.h"
#include "core/Verdict.h"
#include "core/WhatFitsWords.h"
#include "io/LinkText.h"

namespace SiteWords {

QString Answer(const CSiteResult& site, ELanguage language) {
    QString answer = Verdict::Sentence(site.e, site.answer, language);
    const CLinkVerdicts& link = site.link;
    // The link is appended only when it was judged without a problem; the margin verdict is passed
    // only where one exists, and null otherwise.
    if (link.today && link.today->problem == ELinkProblem::None) {
        answer +=
            LinkVerdict::AfterAnswer(*link.today, link.withMargin ? &*link.withMargin : nullptr,
                                     site.e.nMarginPercent, language);
    }
    // The users figure is added, after a space, only when users are held and the text is not
    // empty.
    if (site.users.why == EUsersHeldWhy::Held) {
        const QString users = WhatFitsWords::Users(site, language);
        if (!users.isEmpty()) {
            answer += u' ' + users;
        }
    }
    return answer;
}

QStringList LinkLines(const CSiteResult& site, ELanguage language) {
    QStringList lines;
    const CLinkVerdicts& link = site.link;
    if (!link.today || link.today->problem != ELinkProblem::None) {
        return lines;
    }
    const CLinkVerdict& v = *link.today;
    lines << LinkVerdict::Line(site.shownLink, v, language);
    const QString needed = WhatFitsWords::Needed(v, site.shownLink, language);
    if (!needed.isEmpty()) {
        lines << needed;
    }
    const QString streams = WhatFitsWords::Streams(v, language);
    if (!streams.isEmpty()) {
        lines << streams;
    }
    // The margin line appears only where the margin verdict also reports no problem.
    if (link.withMargin && link.withMargin->problem == ELinkProblem::None) {
        lines << LinkVerdict::WithMargin(site.e.nMarginPercent, *link.withMargin, language);
    }
    // The parts only where there is more than one: a single stream's is the verdict's figure.
    if (v.rows.size() > 1) {
        lines << QString::fromStdString(LinkStreamsText(v, language));
    }
    lines << LinkVerdict::PerCall(site.shownLink, v, language);
    return lines;
}

namespace {} // namespace

QString CallSources(const CSiteResult& site, ELanguage language) {
    // A hub passes its requirement's trunk calls; any other site passes -1.
    return CallSourceWords::Sources(site.ownRequest, language,
                                    site.bHub ? site.request.requirement.nTrunkCalls : -1);
}

QString RecordsTrace(const CSiteResult& site, ELanguage language) {
    return RecordsTraceWords::Trace(site.ownRequest, language);
}

QString Users(const CSiteResult& site, ELanguage language) {
    // Text is given when users are held, or when traffic was entered so that the reason for no
    // figure can be told; otherwise it is empty.
    if (site.users.why != EUsersHeldWhy::Held && !site.request.bTrafficEntered) {
        return {};
    }
    return WhatFitsWords::Users(site, language);
}

QString LinkCell(const CLinkVerdict& verdict, ELanguage language) {
    std::string out;
    AppendLinkVerdictShort(out, verdict, language);
    return QString::fromStdString(out);
}

QString Fullest(const CSiteBill& bill, ELanguage language) {
    return bill.bFullest ? Verdict::Fullest(bill.fullest, language) : QString();
}

} // namespace SiteWords
