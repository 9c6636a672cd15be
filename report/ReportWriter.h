#pragma once

#include "io/LabelLanguage.h"

#include "report/ReportPage.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

// Where report pages go, a sheet at a time, as they are drawn: a PDF file or a printer.
class CReportSheets {
public:
    virtual ~CReportSheets() = default;
    // A new sheet for the caller to draw on: its painter, with the paint area's size in
    // *pArea; nullptr once anything has failed. language: the title's, at the first sheet.
    virtual QPainter* NewSheet(ELanguage language, QSizeF* pArea) = 0;
    // Draws page on a sheet of its own. False once anything has failed.
    virtual bool Add(const CReportPage& page);
    // The sheets started so far.
    virtual int Pages() const = 0;
};

// A PDF of report pages drawn one at a time, as they come: only the page being drawn is held,
// so a report of many sites takes no more memory than one of a few. The file appears whole or
// not at all: it is written beside the target and renamed over it by Commit; until then, and
// after any failure, the file at path stays as it was. Needs a QGuiApplication (fonts), which
// may run on the offscreen platform.
class CReportPdf : public CReportSheets {
public:
    explicit CReportPdf(QString path,
                        const QPageSize& pageSize = ReportPageSize(QLocale::system()));
    ~CReportPdf() override; // without a Commit, nothing is written
    CReportPdf(const CReportPdf&) = delete;
    CReportPdf& operator=(const CReportPdf&) = delete;

    // Draws page on a sheet of its own; the file is started at the first. False once
    // anything has failed (Error says why); later pages are then dropped.
    bool Add(const CReportPage& page) override;
    // A sheet of its own for a page the caller draws (the file is started at the first): its
    // painter, with the paint area's size in *pArea; nullptr once anything has failed. The
    // sheet is checked as the next one starts and at Commit. language: the title's, at the
    // first sheet.
    QPainter* NewSheet(ELanguage language, QSizeF* pArea) override;
    // Ends the file and puts it in place. False, with the reason in *pError, when there is
    // no page or anything failed.
    bool Commit(QString* pError);

    int Pages() const override { return m_nPages; }
    const QString& Error() const { return m_error; }

private:
    struct CState;
    bool Fail(const QString& why);

    QString m_path;
    QPageSize m_pageSize;
    std::unique_ptr<CState> m_pState;
    int m_nPages = 0;
    ELanguage m_language = Labels::kEnglish;
    QString m_error;
};

// Writes pages as a PDF, one sheet each, portrait, in the given paper size, through
// CReportPdf. On failure returns false and says why in *pError (the file is left as it was).
bool WriteReportPdf(const QString& path, const std::vector<CReportPage>& pages, QString* pError,
                    const QPageSize& pageSize = ReportPageSize(QLocale::system()));
