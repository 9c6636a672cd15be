/*
 * Turns a finished call analysis into text appended to a caller's string. AppendCallsAnalysis
 * picks JSON or CSV by the format and appends nothing for text. Json writes the totals and the
 * files, then each route in kRouteNames order through JsonRoute, which adds JsonReplay's rows when
 * a replay is given, and last the counts and route rules that only a replay brings. Csv writes a
 * header and one row per route in the same order. Both take the model and channels from
 * ChannelsForRoute, so the two formats agree on them.
 */
#include "io/CallsOutput.h"

#include "io/FileName.h"
#include "io/JsonText.h"
#include "io/RouteRulesCsv.h"
#include "io/SafeText.h"
#include "io/TrafficNames.h"
#include "model/TrafficSizing.h"

#include <array>
#include <cstdio>

namespace {

// Position r names a.routes[r] and the replay's r-th route, so this order has to follow theirs,
// with "all" last.
constexpr std::array<const char*, kCallRouteCount + 1> kRouteNames = {"trunk", "wan", "internal",
                                                                      "all"};

// Every time written goes through here; JsonReplay keeps only its date and hour.
std::string Iso(int64_t nSeconds) {
    return IsoClockTime(nSeconds).toStdString();
}

// The CSV's Erlangs at three decimals, so 2.5 gives "2.500"; JSON writes them through JsonText
// instead.
std::string Erlangs(double d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", d);
    return text;
}

// Adds a route's replay: one object per row of channels, then what ChannelsWithin answers for the
// options' grade.
void JsonReplay(std::string& out, const CRouteAnalysis& r, const CRouteReplay& replay,
                double dGrade) {
    out += ",\n   \"replay\": [";
    for (size_t i = 0; i < replay.rows.size(); ++i) {
        const CReplayRow& row = replay.rows[i];
        out += i == 0 ? "{\"channels\": " : ", {\"channels\": ";
        JsonText::AppendInt(out, row.nChannels);
        out += ", \"turned_away\": ";
        JsonText::AppendInt(out, row.nTurnedAway);
        out += ", \"worst_hour\": ";
        // Cut to the date and hour and closed as a whole hour, e.g. "2024-10-07T09:45:00" becomes
        // "2024-10-07T09:00".
        JsonText::AppendString(out, Iso(row.nWorstHourStart).substr(0, 13) + ":00");
        out += ", \"worst_hour_turned_away\": ";
        JsonText::AppendInt(out, row.nWorstHourTurnedAway);
        out += ", \"worst_hour_calls\": ";
        JsonText::AppendInt(out, row.nWorstHourCalls);
        out += '}';
    }
    out += "], \"channels_by_replay\": ";
    // A route without records writes null here, whatever the replay's rows hold.
    if (r.nRecords > 0) {
        JsonText::AppendInt(out, replay.ChannelsWithin(dGrade));
    } else {
        out += "null";
    }
}

void JsonRoute(std::string& out, const CRouteAnalysis& r, const CCallsOptions& options,
               const CRouteReplay* pReplay) {
    // Without records the hour fields hold no real time, so busiest_hour and time_consistent_hour
    // become null while their Erlangs are still written as numbers.
    const bool bAny = r.nRecords > 0;
    // Worked out once, so the model, its reason and the channels all come from the same choice.
    const CRouteChannels channels = ChannelsForRoute(r, options);
    out += "{\"records\": ";
    JsonText::AppendInt(out, r.nRecords);
    out += ", \"busiest_hour\": ";
    if (bAny) {
        JsonText::AppendString(out, Iso(r.busiest.nHourStart));
    } else {
        out += "null";
    }
    out += ", \"busiest_hour_erlangs\": ";
    JsonText::AppendDouble(out, r.busiest.dErlangs);
    out += ", \"time_consistent_hour\": ";
    if (bAny) {
        JsonText::AppendInt(out, r.nConsistentHour);
    } else {
        out += "null";
    }
    out += ", \"time_consistent_erlangs\": ";
    JsonText::AppendDouble(out, r.dConsistentErlangs);
    out += ", \"peak_simultaneous\": ";
    JsonText::AppendInt(out, r.nPeakSimultaneous);
    out += ", \"peak_at\": ";
    // Null also when the peak is zero, even with records.
    if (bAny && r.nPeakSimultaneous > 0) {
        JsonText::AppendString(out, Iso(r.nPeakAt));
    } else {
        out += "null";
    }
    out += ", \"model\": ";
    JsonText::AppendString(out, TrafficNames::Model(channels.choice.eModel));
    out += ", \"model_reason\": ";
    JsonText::AppendString(out, TrafficNames::Reason(channels.choice.eReason));
    out += ", \"channels\": ";
    JsonText::AppendInt(out, channels.nChannels);
    out += ", \"busiest_by_day\": [";
    for (size_t i = 0; i < r.busiestByDay.size(); ++i) {
        out += i == 0 ? "{\"hour\": " : ", {\"hour\": ";
        JsonText::AppendString(out, Iso(r.busiestByDay[i].nHourStart));
        out += ", \"erlangs\": ";
        JsonText::AppendDouble(out, r.busiestByDay[i].dErlangs);
        out += '}';
    }
    out += ']';
    // The replay's keys appear only when the caller passed a replay for this route.
    if (pReplay != nullptr) {
        JsonReplay(out, r, *pReplay, options.dGrade);
    }
    out += '}';
}

// Writes the whole JSON document; the file list gives each file's counts and whether it was taken.
void Json(std::string& out, const CCallRecordSet& set, const CCallAnalysis& a,
          const CCallsOptions& options, const CCallReplay* pReplay) {
    out += "{\"format\": \"";
    out += kCallsFormatName;
    out += "\", \"version\": ";
    JsonText::AppendInt(out, kCallsFormatVersion);
    out += ", \"records\": ";
    JsonText::AppendInt(out, a.nRecords);
    out += ", \"rejected\": ";
    JsonText::AppendInt(out, set.nRejected);
    out += ", \"days\": ";
    JsonText::AppendInt(out, a.nDays);
    out += ", \"gos\": ";
    JsonText::AppendDouble(out, options.dGrade);
    out += ", \"model\": ";
    JsonText::AppendString(out, TrafficNames::Pick(options.eModel));
    out += ",\n \"files\": [";
    for (size_t i = 0; i < set.files.size(); ++i) {
        const CCallFileResult& f = set.files[i];
        out += i == 0 ? "{\"file\": " : ", {\"file\": ";
        // A name with bytes that are not UTF-8 shows them as "\xNN".
        JsonText::AppendString(
            out, (FileName::QtCanOpen(f.strFile) ? f.strFile : FileName::Shown(f.strFile))
                     .toStdString());
        out += ", \"records\": ";
        JsonText::AppendInt(out, f.nRecords);
        out += ", \"rejected\": ";
        JsonText::AppendInt(out, f.nRejected);
        out += f.bTaken ? ", \"taken\": true}" : ", \"taken\": false}";
    }
    out += "],\n \"routes\": {";
    for (size_t r = 0; r < kRouteNames.size(); ++r) {
        out += r == 0 ? "\n  \"" : ",\n  \"";
        out += kRouteNames[r];
        out += "\": ";
        // The replay for route r is picked by the same index as its analysis.
        JsonRoute(out, a.routes[r], options, pReplay != nullptr ? &(*pReplay)[r] : nullptr);
    }
    out += '}';
    // The document's not_answered and rules are written only with a replay, like the route keys
    // that depend on it.
    if (pReplay != nullptr) {
        out += ",\n \"not_answered\": ";
        JsonText::AppendInt(out, set.nNotAnswered);
        out += ", \"rules\": [";
        for (size_t k = 0; k < set.rules.size(); ++k) {
            const std::array<std::string, 3> texts = RouteRulesCsv::TextsOf(set.rules[k]);
            out += k == 0 ? "{\"field\": " : ", {\"field\": ";
            JsonText::AppendString(out, texts[0]);
            out += ", \"pattern\": ";
            JsonText::AppendString(out, texts[1]);
            out += ", \"route\": ";
            JsonText::AppendString(out, texts[2]);
            out += ", \"calls\": ";
            // A rule past the end of ruleHits is written with 0 calls rather than read out of
            // range.
            JsonText::AppendInt(out, k < set.ruleHits.size() ? set.ruleHits[k] : 0);
            out += '}';
        }
        out += ']';
    }
    out += "}\n";
}

// One row per route, each line ended by "\r\n"; cells JSON writes as null are left empty, and the
// files, replay and rules are not written.
void Csv(std::string& out, const CCallAnalysis& a, const CCallsOptions& options) {
    out += "route,records,busiest_hour,busiest_hour_erlangs,time_consistent_hour,"
           "time_consistent_erlangs,peak_simultaneous,peak_at,model,model_reason,channels\r\n";
    for (size_t r = 0; r < kRouteNames.size(); ++r) {
        const CRouteAnalysis& route = a.routes[r];
        const bool bAny = route.nRecords > 0;
        const CRouteChannels channels = ChannelsForRoute(route, options);
        out += kRouteNames[r];
        out += ',' + std::to_string(route.nRecords) + ',';
        out += bAny ? Iso(route.busiest.nHourStart) : "";
        out += ',' + Erlangs(route.busiest.dErlangs) + ',';
        out += bAny ? std::to_string(route.nConsistentHour) : "";
        out += ',' + Erlangs(route.dConsistentErlangs) + ',' +
               std::to_string(route.nPeakSimultaneous) + ',';
        out += bAny && route.nPeakSimultaneous > 0 ? Iso(route.nPeakAt) : "";
        out += ',';
        out += TrafficNames::Model(channels.choice.eModel);
        out += ',';
        out += TrafficNames::Reason(channels.choice.eReason);
        out += ',' + std::to_string(channels.nChannels) + "\r\n";
    }
}

} // namespace

// Zero goes in as the user count to both ChooseModel and LossModelOf; the same time-consistent
// Erlangs and grade feed the choice and the count, and the options' recall goes only to the loss
// model.
CRouteChannels ChannelsForRoute(const CRouteAnalysis& route, const CCallsOptions& options) {
    CRouteChannels out;
    out.choice = ChooseModel(options.eModel, 0, route.dConsistentErlangs, options.dGrade);
    out.nChannels = ChannelsOf(LossModelOf(out.choice, 0, options.dRecall),
                               route.dConsistentErlangs, options.dGrade);
    return out;
}

// The string is only appended to, so what it held before stays in front.
void AppendCallsAnalysis(std::string& out, ECallsFormat format, const CCallRecordSet& set,
                         const CCallAnalysis& analysis, const CCallsOptions& options,
                         const CCallReplay* pReplay) {
    switch (format) {
    case ECallsFormat::Json:
        Json(out, set, analysis, options, pReplay);
        break;
    case ECallsFormat::Csv:
        Csv(out, analysis, options);
        break;
    case ECallsFormat::Text:
        break; // worded for people by the command line (app/CallsText)
    }
}
