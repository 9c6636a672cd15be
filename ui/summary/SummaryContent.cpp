/*
 * Turns the form's capacity model, and optionally a customer's sizing request, into the localised
 * pieces of a customer summary: header lines, a verdict sentence, the requirement, budget lines, a
 * table of all models and the form's capacities. SummaryContent evaluates either the request or
 * the form's own mix, asks Recommend for an answer and then fills each part of CSummaryContent
 * from that one evaluation, so the verdict, the budgets and the model table agree with each other.
 * The anonymous helpers each format one piece: memory sizes, licences, budget figures and the
 * capacity sections. Every text comes from SummaryTexts through Tr, picked by the language index.
 */
#include "ui/summary/SummaryContent.h"

#include "io/SafeTextQt.h"
#include "model/Catalogue.h"
#include "model/Recommendation.h"
#include "model/RequirementFit.h"
#include "ui/form/LabelSets.h"
#include "ui/summary/SummaryTexts.h"
#include "ui/verdict/LinkVerdict.h"
#include "ui/verdict/TrafficWords.h"
#include "ui/verdict/Verdict.h"

#include <QLocale>

using namespace SummaryTexts;

namespace {

// Picks the UTF-8 text for the language index and converts it; any %1, %2 markers stay in place
// for the caller's arg.
QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

// Empty for index 0, which the memory line reads as none, and for any index outside
// kExternalMemoryKB; otherwise the size in MB, or in whole GB from 1024 MB up, both by integer
// division, so 2097152 KB gives 2048 MB and reads "2 GB".
QString ExternalMemoryInWords(int32_t nIndex) {
    if (nIndex <= 0 || nIndex >= static_cast<int32_t>(kExternalMemoryKB.size())) {
        return QString();
    }
    const int32_t nMB = kExternalMemoryKB[static_cast<size_t>(nIndex)] / 1024;
    return nMB >= 1024 ? QString::number(nMB / 1024) + QStringLiteral(" GB")
                       : QString::number(nMB) + QStringLiteral(" MB");
}

// The Verdict words for the requirement, then the external memory size joined with a comma; when
// both are empty the line reads "nothing" instead of staying blank.
QString RequirementInWords(const CRequirementEvaluation& e, int nLanguage) {
    QString words = Verdict::Requirement(e, nLanguage);
    const QString memory = ExternalMemoryInWords(e.requirement.nExternalMemoryIndex);
    if (!memory.isEmpty()) {
        if (!words.isEmpty()) {
            words += QStringLiteral(", ");
        }
        words += Tr(kExternalMemory, nLanguage).arg(memory);
    }
    return words.isEmpty() ? Tr(kNothing, nLanguage) : words;
}

// Builds one budget row: its name, a level from LevelOf, the figures text and dFilled, the
// fraction used. Over states the excess in words, e.g. 12 used of 10 allowed reads over by 2 with
// dFilled 1.2, and with nothing allowed dFilled takes 2.0.
CBudgetLine BudgetLine(const CBudget& budget, int nLanguage) {
    CBudgetLine line;
    line.name = Tr(BudgetName(budget.limit), nLanguage);
    line.level = LevelOf(budget);
    const QString used = Verdict::Amount(budget.limit, budget.nUsed, nLanguage);
    const QString allowed = Verdict::Amount(budget.limit, budget.nAllowed, nLanguage);
    const QString unit = Tr(BudgetUnit(budget.limit), nLanguage);
    if (line.level == EBudgetLevel::Over) {
        line.figures =
            Tr(kBudgetOver, nLanguage)
                .arg(used, allowed, unit,
                     Verdict::Amount(budget.limit, budget.nUsed - budget.nAllowed, nLanguage));
        line.dFilled = budget.nAllowed > 0 ? double(budget.nUsed) / budget.nAllowed : 2.0;
    } else {
        // Over is said in words; a budget still within reads at most 100 %.
        const int64_t nPercent =
            budget.nAllowed > 0
                ? (int64_t{budget.nUsed} * 200 + budget.nAllowed) / (int64_t{budget.nAllowed} * 2)
                : 0;
        // nPercent above is used over allowed in percent, rounded half up in integer arithmetic: 7
        // of 8 gives (1400 + 8) / 16 = 88 for 87.5 %, and with nothing allowed it reads 0.
        line.figures =
            Tr(kBudgetLine, nLanguage).arg(used, allowed, unit, QString::number(nPercent));
        line.dFilled = budget.nAllowed > 0 ? double(budget.nUsed) / budget.nAllowed : 0.0;
    }
    return line;
}

// A licence the form chose: its amount in its unit, "none", or not offered on the model.
QString Licence(const CChoiceList& list, const std::vector<int32_t>& amounts, const Text& unit,
                int nLanguage) {
    const int32_t n = list.GetCurSel();
    // The order of tests matters: a disabled list or a model without amounts is not offered
    // whatever is selected; selection 0, an index past the amounts or a zero amount reads none;
    // otherwise the amount fills the unit's %1, e.g. 8 into "%1 channels".
    if (!list.IsEnabled() || amounts.empty()) {
        return Tr(kNotOffered, nLanguage);
    }
    if (n <= 0 || n >= static_cast<int32_t>(amounts.size()) || amounts[size_t(n)] == 0) {
        return Tr(kNone, nLanguage);
    }
    return Tr(unit, nLanguage).arg(amounts[static_cast<size_t>(n)]);
}

// Builds the seven capacity sections from the form's current values, each with its group id, title
// and lines labelled through CapacityName by control id. When FindProduct knows no row for the
// selected product an empty ProductRow is used, and with its empty key amounts every licence reads
// not offered.
std::vector<CCapacitySection> Capacities(const CCapacityModel& m,
                                         const std::map<int, QString>& labels, int nLanguage) {
    const ProductRow* pRow = FindProduct(m.m_listProduct.GetCurSel());
    static const ProductRow kNoRow{};
    const ProductRow& row = pRow != nullptr ? *pRow : kNoRow;
    // An id without a name gets an empty label rather than failing.
    auto line = [&](int id, const QString& value) {
        const Text* pName = CapacityName(id);
        return CCapacityLine{pName != nullptr ? Tr(*pName, nLanguage) : QString(), value};
    };
    // With a unit, n fills its %1, as in "%1 MB"; without one, n is shown as a bare number.
    auto number = [&](int id, int32_t n, const Text* pUnit = nullptr) {
        return line(id, pUnit != nullptr ? Tr(*pUnit, nLanguage).arg(n) : QString::number(n));
    };
    // Shows the list's selection index itself as the figure, not an amount looked up from it.
    auto chosen = [&](int id, const CChoiceList& list) { return number(id, list.GetCurSel()); };
    const auto kind = labels.find(Labels::kTrunkKindId);
    // The trunk ports label carries a %1 for the trunk kind, taken from the form's captions; a
    // missing caption leaves it empty.
    CCapacityLine trunkPorts = number(1002, m.m_nTrunkPorts);
    trunkPorts.label = trunkPorts.label.arg(kind != labels.end() ? kind->second : QString());
    // Used by the memory line below: a disabled list reads not offered, an empty size reads none,
    // and any other value shows the size.
    const QString external = ExternalMemoryInWords(m.m_listExternalMemory.GetCurSel());
    return {
        {1045,
         Tr(kLicences, nLanguage),
         {number(1046, m.m_nG729Basic),
          line(1047, Licence(m.m_listG729Key, row.g729KeyAmounts, kUnitChannels, nLanguage)),
          line(1048, Licence(m.m_listIpPhonesKey, row.ipPhonesKeyAmounts, kUnitPhones, nLanguage)),
          line(1049,
               Licence(m.m_listRecordingKey, row.recordingKeyAmounts, kUnitSessions, nLanguage))}},
        {1050,
         Tr(kPhonesChosen, nLanguage),
         {chosen(1051, m.m_listIpPhones), chosen(1052, m.m_listAnalogPhones),
          chosen(1053, m.m_listAa), chosen(1069, m.m_listVirtualExt)}},
        {1061,
         Tr(kCallsChosen, nLanguage),
         {chosen(1034, m.m_listWanCalls), chosen(1033, m.m_listTrunkCalls),
          chosen(1063, m.m_listFaxSessions), chosen(1062, m.m_listAaCalls),
          chosen(1064, m.m_listVmSessions), chosen(1065, m.m_listRecordingSessions)}},
        {1035,
         Tr(kInterfaces, nLanguage),
         {trunkPorts, number(1004, m.m_nFxsPorts), number(1043, m.m_nIpPhonesBasic),
          number(1044, m.m_nVirtualExtMax), number(1070, m.m_nAudioLineIn),
          number(1072, m.m_nAudioLineOut)}},
        {1058,
         Tr(kMaxima, nLanguage),
         {number(1020, m.m_nMaxCalls), number(1022, m.m_nMaxFaxSessions),
          number(1059, m.m_nMaxAaCalls), number(1060, m.m_nMaxVmSessions),
          number(1042, m.m_nMaxSubscriptions)}},
        {kMemoryGroupId,
         Tr(kMemory, nLanguage),
         {number(1055, m.m_nOnBoardMemoryMB, &kUnitMB),
          line(1056, !m.m_listExternalMemory.IsEnabled() ? Tr(kNotOffered, nLanguage)
                     : external.isEmpty()                ? Tr(kNone, nLanguage)
                                                         : external),
          number(1057, m.m_nAvgUserMemoryKB, &kUnitKB)}},
        {kTrafficGroupId,
         Tr(kPeakTraffic, nLanguage),
         {number(1027, m.m_nTrafficG729, &kUnitKbits),
          number(1037, m.m_nTrafficG711, &kUnitKbits)}},
    };
}

// Each user field goes through SafeText::Escaped before it fills a %1.
QString OneLine(const std::string& text) {
    return SafeText::Escaped(QString::fromStdString(text));
}

} // namespace

// A request equal to a default-built one counts as empty, so SummaryContent then summarises the
// form alone.
bool IsEmptyRequest(const CSizingRequest& request) {
    return request == CSizingRequest{};
}

CSummaryContent SummaryContent(const CSummaryInput& input) {
    const CCapacityModel& m = input.model;
    // Only Spanish is kept; every other language index falls back to English.
    const int nLanguage = input.nLanguage == Labels::kSpanish ? Labels::kSpanish : Labels::kEnglish;
    const CSizingRequest* pRequest =
        input.pRequest != nullptr && !IsEmptyRequest(*input.pRequest) ? input.pRequest : nullptr;
    // The form's product index, used both for FormShows and to mark the form's row in the model
    // table.
    const int32_t nFormProduct = m.m_listProduct.GetCurSel();

    CSummaryContent c;
    c.title = Tr(kTitle, nLanguage);
    // Without a request the form's mix is the requirement: the same answer, said the same way.
    const CRequirementEvaluation e =
        pRequest != nullptr ? EvaluateRequest(*pRequest) : EvaluateRequirement(MixOf(m), 0, 0.01);
    // Recommend chooses from the evaluation; a negative r.nProduct is treated as no
    // recommendation, and r.nNearest then names the closest model.
    const CRecommendation r = Recommend(e);
    // The verdict sentence; a link verdict may be appended to it further down.
    c.verdict = Verdict::Sentence(e, nLanguage);
    c.formShows = Verdict::FormShows(r, nFormProduct, nLanguage);

    if (pRequest != nullptr) {
        // Every field of the user's is one line whatever it holds; the notes keep their own
        // lines, which every layout sets apart as a block, so none can pass for another line.
        const std::pair<const std::string*, std::pair<QString*, const Text*>> lines[] = {
            {&pRequest->strCustomer, {&c.customer, &kCustomer}},
            {&pRequest->strPreparedBy, {&c.preparedBy, &kPreparedBy}},
            {&pRequest->strReference, {&c.reference, &kReference}},
            {&pRequest->strSite, {&c.site, &kSite}},
        };
        // Only non-empty fields get a line, so an unfilled field adds no bare caption.
        for (const auto& [pText, out] : lines) {
            if (!pText->empty()) {
                *out.first = Tr(*out.second, nLanguage).arg(OneLine(*pText));
            }
        }
        // Notes are escaped line by line and joined back with newlines into the single %1 of
        // kNotes.
        const QStringList notes =
            SafeText::EscapedLines(QString::fromStdString(pRequest->strNotes));
        if (!notes.isEmpty()) {
            c.notes = Tr(kNotes, nLanguage).arg(notes.join(QLatin1Char('\n')));
        }
        // The margin wording is used only when growing changed the requirement, so an unchanged
        // requirement reads with the plain wording.
        c.requirement =
            e.grown != e.requirement
                ? Tr(kRequirementWithMargin, nLanguage)
                      .arg(QString::number(e.nMarginPercent), RequirementInWords(e, nLanguage))
                : Tr(kRequirement, nLanguage).arg(RequirementInWords(e, nLanguage));
        // Only what the user gave: the traffic tab's defaults are no input of theirs.
        if (pRequest->bTrafficEntered) {
            c.traffic = TrafficWords::BusyHour(pRequest->traffic, nLanguage);
        }
        // The link part appears only when the request's link yields a verdict for today; the
        // margin verdict is passed as a pointer, null when there is none, and its line sits
        // between the link line and the per-call line.
        if (const LinkVerdict::CVerdicts link = LinkVerdict::OfRequest(pRequest->link, e);
            link.today) {
            c.verdict +=
                LinkVerdict::AfterAnswer(*link.today, link.withMargin ? &*link.withMargin : nullptr,
                                         e.nMarginPercent, nLanguage);
            c.link << LinkVerdict::Line(*pRequest->link, *link.today, nLanguage);
            if (link.withMargin) {
                c.link << LinkVerdict::WithMargin(e.nMarginPercent, *link.withMargin, nLanguage);
            }
            c.link << LinkVerdict::PerCall(*pRequest->link, *link.today, nLanguage);
        }
    }

    // The budgets of the answer's model (the nearest when none carries it), with its keys,
    // on the grown requirement when a margin applies: the figures its headroom is judged on.
    const int32_t nAnswer = r.nProduct >= 0 ? r.nProduct : r.nNearest;
    // nAnswer stays negative when there is neither a recommendation nor a nearest model, and the
    // budgets part is then left empty.
    if (nAnswer >= 0) {
        const CModelFit& keys = KeysFitOf(e.rows[static_cast<size_t>(nAnswer)]);
        // A recommended model is named with the keys Recommend chose; a nearest model with the key
        // amounts its fit row holds.
        const QString model =
            r.nProduct >= 0
                ? Verdict::ModelWithKeys(nAnswer, r.nIpPhonesKey, r.nRecordingKey, nLanguage,
                                         r.nG729Key)
                : Verdict::ModelWithKeys(nAnswer, IpPhonesKeyAmount(keys), RecordingKeyAmount(keys),
                                         nLanguage, G729KeyAmount(keys));
        c.budgetsTitle =
            e.grown != e.requirement
                ? Tr(kBudgetsOfGrown, nLanguage).arg(model, QString::number(e.nMarginPercent))
                : Tr(kBudgetsOf, nLanguage).arg(model);
        for (const CBudget& budget : AnswerBudgets(e, nAnswer)) {
            // A capacity the model lacks and the requirement does not ask for says nothing; nor
            // do the G.729 channels where the WAN link does not use G.729.
            if ((budget.nAllowed > 0 || budget.nUsed > 0) &&
                (budget.limit != ELimit::G729Channels || e.grown.bWanG729)) {
                c.budgets.push_back(BudgetLine(budget, nLanguage));
            }
        }
    }

    c.modelsTitle = Tr(pRequest != nullptr ? kModelsForRequirement : kModelsFor, nLanguage);
    for (const Text& header : kTableHeaders) {
        c.headers << Tr(header, nLanguage);
    }
    // One row per product, in product order, whether or not it fits.
    for (int32_t n = 0; n < kProductCount; ++n) {
        CModelLine line;
        line.bFits = e.rows[static_cast<size_t>(n)].today.bFits;
        line.bChosen = n == nAnswer;
        QStringList marks;
        if (n == nAnswer) {
            marks << Tr(r.nProduct >= 0 ? kRecommended : kNearest, nLanguage);
        }
        // The form's product is marked only when FormShows had something to say about it.
        if (n == nFormProduct && !c.formShows.isEmpty()) {
            marks << Tr(kOnTheForm, nLanguage);
        }
        QString name = Verdict::ModelName(n);
        // Marks go in brackets after the name, e.g. a recommended model that is also the form's
        // reads "Name (recommended, on the form)".
        if (!marks.isEmpty()) {
            name += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        line.cells = QStringList{name, Verdict::ModelVerdict(e, n, nLanguage)};
        c.models.push_back(std::move(line));
    }

    // The capacity part always describes the form's own product, whatever the answer is.
    c.capacitiesTitle = Tr(kCapacitiesOf, nLanguage).arg(OneLine(m.m_strProduct));
    c.capacities = Capacities(m, input.labels, nLanguage);
    c.footnote = Tr(kFootnote, nLanguage);
    c.trafficUnits = Tr(kTrafficUnits, nLanguage);
    return c;
}
