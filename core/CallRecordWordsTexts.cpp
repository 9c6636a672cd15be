/*
 * Defines the bilingual texts that CallRecordWords fills in. Each holds an English and a Spanish
 * form, and each count holds a singular and a plural form.
 */
#include "core/CallRecordWordsTexts.h"

namespace CallRecordWordsTexts {

// clang-format off
const CCounted kCalls = {{"1 call", "1 llamada"}, {"%1 calls", "%1 llamadas"}};
const CCounted kDays = {{"1 day", "1 día"}, {"%1 days", "%1 días"}};
const CCounted kFiles = {{"1 file", "1 archivo"}, {"%1 files", "%1 archivos"}};
// Both forms begin with a separator because Summary appends them straight after the summary text.
const CCounted kRejected = {{"; 1 row rejected", "; 1 fila rechazada"}, {"; %1 rows rejected", "; %1 filas rechazadas"}};
const Text kSummary = {"%1 on %2, from %3", "%1 en %2, de %3"};
const Text kFilesOf = {"%1 of %2 files", "%1 de %2 archivos"};
// Ordered by route index, because RouteName indexes this array directly; the last entry is the
// all-calls route.
const std::array<Text, 4> kRoutes = {{
    {"Trunk", "Troncal"},
    {"WAN", "WAN"},
    {"Internal", "Internas"},
    {"All calls", "Todas las llamadas"},
}};
const Text kConsistentColumn = {"Time-consistent busy hour", "Hora cargada consistente"};
const Text kBusiestColumn = {"Busiest hour", "Hora más cargada"};
const Text kPeakColumn = {"Most calls at once (measured)", "Máximo simultáneo (medido)"};
const Text kChannelsColumn = {"Channels at %1 loss (modelled)", "Canales al %1 de pérdida (modelo)"};
const Text kNoCalls = {"no calls", "sin llamadas"};
const Text kConsistentCell = {"%1:00\u2013%2:00, %3 E on average", "%1:00\u2013%2:00, %3 E de media"};
const Text kBusiestCell = {"%1, %2 E", "%1, %2 E"};
const Text kPeakCell = {"%1, first at %2", "%1, la primera vez el %2"};
const Text kNoneAtOnce = {"none: no call lasts any time", "ninguna: ninguna llamada dura nada"};
const Text kChannelsCell = {"%1 by %2", "%1 con %2"};
const Text kPercent = {"%1 %", "%1 %"};
// Replaces the point in the grade's number, so Spanish headings show a decimal comma.
const Text kDecimalPoint = {".", ","};
// clang-format on

} // namespace CallRecordWordsTexts
