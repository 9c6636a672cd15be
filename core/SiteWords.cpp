#include "core/SiteWords.h"

#include "core/LinkVerdict.h"
#include "core/Verdict.h"
#include "io/LinkText.h"

namespace SiteWords {

QString Answer(const CSiteResult& site, int nLanguage) {
    QString answer = Verdict::Sentence(site.e, nLanguage);
    const CLinkVerdicts& link = site.link;
    if (link.today && link.today->problem == ELinkProblem::None) {
        answer +=
            LinkVerdict::AfterAnswer(*link.today, link.withMargin ? &*link.withMargin : nullptr,
                                     site.e.nMarginPercent, nLanguage);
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

QString LinkCell(const CLinkVerdict& verdict, int nLanguage) {
    std::string out;
    AppendLinkVerdictShort(out, verdict, nLanguage);
    return QString::fromStdString(out);
}

QString Fullest(const CSiteBill& bill, int nLanguage) {
    return bill.bFullest ? Verdict::Fullest(bill.fullest, nLanguage) : QString();
}

} // namespace SiteWords
