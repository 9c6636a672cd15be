// The messages for a bad input, in the program's two label languages. {what} is "field" in a
// sizing file and "column" in a CSV file; {field}, {value}, {detail} and {limit} come from
// the problem.
#include "io/ReadProblem.h"

#include "io/BilingualText.h"
#include "io/FileName.h"
#include "io/LinkFieldTexts.h"
#include "io/SafeText.h"
#include "io/SiteFieldTexts.h"

#include <QRegularExpression>

#include <array>
#include <cstring>

namespace {

using CText = CBilingualText;

// Pairs a problem kind with its bilingual template. The tables are searched from the start for a
// matching kind, so the order of entries does not matter. In kTexts the search stops at the first
// match; in kSingularTexts it runs on, so a repeated kind there would take its last entry.
struct CProblemText {
    // The key that ProblemDescription compares with CReadProblem::kind.
    EProblem kind;
    // The English and Spanish templates. In(language) picks one of them, and the braced names in
    // it are filled in by ProblemDescription.
    CText text;
};

// clang-format off
constexpr CProblemText kTexts[] = {
    {EProblem::CannotOpen, {"cannot be read: {detail}", "no se puede leer: {detail}"}},
    {EProblem::NotAFile, {"is not a file but {detail}; it was not opened",
                          "no es un archivo sino {detail}; no se abrió"}},
    {EProblem::TooBig, {"is too large (more than {limit} bytes); reading stopped there",
                        "es demasiado grande (más de {limit} bytes); la lectura se detuvo ahí"}},
    {EProblem::NotUtf8, {"{what} \"{field}\": the text is not UTF-8",
                         "{what} \"{field}\": el texto no es UTF-8"}},
    {EProblem::NotJson, {"is not a valid JSON document: {detail}",
                         "no es un documento JSON válido: {detail}"}},
    {EProblem::DuplicateKey, {"is not a valid sizing file: the name \"{field}\" appears twice in one object",
                              "no es un archivo de dimensionamiento válido: el nombre \"{field}\" aparece dos veces en un objeto"}},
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
    {EProblem::SharesOverOne, {"{what}s \"{field}internal_share\" and \"{field}trunk_share\": internal {value} % and trunk {detail} % make {total} %, more than 100 %",
                               "{what}s \"{field}internal_share\" y \"{field}trunk_share\": interno {value} % y troncal {detail} % suman {total} %, más del 100 %"}},
    {EProblem::TextTooLong, {"{what} \"{field}\": longer than {limit} characters",
                             "{what} \"{field}\": más de {limit} caracteres"}},
    {EProblem::NoHeader, {"has no header row", "no tiene fila de encabezado"}},
    {EProblem::UnknownColumn, {"unknown column \"{field}\" (known: {detail})",
                               "columna desconocida \"{field}\" (se conocen: {detail})"}},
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
    {EProblem::RecordTooLong, {"the row is longer than {limit} bytes; it was skipped",
                               "la fila tiene más de {limit} bytes; se omitió"}},
    {EProblem::HeaderTooLong, {"the header row is longer than {limit} bytes: the file cannot be read as sites",
                               "la fila de encabezado tiene más de {limit} bytes: el archivo no se puede leer como sitios"}},
    {EProblem::TooManyCalls, {"{what} \"{field}\": the traffic needs {value} calls, beyond the {limit} the program sizes",
                              "{what} \"{field}\": el tráfico necesita {value} llamadas, más de las {limit} que el programa dimensiona"}},
    {EProblem::NotNumber, {"{what} \"{field}\": {value} is not a number",
                           "{what} \"{field}\": {value} no es un número"}},
    {EProblem::NotWhole, {"{what} \"{field}\": {value} is not a whole number of 0 or more",
                          "{what} \"{field}\": {value} no es un número entero de 0 o más"}},
    {EProblem::TooManyBadRows, {"{value} more bad rows not shown (the first {limit} are)",
                                "{value} filas erróneas más sin mostrar (se muestran las {limit} primeras)"}},
    {EProblem::MissingColumn, {"the header names no column {field}",
                               "el encabezado no nombra ninguna columna {field}"}},
    {EProblem::BadDateTime, {"{what} \"{field}\": {value} is not a date and time (2024-10-07 09:30:00 or 07/10/2024 09:30)",
                             "{what} \"{field}\": {value} no es una fecha y hora (2024-10-07 09:30:00 o 07/10/2024 09:30)"}},
    {EProblem::BadDuration, {"{what} \"{field}\": {value} is not a call's length: {detail}",
                             "{what} \"{field}\": {value} no es la duración de una llamada: {detail}"}},
    {EProblem::UnknownValue, {"{what} \"{field}\": {value} is not one of {detail}",
                              "{what} \"{field}\": {value} no es ninguno de {detail}"}},
    {EProblem::TwoWaysOfTraffic, {"{what} \"{field}\": the traffic is given by \"{detail}\" already; give one of them",
                                  "{what} \"{field}\": el tráfico ya se da por \"{detail}\"; dé solo uno de los dos"}},
    {EProblem::NoRecords, {"has no call records", "no tiene registros de llamadas"}},
    {EProblem::SameCallInFiles, {"its call at {value} is in {detail} too: left out, so that no call counts twice",
                                 "su llamada del {value} ya está en {detail}: se deja fuera para que ninguna llamada cuente dos veces"}},
    {EProblem::RepeatedRows, {"rows that repeat another row of the file (the same identifier, or the same start, duration and route): {value}; they count as calls",
                              "filas que repiten otra fila del archivo (el mismo identificador, o el mismo inicio, duración y ruta): {value}; cuentan como llamadas"}},
    {EProblem::SameIdInFiles, {"its call at {value} has the identifier of a call in {detail}: left out, so that no call counts twice",
                               "su llamada del {value} tiene el identificador de una llamada de {detail}: se deja fuera para que ninguna llamada cuente dos veces"}},
    {EProblem::TooManyRecords, {"would take the calls read past {limit}, the most one reading keeps: left out",
                                "llevaría las llamadas leídas más allá de {limit}, las que como mucho guarda una lectura: se deja fuera"}},
    {EProblem::UnusedColumns, {"columns not used: {value}",
                               "columnas sin usar: {value}"}},
    {EProblem::MappedColumnMissing, {"the header has no column \"{field}\" to read as {detail}; that role is found by its names instead",
                                     "el encabezado no tiene la columna \"{field}\" para leerla como {detail}; ese papel se busca por sus nombres"}},
    {EProblem::RoleInTwoColumns, {"columns \"{field}\" and \"{value}\" both give the {detail}; say which one in the columns' mapping",
                                  "las columnas \"{field}\" y \"{value}\" dan las dos {detail}; indique cuál en la asignación de columnas"}},
    {EProblem::NotAnswered, {"rows of calls not answered, read past: {value}",
                             "filas de llamadas no contestadas, omitidas: {value}"}},
    {EProblem::BadRule, {"{what} \"{field}\": {value}: {detail}",
                         "{what} \"{field}\": {value}: {detail}"}},
    {EProblem::NotFlag, {"{what} \"{field}\": {value} is not 0 or 1",
                         "{what} \"{field}\": {value} no es 0 ni 1"}},
    {EProblem::LinkConflict, {"{what} \"{field}\": {value}: {detail}",
                              "{what} \"{field}\": {value}: {detail}"}},
    {EProblem::LinkWithoutUplink, {"{what} \"{field}\": {value} describes a WAN link, but {detail} is not given",
                                   "{what} \"{field}\": {value} describe un enlace WAN, pero falta {detail}"}},
    {EProblem::SecondHub, {"{what} \"{field}\": {value} would make a second hub; the project's hub is \"{detail}\"",
                           "{what} \"{field}\": {value} crearía una segunda sede central; la del proyecto es \"{detail}\""}},
    {EProblem::BreakoutOnHub, {"{what} \"{field}\": {value}: the hub's calls to the public network are its own trunk calls; a breakout share is a branch's",
                               "{what} \"{field}\": {value}: las llamadas de la sede central a la red pública son sus propias llamadas de troncal; la cuota de salida es de una sucursal"}},
    {EProblem::TwoDigitYears, {"years of two digits are read as 2000 to 2099",
                               "los años de dos cifras se leen como 2000 a 2099"}},
    {EProblem::DateOrderFound, {"dates read as {detail}, as line {value} shows (its date has no other reading)",
                                "fechas leídas como {detail}, como muestra la línea {value} (su fecha no admite otra lectura)"}},
    {EProblem::DateOrderAssumed, {"no date tells day/month from month/day: read as {detail}, the language's order; the date order (--date-order, or the columns' mapping) says otherwise",
                                  "ninguna fecha distingue día/mes de mes/día: se leen como {detail}, el orden del idioma; el orden de las fechas (--date-order, o la asignación de columnas) indica otro"}},
    {EProblem::DateOrderLate, {"dates were read as the language's order until line {value}, whose date is only {detail}; the file cannot be read again: give the date order (--date-order)",
                               "las fechas se leían en el orden del idioma hasta la línea {value}, cuya fecha solo es {detail}; el archivo no se puede volver a leer: indique el orden de las fechas (--date-order)"}},
    {EProblem::WrongDateOrder, {"{what} \"{field}\": {value} is not a date in the file's order, {detail}",
                                "{what} \"{field}\": {value} no es una fecha en el orden del archivo, {detail}"}},
    {EProblem::ExtensionsInternal, {"calls with an empty route between two extensions, taken as internal: {value}",
                                    "llamadas con la ruta vacía entre dos extensiones, tomadas como internas: {value}"}},
    {EProblem::MostlyRefused, {"{value} of {limit} rows refused, more than 1 %: the file is not sized",
                               "{value} de {limit} filas rechazadas, más del 1 %: el archivo no se dimensiona"}},
    {EProblem::BadPriceRow, {"{what} \"{field}\": {value}: {detail}; the row is left out",
                             "{what} \"{field}\": {value}: {detail}; la fila se deja fuera"}},
    {EProblem::DuplicateItem, {"{what} \"{field}\": {value} is listed already on line {limit}; this row is left out",
                               "{what} \"{field}\": {value} ya figura en la línea {limit}; esta fila se deja fuera"}},
    {EProblem::SiteWrongFormat, {"site \"{field}\": its sizing is not an Orvane_Calc sizing (\"format\" is {value})",
                                 "sitio \"{field}\": su dimensionamiento no es de Orvane_Calc (\"format\" es {value})"}},
    {EProblem::SiteNewerVersion, {"site \"{field}\": its sizing was written by a newer Orvane_Calc (version {value}; this one reads version {limit})",
                                  "sitio \"{field}\": su dimensionamiento lo escribió un Orvane_Calc más reciente (versión {value}; este lee la versión {limit})"}},
    {EProblem::SiteIsProject, {"site \"{field}\": its sizing is a whole project; a project's site is one sizing (open that project on its own)",
                               "sitio \"{field}\": su dimensionamiento es un proyecto entero; el sitio de un proyecto es un solo dimensionamiento (abra ese proyecto por separado)"}},
    {EProblem::DuplicateQuoteItem, {"{what} \"{field}\": {value} is priced already in this quote",
                                    "{what} \"{field}\": {value} ya tiene precio en este presupuesto"}},
};

// The messages whose {value} counts a noun, for a count of exactly 1.
constexpr CProblemText kSingularTexts[] = {
    {EProblem::FieldCount, {"the row has {value} field, the header {limit}",
                            "la fila tiene {value} campo y el encabezado {limit}"}},
    {EProblem::TooManyBadRows, {"{value} more bad row not shown (the first {limit} are)",
                                "{value} fila errónea más sin mostrar (se muestran las {limit} primeras)"}},
};

// The details the readers write (in English): type names of WrongType, reasons, what a
// JSON parser met, the common reasons of the system (as the C library says them in English).
constexpr CText kDetails[] = {
    {"a whole number", "un número entero"},
    {"a number", "un número"},
    {"text", "texto"},
    {"a list", "una lista"},
    {"an object", "un objeto"},
    {"true or false", "true o false"},
    {"it ends too early", "termina antes de tiempo"},
    {"the text is not UTF-8", "el texto no es UTF-8"},
    {"expected \",\" or \"}\" after a value", "se esperaba \",\" o \"}\" tras un valor"},
    {"expected \",\" or \"]\" after a value", "se esperaba \",\" o \"]\" tras un valor"},
    {"expected \":\" after a name", "se esperaba \":\" tras un nombre"},
    {"not a value (text needs quotes; true, false, null and numbers do not)",
     "no es un valor (el texto va entre comillas; true, false, null y los números no)"},
    {"a malformed number", "un número mal escrito"},
    {"a malformed escape sequence in a text", "una secuencia de escape mal escrita en un texto"},
    {"a text is not closed", "un texto no se cierra"},
    {"a name is missing after a comma", "falta un nombre tras una coma"},
    {"nested too deeply", "anidado demasiado hondo"},
    {"text after the end of the document", "texto tras el final del documento"},
    {"syntax error", "error de sintaxis"},
    {"a control character inside a text (JSON writes it as \\n, \\t or \\u00XX)",
     "un carácter de control dentro de un texto (JSON lo escribe como \\n, \\t o \\u00XX)"},
    {"a comma before \"}\"", "una coma antes de \"}\""},
    {"a comma before \"]\"", "una coma antes de \"]\""},
    {"a folder", "una carpeta"},
    {"a pipe", "una tubería"},
    {"a device", "un dispositivo"},
    {"a socket", "un socket"},
    {"a special file", "un archivo especial"},
    {"No such file or directory", "No existe el archivo o el directorio"},
    {"Permission denied", "Permiso denegado"},
    {"Too many levels of symbolic links", "Demasiados niveles de enlaces simbólicos"},
    {"Read-only file system", "Sistema de archivos de solo lectura"},
    {"No space left on device", "No queda espacio en el dispositivo"},
    {"Disk quota exceeded", "Se ha excedido la cuota de disco"},
    {"Input/output error", "Error de entrada/salida"},
    {"Is a directory", "Es un directorio"},
    {"File name too long", "Nombre de archivo demasiado largo"},
    {"negative", "es negativa"},
    {"not seconds nor H:MM:SS", "no son segundos ni H:MM:SS"},
    {"over 24 hours", "supera las 24 horas"},
    {"it ends before it starts", "termina antes de empezar"},
    {"minutes and seconds go from 00 to 59", "los minutos y segundos van de 00 a 59"},
    {"it ends after the year 9999", "termina después del año 9999"},
    {"the billed duration is longer than the call", "la duración facturada supera la de la llamada"},
    {"not route, number, numbers or direction", "no es route, number, numbers ni direction"},
    {"not a number nor a range of numbers (2000-2999)", "no es un número ni un intervalo de números (2000-2999)"},
    {"the range's first number is above its last", "el primer número del intervalo supera al último"},
    {"not trunk, wan or internal", "no es trunk, wan ni internal"},
    {"not in, out or internal", "no es in, out ni internal"},
    {"no name to match", "no hay nombre que comparar"},
    {"the start, or the date and time", "el inicio, o la fecha y la hora"},
    {"start", "inicio"},
    {"date", "fecha"},
    {"time", "hora"},
    {"end", "fin"},
    {"duration", "duración"},
    {"billed", "duración facturada"},
    {"direction", "dirección"},
    {"route", "ruta"},
    {"disposition", "estado"},
    {"caller", "origen"},
    {"callee", "destino"},
    {"id", "identificador"},
    {"other party", "otro extremo"},
    {"extension", "extensión"},
    {"day/month", "día/mes"},
    {"month/day", "mes/día"},
    {"year/month/day", "año/mes/día"},
    {"a number longer than 19 digits", "un número de más de 19 cifras"},
    {"no item named", "no nombra ningún artículo"},
    {"no model takes that size (the manual lists every item)",
     "ningún modelo admite ese tamaño (el manual enumera todos los artículos)"},
    {"not a model, licence or memory size of the bill; a line of your own needs \"per\"",
     "no es un modelo, licencia ni tamaño de memoria de la lista de materiales; una línea propia necesita \"per\""},
    {"the bill counts its models, licences and memory; \"per\" is for lines of your own",
     "la lista de materiales cuenta sus modelos, licencias y memoria; \"per\" es para las líneas propias"},
    {"no price given", "no se da ningún precio"},
    {"not a price (12.50, or \"12,50\"; at most two decimals)",
     "no es un precio (12,50 o \"12.50\"; dos decimales como mucho)"},
    {"a price is never negative", "un precio nunca es negativo"},
    {"more than a unit may cost (99999999.99)", "más de lo que puede costar una unidad (99999999,99)"},
    {"not a currency code (three capital letters: EUR)",
     "no es un código de moneda (tres letras mayúsculas: EUR)"},
    {"not the currency the list gave first", "no es la moneda que la lista dio primero"},
    {"an amount of at most two decimals", "un importe de dos decimales como mucho"},
    {"a date (YYYY-MM-DD)", "una fecha (AAAA-MM-DD)"},
    {"a currency code (three capital letters: EUR)",
     "un código de moneda (tres letras mayúsculas: EUR)"},
    {"the bill's items (the manual lists them); a line of your own needs \"per\"",
     "los artículos de la lista de materiales (el manual los enumera); una línea propia necesita \"per\""},
};
// clang-format on

QString Escaped(const QString& text) {
    // Escapes in UTF-8: the QString goes out through toStdString, through SafeText::Escaped, and
    // back through fromStdString.
    return QString::fromStdString(SafeText::Escaped(text.toStdString()));
}

// A name as a message shows it: at most 40 characters, then "…", as values are.
QString CutName(const QString& name) {
    // Counts UTF-16 code units, not characters. For example, a name of 45 units becomes its first
    // 40 followed by "…", and a name of exactly 40 units is shown whole.
    constexpr qsizetype kShown = 40;
    if (name.size() <= kShown) {
        return name;
    }
    // If the 40th unit is the high half of a surrogate pair, cutting there would split the pair,
    // so only 39 units are kept before the "…".
    const qsizetype nShown = name[kShown - 1].isHighSurrogate() ? kShown - 1 : kShown;
    return name.left(nShown) + QChar(0x2026);
}

// A project's site as its place before the field's own path ("sites[12].sizing."), which
// the program writes itself: the name's own 40 characters come after it.
QString CutField(const QString& field) {
    // Compiled once. It matches "sites[N]", "sites[N]." or "sites[N].sizing.", where N is one to
    // nine digits, only at the start of the field. The optional dot also covers a field that is
    // the site's path alone.
    static const QRegularExpression site(QStringLiteral("^sites\\[[0-9]{1,9}\\](\\.sizing)?\\.?"));
    const QRegularExpressionMatch m = site.match(field);
    // capturedLength() with no argument is the length of the whole match. For example,
    // "sites[12].sizing.customer" has a 17-unit prefix, and only "customer" is cut to 40.
    const qsizetype nPlace = m.hasMatch() ? m.capturedLength() : 0;
    // Keeping the prefix whole means a long site index never uses up the 40 units that belong to
    // the name.
    return field.left(nPlace) + CutName(field.mid(nPlace));
}

} // namespace

// Turns a detail the readers wrote in English into the given language, trying three sources in
// order: the link texts, an exact match of a whole entry in kDetails, and the two lists of role
// values. Anything else comes back unchanged, which covers numbers, model names and texts not in
// the tables.
QString TranslatedDetail(const QString& detail, ELanguage language) {
    // A site's link says its own (io/LinkFieldTexts.cpp).
    if (const char* link = LinkDetailIn(detail.toStdString(), language)) {
        // LinkDetailIn returns a null pointer when the detail is not one of a link's own. Because
        // this is tried first, a link text wins over an equal entry in kDetails.
        return QString::fromUtf8(link);
    }
    for (const CText& known : kDetails) {
        // Compares the whole detail string against each entry. A detail with added words, such as
        // "a number longer than 19 digits" against "a number", matches only its own full entry.
        if (detail == QString::fromUtf8(known.english)) {
            return QString::fromUtf8(known.In(language));
        }
    }
    // The role's values, as the site's table names them.
    for (const bool bEmptyToo : {false, true}) {
        // Both forms of the role list are compared in their English spelling, which is what
        // ReadRole passes as the detail of UnknownValue. Each form is then written out again in
        // the target language.
        if (detail == RoleValues(bEmptyToo, Labels::kEnglish)) {
            return RoleValues(bEmptyToo, language);
        }
    }
    // Reasons from a C library that speaks another language, and JSON parser texts not listed in
    // kDetails, reach the message as they are.
    return detail;
}

// In the 'g' format, 12 is the number of significant digits. For example, 0.3 × 100 is
// 30.000000000000004 in double precision and shows as "30", while 0.4000000001 shows as
// "40.00000001".
QString SharePercent(double dShare) {
    // Twelve digits: enough for a sum just beyond 100 % to show it, few enough that 0.3 is 30.
    return QString::number(dShare * 100.0, 'g', 12);
}

// The internal share goes in as {value} and the trunk share as {detail}, both already written as
// percentages. The caller still has to fill in the file, the field and the place. A numeric detail
// matches no table in TranslatedDetail, so it passes through unchanged.
CReadProblem SharesProblem(double dInternal, double dTrunk) {
    CReadProblem problem;
    problem.kind = EProblem::SharesOverOne;
    problem.strValue = SharePercent(dInternal);
    problem.strDetail = SharePercent(dTrunk);
    return problem;
}

// strerror gives the text in the C library's locale, decoded here as local 8-bit. TranslatedDetail
// turns it into Spanish only when it is exactly one of the English reasons in kDetails.
QString SystemReason(int nErrno) {
    return QString::fromLocal8Bit(std::strerror(nErrno));
}

// Shows a value in double quotes, cut to 40 UTF-16 units with a trailing "…" when it is longer.
// ReadSite uses it for the role named in SecondHub.
QString QuotedValue(const QString& value) {
    constexpr qsizetype kShown = 40;
    qsizetype nShown = value.size() > kShown ? kShown : value.size();
    // Not between the halves of a pair.
    if (nShown < value.size() && nShown > 0 && value[nShown - 1].isHighSurrogate()) {
        --nShown;
    }
    // Escaping happens after the cut, so the cut never splits an escape sequence. It also means
    // the quoted text may be longer than 40 units once it is escaped.
    QString shown = Escaped(value.left(nShown));
    if (nShown < value.size()) {
        shown += QChar(0x2026);
    }
    return u'"' + shown + u'"';
}

QString ProblemText(const CReadProblem& problem, ELanguage language) {
    // Where, as compilers say it: FILE:LINE:COLUMN.
    QString place = FileName::Shown(problem.strFile);
    if (problem.nLine > 0) {
        place += u':' + QString::number(problem.nLine);
        if (problem.nColumn > 0) {
            place += u':' + QString::number(problem.nColumn);
        }
    }
    return place + QStringLiteral(": ") + ProblemDescription(problem, language);
}

// Chooses the template for the problem's kind, swaps in the singular one when the count is 1, then
// fills every placeholder in a single pass. A kind with no entry in kTexts leaves the template
// empty, and the result is then an empty string.
QString ProblemDescription(const CReadProblem& problem, ELanguage language) {
    QString text;
    for (const CProblemText& entry : kTexts) {
        if (entry.kind == problem.kind) {
            text = QString::fromUtf8(entry.text.In(language));
            break;
        }
    }
    // Compares the exact text "1", so "01" or "1.0" keep the plural wording. Only the kinds listed
    // in kSingularTexts have a singular form, for example "the row has 1 field, the header 4".
    if (problem.strValue == QLatin1String("1")) {
        for (const CProblemText& entry : kSingularTexts) {
            if (entry.kind == problem.kind) {
                text = QString::fromUtf8(entry.text.In(language));
            }
        }
    }
    // The word comes from bCsv and only Spanish differs. It also builds the plural "{what}s" of
    // SharesOverOne; in Spanish that gives "campos", since share problems come from sizing fields.
    const char* what = problem.bCsv ? (language == Labels::kSpanish ? "columna" : "column")
                                    : (language == Labels::kSpanish ? "campo" : "field");
    // One pass, so that data holding "{value}" stays as it is; the data is escaped (the
    // texts themselves hold no control character).
    // The percentages of shares are the program's own figures: a decimal comma in Spanish.
    auto figure = [&](const QString& s) {
        // Every value that comes from data is escaped before it goes into the message, so control
        // characters in a file's text cannot reach the message's layout.
        QString shown = Escaped(s);
        // Every '.' becomes ','. For example, a Spanish share message shows "30,5 %" where the
        // English one shows "30.5 %". The replacement also applies to {detail} and {total}, which
        // hold the trunk share and the sum for this kind.
        if (problem.kind == EProblem::SharesOverOne && language == Labels::kSpanish) {
            shown.replace(u'.', u',');
        }
        return shown;
    };
    // Six placeholders. The field is cut by CutField and then escaped, the detail is translated
    // before it is escaped, and the limit is a plain integer that never comes from text.
    const std::array<std::pair<QLatin1String, QString>, 6> values = {{
        {QLatin1String("{what}"), QLatin1String(what)},
        {QLatin1String("{field}"), Escaped(CutField(problem.strField))},
        {QLatin1String("{value}"), figure(problem.strValue)},
        {QLatin1String("{detail}"), figure(TranslatedDetail(problem.strDetail, language))},
        // The sum of the two figures shown, so that the message adds up.
        {QLatin1String("{total}"),
         figure(
             QString::number(problem.strValue.toDouble() + problem.strDetail.toDouble(), 'g', 12))},
        {QLatin1String("{limit}"), QString::number(problem.nLimit)},
    }};
    QString out;
    // A single left-to-right scan of the template. Where a placeholder name starts, its value is
    // appended and the scan jumps past the name within the template. Substituted text is therefore
    // never scanned again, and a value such as "{limit}" inside a file appears literally.
    for (qsizetype i = 0; i < text.size();) {
        bool bReplaced = false;
        for (const auto& [name, value] : values) {
            // A QStringView avoids copying the rest of the template at each position. The loop
            // stops at the first placeholder whose name starts here, and the six names never share
            // a prefix.
            if (QStringView(text).mid(i).startsWith(name)) {
                out += value;
                i += name.size();
                bReplaced = true;
                break;
            }
        }
        if (!bReplaced) {
            // Text that is not a placeholder is copied one UTF-16 unit at a time. That is safe for
            // surrogate pairs, because both halves are copied in turn.
            out += text[i++];
        }
    }
    text = out;
    return text;
}
