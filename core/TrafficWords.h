#pragma once

#include "io/LabelLanguage.h"

#include "model/Requirement.h"

#include <QString>

// The one way of saying how busy-hour traffic was given, where it goes and which loss model
// sized it (and why), in either label language: the sizing window, the summary, the report
// and the command line call these.
namespace TrafficWords {

// A figure with up to nDecimals decimals, trailing zeros dropped, in the language's decimal
// mark ("8.1", "8,108", "20").
QString Figure(double d, int nDecimals, ELanguage language);
// "Erlang B", "Extended Erlang B", "Engset", "Poisson".
QString ModelName(ETrafficModel eModel, ELanguage language);
// The model and why it was taken: "Engset, as 25 users are fewer than 10 per channel (8 by
// Erlang B)", "Erlang B (chosen)", "Extended Erlang B with 50 % of blocked callers
// retrying (chosen)".
QString ModelWithReason(const CModelChoice& choice, double dRecall, ELanguage language);
// What the customer gave: "0.15 E per user", "3 busy-hour calls of 3 minutes per user",
// "45 minutes per user a day, 17 % of them in the busy hour".
QString Given(const CTrafficInput& in, ELanguage language);
// "20 % internal, 70 % trunk, 10 % WAN".
QString Split(const CTrafficInput& in, ELanguage language);
// A share or percentage as the language writes it: up to one decimal, never rounded to 0
// or 100 where it is not.
QString Percent(double dShare, ELanguage language);
// The sides' models with their reasons, one sentence; a side without traffic is left out,
// and two sides sized alike are said once: "Trunk and WAN by Engset, as …".
QString SidesSentence(const CTrafficChannels& channels, double dRecall, ELanguage language);

// The busy hour in one paragraph, for the summary, the report and the command line: users and
// Erlangs each (and how they were given), the split, each side's Erlangs and calls at the
// grade, the models with their reasons, and the internal calls; empty without users or with
// traffic out of range.
QString BusyHour(const CTrafficInput& traffic, ELanguage language);

} // namespace TrafficWords
