/*
 * Holds every user-facing string of the call records tab and its column mapping and route rules
 * dialogs, each given as an English and a Spanish text side by side. The tab picks one of the pair
 * by the form's language when it builds or retranslates its controls. Texts with %1 and similar
 * markers are templates whose numbered places are filled in order by the caller. Texts that depend
 * on a count come as a pair of such pairs, singular form first, plural second. Fixed-size arrays
 * hold texts chosen by position, so their order has to follow the options they name.
 */
#include "ui/sizing/CallRecordsTexts.h"

namespace CallRecordsTexts {

// clang-format off
const Text kTab = {"Call records", "Re&gistros de llamadas"};
// The tab's tooltip, not its title: it says what the tab derives from the records.
const Text kTabHint = {"Busy hours, the most calls at once and the channels they need, from the phone system's call records.",
                       "Horas cargadas, máximo de llamadas simultáneas y los canales que necesitan, a partir de los registros de llamadas de la centralita."};
const Text kOpen = {"&Open call records...", "&Abrir registros de llamadas..."};
const Text kOpenTitle = {"Open call records", "Abrir registros de llamadas"};
// Qt file dialog filter syntax: ";;" separates the entries, and the first entry is the one
// selected by default.
const Text kOpenFilter = {"Call records (*.csv *.txt);;All files (*)",
                          "Registros de llamadas (*.csv *.txt);;Todos los archivos (*)"};
const Text kCancel = {"Cancel", "Cancelar"};
const Text kProgressName = {"Reading call records", "Lectura de registros de llamadas"};
const Text kReading = {"Reading call records...", "Leyendo registros de llamadas..."};
// Shown after a cancelled read, matching the rule that a cancelled read keeps none of its results.
const Text kCancelled = {"Reading cancelled: nothing of it was kept.",
                         "Lectura cancelada: no se conservó nada de ella."};
const Text kNothingRead = {"CSV exports of the phone system, one or several files at once: a header naming start and duration (or end), optionally direction and route.",
                           "Exportaciones CSV de la centralita, uno o varios archivos a la vez: una cabecera con inicio y duración (o fin), y opcionalmente dirección y ruta."};
const Text kNoFileTaken = {"No call records taken: every file was left out.",
                           "No se tomó ningún registro: se descartaron todos los archivos."};
const Text kLeftOut = {"Left out: %1", "Descartado: %1"};
// %1 is the file and %2 the first rejected row, shown when no row of the file could be read as a
// call.
const Text kAllRowsBad = {"Left out: %1: no row is a call; the first: %2",
                          "Descartado: %1: ninguna fila es una llamada; la primera: %2"};
// Chosen by the count of rows beyond those already listed: 1 takes the first pair ("... and 1 more
// row rejected"), 2 or more take the second.
const CCountedText kRejectedMore = {{"... and %1 more row rejected", "... y %1 fila rechazada más"},
                                    {"... and %1 more rows rejected", "... y %1 filas rechazadas más"}};
const Text kNoProblems = {"No file left out, no row rejected.", "Ningún archivo descartado, ninguna fila rechazada."};
const Text kProblemsName = {"Files left out and rows rejected", "Archivos descartados y filas rechazadas"};
const Text kTableName = {"Busy hours and channels by route", "Horas cargadas y canales por ruta"};
// %1 and %2 take the counted trunk and WAN texts below, so a full line reads, for example, "Into
// the requirement: 3 trunk calls and 1 WAN call."
const Text kIntoRequirement = {"Into the requirement: %1 and %2.", "A los requisitos: %1 y %2."};
const CCountedText kIntoTrunk = {{"%1 trunk call", "%1 llamada por troncal"},
                                 {"%1 trunk calls", "%1 llamadas por troncal"}};
// The Spanish singular and plural are the same, but both forms are still given so the counted
// lookup works the same as for other texts.
const CCountedText kIntoWan = {{"%1 WAN call", "%1 por WAN"}, {"%1 WAN calls", "%1 por WAN"}};
// %1 is the largest value the requirement accepts, and records that exceed it are shown but not
// taken.
const Text kBeyond = {"More calls than the requirement holds (at most %1): not taken.",
                      "Más llamadas de las que admiten los requisitos (como máximo %1): no se toman."};
// The "&" marks the keyboard mnemonic, here Alt+L in both languages.
const Text kUse = {"Use these ca&lls", "Usar estas &llamadas"};
const Text kRead = {"Call records read: %1. %2", "Registros de llamadas leídos: %1. %2"};
const Text kColumns = {"Colu&mns...", "Colu&mnas..."};
const Text kRules = {"Route r&ules...", "Reglas de r&uta..."};
const Text kAllCalls = {"Cou&nt unanswered calls", "Co&ntar las no contestadas"};
// Describes what the unchecked box does: answered calls are recognised by their disposition or by
// a billed time above 0.
const Text kAllCallsTip = {"Off: only answered calls count (by their disposition, or a billed time above 0).",
                           "Desactivado: solo cuentan las llamadas contestadas (por su estado, o un tiempo facturado mayor que 0)."};
const Text kReplayName = {"The calls replayed against each channel count", "Las llamadas repetidas con cada número de canales"};
const Text kReplayChannels = {"Channels", "Canales"};
const Text kReplayTurnedAway = {"%1: turned away", "%1: rechazadas"};
const Text kReplayWorstHour = {"%1: worst hour", "%1: peor hora"};
const Text kReplayCell = {"%1 (%2)", "%1 (%2)"};
// Four places: turned-away count, total, share, and the hour it falls in, as the replay table's
// cells show them.
const Text kReplayHourCell = {"%1 of %2 (%3), %4", "%1 de %2 (%3), %4"};
const Text kReplayNone = {"none", "ninguna"};
// One mark for each of the three ways of picking channels, in the same order as kChoiceShort
// below.
const std::array<Text, 3> kReplayMarks = {{
    {"the model's", "el modelo"},
    {"within the grade", "dentro del grado"},
    {"the peak", "el máximo"},
}};
const Text kTake = {"&Take:", "&Tomar:"};
// %1 is one of the kChoiceShort names, and %2 and %3 are the trunk and WAN channels for that
// choice.
const Text kChoiceItem = {"%1: %2 trunk, %3 WAN", "%1: %2 troncales, %3 WAN"};
// The order is model, within the grade, peak; the second entry's %1 is the grade, for example "1
// %".
const std::array<Text, 3> kChoiceShort = {{
    {"The model's channels", "Los canales del modelo"},
    {"The fewest within %1 in the worst hour", "Los menos con no más del %1 en la peor hora"},
    {"The most at once", "El máximo simultáneo"},
}};
const Text kMappingTitle = {"Which column is which", "Qué columna es cada una"};
// %1 is the file name; the intro explains that the column mapping is stored with the sizing and
// reused for files with the same header.
const Text kMappingIntro = {"The header of %1 does not tell every role. Pick each column's role; the first rows show what it holds. The choice is kept with the sizing and remembered for files with this header.",
                            "La cabecera de %1 no indica todos los papeles. Elija el papel de cada columna; las primeras filas muestran lo que contiene. La elección se guarda con el dimensionamiento y se recuerda para archivos con esta cabecera."};
const Text kMappingColumn = {"Column", "Columna"};
const Text kMappingRole = {"Role", "Papel"};
const Text kMappingSample = {"First rows", "Primeras filas"};
const Text kMappingNone = {"not used", "sin usar"};
// Marks a role that came from the column's header name rather than from the user's pick.
const Text kMappingByName = {"%1 (by its name)", "%1 (por su nombre)"};
// Sized by kCallRoleCount, so adding a role needs a name here too; more initializers than the size
// fail to compile, and fewer leave the last names empty.
const std::array<Text, kCallRoleCount> kRoleNames = {{
    {"start (date and time)", "inicio (fecha y hora)"},
    {"date", "fecha"},
    {"time", "hora"},
    {"end", "fin"},
    {"duration", "duración"},
    {"billed duration", "duración facturada"},
    {"direction", "dirección"},
    {"route, trunk or channel", "ruta, troncal o canal"},
    {"disposition", "estado"},
    {"caller", "origen"},
    {"callee", "destino"},
    {"call identifier", "identificador de llamada"},
    {"other party (external number)", "otro extremo (número externo)"},
    {"extension", "extensión"},
}};
const Text kMappingDates = {"&Dates:", "&Fechas:"};
// The first entry means the order is detected from the file, falling back to the language's order;
// the others force a fixed order.
const std::array<Text, 4> kDateOrders = {{
    {"as the file shows (else the language's order)", "según muestre el archivo (si no, el orden del idioma)"},
    {"day/month/year", "día/mes/año"},
    {"month/day/year", "mes/día/año"},
    {"year/month/day", "año/mes/día"},
}};
// The 1 % threshold appears only in this text, so it has to be kept in line with the check that
// triggers the question.
const Text kKeepGoingQuestion = {"More than 1 % of the rows of a file were refused, so its calls were not sized. Size the rows read all the same?",
                                 "Se rechazó más del 1 % de las filas de un archivo, así que sus llamadas no se dimensionaron. ¿Dimensionar igualmente las filas leídas?"};
const Text kKeepGoingYes = {"Size them", "Dimensionar"};
const Text kKeepGoingNo = {"Leave the file out", "Dejar fuera el archivo"};
// Shown when the mapping lacks a start or date, or lacks a way to get the length (duration, billed
// duration or end).
const Text kMappingNeedsStart = {"A start (or a date) and a duration, billed duration or end are needed.",
                                 "Hacen falta un inicio (o una fecha) y una duración, duración facturada o fin."};
// Each language uses its own quotation marks around the role name: curly quotes in English,
// guillemets in Spanish.
const Text kMappingTwice = {"The role \u201c%1\u201d is picked for two columns: pick it for one.",
                             "El papel \u00ab%1\u00bb está elegido para dos columnas: elíjalo para una."};
const Text kRulesTitle = {"Route rules", "Reglas de ruta"};
// The intro and its four example lines are a single text, with lines separated by "\n"; each
// example is field, pattern and route, followed by an explanation.
const Text kRulesIntro = {"One rule a line, tried in order: field, pattern, route. The first rule a call matches gives its route; calls no rule matches keep their own (else the trunk).\n"
                          "route,SIP/carrier*,trunk   a route or channel (\"*\" at the end: by its start)\n"
                          "numbers,2000-2999,internal   both parties in the range\n"
                          "number,3000-3999,wan   the other party in the range\n"
                          "direction,internal,internal   a direction (in, out, internal)",
                          "Una regla por línea, probadas en orden: campo, patrón, ruta. La primera regla que cumple una llamada le da su ruta; las que no cumplen ninguna conservan la suya (si no, la troncal).\n"
                          "ruta,SIP/operador*,troncal   una ruta o canal (\"*\" al final: por su comienzo)\n"
                          "numeros,2000-2999,interna   ambas partes en el rango\n"
                          "numero,3000-3999,wan   la otra parte en el rango\n"
                          "direccion,interna,interna   una dirección (entrante, saliente, interna)"};
const Text kRulesName = {"Route rules, one a line", "Reglas de ruta, una por línea"};
// %1 is the rule's line, %2 the rule, and %3 how many calls it matched.
const Text kRulesHits = {"Line %1: %2 took %3", "Línea %1: %2 tomó %3"};
// Used for a rule that no finished read has checked yet, so it has no count to show.
const Text kRulesNotRead = {"Line %1: %2 (not read yet)", "Línea %1: %2 (aún sin leer)"};
const Text kRulesNoHits = {"No rules: each call keeps the route its row gives, else the trunk.",
                           "Sin reglas: cada llamada conserva la ruta de su fila o, si no, la troncal."};
// %1 is the largest number of rules the editor accepts.
const Text kRulesTooMany = {"At most %1 rules: remove some.", "Como máximo %1 reglas: quite algunas."};
const Text kViewsName = {"What the records say", "Lo que dicen los registros"};
const Text kViewRoutes = {"Busy hours and channels", "Horas cargadas y canales"};
const Text kViewReplay = {"Replay by channel count", "Repetición por número de canales"};
// The third view, which holds the problems list (files left out and rejected rows).
const Text kViewNotes = {"Notes and problems", "Notas y problemas"};
const Text kRulesFile = {"Rules", "Reglas"};
const Text kRulesChecked = {"Rules checked", "Reglas comprobadas"};

// clang-format on

} // namespace CallRecordsTexts
