#pragma once

#include "io/LabelLanguage.h"

#include "model/ErlangSolve.h"

#include <QString>

// The one way of saying a traffic table solved, in either label language, for the traffic
// tab and the command line alike; numbers as the language writes them.
namespace ErlangWords {

// "15 channels at a grade of 1 % carry up to 8.108 E (Erlang B)."; "20 E at a grade of 2 %
// need 28 channels, which block 1.44 % of calls (Erlang B)."; "24 channels offered 8.95 E
// block less than 0.01 % of calls (Erlang B)."
QString Answer(const CErlangQuestion& question, const CErlangAnswer& answer, ELanguage language);
// "Extended Erlang B with 50 % of blocked callers retrying", "Engset with 200 users".
QString ModelPhrase(const CLossModel& model, ELanguage language);
// Traffic to 0.001 E ("8.108 E"), a grade or share as a percentage to 0.01 % ("1.44 %").
QString Erlangs(double dErlangs, ELanguage language);
QString Percent(double dShare, ELanguage language);
// How a figure given is wrong.
enum class EGivenProblem { OutOfRange, NotANumber, NotWhole };
// "traffic=100001 is out of range: from 0 to 100000 E", "channels=2.5 is not a whole number:
// from 1 to 200000"; strGiven the figure as the user gave it, its controls shown escaped.
QString GivenProblem(const CErlangQuestion& question, EErlangFigure eFigure,
                     const QString& strGiven, EGivenProblem eProblem, ELanguage language);

} // namespace ErlangWords
