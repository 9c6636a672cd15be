/*
 * Defines the compare tab's texts, each as an English string followed by its Spanish one.
 * CompareTab picks the string for the document's language and fills %1, %2 and %3 in through arg.
 */
#include "ui/sizing/CompareTabTexts.h"

namespace CompareTabTexts {

const Text kTab = {"Compare", "Comparar"};
const Text kTabHint = {"Alternatives of the project side by side: each a copy of its sites",
                       "Alternativas del proyecto lado a lado: cada una, una copia de sus sitios"};
const Text kShown = {"Alternative shown:", "Alternativa mostrada:"};
const Text kName = {"Name:", "Nombre:"};
const Text kCopy = {"Copy", "Copiar"};
// %1 is the shown alternative's name; AddCopy cuts the result to the name length limit.
const Text kCopyName = {"%1 (copy)", "%1 (copia)"};
const Text kYears = {"Years:", "Años:"};
const Text kPerYear = {"Growth a year (%):", "Crecimiento anual (%):"};
const Text kGrow = {"Add growth", "Añadir crecimiento"};
const Text kGrowName = {"+%1 years at %2 % a year", "+%1 años al %2 % anual"};
// AddGrowth fills in the growth percent at one decimal, then the shown site's margin before and
// after the new alternative.
const Text kGrowRounded = {"Growth %1 % over each site's own margin: this site's %2 % becomes %3 % "
                           "(rounded up to a whole percent)",
                           "Crecimiento %1 % sobre el margen de cada sitio: el %2 % de este sitio "
                           "pasa a %3 % (redondeado hacia arriba al porcentaje entero)"};
const Text kGrowTooMuch = {"That growth passes the margin's 1000 %: no alternative added.",
                           "Ese crecimiento supera el 1000 % de margen: no se añade alternativa."};
const Text kRemove = {"Remove", "Quitar"};
const Text kSold = {"This alternative is the one sold", "Esta alternativa es la vendida"};
const Text kTableName = {"Alternatives compared", "Alternativas comparadas"};
// Added to the legend only when the quote tab has no price list loaded.
const Text kUnpriced = {"Load a price list on the Quote tab to compare prices.",
                        "Cargue una lista de precios en la pestaña Presupuesto para comparar "
                        "precios."};

} // namespace CompareTabTexts
