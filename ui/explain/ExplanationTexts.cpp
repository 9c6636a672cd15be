/*
 * Holds every sentence and noun that the explanations print, each as an English and Spanish pair
 * that CWriter picks from by language and Arg fills in one pass. Mix-list nouns are indexed by
 * Slot, key names by slot after the mix lists, and the bound sentences by EBoundTerm value, so
 * those arrays must keep the order of their enums. The loose Text constants are the special cases
 * that ExplainBound, ExplainNarrow and the per-control functions in Explanations.cpp choose
 * between. Placeholders run from %1 to %9 only, and a placeholder with no matching argument is
 * printed as written.
 */
#include "ui/explain/ExplanationTexts.h"

namespace Explain {

// clang-format off
const std::array<Noun, kMixListCount> kMixNouns = {{
    {{"IP phone", "teléfono IP"}, {"IP phones", "teléfonos IP"}},
    {{"analog phone", "teléfono analógico"}, {"analog phones", "teléfonos analógicos"}},
    {{"AA instance", "instancia de AA"}, {"AA instances", "instancias de AA"}},
    {{"virtual extension", "extensión virtual"}, {"virtual extensions", "extensiones virtuales"}},
    {{"trunk call", "llamada troncal"}, {"trunk calls", "llamadas troncales"}},
    {{"WAN call", "llamada WAN"}, {"WAN calls", "llamadas WAN"}},
    {{"fax session", "sesión de fax"}, {"fax sessions", "sesiones de fax"}},
    {{"call to the AA", "llamada al AA"}, {"calls to the AA", "llamadas al AA"}},
    {{"VM session", "sesión de VM"}, {"VM sessions", "sesiones de VM"}},
    {{"recording session", "sesión de grabación"}, {"recording sessions", "sesiones de grabación"}},
}};

// Head of the call-budget expression: CWriter::Count writes it as "40 max calls", or "1 max call"
// when the count is exactly 1, before the sessions are subtracted.
const Noun kMaxCalls = {{"max call", "llamada máx."}, {"max calls", "llamadas máx."}};
// Counted in the TrunkChannels bound as its %3, after the model's name, as "%2 has 30 trunk
// channels".
const Noun kTrunkChannels = {{"trunk channel", "canal troncal"}, {"trunk channels", "canales troncales"}};

// CWriter::Name indexes this by Slot(choice) minus kMixListCount, so the order must match the
// slots that follow the mix lists.
const std::array<Text, kChoiceCount - kMixListCount> kKeyNames = {{
    {"IP phones by key", "teléfonos IP con llave"},
    {"recording by key", "grabación con llave"},
}};

// By EBoundTerm.
const std::array<Text, 14> kBoundBy = {{
    {"", ""},
    {"Up to %1: the extension pool, %2.", "Hasta %1: el total de extensiones, %2."},
    {"Up to %1: the IP phone licence, %2 basic + %3 by key.", "Hasta %1: la licencia de teléfonos IP, %2 básicos + %3 con llave."},
    {"Up to %1: the model’s %2 FXS ports.", "Hasta %1: los %2 puertos FXS del modelo."},
    {"Up to %1: the call budget, %2.", "Hasta %1: el presupuesto de llamadas, %2."},
    {"Up to %1: %2 has %3.", "Hasta %1: %2 tiene %3."},
    {"Up to %1: %2 takes at most %3 T.38 fax sessions.", "Hasta %1: %2 admite como máximo %3 sesiones de fax T.38."},
    {"Up to %1: %2 takes at most %3 calls to the AA.", "Hasta %1: %2 admite como máximo %3 llamadas al AA."},
    {"Up to %1: %2 takes at most %3 VM sessions.", "Hasta %1: %2 admite como máximo %3 sesiones de VM."},
    {"Up to %1: the recording key adds %2 recording sessions.", "Hasta %1: la llave de grabación añade %2 sesiones de grabación."},
    {"Up to %1: each trunk or WAN call needs a phone, %2.", "Hasta %1: cada llamada troncal o WAN necesita un teléfono, %2."},
    {"Up to %1: each call and session needs a phone or virtual extension, %2.", "Hasta %1: cada llamada y sesión necesita un teléfono o una extensión virtual, %2."},
    {"Up to %1: one call per AA instance, and %2 are chosen.", "Hasta %1: una llamada por instancia de AA, y hay %2 elegidas."},
    {"Up to %1: only trunk and WAN calls are recorded, %2.", "Hasta %1: solo se graban llamadas troncales y WAN, %2."},
}};

// Taken instead of the extension-pool sentence when none of the other pool choices is nonzero, so
// the sentence names the whole pool rather than a subtraction with no terms.
const Text kPoolWhole = {"Up to %1: the whole extension pool of %2.", "Hasta %1: todo el total de %2 extensiones."};
// Chosen when the bound reason is below zero; %1 is the whole subtraction, such as "40 max calls −
// 38 trunk calls − 1.2 × 3 calls to the AA", which comes to −1.6.
const Text kBudgetUsedUp = {"Up to 0: the call budget is used up, %1.", "Hasta 0: el presupuesto de llamadas está agotado, %1."};
// Replaces the call-budget entry of kBoundBy when the list is the calls to the AA, since each such
// call weighs 1.2 and the remaining budget is divided by that weight.
const Text kAaBudget = {"Up to %1: the call budget, (%2) ÷ 1.2 per call to the AA.", "Hasta %1: el presupuesto de llamadas, (%2) ÷ 1,2 por llamada al AA."};
// Taken when the FXS capacity is 0, naming the model instead of giving a port count.
const Text kNoFxsPorts = {"Up to 0: %1 has no FXS ports.", "Hasta 0: %1 no tiene puertos FXS."};
// This and the next line are both for a recording-key capacity of 0: the next one is used when the
// model's catalogue row has no recording-key amounts, and this one otherwise, including when no
// row is found.
const Text kNoRecordingKeyChosen = {"Up to 0: no recording key chosen.", "Hasta 0: no se eligió llave de grabación."};
const Text kModelTakesNoRecordingKey = {"Up to 0: %1 takes no recording key.", "Hasta 0: %1 no admite llave de grabación."};
// Added after the bound when the model says the list would widen; %1 lists the read choices that
// fell since the list was built, as "VM sessions (4 → 2)", and kNarrow is used when none fell.
const Text kNarrowSince = {"This range is narrower than the current choices allow: it was set before %1 dropped; the next change will widen it.",
                           "Este rango es más estrecho de lo que permiten las elecciones actuales: se fijó antes de que bajaran %1; el próximo cambio lo ampliará."};
const Text kNarrow = {"This range is narrower than the current choices allow; the next change will widen it.",
                      "Este rango es más estrecho de lo que permiten las elecciones actuales; el próximo cambio lo ampliará."};

// %2 and %3 are the model's virtual-extension maximum and its max calls.
const Text kProduct = {"%1 takes up to %2 extensions and %3 concurrent calls. Another model keeps every choice that still fits and lowers the rest.",
                       "%1 admite hasta %2 extensiones y %3 llamadas simultáneas. Otro modelo conserva cada elección que aún cabe y reduce el resto."};
const Text kIpPhonesKeyOffer = {"%1 takes up to %2 IP phones by key.", "%1 admite hasta %2 teléfonos IP con llave."};
const Text kRecordingKeyOffer = {"%1 takes up to %2 recording sessions by key.", "%1 admite hasta %2 sesiones de grabación con llave."};
// %2 here and in kG729KeyNone and kExternalMemoryNone is built from the catalogue: the names of
// the models that take the item, joined by CWriter::Names.
const Text kRecordingKeyNone = {"%1 takes no recording key: recording comes with %2.", "%1 no admite llave de grabación: la grabación viene con %2."};
const Text kG729KeyOffer = {"%1 takes up to %2 G.729 channels by key, beside its %3 basic ones; the key changes no other figure.",
                            "%1 admite hasta %2 canales G.729 con llave, además de sus %3 básicos; la llave no cambia ninguna otra cifra."};
const Text kG729KeyNone = {"%1 takes no G.729 key: the G.729 key comes with %2.", "%1 no admite llave G.729: la llave G.729 viene con %2."};
const Text kExternalMemoryOffer = {"%1 takes external memory: the size chosen adds to the on-board memory that all users share.",
                                   "%1 admite memoria externa: el tamaño elegido se suma a la memoria interna que comparten todos los usuarios."};
const Text kExternalMemoryNone = {"External memory counts on %1 only.", "La memoria externa solo cuenta en %1."};
// Appended only when the model takes no external memory but the memory list still has a selection
// past its first entry.
const Text kExternalMemoryHeld = {"The %1 chosen counts again on those models.", "Los %1 elegidos vuelven a contar en esos modelos."};

// %3 lists all four pool choices, zeros included, separated by commas.
const Text kPoolInUse = {"%1 of %2 in use: %3.", "%1 de %2 en uso: %3."};
// %1 counts fifths of a call and is printed with one decimal, because each call to the AA weighs
// 1.2.
const Text kCallsInUse = {"%1 of %2 in use: %3; a call to the AA counts 1.2.", "%1 de %2 en uso: %3; una llamada al AA cuenta 1,2."};
// %2 is the Erlang B carried traffic at 0.01 blocking, printed with two decimals and the
// language's decimal separator.
const Text kCallsCarry = {"At a 1 % grade of service (ITU-T E.520) %1 calls carry %2 E of busy-hour traffic.",
                          "Con un grado de servicio del 1 % (UIT-T E.520), %1 llamadas cursan %2 E de tráfico en la hora cargada."};
const Text kFaxInUse = {"%1 of %2 T.38 fax sessions in use.", "%1 de %2 sesiones de fax T.38 en uso."};
const Text kAaCallsInUse = {"%1 of %2 calls to the AA in use; each counts 1.2 against the max calls.",
                            "%1 de %2 llamadas al AA en uso; cada una cuenta 1,2 en el máximo de llamadas."};
const Text kVmInUse = {"%1 of %2 VM sessions in use.", "%1 de %2 sesiones de VM en uso."};
const Text kIpPhonesInUse = {"%1 basic + %2 by key = %3 IP phones; %4 in use.", "%1 básicos + %2 con llave = %3 teléfonos IP; %4 en uso."};
const Text kFxsInUse = {"%1 FXS ports: %2 in use by analog phones.", "%1 puertos FXS: %2 en uso por teléfonos analógicos."};
const Text kFxsNone = {"No FXS ports: %1 takes no analog phones.", "Sin puertos FXS: %1 no admite teléfonos analógicos."};
// %1 and %2 are the per-call and per-fax weights, %3 the WAN, AA and VM counts joined by " + ",
// and %5 the model's figure, so the sentence shows the formula next to the figure.
const Text kTraffic = {"%1 per WAN call, call to the AA and VM session, %2 per fax session; trunk calls and recording add nothing: %1 × (%3) + %2 × %4 = %5.",
                       "%1 por llamada WAN, llamada al AA y sesión de VM, %2 por sesión de fax; las llamadas troncales y las grabaciones no suman: %1 × (%3) + %2 × %4 = %5."};

// %1 is a comma list such as "IP phones 8 → 4, recording by key 2 → 0".
const Text kLowered = {"Lowered by this change: %1.", "Reducido por este cambio: %1."};

// Both are the last joint of a list. English uses " and " for both, while Spanish switches " y "
// to " e " when CWriter::Names finds a last name starting with "I" or "Hi".
const Text kAnd = {" and ", " y "};
const Text kAndBeforeI = {" and ", " e "};
// Used in place of "." in fifths, in the AA weight and in Erlang figures, so Spanish prints a
// comma.
const Text kDecimalPoint = {".", ","};
// clang-format on

} // namespace Explain
