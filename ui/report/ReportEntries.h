#pragma once

#include "report/QuotePages.h"
#include "report/ReportPage.h"

#include <QObject>

class CForm;
class CSizingDocument;

// Print… (Ctrl+P) and Export PDF… in the form's window menu: the current sizing on one page,
// in the form's label language. Lives as long as the form, as its child.
class CReportEntries : public QObject {
    Q_OBJECT

public:
    // Commands of the form's window menu (low four bits clear, apart from the others).
    static constexpr unsigned kPrintCommand = 0x0200;
    static constexpr unsigned kExportPdfCommand = 0x0210;

    // form: the window whose menu and keys reach the entries; document: the sizing printed.
    CReportEntries(CSizingDocument& document, CForm& form);

    // Relabels the entries in the form's label language.
    void UpdateTexts();
    // Runs a command of the window menu; false when it is not one of these.
    bool OnCommand(unsigned nID);

    void Print();
    void ExportPdf();
    // Exports to path without asking; a failure is told in a message box naming the file.
    bool ExportPdfTo(const QString& path);

    CReportPage CurrentPage() const;
    // More than one site: the reports are the project's.
    bool IsProject() const;
    // A quote or alternatives to compare: the project's pages carry them, even for one site.
    bool HasProjectPages() const;

private:
    ELanguage Language() const;
    CReportExtras Extras() const;

    CSizingDocument& m_doc;
    CForm& m_form;
};
