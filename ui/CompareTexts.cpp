/*
 * Defines the bilingual texts of the model comparison, each pairing an English and a Spanish
 * string, and two enum-indexed name tables. CompareRows and the form read the plain constants
 * directly and fill their placeholders with QString::arg. LimitName and ChoiceName look names up
 * by the enum's value, so each table's entries must follow the order of its enum.
 */
#include "ui/CompareTexts.h"

#include <array>
#include <cstddef>

namespace CompareTexts {

// clang-format off
const Text kCompareButton = {"Compare mo&dels...", "Comparar mo&delos..."};
// Same wording as the button; the form appends a tab and the shortcut text when it puts this into
// the system menu.
const Text kCompareMenu = {"Compare mo&dels...", "Comparar mo&delos..."};
const Text kCopyMenu = {"Cop&y summary", "Cop&iar resumen"};

const Text kWindowTitle = {"Compare models", "Comparar modelos"};
// %1 takes the mix in words from MixInWords, for example "IP phones 8, analog phones 2, ...".
const Text kIntro = {"The nine models for the mix chosen in the form: %1",
                     "Los nueve modelos para la combinacion elegida en el formulario: %1"};
// %1 is the name of the first model that fits.
const Text kSmallestFits = {"Smallest model that fits: %1", "Menor modelo que la admite: %1"};
const Text kNoneFits = {"No model carries this mix.", "Ningun modelo admite esta combinacion."};
const Text kUseModel = {"&Use this model", "&Usar este modelo"};
const Text kCopySummary = {"&Copy summary", "&Copiar resumen"};
const Text kClose = {"Close", "Cerrar"};
const Text kCopied = {"Summary copied to the clipboard.", "Resumen copiado al portapapeles."};

// One header per cell that CompareTable builds, in the same left-to-right order; adding a column
// means adding a cell there too.
const Text kColumns[kColumnCount] = {
    {"Model", "Modelo"},
    {"Fits", "Admite"},
    {"Smallest keys", "Llaves minimas"},
    {"What does not fit", "Lo que no cabe"},
    {"Switching now lowers", "Al cambiar ahora baja"},
    {"Extension pool", "Extensiones (max)"},
    {"Basic IP phones", "Telefonos IP basicos"},
    {"FXS ports", "Puertos FXS"},
    {"Max calls", "Maximo llamadas"},
    {"Trunk channels", "Canales troncales"},
    {"Fax sessions", "Sesiones de FAX"},
    {"Calls to the AA", "Llamadas al AA"},
    {"VM sessions", "Sesiones VM"},
    {"Keys it takes", "Llaves que admite"},
    {"External memory", "Memoria externa"},
};

// Selected by a fit's bFits for the second column.
const Text kYes = {"yes", "si"};
// The "no" cell reads the same in both languages.
const Text kNo = {"no", "no"};
const Text kCurrent = {"current", "actual"};
const Text kSmallest = {"smallest that fits", "el menor que la admite"};
const Text kNoKeysNeeded = {"none needed", "ninguna"};
// %1 is the key amount at the fit's IP phone key index, for example "IP phones by key 16".
const Text kKeyIpPhones = {"IP phones by key %1", "telefonos IP con llave %1"};
const Text kKeyRecording = {"recording by key %1", "grabacion con llave %1"};
const Text kTakesIpPhones = {"IP phones %1", "telefonos IP %1"};
const Text kTakesRecording = {"recording %1", "grabacion %1"};
const Text kTakesG729 = {"G.729 %1", "G.729 %1"};
const Text kMemoryCounts = {"counts", "cuenta"};
const Text kMemoryNotTaken = {"not taken", "no admite"};
// %1 is the external memory list's text for the chosen size.
const Text kMemoryNotCounted = {"not taken: %1 not counted", "no admite: %1 no cuenta"};
const Text kMixMemory = {"external memory", "memoria externa"};
const Text kNothingLowered = {"nothing", "nada"};
// Used for the lowered column: name, value before and value after, for example "IP phones 8 → 5".
const Text kLoweredFormat = {"%1 %2 \u2192 %3", "%1 %2 \u2192 %3"};
// Generic exceeded text: "FXS ports: 6 > 4" means 6 are needed and 4 are allowed; for the call
// budget both figures are written in calls with one decimal.
const Text kExceededFormat = {"%1: %2 > %3", "%1: %2 > %3"};

// Used instead of kExceededFormat for the IP phones by key limit, naming the largest key as the
// allowed amount.
const Text kIpByKeyFormat = {"IP phones by key: needs %1, the model takes at most %2",
                             "telefonos IP con llave: necesita %1, el modelo admite como maximo %2"};
const Text kRecordingByKeyFormat = {"recording by key: needs %1, the model takes at most %2",
                                    "grabacion con llave: necesita %1, el modelo admite como maximo %2"};
// Used when the model's row lists no recording key amounts, so no allowed figure is given.
const Text kRecordingNoKeyFormat = {"recording by key: needs %1, the model takes none",
                                    "grabacion con llave: necesita %1, el modelo no admite ninguna"};

namespace {

// In the order of ELimit.
const std::array<Text, 15> kLimitNames = {{
    {"extension pool", "extensiones (max)"},
    {"IP phones", "telefonos IP"},
    {"IP phones by key", "telefonos IP con llave"},
    {"FXS ports", "puertos FXS"},
    {"calls, a call to the AA counting 1.2", "llamadas, cada llamada al AA cuenta 1,2"},
    {"trunk channels", "canales troncales"},
    {"fax sessions", "sesiones de FAX"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones VM"},
    {"recording sessions", "sesiones de grabacion"},
    {"recording by key", "grabacion con llave"},
    {"trunk and WAN calls for the IP and analog phones", "llamadas troncales y WAN para los telefonos IP y analogos"},
    {"trunk, WAN, fax and VM sessions for the phones and extensions", "sesiones troncales, WAN, FAX y VM para telefonos y extensiones"},
    {"recording sessions for the trunk and WAN calls", "sesiones de grabacion para las llamadas troncales y WAN"},
    {"calls to the AA for the AA instances", "llamadas al AA para las instancias AA"},
}};

// In the order of EChoice.
const std::array<Text, 12> kChoiceNames = {{
    {"IP phones", "telefonos IP"},
    {"analog phones", "telefonos analogos"},
    {"AA", "AA"},
    {"virtual extensions", "extensiones virtuales"},
    {"trunk calls", "llamadas troncales"},
    {"WAN calls", "llamadas WAN"},
    {"fax sessions", "sesiones de FAX"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones VM"},
    {"recording sessions", "sesiones de grabacion"},
    {"IP phones by key", "telefonos IP con llave"},
    {"recording by key", "grabacion con llave"},
}};
// clang-format on

} // namespace

// Indexes by the enum's numeric value with no check, so every ELimit value must be below 15.
const Text& LimitName(ELimit limit) {
    return kLimitNames[static_cast<size_t>(limit)];
}

// Indexes by the enum's numeric value with no check, so every EChoice passed must be below 12.
const Text& ChoiceName(EChoice choice) {
    return kChoiceNames[static_cast<size_t>(choice)];
}

} // namespace CompareTexts
