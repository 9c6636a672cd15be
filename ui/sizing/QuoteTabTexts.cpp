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
const CCountedText kListRead = {
    {"Prices from %1, %2 item", "Precios de %1, %2 artículo"},
    {"Prices from %1, %2 items", "Precios de %1, %2 artículos"}};
const CCountedText kListProblems = {
    {"%1 row left out:", "%1 fila omitida:"},
    {"%1 rows left out, the first:", "%1 filas omitidas, la primera:"}};
const Text kDiscount = {"&Discount (%):", "&Descuento (%):"};
const Text kTax = {"Ta&x (%):", "Impues&to (%):"};
const Text kTableName = {"Quote lines", "Líneas del presupuesto"};
const Text kTotalsName = {"Quote totals", "Totales del presupuesto"};
// clang-format on

} // namespace QuoteTabTexts
