#pragma once

#include "ui/report/ReportPage.h"

#include <QPageSize>
#include <QString>

#include <vector>

class QPrinter;

// Writes pages as a PDF, one sheet each, portrait, in the given paper size. The file appears
// whole or not at all: it is written beside the target and renamed over it at the end. On
// failure returns false and says why in *pError (the file is left as it was). Needs a
// QGuiApplication (fonts), which may run on the offscreen platform.
bool WriteReportPdf(const QString& path, const std::vector<CReportPage>& pages, QString* pError,
                    const QPageSize& pageSize = ReportPageSize(QLocale::system()));

// The same pages onto a printer the user has set up.
bool PrintReport(QPrinter& printer, const std::vector<CReportPage>& pages, QString* pError);
