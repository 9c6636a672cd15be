#pragma once

#include "model/ModelChoice.h"
#include "model/TrafficFields.h"
#include "model/TrafficGiven.h"

#include <string_view>

// The names files and output give the traffic's models, reasons and ways of giving traffic.
namespace TrafficNames {

// "erlang-b", "extended-erlang-b", "engset", "poisson".
const char* Model(ETrafficModel eModel);
// The same and "auto".
const char* Pick(ETrafficModelPick ePick);
bool PickOf(std::string_view name, ETrafficModelPick* pPick);
// "picked", "no_traffic", "no_users", "few_users_per_channel", "many_users_per_channel".
const char* Reason(EModelReason eReason);
// "erlangs_per_user", "busy_hour_calls", "busy_hour_call_attempts", "minutes_per_day",
// "minutes_per_month", "calls_per_day".
const char* Given(ETrafficGiven eGiven);
bool GivenOf(std::string_view name, ETrafficGiven* pGiven);
// The names joined by ", " (for messages).
const char* PickNames();
const char* GivenNames();

// The same for a field of the traffic's table that is a name (ETrafficValue Given, Model):
// the name read into the traffic (false for one it does not take), the traffic's name, the
// names it takes; nothing for a field that is no name.
bool NameOf(const CTrafficField& field, std::string_view name, CTrafficInput* pTraffic);
const char* NameFor(const CTrafficField& field, const CTrafficInput& traffic);
const char* NamesOf(const CTrafficField& field);

} // namespace TrafficNames
