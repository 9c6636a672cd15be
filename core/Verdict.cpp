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
        return 9;
    default:
        return 8;
    }
}

QString MissedList(const std::vector<CLimitExceeded>& exceeded, int32_t nProduct, int nLanguage) {
    QStringList parts;
    for (const CLimitExceeded& e : exceeded) {
        parts << Verdict::Missed(e, nProduct, nLanguage);
    }
    return parts.join(Tr(kListSeparator, nLanguage));
}

QString FirstMissed(const std::vector<CLimitExceeded>& exceeded, int32_t nProduct, int nLanguage) {
    if (exceeded.empty()) {
        return {};
    }
    QString text = Verdict::Missed(exceeded.front(), nProduct, nLanguage);
    if (exceeded.size() > 1) {
        text += Tr(kMore, nLanguage).arg(exceeded.size() - 1);
    }
    return text;
}

QString FitKeys(const CModelFit& fit, int nLanguage) {
    return Verdict::Keys(fit.nProduct, IpPhonesKeyAmount(fit), RecordingKeyAmount(fit), nLanguage,
                         G729KeyAmount(fit));
}

QString RowFits(const CModelFit& fit, int nLanguage) {
    const QString keys = FitKeys(fit, nLanguage);
    return keys.isEmpty() ? Tr(kRowFits, nLanguage) : Tr(kRowFitsWithKeys, nLanguage).arg(keys);
}

} // namespace

namespace Verdict {

QString Amount(ELimit limit, int32_t n, int nLanguage) {
    if (limit != ELimit::CallBudget) {
        return QString::number(n);
    }
    if (n % 5 == 0) {
        return QString::number(n / 5);
    }
    return QString::number(n / 5) + Tr(kDecimalPoint, nLanguage) + QString::number(n % 5 * 2);
}

QString ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row == nullptr
               ? QString()
               : QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()));
}

QString Missed(const CLimitExceeded& e, int32_t nProduct, int nLanguage) {
    const ProductRow* row = FindProduct(nProduct);
    if (e.limit == ELimit::IpPhonesByKey) {
        return Tr(kMissedIpKey, nLanguage).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::RecordingByKey) {
        if (row != nullptr && row->recordingKeyAmounts.empty()) {
            return Tr(kNoRecordingKey, nLanguage);
        }
        return Tr(kMissedRecordingKey, nLanguage).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::G729Channels && row != nullptr && e.nAllowed > row->g729Basic) {
        return Tr(kMissedG729Key, nLanguage).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::RecordingSessions && row != nullptr &&
        row->recordingKeyAmounts.empty()) {
        return Tr(kNoRecordingKey, nLanguage);
    }
    return Tr(kMissedLimit, nLanguage)
        .arg(Tr(LimitName(e.limit), nLanguage), Amount(e.limit, e.nNeeded, nLanguage),
             Amount(e.limit, e.nAllowed, nLanguage));
}

QString Keys(int32_t nProduct, int32_t nIpPhonesKey, int32_t nRecordingKey, int nLanguage,
             int32_t nG729Key) {
    const ProductRow* row = FindProduct(nProduct);
    QStringList keys;
    if (row != nullptr && nIpPhonesKey > 0 && !row->ipPhonesKeyAmounts.empty()) {
        keys << Tr(kIpKey, nLanguage).arg(nIpPhonesKey);
    }
    if (row != nullptr && nRecordingKey > 0 && !row->recordingKeyAmounts.empty()) {
        keys << Tr(kRecordingKey, nLanguage).arg(nRecordingKey);
    }
    if (row != nullptr && nG729Key > 0 && !row->g729KeyAmounts.empty()) {
        keys << Tr(kG729Key, nLanguage).arg(nG729Key);
    }
    return keys.join(Tr(kAnd, nLanguage));
}

QString ModelWithKeys(int32_t nProduct, int32_t nIpPhonesKey, int32_t nRecordingKey, int nLanguage,
                      int32_t nG729Key) {
    const QString keys = Keys(nProduct, nIpPhonesKey, nRecordingKey, nLanguage, nG729Key);
    return keys.isEmpty() ? ModelName(nProduct)
                          : Tr(kWith, nLanguage).arg(ModelName(nProduct), keys);
}

QString BudgetName(ELimit limit, int nLanguage) {
    return Tr(kBudgetNames[static_cast<size_t>(BudgetIndex(limit))], nLanguage);
}

QString Percent(const CBudget& budget, int nLanguage) {
    const int32_t n = PercentOf(budget);
    return n < 0 ? Tr(kNoneAllowed, nLanguage).arg(Amount(budget.limit, budget.nUsed, nLanguage))
                 : Tr(kPercentOf, nLanguage).arg(n);
}

QString Fullest(const CBudget& budget, int nLanguage) {
    return Tr(kFullestBudget, nLanguage)
        .arg(BudgetName(budget.limit, nLanguage), Percent(budget, nLanguage));
}

QString Tight(const CRecommendation& r, int nLanguage) {
    QStringList parts;
    for (const CBudget& b : r.tight) {
        parts << Tr(kBudgetOf, nLanguage)
                     .arg(Tr(kBudgetNames[static_cast<size_t>(BudgetIndex(b.limit))], nLanguage),
                          Amount(b.limit, b.nUsed, nLanguage),
                          Amount(b.limit, b.nAllowed, nLanguage));
    }
    return parts.join(Tr(kListSeparator, nLanguage));
}

QString Sentence(const CRequirementEvaluation& e, int nLanguage) {
    return Sentence(e, Recommend(e), nLanguage);
}

QString Sentence(const CRequirementEvaluation& e, const CRecommendation& r, int nLanguage) {
    const QString margin = QString::number(e.nMarginPercent);
    if (r.nProduct < 0) {
        const int32_t n = r.nNearest;
        return Tr(kNone, nLanguage)
            .arg(ModelName(n),
                 MissedList(e.rows[static_cast<size_t>(n)].today.exceeded, n, nLanguage));
    }
    const QString model =
        ModelWithKeys(r.nProduct, r.nIpPhonesKey, r.nRecordingKey, nLanguage, r.nG729Key);
    QString text;
    if (!r.bMargin) {
        text = Tr(kCarries, nLanguage).arg(model);
    } else if (r.bCarriesGrown) {
        text = Tr(kCarriesGrown, nLanguage).arg(model, margin);
        const int32_t today = e.nSmallestToday;
        if (today < 0) {
            const int32_t n = e.nNearest;
            if (n >= 0) {
                text +=
                    Tr(kCarriesGrownNoneToday, nLanguage)
                        .arg(ModelName(n), MissedList(e.rows[static_cast<size_t>(n)].today.exceeded,
                                                      n, nLanguage));
            }
        } else if (const CModelFit& fitToday = e.rows[static_cast<size_t>(today)].today;
                   today != r.nProduct) {
            text += Tr(kCarriesGrownOther, nLanguage)
                        .arg(ModelWithKeys(today, IpPhonesKeyAmount(fitToday),
                                           RecordingKeyAmount(fitToday), nLanguage,
                                           G729KeyAmount(fitToday)));
        } else if (r.nTodayIpPhonesKey != r.nIpPhonesKey ||
                   r.nTodayRecordingKey != r.nRecordingKey || r.nTodayG729Key != r.nG729Key) {
            const QString keys =
                Keys(today, r.nTodayIpPhonesKey, r.nTodayRecordingKey, nLanguage, r.nTodayG729Key);
            if (!keys.isEmpty()) {
                text += Tr(kCarriesGrownToday, nLanguage).arg(keys);
            }
        }
    } else {
        // Today's answer; at the margin the model nearest to carrying the grown one says why.
        const int32_t nearest = NearestAtMargin(e);
        text = Tr(kTodayOnly, nLanguage)
                   .arg(model, margin, ModelName(nearest),
                        MissedList(e.rows[static_cast<size_t>(nearest)].withMargin.exceeded,
                                   nearest, nLanguage));
    }
    QString tight = Tight(r, nLanguage);
    if (!tight.isEmpty()) {
        tight[0] = tight[0].toUpper(); // it starts a sentence
        text += Tr(kNoRoom, nLanguage).arg(tight);
        // The answer's model with larger licences, or a larger model.
        if (r.nRoomy >= 0) {
            text += Tr(kRoomy, nLanguage)
                        .arg(ModelWithKeys(r.nRoomy, r.nRoomyIpPhonesKey, r.nRoomyRecordingKey,
                                           nLanguage, r.nRoomyG729Key));
        }
    }
    return text;
}

QString ModelVerdict(const CRequirementEvaluation& e, int32_t nProduct, int nLanguage) {
    const CRequirementRow& row = e.rows[static_cast<size_t>(nProduct)];
    const bool bMargin = e.grown != e.requirement;
    const QString margin = QString::number(e.nMarginPercent);
    if (!row.today.bFits) {
        return Tr(kRowMisses, nLanguage).arg(FirstMissed(row.today.exceeded, nProduct, nLanguage));
    }
    if (bMargin && !row.withMargin.bFits) {
        return Tr(kRowTodayOnly, nLanguage)
            .arg(RowFits(row.today, nLanguage), margin,
                 FirstMissed(row.withMargin.exceeded, nProduct, nLanguage));
    }
    // The keys quoted are those the grown requirement needs.
    QString text = RowFits(row.withMargin, nLanguage);
    if (bMargin) {
        text += Tr(kRowAlsoGrown, nLanguage).arg(margin);
    }
    CRecommendation full;
    for (const CBudget& b : AnswerBudgets(e, nProduct)) {
        if (AboveHeadroom(b)) {
            full.tight.push_back(b);
        }
    }
    if (!full.tight.empty()) {
        text += Tr(kRowNoRoom, nLanguage).arg(Tight(full, nLanguage));
    }
    return text;
}

QString Erlangs(double dErlangs, int nLanguage) {
    if (!std::isfinite(dErlangs) || dErlangs <= 0.0) {
        return QStringLiteral("0");
    }
    // Three significant figures as fixed decimals: no exponent, whatever the size.
    const int nDecimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(dErlangs))), 0, 12);
    QString text = QString::number(dErlangs, 'f', nDecimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text.replace(QLatin1Char('.'), Tr(kDecimalPoint, nLanguage));
}

QString FormShows(const CRecommendation& r, int32_t nFormProduct, int nLanguage) {
    const int32_t nAnswer = r.Named();
    if (nFormProduct < 0 || nFormProduct == nAnswer || ModelName(nFormProduct).isEmpty()) {
        return {};
    }
    return Tr(kFormShows, nLanguage).arg(ModelName(nFormProduct));
}

QString Requirement(const CRequirementEvaluation& e, int nLanguage) {
    const bool bMargin = e.grown != e.requirement;
    QStringList parts;
    for (size_t i = 0; i < kMixFields.size(); ++i) {
        const int32_t today = e.requirement.*kMixFields[i].value;
        if (today == 0) {
            continue;
        }
        const CountName& name = kCounts[i];
        QString part = Tr(today == 1 ? name.one : name.many, nLanguage).arg(today);
        const int32_t grown = e.grown.*kMixFields[i].value;
        if (bMargin && grown != today) {
            part = Tr(kGrown, nLanguage).arg(part).arg(grown).arg(e.nMarginPercent);
        }
        parts << part;
    }
    return parts.join(Tr(kListSeparator, nLanguage));
}

} // namespace Verdict
