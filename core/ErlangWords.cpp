#include "core/ErlangWords.h"
#include "io/BilingualTextQt.h"

#include "core/ErlangWordsTexts.h"
#include "core/TrafficWords.h"
#include "core/TrafficWordsTexts.h"
#include "io/SafeTextQt.h"

#include <cmath>

using namespace ErlangWordsTexts;

namespace {

using TrafficWords::Figure;

QString Channels(int32_t n, int nLanguage) {
    return Tr(kChannels.For(n), nLanguage).arg(n);
}

// "from 0 to 100000 E", "from 0.0001 to 0.5 (0.01 % to 50 %)", "from 1 to 200000".
QString RangeText(EErlangFigure eFigure, const CErlangRange& range, int nLanguage) {
    switch (eFigure) {
    case EErlangFigure::Traffic:
        return Tr(kRangeErlangs, nLanguage)
            .arg(Figure(range.dMin, 3, nLanguage), Figure(range.dMax, 3, nLanguage));
    case EErlangFigure::Grade:
    case EErlangFigure::Recall:
        return Tr(kRangeShare, nLanguage)
            .arg(Figure(range.dMin, 4, nLanguage), Figure(range.dMax, 4, nLanguage),
                 ErlangWords::Percent(range.dMin, nLanguage),
                 ErlangWords::Percent(range.dMax, nLanguage));
    default:
        return Tr(kRangeCount, nLanguage)
            .arg(QString::number(static_cast<int64_t>(range.dMin)),
                 QString::number(static_cast<int64_t>(range.dMax)));
    }
}

} // namespace

namespace ErlangWords {

QString Erlangs(double dErlangs, int nLanguage) {
    return Tr(kErlangs, nLanguage).arg(Figure(dErlangs, 3, nLanguage));
}

QString Percent(double dShare, int nLanguage) {
    return Tr(kPercent, nLanguage).arg(Figure(dShare * 100.0, 2, nLanguage));
}

QString ModelPhrase(const CLossModel& model, int nLanguage) {
    const QString name = TrafficWords::ModelName(model.eModel, nLanguage);
    switch (model.eModel) {
    case ETrafficModel::ExtendedErlangB:
        return Tr(TrafficWordsTexts::kWithRecall, nLanguage)
            .arg(name, TrafficWords::Percent(model.dRecall, nLanguage));
    case ETrafficModel::Engset:
        return Tr(kWithUsers, nLanguage)
            .arg(name, Tr(kUsers.For(model.nSources), nLanguage).arg(model.nSources));
    default:
        return name;
    }
}

QString Answer(const CErlangQuestion& q, const CErlangAnswer& a, int nLanguage) {
    const int n = nLanguage;
    const QString model = ModelPhrase(q.model, n);
    switch (q.eUnknown) {
    case EErlangUnknown::Channels:
        if (a.nChannels == 0) {
            return Tr(kNoTrafficNoChannel, n).arg(model);
        }
        return Tr(kChannelsNeeded.For(a.nChannels), n)
            .arg(Erlangs(a.dErlangs, n), Percent(a.dGrade, n), Channels(a.nChannels, n),
                 Percent(a.dBlocking, n), model);
    case EErlangUnknown::Traffic:
        return Tr(kTrafficCarried.For(a.nChannels), n)
            .arg(Channels(a.nChannels, n), Percent(a.dGrade, n), Erlangs(a.dErlangs, n), model);
    case EErlangUnknown::Grade: {
        // A blocking there is never said as none: below the grade's last place, "less than".
        const bool bBelow = a.dBlocking > 0.0 && a.dGrade < kSolveMinGrade;
        return Tr((bBelow ? kGradeBelow : kGradeFound).For(a.nChannels), n)
            .arg(Channels(a.nChannels, n), Erlangs(a.dErlangs, n),
                 Percent(bBelow ? kSolveMinGrade : a.dGrade, n), model);
    }
    }
    return {};
}

QString GivenProblem(const CErlangQuestion& q, EErlangFigure eFigure, const QString& strGiven,
                     EGivenProblem eProblem, int nLanguage) {
    const CErlangRange range = RangeOf(q, eFigure);
    const Text& problem = eProblem == EGivenProblem::NotANumber ? kNotANumber
                          : eProblem == EGivenProblem::NotWhole ? kNotWhole
                                                                : kOutOfRange;
    QString text = Tr(problem, nLanguage)
                       .arg(SafeText::Escaped(strGiven), RangeText(eFigure, range, nLanguage));
    if (eFigure == EErlangFigure::Traffic && q.model.eModel == ETrafficModel::Engset) {
        text += Tr(kAtMostUsers, nLanguage);
    }
    return text;
}

} // namespace ErlangWords
