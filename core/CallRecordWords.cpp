#include "core/CallRecordWords.h"
#include "io/BilingualTextQt.h"

#include "core/CallRecordWordsTexts.h"
#include "core/TrafficWords.h"
#include "core/Verdict.h"
#include "io/CallRecordFiles.h"

using namespace CallRecordWordsTexts;

namespace {

QString Counted(const CCounted& counted, int64_t n, int nLanguage) {
    return n == 1 ? Tr(counted.one, nLanguage) : Tr(counted.many, nLanguage).arg(n);
}

// "2024-10-07 09:30" (bSeconds: "2024-10-07 09:30:05"): the clock time as written.
QString ClockText(int64_t nSeconds, bool bSeconds) {
    QString text = IsoClockTime(nSeconds).replace(u'T', u' ');
    return bSeconds ? text : text.left(16);
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace CallRecordWords {

QString RouteName(int32_t nRoute, int nLanguage) {
    return nRoute >= 0 && nRoute < static_cast<int32_t>(kRoutes.size())
               ? Tr(kRoutes[static_cast<size_t>(nRoute)], nLanguage)
               : QString();
}

QString ColumnName(int nColumn, double dGrade, int nLanguage) {
    switch (nColumn) {
    case kConsistent:
        return Tr(kConsistentColumn, nLanguage);
    case kBusiest:
        return Tr(kBusiestColumn, nLanguage);
    case kPeak:
        return Tr(kPeakColumn, nLanguage);
    case kChannels: {
        QString grade = QString::number(dGrade * 100.0, 'g', 4);
        grade.replace(u'.', Tr(kDecimalPoint, nLanguage));
        return Tr(kChannelsColumn, nLanguage).arg(Tr(kPercent, nLanguage).arg(grade));
    }
    default:
        return {};
    }
}

CRouteCells RouteCells(const CRouteAnalysis& route, const CCallsOptions& options, int nLanguage) {
    CRouteCells cells;
    if (route.nRecords == 0) {
        cells.fill(Tr(kNoCalls, nLanguage));
        cells[kChannels] = QStringLiteral("0");
        return cells;
    }
    const CRouteChannels channels = ChannelsForRoute(route, options);
    cells[kConsistent] =
        Tr(kConsistentCell, nLanguage)
            .arg(TwoDigits(route.nConsistentHour), TwoDigits((route.nConsistentHour + 1) % 24),
                 Verdict::Erlangs(route.dConsistentErlangs, nLanguage));
    cells[kBusiest] = Tr(kBusiestCell, nLanguage)
                          .arg(ClockText(route.busiest.nHourStart, false),
                               Verdict::Erlangs(route.busiest.dErlangs, nLanguage));
    // Calls of no length are never under way: no time to name.
    cells[kPeak] = route.nPeakSimultaneous == 0 ? Tr(kNoneAtOnce, nLanguage)
                                                : Tr(kPeakCell, nLanguage)
                                                      .arg(QString::number(route.nPeakSimultaneous),
                                                           ClockText(route.nPeakAt, true));
    cells[kChannels] = Tr(kChannelsCell, nLanguage)
                           .arg(QString::number(channels.nChannels),
                                TrafficWords::ModelName(channels.choice.eModel, nLanguage));
    return cells;
}

QString Summary(int64_t nRecords, int32_t nDays, int64_t nTaken, int64_t nFiles, int64_t nRejected,
                int nLanguage) {
    QString text = Tr(kSummary, nLanguage)
                       .arg(Counted(kCalls, nRecords, nLanguage), Counted(kDays, nDays, nLanguage),
                            nTaken == nFiles ? Counted(kFiles, nFiles, nLanguage)
                                             : Tr(kFilesOf, nLanguage).arg(nTaken).arg(nFiles));
    if (nRejected > 0) {
        text += Counted(kRejected, nRejected, nLanguage);
    }
    return text;
}

QString Calls(int64_t nCalls, int nLanguage) {
    return nCalls == 0 ? Tr(kNoCalls, nLanguage) : Counted(kCalls, nCalls, nLanguage);
}

} // namespace CallRecordWords
