#pragma once

#include "io/LabelLanguage.h"

#include "core/Progress.h"
#include "core/ProjectContent.h"
#include "model/Project.h"
#include "report/QuotePages.h"
#include "report/ReportPage.h"
#include "report/SheetFlow.h"

#include <QDate>
#include <QPageSize>
#include <QString>

class CReportSheets;

// A project's first pages, drawn as its rows come: who it is for and its overview, the sites
// table a row at a time (carried on to further sheets, under its headers again, as it grows),
// then the totals and the hub's pooled figures. Only the sheet being drawn is held, so the
// table of any number of sites takes the memory of one sheet.
class CProjectPages {
public:
    // frame: ProjectFrame's (no rows, totals or hub lines).
    CProjectPages(CReportSheets& sheets, CProjectContent frame, ELanguage language,
                  QDate date = QDate::currentDate());
    ~CProjectPages();
    CProjectPages(const CProjectPages&) = delete;
    CProjectPages& operator=(const CProjectPages&) = delete;

    // One site's row; the first sheet is started at the first. False once the PDF has failed.
    bool Row(const CProjectRow& row);
    // The totals and the hub's lines (none without a hub) after the table; ends the last sheet.
    bool End(const QStringList& totals, const QStringList& hub);

private:
    bool Start();
    bool Star();
    bool Section(const QString& title, const QStringList& lines);

    CSheetFlow m_flow;
    CProjectContent m_frame;
    ELanguage m_language;
    bool m_bStarted = false;
};

// The report of a whole project, as the window holds it: the project's pages (ProjectContent),
// its quote page where extras has a quote (priced from the same sizing as the table's rows)
// and its compare page where extras has two alternatives or more, then one page per site in
// the project's order (a hub's on its pooled figures, its trunk calls with the breakout), all
// in language, each drawn and let go. False once the sheets have failed, or once progress
// has asked to stop (a step a site's row, a step the quote and compare pages, a step a site's
// page).
bool AddProjectReport(CReportSheets& sheets, const CProject& project, ELanguage language,
                      const CProgress& progress = {}, const CReportExtras& extras = {});

// AddProjectReport as a PDF, written as CReportPdf writes: the file appears whole or not at
// all; on failure false with the reason in *pError. Stopped by progress, it writes nothing
// and leaves the file at pdfPath as it was. Needs a QGuiApplication.
bool WriteProjectReport(const QString& pdfPath, const CProject& project, ELanguage language,
                        QString* pError,
                        const QPageSize& pageSize = ReportPageSize(QLocale::system()),
                        const CProgress& progress = {}, const CReportExtras& extras = {});
