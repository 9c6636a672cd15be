#include "ui/summary/SummaryContent.h"

#include "io/SafeTextQt.h"
#include "model/Catalogue.h"
#include "model/Recommendation.h"
#include "model/RequirementFit.h"
#include "ui/common/LabelLanguage.h"
#include "ui/summary/SummaryTexts.h"
#include "ui/verdict/LinkVerdict.h"
#include "ui/verdict/TrafficWords.h"
#include "ui/verdict/Verdict.h"

#include <QLocale>

using namespace SummaryTexts;

namespace {

QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

QString ExternalMemoryInWords(int32_t nIndex) {
    if (nIndex <= 0 || nIndex >= static_cast<int32_t>(kExternalMemoryKB.size())) {
        return QString();
    }
    const int32_t nMB = kExternalMemoryKB[static_cast<size_t>(nIndex)] / 1024;
    return nMB >= 1024 ? QString::number(nMB / 1024) + QStringLiteral(" GB")
                       : QString::number(nMB) + QStringLiteral(" MB");
}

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

CBudgetLine BudgetLine(const CBudget& budget, int nLanguage) {
    CBudgetLine line;
    line.name = Tr(BudgetName(budget.limit), nLanguage);
    line.level = LevelOf(budget);
    const QString used = Verdict::Amount(budget.limit, budget.nUsed, nLanguage);
    const QString allowed = Verdict::Amount(budget.limit, budget.nAllowed, nLanguage);
    const QString unit = Tr(BudgetUnit(budget.limit, allowed == QLatin1String("1")), nLanguage);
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
    if (!list.IsEnabled() || amounts.empty()) {
        return Tr(kNotOffered, nLanguage);
    }
    if (n <= 0 || n >= static_cast<int32_t>(amounts.size()) || amounts[size_t(n)] == 0) {
        return Tr(kNone, nLanguage);
    }
    return Tr(unit, nLanguage).arg(amounts[static_cast<size_t>(n)]);
}

std::vector<CCapacitySection> Capacities(const CCapacityModel& m, int nLanguage) {
    const ProductRow* pRow = FindProduct(m.m_listProduct.GetCurSel());
    static const ProductRow kNoRow{};
    const ProductRow& row = pRow != nullptr ? *pRow : kNoRow;
    using S = ECapacitySection;
    using C = ECapacity;
    auto line = [&](C capacity, const QString& value) {
        return CCapacityLine{Tr(CapacityName(capacity), nLanguage), value};
    };
    auto number = [&](C capacity, int32_t n, const Text* pUnit = nullptr) {
        return line(capacity, pUnit != nullptr ? Tr(*pUnit, nLanguage).arg(n) : QString::number(n));
    };
    auto chosen = [&](C capacity, const CChoiceList& list) {
        return number(capacity, list.GetCurSel());
    };
    CCapacityLine trunkPorts = number(C::TrunkPorts, m.m_nTrunkPorts);
    trunkPorts.label = trunkPorts.label.arg(Tr(TrunkKindName(row.trunkKind), nLanguage));
    const QString external = ExternalMemoryInWords(m.m_listExternalMemory.GetCurSel());
    return {
        {S::Licences,
         Tr(kLicences, nLanguage),
         {number(C::G729Basic, m.m_nG729Basic),
          line(C::G729Licence,
               Licence(m.m_listG729Key, row.g729KeyAmounts, kUnitChannels, nLanguage)),
          line(C::IpPhoneLicence,
               Licence(m.m_listIpPhonesKey, row.ipPhonesKeyAmounts, kUnitPhones, nLanguage)),
          line(C::RecordingLicence,
               Licence(m.m_listRecordingKey, row.recordingKeyAmounts, kUnitSessions, nLanguage))}},
        {S::PhonesChosen,
         Tr(kPhonesChosen, nLanguage),
         {chosen(C::IpPhones, m.m_listIpPhones), chosen(C::AnalogPhones, m.m_listAnalogPhones),
          chosen(C::AaInstances, m.m_listAa), chosen(C::VirtualExtensions, m.m_listVirtualExt)}},
        {S::CallsChosen,
         Tr(kCallsChosen, nLanguage),
         {chosen(C::WanCalls, m.m_listWanCalls), chosen(C::TrunkCalls, m.m_listTrunkCalls),
          chosen(C::FaxSessions, m.m_listFaxSessions), chosen(C::AaCalls, m.m_listAaCalls),
          chosen(C::VmSessions, m.m_listVmSessions),
          chosen(C::RecordingSessions, m.m_listRecordingSessions)}},
        {S::Interfaces,
         Tr(kInterfaces, nLanguage),
         {trunkPorts, number(C::FxsPorts, m.m_nFxsPorts),
          number(C::IpPhonesBasic, m.m_nIpPhonesBasic),
          number(C::VirtualExtensionsMax, m.m_nVirtualExtMax),
          number(C::AudioLineIn, m.m_nAudioLineIn), number(C::AudioLineOut, m.m_nAudioLineOut)}},
        {S::Maxima,
         Tr(kMaxima, nLanguage),
         {number(C::MaxCalls, m.m_nMaxCalls), number(C::MaxFaxSessions, m.m_nMaxFaxSessions),
          number(C::MaxAaCalls, m.m_nMaxAaCalls), number(C::MaxVmSessions, m.m_nMaxVmSessions),
          number(C::MaxSubscriptions, m.m_nMaxSubscriptions)}},
        {S::Memory,
         Tr(kMemory, nLanguage),
         {number(C::OnBoardMemory, m.m_nOnBoardMemoryMB, &kUnitMB),
          line(C::ExternalMemory, !m.m_listExternalMemory.IsEnabled() ? Tr(kNotOffered, nLanguage)
                                  : external.isEmpty()                ? Tr(kNone, nLanguage)
                                                                      : external),
          number(C::MemoryPerUser, m.m_nAvgUserMemoryKB, &kUnitKB)}},
        {S::Traffic,
         Tr(kPeakTraffic, nLanguage),
         {number(C::TrafficG729, m.m_nTrafficG729, &kUnitKbits),
          number(C::TrafficG711, m.m_nTrafficG711, &kUnitKbits)}},
    };
}

QString OneLine(const std::string& text) {
    return SafeText::Escaped(QString::fromStdString(text));
}

} // namespace

bool IsEmptyRequest(const CSizingRequest& request) {
    return request == CSizingRequest{};
}

CSummaryContent SummaryContent(const CSummaryInput& input) {
    const CCapacityModel& m = input.model;
    const int nLanguage = input.nLanguage == Labels::kSpanish ? Labels::kSpanish : Labels::kEnglish;
    const CSizingRequest* pRequest =
        input.pRequest != nullptr && !IsEmptyRequest(*input.pRequest) ? input.pRequest : nullptr;
    const int32_t nFormProduct = m.m_listProduct.GetCurSel();

    CSummaryContent c;
    c.title = Tr(kTitle, nLanguage);
    // Without a request the form's mix is the requirement: the same answer, said the same way.
    const CRequirementEvaluation e =
        pRequest != nullptr ? EvaluateRequirement(pRequest->requirement, pRequest->nMarginPercent,
                                                  pRequest->traffic.dGrade)
                            : EvaluateRequirement(MixOf(m), 0, 0.01);
    const CRecommendation r = Recommend(e);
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
        for (const auto& [pText, out] : lines) {
            if (!pText->empty()) {
                *out.first = Tr(*out.second, nLanguage).arg(OneLine(*pText));
            }
        }
        const QStringList notes =
            SafeText::EscapedLines(QString::fromStdString(pRequest->strNotes));
        if (!notes.isEmpty()) {
            c.notes = Tr(kNotes, nLanguage).arg(notes.join(QLatin1Char('\n')));
        }
        c.requirement =
            e.grown != e.requirement
                ? Tr(kRequirementWithMargin, nLanguage)
                      .arg(QString::number(e.nMarginPercent), RequirementInWords(e, nLanguage))
                : Tr(kRequirement, nLanguage).arg(RequirementInWords(e, nLanguage));
        // Only what the user gave: the traffic tab's defaults are no input of theirs.
        if (pRequest->bTrafficEntered) {
            c.traffic = TrafficWords::BusyHour(pRequest->traffic, nLanguage);
        }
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
    if (nAnswer >= 0) {
        const CModelFit& keys = KeysFitOf(e.rows[static_cast<size_t>(nAnswer)]);
        const QString model =
            r.nProduct >= 0
                ? Verdict::ModelWithKeys(nAnswer, r.nIpPhonesKey, r.nRecordingKey, nLanguage)
                : Verdict::ModelWithKeys(nAnswer, IpPhonesKeyAmount(keys), RecordingKeyAmount(keys),
                                         nLanguage);
        c.budgetsTitle =
            e.grown != e.requirement
                ? Tr(kBudgetsOfGrown, nLanguage).arg(model, QString::number(e.nMarginPercent))
                : Tr(kBudgetsOf, nLanguage).arg(model);
        for (const CBudget& budget : AnswerBudgets(e, nAnswer)) {
            // A capacity the model lacks and the requirement does not ask for says nothing.
            if (budget.nAllowed > 0 || budget.nUsed > 0) {
                c.budgets.push_back(BudgetLine(budget, nLanguage));
            }
        }
    }

    c.modelsTitle = Tr(pRequest != nullptr ? kModelsForRequirement : kModelsFor, nLanguage);
    for (const Text& header : kTableHeaders) {
        c.headers << Tr(header, nLanguage);
    }
    for (int32_t n = 0; n < kProductCount; ++n) {
        CModelLine line;
        line.bFits = e.rows[static_cast<size_t>(n)].today.bFits;
        line.bChosen = n == nAnswer;
        QStringList marks;
        if (n == nAnswer) {
            marks << Tr(r.nProduct >= 0 ? kRecommended : kNearest, nLanguage);
        }
        if (n == nFormProduct && !c.formShows.isEmpty()) {
            marks << Tr(kOnTheForm, nLanguage);
        }
        QString name = Verdict::ModelName(n);
        if (!marks.isEmpty()) {
            name += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        line.cells = QStringList{name, Verdict::ModelVerdict(e, n, nLanguage)};
        c.models.push_back(std::move(line));
    }

    c.capacitiesTitle = Tr(kCapacitiesOf, nLanguage).arg(OneLine(m.m_strProduct));
    c.capacities = Capacities(m, nLanguage);
    c.footnote = Tr(kFootnote, nLanguage);
    c.trafficUnits = Tr(kTrafficUnits, nLanguage);
    return c;
}
