#pragma once

#include "io/SiteInput.h"

#include <QString>

#include <vector>

// Writes the one-page report of every site, one page a site, to a PDF at outPath. Needs a
// QGuiApplication (the command line starts one on the offscreen platform). False with
// *pError set when nothing or only part could be written; the file is then not left behind.
bool WriteSiteReports(const QString& outPath, const std::vector<CSiteInput>& sites,
                      QString* pError);
