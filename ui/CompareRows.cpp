/*
 * Builds the comparison of all models as text cells in one label language, from the capacity model
 * and one CModelFit per model. CompareTable fills the headers from kColumns, takes the form's
 * current model and the smallest fitting model, and writes the intro and verdict. It then turns
 * each fit into one row stored at index fit.nProduct: the name with its marks, yes or no, the
 * smallest keys, the limits exceeded, the choices lowered, catalogue figures, the keys the model
 * takes and the memory cell. The helpers above it turn limits, keys and the mix into words, and
 * every text comes from CompareTexts through Tr.
 */
#include "ui/CompareRows.h"

#include "model/Catalogue.h"
#include "ui/CompareTexts.h"

using namespace CompareTexts;

namespace {

// Reads the UTF-8 string of the given language from the bilingual text.
QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

// Joins the amounts with "/": {8, 16, 32} gives "8/16/32", and an empty vector gives an empty
// string.
QString Amounts(const std::vector<int32_t>& amounts) {
    QStringList parts;
    for (int32_t amount : amounts) {
        parts << QString::number(amount);
    }
    return parts.join(QStringLiteral("/"));
}

// The call budget counts fifths of a call: shown as calls with one decimal.
QString Fifths(int32_t nFifths, int nLanguage) {
    // Each fifth is exactly two tenths, so the decimal is exact: 17 fifths gives whole 3 and
    // tenths (17 % 5) * 2 = 4, so "3.4", or "3,4" for language 1; 15 gives just "3".
    const int32_t whole = nFifths / 5;
    const int32_t tenths = (nFifths % 5) * 2;
    if (tenths == 0) {
        return QString::number(whole);
    }
    return QString::number(whole) + (nLanguage == 1 ? QStringLiteral(",") : QStringLiteral(".")) +
           QString::number(tenths);
}

// The two key limits read as "needs N, takes at most M". The call budget is held in fifths, so
// both of its figures go through Fifths. Every other limit uses the plain "name: needed > allowed"
// form.
QString Exceeded(const CLimitExceeded& e, const ProductRow& row, int nLanguage) {
    switch (e.limit) {
    case ELimit::IpPhonesByKey:
        return Tr(kIpByKeyFormat, nLanguage).arg(e.nNeeded).arg(e.nAllowed);
    case ELimit::RecordingByKey:
        // When the row offers no recording key, nAllowed is left out and the text says the model
        // takes none.
        if (row.recordingKeyAmounts.empty()) {
            return Tr(kRecordingNoKeyFormat, nLanguage).arg(e.nNeeded);
        }
        return Tr(kRecordingByKeyFormat, nLanguage).arg(e.nNeeded).arg(e.nAllowed);
    case ELimit::CallBudget:
        return Tr(kExceededFormat, nLanguage)
            .arg(Tr(LimitName(e.limit), nLanguage), Fifths(e.nNeeded, nLanguage),
                 Fifths(e.nAllowed, nLanguage));
    default:
        return Tr(kExceededFormat, nLanguage)
            .arg(Tr(LimitName(e.limit), nLanguage), QString::number(e.nNeeded),
                 QString::number(e.nAllowed));
    }
}

// A key index of 0 adds nothing to the cell. A higher index picks that entry of the row's amounts.
// With both indexes at 0 the cell reads "none needed".
QString SmallestKeys(const CModelFit& fit, const ProductRow& row, int nLanguage) {
    QStringList keys;
    if (fit.nIpPhonesKeyIndex > 0) {
        keys << Tr(kKeyIpPhones, nLanguage)
                    .arg(row.ipPhonesKeyAmounts[static_cast<size_t>(fit.nIpPhonesKeyIndex)]);
    }
    if (fit.nRecordingKeyIndex > 0) {
        keys << Tr(kKeyRecording, nLanguage)
                    .arg(row.recordingKeyAmounts[static_cast<size_t>(fit.nRecordingKeyIndex)]);
    }
    return keys.isEmpty() ? Tr(kNoKeysNeeded, nLanguage) : keys.join(QStringLiteral(", "));
}

// The IP phone amounts are always listed. Recording and G.729 are listed only when the row offers
// them. The parts are joined by "; ".
QString KeysTaken(const ProductRow& row, int nLanguage) {
    QStringList keys;
    keys << Tr(kTakesIpPhones, nLanguage).arg(Amounts(row.ipPhonesKeyAmounts));
    if (!row.recordingKeyAmounts.empty()) {
        keys << Tr(kTakesRecording, nLanguage).arg(Amounts(row.recordingKeyAmounts));
    }
    if (!row.g729KeyAmounts.empty()) {
        keys << Tr(kTakesG729, nLanguage).arg(Amounts(row.g729KeyAmounts));
    }
    return keys.join(QStringLiteral("; "));
}

// nProduct indexes the catalogue directly, so it must be a valid catalogue index.
QString ModelName(int32_t nProduct) {
    const std::string_view name = Catalogue()[static_cast<size_t>(nProduct)].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// All ten mix parts are written, zeros included, in the order of the array. External memory is
// added only when the list's selection is above 0, which this code reads as no size chosen.
QString MixInWords(const CCapacityModel& model, int nLanguage) {
    const CMix mix = MixOf(model);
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
        words << Tr(ChoiceName(choice), nLanguage) + QLatin1Char(' ') + QString::number(n);
    }
    const int nMemory = model.m_listExternalMemory.GetCurSel();
    if (nMemory > 0) {
        words << Tr(kMixMemory, nLanguage) + QLatin1Char(' ') +
                     QString::fromStdString(model.m_listExternalMemory.GetText(nMemory));
    }
    return words.join(QStringLiteral(", "));
}

} // namespace

CCompareTable CompareTable(const CCapacityModel& model,
                           const std::array<CModelFit, kProductCount>& fits, int nLanguage) {
    CCompareTable table;
    for (const Text& column : kColumns) {
        table.headers << Tr(column, nLanguage);
    }
    // nCurrent is compared directly with fit.nProduct, so the product list's indices and the
    // catalogue's share one numbering here.
    table.nCurrent = model.m_listProduct.GetCurSel();
    table.nSmallest = SmallestFit(fits);
    table.intro = Tr(kIntro, nLanguage).arg(MixInWords(model, nLanguage));
    table.verdict = table.nSmallest >= 0
                        ? Tr(kSmallestFits, nLanguage).arg(ModelName(table.nSmallest))
                        : Tr(kNoneFits, nLanguage);
    // The chosen memory size is read once, before the loop, and reused in every row's memory cell.
    const bool bMemoryChosen = model.m_listExternalMemory.GetCurSel() > 0;
    const QString memory = bMemoryChosen
                               ? QString::fromStdString(model.m_listExternalMemory.GetText(
                                     model.m_listExternalMemory.GetCurSel()))
                               : QString();

    // Each fit writes the row at its own nProduct, so the rows follow catalogue order whatever the
    // order of fits. If two fits name the same product, the later one overwrites the earlier.
    for (const CModelFit& fit : fits) {
        const ProductRow& row = Catalogue()[static_cast<size_t>(fit.nProduct)];
        QString name = ModelName(fit.nProduct);
        QStringList marks;
        if (fit.nProduct == table.nCurrent) {
            marks << Tr(kCurrent, nLanguage);
        }
        if (fit.nProduct == table.nSmallest) {
            marks << Tr(kSmallest, nLanguage);
        }
        // A model that is both current and smallest reads "Name (current, smallest that fits)".
        if (!marks.isEmpty()) {
            name += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        QStringList exceeded;
        for (const CLimitExceeded& e : fit.exceeded) {
            exceeded << Exceeded(e, row, nLanguage);
        }
        QStringList lowered;
        for (const CLoweredChoice& l : fit.lowered) {
            lowered << Tr(kLoweredFormat, nLanguage)
                           .arg(Tr(ChoiceName(l.choice), nLanguage), QString::number(l.nFrom),
                                QString::number(l.nTo));
        }
        // The cell says "counts" when the fit counts the external memory. Otherwise it names the
        // chosen size as not counted, or says "not taken" when no size is chosen.
        QString memoryCell = Tr(kMemoryCounts, nLanguage);
        if (!fit.bExternalMemoryCounts) {
            memoryCell = bMemoryChosen ? Tr(kMemoryNotCounted, nLanguage).arg(memory)
                                       : Tr(kMemoryNotTaken, nLanguage);
        }
        // The fifteen cells must stay in the order of kColumns. The keys cell is empty for a model
        // that does not fit.
        table.rows[static_cast<size_t>(fit.nProduct)] = QStringList{
            name,
            Tr(fit.bFits ? kYes : kNo, nLanguage),
            fit.bFits ? SmallestKeys(fit, row, nLanguage) : QString(),
            exceeded.join(QLatin1Char('\n')),
            lowered.isEmpty() ? Tr(kNothingLowered, nLanguage) : lowered.join(QLatin1Char('\n')),
            QString::number(row.virtualExtMax),
            QString::number(row.ipPhonesBasic),
            QString::number(row.fxsPorts),
            QString::number(row.maxCalls),
            QString::number(row.trunkChannels),
            QString::number(row.maxFaxSessions),
            QString::number(row.maxAaCalls),
            QString::number(row.maxVmSessions),
            KeysTaken(row, nLanguage),
            memoryCell,
        };
    }
    return table;
}
