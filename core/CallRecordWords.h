#pragma once

#include "io/LabelLanguage.h"

#include "io/CallsOutput.h"
#include "model/CallRecords.h"

#include <QString>

#include <array>
#include <cstdint>

// The one way of saying what call records hold, in either label language: the sizing
// window's call-records tab and the command line's --calls text both call these.
namespace CallRecordWords {

// What a route's row shows: the time-consistent busy hour, the busiest hour, the most calls
// at once (measured) and the channels the model gives (modelled).
enum EColumn { kConsistent, kBusiest, kPeak, kChannels, kColumnCount };
using CRouteCells = std::array<QString, kColumnCount>;

// "Trunk", "WAN", "Internal", "All calls" (index kAllRoutes).
QString RouteName(int32_t nRoute, ELanguage language);
// The column's heading; the channels' names the grade: "Channels at 1 % loss (modelled)".
QString ColumnName(int nColumn, double dGrade, ELanguage language);
// "10:00–11:00, 1.38 E on average", "2026-03-25 15:00, 2.25 E", "7, first at 2026-03-03
// 10:25:52", "6 by Erlang B"; "no calls" (and 0 channels) for a route without records.
CRouteCells RouteCells(const CRouteAnalysis& route, const CCallsOptions& options,
                       ELanguage language);
// "5704 calls on 22 days, from 1 file; 1 row rejected" (nTaken of nFiles taken, at least 1).
QString Summary(int64_t nRecords, int32_t nDays, int64_t nTaken, int64_t nFiles, int64_t nRejected,
                ELanguage language);
// "1 call", "5704 calls".
QString Calls(int64_t nCalls, ELanguage language);

} // namespace CallRecordWords
