/*
 * Builds the sentence that says what call records showed: how many calls, over how many days, in
 * what period, then one clause for each route that had calls. Each clause gives the route's busy
 * hour, its erlangs and its peak of calls at once, then replays the route's calls against the
 * requirement's channel count through ReplayAt and tells how many would have been turned away.
 * Every text is a bilingual pair. Numbers go through Grouped, Share, Grade and Decimal, so digit
 * grouping and the decimal mark follow the language. Trace is the entry point, and RouteTrace and
 * Period are its helpers.
 */
#include "core/RecordsTraceWords.h"
#include "io/BilingualTextQt.h"

#include "core/Verdict.h"
#include "io/BilingualText.h"
#include "model/ClockTime.h"

#include <QStringList>

#include <array>

namespace {

using Text = CBilingualText;

// clang-format off
const Text kFrom = {"From call records: %1 over %2 (%3)", "Según los registros de llamadas: %1 en %2 (%3)"};
const CCountedText kCalls = {{"1 call", "1 llamada"}, {"%1 calls", "%1 llamadas"}};
const CCountedText kDays = {{"1 day", "1 día"}, {"%1 days", "%1 días"}};
// %1 runs straight into "busy hour" with no space, so the WAN lead carries its own trailing space
// and the trunk clause passes an empty lead.
const Text kRoute = {"%1busy hour %2:00, %3 E; most at once %4; %5", "%1hora cargada %2:00, %3 E; como máximo %4 a la vez; %5"};
const Text kWanLead = {"WAN: ", "WAN: "};
const CCountedText kTrunkChannels = {{"1 trunk channel", "1 canal troncal"}, {"%1 trunk channels", "%1 canales troncales"}};
const CCountedText kWanChannels = {{"1 WAN channel", "1 canal WAN"}, {"%1 WAN channels", "%1 canales WAN"}};
// The places are filled out of order: RouteTrace passes the channels, the share, the worst hour
// and the count as %1 to %4, while the sentence names the count (%4) before the share (%2).
const CCountedText kTurnedAway = {
    {"%1 would have turned away %4 call (%2), %3 in the worst hour", "%1 habrían rechazado %4 llamada (%2), %3 en la peor hora"},
    {"%1 would have turned away %4 calls (%2), %3 in the worst hour", "%1 habrían rechazado %4 llamadas (%2), %3 en la peor hora"}};
const Text kWorstHour = {"%1 of %2", "%1 de %2"};
const Text kNoneTurnedAway = {"%1 would have turned none away", "%1 no habrían rechazado ninguna"};
const Text kAllTurnedAway = {"no channel would have turned every call away", "sin canales se habrían rechazado todas"};
const Text kPercent = {"%1 %", "%1 %"};
const Text kUnderTenth = {"under 0.1 %", "menos del 0,1 %"};
// Indexed by month 1–12 minus one; every lookup clamps the month into that range first, so a month
// outside it cannot index past the array.
const std::array<Text, 12> kMonths = {{
    {"Jan", "ene"}, {"Feb", "feb"}, {"Mar", "mar"}, {"Apr", "abr"}, {"May", "may"}, {"Jun", "jun"},
    {"Jul", "jul"}, {"Aug", "ago"}, {"Sep", "sep"}, {"Oct", "oct"}, {"Nov", "nov"}, {"Dec", "dic"},
}};
// Indexed by the choice cast to size_t, so the entries must keep the enum's order. Only the second
// entry holds %1, and ChoiceName fills it only for ERecordsChoice::Replay.
const std::array<Text, kRecordsChoiceCount> kChoices = {{
    {"the loss model's channels for their busy hour", "los canales del modelo de pérdida para su hora cargada"},
    {"the fewest channels whose worst hour turned away no more than %1", "los menos canales cuya peor hora rechazó no más del %1"},
    {"the most calls at once", "el máximo de llamadas a la vez"},
}};
// clang-format on

QString Counted(const CCountedText& counted, int64_t n, ELanguage language) {
    // The singular holds no number to fill in.
    return n == 1 ? Tr(counted.one, language)
                  : Tr(counted.many, language).arg(RecordsTraceWords::Grouped(n, language));
}

// Fixed decimals with no grouping; Spanish only swaps the point for a comma, so 12.5 with one
// decimal reads "12,5".
QString Decimal(double d, int nDecimals, ELanguage language) {
    QString text = QString::number(d, 'f', nDecimals);
    return language == Labels::kSpanish ? text.replace(u'.', u',') : text;
}

} // namespace

// A share of zero or fewer wholes reads "0 %". A positive part that would round to 0.0 reads
// "under 0.1 %" instead: 3 of 10,000 is 0.03 %. Otherwise it gives one decimal: 21 of 8,914 is
// 0.2356, which reads "0.2 %".
QString RecordsTraceWords::Share(int64_t nPart, int64_t nWhole, ELanguage language) {
    if (nWhole <= 0) {
        return Tr(kPercent, language).arg(QStringLiteral("0"));
    }
    const double d = 100.0 * static_cast<double>(nPart) / static_cast<double>(nWhole);
    if (nPart > 0 && d < 0.05) {
        return Tr(kUnderTenth, language);
    }
    return Tr(kPercent, language).arg(Decimal(d, 1, language));
}

// The grade is a fraction, so it is scaled by 100. Four significant digits in 'g' form drop
// trailing zeros: 0.01 gives "1 %", and 0.005 gives "0.5", which reads "0,5 %" in Spanish.
QString RecordsTraceWords::Grade(double dGrade, ELanguage language) {
    QString grade = QString::number(dGrade * 100.0, 'g', 4);
    if (language == Labels::kSpanish) {
        grade.replace(u'.', u',');
    }
    return Tr(kPercent, language).arg(grade);
}

namespace {

// "1–31 Oct 2026", "28 Sep – 3 Oct 2026", "30 Dec 2025 – 2 Jan 2026", "7 Oct 2026".
QString Period(int64_t nFirst, int64_t nLastEnd, ELanguage language) {
    // nLastEnd is taken as an exclusive end, so one second is subtracted to land on the last day.
    // An end at or before the start reads as the start alone.
    const CClockTime a = ClockTimeOf(nFirst);
    const CClockTime b = ClockTimeOf(nLastEnd > nFirst ? nLastEnd - 1 : nFirst);
    auto month = [language](const CClockTime& t) {
        return Tr(kMonths[static_cast<size_t>(std::clamp(t.nMonth, 1, 12) - 1)], language);
    };
    // The full end date is always written; the start then drops whatever it shares with the end:
    // the year, then the month, and when the day is also the same only the end is left.
    const QString end = QStringLiteral("%1 %2 %3").arg(b.nDay).arg(month(b)).arg(b.nYear);
    if (a.nYear != b.nYear) {
        return QStringLiteral("%1 %2 %3 \u2013 %4").arg(a.nDay).arg(month(a)).arg(a.nYear).arg(end);
    }
    if (a.nMonth != b.nMonth) {
        return QStringLiteral("%1 %2 \u2013 %3").arg(a.nDay).arg(month(a), end);
    }
    if (a.nDay != b.nDay) {
        return QStringLiteral("%1\u2013%2").arg(a.nDay).arg(end);
    }
    return end;
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString RouteTrace(const CRouteTrace& route, const CCountedText& channels, int32_t nChannels,
                   const QString& lead, ELanguage language) {
    // The replay row gives the route's calls turned away at nChannels, overall and in its worst
    // hour.
    const CReplayRow row = ReplayAt(route, nChannels);
    const QString named = Counted(channels, nChannels, language);
    QString replay;
    // Zero or fewer channels reads as every call turned away, whatever the replay row holds.
    if (nChannels <= 0) {
        replay = Tr(kAllTurnedAway, language);
    } else if (row.nTurnedAway == 0) {
        replay = Tr(kNoneTurnedAway, language).arg(named);
    } else {
        replay = Tr(kTurnedAway.For(row.nTurnedAway), language)
                     .arg(named, RecordsTraceWords::Share(row.nTurnedAway, route.nCalls, language),
                          Tr(kWorstHour, language)
                              .arg(RecordsTraceWords::Grouped(row.nWorstHourTurnedAway, language),
                                   RecordsTraceWords::Grouped(row.nWorstHourCalls, language)),
                          RecordsTraceWords::Grouped(row.nTurnedAway, language));
    }
    // A negative busy hour is shown as 00 rather than as a negative clock hour.
    return Tr(kRoute, language)
        .arg(lead, TwoDigits(std::max(route.nBusyHour, 0)),
             Verdict::Erlangs(route.dBusyErlangs, language), QString::number(route.nPeak), replay);
}

} // namespace

namespace RecordsTraceWords {

// Gives the day, the month's short name and the hour padded to two digits, with minutes always
// :00.
QString Hour(int64_t nSeconds, ELanguage language) {
    const CClockTime t = ClockTimeOf(nSeconds);
    return QStringLiteral("%1 %2 %3:00")
        .arg(t.nDay)
        .arg(Tr(kMonths[static_cast<size_t>(std::clamp(t.nMonth, 1, 12) - 1)], language),
             TwoDigits(t.nHour));
}

// The magnitude is grouped first and the sign is put back afterwards. For example, 1234 reads
// "1,234" in English and "1234" in Spanish, while 12345 reads "12.345" in Spanish.
QString Grouped(int64_t n, ELanguage language) {
    QString digits = QString::number(n < 0 ? -n : n);
    const QChar mark = language == Labels::kSpanish ? u'.' : u',';
    // Four-digit numbers stay whole in Spanish, as its style books write them.
    const int nMin = language == Labels::kSpanish ? 5 : 4;
    if (digits.size() >= nMin) {
        // Marks are inserted from the right end leftwards, so each insertion leaves the positions
        // still to be used unshifted: with five digits, one mark goes in at 2.
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3) {
            digits.insert(i, mark);
        }
    }
    return n < 0 ? u'-' + digits : digits;
}

QString ChoiceName(ERecordsChoice eChoice, double dGrade, ELanguage language) {
    const QString text = Tr(kChoices[static_cast<size_t>(eChoice)], language);
    return eChoice == ERecordsChoice::Replay ? text.arg(RecordsTraceWords::Grade(dGrade, language))
                                             : text;
}

QString Trace(const CSizingRequest& request, ELanguage language) {
    // Empty unless there is a trace and at least one of the trunk or WAN calls is taken from
    // records.
    if (!request.recordsTrace || (request.eTrunkCallsFrom != ECallSource::Records &&
                                  request.eWanCallsFrom != ECallSource::Records)) {
        return {};
    }
    const CRecordsTrace& t = *request.recordsTrace;
    QString text = Tr(kFrom, language)
                       .arg(Counted(kCalls, t.nCalls, language), Counted(kDays, t.nDays, language),
                            Period(t.nFirstStart, t.nLastEnd, language));
    QStringList routes;
    // A route without calls is left out. Trunk comes before WAN, each clause is joined with "; ",
    // and the sentence ends with a full stop.
    if (t.trunk.nCalls > 0) {
        routes << RouteTrace(t.trunk, kTrunkChannels, request.requirement.nTrunkCalls, QString(),
                             language);
    }
    if (t.wan.nCalls > 0) {
        routes << RouteTrace(t.wan, kWanChannels, request.requirement.nWanCalls,
                             Tr(kWanLead, language), language);
    }
    for (const QString& route : routes) {
        text += QStringLiteral("; ") + route;
    }
    return text + u'.';
}

} // namespace RecordsTraceWords
