#include "core/SummaryContent.h"
#include "io/BilingualTextQt.h"

#include "core/CallSourceWords.h"
#include "core/LinkVerdict.h"
#include "core/QuoteWords.h"
#include "core/RecordsTraceWords.h"
#include "core/SiteWords.h"
#include "core/SoldConfiguration.h"
#include "core/SummaryTexts.h"
#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "io/SafeTextQt.h"
#include "io/SiteFieldTexts.h"
#include "model/Catalogue.h"
#include "model/Recommendation.h"
#include "model/RequirementFit.h"

#include <QLocale>

using namespace SummaryTexts;

namespace {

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
        const int32_t nPercent = PercentOf(budget);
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

// What the form's peak WAN traffic counts: the WAN calls, the calls to the AA, the VM
// sessions and the fax sessions picked.
QString WanCounted(const CCapacityModel& m, int nLanguage) {
    const std::pair<int32_t, const Text*> counts[] = {
        {m.m_listWanCalls.GetCurSel(), kWanCounted.data()},
        {m.m_listAaCalls.GetCurSel(), kWanCounted.data() + 2},
        {m.m_listVmSessions.GetCurSel(), kWanCounted.data() + 4},
        {m.m_listFaxSessions.GetCurSel(), kWanCounted.data() + 6},
    };
    QStringList parts;
    for (const auto& [n, pText] : counts) {
        if (n > 0 || pText == kWanCounted.data()) {
            parts << Tr(n == 1 ? pText[0] : pText[1], nLanguage).arg(n);
        }
    }
    // "3 WAN calls and 1 fax session"; "0 WAN calls" where nothing crosses the WAN.
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + Tr(kAnd, nLanguage) + last;
}

// The capacities of the model sold. With a request, the numbers picked on it are the
// requirement (said above them), so only the model's own figures follow; with a WAN link,
// the link's figures are the bandwidth and the form's per-call figures are left out.
std::vector<CCapacitySection> Capacities(const CCapacityModel& m, int nLanguage, bool bRequest,
                                         bool bLink) {
    const ProductRow* pRow = FindProduct(m.m_listProduct.GetCurSel());
    static const ProductRow kNoRow{};
    const ProductRow& row = pRow != nullptr ? *pRow : kNoRow;
    auto line = [&](ECapacity id, const QString& value) {
        const Text* pName = CapacityName(id);
        return CCapacityLine{pName != nullptr ? Tr(*pName, nLanguage) : QString(), value};
    };
    auto number = [&](ECapacity id, int32_t n, const Text* pUnit = nullptr) {
        return line(id, pUnit != nullptr ? Tr(*pUnit, nLanguage).arg(n) : QString::number(n));
    };
    auto chosen = [&](ECapacity id, const CChoiceList& list) {
        return number(id, list.GetCurSel());
    };
    CCapacityLine trunkPorts = number(ECapacity::TrunkPorts, m.m_nTrunkPorts);
    trunkPorts.label = trunkPorts.label.arg(Tr(TrunkKindName(row.trunkKind), nLanguage));
    const QString external = ExternalMemoryInWords(m.m_listExternalMemory.GetCurSel());
    std::vector<CCapacitySection> sections = {
        {ECapacitySection::Licences,
         Tr(kLicences, nLanguage),
         {number(ECapacity::G729Basic, m.m_nG729Basic),
          line(ECapacity::G729Licence,
               Licence(m.m_listG729Key, row.g729KeyAmounts, kUnitChannels, nLanguage)),
          line(ECapacity::IpPhoneLicence,
               Licence(m.m_listIpPhonesKey, row.ipPhonesKeyAmounts, kUnitPhones, nLanguage)),
          line(ECapacity::RecordingLicence,
               Licence(m.m_listRecordingKey, row.recordingKeyAmounts, kUnitSessions, nLanguage))}},
        {ECapacitySection::PhonesChosen,
         Tr(kPhonesChosen, nLanguage),
         {chosen(ECapacity::IpPhones, m.m_listIpPhones),
          chosen(ECapacity::AnalogPhones, m.m_listAnalogPhones), chosen(ECapacity::Aa, m.m_listAa),
          chosen(ECapacity::VirtualExt, m.m_listVirtualExt)}},
        {ECapacitySection::CallsChosen,
         Tr(kCallsChosen, nLanguage),
         {chosen(ECapacity::WanCalls, m.m_listWanCalls),
          chosen(ECapacity::TrunkCalls, m.m_listTrunkCalls),
          chosen(ECapacity::FaxSessions, m.m_listFaxSessions),
          chosen(ECapacity::AaCalls, m.m_listAaCalls),
          chosen(ECapacity::VmSessions, m.m_listVmSessions),
          chosen(ECapacity::RecordingSessions, m.m_listRecordingSessions)}},
        {ECapacitySection::Interfaces,
         Tr(kInterfaces, nLanguage),
         {trunkPorts, number(ECapacity::FxsPorts, m.m_nFxsPorts),
          number(ECapacity::IpPhonesBasic, m.m_nIpPhonesBasic),
          number(ECapacity::VirtualExtMax, m.m_nVirtualExtMax),
          number(ECapacity::AudioLineIn, m.m_nAudioLineIn),
          number(ECapacity::AudioLineOut, m.m_nAudioLineOut)}},
        {ECapacitySection::Maxima,
         Tr(kMaxima, nLanguage),
         {number(ECapacity::MaxCalls, m.m_nMaxCalls),
          number(ECapacity::MaxFaxSessions, m.m_nMaxFaxSessions),
          number(ECapacity::MaxAaCalls, m.m_nMaxAaCalls),
          number(ECapacity::MaxVmSessions, m.m_nMaxVmSessions),
          number(ECapacity::MaxSubscriptions, m.m_nMaxSubscriptions)}},
        {ECapacitySection::Memory,
         Tr(kMemory, nLanguage),
         {number(ECapacity::OnBoardMemory, m.m_nOnBoardMemoryMB, &kUnitMB),
          line(ECapacity::ExternalMemory, !m.m_listExternalMemory.IsEnabled()
                                              ? Tr(kNotOffered, nLanguage)
                                          : external.isEmpty() ? Tr(kNone, nLanguage)
                                                               : external),
          number(ECapacity::AverageUserMemory, m.m_nAvgUserMemoryKB, &kUnitKB)}},
        {ECapacitySection::Traffic,
         Tr(kPeakTraffic, nLanguage),
         {number(ECapacity::TrafficG729, m.m_nTrafficG729, &kUnitKbits),
          number(ECapacity::TrafficG711, m.m_nTrafficG711, &kUnitKbits)}},
    };
    if (bRequest) {
        std::erase_if(sections, [](const CCapacitySection& section) {
            return section.section == ECapacitySection::PhonesChosen ||
                   section.section == ECapacitySection::CallsChosen;
        });
        for (CCapacitySection& section : sections) {
            if (section.section == ECapacitySection::Traffic) {
                // Labelled with what the figures count: the requirement's WAN calls and the
                // sessions that cross the WAN with them.
                const QString counted = WanCounted(m, nLanguage);
                for (CCapacityLine& line : section.lines) {
                    line.label = Tr(kPeakTrafficFor, nLanguage).arg(line.label, counted);
                }
            }
        }
    }
    if (bLink) {
        std::erase_if(sections, [](const CCapacitySection& section) {
            return section.section == ECapacitySection::Traffic;
        });
    }
    return sections;
}

CConfiguration FormConfiguration(const CCapacityModel& m) {
    return ConfigurationOf(CSizingTarget{m.m_listProduct.GetCurSel(), m.m_listG729Key.GetCurSel(),
                                         m.m_listIpPhonesKey.GetCurSel(),
                                         m.m_listRecordingKey.GetCurSel(), -1, MixOf(m)});
}

// A copy cut from any form it belongs to.
CCapacityModel CopyOf(const CCapacityModel& m) {
    CCapacityModel copy = m;
    copy.SetFormLink(nullptr);
    return copy;
}

} // namespace

bool IsEmptyRequest(const CSizingRequest& request) {
    return request == CSizingRequest{};
}

CSummaryContent SummaryContent(const CSummaryInput& input) {
    const int nLanguage = input.nLanguage == Labels::kSpanish ? Labels::kSpanish : Labels::kEnglish;
    const CSiteResult* pSite =
        input.pSite != nullptr && !IsEmptyRequest(input.pSite->request) ? input.pSite : nullptr;
    const CSizingRequest* pRequest = pSite != nullptr ? &pSite->request : nullptr;

    CSummaryContent c;
    c.title = Tr(kTitle, nLanguage);
    // Without a request the form's mix is the requirement: the same answer, said the same way.
    const CRequirementEvaluation formEvaluation =
        pSite == nullptr ? EvaluateRequirement(MixOf(input.model), 0, 0.01)
                         : CRequirementEvaluation{};
    const CRequirementEvaluation& e = pSite != nullptr ? pSite->e : formEvaluation;
    const CRecommendation r = pSite != nullptr ? pSite->answer : Recommend(e);
    c.verdict =
        pSite != nullptr ? SiteWords::Answer(*pSite, nLanguage) : Verdict::Sentence(e, nLanguage);
    if (input.pQuote != nullptr && input.pPriceList != nullptr) {
        c.quoteTotal = QuoteWords::Total(*input.pQuote, *input.pPriceList, nLanguage);
    }

    // What the page sells: the sizing's configuration with its requirement on it; without a
    // request, what the form holds is the configuration.
    const CConfiguration sold = pSite != nullptr ? pSite->sold : FormConfiguration(input.model);
    const CCapacityModel m =
        pRequest != nullptr ? ModelOf(sold, e.requirement) : CopyOf(input.model);
    const bool bLink = pRequest != nullptr && pRequest->link.has_value();

    if (pRequest != nullptr) {
        // Every field of the user's is one line whatever it holds; the notes keep their own
        // lines, which every layout sets apart as a block, so none can pass for another line.
        for (const CSiteField& field : kSiteFields) {
            if ((field.places & kWhoLine) != 0 && !(pRequest->*field.text).empty()) {
                c.who << SiteFieldLine(field.id, pRequest->*field.text, nLanguage);
            }
        }
        c.site = SiteFieldLine(ESiteField::Site, pRequest->strSite, nLanguage);
        const QStringList notes =
            SafeText::EscapedLines(QString::fromStdString(pRequest->strNotes));
        if (!notes.isEmpty()) {
            c.notes = Tr(SiteFieldTexts(ESiteField::Notes).line, nLanguage)
                          .arg(notes.join(QLatin1Char('\n')));
        }
        c.requirement =
            e.grown != e.requirement
                ? Tr(kRequirementWithMargin, nLanguage)
                      .arg(QString::number(e.nMarginPercent), RequirementInWords(e, nLanguage))
                : Tr(kRequirement, nLanguage).arg(RequirementInWords(e, nLanguage));
        c.callSources = SiteWords::CallSources(*pSite, nLanguage);
        c.recordsTrace = SiteWords::RecordsTrace(*pSite, nLanguage);
        // Only what the user gave: the traffic tab's defaults are no input of theirs.
        if (pRequest->bTrafficEntered) {
            c.traffic = TrafficWords::BusyHour(pRequest->traffic, nLanguage);
            // Why the answer says nothing of the users it holds.
            if (pSite->users.why != EUsersHeldWhy::Held) {
                c.users = SiteWords::Users(*pSite, nLanguage);
            }
        }
        c.link = SiteWords::LinkLines(*pSite, nLanguage);
    }

    // The budgets of the configuration sold, on the grown requirement when a margin applies:
    // the figures its headroom is judged on.
    const QString model = Verdict::ModelWithKeys(sold.nProduct, sold.nIpPhonesKey,
                                                 sold.nRecordingKey, nLanguage, sold.nG729Key);
    c.budgetsTitle =
        e.grown != e.requirement
            ? Tr(kBudgetsOfGrown, nLanguage).arg(model, QString::number(e.nMarginPercent))
            : Tr(kBudgetsOf, nLanguage).arg(model);
    for (const CBudget& budget :
         BudgetsOf(e.grown, sold.nProduct, sold.nIpPhonesKey, sold.nRecordingKey, sold.nG729Key)) {
        // A capacity the model lacks and the requirement does not ask for says nothing; nor
        // do the G.729 channels where the WAN link does not use G.729.
        if ((budget.nAllowed > 0 || budget.nUsed > 0) &&
            (budget.limit != ELimit::G729Channels || e.grown.bWanG729)) {
            c.budgets.push_back(BudgetLine(budget, nLanguage));
        }
    }

    const int32_t nAnswer = r.Named();
    c.modelsTitle = Tr(pRequest != nullptr ? kModelsForRequirement : kModelsFor, nLanguage);
    for (const Text& header : kTableHeaders) {
        c.headers << Tr(header, nLanguage);
    }
    for (int32_t n = 0; n < kProductCount; ++n) {
        CModelLine line;
        line.bFits = e.rows[static_cast<size_t>(n)].today.bFits;
        line.bChosen = n == sold.nProduct;
        QStringList marks;
        if (n == nAnswer) {
            marks << Tr(r.nProduct >= 0 ? kRecommended : kNearest, nLanguage);
        }
        if (n == sold.nProduct && n != nAnswer) {
            marks << Tr(kChosen, nLanguage);
        }
        QString name = Verdict::ModelName(n);
        if (!marks.isEmpty()) {
            name += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        line.cells = QStringList{name, Verdict::ModelVerdict(e, n, nLanguage)};
        c.models.push_back(std::move(line));
    }

    c.capacitiesTitle = Tr(kCapacitiesOf, nLanguage).arg(model);
    c.capacities = Capacities(m, nLanguage, pRequest != nullptr, bLink);
    c.footnote = Tr(kFootnote, nLanguage);
    // Where the link is described, its figures are the page's only bandwidth.
    if (!bLink) {
        c.trafficUnits = Tr(kTrafficUnits, nLanguage);
    }
    return c;
}
