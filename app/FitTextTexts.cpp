/*
 * Holds the fixed wordings CFitTextWriter uses, each as an English and a Spanish form, with %1 and
 * %2 slots that the writer fills with QString::arg.
 */
#include "app/FitTextTexts.h"

namespace FitTextTexts {

// clang-format off
const Text kRequirement = {"Requirement: %1", "Requisitos: %1"};
const Text kNothing = {"nothing", "nada"};
const Text kMemory = {"%1 MB of external memory", "%1 MB de memoria externa"};
const Text kModels = {"Models:", "Modelos:"};
// The first pair is worded for a single site and the second for several; the writer picks one
// through For with the site count.
const CCountedText kTotals = {{"Totals (%1 site), by recommended model:",
                               "Totales (%1 sitio), por modelo recomendado:"},
                              {"Totals (%1 sites), by recommended model:",
                               "Totales (%1 sitios), por modelo recomendado:"}};
const Text kTotalModel = {"%1: %2", "%1: %2"};
const Text kTotalNone = {"no model carries it: %1", "ningún modelo lo admite: %1"};
const Text kPercent = {"%1 %", "%1 %"};
const Text kAlternatives = {"Alternatives", "Alternativas"};
const Text kAlternativeSold = {"%1 (sold)", "%1 (vendida)"};
const Text kAlternativeShown = {"%1 (the sites above)", "%1 (los sitios de arriba)"};
const Text kAlternativeBoth = {"%1 (sold; the sites above)", "%1 (vendida; los sitios de arriba)"};
// Written for an alternative that has no sized project.
const Text kAlternativeNotSized = {"not sized: its hub needs more trunk calls than the program sizes",
                                   "sin dimensionar: su central necesita más llamadas de troncal de las que el programa dimensiona"};
// clang-format on

} // namespace FitTextTexts
