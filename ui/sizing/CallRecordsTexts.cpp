#include "ui/sizing/CallRecordsTexts.h"

namespace CallRecordsTexts {

// clang-format off
const Text kTab = {"Call records", "Re&gistros de llamadas"};
const Text kTabHint = {"Busy hours, the most calls at once and the channels they need, from the phone system's call records.",
                       "Horas cargadas, máximo de llamadas simultáneas y los canales que necesitan, a partir de los registros de llamadas de la centralita."};
const Text kOpen = {"&Open call records...", "&Abrir registros de llamadas..."};
const Text kOpenTitle = {"Open call records", "Abrir registros de llamadas"};
const Text kOpenFilter = {"Call records (*.csv *.txt);;All files (*)",
                          "Registros de llamadas (*.csv *.txt);;Todos los archivos (*)"};
const Text kCancel = {"Cancel", "Cancelar"};
const Text kProgressName = {"Reading call records", "Lectura de registros de llamadas"};
const Text kReading = {"Reading call records...", "Leyendo registros de llamadas..."};
const Text kCancelled = {"Reading cancelled: nothing of it was kept.",
                         "Lectura cancelada: no se conservó nada de ella."};
const Text kNothingRead = {"CSV exports of the phone system, one or several files at once: a header naming start and duration (or end), optionally direction and route.",
                           "Exportaciones CSV de la centralita, uno o varios archivos a la vez: una cabecera con inicio y duración (o fin), y opcionalmente dirección y ruta."};
const Text kNoFileTaken = {"No call records taken: every file was left out.",
                           "No se tomó ningún registro: se descartaron todos los archivos."};
const Text kLeftOut = {"Left out: %1", "Descartado: %1"};
const Text kAllRowsBad = {"Left out: %1: no row is a call; the first: %2",
                          "Descartado: %1: ninguna fila es una llamada; la primera: %2"};
const CCountedText kRejectedMore = {{"... and %1 more row rejected", "... y %1 fila rechazada más"},
                                    {"... and %1 more rows rejected", "... y %1 filas rechazadas más"}};
const Text kNoProblems = {"No file left out, no row rejected.", "Ningún archivo descartado, ninguna fila rechazada."};
const Text kProblemsName = {"Files left out and rows rejected", "Archivos descartados y filas rechazadas"};
const Text kTableName = {"Busy hours and channels by route", "Horas cargadas y canales por ruta"};
const Text kIntoRequirement = {"Into the requirement: %1 and %2.", "A los requisitos: %1 y %2."};
const CCountedText kIntoTrunk = {{"%1 trunk call", "%1 llamada por troncal"},
                                 {"%1 trunk calls", "%1 llamadas por troncal"}};
const CCountedText kIntoWan = {{"%1 WAN call", "%1 por WAN"}, {"%1 WAN calls", "%1 por WAN"}};
const Text kBeyond = {"More calls than the requirement holds (at most %1): not taken.",
                      "Más llamadas de las que admiten los requisitos (como máximo %1): no se toman."};
const Text kUse = {"Use these ca&lls", "Usar estas &llamadas"};
const Text kRead = {"Call records read: %1. %2", "Registros de llamadas leídos: %1. %2"};

// clang-format on

} // namespace CallRecordsTexts
