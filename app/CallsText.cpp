/*
 * Builds the human-readable --calls report into a std::string, one line per Line call. It fills
 * CallsTextTexts templates in the chosen language with figures worded by CallRecordWords. The
 * order is: the heading summary, one line per file, then, only when a replay is given, the
 * not-answered count and the route rules. Last comes each route from index 0 through kAllRoutes,
 * with its cells and, with a replay, its channel table.
 */
#include "app/CallsText.h"
#include "io/BilingualTextQt.h"

#include "app/CallsTextTexts.h"
#include "core/CallRecordWords.h"
#include "io/FileName.h"
#include "io/RouteRulesCsv.h"
#include "io/SafeText.h"

#include <QString>

using namespace CallsTextTexts;

namespace {

// The QString is converted with toStdString (UTF-8) and every line ends in a newline.
void Line(std::string& out, const QString& text) {
    out += text.toStdString();
    out += '\n';
}

} // namespace

void AppendCallsText(std::string& out, const CCallRecordSet& set, const CCallAnalysis& a,
                     const CCallsOptions& options, ELanguage language, const CCallReplay* pReplay) {
    // Counts the taken files. Zero picks the kNoneTaken heading in place of the summary, which
    // would otherwise report figures of nothing.
    int64_t nTaken = 0;
    for (const CCallFileResult& f : set.files) {
        nTaken += f.bTaken ? 1 : 0;
    }
    Line(out, nTaken == 0
                  ? Tr(kNoneTaken, language)
                  : Tr(kHeading, language)
                        .arg(CallRecordWords::Summary(a.nRecords, a.nDays, nTaken,
                                                      static_cast<int64_t>(set.files.size()),
                                                      set.nRejected, language)));
    for (const CCallFileResult& f : set.files) {
        // A file's name is data: its controls and line breaks are escaped.
        const QString file = FileName::Shown(f.strFile);
        out += "  ";
        Line(out,
             f.bTaken
                 ? Tr(kFileTaken, language).arg(file, CallRecordWords::Calls(f.nRecords, language))
                 : Tr(kFileLeft, language).arg(file));
    }
    // Both the not-answered line and the rules section appear only when a replay is given. With a
    // null pReplay the output stops at each route's cells.
    if (pReplay != nullptr && set.nNotAnswered > 0) {
        Line(out,
             Tr(kNotAnswered, language).arg(CallRecordWords::Calls(set.nNotAnswered, language)));
    }
    if (pReplay != nullptr && !set.rules.empty()) {
        Line(out, Tr(kRulesHeading, language));
        // ruleHits[k] is read as the call count for rules[k], so the two vectors are indexed in
        // step.
        for (size_t k = 0; k < set.rules.size(); ++k) {
            // The texts are field, pattern and route, in kRule's order. Only the pattern is
            // escaped.
            const std::array<std::string, 3> texts = RouteRulesCsv::TextsOf(set.rules[k]);
            // A pattern is data: its controls are escaped.
            out += "  ";
            Line(out, Tr(kRule, language)
                          .arg(QString::fromStdString(texts[0]),
                               QString::fromStdString(SafeText::Escaped(texts[1])),
                               QString::fromStdString(texts[2]),
                               CallRecordWords::Calls(set.ruleHits[k], language)));
        }
    }
    // The bound is inclusive: index kAllRoutes is the all-calls entry that follows the individual
    // routes.
    for (int32_t r = 0; r <= kAllRoutes; ++r) {
        const CRouteAnalysis& route = a.routes[static_cast<size_t>(r)];
        out += '\n';
        Line(out, Tr(kRoute, language)
                      .arg(CallRecordWords::RouteName(r, language),
                           CallRecordWords::Calls(route.nRecords, language)));
        // A route with no records prints only its heading line, with no cells and no replay table.
        if (route.nRecords == 0) {
            continue;
        }
        const CallRecordWords::CRouteCells cells =
            CallRecordWords::RouteCells(route, options, language);
        // Internal calls stay on the PBX: no channel to size.
        const int nColumns = r == static_cast<int32_t>(ECallRoute::Internal)
                                 ? CallRecordWords::kChannels
                                 : CallRecordWords::kColumnCount;
        // For internal calls the loop stops before index kChannels. The channels column and every
        // column after it are therefore left out.
        for (int c = 0; c < nColumns; ++c) {
            out += "  ";
            Line(out, Tr(kCell, language)
                          .arg(CallRecordWords::ColumnName(c, options.dGrade, language),
                               cells[static_cast<size_t>(c)]));
        }
        if (pReplay == nullptr) {
            continue;
        }
        const CRouteReplay& replay = (*pReplay)[static_cast<size_t>(r)];
        out += "  ";
        // The grade is printed as a percentage: 0.01 becomes "1 %". The 'g' format with six
        // significant digits drops trailing zeros.
        Line(out, Tr(kReplayHeading, language)
                      .arg(QString::number(replay.ChannelsWithin(options.dGrade)),
                           QString::number(options.dGrade * 100.0, 'g', 6) + QStringLiteral(" %")));
        for (const CReplayRow& row : replay.rows) {
            // Takes the first 13 characters of the ISO time (date and hour), replaces its T with a
            // space and appends ":00". The result reads as the start of an hour.
            const QString hour = IsoClockTime(row.nWorstHourStart).left(13).replace(u'T', u' ') +
                                 QStringLiteral(":00");
            out += "    ";
            // The arguments fill %1 to %5 by number, not by position. The hour is therefore passed
            // last even though kReplayRow shows it before %3.
            Line(out, Tr(kReplayRow, language)
                          .arg(QString::number(row.nChannels), QString::number(row.nTurnedAway),
                               QString::number(row.nWorstHourTurnedAway),
                               QString::number(row.nWorstHourCalls), hour));
        }
    }
}
