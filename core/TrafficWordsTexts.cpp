/*
 * The words of busy-hour traffic, English first and Spanish second in each pair, with %1, %2 …
 * filled in by the TrafficWords functions. Counted texts hold a singular and a plural pair. The
 * two arrays are indexed by enum value, so kModels must keep ETrafficModel's order and kGiven must
 * keep ETrafficGiven's order.
 */
#include "core/TrafficWordsTexts.h"

namespace TrafficWordsTexts {

// clang-format off
const std::array<Text, 4> kModels = {{
    {"Erlang B", "Erlang B"},
    {"Extended Erlang B", "Erlang B extendido"},
    {"Engset", "Engset"},
    {"Poisson", "Poisson"},
}};
// %1 is the model's name and %2 an already written percentage of blocked callers who retry.
const Text kWithRecall = {"%1 with %2 of blocked callers retrying", "%1 con un %2 de llamantes bloqueados que reintentan"};
const Text kPicked = {"%1 (chosen)", "%1 (elegido)"};
const Text kNoTraffic = {"%1 (no traffic)", "%1 (sin tráfico)"};
const Text kNoUsers = {"%1, as the users are not known", "%1, porque no se conocen los usuarios"};
// The users' count picks the form, so 1 user reads "user is" and 25 read "users are".
const CCountedText kFewUsers = {
    {"%1, as %2 user is fewer than 10 per channel (%3 by Erlang B)",
     "%1, porque %2 usuario es menos de 10 por canal (%3 con Erlang B)"},
    {"%1, as %2 users are fewer than 10 per channel (%3 by Erlang B)",
     "%1, porque %2 usuarios son menos de 10 por canal (%3 con Erlang B)"}};
// As kFewUsers, but with two Erlang B channel counts, %3 and %4, one for each side.
const CCountedText kFewUsersBoth = {
    {"%1, as %2 user is fewer than 10 per channel (%3 and %4 by Erlang B)",
     "%1, porque %2 usuario es menos de 10 por canal (%3 y %4 con Erlang B)"},
    {"%1, as %2 users are fewer than 10 per channel (%3 and %4 by Erlang B)",
     "%1, porque %2 usuarios son menos de 10 por canal (%3 y %4 con Erlang B)"}};
// Not counted: with 10 or more users per channel the users are plural in every case, and two sides
// always read "channels".
const Text kManyUsersBoth = {"%1, as %2 users are 10 or more per channel (%3 and %4 channels)",
                             "%1, porque %2 usuarios son 10 o más por canal (%3 y %4 canales)"};
// Counted by the channels: only "channel" or "channels" changes, and the users stay plural in
// every form.
const CCountedText kManyUsers = {
    {"%1, as %2 users are 10 or more per channel (%3 channel)",
     "%1, porque %2 usuarios son 10 o más por canal (%3 canal)"},
    {"%1, as %2 users are 10 or more per channel (%3 channels)",
     "%1, porque %2 usuarios son 10 o más por canal (%3 canales)"}};

// Entries 1 and 2 share wording, because %1 brings the difference (kBusyHourCalls or
// kBusyHourCallAttempts). The Spanish adds "en la hora cargada" where the English carries
// "busy-hour" inside those counted phrases. Entry 3 has no %2, and entry 4 uses %2 for
// kWorkingDays.
const std::array<Text, 6> kGiven = {{
    {"%1 E per user", "%1 E por usuario"},
    {"%1 of %2 per user", "%1 de %2 por usuario en la hora cargada"},
    {"%1 of %2 per user", "%1 de %2 por usuario en la hora cargada"},
    {"%1 per user a day, %3 of them in the busy hour", "%1 por usuario al día, el %3 en la hora cargada"},
    {"%1 per user a month over %2, %3 of them in the busy hour", "%1 por usuario al mes en %2, el %3 en la hora cargada"},
    {"%1 of %2 per user a day, %3 of them in the busy hour", "%1 de %2 por usuario al día, el %3 en la hora cargada"},
}};
// The Spanish forms leave out the busy hour because kGiven's Spanish already says it.
const CCountedText kBusyHourCalls = {{"%1 busy-hour call", "%1 llamada"}, {"%1 busy-hour calls", "%1 llamadas"}};
const CCountedText kBusyHourCallAttempts = {{"%1 busy-hour call attempt", "%1 intento de llamada"},
                                            {"%1 busy-hour call attempts", "%1 intentos de llamada"}};
const CCountedText kCallsADay = {{"%1 call", "%1 llamada"}, {"%1 calls", "%1 llamadas"}};
const CCountedText kMinutes = {{"%1 minute", "%1 minuto"}, {"%1 minutes", "%1 minutos"}};
const CCountedText kWorkingDays = {{"%1 working day", "%1 día laborable"}, {"%1 working days", "%1 días laborables"}};
const Text kSplit = {"%1 internal, %2 trunk, %3 WAN", "%1 internas, %2 troncales, %3 WAN"};
// Both languages put a space between the number and the percent sign.
const Text kPercent = {"%1 %", "%1 %"};
// Replaces the '.' of a number written by Qt.
const Text kDecimalPoint = {".", ","};

// Used when trunk and WAN are sized alike, so the model and its reason are said once.
const Text kBothSides = {"Trunk and WAN by %1.", "Troncales y WAN con %1."};
const Text kTrunkSide = {"Trunk by %1.", "Troncales con %1."};
const Text kWanSide = {"WAN by %1.", "WAN con %1."};
// Nine placeholders; %3 is kBusyHourFrom or empty.
const Text kBusyHour = {
    "Busy hour: %1 at %2 E each%3; %4; trunk %5 E needs %6, WAN %7 E needs %8, at %9 % loss.",
    "Hora cargada: %1 de %2 E cada uno%3; %4; troncal %5 E necesita %6, WAN %7 E necesita %8, con un %9 % de pérdida."};
const CCountedText kUsers = {{"%1 user", "%1 usuario"}, {"%1 users", "%1 usuarios"}};
const CCountedText kCalls = {{"%1 call", "%1 llamada"}, {"%1 calls", "%1 llamadas"}};
// The leading space lets an empty %3 in kBusyHour leave no gap before the semicolon.
const Text kBusyHourFrom = {" (%1)", " (%1)"};
// A separate sentence after kBusyHour: internal calls take Erlangs but no trunk or WAN channel.
const Text kInternalCalls = {"Internal calls (%1 E) need no channel.", "Las llamadas internas (%1 E) no necesitan canal."};
// clang-format on

} // namespace TrafficWordsTexts
