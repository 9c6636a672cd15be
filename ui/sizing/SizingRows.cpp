/*
 * Turns one site's evaluation into the sizing window's texts in one label language. SizingRow
 * builds a model's verdict, its level and one CBudgetCell per budget through Cell. Cell uses
 * Amount for figures, Share for how full the bar is and PercentText for the spoken percentage.
 * SizingDetails writes the plain-text details of one model: its verdict, every limit, the licence
 * keys, the traffic it carries, the users it holds when traffic was given, and what switching the
 * form to it would lower. The other functions pass Verdict's wording through or format a single
 * figure.
 */
#include "ui/sizing/SizingRows.h"
#include "io/BilingualTextQt.h"

#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "core/VerdictTexts.h"
#include "model/TrafficModels.h"
#include "model/TrafficSizing.h"
#include "ui/sizing/SizingTexts.h"

#include <QStringList>

#include <cmath>

using namespace SizingTexts;

namespace {

// The call budget counts fifths of a call: calls with one decimal where needed.
QString Amount(ELimit limit, int32_t n, ELanguage language) {
    // Only the call budget is counted in fifths. Other limits, and whole calls, print as plain
    // integers: n = 10 gives "2" on the call budget and "10" on any other limit.
    if (limit != ELimit::CallBudget || n % 5 == 0) {
        return QString::number(limit == ELimit::CallBudget ? n / 5 : n);
    }
    // The remainder in fifths becomes one decimal digit of n % 5 * 2 tenths. For example, n = 7
    // gives 1, the language's decimal point, then 4: "1.4" or "1,4".
    return QString::number(n / 5) + Tr(kDecimalPoint, language) + QString::number(n % 5 * 2);
}

// How full the bar is: 150 used of 160 gives 0.9375. A budget with nothing allowed shows as more
// than full (2.0) if anything is used, and empty otherwise, so it never divides by zero.
double Share(const CBudget& b) {
    if (b.nAllowed <= 0) {
        return b.nUsed > 0 ? 2.0 : 0.0;
    }
    return static_cast<double>(b.nUsed) / b.nAllowed;
}

// A negative result from PercentOf is spoken as the infinity sign instead of a number.
QString PercentText(const CBudget& b) {
    const int32_t p = PercentOf(b);
    return p < 0 ? QStringLiteral("\u221e") : QString::number(p);
}

// Builds the cell of budget i: its levels and shares today and with the margin, the short figure
// and the spoken sentence. The margin part is added only when the budget with the margin differs
// from today's.
CBudgetCell Cell(const CBudget& today, const CBudget& grown, int32_t nMargin, size_t i,
                 ELanguage language) {
    CBudgetCell cell;
    cell.level = LevelOf(today);
    cell.levelGrown = LevelOf(grown);
    cell.dUsed = Share(today);
    cell.dUsedGrown = Share(grown);
    cell.bGrows = grown != today;
    // Only the spoken sentence uses the word for none, and only when nothing is allowed and
    // nothing is used. The shown figure still reads "0/0".
    const QString allowed = today.nAllowed == 0 && today.nUsed == 0
                                ? Tr(kNoCapacity, language)
                                : Amount(today.limit, today.nAllowed, language);
    cell.shown = Amount(today.limit, today.nUsed, language) + u'/' +
                 Amount(today.limit, today.nAllowed, language);
    cell.spoken =
        Tr(kBudgetCell, language)
            .arg(Tr(kBudgetNames[i], language), Amount(today.limit, today.nUsed, language), allowed,
                 PercentText(today), Tr(kLevels[static_cast<size_t>(cell.level)], language));
    // The margin's figures follow today's in the same sentence, so a screen reader hears both
    // together.
    if (cell.bGrows) {
        cell.spoken +=
            Tr(kBudgetCellGrown, language)
                .arg(QString::number(nMargin), Amount(grown.limit, grown.nUsed, language),
                     Amount(grown.limit, grown.nAllowed, language), PercentText(grown),
                     Tr(kLevels[static_cast<size_t>(cell.levelGrown)], language));
    }
    return cell;
}

} // namespace

// An unknown product number gives an empty name.
QString SizingModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        return {};
    }
    return QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()));
}

QString ErlangsText(double dErlangs, ELanguage language) {
    // Three significant figures, as the summary and the report give them.
    return Verdict::Erlangs(dErlangs, language);
}

// Multiplies by 100, keeps four significant digits and swaps in the language's decimal point. For
// example, 0.001 gives "0.1 %" in English and "0,1 %" in Spanish, and 0.01 gives "1 %".
QString GradeText(double dGrade, ELanguage language) {
    QString text = QString::number(dGrade * 100.0, 'g', 4);
    return text.replace(u'.', Tr(kDecimalPoint, language)) + QStringLiteral(" %");
}

QString MissedText(const CLimitExceeded& e, int32_t nProduct, ELanguage language) {
    return Verdict::Missed(e, nProduct, language);
}

// The verdict level stays Ample when the model fits both today and with the margin. It becomes
// Tight when only today fits, and Over when today does not fit.
CSizingRowTexts SizingRow(const CSiteResult& site, int32_t nProduct, ELanguage language) {
    const CRequirementEvaluation& e = site.e;
    CSizingRowTexts out;
    const CRequirementRow& row = e.rows[static_cast<size_t>(nProduct)];
    out.verdict = Verdict::ModelVerdict(e, nProduct, language);
    if (!row.today.bFits) {
        out.verdictLevel = EBudgetLevel::Over;
    } else if (!row.withMargin.bFits) {
        out.verdictLevel = EBudgetLevel::Tight;
    }
    const CRecommendation& r = site.answer;
    // Flags this model if the recommendation names it as the smallest or as the nearest; the table
    // shows such a row's verdict in bold.
    out.bSmallest = nProduct == r.nProduct;
    out.bNearest = nProduct == r.nNearest;
    // Stops at the shorter of the two budget arrays, so any cells beyond it keep their default
    // values.
    for (size_t i = 0; i < out.budgets.size() && i < row.budgets.size(); ++i) {
        out.budgets[i] =
            Cell(row.budgets[i], row.budgetsWithMargin[i], e.nMarginPercent, i, language);
    }
    return out;
}

QString SizingAnswer(const CRequirementEvaluation& e, ELanguage language) {
    return Verdict::Sentence(e, language);
}

QString UsersCarriedText(const CTrafficInput& traffic, int32_t nTrunkChannels, int32_t nMaxCalls,
                         ELanguage language) {
    if (!TrafficInputValid(traffic)) {
        return {};
    }
    // The users a model's channels carry at the traffic given, by the model that sized the
    // trunk: the reverse of the calls the traffic needs.
    const CTrafficChannels sized = ChannelsForTraffic(traffic);
    const CLossModel model = LossModelOf(sized.trunkModel, traffic.nUsers, traffic.dRecall);
    const double dPerUser = sized.dErlangsPerUser;
    const CCallSplit split = DemandOf(traffic).split;
    // Example: 0.15 E per user, with 70 % of calls on the trunk and 20 % on the WAN, gives 0.105 E
    // per user on the trunk and 0.135 E going out.
    const double dTrunk = dPerUser * split.dTrunk;
    const double dOut = dPerUser * (split.dTrunk + split.dWan);
    // No traffic to the trunk, or a figure that is not a number, gives an empty text.
    if (!(dTrunk > 0.0)) {
        return {};
    }
    const QString perUser = ErlangsText(dPerUser, language);
    // Uses the singular wording for exactly one user.
    auto users = [language](int32_t n) {
        return Tr(n == 1 ? kOneUser : kManyUsers, language).arg(n);
    };
    const QString trunkUsers = users(UsersCarried(model, nTrunkChannels, dTrunk, traffic.dGrade));
    const QString name = TrafficWords::ModelName(sized.trunkModel.eModel, language);
    const QString share = TrafficWords::Percent(split.dTrunk, language);
    const bool bOne = nTrunkChannels == 1;
    // When the outgoing traffic per user is above 1 E, or is not a number, the max-calls half is
    // left out and the trunk-only sentence is used.
    if (!(dOut <= 1.0)) {
        return Tr(bOne ? kUsersCarriedTrunkOneChannel : kUsersCarriedTrunk, language)
            .arg(perUser, QString::number(nTrunkChannels), trunkUsers, share, name);
    }
    return Tr(bOne ? kUsersCarriedOneChannel : kUsersCarried, language)
        .arg(perUser, QString::number(nTrunkChannels), trunkUsers, share,
             QString::number(nMaxCalls),
             users(UsersCarried(model, nMaxCalls, dOut, traffic.dGrade)), name);
}

// Builds four lines: the verdict, the limits' heading, the limits joined by semicolons and ending
// in a period, and one line of sentences about keys, carried traffic, users, memory and the form.
QString SizingDetails(const CDetailsInput& in) {
    const ELanguage n = in.language;
    const CRequirementRow& row = in.evaluation.rows[static_cast<size_t>(in.nProduct)];
    const ProductRow& product = Catalogue()[static_cast<size_t>(in.nProduct)];
    const QString name = SizingModelName(in.nProduct);
    QStringList lines;
    // The verdict in full: its cell in the table is cut short on a laptop's screen.
    lines << Tr(kDetailsVerdict, n).arg(name, Verdict::ModelVerdict(in.evaluation, in.nProduct, n));
    lines << Tr(kDetailsTitle, n);
    QStringList limits;
    for (const CLimitExceeded& l : row.limits) {
        if (l.limit == ELimit::G729Channels && !in.evaluation.requirement.bWanG729) {
            continue; // the WAN link does not use G.729
        }
        QString line = Tr(kLimitLine, n)
                           .arg(QString::fromUtf8(VerdictTexts::LimitName(l.limit).In(n)),
                                Amount(l.limit, l.nNeeded, n), Amount(l.limit, l.nAllowed, n));
        // A limit is marked as exceeded only when the need is above what is allowed; an equal need
        // is not marked.
        if (l.nNeeded > l.nAllowed) {
            line += Tr(kLimitOver, n);
        }
        limits << line;
    }
    lines << limits.join(QStringLiteral("; ")) + u'.';
    const CModelFit& keyFit = KeysFitOf(row);
    const QString keys = Verdict::Keys(in.nProduct, IpPhonesKeyAmount(keyFit),
                                       RecordingKeyAmount(keyFit), n, G729KeyAmount(keyFit));
    const QString todayKeys =
        Verdict::Keys(in.nProduct, IpPhonesKeyAmount(row.today), RecordingKeyAmount(row.today), n,
                      G729KeyAmount(row.today));
    QStringList tail;
    tail << (keys.isEmpty() ? Tr(kDetailsNoKeys, n) : Tr(kDetailsKeys, n).arg(keys));
    // When today's keys differ from those of the fit KeysFitOf picks, the final period of the keys
    // sentence is cut so that today's keys follow in brackets. For example, "Smallest licences:
    // X." becomes "Smallest licences: X (today Y).".
    if (todayKeys != keys && !todayKeys.isEmpty()) {
        tail.back().chop(1);
        tail.back() += Tr(kDetailsKeysToday, n).arg(todayKeys);
    }
    tail << Tr(product.trunkChannels == 1 ? kCarriedOneChannel : kCarried, n)
                .arg(GradeText(in.evaluation.dGrade, n), QString::number(product.trunkChannels),
                     ErlangsText(row.dTrunkCarried, n), QString::number(product.maxCalls),
                     ErlangsText(row.dCallsCarried, n));
    // The users carried are written only when traffic was given and UsersCarriedText produced a
    // text.
    if (in.pTraffic != nullptr) {
        const QString users =
            UsersCarriedText(*in.pTraffic, product.trunkChannels, product.maxCalls, n);
        if (!users.isEmpty()) {
            tail << users;
        }
    }
    // External memory asked for on a model that takes none is named as not counted.
    if (!product.externalMemory && !in.memoryChosen.isEmpty()) {
        tail << Tr(kMemoryNotCounted, n).arg(name, in.memoryChosen);
    }
    // Exactly one of three endings is written: the form already shows this model, switching lowers
    // nothing, or the list of choices switching would lower, each with its from and to values.
    if (in.nProduct == in.nFormProduct) {
        tail << Tr(kFormShows, n).arg(name);
    } else if (in.lowered.empty()) {
        tail << Tr(kLowersNothing, n).arg(name);
    } else {
        QStringList lowered;
        for (const CLoweredChoice& l : in.lowered) {
            lowered << Tr(kLowered, n)
                           .arg(Tr(ChoiceName(l.choice), n), QString::number(l.nFrom),
                                QString::number(l.nTo));
        }
        tail << Tr(kLowers, n).arg(name, lowered.join(QStringLiteral(", ")));
    }
    lines << tail.join(u' ');
    return lines.join(u'\n');
}
