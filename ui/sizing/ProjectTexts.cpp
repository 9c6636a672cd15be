/*
 * Defines the texts of the project tab and its list of sites, each pair giving the English wording
 * first and the Spanish second, for the constants the header declares, with "&" before an access
 * key and %1, %2 … left to be filled in.
 */
#include "ui/sizing/ProjectTexts.h"

namespace ProjectTexts {

// clang-format off
const Text kSite = {"Pro&ject's site:", "Sitio del pro&yecto:"};
const Text kSitesName = {"Sites of the project", "Sitios del proyecto"};
// The same in both languages, as it holds only placeholders and punctuation; kItemHub and
// kItemBranch begin with a space, so as the role in %3 they follow the name directly.
const Text kSiteItem = {"%1. %2%3: %4, %5", "%1. %2%3: %4, %5"};
const Text kItemHub = {" (hub)", " (central)"};
const Text kItemBranch = {" (branch, %1 out at the hub)", " (sucursal, %1 sale por la central)"};
const Text kAdd = {"Add site", "Añadir sitio"};
const Text kDuplicate = {"Duplicate", "Duplicar"};
const Text kRemove = {"Remove", "Quitar"};
// These two are symbols and need no translation; screen readers get the spoken wording from
// kUpName and kDownName.
const Text kUp = {"\u25b2", "\u25b2"};
const Text kDown = {"\u25bc", "\u25bc"};
const Text kUpName = {"Move the site up", "Subir el sitio"};
const Text kDownName = {"Move the site down", "Bajar el sitio"};
const Text kHubTip = {"The head office: its trunk takes the branches' breakout and its uplink every branch's WAN calls (a star through the hub).",
                      "La sede central: su troncal recibe la salida de las sucursales y su enlace las llamadas WAN de todas (una estrella a través de la central)."};
const Text kBreakoutTip = {"The share of this branch's WAN traffic that leaves for the public network through the hub's trunk.",
                           "La parte del tráfico WAN de esta sucursal que sale a la red pública por la troncal de la central."};
const Text kTab = {"Project", "Proyecto"};
const Text kTabHint = {"Every site of the customer, the hub's pooled trunk and uplink, and the bill of materials.",
                       "Todos los sitios del cliente, la troncal y el enlace agrupados de la central y la lista de materiales."};
const Text kTableName = {"Sites of the project and what each is sold", "Sitios del proyecto y lo que se vende a cada uno"};
const Text kTotalsName = {"The hub's pooled figures and the bill of materials", "Las cifras agrupadas de la central y la lista de materiales"};
const Text kShow = {"Show the site", "Mostrar el sitio"};
const Text kXlsx = {"Spreadsheet...", "Hoja de cálculo..."};
const Text kXlsxTitle = {"Export the project as a spreadsheet", "Exportar el proyecto como hoja de cálculo"};
const Text kXlsxFilter = {"Spreadsheets (*.xlsx)", "Hojas de cálculo (*.xlsx)"};
const Text kXlsxWritten = {"Spreadsheet written to %1.", "Hoja de cálculo escrita en %1."};
// %1 is the path and %2 the reason the write failed.
const Text kXlsxNotWritten = {"The spreadsheet %1 was not written: %2", "No se escribió la hoja de cálculo %1: %2"};
const Text kIndependent = {"No hub: the sites are sized each on its own.", "Sin central: cada sitio se dimensiona por separado."};
const Text kXlsxWriting = {"Writing the spreadsheet…", "Escribiendo la hoja de cálculo…"};
// Said when writing is stopped before it ends; %1 names the file, which is left unchanged.
const Text kXlsxStopped = {"The spreadsheet was not written: stopped. %1 is as it was.", "No se escribió la hoja de cálculo: detenida. %1 queda como estaba."};
// clang-format on

} // namespace ProjectTexts
