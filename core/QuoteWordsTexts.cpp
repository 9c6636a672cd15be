/*
 * The English and Spanish wordings of a priced bill, each a pair that is read by language and then
 * filled in at its %1, %2 … places. Counted texts hold one pair for a count of one and one pair
 * for any other count, so the caller picks the form by the number.
 */
#include "core/QuoteWordsTexts.h"

namespace QuoteWordsTexts {

// clang-format off
const Text kHeading = {"Quote", "Presupuesto"};
const Text kIpPhoneLicence = {"IP phone licence %1", "Licencia de teléfonos IP %1"};
const Text kG729Licence = {"G.729 licence %1", "Licencia G.729 %1"};
const Text kRecordingLicence = {"Recording licence %1", "Licencia de grabación %1"};
const Text kMemory = {"External memory %1 MB", "Memoria externa de %1 MB"};
// Both languages share one pattern here; only what is filled in (the item's name, the quantity and
// the amounts) differs by language.
const Text kLine = {"%1: %2 × %3 = %4", "%1: %2 × %3 = %4"};
const Text kPartNumber = {"%1 (%2)", "%1 (%2)"};
const Text kNoPrice = {"%1: no price in the list", "%1: sin precio en la lista"};
const Text kSubtotal = {"Subtotal: %1", "Subtotal: %1"};
// The minus before %2 is written into the text itself, as a typographic minus sign rather than a
// hyphen.
const Text kDiscount = {"Discount (%1): −%2", "Descuento (%1): −%2"};
const Text kTax = {"Tax (%1): %2", "Impuesto (%1): %2"};
const Text kTotal = {"Total: %1", "Total: %1"};
// Unlike the counted texts that leave the number out of the singular, both forms here hold %1, so
// the count is filled in even when it is one.
const CCountedText kWithout = {
    {"without %1 item", "sin %1 artículo"},
    {"without %1 items", "sin %1 artículos"}};
const CCountedText kNotQuoted = {
    {"Not quoted: %1 site no model carries", "Sin presupuestar: %1 sitio que ningún modelo admite"},
    {"Not quoted: %1 sites no model carries", "Sin presupuestar: %1 sitios que ningún modelo admite"}};
const Text kTooLarge = {"The quote's sums are too large to total.",
                        "Las sumas del presupuesto son demasiado grandes para totalizarlas."};
const CCountedText kListRead = {
    {"Prices from the list of %1, %2 item", "Precios de la lista del %1, %2 artículo"},
    {"Prices from the list of %1, %2 items", "Precios de la lista del %1, %2 artículos"}};
const Text kSummaryTotal = {"Quote total: %1", "Total del presupuesto: %1"};
const Text kSheet = {"Quote", "Presupuesto"};
const Text kItem = {"Item", "Artículo"};
const Text kPartNumberHeading = {"Part number", "Referencia"};
const Text kDescription = {"Description", "Descripción"};
const Text kQuantity = {"Quantity", "Cantidad"};
// %1 follows the word with no space between, so any space before the currency has to come with
// what is filled in.
const Text kUnitPrice = {"Unit price%1", "Precio unitario%1"};
const Text kAmount = {"Amount%1", "Importe%1"};
const Text kSites = {"Sites", "Sitios"};
const Text kNoPriceCell = {"no price in the list", "sin precio en la lista"};
const Text kSubtotalRow = {"Subtotal", "Subtotal"};
// These row headings hold a literal "(%)" and have no place to fill in.
const Text kDiscountRow = {"Discount (%)", "Descuento (%)"};
const Text kTaxRow = {"Tax (%)", "Impuesto (%)"};
const Text kTotalRow = {"Total", "Total"};
// clang-format on

} // namespace QuoteWordsTexts
