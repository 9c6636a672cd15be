/*
 * Holds the templates ProjectWords fills: each Text pairs an English and a Spanish wording, and
 * each CCountedText pairs a singular and a plural form that For picks by count. Placeholders %1,
 * %2 and so on take QString::arg values in order. Sentences that begin with a space are appended
 * to the one before them.
 */
#include "core/ProjectWordsTexts.h"

namespace ProjectWordsTexts {

// clang-format off
const Text kHubTrunkDerived = {
    "Hub trunk: %1 E of its own and %2 E the branches break out here, pooled: %3 calls at %4 (%5).",
    "Troncal de la sede central: %1 E propios y %2 E que las sucursales sacan por ella, juntos: %3 llamadas al %4 (%5)."};
// %1 the hub's typed calls, %2 the branches' breakout Erlangs, %3 the trunk calls, %4 the grade,
// %5 the model; the derived form above differs only in %1, the hub's own Erlangs.
const Text kHubTrunkTyped = {
    "Hub trunk: its own %1 calls plus the channels of the %2 E the branches break out here: %3 calls at %4 (%5).",
    "Troncal de la sede central: sus %1 llamadas propias más los canales de los %2 E que las sucursales sacan por ella: %3 llamadas al %4 (%5)."};
// Appended to either trunk sentence; %1 the breakout calls typed.
const CCountedText kBreakoutTypedCalls = {
    {" It includes %1 call the branches typed, broken out here.",
     " Incluye %1 llamada escrita por las sucursales que sale por ella."},
    {" It includes %1 calls the branches typed, broken out here.",
     " Incluye %1 llamadas escritas por las sucursales que salen por ella."}};
// Said instead of either trunk sentence when the trunk call count is negative.
const Text kHubTrunkBeyond = {
    "Hub trunk: the traffic pooled is beyond what the loss model sizes.",
    "Troncal de la sede central: el tráfico junto supera lo que dimensiona el modelo de pérdidas."};
// %1 the pooled WAN Erlangs, %2 the pooled calls, %3 the calls each branch would need on its own
// less the typed ones, %4 the grade, %5 the model.
const Text kHubUplink = {
    "Hub uplink: the branches' %1 E of WAN traffic, pooled, need %2 calls (%3 if each branch counted its own) at %4 (%5).",
    "Subida de la sede central: los %1 E de tráfico WAN de las sucursales, juntos, necesitan %2 llamadas (%3 si cada sucursal contara las suyas) al %4 (%5)."};
// Appended to the uplink sentence; %1 the WAN calls typed.
const CCountedText kUplinkTypedCalls = {
    {" Plus %1 WAN call the branches typed, as typed.",
     " Más %1 llamada WAN escrita por las sucursales, tal cual."},
    {" Plus %1 WAN calls the branches typed, as typed.",
     " Más %1 llamadas WAN escritas por las sucursales, tal cual."}};
// Said instead of the uplink sentence when the uplink call count is negative.
const Text kHubUplinkBeyond = {
    "Hub uplink: the branches' WAN traffic pooled is beyond what the loss model sizes.",
    "Subida de la sede central: el tráfico WAN junto de las sucursales supera lo que dimensiona el modelo de pérdidas."};
// %1 the largest stream in kbit/s, rounded to a tenth by Kbps.
const Text kUplinkPerCall = {
    " Each call counts %1 kbit/s each way, the largest of the branches' streams on the hub's link layer: conservative, no call needs more.",
    " Cada llamada cuenta %1 kbit/s en cada sentido, el mayor de los flujos de las sucursales sobre la capa de enlace de la sede central: conservador, ninguna llamada necesita más."};
// Used instead of the sentence above when only the hub has a stream; %1 its kbit/s.
const Text kUplinkHubStream = {
    " Each call counts %1 kbit/s each way, the hub's own stream (no branch has a link of its own).",
    " Cada llamada cuenta %1 kbit/s en cada sentido, el flujo propio de la sede central (ninguna sucursal tiene enlace propio)."};

const Text kRoleHub = {
    "The project's hub: the branches' WAN calls cross its uplink and their breakout its trunk.",
    "Sede central del proyecto: las llamadas WAN de las sucursales cruzan su enlace y las que salen a la red pública, su troncal."};
// %1 the branch's breakout share as a percentage.
const Text kRoleBranch = {
    "A branch of the project: %1 of its WAN traffic leaves through the hub's trunk.",
    "Sucursal del proyecto: el %1 de su tráfico WAN sale por la troncal de la sede central."};

const Text kBill = {"Bill of materials:", "Lista de materiales:"};
// %1 the licence size and %2 the number of sites; one line per size, as are the two licences
// below.
const CCountedText kBillIpPhoneLicence = {
    {"IP phone licence of %1 phones: %2 site", "Licencia de teléfonos IP de %1 teléfonos: %2 sitio"},
    {"IP phone licence of %1 phones: %2 sites", "Licencia de teléfonos IP de %1 teléfonos: %2 sitios"}};
const CCountedText kBillG729Licence = {
    {"G.729 licence of %1 channels: %2 site", "Licencia G.729 de %1 canales: %2 sitio"},
    {"G.729 licence of %1 channels: %2 sites", "Licencia G.729 de %1 canales: %2 sitios"}};
const CCountedText kBillRecordingLicence = {
    {"Recording licence of %1 sessions: %2 site", "Licencia de grabación de %1 sesiones: %2 sitio"},
    {"Recording licence of %1 sessions: %2 sites", "Licencia de grabación de %1 sesiones: %2 sitios"}};
// %1 the memory in MB that ExternalMemoryMB gives for the index; %2 the sites.
const CCountedText kBillMemory = {
    {"External memory of %1 MB: %2 site", "Memoria externa de %1 MB: %2 sitio"},
    {"External memory of %1 MB: %2 sites", "Memoria externa de %1 MB: %2 sitios"}};
// Said only when none of the three licence kinds has a line.
const Text kBillNoLicence = {"No licence beyond the models' own.",
                             "Ninguna licencia además de las propias de los modelos."};
// %1 the kBillNearest items joined by kListSeparator.
const Text kBillNotCarried = {"No model carries: %1.", "Ningún modelo admite: %1."};
const Text kBillNearest = {"%1 (nearest: %2)", "%1 (el más cercano: %2)"};
const Text kBillLinksMissing = {"Links that miss: %1.", "Enlaces que no bastan: %1."};
// %1 the escaped site name; %2 either LinkShortfallText or a Kbps figure.
const Text kBillShortBy = {"%1 by %2 kbit/s", "%1 por %2 kbit/s"};
// Said only when neither the not-carried list nor the links-missing list has a site.
const Text kBillAllCarried = {"Every site is carried and every link fits.",
                              "Todos los sitios caben y todos los enlaces bastan."};
// Appended to a list line beyond nMostNamed sites; %1 the count left out.
const CCountedText kBillMoreSites = {
    {" And %1 more site.", " Y %1 sitio más."},
    {" And %1 more sites.", " Y %1 sitios más."}};
// The same in both languages.
const Text kListSeparator = {"; ", "; "};
// clang-format on

} // namespace ProjectWordsTexts
