/*
 * Defines the window's bilingual texts, each an English and a Spanish string that Tr picks between
 * for the label language. An & marks the access key and a trailing colon marks a field caption;
 * SpokenName strips both for screen readers. Placeholders %1, %2 and so on are filled by
 * QString::arg in the order the sizing rows pass them, so a template and its caller must agree on
 * their count and order. Arrays indexed by an enum value or a budget number must keep that order.
 */
#include "ui/sizing/SizingTexts.h"

#include <cstddef>

namespace SizingTexts {

// clang-format off
// The button's Spanish is shorter than the menu's: the longer one does not fit its fixed width.
const Text kOpenButton = {"Size and compare mo&dels...", "Comparar mo&delos..."};
const Text kOpenMenu = {"Size and compare mo&dels...", "Dimensionar y comparar mo&delos..."};

const Text kWindowTitle = {"Sizing: which model fits", "Dimensionamiento: qué modelo sirve"};
// The & goes before the access-key letter, and each language picks its own letter.
const Text kRequirementGroup = {"Customer's re&quirement", "Re&quisitos del cliente"};
const Text kRequirementHint = {"Any numbers from 0 to 9999, whatever the model: every edit compares the nine models at once.",
                               "Cualquier número de 0 a 9999, sea cual sea el modelo: cada cambio compara los nueve modelos al instante."};
const Text kFileButton = {"&File", "Arc&hivo"};
const Text kFileNew = {"New", "Nuevo"};
const Text kWayKept = {"The figure is kept as it was: give the minutes a call to convert it.",
                       "La cifra se mantiene: indique los minutos por llamada para convertirla."};
const Text kFileOpen = {"Open...", "Abrir..."};
const Text kFileSave = {"Save", "Guardar"};
const Text kFileSaveAs = {"Save as...", "Guardar como..."};
const Text kFilePrint = {"Print...", "Imprimir..."};
const Text kFileExport = {"Export PDF...", "Exportar PDF..."};
// Field captions end in a colon, which SpokenName drops for screen readers.
const Text kMargin = {"&Growth margin:", "&Margen de crecimiento:"};
const Text kMarginHint = {"Each number grows by this share, rounded up (0 to 1000 %).",
                          "Cada número crece en esta proporción, redondeado hacia arriba (0 a 1000 %)."};
const Text kTakeFormMix = {"&Take the form's mix", "&Tomar la combinación del formulario"};

const Text kTrafficGroup = {"Calls from &busy-hour traffic", "Llamadas a partir del trá&fico"};
const Text kUsers = {"U&sers:", "U&suarios:"};
const Text kUsersHint = {"IP and analog phones of the requirement until you type another number.",
                         "Teléfonos IP y analógicos de los requisitos hasta que escriba otro número."};
const Text kByErlangs = {"&Erlangs per user:", "&Erlangs por usuario:"};
const Text kByCalls = {"C&alls per user \u00d7 minutes:", "Ll&amadas por usuario \u00d7 minutos:"};
const Text kCallsTimesMinutes = {"×", "×"};
const Text kMinutes = {"minutes per call", "minutos por llamada"};
const Text kCallsPerUser = {"busy-hour calls per user", "llamadas por usuario en la hora cargada"};
const Text kTrunkShare = {"On the trun&k:", "&Porcentaje en la troncal:"};
const Text kGrade = {"G&rade of service:", "G&rado de servicio:"};
const Text kGradeHint = {"The share of busy-hour calls allowed to find every channel busy (ITU-T E.520: 1 % for trunks; 0.1 % is usual for AA and voice mail).",
                         "La proporción de llamadas de la hora cargada que pueden encontrar todos los canales ocupados (UIT-T E.520: 1 % para troncales; 0,1 % es habitual para AA y buzón de voz)."};
// Two pairs of offered erlangs and what they lead to, trunk then WAN, followed by the loss.
const Text kOffered = {"Trunk: %1 E \u2192 %2; WAN: %3 E \u2192 %4 (at %5 loss).",
                       "Troncal: %1 E \u2192 %2; WAN: %3 E \u2192 %4 (con %5 de pérdida)."};
// A singular and a plural form of the same count, for a number of calls that may be one.
const CCountedText kOfferedCalls = {{"%1 call", "%1 llamada"}, {"%1 calls", "%1 llamadas"}};
const Text kTrafficInvalid = {"Traffic out of range: at most 1 E (60 minutes) per user in the busy hour, shares of 0 to 100 % that add up to at most 100 %, a grade above 0 and below 100 %.",
                              "Tráfico fuera de rango: como máximo 1 E (60 minutos) por usuario en la hora cargada, proporciones de 0 a 100 % que sumen como máximo 100 %, un grado mayor que 0 y menor que 100 %."};
const Text kUseCalls = {"Use these ca&lls", "Usar estas &llamadas"};
const Text kByOther = {"&Per user:", "P&or usuario:"};
const std::array<Text, 4> kOtherWayNames = {{
    {"busy-hour attempts", "intentos en hora cargada"},
    {"calls a day", "llamadas al día"},
    {"minutes a day", "minutos al día"},
    {"minutes a month", "minutos al mes"},
}};
const Text kOtherWayName = {"what the figure per user counts", "qué cuenta la cifra por usuario"};
const Text kOverWorkingDays = {"over", "en"};
const Text kDaysSuffix = {" days", " días"};
const Text kWorkingDays = {"working days a month", "días laborables al mes"};
const Text kBusyHourFactor = {"Busy &hour's share of a day:", "Parte del día e&n la hora cargada:"};
const Text kBusyHourFactorHint = {"The share of a day's traffic in its busiest hour, for figures per day or month (offices: about 17 %).",
                                  "La parte del tráfico de un día que cae en su hora más cargada, para cifras por día o por mes (oficinas: alrededor del 17 %)."};
const Text kPerUserErlangs = {"= %1 E per user, %2 E in all", "= %1 E por usuario, %2 E en total"};
const Text kInternalShare = {"&Internal calls:", "Llamadas &internas:"};
const Text kInternalHint = {"Calls between the PBX's own users: they need no trunk or WAN channel, and the PBX's max calls do not count them. The trunk and the WAN share the rest.",
                            "Llamadas entre los usuarios de la propia centralita: no necesitan canal troncal ni WAN, y las llamadas máx. de la centralita no las cuentan. Las troncales y la WAN se reparten el resto."};
const Text kWanShare = {"WAN: %1", "WAN: %1"};
const Text kLossModel = {"Loss m&odel:", "Mo&delo de pérdida:"};
const Text kLossModelHint = {"Automatic: Engset where the users are fewer than 10 per channel (a small office), else Erlang B.",
                             "Automático: Engset cuando hay menos de 10 usuarios por canal (una oficina pequeña); si no, Erlang B."};
const std::array<Text, 5> kLossModelNames = {{
    {"Automatic", "Automático"},
    {"Erlang B", "Erlang B"},
    {"Extended Erlang B", "Erlang B extendido"},
    {"Engset", "Engset"},
    {"Poisson", "Poisson"},
}};
const Text kRecall = {"Callers who retr&y:", "&Vuelven a llamar:"};
const Text kRecallHint = {"For Extended Erlang B: the share of blocked callers who try again at once (0 % is Erlang B).",
                          "Para Erlang B extendido: la parte de los llamantes bloqueados que vuelven a llamar enseguida (0 % es Erlang B)."};
const Text kInternalNoChannel = {"Internal: %1 E, no channel, not counted in the max calls.", "Internas: %1 E, sin canal ni cuenta en las llamadas máx."};
const Text kOpenRecords = {"Ope&n call records...", "A&brir registros de llamadas..."};
// Seven placeholders, in the order UsersCarriedText passes them: erlangs per user, trunk channels,
// users on the trunk, the trunk share, max calls, users within those max calls, and the loss
// model's name.
const Text kUsersCarried = {"At %1 E per user, its %2 trunk channels carry the calls of %3 (%4 on the trunk) and its %5 max calls those of %6, by %7.",
                            "Con %1 E por usuario, sus %2 canales troncales cursan las llamadas de %3 (%4 por troncal) y sus %5 llamadas máx. las de %6, con %7."};
// Used instead when the model has a single trunk channel.
const Text kUsersCarriedOneChannel = {"At %1 E per user, its %2 trunk channel carries the calls of %3 (%4 on the trunk) and its %5 max calls those of %6, by %7.",
                                      "Con %1 E por usuario, su %2 canal troncal cursa las llamadas de %3 (%4 por troncal) y sus %5 llamadas máx. las de %6, con %7."};
// The trunk-only form, with five placeholders, used when the outgoing traffic per user is above 1
// E; the model's name moves to %5.
const Text kUsersCarriedTrunk = {"At %1 E per user, its %2 trunk channels carry the calls of %3 (%4 on the trunk), by %5.",
                                 "Con %1 E por usuario, sus %2 canales troncales cursan las llamadas de %3 (%4 por troncal), con %5."};
const Text kUsersCarriedTrunkOneChannel = {"At %1 E per user, its %2 trunk channel carries the calls of %3 (%4 on the trunk), by %5.",
                                           "Con %1 E por usuario, su %2 canal troncal cursa las llamadas de %3 (%4 por troncal), con %5."};
// Picked by UsersCarriedText for exactly one user; the count sits inside the phrase.
const Text kOneUser = {"%1 user", "%1 usuario"};
const Text kManyUsers = {"%1 users", "%1 usuarios"};

const Text kModelsCaption = {"The nine &models", "Los nueve &modelos"};

const Text kVerdictColumn = {"Verdict", "Veredicto"};
// Tooltip and accessible description of the users column.
const Text kMostUsersTip = {"The most users like this site's the model holds with its largest licences, within every budget and the WAN link",
                            "Los usuarios como los de esta sede que el modelo lleva como mucho con sus licencias mayores, dentro de cada límite y del enlace WAN"};
// Appended after a dash to the verdict's tooltip and spoken text. The smallest mark wins when a
// model is both smallest and nearest.
const Text kSmallestMark = {"recommended", "recomendado"};
const Text kNearestMark = {"comes nearest", "el más cercano"};

// Short column headers, indexed by column number minus one, so their order must match the budgets
// of a row.
const std::array<Text, kBudgetCount> kBudgetHeaders = {{
    {"Ext.", "Ext."},
    {"IP lic.", "Lic. IP"},
    {"FXS", "FXS"},
    {"Calls", "Llam."},
    {"Trunk", "Troncal"},
    {"Fax", "FAX"},
    {"AA calls", "Llam. AA"},
    {"VM", "VM"},
    {"Rec.", "Grab."},
    {"G.729", "G.729"},
}};
// Full budget names in the same order. They serve as column tooltips and as the first placeholder
// of a spoken cell.
const std::array<Text, kBudgetCount> kBudgetNames = {{
    {"extension pool", "reserva de extensiones"},
    {"IP phone licence with the key", "licencia de teléfonos IP con la llave"},
    {"FXS ports", "puertos FXS"},
    {"call budget (a call to the AA counts 1.2)", "capacidad de llamadas (una llamada al AA cuenta 1,2)"},
    {"trunk channels", "canales troncales"},
    {"T.38 fax sessions", "sesiones de FAX T.38"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones de VM"},
    {"recording sessions with the key", "sesiones de grabación con la llave"},
    {"G.729 channels, with the key where the model takes one", "canales G.729, con la llave donde el modelo la admite"},
}};
// Indexed by the EBudgetLevel value, so this order must follow that enum's.
const std::array<Text, 3> kLevels = {{
    {"ample", "holgado"},
    {"tight", "justo"},
    {"over", "excedido"},
}};
// Placeholders: budget name, used, allowed or the word for none, percentage and level.
const Text kBudgetCell = {"%1: %2 of %3 (%4 %), %5", "%1: %2 de %3 (%4 %), %5"};
// Appended when the margin changes the budget; %1 is the margin percentage.
const Text kBudgetCellGrown = {"; at +%1 %: %2 of %3 (%4 %), %5", "; con +%1 %: %2 de %3 (%4 %), %5"};
// Replaces the allowed figure in the spoken cell when the budget has nothing allowed and nothing
// used.
const Text kNoCapacity = {"none", "ninguno"};

// One limit in the details: its name, the need and what is allowed. It is joined to the others by
// semicolons.
const Text kLimitLine = {"%1: %2 of %3", "%1: %2 de %3"};
// Appended when the need is above what is allowed.
const Text kLimitOver = {" \u2014 exceeded", " \u2014 excedido"};

const Text kDetailsName = {"Details of the selected model", "Detalles del modelo seleccionado"};
const Text kDetailsVerdict = {"%1: %2.", "%1: %2."};
const Text kDetailsTitle = {"Every limit (needed of allowed):", "Todos los límites (necesario de permitido):"};
// Must end in exactly one period, because SizingDetails chops that last character before appending
// today's keys.
const Text kDetailsKeys = {"Smallest licences: %1.", "Licencias mínimas: %1."};
// Brings its own closing period to replace the chopped one.
const Text kDetailsKeysToday = {" (today %1).", " (hoy %1)."};
// Also ends in a period, since the same chop applies to it when today's keys exist.
const Text kDetailsNoKeys = {"No key needed.", "No necesita llaves."};
// Placeholders: the loss, trunk channels, the erlangs they carry, max calls, and the erlangs those
// max calls carry.
const Text kCarried = {"At %1 loss its %2 trunk channels carry %3 E and its %4 max calls %5 E of busy-hour traffic.",
                       "Con %1 de pérdida sus %2 canales troncales cursan %3 E y sus %4 llamadas máx. %5 E de tráfico en la hora cargada."};
// The same for a model with a single trunk channel.
const Text kCarriedOneChannel = {"At %1 loss its %2 trunk channel carries %3 E and its %4 max calls %5 E of busy-hour traffic.",
                                 "Con %1 de pérdida su %2 canal troncal cursa %3 E y sus %4 llamadas máx. %5 E de tráfico en la hora cargada."};
// Model name and the list of lowered choices, each worded by kLowered and separated by commas.
const Text kLowers = {"Switching the form to %1 now would lower: %2.", "Cambiar ahora el formulario a %1 bajaría: %2."};
const Text kLowersNothing = {"Switching the form to %1 now would lower nothing.", "Cambiar ahora el formulario a %1 no bajaría nada."};
const Text kFormShows = {"The form shows %1 now.", "El formulario muestra ahora %1."};
// Used when the model takes no external memory but memory was asked for; %2 is the memory asked
// for.
const Text kMemoryNotCounted = {"%1 takes no external memory: the %2 asked for do not count.",
                                "%1 no admite memoria externa: los %2 pedidos no cuentan."};
// Choice name, then its value before and after the switch.
const Text kLowered = {"%1 %2 \u2192 %3", "%1 %2 \u2192 %3"};

const Text kUseModel = {"&Use this model", "&Usar este modelo"};
const Text kCopySummary = {"&Copy summary", "&Copiar resumen"};
const Text kClose = {"Close", "Cerrar"};
const Text kTrafficBeyond = {
    "This traffic needs more than %1 calls on one side: beyond what any sizing here carries.",
    "Este tráfico necesita más de %1 llamadas en un lado: más de lo que cabe en cualquier "
    "dimensionamiento."};
const Text kLimitReached = {"Stopped at %1 characters, the most a sizing file keeps here.",
                            "Se detuvo en %1 caracteres, lo máximo que guarda aquí un archivo."};
const Text kCopied = {"Summary copied to the clipboard.", "Resumen copiado al portapapeles."};
const Text kApplied = {"The form now shows %1 with the whole requirement.", "El formulario muestra ahora %1 con todos los requisitos."};
const Text kNotTaken = {"The form shows %1, but its lists could not take: %2.", "El formulario muestra %1, pero sus listas no pudieron tomar: %2."};
// One list that could not take its value: the list, the value asked for and the value it took.
const Text kNotTakenItem = {"%1 %2 (took %3)", "%1 %2 (tomó %3)"};

// The decimal point that Amount and GradeText put into their figures: a point in English, a comma
// in Spanish.
const Text kDecimalPoint = {".", ","};

namespace {


// In the order of EChoice.
const std::array<Text, 12> kChoiceNames = {{
    {"IP phones", "teléfonos IP"},
    {"analog phones", "teléfonos analógicos"},
    {"AA", "AA"},
    {"virtual extensions", "extensiones virtuales"},
    {"trunk calls", "llamadas troncales"},
    {"WAN calls", "llamadas WAN"},
    {"fax sessions", "sesiones de FAX"},
    {"calls to the AA", "llamadas al AA"},
    {"VM sessions", "sesiones de VM"},
    {"recording sessions", "sesiones de grabación"},
    {"IP phones by key", "teléfonos IP con llave"},
    {"recording by key", "grabación con llave"},
}};
// clang-format on

} // namespace

// Indexes kChoiceNames by the EChoice value, so the list must keep that enum's order.
const Text& ChoiceName(EChoice choice) {
    return kChoiceNames[static_cast<size_t>(choice)];
}

} // namespace SizingTexts
