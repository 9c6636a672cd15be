/*
 * Defines the calculator's texts as English and Spanish pairs. kUnknowns and kModels are indexed
 * by the EErlangUnknown and ETrafficModel values that CErlangSolver casts its indexes to, so each
 * list must keep its enum's order.
 */
#include "ui/sizing/ErlangSolverTexts.h"

namespace ErlangSolverTexts {

// clang-format off
const Text kTitle = {"Erlang calculator", "Calculadora Erlang"};
const Text kSolveFor = {"Solve for:", "Calcular:"};
const std::array<Text, 3> kUnknowns = {{
    {"channels", "canales"},
    {"traffic", "tráfico"},
    {"grade", "grado de servicio"},
}};
const Text kTraffic = {"Traffic:", "Tráfico:"};
const Text kChannels = {"Channels:", "Canales:"};
const Text kGrade = {"Grade:", "Grado:"};
const Text kModel = {"Model:", "Modelo:"};
const std::array<Text, 4> kModels = {{
    {"Erlang B", "Erlang B"},
    {"Extended Erlang B", "Erlang B extendido"},
    {"Engset", "Engset"},
    {"Poisson", "Poisson"},
}};
const Text kRecall = {"Retrying:", "Reintentan:"};
const Text kUsers = {"Users:", "Usuarios:"};
// ShowUnknown puts this text as a tooltip on the field that shows the answer.
const Text kSolvedHint = {"Worked out from the other two figures.", "Calculado a partir de las otras dos cifras."};
// clang-format on

} // namespace ErlangSolverTexts
