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

QString RequirementInWords(const CRequirementEvaluation& e, ELanguage language) {
    QString words = Verdict::Requirement(e, language);
    const QString memory = ExternalMemoryInWords(e.requirement.nExternalMemoryIndex);
    if (!memory.isEmpty()) {
        if (!words.isEmpty()) {
            words += QStringLiteral(", ");
        }
        words += Tr(kExternalMemory, language).arg(memory);
    }
    return words.isEmpty() ? Tr(kNothing, language) : words;
}

CBudgetLine BudgetLine(const CBudget& budget, ELanguage language) {
    CBudgetLine line;
    line.name = Tr(BudgetName(budget.limit), language);
    line.level = LevelOf(budget);
    const QString used = Verdict::Amount(budget.limit, budget.nUsed, language);
    const QString allowed = Verdict::Amount(budget.limit, budget.nAllowed, language);
    const QString unit = Tr(BudgetUnit(budget.limit, allowed == QLatin1String("1")), language);
    if (line.level == EBudgetLevel::Over) {
        line.figures =
            Tr(kBudgetOver, language)
                .arg(used, allowed, unit,
                     Verdict::Amount(budget.limit, budget.nUsed - budget.nAllowed, language));
        line.dFilled = budget.nAllowed > 0 ? double(budget.nUsed) / budget.nAllowed : 2.0;
    } else {
        // Over is said in words; a budget still within reads at most 100 %.
        const int32_t nPercent = PercentOf(budget);
        line.figures =
            Tr(kBudgetLine, language).arg(used, allowed, unit, QString::number(nPercent));
        line.dFilled = budget.nAllowed > 0 ? double(budget.nUsed) / budget.nAllowed : 0.0;
    }
    return line;
}

// A licence the form chose: its amount in its unit, "none", or not offered on the model.
QString Licence(const CChoiceList& list, const std::vector<int32_t>& amounts, const Text& unit,
                ELanguage language) {
    const int32_t n = list.GetCurSel();
    if (!list.IsEnabled() || amounts.empty()) {
        return Tr(kNotOffered, language);
    }
    if (n <= 0 || n >= static_cast<int32_t>(amounts.size()) || amounts[size_t(n)] == 0) {
        return Tr(kNone, language);
    }
    return Tr(unit, language).arg(amounts[static_cast<size_t>(n)]);
}

// What the form's peak WAN traffic counts: the WAN calls, the calls to the AA, the VM
// sessions and the fax sessions picked.
QString WanCounted(const CCapacityModel& m, ELanguage language) {
    const std::pair<int32_t, const Text*> counts[] = {
        {m.m_listWanCalls.GetCurSel(), kWanCounted.data()},
        {m.m_listAaCalls.GetCurSel(), kWanCounted.data() + 2},
        {m.m_listVmSessions.GetCurSel(), kWanCounted.data() + 4},
        {m.m_listFaxSessions.GetCurSel(), kWanCounted.data() + 6},
    };
    QStringList parts;
    for (const auto& [n, pText] : counts) {
        if (n > 0 || pText == kWanCounted.data()) {
            parts << Tr(n == 1 ? pText[0] : pText[1], language).arg(n);
        }
    }
    // "3 WAN calls and 1 fax session"; "0 WAN calls" where nothing crosses the WAN.
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + Tr(kAnd, language) + last;
}

// The capacities of the model sold. With a request, the numbers picked on it are the
// requirement (said above them), so only the model's own figures follow; with a WAN link,
// the link's figures are the bandwidth and the form's per-call figures are left out.
std::vector<CCapacitySection> Capacities(const CCapacityModel& m, ELanguage language, bool bRequest,
                                         bool bLink) {
    const ProductRow* pRow = FindProduct(m.m_listProduct.GetCurSel());
    static const ProductRow kNoRow{};
    const ProductRow& row = pRow != nullptr ? *pRow : kNoRow;
    auto line = [&](ECapacity id, const QString& value) {
        const Text* pName = CapacityName(id);
        return CCapacityLine{pName != nullptr ? Tr(*pName, language) : QString(), value};
    };
    auto number = [&](ECapacity id, int32_t n, const Text* pUnit = nullptr) {
        return line(id, pUnit != nullptr ? Tr(*pUnit, language).arg(n) : QString::number(n));
    };
    auto chosen = [&](ECapacity id, const CChoiceList& list) {
        return number(id, list.GetCurSel());
    };
    CCapacityLine trunkPorts = number(ECapacity::TrunkPorts, m.m_nTrunkPorts);
    trunkPorts.label = trunkPorts.label.arg(Tr(TrunkKindName(row.trunkKind), language));
    const QString external = ExternalMemoryInWords(m.m_listExternalMemory.GetCurSel());
    std::vector<CCapacitySection> sections = {
        {ECapacitySection::Licences,
         Tr(kLicences, language),
         {number(ECapacity::G729Basic, m.m_nG729Basic),
          line(ECapacity::G729Licence,
               Licence(m.m_listG729Key, row.g729KeyAmounts, kUnitChannels, language)),
          line(ECapacity::IpPhoneLicence,
               Licence(m.m_listIpPhonesKey, row.ipPhonesKeyAmounts, kUnitPhones, language)),
          line(ECapacity::RecordingLicence,
               Licence(m.m_listRecordingKey, row.recordingKeyAmounts, kUnitSessions, language))}},
        {ECapacitySection::PhonesChosen,
         Tr(kPhonesChosen, language),
         {chosen(ECapacity::IpPhones, m.m_listIpPhones),
          chosen(ECapacity::AnalogPhones, m.m_listAnalogPhones), chosen(ECapacity::Aa, m.m_listAa),
          chosen(ECapacity::VirtualExt, m.m_listVirtualExt)}},
        {ECapacitySection::CallsChosen,
         Tr(kCallsChosen, language),
         {chosen(ECapacity::WanCalls, m.m_listWanCalls),
          chosen(ECapacity::TrunkCalls, m.m_listTrunkCalls),
          chosen(ECapacity::FaxSessions, m.m_listFaxSessions),
          chosen(ECapacity::AaCalls, m.m_listAaCalls),
          chosen(ECapacity::VmSessions, m.m_listVmSessions),
          chosen(ECapacity::RecordingSessions, m.m_listRecordingSessions)}},
        {ECapacitySection::Interfaces,
         Tr(kInterfaces, language),
         {trunkPorts, number(ECapacity::FxsPorts, m.m_nFxsPorts),
          number(ECapacity::IpPhonesBasic, m.m_nIpPhonesBasic),
          number(ECapacity::VirtualExtMax, m.m_nVirtualExtMax),
          number(ECapacity::AudioLineIn, m.m_nAudioLineIn),
          number(ECapacity::AudioLineOut, m.m_nAudioLineOut)}},
        {ECapacitySection::Maxima,
         Tr(kMaxima, language),
         {number(ECapacity::MaxCalls, m.m_nMaxCalls),
          number(ECapacity::MaxFaxSessions, m.m_nMaxFaxSessions),
          number(ECapacity::MaxAaCalls, m.m_nMaxAaCalls),
          number(ECapacity::MaxVmSessions, m.m_nMaxVmSessions),
          number(ECapacity::MaxSubscriptions, m.m_nMaxSubscriptions)}},
        {ECapacitySection::Memory,
         Tr(kMemory, language),
         {number(ECapacity::OnBoardMemory, m.m_nOnBoardMemoryMB, &kUnitMB),
          line(ECapacity::ExternalMemory, !m.m_listExternalMemory.IsEnabled()
                                              ? Tr(kNotOffered, language)
                                          : external.isEmpty() ? Tr(kNone, language)
                                                               : external),
          number(ECapacity::AverageUserMemory, m.m_nAvgUserMemoryKB, &kUnitKB)}},
        {ECapacitySection::Traffic,
         Tr(kPeakTraffic, language),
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
                const QString counted = WanCounted(m, language);
                for (CCapacityLine& line : section.lines) {
                    line.label = Tr(kPeakTrafficFor, language).arg(line.label, counted);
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
    return ConfigurationOf(CSizingTarget{m.m_listProduct.GetCurSel(),
                                         m.m_listG729Key.GetCurSel(),
                                         m.m_listIpPhonesKey.GetCurSel(),
                                         m.m_listRecordingKey.GetCurSel(),
                                         {},
                                         MixOf(m)});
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
    ELanguage language = input.language;
    const CSiteResult* pSite =
        input.pSite != nullptr && !IsEmptyRequest(input.pSite->request) ? input.pSite : nullptr;
    const CSizingRequest* pRequest = pSite != nullptr ? &pSite->request : nullptr;

    CSummaryContent c;
    c.title = Tr(kTitle, language);
    // Without a request the form's mix is the requirement: the same answer, said the same way.
    const CRequirementEvaluation formEvaluation =
        pSite == nullptr ? EvaluateRequirement(MixOf(input.model), 0, 0.01)
                         : CRequirementEvaluation{};
    const CRequirementEvaluation& e = pSite != nullptr ? pSite->e : formEvaluation;
    const CRecommendation r = pSite != nullptr ? pSite->answer : Recommend(e);
    c.verdict =
        pSite != nullptr ? SiteWords::Answer(*pSite, language) : Verdict::Sentence(e, language);
    if (input.pQuote != nullptr && input.pPriceList != nullptr) {
        c.quoteTotal = QuoteWords::Total(*input.pQuote, *input.pPriceList, language);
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
                c.who << SiteFieldLine(field.id, pRequest->*field.text, language);
            }
        }
        c.site = SiteFieldLine(ESiteField::Site, pRequest->strSite, language);
        const QStringList notes =
            SafeText::EscapedLines(QString::fromStdString(pRequest->strNotes));
        if (!notes.isEmpty()) {
            c.notes = Tr(SiteFieldTexts(ESiteField::Notes).line, language)
                          .arg(notes.join(QLatin1Char('\n')));
        }
        c.requirement =
            e.grown != e.requirement
                ? Tr(kRequirementWithMargin, language)
                      .arg(QString::number(e.nMarginPercent), RequirementInWords(e, language))
                : Tr(kRequirement, language).arg(RequirementInWords(e, language));
        c.callSources = SiteWords::CallSources(*pSite, language);
        c.recordsTrace = SiteWords::RecordsTrace(*pSite, language);
        // Only what the user gave: the traffic tab's defaults are no input of theirs.
        if (pRequest->bTrafficEntered) {
            c.traffic = TrafficWords::BusyHour(pRequest->traffic, language);
            // Why the answer says nothing of the users it holds.
            if (pSite->users.why != EUsersHeldWhy::Held) {
                c.users = SiteWords::Users(*pSite, language);
            }
        }
        c.link = SiteWords::LinkLines(*pSite, language);
    }

    // The budgets of the configuration sold, on the grown requirement when a margin applies:
    // the figures its headroom is judged on.
    const QString model = Verdict::ModelWithKeys(sold.nProduct, sold.nIpPhonesKey,
                                                 sold.nRecordingKey, language, sold.nG729Key);
    c.budgetsTitle =
        e.grown != e.requirement
            ? Tr(kBudgetsOfGrown, language).arg(model, QString::number(e.nMarginPercent))
            : Tr(kBudgetsOf, language).arg(model);
    for (const CBudget& budget :
         BudgetsOf(e.grown, sold.nProduct, sold.nIpPhonesKey, sold.nRecordingKey, sold.nG729Key)) {
        // A capacity the model lacks and the requirement does not ask for says nothing; nor
        // do the G.729 channels where the WAN link does not use G.729.
        if ((budget.nAllowed > 0 || budget.nUsed > 0) &&
            (budget.limit != ELimit::G729Channels || e.grown.bWanG729)) {
            c.budgets.push_back(BudgetLine(budget, language));
        }
    }

    const int32_t nAnswer = r.Named();
    c.modelsTitle = Tr(pRequest != nullptr ? kModelsForRequirement : kModelsFor, language);
    for (const Text& header : kTableHeaders) {
        c.headers << Tr(header, language);
    }
    for (int32_t n = 0; n < kProductCount; ++n) {
        CModelLine line;
        line.bFits = e.rows[static_cast<size_t>(n)].today.bFits;
        line.bChosen = n == sold.nProduct;
        QStringList marks;
        if (n == nAnswer) {
            marks << Tr(r.nProduct >= 0 ? kRecommended : kNearest, language);
        }
        if (n == sold.nProduct && n != nAnswer) {
            marks << Tr(kChosen, language);
        }
        QString name = Verdict::ModelName(n);
        if (!marks.isEmpty()) {
            name += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        line.cells = QStringList{name, Verdict::ModelVerdict(e, n, language)};
        c.models.push_back(std::move(line));
    }

    c.capacitiesTitle = Tr(kCapacitiesOf, language).arg(model);
    c.capacities = Capacities(m, language, pRequest != nullptr, bLink);
    c.footnote = Tr(kFootnote, language);
    // Where the link is described, its figures are the page's only bandwidth.
    if (!bLink) {
        c.trafficUnits = Tr(kTrafficUnits, language);
    }
    return c;
}
