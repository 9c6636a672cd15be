#include "ui/sizing/SizingRows.h"

#include "ui/sizing/SizingTexts.h"

#include <QStringList>

#include <cmath>

using namespace SizingTexts;

namespace {

QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

// The call budget counts fifths of a call: calls with one decimal where needed.
QString Amount(ELimit limit, int32_t n, int nLanguage) {
    if (limit != ELimit::CallBudget || n % 5 == 0) {
        return QString::number(limit == ELimit::CallBudget ? n / 5 : n);
    }
    return QString::number(n / 5) + Tr(kDecimalPoint, nLanguage) + QString::number(n % 5 * 2);
}

int32_t Percent(const CBudget& b) {
    if (b.nAllowed <= 0) {
        return b.nUsed > 0 ? -1 : 0;
    }
    return static_cast<int32_t>((static_cast<int64_t>(b.nUsed) * 100 + b.nAllowed - 1) /
                                b.nAllowed);
}

double Share(const CBudget& b) {
    if (b.nAllowed <= 0) {
        return b.nUsed > 0 ? 2.0 : 0.0;
    }
    return static_cast<double>(b.nUsed) / b.nAllowed;
}

QString PercentText(const CBudget& b) {
    const int32_t p = Percent(b);
    return p < 0 ? QStringLiteral("\u221e") : QString::number(p);
}

QString Keys(const CModelFit& fit, int nLanguage) {
    const ProductRow* row = FindProduct(fit.nProduct);
    QStringList keys;
    if (row != nullptr && fit.nIpPhonesKeyIndex > 0) {
        keys << Tr(kKeyIp, nLanguage).arg(IpPhonesKeyAmount(fit));
    }
    if (row != nullptr && fit.nRecordingKeyIndex > 0) {
        keys << Tr(kKeyRec, nLanguage).arg(RecordingKeyAmount(fit));
    }
    return keys.join(QStringLiteral(", "));
}

QString Missed(const CModelFit& fit, int nLanguage) {
    QString text = MissedText(fit.exceeded.front(), fit.nProduct, nLanguage);
    if (fit.exceeded.size() > 1) {
        text += Tr(kMoreMissed, nLanguage).arg(fit.exceeded.size() - 1);
    }
    return text;
}

QString FitWithKeys(const CModelFit& fit, int nLanguage) {
    const QString keys = Keys(fit, nLanguage);
    return keys.isEmpty() ? Tr(kFits, nLanguage) : Tr(kFitsWithKeys, nLanguage).arg(keys);
}

CBudgetCell Cell(const CBudget& today, const CBudget& grown, int32_t nMargin, size_t i,
                 int nLanguage) {
    CBudgetCell cell;
    cell.level = LevelOf(today);
    cell.levelGrown = LevelOf(grown);
    cell.dUsed = Share(today);
    cell.dUsedGrown = Share(grown);
    cell.bGrows = grown != today;
    const QString allowed = today.nAllowed == 0 && today.nUsed == 0
                                ? Tr(kNoCapacity, nLanguage)
                                : Amount(today.limit, today.nAllowed, nLanguage);
    cell.shown = Amount(today.limit, today.nUsed, nLanguage) + u'/' +
                 Amount(today.limit, today.nAllowed, nLanguage);
    cell.spoken = Tr(kBudgetCell, nLanguage)
                      .arg(Tr(kBudgetNames[i], nLanguage),
                           Amount(today.limit, today.nUsed, nLanguage), allowed, PercentText(today),
                           Tr(kLevels[static_cast<size_t>(cell.level)], nLanguage));
    if (cell.bGrows) {
        cell.spoken +=
            Tr(kBudgetCellGrown, nLanguage)
                .arg(QString::number(nMargin), Amount(grown.limit, grown.nUsed, nLanguage),
                     Amount(grown.limit, grown.nAllowed, nLanguage), PercentText(grown),
                     Tr(kLevels[static_cast<size_t>(cell.levelGrown)], nLanguage));
    }
    return cell;
}

} // namespace

QString SizingModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        return {};
    }
    return QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()));
}

QString ErlangsText(double dErlangs, int nLanguage) {
    QString text = QString::number(dErlangs, 'f', 2);
    return text.replace(u'.', Tr(kDecimalPoint, nLanguage));
}

QString GradeText(double dGrade, int nLanguage) {
    QString text = QString::number(dGrade * 100.0, 'g', 4);
    return text.replace(u'.', Tr(kDecimalPoint, nLanguage)) + QStringLiteral(" %");
}

QString MissedText(const CLimitExceeded& e, int32_t nProduct, int nLanguage) {
    const ProductRow* row = FindProduct(nProduct);
    if (e.limit == ELimit::IpPhonesByKey) {
        return Tr(kIpByKey, nLanguage).arg(e.nNeeded).arg(e.nAllowed);
    }
    if (e.limit == ELimit::RecordingByKey && row != nullptr && row->recordingKeyAmounts.empty()) {
        return Tr(kRecordingNoKey, nLanguage).arg(e.nNeeded);
    }
    return Tr(kExceeded, nLanguage)
        .arg(Tr(LimitName(e.limit), nLanguage), Amount(e.limit, e.nNeeded, nLanguage),
             Amount(e.limit, e.nAllowed, nLanguage));
}

CSizingRowTexts SizingRow(const CRequirementEvaluation& e, int32_t nProduct, int nLanguage) {
    CSizingRowTexts out;
    const CRequirementRow& row = e.rows[static_cast<size_t>(nProduct)];
    const bool bMargin = e.grown != e.requirement;
    if (!row.today.bFits) {
        out.verdict = Tr(kMisses, nLanguage).arg(Missed(row.today, nLanguage));
        out.verdictLevel = EBudgetLevel::Over;
    } else if (bMargin && !row.withMargin.bFits) {
        const QString margin = QString::number(e.nMarginPercent);
        out.verdict =
            Keys(row.today, nLanguage).isEmpty()
                ? Tr(kFitsTodayMisses, nLanguage).arg(margin, Missed(row.withMargin, nLanguage))
                : FitWithKeys(row.today, nLanguage) +
                      Tr(kGrownMisses, nLanguage).arg(margin, Missed(row.withMargin, nLanguage));
        out.verdictLevel = EBudgetLevel::Tight;
    } else {
        out.verdict = FitWithKeys(row.today, nLanguage);
        if (bMargin) {
            const QString grownKeys = Keys(row.withMargin, nLanguage);
            out.verdict += grownKeys != Keys(row.today, nLanguage)
                               ? Tr(kGrownKeys, nLanguage).arg(e.nMarginPercent).arg(grownKeys)
                               : Tr(kFitsAlsoGrown, nLanguage).arg(e.nMarginPercent);
        }
    }
    out.bSmallest = nProduct == (bMargin && e.nSmallestWithMargin >= 0 ? e.nSmallestWithMargin
                                                                       : e.nSmallestToday);
    out.bNearest = nProduct == e.nNearest;
    for (size_t i = 0; i < out.budgets.size() && i < row.budgets.size(); ++i) {
        out.budgets[i] =
            Cell(row.budgets[i], row.budgetsWithMargin[i], e.nMarginPercent, i, nLanguage);
    }
    return out;
}

QString SizingAnswer(const CRequirementEvaluation& e, int nLanguage) {
    auto withKeys = [&](int32_t n, const CModelFit& fit) {
        const QString keys = Keys(fit, nLanguage);
        return keys.isEmpty() ? SizingModelName(n)
                              : SizingModelName(n) + QStringLiteral(" (") + keys + u')';
    };
    if (e.nSmallestToday < 0) {
        const CModelFit& nearest = e.rows[static_cast<size_t>(e.nNearest)].today;
        QStringList missed;
        for (const CLimitExceeded& x : nearest.exceeded) {
            missed << MissedText(x, e.nNearest, nLanguage);
        }
        return Tr(kAnswerNone, nLanguage)
            .arg(SizingModelName(e.nNearest), missed.join(QStringLiteral(", ")));
    }
    const QString today =
        withKeys(e.nSmallestToday, e.rows[static_cast<size_t>(e.nSmallestToday)].today);
    if (e.grown == e.requirement) {
        return Tr(kAnswerSmallest, nLanguage).arg(today);
    }
    if (e.nSmallestWithMargin < 0) {
        return Tr(kAnswerTodayOnly, nLanguage).arg(today, QString::number(e.nMarginPercent));
    }
    return Tr(kAnswerSmallestBoth, nLanguage)
        .arg(today,
             withKeys(e.nSmallestWithMargin,
                      e.rows[static_cast<size_t>(e.nSmallestWithMargin)].withMargin),
             QString::number(e.nMarginPercent));
}

QString SizingDetails(const CDetailsInput& in) {
    const int n = in.nLanguage;
    const CRequirementRow& row = in.evaluation.rows[static_cast<size_t>(in.nProduct)];
    const ProductRow& product = Catalogue()[static_cast<size_t>(in.nProduct)];
    const QString name = SizingModelName(in.nProduct);
    QStringList lines;
    // The verdict in full: its cell in the table is cut short on a laptop's screen.
    lines << Tr(kDetailsVerdict, n).arg(name, SizingRow(in.evaluation, in.nProduct, n).verdict);
    lines << Tr(kDetailsTitle, n);
    QStringList limits;
    for (const CLimitExceeded& l : row.limits) {
        QString line = Tr(kLimitLine, n)
                           .arg(Tr(LimitName(l.limit), n), Amount(l.limit, l.nNeeded, n),
                                Amount(l.limit, l.nAllowed, n));
        if (l.nNeeded > l.nAllowed) {
            line += Tr(kLimitOver, n);
        }
        limits << line;
    }
    lines << limits.join(QStringLiteral("; ")) + u'.';
    const QString keys = Keys(row.today, n);
    QStringList tail;
    tail << (keys.isEmpty() ? Tr(kDetailsNoKeys, n) : Tr(kDetailsKeys, n).arg(keys));
    tail << Tr(product.trunkChannels == 1 ? kCarriedOneChannel : kCarried, n)
                .arg(GradeText(in.evaluation.dGrade, n), QString::number(product.trunkChannels),
                     ErlangsText(row.dTrunkCarried, n), QString::number(product.maxCalls),
                     ErlangsText(row.dCallsCarried, n));
    if (!product.externalMemory && !in.memoryChosen.isEmpty()) {
        tail << Tr(kMemoryNotCounted, n).arg(name, in.memoryChosen);
    }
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
