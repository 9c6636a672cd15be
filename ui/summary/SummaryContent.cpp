#include "ui/summary/SummaryContent.h"

#include "io/SafeTextQt.h"
#include "model/Catalogue.h"
#include "ui/summary/SummaryTexts.h"

#include <QLocale>

#include <array>
#include <cmath>

using namespace SummaryTexts;

namespace {

QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

QLocale NumberLocale(int nLanguage) {
    QLocale locale(nLanguage == Labels::kSpanish ? QLocale::Spanish : QLocale::English);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The form's captions are written for two-line boxes; the summary reads them on one line.
QString Caption(const std::map<int, QString>& labels, int id) {
    const auto it = labels.find(id);
    QString text = it != labels.end() ? it->second : QString();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The call budget counts fifths of a call: shown as calls with one decimal where needed.
QString Amount(ELimit limit, int32_t n, int nLanguage) {
    if (limit != ELimit::CallBudget || n % 5 == 0) {
        return QString::number(limit == ELimit::CallBudget ? n / 5 : n);
    }
    return NumberLocale(nLanguage).toString(n / 5.0, 'f', 1);
}

QString KeyAmount(const std::vector<int32_t>& amounts, int32_t nIndex) {
    if (nIndex <= 0 || nIndex >= static_cast<int32_t>(amounts.size())) {
        return QString();
    }
    return QString::number(amounts[static_cast<size_t>(nIndex)]);
}

// "IP phone key 32, recording key 4", or empty for no key.
QString KeysInWords(const ProductRow& row, int32_t nIpIndex, int32_t nRecIndex, int32_t nG729Index,
                    int nLanguage) {
    QStringList keys;
    const std::pair<const Text*, QString> parts[] = {
        {&kKeyIpPhones, KeyAmount(row.ipPhonesKeyAmounts, nIpIndex)},
        {&kKeyRecording, KeyAmount(row.recordingKeyAmounts, nRecIndex)},
        {&kKeyG729, KeyAmount(row.g729KeyAmounts, nG729Index)},
    };
    for (const auto& [pText, amount] : parts) {
        if (!amount.isEmpty()) {
            keys << Tr(*pText, nLanguage).arg(amount);
        }
    }
    return keys.join(QStringLiteral(", "));
}

QString ModelName(int32_t nProduct) {
    const std::string_view name = Catalogue()[static_cast<size_t>(nProduct)].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

bool NeedsMoreThanAKey(const CModelFit& fit) {
    for (const CLimitExceeded& e : fit.exceeded) {
        if (e.limit == ELimit::IpPhonesByKey || e.limit == ELimit::RecordingByKey) {
            return true;
        }
    }
    return false;
}

QString Missed(const CLimitExceeded& e, int nLanguage) {
    return Tr(kMissed, nLanguage)
        .arg(Tr(LimitName(e.limit), nLanguage), Amount(e.limit, e.nNeeded, nLanguage),
             Amount(e.limit, e.nAllowed, nLanguage));
}

// The first limit missed, and how many more there are.
QString FirstMissed(const std::vector<CLimitExceeded>& exceeded, int nLanguage) {
    if (exceeded.empty()) {
        return QString();
    }
    QString text = Missed(exceeded.front(), nLanguage);
    if (exceeded.size() > 1) {
        text += Tr(kMoreMissed, nLanguage).arg(static_cast<qsizetype>(exceeded.size() - 1));
    }
    return text;
}

QString ExternalMemoryInWords(int32_t nIndex) {
    if (nIndex <= 0 || nIndex >= static_cast<int32_t>(kExternalMemoryKB.size())) {
        return QString();
    }
    const int32_t nMB = kExternalMemoryKB[static_cast<size_t>(nIndex)] / 1024;
    return nMB >= 1024 ? QString::number(nMB / 1024) + QStringLiteral(" GB")
                       : QString::number(nMB) + QStringLiteral(" MB");
}

QString MixInWords(const CMix& mix, int nLanguage) {
    const std::pair<EChoice, int32_t> parts[] = {
        {EChoice::IpPhones, mix.nIpPhones},
        {EChoice::AnalogPhones, mix.nAnalogPhones},
        {EChoice::Aa, mix.nAa},
        {EChoice::VirtualExt, mix.nVirtualExt},
        {EChoice::TrunkCalls, mix.nTrunkCalls},
        {EChoice::WanCalls, mix.nWanCalls},
        {EChoice::FaxSessions, mix.nFaxSessions},
        {EChoice::AaCalls, mix.nAaCalls},
        {EChoice::VmSessions, mix.nVmSessions},
        {EChoice::RecordingSessions, mix.nRecordingSessions},
    };
    QStringList words;
    for (const auto& [choice, n] : parts) {
        if (n > 0) {
            words << QString::number(n) + QLatin1Char(' ') + Tr(ChoiceName(choice), nLanguage);
        }
    }
    const QString memory = ExternalMemoryInWords(mix.nExternalMemoryIndex);
    if (!memory.isEmpty()) {
        words << Tr(kExternalMemory, nLanguage).arg(memory);
    }
    return words.isEmpty() ? Tr(kNothing, nLanguage) : words.join(QStringLiteral(", "));
}

QString TrafficInWords(const CTrafficInput& traffic, int nLanguage) {
    if (traffic.nUsers <= 0 || !TrafficInputValid(traffic)) {
        return QString();
    }
    const CTrafficChannels channels = ChannelsForTraffic(traffic);
    const QLocale locale = NumberLocale(nLanguage);
    auto erlangs = [&](double d) { return locale.toString(d, 'f', 2); };
    return Tr(kTraffic, nLanguage)
        .arg(QString::number(traffic.nUsers), erlangs(channels.dErlangsPerUser),
             erlangs(channels.dTrunkErlangs), QString::number(channels.nTrunkCalls),
             erlangs(channels.dWanErlangs), QString::number(channels.nWanCalls),
             locale.toString(traffic.dGrade * 100.0, 'g', 3));
}

CBudgetLine BudgetLine(const CBudget& budget, int nLanguage) {
    CBudgetLine line;
    line.name = Tr(BudgetName(budget.limit), nLanguage);
    line.level = LevelOf(budget);
    const QString used = Amount(budget.limit, budget.nUsed, nLanguage);
    const QString allowed = Amount(budget.limit, budget.nAllowed, nLanguage);
    const QString unit = Tr(BudgetUnit(budget.limit), nLanguage);
    if (line.level == EBudgetLevel::Over) {
        line.figures = Tr(kBudgetOver, nLanguage)
                           .arg(used, allowed, unit,
                                Amount(budget.limit, budget.nUsed - budget.nAllowed, nLanguage));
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

QString Chosen(const CChoiceList& list, int nLanguage, const QString& unit = QString()) {
    if (!list.IsEnabled()) {
        return Tr(kNotOffered, nLanguage);
    }
    return QString::fromStdString(list.GetText(list.GetCurSel())) + unit;
}

std::vector<CCapacitySection> Capacities(const CCapacityModel& m,
                                         const std::map<int, QString>& labels, int nLanguage) {
    auto line = [&](int id, const QString& value) {
        return CCapacityLine{Caption(labels, id), value};
    };
    auto number = [&](int id, int32_t n, const Text* pUnit = nullptr) {
        return line(id,
                    QString::number(n) +
                        (pUnit != nullptr ? QLatin1Char(' ') + Tr(*pUnit, nLanguage) : QString()));
    };
    auto index = [&](int id, const CChoiceList& list) { return number(id, list.GetCurSel()); };
    // The asterisk of the maxima points to the footnote; the Spanish caption has none.
    QString maxima = Caption(labels, 1058);
    if (!maxima.endsWith(QLatin1Char('*'))) {
        maxima += QLatin1Char('*');
    }
    return {
        {1045,
         Caption(labels, 1045),
         {number(1046, m.m_nG729Basic), line(1047, Chosen(m.m_listG729Key, nLanguage)),
          line(1048, Chosen(m.m_listIpPhonesKey, nLanguage)),
          line(1049, Chosen(m.m_listRecordingKey, nLanguage))}},
        {1050,
         Caption(labels, 1050),
         {index(1051, m.m_listIpPhones), index(1052, m.m_listAnalogPhones), index(1053, m.m_listAa),
          index(1069, m.m_listVirtualExt)}},
        {1061,
         Caption(labels, 1061),
         {index(1034, m.m_listWanCalls), index(1033, m.m_listTrunkCalls),
          index(1063, m.m_listFaxSessions), index(1062, m.m_listAaCalls),
          index(1064, m.m_listVmSessions), index(1065, m.m_listRecordingSessions)}},
        {1035,
         Caption(labels, 1035),
         {number(1002, m.m_nTrunkPorts), number(1004, m.m_nFxsPorts),
          number(1043, m.m_nIpPhonesBasic), number(1044, m.m_nVirtualExtMax),
          number(1070, m.m_nAudioLineIn), number(1072, m.m_nAudioLineOut)}},
        {1058,
         maxima,
         {number(1020, m.m_nMaxCalls), number(1022, m.m_nMaxFaxSessions),
          number(1059, m.m_nMaxAaCalls), number(1060, m.m_nMaxVmSessions),
          number(1042, m.m_nMaxSubscriptions)}},
        {kMemoryGroupId,
         Caption(labels, kMemoryGroupId),
         // The two memory captions carry their unit already: "(MB)", "(KB)".
         {number(1055, m.m_nOnBoardMemoryMB), line(1056, Chosen(m.m_listExternalMemory, nLanguage)),
          number(1057, m.m_nAvgUserMemoryKB)}},
        {kTrafficGroupId,
         Caption(labels, kTrafficGroupId),
         {number(1027, m.m_nTrafficG729, &kUnitKbits),
          number(1037, m.m_nTrafficG711, &kUnitKbits)}},
    };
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
    const int32_t nProduct = m.m_listProduct.GetCurSel();
    const ProductRow* pRow = FindProduct(nProduct);

    CSummaryContent c;
    c.title = Tr(kTitle, nLanguage);
    const CMix mix = pRequest != nullptr
                         ? WithMargin(pRequest->requirement, pRequest->nMarginPercent)
                         : MixOf(m);
    if (pRequest != nullptr) {
        // The site is one line whatever it holds; the notes keep their own lines, which
        // every layout sets apart as a block, so neither can pass for another line.
        if (!pRequest->strSite.empty()) {
            c.site = Tr(kSite, nLanguage)
                         .arg(SafeText::Escaped(QString::fromStdString(pRequest->strSite)));
        }
        const QStringList notes =
            SafeText::EscapedLines(QString::fromStdString(pRequest->strNotes));
        if (!notes.isEmpty()) {
            c.notes = Tr(kNotes, nLanguage).arg(notes.join(QLatin1Char('\n')));
        }
        c.requirement =
            pRequest->nMarginPercent > 0
                ? Tr(kRequirementWithMargin, nLanguage)
                      .arg(QString::number(pRequest->nMarginPercent), MixInWords(mix, nLanguage))
                : Tr(kRequirement, nLanguage).arg(MixInWords(mix, nLanguage));
        c.traffic = TrafficInWords(pRequest->traffic, nLanguage);
    }

    std::array<CModelFit, kProductCount> fits;
    for (int32_t n = 0; n < kProductCount; ++n) {
        fits[static_cast<size_t>(n)] = FitMix(mix, n);
    }
    const int32_t nSmallest = SmallestFit(fits);

    // The verdict: the form's model with the keys chosen in it, then the smallest that fits.
    if (pRow != nullptr) {
        const QString keys = KeysInWords(*pRow, m.m_nIpPhonesKeyIndex, m.m_nRecordingKeyIndex,
                                         m.m_nG729KeyIndex, nLanguage);
        const QString modelAndKeys =
            Tr(kModelWithKeys, nLanguage)
                .arg(ModelName(nProduct), keys.isEmpty() ? Tr(kNoKeys, nLanguage) : keys);
        const std::vector<CLimitExceeded> exceeded =
            ExceededLimits(mix, nProduct, m.m_nKeyIpPhones, m.m_nKeyRecording);
        const CModelFit& fit = fits[static_cast<size_t>(nProduct)];
        if (exceeded.empty()) {
            c.verdict = Tr(pRequest != nullptr ? kFitsRequirement : kCarriesMix, nLanguage)
                            .arg(modelAndKeys);
        } else if (fit.bFits) {
            c.verdict = Tr(kFitsWithKeys, nLanguage)
                            .arg(modelAndKeys, KeysInWords(*pRow, fit.nIpPhonesKeyIndex,
                                                           fit.nRecordingKeyIndex, 0, nLanguage));
        } else {
            c.verdict = Tr(pRequest != nullptr ? kMissesRequirement : kMissesMix, nLanguage)
                            .arg(modelAndKeys, FirstMissed(exceeded, nLanguage));
        }
    }
    if (nSmallest >= 0 && nSmallest == nProduct) {
        c.verdict += QLatin1Char(' ') + Tr(kIsSmallest, nLanguage);
    } else if (nSmallest >= 0) {
        const CModelFit& smallest = fits[static_cast<size_t>(nSmallest)];
        const QString keys =
            KeysInWords(Catalogue()[static_cast<size_t>(nSmallest)], smallest.nIpPhonesKeyIndex,
                        smallest.nRecordingKeyIndex, 0, nLanguage);
        c.verdict += QLatin1Char(' ') +
                     Tr(kSmallestFits, nLanguage)
                         .arg(ModelName(nSmallest), keys.isEmpty() ? Tr(kNoKeys, nLanguage) : keys);
    } else {
        c.verdict += QLatin1Char(' ') + Tr(kNoneFits, nLanguage);
    }
    c.verdict = c.verdict.trimmed();

    if (pRow != nullptr) {
        c.budgetsTitle = Tr(kBudgetsOf, nLanguage).arg(ModelName(nProduct));
        for (const CBudget& budget :
             BudgetsOf(mix, nProduct, m.m_nKeyIpPhones, m.m_nKeyRecording)) {
            // A capacity the model lacks and the mix does not ask for says nothing.
            if (budget.nAllowed > 0 || budget.nUsed > 0) {
                c.budgets.push_back(BudgetLine(budget, nLanguage));
            }
        }
    }

    c.modelsTitle = Tr(pRequest != nullptr ? kModelsForRequirement : kModelsFor, nLanguage);
    for (const Text& header : kTableHeaders) {
        c.headers << Tr(header, nLanguage);
    }
    for (const CModelFit& fit : fits) {
        const ProductRow& row = Catalogue()[static_cast<size_t>(fit.nProduct)];
        CModelLine line;
        line.bFits = fit.bFits;
        line.bChosen = fit.nProduct == nProduct;
        QString name = ModelName(fit.nProduct);
        if (line.bChosen) {
            name += QStringLiteral(" (") + Tr(kChosen, nLanguage) + QLatin1Char(')');
        }
        QString fits = Tr(fit.bFits ? kYes : kNo, nLanguage);
        if (fit.nProduct == nSmallest) {
            fits += QStringLiteral(" (") + Tr(kSmallest, nLanguage) + QLatin1Char(')');
        }
        QString keys;
        if (NeedsMoreThanAKey(fit)) {
            keys = Tr(kNoKeyEnough, nLanguage);
        } else {
            keys = KeysInWords(row, fit.nIpPhonesKeyIndex, fit.nRecordingKeyIndex, 0, nLanguage);
            if (keys.isEmpty()) {
                keys = Tr(kNoneNeeded, nLanguage);
            }
        }
        line.cells = QStringList{name, fits, keys, FirstMissed(fit.exceeded, nLanguage)};
        c.models.push_back(std::move(line));
    }

    c.capacitiesTitle =
        Tr(kCapacitiesOf, nLanguage).arg(SafeText::Escaped(QString::fromStdString(m.m_strProduct)));
    c.capacities = Capacities(m, input.labels, nLanguage);
    c.footnote = Caption(input.labels, 1067);
    c.trafficUnits = Tr(kTrafficUnits, nLanguage);
    return c;
}
