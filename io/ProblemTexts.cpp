// The messages for a bad input, in the program's two label languages. {what} is "field" in a
// sizing file and "column" in a CSV file; {field}, {value}, {detail} and {limit} come from
// the problem.
#include "io/ReadProblem.h"

#include <array>

namespace {

struct CText {
    const char* english;
    const char* spanish;
    const char* In(int nLanguage) const { return nLanguage == 1 ? spanish : english; }
};

struct CProblemText {
    EProblem kind;
    CText text;
};

// clang-format off
constexpr std::array<CProblemText, 34> kTexts = {{
    {EProblem::CannotOpen, {"cannot be read: {detail}", "no se puede leer: {detail}"}},
    {EProblem::TooBig, {"is too large (more than {limit} bytes); reading stopped there",
                        "es demasiado grande (más de {limit} bytes); la lectura se detuvo ahí"}},
    {EProblem::NotUtf8, {"{what} \"{field}\": the text is not UTF-8",
                         "{what} \"{field}\": el texto no es UTF-8"}},
    {EProblem::NotJson, {"is not a valid JSON document: {detail}",
                         "no es un documento JSON válido: {detail}"}},
    {EProblem::NotAnObject, {"is not a sizing file: the document is not a JSON object",
                             "no es un archivo de dimensionamiento: el documento no es un objeto JSON"}},
    {EProblem::WrongFormat, {"is not an Orvane_Calc sizing file (\"format\" is {value})",
                             "no es un archivo de dimensionamiento de Orvane_Calc (\"format\" es {value})"}},
    {EProblem::NewerVersion, {"was written by a newer Orvane_Calc (file version {value}; this one reads version {limit})",
                              "lo escribió un Orvane_Calc más reciente (versión de archivo {value}; este lee la versión {limit})"}},
    {EProblem::BadVersion, {"field \"version\": {value} is not a version number",
                            "campo \"version\": {value} no es un número de versión"}},
    {EProblem::Missing, {"field \"{field}\" is missing", "falta el campo \"{field}\""}},
    {EProblem::WrongType, {"{what} \"{field}\": {value} is not {detail}",
                           "{what} \"{field}\": {value} no es {detail}"}},
    {EProblem::OutOfRange, {"{what} \"{field}\": {value} is out of range ({detail})",
                            "{what} \"{field}\": {value} está fuera del intervalo ({detail})"}},
    {EProblem::UnknownModel, {"{what} \"{field}\": {value} is not a model ({detail})",
                              "{what} \"{field}\": {value} no es un modelo ({detail})"}},
    {EProblem::UnknownKey, {"{what} \"{field}\": the model has no license of {value} (it takes {detail})",
                            "{what} \"{field}\": el modelo no tiene licencia de {value} (admite {detail})"}},
    {EProblem::UnknownLanguage, {"{what} \"{field}\": {value} is not a label language ({detail})",
                                 "{what} \"{field}\": {value} no es un idioma de las etiquetas ({detail})"}},
    {EProblem::UnknownField, {"unknown field \"{field}\"", "campo desconocido \"{field}\""}},
    {EProblem::BadMemory, {"{what} \"{field}\": {value} is not an external memory size in MB ({detail})",
                           "{what} \"{field}\": {value} no es un tamaño de memoria externa en MB ({detail})"}},
    {EProblem::BadTraffic, {"{what} \"{field}\": more than 1 Erlang per user ({value} E)",
                            "{what} \"{field}\": más de 1 Erlang por usuario ({value} E)"}},
    {EProblem::TextTooLong, {"{what} \"{field}\": longer than {limit} characters",
                             "{what} \"{field}\": más de {limit} caracteres"}},
    {EProblem::NoHeader, {"has no header row", "no tiene fila de encabezado"}},
    {EProblem::UnknownColumn, {"unknown column \"{field}\" (known: {detail})",
                               "columna desconocida \"{field}\" (se conocen: {detail})"}},
    {EProblem::NotCommas, {"the columns are separated by \";\", not by commas: save the sheet as comma-separated CSV",
                           "las columnas están separadas por \";\", no por comas: guarde la hoja como CSV separado por comas"}},
    {EProblem::DuplicateColumn, {"column \"{field}\" appears twice",
                                 "la columna \"{field}\" aparece dos veces"}},
    {EProblem::EmptyColumnName, {"a column of the header has no name",
                                 "una columna del encabezado no tiene nombre"}},
    {EProblem::FieldCount, {"the row has {value} fields, the header {limit}",
                            "la fila tiene {value} campos y el encabezado {limit}"}},
    {EProblem::BadQuoting, {"a quote inside a field that is not quoted, or text after a closing quote",
                            "comillas dentro de un campo sin comillas, o texto tras las comillas de cierre"}},
    {EProblem::Unterminated, {"a quoted field is not closed before the end of the file",
                              "un campo entre comillas no se cierra antes del final del archivo"}},
    {EProblem::RecordTooLong, {"the row is longer than {limit} bytes; reading stopped there",
                               "la fila tiene más de {limit} bytes; la lectura se detuvo ahí"}},
    {EProblem::NotNumber, {"{what} \"{field}\": {value} is not a number",
                           "{what} \"{field}\": {value} no es un número"}},
    {EProblem::NotWhole, {"{what} \"{field}\": {value} is not a whole number of 0 or more",
                          "{what} \"{field}\": {value} no es un número entero de 0 o más"}},
    {EProblem::TooManyBadRows, {"{value} more bad rows not shown (the first {limit} are)",
                                "{value} filas erróneas más sin mostrar (se muestran las {limit} primeras)"}},
    {EProblem::NotFlag, {"{what} \"{field}\": {value} is not 0 or 1",
                         "{what} \"{field}\": {value} no es 0 ni 1"}},
    {EProblem::UnknownName, {"{what} \"{field}\": {value} is not one of {detail}",
                             "{what} \"{field}\": {value} no es ninguno de {detail}"}},
    {EProblem::LinkConflict, {"{what} \"{field}\": {value}: {detail}",
                              "{what} \"{field}\": {value}: {detail}"}},
    {EProblem::LinkWithoutUplink, {"{what} \"{field}\": {value} describes a WAN link, but uplink_kbps is not given",
                                   "{what} \"{field}\": {value} describe un enlace WAN, pero falta uplink_kbps"}},
}};

// The details the readers write (in English): type names of WrongType, reasons.
constexpr std::array<CText, 17> kDetails = {{
    {"a whole number", "un número entero"},
    {"a number", "un número"},
    {"text", "texto"},
    {"an object", "un objeto"},
    {"true or false", "true o false"},
    {"it ends too early", "termina antes de tiempo"},
    {"syntax error", "error de sintaxis"},
    {"no such file", "no existe el archivo"},
    {"it is a folder", "es una carpeta"},
    {"the text is not UTF-8", "el texto no es UTF-8"},
    // A site's link (io/LinkNames.cpp).
    {"10, 20, 30, 40 or 60; iLBC 20, 30 or 60", "10, 20, 30, 40 o 60; iLBC 20, 30 o 60"},
    {"0, 2 or 4", "0, 2 o 4"},
    {"compressed RTP only on ppp, mlppp and frame-relay links",
     "RTP comprimido solo en enlaces ppp, mlppp y frame-relay"},
    {"compressed RTP not inside a tunnel", "RTP comprimido no dentro de un túnel"},
    {"ATM counts whole cells: no l2_bytes", "ATM cuenta celdas enteras: sin l2_bytes"},
    {"NAT-T only with an IPsec tunnel", "NAT-T solo con un túnel IPsec"},
    {"more than 0, at most 100000000", "más de 0, como mucho 100000000"},
}};
// clang-format on

QString Translated(const QString& detail, int nLanguage) {
    for (const CText& known : kDetails) {
        if (detail == QLatin1String(known.english)) {
            return QString::fromUtf8(known.In(nLanguage));
        }
    }
    return detail;
}

} // namespace

QString QuotedValue(const QString& value) {
    constexpr qsizetype kShown = 40;
    QString shown = value.left(kShown);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control) {
            c = u'?';
        }
    }
    if (value.size() > kShown) {
        shown += QChar(0x2026);
    }
    return u'"' + shown + u'"';
}

QString ProblemText(const CReadProblem& problem, int nLanguage) {
    QString text;
    for (const CProblemText& entry : kTexts) {
        if (entry.kind == problem.kind) {
            text = QString::fromUtf8(entry.text.In(nLanguage));
            break;
        }
    }
    const bool bCsv = problem.nLine > 0 && problem.kind != EProblem::NotJson;
    const char* what =
        bCsv ? (nLanguage == 1 ? "columna" : "column") : (nLanguage == 1 ? "campo" : "field");
    text.replace(QLatin1String("{what}"), QLatin1String(what));
    text.replace(QLatin1String("{field}"), problem.strField);
    text.replace(QLatin1String("{value}"), problem.strValue);
    text.replace(QLatin1String("{detail}"), Translated(problem.strDetail, nLanguage));
    text.replace(QLatin1String("{limit}"), QString::number(problem.nLimit));

    // Where, as compilers say it: FILE:LINE:COLUMN.
    QString place = problem.strFile;
    if (problem.nLine > 0) {
        place += u':' + QString::number(problem.nLine);
        if (problem.nColumn > 0) {
            place += u':' + QString::number(problem.nColumn);
        }
    }
    return place + QStringLiteral(": ") + text;
}
