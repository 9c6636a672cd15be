/*
 * Defines the summary's fixed texts, each as a pair of English and Spanish UTF-8 strings, together
 * with two tables that look texts up by key. kBudgets gives a budget's name and unit, indexed by
 * the ELimit value, and kCapacityNames gives a capacity's caption by the form's control id. The
 * summary fills the %1, %2 markers with QString::arg after Tr picks the language.
 */
#include "ui/summary/SummaryTexts.h"

#include <array>
#include <cstddef>
#include <utility>

namespace SummaryTexts {

// clang-format off
const Text kTitle = {"Orvane_Calc sizing summary", "Resumen de dimensionamiento de Orvane_Calc"};
// %1 takes the escaped customer field; the next three texts work the same way for their own
// fields.
const Text kCustomer = {"Customer: %1", "Cliente: %1"};
const Text kPreparedBy = {"Prepared by: %1", "Preparado por: %1"};
const Text kReference = {"Reference: %1", "Referencia: %1"};
const Text kSite = {"Site: %1", "Sitio: %1"};
// %1 is the whole of the notes, whose own lines stay separate inside it.
const Text kNotes = {"Notes: %1", "Notas: %1"};

const Text kRequirement = {"Requirement: %1", "Requisito: %1"};
// %1 is the margin as a whole percent, %2 the requirement in words.
const Text kRequirementWithMargin = {"Requirement, with a growth margin of %1 %: %2",
                                     "Requisito, con un margen de crecimiento del %1 %: %2"};
// %1 is a size already in MB or GB, as ExternalMemoryInWords gives it.
const Text kExternalMemory = {"external memory %1", "memoria externa %1"};
// Said when neither the requirement nor the external memory has any words.
const Text kNothing = {"nothing", "nada"};

const Text kBudgetsOf = {"Budgets in use on %1", "Capacidades en uso en %1"};
// %2 is the margin percent, given its own plus sign here.
const Text kBudgetsOfGrown = {"Budgets in use on %1, at +%2 %", "Capacidades en uso en %1, con +%2 %"};
// %4 is the percent rounded in BudgetLine, e.g. "7 of 8 calls (88 %)".
const Text kBudgetLine = {"%1 of %2 %3 (%4 %)", "%1 de %2 %3 (%4 %)"};
// %4 is used minus allowed, e.g. "12 of 10 channels: over by 2".
const Text kBudgetOver = {"%1 of %2 %3: over by %4", "%1 de %2 %3: excede en %4"};

// Title of the model table when the form's mix is summarised; the next one is used when a request
// is.
const Text kModelsFor = {"The nine models for this mix", "Los nueve modelos para esta combinación"};
const Text kModelsForRequirement = {"The nine models for this requirement",
                                    "Los nueve modelos para este requisito"};
const Text kTableHeaders[kTableColumns] = {
    {"Model", "Modelo"},
    {"Verdict", "Resultado"},
};
// Marks after a model's name in the table; one row gets either recommended or nearest, never both.
const Text kRecommended = {"recommended", "recomendado"};
const Text kNearest = {"nearest", "el más cercano"};
const Text kOnTheForm = {"on the form", "en el formulario"};

// %1 is the form's product string, escaped.
const Text kCapacitiesOf = {"Capacities of %1, as set on the form",
                            "Capacidades de %1, tal como están en el formulario"};
const Text kLicences = {"Licences", "Licencias"};
const Text kPhonesChosen = {"Phones and extensions chosen", "Teléfonos y extensiones elegidos"};
const Text kCallsChosen = {"Calls and sessions chosen", "Llamadas y sesiones elegidas"};
const Text kInterfaces = {"Interfaces and extensions", "Interfaces y extensiones"};
// The asterisk points to kFootnote.
const Text kMaxima = {"Maxima*", "Máximos*"};
const Text kMemory = {"Memory", "Memoria"};
const Text kPeakTraffic = {"Traffic", "Tráfico"};
// None means the list is offered but nothing is chosen; not offered means the list is disabled or
// the model has no amounts.
const Text kNone = {"none", "ninguna"};
const Text kNotOffered = {"not offered on this model", "no disponible en este modelo"};
// %1 is the amount, filled by Licence or by the number lambda in Capacities.
const Text kUnitChannels = {"%1 channels", "%1 canales"};
const Text kUnitPhones = {"%1 phones", "%1 teléfonos"};
const Text kUnitSessions = {"%1 sessions", "%1 sesiones"};
const Text kUnitMB = {"%1 MB", "%1 MB"};
const Text kUnitKB = {"%1 KB", "%1 KB"};
const Text kUnitKbits = {"%1 kbit/s", "%1 kbit/s"};
const Text kFootnote = {"* The maxima may not all be available at the same time.",
                        "* Puede que los máximos no estén disponibles todos a la vez."};
// The worked figure: 210 bytes times 50 packets a second is 10500 bytes a second, times 8 is 84000
// bit/s, and divided by 1000 that is 84 kbit/s.
const Text kTrafficUnits = {
    "Traffic is peak WAN bandwidth in kbit/s: per call, G.711 at 20 ms takes 210 bytes \u00d7 50 packets/s \u00d7 8 / 1000 = 84 kbit/s.",
    "El tráfico es el ancho de banda WAN máximo en kbit/s: por llamada, G.711 a 20 ms ocupa 210 bytes \u00d7 50 paquetes/s \u00d7 8 / 1000 = 84 kbit/s."};

namespace {

// A budget's caption and the unit its figures are counted in; kBudgets below holds one per ELimit
// value, and adjacent limits with the same wording read alike in the summary.
struct CBudgetText {
    Text name;
    Text unit;
};

// In the order of ELimit; only the limits BudgetsOf returns have a budget.
const std::array<CBudgetText, 16> kBudgets = {{
    {{"Extension pool", "Reserva de extensiones"}, {"extensions", "extensiones"}},
    {{"IP phones with the licence", "Teléfonos IP con la licencia"}, {"IP phones", "teléfonos IP"}},
    {{"IP phones with the licence", "Teléfonos IP con la licencia"}, {"IP phones", "teléfonos IP"}},
    {{"FXS ports", "Puertos FXS"}, {"ports", "puertos"}},
    {{"Calls (a call to the AA counts 1.2)", "Llamadas (una llamada al AA cuenta 1,2)"}, {"calls", "llamadas"}},
    {{"Trunk channels", "Canales troncales"}, {"channels", "canales"}},
    {{"Fax sessions", "Sesiones de FAX"}, {"sessions", "sesiones"}},
    {{"Calls to the AA", "Llamadas al AA"}, {"calls", "llamadas"}},
    {{"VM sessions", "Sesiones de VM"}, {"sessions", "sesiones"}},
    {{"Recording sessions with the licence", "Sesiones de grabación con la licencia"}, {"sessions", "sesiones"}},
    {{"Recording sessions with the licence", "Sesiones de grabación con la licencia"}, {"sessions", "sesiones"}},
    {{"Calls for the phones", "Llamadas para los teléfonos"}, {"calls", "llamadas"}},
    {{"Sessions for the users", "Sesiones para los usuarios"}, {"sessions", "sesiones"}},
    {{"Recording for the calls", "Grabación para las llamadas"}, {"sessions", "sesiones"}},
    {{"Calls to the AA for its instances", "Llamadas al AA para sus instancias"}, {"calls", "llamadas"}},
    {{"G.729 channels", "Canales G.729"}, {"channels", "canales"}},
}};

// By the form's control id of the figure shown.
const std::pair<int, Text> kCapacityNames[] = {
    {1046, {"G.729 channels without a licence", "Canales G.729 sin licencia"}},
    {1047, {"G.729 licence", "Licencia G.729"}},
    {1048, {"IP phone licence", "Licencia de teléfonos IP"}},
    {1049, {"Recording licence", "Licencia de grabación"}},
    {1051, {"IP phones", "Teléfonos IP"}},
    {1052, {"Analog phones", "Teléfonos analógicos"}},
    {1053, {"AA instances", "Instancias de AA"}},
    {1069, {"Virtual extensions", "Extensiones virtuales"}},
    {1034, {"WAN calls", "Llamadas WAN"}},
    {1033, {"Trunk calls", "Llamadas troncales"}},
    {1063, {"T.38 fax sessions", "Sesiones de FAX T.38"}},
    {1062, {"Calls to the AA", "Llamadas al AA"}},
    {1064, {"VM sessions", "Sesiones de VM"}},
    {1065, {"Recording sessions", "Sesiones de grabación"}},
    {1002, {"Trunk ports (%1)", "Puertos troncales (%1)"}},
    {1004, {"FXS ports", "Puertos FXS"}},
    {1043, {"IP phones without a licence", "Teléfonos IP sin licencia"}},
    {1044, {"Virtual extensions at most", "Extensiones virtuales como máximo"}},
    {1070, {"Audio line-in", "Entrada de línea de audio"}},
    {1072, {"Audio line-out", "Salida de línea de audio"}},
    {1020, {"Concurrent calls", "Llamadas simultáneas"}},
    {1022, {"T.38 fax sessions", "Sesiones de FAX T.38"}},
    {1059, {"Calls to the AA", "Llamadas al AA"}},
    {1060, {"VM sessions", "Sesiones de VM"}},
    {1042, {"MWI/BLF subscriptions (recommended)", "Suscripciones MWI/BLF (recomendadas)"}},
    {1055, {"On-board user memory", "Memoria interna de usuario"}},
    {1056, {"External memory", "Memoria externa"}},
    {1057, {"Average memory per user", "Memoria promedio por usuario"}},
    {1027, {"Peak WAN traffic with the G.729 codec", "Tráfico WAN máximo con el códec G.729"}},
    {1037, {"Peak WAN traffic with the G.711 codec", "Tráfico WAN máximo con el códec G.711"}},
};
// clang-format on

} // namespace

// Indexes kBudgets directly by the ELimit value, so the table must keep ELimit's order and the
// limit must be below 16.
const Text& BudgetName(ELimit limit) {
    return kBudgets[static_cast<size_t>(limit)].name;
}

// Same indexing as BudgetName, returning the unit instead.
const Text& BudgetUnit(ELimit limit) {
    return kBudgets[static_cast<size_t>(limit)].unit;
}

// Linear search of kCapacityNames by control id; the first match wins, and an unknown id gives
// nullptr, which Capacities turns into an empty label. Two ids may share a text, as 1063 and 1022
// both name the T.38 fax sessions.
const Text* CapacityName(int nId) {
    for (const auto& [id, text] : kCapacityNames) {
        if (id == nId) {
            return &text;
        }
    }
    return nullptr;
}

} // namespace SummaryTexts
