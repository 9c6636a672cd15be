#pragma once

#include "io/LabelLanguage.h"

#include "model/Project.h"
#include "report/QuotePages.h"
#include "report/ReportPage.h"

#include <QString>

#include <vector>

class QPrinter;

// The report's pages onto a printer the user has set up, in the report's own margins.
bool PrintReport(QPrinter& printer, const std::vector<CReportPage>& pages, QString* pError);

// A whole project's report (AddProjectReport, with its quote and compare pages as extras asks)
// onto the printer, each page drawn and let go.
bool PrintProjectReport(QPrinter& printer, const CProject& project, ELanguage language,
                        QString* pError, const CReportExtras& extras = {});
