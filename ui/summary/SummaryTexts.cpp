#include "ui/summary/SummaryTexts.h"

#include <array>
#include <cstddef>

namespace SummaryTexts {

// clang-format off
const Text kTitle = {"Orvane_Calc sizing summary", "Resumen de dimensionamiento de Orvane_Calc"};
const Text kSite = {"Site: %1", "Sitio: %1"};
const Text kNotes = {"Notes: %1", "Notas: %1"};

const Text kModelWithKeys = {"%1 (%2)", "%1 (%2)"};
const Text kNoKeys = {"no keys", "sin llaves"};
const Text kKeyIpPhones = {"IP phone key %1", "llave de teléfonos IP %1"};
const Text kKeyRecording = {"recording key %1", "llave de grabación %1"};
const Text kKeyG729 = {"G.729 key %1", "llave G.729 %1"};
const Text kCarriesMix = {"%1 carries the chosen mix.", "%1 admite la combinación elegida."};
const Text kFitsRequirement = {"%1 fits the requirement.", "%1 cumple el requisito."};
const Text kFitsWithKeys = {"%1 fits the requirement only with %2.",
                            "%1 cumple el requisito solo con %2."};
const Text kMissesRequirement = {"%1 does not fit the requirement: %2.",
                                 "%1 no cumple el requisito: %2."};
const Text kMissesMix = {"%1 does not carry the chosen mix: %2.",
                         "%1 no admite la combinación elegida: %2."};
const Text kMoreMissed = {" (and %1 more)", " (y %1 más)"};
const Text kSmallestFits = {"Smallest model that fits: %1 (%2).",
                            "Menor modelo que lo cumple: %1 (%2)."};
const Text kIsSmallest = {"It is the smallest model that fits.",
                          "Es el menor modelo que lo cumple."};
const Text kNoneFits = {"No model fits.", "Ningún modelo lo cumple."};

const Text kExternalMemory = {"external memory %1", "memoria externa %1"};
const Text kNothing = {"nothing", "nada"};
const Text kRequirement = {"Requirement: %1", "Requisito: %1"};
const Text kRequirementWithMargin = {"Requirement with %1 % margin: %2",
                                     "Requisito con un margen del %1 %: %2"};
const Text kTraffic = {
    "Busy hour: %1 users at %2 E each; trunk %3 E needs %4 calls, WAN %5 E needs %6 calls, at %7 % loss.",
    "Hora cargada: %1 usuarios de %2 E cada uno; troncal %3 E necesita %4 llamadas, WAN %5 E necesita %6 llamadas, con un %7 % de pérdida."};

const Text kBudgetsOf = {"Budgets in use on %1", "Capacidades en uso en %1"};
const Text kBudgetLine = {"%1 of %2 %3 (%4 %)", "%1 de %2 %3 (%4 %)"};
const Text kBudgetOver = {"%1 of %2 %3: over by %4", "%1 de %2 %3: excede en %4"};

const Text kModelsFor = {"The nine models for this mix", "Los nueve modelos para esta combinación"};
const Text kModelsForRequirement = {"The nine models for this requirement",
                                    "Los nueve modelos para este requisito"};
const Text kTableHeaders[kTableColumns] = {
    {"Model", "Modelo"},
    {"Fits", "Cumple"},
    {"Smallest keys", "Llaves mínimas"},
    {"First limit missed", "Primer límite superado"},
};
const Text kYes = {"yes", "sí"};
const Text kNo = {"no", "no"};
const Text kChosen = {"chosen", "elegido"};
const Text kSmallest = {"smallest", "el menor"};
const Text kNoneNeeded = {"none needed", "ninguna"};
const Text kNoKeyEnough = {"no key enough", "ninguna basta"};
const Text kMissed = {"%1: %2 of %3", "%1: %2 de %3"};

const Text kCapacitiesOf = {"Capacities of %1 as the form shows them",
                            "Capacidades de %1 tal como las muestra el formulario"};
const Text kNotOffered = {"not offered by this model", "no disponible en este modelo"};
const Text kUnitKbits = {"kbit/s", "kbit/s"};
const Text kTrafficUnits = {
    "Traffic is peak WAN bandwidth in kbit/s: per call, G.711 at 20 ms takes 210 bytes \u00d7 50 packets/s \u00d7 8 / 1000 = 84 kbit/s.",
    "El tráfico es el ancho de banda WAN máximo en kbit/s: por llamada, G.711 a 20 ms ocupa 210 bytes \u00d7 50 paquetes/s \u00d7 8 / 1000 = 84 kbit/s."};

namespace {

struct CBudgetText {
    Text name;
    Text unit;
};

// In the order of ELimit; only the limits BudgetsOf returns have a budget.
const std::array<CBudgetText, 15> kBudgets = {{
    {{"Extension pool", "Reserva de extensiones"}, {"extensions", "extensiones"}},
    {{"IP phone licences", "Licencias de teléfonos IP"}, {"IP phones", "teléfonos IP"}},
    {{"IP phones by key", "Teléfonos IP con llave"}, {"IP phones", "teléfonos IP"}},
    {{"FXS ports", "Puertos FXS"}, {"ports", "puertos"}},
    {{"Calls (a call to the AA counts 1.2)", "Llamadas (una llamada al AA cuenta 1,2)"}, {"calls", "llamadas"}},
    {{"Trunk channels", "Canales troncales"}, {"channels", "canales"}},
    {{"Fax sessions", "Sesiones de fax"}, {"sessions", "sesiones"}},
    {{"Calls to the AA", "Llamadas al AA"}, {"calls", "llamadas"}},
    {{"VM sessions", "Sesiones de VM"}, {"sessions", "sesiones"}},
    {{"Recording sessions", "Sesiones de grabación"}, {"sessions", "sesiones"}},
    {{"Recording by key", "Grabación con llave"}, {"sessions", "sesiones"}},
    {{"Calls for the phones", "Llamadas para los teléfonos"}, {"calls", "llamadas"}},
    {{"Sessions for the users", "Sesiones para los usuarios"}, {"sessions", "sesiones"}},
    {{"Recording for the calls", "Grabación para las llamadas"}, {"sessions", "sesiones"}},
    {{"Calls to the AA for its instances", "Llamadas al AA para sus instancias"}, {"calls", "llamadas"}},
}};

// In the order of ELimit: short, for a table cell and the verdict.
const std::array<Text, 15> kLimitNames = {{
    {"extension pool", "reserva de extensiones"},
    {"IP phones", "teléfonos IP"},
    {"IP phones by key", "teléfonos IP con llave"},
    {"FXS ports", "puertos FXS"},
    {"calls", "llamadas"},
    {"trunk channels", "canales troncales"},
    {"fax sessions", "sesiones de fax"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones de VM"},
    {"recording sessions", "sesiones de grabación"},
    {"recording by key", "grabación con llave"},
    {"calls for the phones", "llamadas para los teléfonos"},
    {"sessions for the users", "sesiones para los usuarios"},
    {"recording for the calls", "grabación para las llamadas"},
    {"calls to the AA for its instances", "llamadas al AA para sus instancias"},
}};

// In the order of EChoice.
const std::array<Text, 12> kChoiceNames = {{
    {"IP phones", "teléfonos IP"},
    {"analog phones", "teléfonos analógicos"},
    {"AA", "AA"},
    {"virtual extensions", "extensiones virtuales"},
    {"trunk calls", "llamadas troncales"},
    {"WAN calls", "llamadas WAN"},
    {"fax sessions", "sesiones de fax"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones de VM"},
    {"recording sessions", "sesiones de grabación"},
    {"IP phones by key", "teléfonos IP con llave"},
    {"recording by key", "grabación con llave"},
}};
// clang-format on

} // namespace

const Text& BudgetName(ELimit limit) {
    return kBudgets[static_cast<size_t>(limit)].name;
}

const Text& BudgetUnit(ELimit limit) {
    return kBudgets[static_cast<size_t>(limit)].unit;
}

const Text& LimitName(ELimit limit) {
    return kLimitNames[static_cast<size_t>(limit)];
}

const Text& ChoiceName(EChoice choice) {
    return kChoiceNames[static_cast<size_t>(choice)];
}

} // namespace SummaryTexts
