/*
 * Adds Print and Export PDF to the form's system menu, plus a Print shortcut, and carries both out
 * on the sizing document. Both choose the same way: a multi-site project, or one site with a quote
 * or more than one alternative, gets the project report built from the document's current project
 * with its extras; otherwise the document's model and request make a single page. ExportPdf
 * proposes a name and folder, and ExportPdfTo writes the file and reports how it went. All texts
 * follow the document's language.
 */
#include "ui/report/ReportEntries.h"

#include "io/BilingualTextQt.h"
#include "ui/common/ProgressWindow.h"

#include "core/Alternatives.h"
#include "core/ProjectState.h"
#include "report/ProjectReport.h"

#include "core/ProjectSizer.h"
#include "core/SoldConfiguration.h"
#include "core/Verdict.h"
#include "model/RequirementFit.h"

#include "core/SizingDocument.h"
#include "io/LabelLanguage.h"
#include "io/SafeTextQt.h"
#include "report/ReportTexts.h"
#include "report/ReportWriter.h"
#include "toolkit/Form.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SystemMenu.h"
#include "ui/common/FileNameStem.h"
#include "ui/common/LastFolder.h"
#include "ui/report/ReportPrint.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>

// Parented to the form, so it lives as long as the form; the menu entries start without text and
// get it from UpdateTexts at the end.
CReportEntries::CReportEntries(CSizingDocument& document, CForm& form)
    : QObject(&form), m_doc(document), m_form(form) {
    if (CSystemMenu* pSysMenu = m_form.GetSystemMenu()) {
        pSysMenu->AppendSeparator();
        pSysMenu->AppendItem(kPrintCommand, QString());
        pSysMenu->AppendItem(kExportPdfCommand, QString());
    }
    auto* pPrintKey = new QShortcut(QKeySequence::Print, &m_form);
    // Opened once the key has been handled: a modal loop inside the shortcut's dispatch would
    // leave the window's own access keys dead.
    connect(pPrintKey, &QShortcut::activated, this, [this] {
        // The queued call runs Print from the event loop after the shortcut's activation has
        // returned.
        QMetaObject::invokeMethod(
            this, [this] { Print(); }, Qt::QueuedConnection);
    });
    UpdateTexts();
}

ELanguage CReportEntries::Language() const {
    return m_doc.Language();
}

void CReportEntries::UpdateTexts() {
    CSystemMenu* pSysMenu = m_form.GetSystemMenu();
    if (pSysMenu == nullptr) {
        return;
    }
    ELanguage language = Language();
    // The part after the tab is shown as the entry's shortcut.
    pSysMenu->SetItemText(
        kPrintCommand, Tr(ReportTexts::kPrintMenu, language) + QLatin1Char('\t') +
                           QKeySequence(QKeySequence::Print).toString(QKeySequence::PortableText));
    pSysMenu->SetItemText(kExportPdfCommand, Tr(ReportTexts::kExportPdfMenu, language));
}

// The low four bits of nID are masked off before matching; false leaves any other command to the
// caller.
bool CReportEntries::OnCommand(unsigned nID) {
    switch (nID & 0xFFF0) {
    case kPrintCommand:
        Print();
        return true;
    case kExportPdfCommand:
        ExportPdf();
        return true;
    default:
        return false;
    }
}

// More than one site makes a project; a single site does not.
bool CReportEntries::IsProject() const {
    return m_doc.Project().sites.size() > 1;
}

// A single site still takes the project report when it has a quote or more than one alternative.
bool CReportEntries::HasProjectPages() const {
    const CProjectState& state = m_doc.Project();
    return state.quote.has_value() || Alternatives::Count(state) > 1;
}

CReportExtras CReportEntries::Extras() const {
    return ReportExtrasOf(m_doc.ProjectNow(), m_doc.Current(), Language());
}

CReportPage CReportEntries::CurrentPage() const {
    return ReportPageFor(m_doc.Model(), m_doc.Request(), Language());
}

void CReportEntries::Print() {
    ELanguage language = Language();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(ReportPageSize(QLocale::system()));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(Tr(ReportTexts::kReportTitle, language));
    QPrintDialog dialog(&printer, &m_form);
    dialog.setWindowTitle(Tr(ReportTexts::kPrintTitle, language));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QString error;
    // A project prints its pages and every site's; one site its own page, as before.
    const bool bPrinted =
        IsProject() || HasProjectPages()
            ? PrintProjectReport(printer, ProjectState::ProjectOf(m_doc.ProjectNow()), language,
                                 &error, Extras())
            : PrintReport(printer, {CurrentPage()}, &error);
    // Only a failure is shown, naming the printer and the writer's error; a successful print says
    // nothing.
    if (!bPrinted) {
        ShowMessage(&m_form,
                    Tr(ReportTexts::kPrintFailed, language).arg(printer.printerName(), error),
                    MessageIcon::Exclamation);
    }
}

void CReportEntries::ExportPdf() {
    ELanguage language = Language();
    // Named for whom it is, else for the model it sells as its project sizes it (a hub with
    // its branches' breakout), never the form's other model.
    const CSizingRequest& request = m_doc.Request();
    // A project's is named for its customer, as its file is: the project's, else the site's.
    const std::string customer = m_doc.Project().info.strCustomer;
    // Name order: the site unless this is a project, then the project's customer, then the
    // request's customer. For example, a one-site sizing with site S and customer C is named S; in
    // a three-site project it is named after the project's customer when that is set.
    QString what = FileNameStem(QString::fromStdString(!request.strSite.empty() && !IsProject()
                                                           ? request.strSite
                                                       : !customer.empty() ? customer
                                                                           : request.strCustomer));
    if (what.isEmpty()) {
        // With no name, an untouched default request is named after the document's model; any
        // other request after the model its site is sized to sell.
        what = request == CSizingRequest{}
                   ? QString::fromStdString(m_doc.Model().m_strProduct)
                   : Verdict::ModelName(SizeShownSite(request, m_doc.ProjectNow()).sold.nProduct);
    }
    const QString name = Tr(ReportTexts::kDefaultFileName, language).arg(what);
    const QString dir = LastFolder::Get();
    QString path = QFileDialog::getSaveFileName(&m_form, Tr(ReportTexts::kExportTitle, language),
                                                QDir(dir).filePath(name),
                                                Tr(ReportTexts::kPdfFilter, language));
    if (path.isEmpty()) {
        return;
    }
    // A path without a suffix gets .pdf; a path with any suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    ExportPdfTo(path);
}

bool CReportEntries::ExportPdfTo(const QString& path) {
    QString error;
    // A project's report may take seconds: its progress is shown, and it may be stopped.
    CProgressWindow progress(&m_form, Tr(ReportTexts::kWriting, Language()), Language());
    const bool bWritten =
        IsProject() || HasProjectPages()
            ? WriteProjectReport(path, ProjectState::ProjectOf(m_doc.ProjectNow()), Language(),
                                 &error, ReportPageSize(QLocale::system()), progress.Progress(),
                                 Extras())
            : WriteReportPdf(path, {CurrentPage()}, &error);
    // A stop outranks success or failure: the user is only told it stopped, and the folder is not
    // remembered.
    if (progress.Cancelled()) {
        m_doc.Tell(Tr(ReportTexts::kStopped, Language())
                       .arg(SafeText::Escaped(QDir::toNativeSeparators(path))));
        return false;
    }
    // Only a written file updates the folder that the next export dialog opens in.
    if (bWritten) {
        LastFolder::SetFromFile(path);
        m_doc.Tell(Tr(ReportTexts::kExported, Language())
                       .arg(SafeText::Escaped(QDir::toNativeSeparators(path))));
        return true;
    }
    // A failure that was not a stop gets a message box with the escaped path and the writer's
    // error.
    ShowMessage(&m_form,
                Tr(ReportTexts::kWriteFailed, Language())
                    .arg(SafeText::Escaped(QDir::toNativeSeparators(path)), error),
                MessageIcon::Exclamation);
    return false;
}
