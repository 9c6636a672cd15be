#pragma once

#include "ui/report/ReportPage.h"

#include <QString>

#include <vector>

class QPrinter;

// The report's pages onto a printer the user has set up, in the report's own margins.
bool PrintReport(QPrinter& printer, const std::vector<CReportPage>& pages, QString* pError);
