#pragma once

#include "io/BilingualText.h"

// The texts of the one-page report and of the form's entries that make it. UTF-8.
namespace ReportTexts {

using Text = CBilingualText;

extern const Text kReportTitle;
extern const Text kMemoryAndTraffic;
extern const Text kPageNumber; // %1 the page's number
extern const Text kPrintMenu;  // "&" marks the access key
extern const Text kExportPdfMenu;
extern const Text kPrintTitle;
extern const Text kExportTitle;
extern const Text kPdfFilter;
extern const Text kDefaultFileName; // %1 model
extern const Text kWriteFailed;     // %1 file, %2 why
extern const Text kExported;        // %1 the file
extern const Text kPrintFailed;     // %1 printer, %2 why
extern const Text kNoPages;
extern const Text kPrinterNotReady;
extern const Text kWriting;   // the progress of a long report
extern const Text kStopped;   // %1 the file, left as it was
extern const Text kContinued; // %1 a page's title, over its table's rest on a further sheet

} // namespace ReportTexts
