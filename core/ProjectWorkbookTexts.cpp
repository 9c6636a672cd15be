/*
 * Defines each text of the project spreadsheet as an English and a Spanish string, picked by
 * In(language). The sheets' names appear inside the totals' formulas as well, so renaming a sheet
 * here also changes what those formulas reference.
 */
#include "core/ProjectWorkbookTexts.h"

namespace ProjectWorkbookTexts {

// clang-format off
const Text kSitesSheet = {"Sites", "Sitios"};
const Text kTotalsSheet = {"Totals", "Totales"};

const Text kSite = {"Site", "Sitio"};
const Text kRole = {"Role", "Función"};
const Text kHub = {"Hub", "Central"};
const Text kBranch = {"Branch", "Sucursal"};
const Text kModel = {"Model", "Modelo"};
// This heads a TRUE/FALSE column, which the totals count with COUNTIF FALSE.
const Text kCarried = {"A model carries it", "Algún modelo lo cubre"};
const Text kNearest = {"Nearest model", "Modelo más cercano"};
const Text kIpPhoneLicence = {"IP phone licence (phones)", "Licencia de teléfonos IP (teléfonos)"};
const Text kG729Licence = {"G.729 licence (channels)", "Licencia G.729 (canales)"};
const Text kRecordingLicence = {"Recording licence (sessions)", "Licencia de grabación (sesiones)"};
const Text kExternalMemory = {"External memory (MB)", "Memoria externa (MB)"};
const Text kFullestBudget = {"Fullest budget (%)", "Presupuesto más lleno (%)"};
const Text kFullestBudgetName = {"Fullest budget", "Presupuesto más lleno"};
const Text kLinkCalls = {"Calls on the WAN link", "Llamadas por el enlace WAN"};
const Text kPerCallKbps = {"Per call (kbit/s)", "Por llamada (kbit/s)"};
const Text kNeededUpKbps = {"Needed up (kbit/s)", "Necesario de subida (kbit/s)"};
const Text kNeededDownKbps = {"Needed down (kbit/s)", "Necesario de bajada (kbit/s)"};
const Text kAllowedUpKbps = {"Allowed up (kbit/s)", "Permitido de subida (kbit/s)"};
// This heads the link's TRUE/FALSE column, which is empty for sites without a link.
const Text kLinkFits = {"The link carries its calls", "El enlace lleva sus llamadas"};
const Text kShortKbps = {"Short by (kbit/s)", "Falta (kbit/s)"};

const Text kTotal = {"Total", "Total"};
const Text kOf = {"Of", "De"};
// The count column's heading has the same words as the "Sites" row label but is a separate text,
// so either can change alone.
const Text kCount = {"Sites", "Sitios"};
const Text kSites = {"Sites", "Sitios"};
const Text kSitesPerModel = {"Sites per model", "Sitios por modelo"};
const Text kIpPhoneLicences = {"IP phone licences (phones)", "Licencias de teléfonos IP (teléfonos)"};
const Text kG729Licences = {"G.729 licences (channels)", "Licencias G.729 (canales)"};
const Text kRecordingLicences = {"Recording licences (sessions)", "Licencias de grabación (sesiones)"};
// This reads like the sites' sheet's memory heading but labels the totals' rows, whose "of" cells
// hold megabytes.
const Text kExternalMemories = {"External memory (MB)", "Memoria externa (MB)"};
const Text kNotCarried = {"Sites no model carries", "Sitios que ningún modelo cubre"};
const Text kLinks = {"WAN links", "Enlaces WAN"};
const Text kLinksMissing = {"WAN links that miss", "Enlaces WAN que no alcanzan"};

const Text kCompareSheet = {"Compare", "Comparación"};
const Text kWithoutPrice = {"Items without a price", "Artículos sin precio"};

// kNoSite is lower-case because Commit reports it as a one-line reason in the message language.
const Text kNoSite = {"no site to write", "ningún sitio que escribir"};
// clang-format on

} // namespace ProjectWorkbookTexts
