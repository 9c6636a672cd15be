/*
 * Defines the quote tab's texts that the header declares, each as an English and a Spanish string.
 * Both wordings of a text keep their own "&" access key and the same %1 and %2 places, so one
 * fill-in works for either language.
 */
#include "ui/sizing/QuoteTabTexts.h"

namespace QuoteTabTexts {

// clang-format off
const Text kTab = {"Quote", "Presupuesto"};
const Text kTabHint = {"The bill of materials priced from your price list, with a discount and a tax.",
                       "La lista de materiales con los precios de su lista de precios, con un descuento y un impuesto."};
const Text kLoad = {"&Price list...", "&Lista de precios..."};
const Text kLoadTitle = {"Price list", "Lista de precios"};
const Text kLoadFilter = {"Price lists (*.csv);;All files (*)", "Listas de precios (*.csv);;Todos los archivos (*)"};
const Text kNoList = {"No price list yet: load one to price the bill.",
                      "Aún no hay lista de precios: cargue una para poner precio a la lista de materiales."};
// A counted text holds two bilingual pairs: the first is worded for a single row and the second
// for several, with %1 taking the count.
const CCountedText kListProblems = {
    {"%1 row left out:", "%1 fila omitida:"},
    {"%1 rows left out, the first:", "%1 filas omitidas, la primera:"}};
const Text kDiscount = {"&Discount (%):", "&Descuento (%):"};
const Text kTax = {"Ta&x (%):", "Impues&to (%):"};
const Text kTableName = {"Quote lines", "Líneas del presupuesto"};
const Text kTotalsName = {"Quote totals", "Totales del presupuesto"};
const Text kListFile = {"File: %1", "Archivo: %1"};
const Text kRefresh = {"Re&fresh prices", "Act&ualizar precios"};
// %2 starts on its own line, so the reason reads below the sentence that names the file.
const Text kRefreshFailed = {"The prices were not refreshed from %1; the quote keeps the prices it had.\n%2",
                             "No se actualizaron los precios desde %1; el presupuesto conserva los que tenía.\n%2"};
const CCountedText kRefreshRows = {
    {"%1 row of the list is wrong; the first:", "%1 fila de la lista es errónea; la primera:"},
    {"%1 rows of the list are wrong; the first:", "%1 filas de la lista son erróneas; la primera:"}};
// clang-format on

} // namespace QuoteTabTexts
