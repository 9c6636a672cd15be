/*
 * Holds every fixed wording of the customer summary and the one-page report as an English and
 * Spanish pair, with %1, %2 … marks for the summary to fill in. Most texts are plain constants.
 * The budget names and the capacity names sit in private tables, which the lookup functions at the
 * end reach by enum. BudgetName and BudgetUnit index kBudgets directly by the ELimit value, so
 * that table must keep ELimit's order and length. CapacityName searches kCapacityNames instead, so
 * that table can be in any order.
 */
#include "core/SummaryTexts.h"

#include <array>
#include <cstddef>
#include <utility>

namespace SummaryTexts {

// clang-format off
const Text kTitle = {"Orvane_Calc sizing summary", "Resumen de dimensionamiento de Orvane_Calc"};

const Text kRequirement = {"Requirement: %1", "Requisito: %1"};
// With a margin, %1 is the percentage and %2 the numbers: a margin of 20 reads "Requirement, with
// a growth margin of 20 %: …", while kRequirement takes the numbers alone.
const Text kRequirementWithMargin = {"Requirement, with a growth margin of %1 %: %2",
                                     "Requisito, con un margen de crecimiento del %1 %: %2"};
const Text kExternalMemory = {"external memory %1", "memoria externa %1"};
const Text kNothing = {"nothing", "nada"};

const Text kBudgetsOf = {"Budgets in use on %1", "Capacidades en uso en %1"};
// The grown heading adds the margin as %2 after the model, for budgets measured against the
// requirement grown by that margin.
const Text kBudgetsOfGrown = {"Budgets in use on %1, at +%2 %", "Capacidades en uso en %1, con +%2 %"};
// %1 is the amount used, %2 the amount allowed, %3 the unit from BudgetUnit and %4 the share used:
// 20.4 of 45 calls gives "20.4 of 45 calls (45 %)". kBudgetOver puts how much the budget is
// exceeded in place of the share.
const Text kBudgetLine = {"%1 of %2 %3 (%4 %)", "%1 de %2 %3 (%4 %)"};
const Text kBudgetOver = {"%1 of %2 %3: over by %4", "%1 de %2 %3: excede en %4"};

// The two titles tell a table built for the form's mix from one built for a stated requirement.
const Text kModelsFor = {"The nine models for this mix", "Los nueve modelos para esta combinación"};
const Text kModelsForRequirement = {"The nine models for this requirement",
                                    "Los nueve modelos para este requisito"};
// Must hold exactly kTableColumns entries, in column order, one for each cell of a CModelLine row.
const Text kTableHeaders[kTableColumns] = {
    {"Model", "Modelo"},
    {"Verdict", "Resultado"},
};
// Words that single out a row of the nine-model table.
const Text kRecommended = {"recommended", "recomendado"};
const Text kNearest = {"nearest", "el más cercano"};
const Text kChosen = {"chosen", "elegido"};

const Text kCapacitiesOf = {"Capacities of %1", "Capacidades de %1"};
const Text kLicences = {"Licences", "Licencias"};
const Text kPhonesChosen = {"Phones and extensions chosen", "Teléfonos y extensiones elegidos"};
const Text kCallsChosen = {"Calls and sessions chosen", "Llamadas y sesiones elegidas"};
const Text kInterfaces = {"Interfaces and extensions", "Interfaces y extensiones"};
const Text kMaxima = {"Maxima*", "Máximos*"};
const Text kMemory = {"Memory", "Memoria"};
const Text kPeakTraffic = {"Traffic", "Tráfico"};
const Text kNone = {"none", "ninguna"};
const Text kNotOffered = {"not offered on this model", "no disponible en este modelo"};
// Each unit text takes the bare amount as %1; the MB, KB and kbit/s ones read the same in both
// languages.
const Text kUnitChannels = {"%1 channels", "%1 canales"};
const Text kUnitPhones = {"%1 phones", "%1 teléfonos"};
const Text kUnitSessions = {"%1 sessions", "%1 sesiones"};
const Text kUnitMB = {"%1 MB", "%1 MB"};
const Text kUnitKB = {"%1 KB", "%1 KB"};
const Text kUnitKbits = {"%1 kbit/s", "%1 kbit/s"};
// %1 is a traffic figure's name and %2 what that traffic counts, such as a kWanCounted phrase.
const Text kPeakTrafficFor = {"%1, for %2", "%1, para %2"};
// Four counted things as singular and plural pairs: entry 2k is the singular and entry 2k+1 the
// plural of the k-th thing, which makes 8 entries, each taking the count as %1.
const std::array<Text, 8> kWanCounted = {{
    {"%1 WAN call", "%1 llamada WAN"}, {"%1 WAN calls", "%1 llamadas WAN"},
    {"%1 call to the AA", "%1 llamada al AA"}, {"%1 calls to the AA", "%1 llamadas al AA"},
    {"%1 VM session", "%1 sesión de VM"}, {"%1 VM sessions", "%1 sesiones de VM"},
    {"%1 fax session", "%1 sesión de FAX"}, {"%1 fax sessions", "%1 sesiones de FAX"},
}};
const Text kAnd = {" and ", " y "};
const Text kFootnote = {"* The maxima may not all be available at the same time.",
                        "* Puede que los máximos no estén disponibles todos a la vez."};
// Spells out the per-call figure: 210 bytes × 50 packets/s = 10,500 bytes/s, × 8 = 84,000 bit/s, /
// 1000 = 84 kbit/s.
const Text kTrafficUnits = {
    "Traffic is peak WAN bandwidth in kbit/s: per call, G.711 at 20 ms takes 210 bytes \u00d7 50 packets/s \u00d7 8 / 1000 = 84 kbit/s.",
    "El tráfico es el ancho de banda WAN máximo en kbit/s: por llamada, G.711 a 20 ms ocupa 210 bytes \u00d7 50 paquetes/s \u00d7 8 / 1000 = 84 kbit/s."};

namespace {

// Pairs a budget's name with its unit words, so BudgetName and BudgetUnit read from the same row.
struct CBudgetText {
    Text name;
    CCountedText unit; // agrees with the amount allowed
};

// The units' words, singular then plural.
const CCountedText kExtensions = {{"extension", "extensión"}, {"extensions", "extensiones"}};
const CCountedText kIpPhones = {{"IP phone", "teléfono IP"}, {"IP phones", "teléfonos IP"}};
const CCountedText kPorts = {{"port", "puerto"}, {"ports", "puertos"}};
const CCountedText kCalls = {{"call", "llamada"}, {"calls", "llamadas"}};
const CCountedText kChannels = {{"channel", "canal"}, {"channels", "canales"}};
const CCountedText kSessions = {{"session", "sesión"}, {"sessions", "sesiones"}};

// In the order of ELimit; only the limits BudgetsOf returns have a budget.
const std::array<CBudgetText, 16> kBudgets = {{
    {{"Extension pool", "Reserva de extensiones"}, kExtensions},
    {{"IP phones with the licence", "Teléfonos IP con la licencia"}, kIpPhones},
    {{"IP phones with the licence", "Teléfonos IP con la licencia"}, kIpPhones},
    {{"FXS ports", "Puertos FXS"}, kPorts},
    {{"Calls (a call to the AA counts 1.2)", "Llamadas (una llamada al AA cuenta 1,2)"}, kCalls},
    {{"Trunk channels", "Canales troncales"}, kChannels},
    {{"Fax sessions", "Sesiones de FAX"}, kSessions},
    {{"Calls to the AA", "Llamadas al AA"}, kCalls},
    {{"VM sessions", "Sesiones de VM"}, kSessions},
    {{"Recording sessions with the licence", "Sesiones de grabación con la licencia"}, kSessions},
    {{"Recording sessions with the licence", "Sesiones de grabación con la licencia"}, kSessions},
    {{"Calls for the phones", "Llamadas para los teléfonos"}, kCalls},
    {{"Sessions for the users", "Sesiones para los usuarios"}, kSessions},
    {{"Recording for the calls", "Grabación para las llamadas"}, kSessions},
    {{"Calls to the AA for its instances", "Llamadas al AA para sus instancias"}, kCalls},
    {{"G.729 channels", "Canales G.729"}, kChannels},
}};

// By the figure shown.
const std::pair<ECapacity, Text> kCapacityNames[] = {
    {ECapacity::G729Basic, {"G.729 channels without a licence", "Canales G.729 sin licencia"}},
    {ECapacity::G729Licence, {"G.729 licence", "Licencia G.729"}},
    {ECapacity::IpPhoneLicence, {"IP phone licence", "Licencia de teléfonos IP"}},
    {ECapacity::RecordingLicence, {"Recording licence", "Licencia de grabación"}},
    {ECapacity::IpPhones, {"IP phones", "Teléfonos IP"}},
    {ECapacity::AnalogPhones, {"Analog phones", "Teléfonos analógicos"}},
    {ECapacity::Aa, {"AA instances", "Instancias de AA"}},
    {ECapacity::VirtualExt, {"Virtual extensions", "Extensiones virtuales"}},
    {ECapacity::WanCalls, {"WAN calls", "Llamadas WAN"}},
    {ECapacity::TrunkCalls, {"Trunk calls", "Llamadas troncales"}},
    {ECapacity::FaxSessions, {"T.38 fax sessions", "Sesiones de FAX T.38"}},
    {ECapacity::AaCalls, {"Calls to the AA", "Llamadas al AA"}},
    {ECapacity::VmSessions, {"VM sessions", "Sesiones de VM"}},
    {ECapacity::RecordingSessions, {"Recording sessions", "Sesiones de grabación"}},
    {ECapacity::TrunkPorts, {"Trunk ports (%1)", "Puertos troncales (%1)"}},
    {ECapacity::FxsPorts, {"FXS ports", "Puertos FXS"}},
    {ECapacity::IpPhonesBasic, {"IP phones without a licence", "Teléfonos IP sin licencia"}},
    {ECapacity::VirtualExtMax, {"Virtual extensions at most", "Extensiones virtuales como máximo"}},
    {ECapacity::AudioLineIn, {"Audio line-in", "Entrada de línea de audio"}},
    {ECapacity::AudioLineOut, {"Audio line-out", "Salida de línea de audio"}},
    {ECapacity::MaxCalls, {"Concurrent calls", "Llamadas simultáneas"}},
    {ECapacity::MaxFaxSessions, {"T.38 fax sessions", "Sesiones de FAX T.38"}},
    {ECapacity::MaxAaCalls, {"Calls to the AA", "Llamadas al AA"}},
    {ECapacity::MaxVmSessions, {"VM sessions", "Sesiones de VM"}},
    {ECapacity::MaxSubscriptions, {"MWI/BLF subscriptions (recommended)", "Suscripciones MWI/BLF (recomendadas)"}},
    {ECapacity::OnBoardMemory, {"On-board user memory", "Memoria interna de usuario"}},
    {ECapacity::ExternalMemory, {"External memory", "Memoria externa"}},
    {ECapacity::AverageUserMemory, {"Average memory per user", "Memoria promedio por usuario"}},
    {ECapacity::TrafficG729, {"Peak WAN traffic with the G.729 codec", "Tráfico WAN máximo con el códec G.729"}},
    {ECapacity::TrafficG711, {"Peak WAN traffic with the G.711 codec", "Tráfico WAN máximo con el códec G.711"}},
};
// clang-format on

} // namespace

// Any kind other than Isdn and E1T1 falls through to FXO; function-local statics keep the returned
// reference valid after the call.
const Text& TrunkKindName(TrunkKind kind) {
    static const Text kFxo = {"FXO", "FXO"};
    static const Text kIsdn = {"ISDN", "RDSI"};
    static const Text kE1T1 = {"E1/T1", "E1/T1"};
    return kind == TrunkKind::Isdn ? kIsdn : kind == TrunkKind::E1T1 ? kE1T1 : kFxo;
}

// Indexes kBudgets by the enum's underlying value with no range check, so limit must lie within
// the table's 16 rows. Two pairs of neighbouring rows share one wording, so different limits can
// read alike.
const Text& BudgetName(ELimit limit) {
    return kBudgets[static_cast<size_t>(limit)].name;
}

// Passes 1 when bOne is set and 2 otherwise, which lets the counted text pick its singular or
// plural word. The caller sets bOne when the allowed amount reads exactly 1, so an allowance of 45
// gives "calls".
const Text& BudgetUnit(ELimit limit, bool bOne) {
    return kBudgets[static_cast<size_t>(limit)].unit.For(bOne ? 1 : 2);
}

// A linear search over kCapacityNames that returns the address of the first match, which stays
// valid because the table has static storage. It returns nullptr for a capacity with no entry.
// Some names repeat, such as "T.38 fax sessions" for both FaxSessions and MaxFaxSessions, and the
// TrunkPorts name keeps a %1 mark.
const Text* CapacityName(ECapacity capacity) {
    for (const auto& [id, text] : kCapacityNames) {
        if (id == capacity) {
            return &text;
        }
    }
    return nullptr;
}

} // namespace SummaryTexts
