/*
 * Holds the main form's 38 model-independent captions in English and Spanish, and builds the three
 * trunk captions for a catalogue row. TrunkCaptionsFor takes the kind's words from the row's trunk
 * kind. It takes the calls' words from the language and from whether the row takes analog phones.
 * It then joins the kind's calls prefix to the trunk calls' tail.
 */
#include "ui/form/LabelSets.h"

#include <cstddef>
#include <string>

namespace Labels {

// clang-format off
const std::array<Caption, 38> kFixed = {{
    {1038, "Product Type", "Tipo de producto"},
    {1039, "Language", "Lenguaje"},
    {1040, "Language", "Lenguaje"},
    {1035, "Interfaces/Extensions", "Interfaz/Extension"},
    {1004, "FXS", "FXS"},
    {1043, "IP Phones (Basic)", "Telefono IP (Basico)"},
    {1044, "Virtual Ext (Max)", "Extension Virtual (Max)"},
    {1070, "Audio Line-in", "Entrada de Linea de Audio"},
    {1072, "Audio Line-out", "Salida de Linea de Audio"},
    {1045, "Licenses", "Licencias"},
    {1046, "G.729 (Basic)", "G.729 (Basico)"},
    {1047, "G.729 (By Key)", "G.729 (Con Llave)"},
    {1048, "IP phones (By Key)", "Telefono IP (Con Llave)"},
    {1049, "Recording (By Key)", "Grabacion (Con Llave)"},
    {1050, "Allowed Phones/AA/Extensions Combinations", "Combinaciones de Telefonos/AA/Extensiones Permitidas"},
    {1051, "IP Phones", "Telefonos IP"},
    {1052, "Analog Phones", "Telefonos Analogos"},
    {1053, "AA", "AA"},
    {1069, "Virtual Extensions", "Extensiones Virtuales"},
    {1054, "Memory", "Memoria"},
    {1055, "Available On Board User Memory (MB)", "Memoria interna de usuario disponible (MB)"},
    {1056, "External Memory", "Memoria Externa"},
    {1057, "Avg. User\u2019s Memory (KB)", "Memoria de usuario promedio (KB)"},
    {1058, "Max Calls/Fax Sessions/Subscriptions*", "Maximo Llamadas/FAX/Subscripciones"},
    {1020, "Max Calls", "Maximo Llamadas"},
    {1022, "Max T.38 Fax Sessions", "Maximo Sesiones de FAX T.38"},
    {1042, "Max MWI/BLF Subscriptions\n(Recommended)", "Maximo Subscripciones MWI/BLF\n(Sugeridas)"},
    {1059, "Max AA Calls", "Maximo Llamadas AA"},
    {1060, "Max VM Sessions", "Maximo Sesiones VM"},
    {1067, "* Maximum numbers may not be available simultaneously", "* Las capacidades maximas indicadas puede que no se cumplan todas a la vez"},
    {1061, "Allowed Calls/Faxes/Recording Combinations (for Selected Phones Combination)", "Combinaciones de Llamadas/FAX/Grabaciones Permitidas (Para Combinacion de Telefonos Seleccionadas)"},
    {1062, "Calls to AA", "Llamadas al AA"},
    {1063, "T.38 Fax Sessions", "Sesiones de FAX T.38"},
    {1064, "VM Sessions", "Sesiones de VM"},
    {1065, "Recording Sessions", "Sesiones de Grabacion"},
    {1066, "Generated Traffic (MAX)", "Trafico Generado(MAX)"},
    {1027, "MAX WAN Generated Traffic (G.729 Codec)", "Trafico Generado en WAN Maximo (Codec G.729)"},
    {1037, "MAX WAN Generated Traffic (G.711 Codec)", "Trafico Generado en WAN Maximo(Codec G.711)"},
}};

namespace {

// The captions follow the catalogue row: its trunk interface, and whether it takes analog
// phones (Casko and Dremi have no FXS ports, so their calls are IP phones' only).
struct TrunkKindWords {
    const char* englishKind;
    const char* spanishKind;
    // Shared by both languages, so the trunk calls' caption keeps the same prefix in English and
    // Spanish; it can differ from the displayed kind, as E1T1 does from E1/T1.
    const char* callsPrefix; // before "<->" in the trunk calls' caption, both languages
};

TrunkKindWords WordsOf(TrunkKind kind) {
    switch (kind) {
    case TrunkKind::Fxo:
        return {"FXO", "FXO", "FXO"};
    case TrunkKind::Isdn:
        return {"ISDN", "ISDN (RSDI)", "ISDN"};
    case TrunkKind::E1T1:
        return {"E1/T1", "E1/T1", "E1T1"};
    }
    // Reached only for a value outside the three enumerators; the kind captions then come out
    // empty, and the trunk calls' caption is just the tail after the prefix.
    return {"", "", ""};
}

// The calls' captions by language and by whether the model takes analog phones.
struct CallWords {
    const char* wanCalls;
    // Starts at the arrow, so the kind's calls prefix goes right before it; the Spanish tails
    // carry a space after the arrow.
    const char* trunkCallsAfterPrefix;
};
// clang-format off
constexpr CallWords kEnglishCalls[2] = {
    {"WAN<->LAN IP Phones Calls", "<->LAN IP Phones Calls"},
    {"WAN<->LAN IP/Analog Phones Calls", "<->LAN IP/Analog Phones Calls"},
};
constexpr CallWords kSpanishCalls[2] = {
    {"WAN<->Llamadas IP en LAN", "<-> Llamadas IP en LAN"},
    {"WAN<->Llamadas IP en LAN/Llamadas Analogas", "<-> Llamadas IP en LAN/Llamadas Analogas"},
};
// clang-format on

} // namespace

TrunkCaptions TrunkCaptionsFor(const ProductRow& product, ELanguage language) {
    const TrunkKindWords kind = WordsOf(product.trunkKind);
    // Any language other than kSpanish gets the English words.
    const CallWords* pCalls = language == kSpanish ? kSpanishCalls : kEnglishCalls;
    // Row 0 is IP phones only and row 1 adds analog phones. An English FXO row without analog
    // phones gets "FXO<->LAN IP Phones Calls" as its trunk calls' caption. A Spanish ISDN row gets
    // "ISDN (RSDI)" as its kind.
    const CallWords& calls = pCalls[product.hasAnalogPhones ? 1 : 0];
    return {language == kSpanish ? kind.spanishKind : kind.englishKind, calls.wanCalls,
            std::string(kind.callsPrefix) + calls.trunkCallsAfterPrefix};
}

} // namespace Labels
