#include "app/CallsTextTexts.h"

namespace CallsTextTexts {

// clang-format off
const Text kHeading = {"Call records: %1", "Registros de llamadas: %1"};
const Text kNoneTaken = {"Call records: none taken, every file was left out", "Registros de llamadas: ninguno tomado, se descartaron todos los archivos"};
const Text kFileTaken = {"%1: %2", "%1: %2"};
const Text kFileLeft = {"%1: left out", "%1: descartado"};
const Text kRoute = {"%1: %2", "%1: %2"};
const Text kCell = {"%1: %2", "%1: %2"};
// clang-format on

} // namespace CallsTextTexts
