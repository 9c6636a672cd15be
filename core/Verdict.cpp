/*
 * Turns a requirement's evaluation and its recommendation into text in either label language,
 * using the phrase tables of VerdictTexts and the product catalogue. Sentence builds the whole
 * answer, and ModelVerdict gives one model's short verdict; both build their parts from Missed,
 * Keys, ModelWithKeys and Tight, which use Amount for the numbers. Catalogue lookups go through
 * FindProduct. A product it does not find has an empty name and no key phrases. Evaluation rows
 * are indexed by product number, so each product passed in must index e.rows.
 */
#include "core/Verdict.h"
#include "io/BilingualTextQt.h"

#include "core/VerdictTexts.h"
#include "model/Catalogue.h"
#include "model/MixFields.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace VerdictTexts;

namespace {

// The counts' words go with the mix's numbers, in its table's order.
static_assert(kCounts.size() == kMixFieldCount, "a count's words for each of the mix's numbers");

// Budgets come in ELimit order; their names in the order BudgetsOf gives them.
int BudgetIndex(ELimit limit) {
    // Maps a limit to its entry in kBudgetNames. Any limit not listed falls to 8, the
    // recording-sessions name.
    switch (limit) {
    case ELimit::ExtensionPool:
        return 0;
    case ELimit::IpPhones:
        return 1;
    case ELimit::FxsPorts:
        return 2;
    case ELimit::CallBudget:
        return 3;
    case ELimit::TrunkChannels:
        return 4;
    case ELimit::FaxSessions:
        return 5;
    case ELimit::AaCalls:
        return 6;
    case ELimit::VmSessions:
        return 7;
    case ELimit::G729Channels:
        // Index 9 is the last of kBudgetNames' ten entries.
        return 9;
    default:
        return 8;
    }
}

// Every exceeded limit is phrased by Missed and joined with the list separator; an empty vector
// gives an empty string.
QString MissedList(const std::vector<CLimitExceeded>& exceeded, int32_t nProduct,
                   ELanguage language) {
    QStringList parts;
    for (const CLimitExceeded& e : exceeded) {
        parts << Verdict::Missed(e, nProduct, language);
    }
    return parts.join(Tr(kListSeparator, language));
}

// Only the first exceeded limit is spelled out. Three exceeded give the first plus " (and 2
// more)".
QString FirstMissed(const std::vector<CLimitExceeded>& exceeded, int32_t nProduct,
                    ELanguage language) {
    if (exceeded.empty()) {
        return {};
    }
    QString text = Verdict::Missed(exceeded.front(), nProduct, language);
    if (exceeded.size() > 1) {
        text += Tr(kMore, language).arg(exceeded.size() - 1);
    }
    return text;
}

// The key amounts are taken from the fit itself, so the keys quoted are those of the requirement
// that fit was worked for.
QString FitKeys(const CModelFit& fit, ELanguage language) {
    return Verdict::Keys(fit.nProduct, IpPhonesKeyAmount(fit), RecordingKeyAmount(fit), language,
                         G729KeyAmount(fit));
}

// Plain "fits" when Keys finds no key to name, otherwise "fits with" and the keys.
QString RowFits(const CModelFit& fit, ELanguage language) {
    const QString keys = FitKeys(fit, language);
    return keys.isEmpty() ? Tr(kRowFits, language) : Tr(kRowFitsWithKeys, language).arg(keys);
}

} // namespace

namespace Verdict {

// The call budget is counted in fifths of a call, so an AA call at 1.2 stays whole (6). Whole
// calls print bare; the remainder times 2 is the tenths digit. For example, 37 gives "7" and
// remainder 2, so "7.4"; 35 gives "7".
QString Amount(ELimit limit, int32_t n, ELanguage language) {
    if (limit != ELimit::CallBudget) {
        return QString::number(n);
    }
    if (n % 5 == 0) {
        return QString::number(n / 5);
    }
    return QString::number(n / 5) + Tr(kDecimalPoint, language) + QString::number(n % 5 * 2);
}

// Empty when the catalogue has no such product. The name is read as UTF-8 of its stated size.
QString ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row == nullptr
               ? QString()
               : QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()));
}

// Key limits are phrased as licences. Recording on a catalogued model without recording licences
// says there is none. A G.729 allowance above the model's basic channels already counts the
// licence, so it gets the licence wording. Everything else reads "name (needs X, has Y)". Without
// a catalogue row, only the licence phrasings and the generic wording apply.
QString Missed(const CLimitExceeded& e, int32_t nProduct, ELanguage language) {
    const ProductRow* row = FindProduct(nProduct);
    if (e.limit == ELimit::IpPhonesByKey) {
        return Tr(kMissedIpKey, language).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::RecordingByKey) {
        if (row != nullptr && row->recordingKeyAmounts.empty()) {
            return Tr(kNoRecordingKey, language);
        }
        return Tr(kMissedRecordingKey, language).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::G729Channels && row != nullptr && e.nAllowed > row->g729Basic) {
        return Tr(kMissedG729Key, language).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::RecordingSessions && row != nullptr &&
        row->recordingKeyAmounts.empty()) {
        return Tr(kNoRecordingKey, language);
    }
    return Tr(kMissedLimit, language)
        .arg(Tr(LimitName(e.limit), language), Amount(e.limit, e.nNeeded, language),
             Amount(e.limit, e.nAllowed, language));
}

// A key is named only when its amount is positive and the model offers that licence at all.
// Several keys are joined with " and ", and an unknown product gives an empty string.
QString Keys(int32_t nProduct, int32_t nIpPhonesKey, int32_t nRecordingKey, ELanguage language,
             int32_t nG729Key) {
    const ProductRow* row = FindProduct(nProduct);
    QStringList keys;
    if (row != nullptr && nIpPhonesKey > 0 && !row->ipPhonesKeyAmounts.empty()) {
        keys << Tr(kIpKey, language).arg(nIpPhonesKey);
    }
    if (row != nullptr && nRecordingKey > 0 && !row->recordingKeyAmounts.empty()) {
        keys << Tr(kRecordingKey, language).arg(nRecordingKey);
    }
    if (row != nullptr && nG729Key > 0 && !row->g729KeyAmounts.empty()) {
        keys << Tr(kG729Key, language).arg(nG729Key);
    }
    return keys.join(Tr(kAnd, language));
}

// With no key to name this gives the model's name alone; an unknown product with no keys gives an
// empty string.
QString ModelWithKeys(int32_t nProduct, int32_t nIpPhonesKey, int32_t nRecordingKey,
                      ELanguage language, int32_t nG729Key) {
    const QString keys = Keys(nProduct, nIpPhonesKey, nRecordingKey, language, nG729Key);
    return keys.isEmpty() ? ModelName(nProduct)
                          : Tr(kWith, language).arg(ModelName(nProduct), keys);
}

QString BudgetName(ELimit limit, ELanguage language) {
    return Tr(kBudgetNames[static_cast<size_t>(BudgetIndex(limit))], language);
}

// A negative PercentOf marks a budget that allows nothing; the use is then written as "used of 0"
// rather than a percentage.
QString Percent(const CBudget& budget, ELanguage language) {
    const int32_t n = PercentOf(budget);
    return n < 0 ? Tr(kNoneAllowed, language).arg(Amount(budget.limit, budget.nUsed, language))
                 : Tr(kPercentOf, language).arg(n);
}

QString Fullest(const CBudget& budget, ELanguage language) {
    return Tr(kFullestBudget, language)
        .arg(BudgetName(budget.limit, language), Percent(budget, language));
}

// Each budget the answer leaves tight reads "name used of allowed", joined by the list separator;
// no tight budgets give an empty string.
QString Tight(const CRecommendation& r, ELanguage language) {
    QStringList parts;
    for (const CBudget& b : r.tight) {
        parts << Tr(kBudgetOf, language)
                     .arg(Tr(kBudgetNames[static_cast<size_t>(BudgetIndex(b.limit))], language),
                          Amount(b.limit, b.nUsed, language),
                          Amount(b.limit, b.nAllowed, language));
    }
    return parts.join(Tr(kListSeparator, language));
}

// Works out the recommendation afresh; use the other overload when one is already at hand.
QString Sentence(const CRequirementEvaluation& e, ELanguage language) {
    return Sentence(e, Recommend(e), language);
}

QString Sentence(const CRequirementEvaluation& e, const CRecommendation& r, ELanguage language) {
    const QString margin = QString::number(e.nMarginPercent);
    // No model carries it: r.nNearest must index e.rows, and its misses for today's requirement
    // are listed.
    if (r.nProduct < 0) {
        const int32_t n = r.nNearest;
        return Tr(kNone, language)
            .arg(ModelName(n),
                 MissedList(e.rows[static_cast<size_t>(n)].today.exceeded, n, language));
    }
    const QString model =
        ModelWithKeys(r.nProduct, r.nIpPhonesKey, r.nRecordingKey, language, r.nG729Key);
    QString text;
    // Without a margin there is nothing grown to compare, so the model alone is the answer.
    if (!r.bMargin) {
        text = Tr(kCarries, language).arg(model);
    } else if (r.bCarriesGrown) {
        text = Tr(kCarriesGrown, language).arg(model, margin);
        const int32_t today = e.nSmallestToday;
        // No model carries today's numbers, yet one carries the grown ones. Today's nearest is
        // quoted only when one exists.
        if (today < 0) {
            const int32_t n = e.nNearest;
            if (n >= 0) {
                text +=
                    Tr(kCarriesGrownNoneToday, language)
                        .arg(ModelName(n), MissedList(e.rows[static_cast<size_t>(n)].today.exceeded,
                                                      n, language));
            }
        } else if (const CModelFit& fitToday = e.rows[static_cast<size_t>(today)].today;
                   today != r.nProduct) {
            text += Tr(kCarriesGrownOther, language)
                        .arg(ModelWithKeys(today, IpPhonesKeyAmount(fitToday),
                                           RecordingKeyAmount(fitToday), language,
                                           G729KeyAmount(fitToday)));
        } else if (r.nTodayIpPhonesKey != r.nIpPhonesKey ||
                   r.nTodayRecordingKey != r.nRecordingKey || r.nTodayG729Key != r.nG729Key) {
            const QString keys =
                Keys(today, r.nTodayIpPhonesKey, r.nTodayRecordingKey, language, r.nTodayG729Key);
            if (!keys.isEmpty()) {
                text += Tr(kCarriesGrownToday, language).arg(keys);
            }
        }
    } else {
        // Today's answer; at the margin the model nearest to carrying the grown one says why.
        const int32_t nearest = NearestAtMargin(e);
        text = Tr(kTodayOnly, language)
                   .arg(model, margin, ModelName(nearest),
                        MissedList(e.rows[static_cast<size_t>(nearest)].withMargin.exceeded,
                                   nearest, language));
    }
    // Reached by every branch except none-fits, which returned earlier.
    QString tight = Tight(r, language);
    if (!tight.isEmpty()) {
        tight[0] = tight[0].toUpper(); // it starts a sentence
        text += Tr(kNoRoom, language).arg(tight);
        // The answer's model with larger licences, or a larger model.
        if (r.nRoomy >= 0) {
            text += Tr(kRoomy, language)
                        .arg(ModelWithKeys(r.nRoomy, r.nRoomyIpPhonesKey, r.nRoomyRecordingKey,
                                           language, r.nRoomyG729Key));
        }
    }
    return text;
}

// nProduct must index e.rows. A margin is in play only when the grown requirement differs from
// today's.
QString ModelVerdict(const CRequirementEvaluation& e, int32_t nProduct, ELanguage language) {
    const CRequirementRow& row = e.rows[static_cast<size_t>(nProduct)];
    const bool bMargin = e.grown != e.requirement;
    const QString margin = QString::number(e.nMarginPercent);
    if (!row.today.bFits) {
        return Tr(kRowMisses, language).arg(FirstMissed(row.today.exceeded, nProduct, language));
    }
    // Fits today but not at the margin: only the first miss at the margin is shown.
    if (bMargin && !row.withMargin.bFits) {
        return Tr(kRowTodayOnly, language)
            .arg(RowFits(row.today, language), margin,
                 FirstMissed(row.withMargin.exceeded, nProduct, language));
    }
    // The keys quoted are those the grown requirement needs.
    QString text = RowFits(row.withMargin, language);
    if (bMargin) {
        text += Tr(kRowAlsoGrown, language).arg(margin);
    }
    // A fresh recommendation serves only to carry the budgets above headroom into Tight.
    CRecommendation full;
    for (const CBudget& b : AnswerBudgets(e, nProduct)) {
        if (AboveHeadroom(b)) {
            full.tight.push_back(b);
        }
    }
    if (!full.tight.empty()) {
        text += Tr(kRowNoRoom, language).arg(Tight(full, language));
    }
    return text;
}

// Non-finite, zero or negative traffic prints "0".
QString Erlangs(double dErlangs, ELanguage language) {
    if (!std::isfinite(dErlangs) || dErlangs <= 0.0) {
        return QStringLiteral("0");
    }
    // Three significant figures as fixed decimals: no exponent, whatever the size.
    const int nDecimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(dErlangs))), 0, 12);
    QString text = QString::number(dErlangs, 'f', nDecimals);
    // Zeros are stripped only after a decimal point, so "1540" keeps its zero; a point left bare
    // goes too.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    // The language's mark goes in last, after the stripping that looks for '.'.
    return text.replace(QLatin1Char('.'), Tr(kDecimalPoint, language));
}

QString FormShows(const CRecommendation& r, int32_t nFormProduct, ELanguage language) {
    // The recommendation's Named product: the answer, or the nearest when none fits.
    const int32_t nAnswer = r.Named();
    // Nothing to say when the form holds no model, the answer's own, or one the catalogue does not
    // know.
    if (nFormProduct < 0 || nFormProduct == nAnswer || ModelName(nFormProduct).isEmpty()) {
        return {};
    }
    return Tr(kFormShows, language).arg(ModelName(nFormProduct));
}

// Walks the mix's numbers through kMixFields' member pointers in table order, which is kCounts'
// order as well. Zeros are left out, and 1 takes the singular. The grown number is shown only
// under a margin and only where it differs: "150 IP phones (188 at +25 %)".
QString Requirement(const CRequirementEvaluation& e, ELanguage language) {
    const bool bMargin = e.grown != e.requirement;
    QStringList parts;
    for (size_t i = 0; i < kMixFields.size(); ++i) {
        const int32_t today = e.requirement.*kMixFields[i].value;
        if (today == 0) {
            continue;
        }
        const CountName& name = kCounts[i];
        QString part = Tr(today == 1 ? name.one : name.many, language).arg(today);
        const int32_t grown = e.grown.*kMixFields[i].value;
        if (bMargin && grown != today) {
            part = Tr(kGrown, language).arg(part).arg(grown).arg(e.nMarginPercent);
        }
        parts << part;
    }
    return parts.join(Tr(kListSeparator, language));
}

} // namespace Verdict
