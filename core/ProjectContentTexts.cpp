/*
 * Holds the project page's wording as English and Spanish pairs, with the singular form before the
 * plural in each counted text. The %1, %2 … slots are filled by ProjectContent.cpp. kHeaders is
 * laid out in EProjectColumn's order, so header i titles cell i of every row.
 */
#include "core/ProjectContentTexts.h"

namespace ProjectContentTexts {

// clang-format off
const Text kTitle = {"Project of sites", "Proyecto de sitios"};
// %3 takes kOneBranch or kBranchCount, which bring their own leading space, or nothing when there
// are no branches, so the sentence still ends cleanly after the hub's name.
const CCountedText kOverviewHub = {
    {"%1 site: the hub %2%3.", "%1 sitio: la sede central %2%3."},
    {"%1 sites: the hub %2%3.", "%1 sitios: la sede central %2%3."}};
const CCountedText kOverview = {
    {"%1 site, sized on its own (the project has no hub).",
     "%1 sitio, dimensionado por separado (el proyecto no tiene sede central)."},
    {"%1 sites, each sized on its own (the project has no hub).",
     "%1 sitios, cada uno dimensionado por separado (el proyecto no tiene sede central)."}};
// Used for any count but one; with a count of 0 ProjectFrame leaves the phrase out instead.
const Text kBranchCount = {" and %1 branches", " y %1 sucursales"};
const Text kOneBranch = {" and 1 branch", " y 1 sucursal"};

const Text kSitesTitle = {"Sites", "Sitios"};
// The order must match EProjectColumn and the order in which ProjectRow adds its cells.
const Text kHeaders[kColumnCount] = {
    {"Site", "Sitio"},
    {"Role", "Función"},
    {"Users and phones", "Usuarios y teléfonos"},
    {"Channels", "Canales"},
    {"Uplink", "Enlace de subida"},
    {"Model", "Modelo"},
    {"Licences", "Licencias"},
    {"WAN link", "Enlace WAN"},
    {"Fullest budget", "Presupuesto más lleno"}};
const Text kRoleHub = {"hub", "sede central"};
// %1 is the branch's breakout share as TrafficWords::Percent gives it.
const Text kRoleBranch = {"branch, %1 breaks out at the hub", "sucursal, el %1 sale por la sede central"};
const Text kRoleAlone = {"on its own", "por separado"};
const Text kChosenMark = {"%1 (chosen)", "%1 (elegido)"};
// %1 is the nearest model's name, or a dash when there is none.
const Text kNoModel = {"no model carries it (nearest: %1)", "ningún modelo lo admite (el más cercano: %1)"};
const Text kNoLicence = {"none", "ninguna"};
const Text kNoLicenceNotCarried = {"none: no model carries it", "ninguna: ningún modelo lo admite"};
const CCountedText kUsersPhones = {
    {"%1 user: %2 IP, %3 analog phones", "%1 usuario: %2 IP, %3 teléfonos analógicos"},
    {"%1 users: %2 IP, %3 analog phones", "%1 usuarios: %2 IP, %3 teléfonos analógicos"}};
const Text kPhones = {"%1 IP, %2 analog phones", "%1 IP, %2 teléfonos analógicos"};
const Text kChannels = {"trunk %1, WAN %2", "troncal %1, WAN %2"};
// Stands in for a negative call count, which marks calls beyond the loss model's range.
const Text kBeyondRange = {"beyond range", "fuera de rango"};
// %1 is the uplink's kbit/s and %2 its codec, each already in the label language.
const Text kUplink = {"%1 kbit/s, %2", "%1 kbit/s, %2"};
const Text kMemory = {"%1 MB external memory", "memoria externa de %1 MB"};
const Text kNoLink = {"no link given", "sin enlace"};
const Text kLinkNotJudged = {"cannot be judged", "no se puede evaluar"};

const Text kTotalsTitle = {"Totals", "Totales"};
const CCountedText kModelSites = {
    {"%1: %2 site", "%1: %2 sitio"},
    {"%1: %2 sites", "%1: %2 sitios"}};

const Text kHubTitle = {"The hub, %1: its trunk and uplink", "La sede central, %1: su troncal y su enlace"};
const Text kHubLink = {"Hub link: %1.", "Enlace de la sede central: %1."};
// Shown when the hub has no WAN link, so neither a verdict nor its make-up is given.
const Text kHubNoLink = {"The hub has no WAN link given: its uplink is not judged.",
                         "La sede central no tiene enlace WAN: su enlace no se evalúa."};

const Text kHubLinkNotJudged = {"Hub link: its figures cannot be judged yet.",
                                "Enlace de la sede central: sus datos aún no se pueden evaluar."};

const Text kContinued = {"Sites (continued)", "Sitios (continuación)"};
// clang-format on

} // namespace ProjectContentTexts
