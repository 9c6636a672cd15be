/*
 * Turns call-record analysis into the words of the call-records table and summary, in the chosen
 * label language. Each function fills the bilingual texts of CallRecordWordsTexts with counts,
 * hours and Erlang figures, and none keeps state.
 */
#include "core/CallRecordWords.h"
#include "io/BilingualTextQt.h"

#include "core/CallRecordWordsTexts.h"
#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "io/CallRecordFiles.h"

using namespace CallRecordWordsTexts;

namespace {

// Only exactly one takes the singular form; zero and every other count take the plural form with
// the number filled in.
QString Counted(const CCounted& counted, int64_t n, ELanguage language) {
    return n == 1 ? Tr(counted.one, language) : Tr(counted.many, language).arg(n);
}

// "2024-10-07 09:30" (bSeconds: "2024-10-07 09:30:05"): the clock time as written.
QString ClockText(int64_t nSeconds, bool bSeconds) {
    QString text = IsoClockTime(nSeconds).replace(u'T', u' ');
    // left(16) keeps the date with the hours and minutes and drops the seconds.
    return bSeconds ? text : text.left(16);
}

QString TwoDigits(int n) {
    // Zero-padded to width 2 in base 10: 9 gives "09".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace CallRecordWords {

QString RouteName(int32_t nRoute, ELanguage language) {
    // An index outside kRoutes gives an empty string instead of reading past the array.
    return nRoute >= 0 && nRoute < static_cast<int32_t>(kRoutes.size())
               ? Tr(kRoutes[static_cast<size_t>(nRoute)], language)
               : QString();
}

QString ColumnName(int nColumn, double dGrade, ELanguage language) {
    switch (nColumn) {
    case kConsistent:
        return Tr(kConsistentColumn, language);
    case kBusiest:
        return Tr(kBusiestColumn, language);
    case kPeak:
        return Tr(kPeakColumn, language);
    case kChannels: {
        // The grade as a percentage to four significant digits, with the language's decimal sign:
        // 0.005 gives "0.5", and the point becomes a comma in Spanish.
        QString grade = QString::number(dGrade * 100.0, 'g', 4);
        grade.replace(u'.', Tr(kDecimalPoint, language));
        return Tr(kChannelsColumn, language).arg(Tr(kPercent, language).arg(grade));
    }
    // kColumnCount and any other value have no heading.
    default:
        return {};
    }
}

CRouteCells RouteCells(const CRouteAnalysis& route, const CCallsOptions& options,
                       ELanguage language) {
    CRouteCells cells;
    // A route without records shows "no calls" in every cell and 0 channels, and the model is
    // never asked.
    if (route.nRecords == 0) {
        cells.fill(Tr(kNoCalls, language));
        cells[kChannels] = QStringLiteral("0");
        return cells;
    }
    const CRouteChannels channels = ChannelsForRoute(route, options);
    cells[kConsistent] =
        Tr(kConsistentCell, language)
            .arg(TwoDigits(route.nConsistentHour), TwoDigits((route.nConsistentHour + 1) % 24),
                 Verdict::Erlangs(route.dConsistentErlangs, language));
    cells[kBusiest] = Tr(kBusiestCell, language)
                          .arg(ClockText(route.busiest.nHourStart, false),
                               Verdict::Erlangs(route.busiest.dErlangs, language));
    // Calls of no length are never under way: no time to name.
    cells[kPeak] = route.nPeakSimultaneous == 0 ? Tr(kNoneAtOnce, language)
                                                : Tr(kPeakCell, language)
                                                      .arg(QString::number(route.nPeakSimultaneous),
                                                           ClockText(route.nPeakAt, true));
    cells[kChannels] = Tr(kChannelsCell, language)
                           .arg(QString::number(channels.nChannels),
                                TrafficWords::ModelName(channels.choice.eModel, language));
    return cells;
}

QString Summary(int64_t nRecords, int32_t nDays, int64_t nTaken, int64_t nFiles, int64_t nRejected,
                ELanguage language) {
    QString text = Tr(kSummary, language)
                       .arg(Counted(kCalls, nRecords, language), Counted(kDays, nDays, language),
                            nTaken == nFiles ? Counted(kFiles, nFiles, language)
                                             : Tr(kFilesOf, language).arg(nTaken).arg(nFiles));
    // The rejected text begins with its own separator, so it is appended directly.
    if (nRejected > 0) {
        text += Counted(kRejected, nRejected, language);
    }
    return text;
}

QString Calls(int64_t nCalls, ELanguage language) {
    // Zero gives the "no calls" text instead of a zero count.
    return nCalls == 0 ? Tr(kNoCalls, language) : Counted(kCalls, nCalls, language);
}

} // namespace CallRecordWords
