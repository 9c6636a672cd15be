// Why a workbook was not written, in the program's two label languages.
#include "io/WorkbookTexts.h"

#include "io/BilingualText.h"
#include "io/ReadProblem.h"
#include "io/SafeTextQt.h"
#include "io/Workbook.h"

namespace {

// Pairs one problem kind with its text in both label languages; each kind appears once in kTexts,
// and the first match is used.
struct CWorkbookText {
    EWorkbookProblem kind;
    CBilingualText text;
};

// {detail}: the system's reason, what the target is, or the library's words; {limit}: how
// many a sheet holds.
// clang-format off
constexpr CWorkbookText kTexts[] = {
    {EWorkbookProblem::System, {"{detail}", "{detail}"}},
    {EWorkbookProblem::NotAFile, {"it is {detail}, not a regular file",
                                  "es {detail}, no un archivo normal"}},
    {EWorkbookProblem::TooManyRows, {"more rows than a sheet holds ({limit})",
                                     "más filas de las que caben en una hoja ({limit})"}},
    {EWorkbookProblem::TooManyColumns, {"more columns than a sheet holds ({limit})",
                                        "más columnas de las que caben en una hoja ({limit})"}},
    {EWorkbookProblem::Incomplete, {"the file came out incomplete (a write failed)",
                                    "el archivo quedó incompleto (falló una escritura)"}},
    {EWorkbookProblem::TempFiles, {"the spreadsheet's temporary files could not be written: {detail}",
                                   "no se pudieron escribir los archivos temporales de la hoja de cálculo: {detail}"}},
    {EWorkbookProblem::NoMemory, {"not enough memory", "no hay memoria suficiente"}},
    {EWorkbookProblem::Library, {"the spreadsheet library refused it: {detail}",
                                 "la biblioteca de hojas de cálculo lo rechazó: {detail}"}},
    {EWorkbookProblem::NoLibrary, {"the spreadsheet library {detail} could not be loaded (is libxlsxwriter installed?)",
                                   "no se pudo cargar la biblioteca de hojas de cálculo {detail} (¿está instalada libxlsxwriter?)"}},
};
// clang-format on

} // namespace

QString WorkbookProblemText(const CWorkbookProblem& problem, ELanguage language) {
    QString text;
    // A kind not found in the table leaves text empty, and the result is then empty.
    for (const CWorkbookText& entry : kTexts) {
        if (entry.kind == problem.kind) {
            text = QString::fromUtf8(entry.text.In(language));
            break;
        }
    }
    // strDetail carries what the target is for NotAFile and the library's words for Library and
    // NoLibrary.
    QString detail = problem.strDetail;
    // These two kinds carry an errno rather than a detail: the system's reason for it replaces
    // strDetail, so a TempFiles problem ends "could not be written: " followed by that reason.
    if (problem.kind == EWorkbookProblem::System || problem.kind == EWorkbookProblem::TempFiles) {
        detail = SystemReason(problem.nErrno);
    }
    // Only the two size texts hold {limit}: TooManyColumns fills in 16384, giving "more columns
    // than a sheet holds (16384)"; every other kind gets 1048576, which goes unused where the
    // placeholder is absent.
    const int32_t nLimit = problem.kind == EWorkbookProblem::TooManyColumns ? CWorkbook::kMaxColumns
                                                                            : CWorkbook::kMaxRows;
    // One pass each: the detail may hold "{limit}" as text.
    text.replace(QLatin1String("{limit}"), QString::number(nLimit));
    text.replace(QLatin1String("{detail}"), TranslatedDetail(detail, language));
    // The finished line, detail included, is escaped the way SafeText escapes text, so a line
    // break coming from the system or the library stays inside the one line.
    return SafeText::Escaped(text);
}
