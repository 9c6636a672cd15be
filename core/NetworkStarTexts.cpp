/*
 * Holds the wording of the network drawing as English and Spanish pairs. Each counted text holds
 * the singular form before the plural. The %1, %2 … slots are filled by NetworkStar.cpp in the
 * order its header notes.
 */
#include "core/NetworkStarTexts.h"

namespace NetworkStarTexts {

// clang-format off
const Text kTitle = {"The network", "La red"};
const Text kSiteN = {"Site %1", "Sitio %1"};
const CCountedText kLinkFigures = {
    {"%1 call, %2 kbit/s", "%1 llamada, %2 kbit/s"},
    {"%1 calls, %2 kbit/s", "%1 llamadas, %2 kbit/s"}};
const CCountedText kWanCalls = {
    {"%1 WAN call", "%1 llamada WAN"},
    {"%1 WAN calls", "%1 llamadas WAN"}};
const Text kFits = {"fits", "basta"};
// %1 is the shortfall from LinkShortfallText; the unit is added by this text.
const Text kMissesBy = {"misses by %1 kbit/s", "faltan %1 kbit/s"};
const Text kNotJudged = {"cannot be judged", "no se puede evaluar"};
const Text kNoLink = {"no link given", "sin enlace"};
const CCountedText kTrunk = {
    {"Trunk: %1 call", "Troncal: %1 llamada"},
    {"Trunk: %1 calls", "Troncal: %1 llamadas"}};
const Text kTrunkBeyond = {"Trunk: beyond range", "Troncal: fuera de rango"};
const CCountedText kUplink = {
    {"Uplink: %1 call, %2 kbit/s: %3", "Enlace de subida: %1 llamada, %2 kbit/s: %3"},
    {"Uplink: %1 calls, %2 kbit/s: %3", "Enlace de subida: %1 llamadas, %2 kbit/s: %3"}};
const CCountedText kUplinkNoFigures = {
    {"Uplink: %1 call: %2", "Enlace de subida: %1 llamada: %2"},
    {"Uplink: %1 calls: %2", "Enlace de subida: %1 llamadas: %2"}};
const Text kUplinkBeyond = {"Uplink: beyond range", "Enlace de subida: fuera de rango"};
// Used only when some branches were left undrawn, with %1 the count of those branches.
const CCountedText kMore = {
    {"%1 more branch is in the table below.", "%1 sucursal más figura en la tabla de abajo."},
    {"%1 more branches are in the table below.", "%1 sucursales más figuran en la tabla de abajo."}};
// The entries follow EStarLink's order (Fits, Misses, NotJudged, NoLink), since the builder copies
// them by index into the star's legend.
const Text kLegend[4] = {
    {"solid line: fits", "línea continua: basta"},
    {"dashed line: misses", "línea de trazos: faltan kbit/s"},
    {"dotted line: cannot be judged", "línea de puntos: no se puede evaluar"},
    {"thin dash-dot line: no link given", "línea fina de trazo y punto: sin enlace"}};
// %2 is the number of branches in all, drawn or not.
const CCountedText kOverview = {
    {"The network: the hub %1 and %2 branch.", "La red: la sede central %1 y %2 sucursal."},
    {"The network: the hub %1 and %2 branches.", "La red: la sede central %1 y %2 sucursales."}};
// %3 and %4 are the whole trunk and uplink phrases, each with its own "Trunk:" or "Uplink:" lead,
// and this text ends each of them with a period.
const Text kHubLine = {"Hub %1 (%2). %3. %4.", "Sede central %1 (%2). %3. %4."};
const Text kBranchLine = {"Branch %1: %2: %3.", "Sucursal %1: %2: %3."};
// clang-format on

} // namespace NetworkStarTexts
