/*
 * Turns each sized site into words for people: either a block of lines per site or one summary
 * line per site. Along the way it counts how many sites each model answers and how many no model
 * carries. A caller calls Begin, then Site once per site, then End. Site sizes the site with the
 * writer's margin, hands the result to Sized and updates the counters. End prints those counters
 * as totals in the summary format, then, in either format, the priced quote and a project file's
 * alternatives where those were set.
 */
#include "app/FitText.h"
#include "io/BilingualTextQt.h"

#include "core/CallSourceWords.h"
#include "core/RecordsTraceWords.h"
#include "core/SiteWords.h"
#include "core/WhatFitsWords.h"

#include "app/FitTextTexts.h"
#include "core/LinkVerdict.h"
#include "core/ProjectContent.h"
#include "core/ProjectWords.h"
#include "core/ProjectWordsTexts.h"
#include "core/QuoteWords.h"
#include "core/QuoteWordsTexts.h"
#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "core/VerdictTexts.h"
#include "io/AlternativesOutput.h"
#include "io/ProjectOutput.h"
#include "io/SafeText.h"
#include "io/SiteFieldTexts.h"
#include "io/SizingFile.h"
#include "model/Recommendation.h"
#include "model/TrafficModels.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <tuple>

using namespace FitTextTexts;

namespace {

// Appends the text as its UTF-8 bytes, without escaping.
void Append(std::string& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    out.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The site's texts after its name (whom to call there), a line each where given.
QStringList TextsAfterName(const CSizingRequest& request, ELanguage language) {
    QStringList lines;
    // Each field reaches its text through a pointer to a member of the request. Fields that do not
    // go after the name, or whose text is empty, give no line.
    for (const CSiteField& field : kSiteFields) {
        if (IsTextAfterName(field) && !(request.*field.text).empty()) {
            lines << SiteFieldLine(field.id, request.*field.text, language);
        }
    }
    return lines;
}

} // namespace

void CFitTextWriter::Begin(std::string&) {}

void CFitTextWriter::Site(std::string& out, const CSiteInput& site) {
    const CSiteResult sized = SizeSiteInput(site, m_nMarginPercent);
    Sized(site, sized);
    if (m_format == EFitText::Text) {
        SiteText(out, site, sized);
    } else {
        // The site's name is data: escaped, it stays on its line and cannot steer a terminal.
        SafeText::AppendEscaped(out, site.request.strSite);
        // In the summary these texts sit in parentheses after the name, joined by semicolons; for
        // example, a name with two texts becomes "name (a; b): answer".
        const QStringList texts = TextsAfterName(site.request, m_language);
        if (!texts.isEmpty()) {
            Append(out, QStringLiteral(" (") + texts.join(QStringLiteral("; ")) + u')');
        }
        out += ": ";
        Append(out, SiteWords::Answer(sized, m_language));
        out += '\n';
    }
    const int32_t nProduct = sized.answer.nProduct;
    // A negative product index means no model carries the site. Otherwise the index must be below
    // kProductCount to index m_perModel.
    if (nProduct >= 0) {
        ++m_perModel[static_cast<size_t>(nProduct)];
    } else {
        ++m_nNone;
    }
    ++m_nSites;
}

void CFitTextWriter::SiteText(std::string& out, const CSiteInput& site, const CSiteResult& sized) {
    const CRequirementEvaluation& e = sized.e;
    const ELanguage n = m_language;
    // A blank line separates each site's block from the one before. The first site is seen while
    // m_nSites is still zero, because Site counts only after writing, so it gets none.
    if (m_nSites > 0) {
        out += '\n';
    }
    const QString name = QString::fromStdString(SafeText::Escaped(site.request.strSite));
    Append(out, Tr(SiteFieldTexts(ESiteField::Site).line, n).arg(name));
    for (const QString& line : TextsAfterName(site.request, n)) {
        out += "\n  ";
        Append(out, line);
    }
    out += "\n  ";
    Append(out, SiteWords::Answer(sized, n));
    if (site.bInProject) {
        out += "\n  ";
        Append(out, ProjectWords::Role(site.role, n));
    }

    QString requirement = Verdict::Requirement(e, n);
    // The external memory joins the requirement only when its size is positive. It follows the
    // list separator, or stands alone when the requirement is empty; with neither, the line says
    // the nothing text.
    const int32_t nMemory = ExternalMemoryMB(e.requirement.nExternalMemoryIndex);
    if (nMemory > 0) {
        const QString memory = Tr(kMemory, n).arg(nMemory);
        requirement = requirement.isEmpty()
                          ? memory
                          : requirement + Tr(VerdictTexts::kListSeparator, n) + memory;
    }
    out += "\n  ";
    Append(out, Tr(kRequirement, n).arg(requirement.isEmpty() ? Tr(kNothing, n) : requirement));
    // Where the calls come from, and what the call records said, as the summary says it.
    for (const QString& line :
         {SiteWords::CallSources(sized, n), SiteWords::RecordsTrace(sized, n)}) {
        if (!line.isEmpty()) {
            out += "\n  ";
            Append(out, line);
        }
    }
    if (HasTrafficInput(site)) {
        // The same paragraph as the summary's and the report's.
        const QString busyHour = TrafficWords::BusyHour(site.request.traffic, n);
        if (!busyHour.isEmpty()) {
            out += "\n  ";
            Append(out, busyHour);
        }
    }
    const QString users = SiteWords::Users(sized, n);
    // The users line is left out when it is empty or when the users' state is Held.
    if (!users.isEmpty() && sized.users.why != EUsersHeldWhy::Held) {
        out += "\n  ";
        Append(out, users);
    }
    out += "\n  ";
    Append(out, Tr(kModels, n));
    for (int32_t i = 0; i < kProductCount; ++i) {
        QString model = Verdict::ModelName(i);
        // Names are padded to eight characters plus a space so that verdicts start in one column;
        // for example, a three-letter name gets five spaces and then one more. A longer name is
        // kept whole and pushes its verdict right.
        model = model.leftJustified(8) + u' ';
        QString verdict = Verdict::ModelVerdict(e, i, n);
        // Where a model has a most-users figure, it follows the verdict in parentheses under its
        // heading.
        const QString most = WhatFitsWords::MostUsersCell(sized.users, i, n);
        if (!most.isEmpty()) {
            verdict += QStringLiteral(" (") + WhatFitsWords::MostUsersHeading(n) +
                       QStringLiteral(": ") + most + u')';
        }
        out += "\n    ";
        Append(out, model + verdict);
    }
    out += '\n';
    for (const QString& line : SiteWords::LinkLines(sized, n)) {
        out += "  ";
        Append(out, line);
        out += '\n';
    }
    if (site.hub) {
        // The hub's pooled figures, which its trunk calls and its link's verdict count.
        for (const QString& line : {ProjectWords::HubTrunk(*site.hub, site.request.traffic, n),
                                    ProjectWords::HubUplink(*site.hub, site.request.traffic, n)}) {
            out += "  ";
            Append(out, line);
            out += '\n';
        }
    }
}

void CFitTextWriter::End(std::string& out) {
    // The text format has no totals: only the quote and the alternatives follow the site blocks.
    if (m_format != EFitText::Summary) {
        AppendQuote(out);
        AppendAlternatives(out);
        return;
    }
    const ELanguage n = m_language;
    out += '\n';
    // kTotals holds a wording for one site and one for several; For picks between them by the
    // count.
    Append(out, Tr(kTotals.For(m_nSites), n).arg(m_nSites));
    out += '\n';
    for (int32_t i = 0; i < kProductCount; ++i) {
        const int64_t nSites = m_perModel[static_cast<size_t>(i)];
        // Models that answered no site are left out of the totals.
        if (nSites > 0) {
            out += "  ";
            Append(out, Tr(kTotalModel, n).arg(Verdict::ModelName(i)).arg(nSites));
            out += '\n';
        }
    }
    if (m_nNone > 0) {
        out += "  ";
        Append(out, Tr(kTotalNone, n).arg(m_nNone));
        out += '\n';
    }
    if (m_pProject != nullptr) {
        Append(out, Tr(ProjectWordsTexts::kBill, n));
        out += '\n';
        for (const QString& line : ProjectWords::BillLines(m_pProject->totals, n)) {
            out += "  ";
            Append(out, line);
            out += '\n';
        }
    }
    AppendQuote(out);
    AppendAlternatives(out);
}

void CFitTextWriter::AppendQuote(std::string& out) const {
    // A quote is written only when both the quote and its price list are set.
    if (m_pQuote == nullptr || m_pPriceList == nullptr) {
        return;
    }
    out += '\n';
    Append(out, Tr(QuoteWordsTexts::kHeading, m_language));
    out += '\n';
    // The quoted line, where one was set, comes first under the heading and is escaped like the
    // lines below it.
    if (!m_strQuotedLine.empty()) {
        out += "  ";
        SafeText::AppendEscaped(out, m_strQuotedLine);
        out += '\n';
    }
    // The own lines' names and part numbers are the list's data: escaped, each stays one line.
    for (const QString& line : QuoteWords::Lines(*m_pQuote, *m_pPriceList, m_language)) {
        out += "  ";
        SafeText::AppendEscaped(out, line.toStdString());
        out += '\n';
    }
}

void CFitTextWriter::AppendAlternatives(std::string& out) const {
    if (m_pAlternatives == nullptr) {
        return;
    }
    const ELanguage n = m_language;
    out += '\n';
    Append(out, Tr(kAlternatives, n));
    out += '\n';
    for (const CAlternativeOutput& a : *m_pAlternatives) {
        // The name is the file's data: escaped, it stays one line.
        const QString name = QString::fromStdString(a.strName);
        QString title = name;
        // The tag follows the two flags: shown alone gives the shown wording, both flags give the
        // joint one, and sold alone gives the sold one. With neither flag, the bare name is
        // written.
        if (a.bSold || a.bShown) {
            const Text& tag = !a.bSold   ? kAlternativeShown
                              : a.bShown ? kAlternativeBoth
                                         : kAlternativeSold;
            title = Tr(tag, n).arg(name);
        }
        out += "  ";
        SafeText::AppendEscaped(out, title.toStdString());
        out += '\n';
        out += "    ";
        // An alternative without a sized project gets the not-sized line and nothing more; its
        // totals and its quote are skipped.
        if (!a.project) {
            Append(out, Tr(kAlternativeNotSized, n));
            out += '\n';
            continue;
        }
        SafeText::AppendEscaped(
            out, ProjectTotals(a.project->totals, n).join(QStringLiteral("; ")).toStdString());
        out += '\n';
        // The alternative's total is written only when it has a quote and the writer has a price
        // list to price it.
        if (a.quote && m_pPriceList != nullptr) {
            out += "    ";
            SafeText::AppendEscaped(out,
                                    QuoteWords::Total(*a.quote, *m_pPriceList, n).toStdString());
            out += '\n';
        }
    }
}
