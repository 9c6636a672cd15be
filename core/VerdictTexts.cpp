/*
 * Holds the verdict's phrase tables, English first and Spanish second in each pair, with
 * placeholders filled by Verdict. Three tables are indexed rather than named: kLimitNames by
 * ELimit's value through LimitName, kCounts in the mix's field order, and kBudgetNames through
 * Verdict's BudgetIndex. Each must keep its order for sentences to name the right thing. Appended
 * phrases start with a space or separator so the caller can concatenate them.
 */
#include "core/VerdictTexts.h"

namespace VerdictTexts {

// clang-format off
namespace {

// Reached only through LimitName, which indexes by ELimit's underlying value; its 16 entries must
// follow that enum. The calls entry states the 1.2 weight that makes Verdict::Amount count calls
// in fifths.
const std::array<Text, 16> kLimitNames = {{
    {"extension pool", "reserva de extensiones"},
    {"IP phones", "teléfonos IP"},
    {"IP phone licence", "licencia de teléfonos IP"},
    {"FXS ports", "puertos FXS"},
    {"calls (a call to the AA counts 1.2)", "llamadas (una llamada al AA cuenta 1,2)"},
    {"trunk channels", "canales troncales"},
    {"fax sessions", "sesiones de FAX"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones de VM"},
    {"recording sessions", "sesiones de grabación"},
    {"recording licence", "licencia de grabación"},
    {"trunk and WAN calls for the IP and analog phones", "llamadas troncales y WAN para los teléfonos IP y analógicos"},
    {"trunk, WAN, fax and VM sessions for the phones and extensions", "sesiones troncales, WAN, FAX y VM para teléfonos y extensiones"},
    {"recording sessions for the trunk and WAN calls", "sesiones de grabación para las llamadas troncales y WAN"},
    {"calls to the AA for the AA instances", "llamadas al AA para las instancias de AA"},
    {"G.729 channels for the WAN calls", "canales G.729 para las llamadas WAN"},
}};

} // namespace

// The AA reads the same in singular and plural in both languages. Verdict.cpp checks that the size
// matches kMixFieldCount.
const std::array<CountName, 10> kCounts = {{
    {{"%1 IP phone", "%1 teléfono IP"}, {"%1 IP phones", "%1 teléfonos IP"}},
    {{"%1 analog phone", "%1 teléfono analógico"}, {"%1 analog phones", "%1 teléfonos analógicos"}},
    {{"%1 AA", "%1 AA"}, {"%1 AA", "%1 AA"}},
    {{"%1 virtual extension", "%1 extensión virtual"}, {"%1 virtual extensions", "%1 extensiones virtuales"}},
    {{"%1 trunk call", "%1 llamada troncal"}, {"%1 trunk calls", "%1 llamadas troncales"}},
    {{"%1 WAN call", "%1 llamada WAN"}, {"%1 WAN calls", "%1 llamadas WAN"}},
    {{"%1 fax session", "%1 sesión de FAX"}, {"%1 fax sessions", "%1 sesiones de FAX"}},
    {{"%1 call to the AA", "%1 llamada al AA"}, {"%1 calls to the AA", "%1 llamadas al AA"}},
    {{"%1 VM session", "%1 sesión de VM"}, {"%1 VM sessions", "%1 sesiones de VM"}},
    {{"%1 recording session", "%1 sesión de grabación"}, {"%1 recording sessions", "%1 sesiones de grabación"}},
}};

// %2 and %3 come through Verdict::Amount, so the call budget can show one decimal.
const Text kMissedLimit = {"%1 (needs %2, has %3)", "%1 (necesita %2, tiene %3)"};
const Text kMissedIpKey = {"an IP phone licence for %1 phones (the largest is %2)",
                           "una licencia de teléfonos IP para %1 teléfonos (la mayor es de %2)"};
const Text kMissedRecordingKey = {"a recording licence for %1 sessions (the largest is %2)",
                                  "una licencia de grabación para %1 sesiones (la mayor es de %2)"};
// Used when the allowance already includes the G.729 licence's channels.
const Text kMissedG729Key = {"G.729 channels for the WAN calls (needs %1, has %2 with the G.729 licence)",
                             "canales G.729 para las llamadas WAN (necesita %1, tiene %2 con la licencia G.729)"};
// No placeholders: there is no size to quote when the model offers no recording licence.
const Text kNoRecordingKey = {"a recording licence (there is none on this model)",
                              "una licencia de grabación (este modelo no tiene)"};
const Text kIpKey = {"IP phone licence %1", "licencia de teléfonos IP %1"};
const Text kRecordingKey = {"recording licence %1", "licencia de grabación %1"};
const Text kG729Key = {"G.729 licence %1", "licencia G.729 %1"};
// Joins any number of keys, so three read "A and B and C".
const Text kAnd = {" and ", " y "};
const Text kWith = {"%1 with %2", "%1 con %2"};
// Example: "150 IP phones (188 at +25 %)".
const Text kGrown = {"%1 (%2 at +%3 %)", "%1 (%2 con +%3 %)"};
const Text kListSeparator = {", ", ", "};

const Text kCarries = {"%1 carries it.", "%1 lo admite."};
const Text kCarriesGrown = {"%1 carries it at +%2 %.", "%1 lo admite con +%2 %."};
// These follow kCarriesGrown in one string, hence the leading space.
const Text kCarriesGrownToday = {" Today %1 would do.", " Hoy bastaría con %1."};
const Text kCarriesGrownOther = {" Today %1 carries it.", " Hoy lo admite %1."};
const Text kCarriesGrownNoneToday = {" Today no model carries it: %1 comes nearest and misses %2.",
                                     " Hoy ningún modelo lo admite: el más cercano es %1; se queda corto en %2."};
const Text kTodayOnly = {"%1 carries it today, but no model carries it at +%2 %: %3 misses %4.",
                         "%1 lo admite hoy, pero ningún modelo lo admite con +%2 %: %3 se queda corto en %4."};
const Text kPercentOf = {"%1 %", "%1 %"};
// For a budget with nothing allowed, where a percentage cannot be formed.
const Text kNoneAllowed = {"%1 of 0", "%1 de 0"};
const Text kFullestBudget = {"%1 %2", "%1 %2"};
const Text kNone = {"No model carries it. %1 comes nearest: it misses %2.",
                    "Ningún modelo lo admite. El más cercano es %1; se queda corto en %2."};
// %1 is Verdict::Tight's list with its first letter raised, as it starts a sentence.
const Text kNoRoom = {" %1: no room to grow.", " %1: sin margen para crecer."};
const Text kRoomy = {" %1 carries it with room to grow.", " %1 lo admite con margen para crecer."};
const Text kBudgetOf = {"%1 %2 of %3", "%1 %2 de %3"};
// Kept apart from the traffic texts' own mark; both give '.' in English and ',' in Spanish.
const Text kDecimalPoint = {".", ","};
const Text kFormShows = {"The form shows %1.", "El formulario muestra %1."};

// Used alone when the fit needs no key to name.
const Text kRowFits = {"fits", "cabe"};
const Text kRowFitsWithKeys = {"fits with %1", "cabe con %1"};
// Spanish uses a colon ("no cabe: …") where English runs straight on.
const Text kRowMisses = {"misses %1", "no cabe: %1"};
const Text kRowTodayOnly = {"%1 today; at +%2 % misses %3", "%1 hoy; con +%2 % no cabe: %3"};
const Text kRowAlsoGrown = {", also at +%1 %", ", también con +%1 %"};
// Appended to a row's verdict after a semicolon, so it stays one short line.
const Text kRowNoRoom = {"; %1: no room to grow", "; %1: sin margen para crecer"};
const Text kMore = {" (and %1 more)", " (y %1 más)"};

// Order matches Verdict's BudgetIndex: 0–7 follow the listed limits, 8 is the recording-sessions
// name that any unlisted limit falls to, and 9 is G.729.
const std::array<Text, 10> kBudgetNames = {{
    {"extension pool", "reserva de extensiones"},
    {"IP phones with the licence", "teléfonos IP con la licencia"},
    {"FXS ports", "puertos FXS"},
    {"calls", "llamadas"},
    {"trunk channels", "canales troncales"},
    {"fax sessions", "sesiones de FAX"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones de VM"},
    {"recording sessions with the licence", "sesiones de grabación con la licencia"},
    {"G.729 channels", "canales G.729"},
}};
// clang-format on

const Text& LimitName(ELimit limit) {
    // The enum's value is the index, so a new ELimit needs its name at the same position.
    return kLimitNames[static_cast<size_t>(limit)];
}

} // namespace VerdictTexts
