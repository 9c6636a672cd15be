/*
 * Turns a solved traffic table, a loss model or a bad figure into a sentence in either label
 * language by filling the templates of ErlangWordsTexts. Numbers go through TrafficWords::Figure
 * at fixed places: 3 for Erlangs, 2 for percentages and 4 for shares. Counted templates take their
 * form from the number they count, through For. Answer picks its template by which figure was
 * unknown, and GivenProblem appends the range that RangeOf gives for the figure.
 */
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

QString Channels(int32_t n, ELanguage language) {
    return Tr(kChannels.For(n), language).arg(n);
}

// "from 0 to 100000 E", "from 0.0001 to 0.5 (0.01 % to 50 %)", "from 1 to 200000".
QString RangeText(EErlangFigure eFigure, const CErlangRange& range, ELanguage language) {
    // Traffic is written in Erlangs to 3 places, and grade and recall as fractions to 4 places and
    // as percentages. Any other figure is written as a whole number, truncated toward zero by the
    // int64 cast.
    switch (eFigure) {
    case EErlangFigure::Traffic:
        return Tr(kRangeErlangs, language)
            .arg(Figure(range.dMin, 3, language), Figure(range.dMax, 3, language));
    case EErlangFigure::Grade:
    case EErlangFigure::Recall:
        return Tr(kRangeShare, language)
            .arg(Figure(range.dMin, 4, language), Figure(range.dMax, 4, language),
                 ErlangWords::Percent(range.dMin, language),
                 ErlangWords::Percent(range.dMax, language));
    default:
        return Tr(kRangeCount, language)
            .arg(QString::number(static_cast<int64_t>(range.dMin)),
                 QString::number(static_cast<int64_t>(range.dMax)));
    }
}

} // namespace

namespace ErlangWords {

QString Erlangs(double dErlangs, ELanguage language) {
    return Tr(kErlangs, language).arg(Figure(dErlangs, 3, language));
}

QString Percent(double dShare, ELanguage language) {
    // The share is scaled to a percentage first: 0.0144 gives "1.44 %".
    return Tr(kPercent, language).arg(Figure(dShare * 100.0, 2, language));
}

QString ModelPhrase(const CLossModel& model, ELanguage language) {
    const QString name = TrafficWords::ModelName(model.eModel, language);
    // Only Extended Erlang B adds its recall and only Engset adds its users; every other model is
    // its name alone.
    switch (model.eModel) {
    case ETrafficModel::ExtendedErlangB:
        return Tr(TrafficWordsTexts::kWithRecall, language)
            .arg(name, TrafficWords::Percent(model.dRecall, language));
    case ETrafficModel::Engset:
        return Tr(kWithUsers, language)
            .arg(name, Tr(kUsers.For(model.nSources), language).arg(model.nSources));
    default:
        return name;
    }
}

QString Answer(const CErlangQuestion& q, const CErlangAnswer& a, ELanguage language) {
    const ELanguage n = language;
    const QString model = ModelPhrase(q.model, n);
    switch (q.eUnknown) {
    case EErlangUnknown::Channels:
        // No channels is said only as no traffic; of the answer, only the model reaches the text.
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
        // In the "less than" form, %3 gets kSolveMinGrade instead of the grade found.
        return Tr((bBelow ? kGradeBelow : kGradeFound).For(a.nChannels), n)
            .arg(Channels(a.nChannels, n), Erlangs(a.dErlangs, n),
                 Percent(bBelow ? kSolveMinGrade : a.dGrade, n), model);
    }
    }
    // Reached only by an unknown outside the three cases, which gives an empty string.
    return {};
}

QString GivenProblem(const CErlangQuestion& q, EErlangFigure eFigure, const QString& strGiven,
                     EGivenProblem eProblem, ELanguage language) {
    const CErlangRange range = RangeOf(q, eFigure);
    // Anything that is neither NotANumber nor NotWhole is said as out of range.
    const Text& problem = eProblem == EGivenProblem::NotANumber ? kNotANumber
                          : eProblem == EGivenProblem::NotWhole ? kNotWhole
                                                                : kOutOfRange;
    QString text =
        Tr(problem, language).arg(SafeText::Escaped(strGiven), RangeText(eFigure, range, language));
    // Under Engset, the traffic's range gets the one-per-user note appended to it.
    if (eFigure == EErlangFigure::Traffic && q.model.eModel == ETrafficModel::Engset) {
        text += Tr(kAtMostUsers, language);
    }
    return text;
}

} // namespace ErlangWords
