/*
 * Holds the report's texts as English and Spanish pairs, picked by language where they are shown.
 * Texts with %1 or %2 get their file, printer, model or reason filled in by the caller. Menu texts
 * mark their access key with "&".
 */
#include "report/ReportTexts.h"

namespace ReportTexts {

// clang-format off
const Text kReportTitle = {"Orvane_Calc sizing report", "Informe de dimensionamiento de Orvane_Calc"};
const Text kMemoryAndTraffic = {"Memory and traffic", "Memoria y tráfico"};
const Text kPageNumber = {"Page %1", "Página %1"};
// Each language puts the "&" before a letter of its own word, so the access key differs between
// English and Spanish.
const Text kPrintMenu = {"&Print...", "Im&primir..."};
const Text kExportPdfMenu = {"&Export PDF...", "&Exportar PDF..."};
const Text kPrintTitle = {"Print the sizing report", "Imprimir el informe de dimensionamiento"};
const Text kExportTitle = {"Export the sizing report as PDF", "Exportar el informe de dimensionamiento como PDF"};
const Text kContinued = {"%1 (continued)", "%1 (continuación)"};
const Text kPdfFilter = {"PDF documents (*.pdf)", "Documentos PDF (*.pdf)"};
const Text kDefaultFileName = {"sizing-%1.pdf", "dimensionamiento-%1.pdf"};
// Two placeholders: %1 is where it was written, %2 the reason in words.
const Text kWriteFailed = {"The report could not be written to %1: %2", "No se pudo escribir el informe en %1: %2"};
const Text kExported = {"Report exported to %1.", "Informe exportado a %1."};
const Text kPrintFailed = {"The report could not be printed on %1: %2", "No se pudo imprimir el informe en %1: %2"};
const Text kNoPages = {"there is no page to write", "no hay ninguna página que escribir"};
const Text kPrinterNotReady = {"the printer could not be started", "no se pudo iniciar la impresora"};
// clang-format on

const Text kWriting = {"Writing the report…", "Escribiendo el informe…"};
// Tells the user that writing stopped before the end and names the file left unchanged.
const Text kStopped = {"The report was not written: stopped. %1 is as it was.",
                       "No se escribió el informe: detenido. %1 queda como estaba."};

} // namespace ReportTexts
