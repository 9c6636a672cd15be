#include "app/FitTextTexts.h"

namespace FitTextTexts {

// clang-format off
const Text kSite = {"Site: %1", "Sitio: %1"};
const Text kRequirement = {"Requirement: %1", "Requisitos: %1"};
const Text kNothing = {"nothing", "nada"};
const Text kMemory = {"%1 MB of external memory", "%1 MB de memoria externa"};
const Text kTraffic = {"Busy hour: %1 users at %2 E each, %3 % on the trunk, %4 % of calls lost",
                       "Hora cargada: %1 usuarios a %2 E cada uno, %3 % por troncales, %4 % de llamadas perdidas"};
const Text kCallsFromIt = {"; the calls come from it: %1 E in all; trunk %2 E by %3, WAN %4 E by %5; internal %6 E needs no channel",
                           "; las llamadas se calculan con ella: %1 E en total; troncales %2 E con %3, WAN %4 E con %5; internas %6 E, sin canal"};
const Text kModels = {"Models:", "Modelos:"};
const Text kTotals = {"Totals (%1 sites), by recommended model:",
                      "Totales (%1 sitios), por modelo recomendado:"};
const Text kTotalModel = {"%1: %2", "%1: %2"};
const Text kTotalNone = {"no model carries it: %1", "ningún modelo lo admite: %1"};
const Text kPercent = {"%1 %", "%1 %"};
const Text kLink = {"WAN link: %1", "Enlace WAN: %1"};
const Text kLinkCarries = {"; carries %1 calls at %2 % of %3 kbit/s up",
                           "; lleva %1 llamadas al %2 % de %3 kbit/s de subida"};
const Text kLinkCarriesOne = {"; carries 1 call at %1 % of %2 kbit/s up",
                              "; lleva 1 llamada al %1 % de %2 kbit/s de subida"};
const Text kLinkDown = {", %1 down", ", %1 de bajada"};
const Text kLinkWithMargin = {"WAN link at +%1 %: %2", "Enlace WAN con +%1 %: %2"};
const Text kLinkPerCall = {"Per call: %1", "Por llamada: %1"};
const Text kSummaryLink = {" WAN link: %1.", " Enlace WAN: %1."};
// clang-format on

} // namespace FitTextTexts
