/*
 * Gives each site field its window caption and its summary line in both label languages, all from
 * one table indexed by the field's id. The helpers below read that table to build a field's
 * filled-in line, its plain name, and the list of role values. The static_assert checks only the
 * table's length, not the order of its rows.
 */
#include "io/SiteFieldTexts.h"

#include "io/SafeTextQt.h"

#include <array>
#include <iterator>

namespace {

// clang-format off
constexpr CSiteFieldTexts kTexts[] = {
    {{"S&ite:", "S&itio:"}, {"Site: %1", "Sitio: %1"}},
    {{"&Notes:", "&Notas:"}, {"Notes: %1", "Notas: %1"}},
    {{"Cust&omer:", "C&liente:"}, {"Customer: %1", "Cliente: %1"}},
    {{"Prepared b&y:", "&Preparado por:"}, {"Prepared by: %1", "Preparado por: %1"}},
    {{"R&eference:", "R&eferencia:"}, {"Reference: %1", "Referencia: %1"}},
    {{"Hub", "Central"}, {"", ""}},
    {{"Breakout at the hub:", "Salida por la central:"}, {"", ""}},
    {{"Contact:", "Contacto:"}, {"Contact: %1", "Contacto: %1"}},
    {{"Contact phone:", "Teléfono de contacto:"}, {"Contact phone: %1", "Teléfono de contacto: %1"}},
};
// clang-format on
static_assert(std::size(kTexts) == kSiteFieldCount, "a text for each of the site's fields");

constexpr CBilingualText kOrEmpty = {" or empty", " o vacío"};

} // namespace

const CSiteFieldTexts& SiteFieldTexts(ESiteField field) {
    // The field's id is used directly as the table's index, so the rows must stay in the ids'
    // order.
    return kTexts[static_cast<size_t>(field)];
}

QString SiteFieldLine(ESiteField field, const std::string& text, ELanguage language) {
    if (text.empty()) {
        return {};
    }
    return QString::fromUtf8(SiteFieldTexts(field).line.In(language))
        .arg(SafeText::Escaped(QString::fromStdString(text)));
}

QString SiteFieldName(ESiteField field, ELanguage language) {
    // For example, "Cust&omer:" becomes "Customer".
    return QString::fromUtf8(SiteFieldTexts(field).caption.In(language)).remove(u'&').remove(u':');
}

QString RoleValues(bool bEmptyToo, ELanguage language) {
    QString values = QLatin1String(RoleName(ESiteRole::Hub)) + QStringLiteral(", ") +
                     QLatin1String(RoleName(ESiteRole::Branch));
    if (bEmptyToo) {
        // The suffix is appended after both role names, so in Spanish the list ends in " o vacío".
        values += QString::fromUtf8(kOrEmpty.In(language));
    }
    return values;
}
