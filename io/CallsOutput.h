#pragma once

#include "io/CallRecordFiles.h"
#include "model/CallRecords.h"
#include "model/CallReplay.h"
#include "model/ModelChoice.h"

#include <cstdint>
#include <string>

// What call records say, written for scripts (JSON, CSV) and people (text): per route
// (trunk, WAN, internal, all calls) the busiest clock hour of all and of each day, the
// time-consistent busy hour and their Erlangs, the observed peak of simultaneous calls, and
// the channels the chosen model gives for the time-consistent busy hour's traffic, side by
// side.
//
// JSON: {"format": "orvane-calc-calls", "version": 1, "records", "rejected", "days", "gos",
// "model", "files": [{"file", "records", "rejected", "taken"}], "routes": {"trunk", "wan",
// "internal", "all": {"records", "busiest_hour" (ISO start or null), "busiest_hour_erlangs",
// "time_consistent_hour" (0-23 or null), "time_consistent_erlangs", "peak_simultaneous",
// "peak_at" (ISO or null), "model", "model_reason", "channels", "busiest_by_day": [{"hour",
// "erlangs"}]}}}. With the replay, each route gains "replay": [{"channels", "turned_away",
// "worst_hour" ("YYYY-MM-DDTHH:00"), "worst_hour_turned_away", "worst_hour_calls"}] (N from 1
// to the peak) and "channels_by_replay" (the smallest N whose worst hour turns away no more
// than the grade; null without records), and the document "not_answered" and "rules":
// [{"field", "pattern", "route", "calls"}] (the calls each route rule took).

inline constexpr const char* kCallsFormatName = "orvane-calc-calls";
inline constexpr int32_t kCallsFormatVersion = 1;

enum class ECallsFormat { Json, Csv, Text };

struct CCallsOptions {
    double dGrade = 0.01;
    ETrafficModelPick eModel = ETrafficModelPick::Auto;
    double dRecall = 0.0;
};

struct CRouteChannels {
    CModelChoice choice;
    int32_t nChannels = 0;
};

// The channels for a route's time-consistent busy hour (records know no users: the
// automatic choice and a pick of Engset are Erlang B).
CRouteChannels ChannelsForRoute(const CRouteAnalysis& route, const CCallsOptions& options);

void AppendCallsAnalysis(std::string& out, ECallsFormat format, const CCallRecordSet& set,
                         const CCallAnalysis& analysis, const CCallsOptions& options,
                         const CCallReplay* pReplay = nullptr);
