/*
 * English and Spanish template pairs for the --calls text report. AppendCallsText picks one by
 * language and fills its %n markers with QString::arg.
 */
#include "app/CallsTextTexts.h"

namespace CallsTextTexts {

// clang-format off
const Text kHeading = {"Call records: %1", "Registros de llamadas: %1"};
const Text kNoneTaken = {"Call records: none taken, every file was left out", "Registros de llamadas: ninguno tomado, se descartaron todos los archivos"};
const Text kFileTaken = {"%1: %2", "%1: %2"};
const Text kFileLeft = {"%1: left out", "%1: descartado"};
const Text kRoute = {"%1: %2", "%1: %2"};
const Text kCell = {"%1: %2", "%1: %2"};
const Text kReplayHeading = {"Replayed on N channels (%1 keep the worst hour within %2):", "Repetidas con N canales (%1 mantienen la peor hora dentro de %2):"};
// %5 (the hour) appears before %3 and %4 in both languages. The caller supplies it last, and arg
// fills placeholders by number.
const Text kReplayRow = {"%1: %2 turned away; worst hour %5: %3 of %4", "%1: %2 rechazadas; peor hora %5: %3 de %4"};
const Text kNotAnswered = {"Calls not answered, read past: %1", "Llamadas no contestadas, omitidas: %1"};
const Text kRulesHeading = {"Route rules:", "Reglas de ruta:"};
// The comma-separated %1,%2,%3 mirrors a field,pattern,route row of the rules CSV.
const Text kRule = {"%1,%2,%3: %4", "%1,%2,%3: %4"};
// clang-format on

} // namespace CallsTextTexts
