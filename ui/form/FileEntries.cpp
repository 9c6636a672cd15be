// Sizing files from the form: Open (Ctrl+O), Save (Ctrl+S) and Save as (Ctrl+Shift+S) in the
// window menu, the file's name in the title, and the question before a changed file's
// sizing is closed away. A form never given a file behaves exactly as without these.
#include "io/BilingualTextQt.h"
#include "ui/form/Orvane_CalcDlg.h"

#include "core/ProjectState.h"
#include "io/ProjectFile.h"

#include "core/RecoveryCopy.h"
#include "core/SizingFileState.h"
#include "io/SafeText.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SystemMenu.h"
#include "ui/common/FileNameStem.h"
#include "ui/common/LastFolder.h"
#include "ui/form/FileTexts.h"
#include "ui/form/MainFormBindings.h"
#include "ui/report/ReportEntries.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

using namespace MainFormBindings;

namespace {

struct CFileEntry {
    unsigned nID;
    const FileTexts::Text* text;
    QKeyCombination key;
};

const CFileEntry kEntries[] = {
    // Fixed keys: the platform's standard "Save as" is empty outside some desktops.
    {COrvane_CalcDlg::kNewCommand, &FileTexts::kNewMenu, Qt::CTRL | Qt::Key_N},
    {COrvane_CalcDlg::kOpenCommand, &FileTexts::kOpenMenu, Qt::CTRL | Qt::Key_O},
    {COrvane_CalcDlg::kSaveCommand, &FileTexts::kSaveMenu, Qt::CTRL | Qt::Key_S},
    {COrvane_CalcDlg::kSaveAsCommand, &FileTexts::kSaveAsMenu, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
};

// Long enough to read a path.
constexpr int kToldMilliseconds = 4000;

QString Pattern() {
    return u'*' + QLatin1String(kSizingFileSuffix);
}

QString NameFilters(ELanguage language) {
    return Tr(FileTexts::kFilterSizings, language).arg(Pattern()) + QStringLiteral(";;") +
           Tr(FileTexts::kFilterAll, language);
}

// A file's name as a message shows it: one line, no control characters.
QString DisplayName(const QString& strPath) {
    return QString::fromStdString(SafeText::Escaped(QFileInfo(strPath).fileName().toStdString()));
}

QString StartFolder(const QString& strFilePath) {
    return strFilePath.isEmpty() ? LastFolder::Get() : QFileInfo(strFilePath).absolutePath();
}

} // namespace

void COrvane_CalcDlg::AddFileEntries() {
    m_strTitle = windowTitle();
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        pSysMenu->AppendSeparator();
        for (const CFileEntry& entry : kEntries) {
            pSysMenu->AppendItem(entry.nID, QString());
        }
    }
    for (const CFileEntry& entry : kEntries) {
        auto* pShortcut = new QShortcut(QKeySequence(entry.key), this);
        // Run once the key has been handled: a modal loop inside the shortcut's dispatch
        // would leave the window's access keys dead (as for the comparison).
        const unsigned nID = entry.nID;
        connect(pShortcut, &QShortcut::activated, this, [this, nID] {
            QMetaObject::invokeMethod(
                this, [this, nID] { OnFileCommand(nID); }, Qt::QueuedConnection);
        });
    }
    // Every pick and Clear may change the sizing against its file: the title follows.
    for (QComboBox* pList : findChildren<QComboBox*>()) {
        connect(pList, &QComboBox::activated, this, [this] { UpdateFileTitle(); });
    }
    if (QPushButton* pClear = Button(kClearId)) {
        connect(pClear, &QPushButton::clicked, this, [this] { UpdateFileTitle(); });
    }
    connect(&m_document, &CSizingDocument::StateChanged, this, [this] { UpdateFileTitle(); });
    // Confirmations (saved, exported) as a brief status on the form, read as a notification.
    connect(&m_document, &CSizingDocument::Told, this,
            [this](const QString& text) { ShowNote(0, text, kToldMilliseconds); });
    connect(&m_document, &CSizingDocument::RequestChanged, this, [this] { UpdateFileTitle(); });
    UpdateFileTexts();
}

void COrvane_CalcDlg::UpdateFileTexts() {
    CSystemMenu* pSysMenu = GetSystemMenu();
    if (pSysMenu == nullptr) {
        return;
    }
    ELanguage language = LabelLanguage();
    for (const CFileEntry& entry : kEntries) {
        // The part after the tab is shown as the entry's shortcut.
        pSysMenu->SetItemText(entry.nID,
                              Tr(*entry.text, language) + u'\t' +
                                  QKeySequence(entry.key).toString(QKeySequence::PortableText));
    }
}

void COrvane_CalcDlg::RunCommand(ECommand command) {
    // Queued: a modal dialog inside a shortcut's or a button's own dispatch leaves the
    // window's access keys dead.
    // The window the command came from (the sizing window, say) gets the keyboard back when
    // the command's dialogs close, not the form they belong to.
    const QPointer<QWidget> from = QApplication::activeWindow();
    QMetaObject::invokeMethod(
        this,
        [this, command, from] {
            switch (command) {
            case ECommand::New:
                OnFileCommand(kNewCommand);
                break;
            case ECommand::Open:
                OnFileCommand(kOpenCommand);
                break;
            case ECommand::Save:
                OnFileCommand(kSaveCommand);
                break;
            case ECommand::SaveAs:
                OnFileCommand(kSaveAsCommand);
                break;
            case ECommand::Print:
                m_pReport->Print();
                break;
            case ECommand::ExportPdf:
                m_pReport->ExportPdf();
                break;
            }
            if (from != nullptr && from != this && from->isVisible()) {
                from->raise();
                from->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

bool COrvane_CalcDlg::OnFileCommand(unsigned nID) {
    switch (nID & 0xFFF0) {
    case kNewCommand:
        NewSizing();
        return true;
    case kOpenCommand:
        OpenWithDialog();
        return true;
    case kSaveCommand:
        if (FilePath().isEmpty()) {
            SaveWithDialog();
        } else {
            SaveSizingFile(FilePath());
        }
        return true;
    case kSaveAsCommand:
        SaveWithDialog();
        return true;
    default:
        return false;
    }
}

void COrvane_CalcDlg::UpdateFileTitle() {
    if (FilePath().isEmpty()) {
        // Without a file the title is the template's; only unsaved work adds the mark.
        const QString title =
            m_document.HasUnsavedWork() ? m_strTitle + QStringLiteral("[*]") : m_strTitle;
        if (windowTitle() != title && !m_strTitle.isEmpty()) {
            setWindowTitle(title);
        }
    } else {
        // "[*]" shows the platform's mark of unsaved changes while the window is modified.
        const QString title =
            m_strTitle + QStringLiteral(" - ") + DisplayName(FilePath()) + QStringLiteral("[*]");
        if (windowTitle() != title) {
            setWindowTitle(title);
        }
    }
    if (const bool bModified = m_document.HasUnsavedWork(); bModified != isWindowModified()) {
        setWindowModified(bModified);
    }
}

bool COrvane_CalcDlg::OpenSizingFile(const QString& strPath) {
    ELanguage language = LabelLanguage();
    CProjectFile project;
    CReadProblem problem;
    if (!ReadProjectFile(strPath, &project, &problem)) {
        problem.strFile = DisplayName(strPath);
        ShowMessage(this, Tr(FileTexts::kNotOpened, language).arg(ProblemText(problem, language)),
                    MessageIcon::Exclamation);
        return false;
    }
    // A project's first site comes to the form, saying who the project is for; a sizing file
    // is a project of one.
    const CProjectState opened = ProjectState::FromFile(project);
    const CSizingFile file = opened.sites[static_cast<size_t>(opened.nCurrent)].file;
    // A new sizing: its picks make no undo step and no note (nothing of the sizing before it
    // is lowered; it is replaced), and there is no undo back into the sizing before it, so
    // no choice of one customer ever comes back under another's request or file.
    std::vector<CNotTaken> notTaken;
    const bool bOuter = BeginAction();
    notTaken = ApplySizing(TargetOf(file));
    m_document.FillRequest(file.request);
    if (bOuter) {
        FinishAction(kProductId, false, false);
    }
    m_document.ResetProject(opened);
    m_document.SetProjectFile(QFileInfo(strPath).absoluteFilePath());
    m_document.StartNewHistory();
    UpdateUndoEntries();
    UpdateFileTitle();
    HideNote();
    m_document.UpdateRecoveryNow();
    if (!notTaken.empty()) {
        // In the language the file brought.
        const ELanguage nShown = LabelLanguage();
        QStringList lines;
        for (const CNotTaken& item : notTaken) {
            QString name;
            if (item.list == &CCapacityModel::m_listExternalMemory) {
                name = Tr(FileTexts::kExternalMemory, nShown);
                lines << Tr(FileTexts::kTakenLine, nShown)
                             .arg(name,
                                  QString::number(ExternalMemoryMB(item.nWanted)) +
                                      QStringLiteral(" MB"),
                                  QString::number(ExternalMemoryMB(item.nTaken)) +
                                      QStringLiteral(" MB"));
                continue;
            }
            for (const NamedBy& named : kAccessibleNames) {
                if (named.control == ControlOf(item.list)) {
                    const auto it = m_strLabels.find(named.label);
                    name = it != m_strLabels.end() ? it->second : QString();
                }
            }
            name.replace(u'\n', u' ');
            lines << Tr(FileTexts::kTakenLine, nShown)
                         .arg(name, QString::number(item.nWanted), QString::number(item.nTaken));
        }
        ShowMessage(
            this, Tr(FileTexts::kPartlyTaken, nShown).arg(DisplayName(strPath), lines.join(u'\n')),
            MessageIcon::Information);
    }
    return true;
}

bool COrvane_CalcDlg::SaveSizingFile(const QString& strPath) {
    QString error;
    // One site is written as a sizing file, as before projects; more as a project.
    if (!WriteProjectFile(strPath, ProjectState::FileOf(m_document.ProjectNow()), &error,
                          LabelLanguage())) {
        ShowMessage(this,
                    Tr(FileTexts::kNotSaved, LabelLanguage()).arg(DisplayName(strPath), error),
                    MessageIcon::Exclamation);
        return false;
    }
    m_document.SetProjectFile(QFileInfo(strPath).absoluteFilePath());
    LastFolder::SetFromFile(strPath);
    UpdateFileTitle();
    m_document.UpdateRecoveryNow();
    m_document.Tell(Tr(FileTexts::kSaved, LabelLanguage())
                        .arg(QString::fromStdString(SafeText::Escaped(
                            QDir::toNativeSeparators(FilePath()).toStdString()))));
    return true;
}

void COrvane_CalcDlg::OpenFileAtStart(const QString& strPath) {
    // Queued: the form's start-up runs first, and a message has a shown form to sit on.
    // The file's folder is where the next dialog (a price list, a report) starts, as after
    // Open....
    QTimer::singleShot(0, this, [this, strPath] {
        if (OpenSizingFile(strPath)) {
            LastFolder::SetFromFile(strPath);
        }
    });
}

void COrvane_CalcDlg::OpenWithDialog() {
    if (!MaySaveChanges(true)) {
        return;
    }
    ELanguage language = LabelLanguage();
    const QString path = QFileDialog::getOpenFileName(
        this, Tr(FileTexts::kOpenTitle, language), StartFolder(FilePath()), NameFilters(language));
    if (!path.isEmpty()) {
        LastFolder::SetFromFile(path);
        OpenSizingFile(path);
    }
}

bool COrvane_CalcDlg::SaveWithDialog() {
    ELanguage language = LabelLanguage();
    QString suggested = FilePath();
    if (suggested.isEmpty()) {
        // The customer's work: named for the customer, else for the site shown.
        const std::string& customer =
            ProjectState::ProjectOf(m_document.ProjectNow()).info.strCustomer;
        QString name = FileNameStem(QString::fromStdString(!customer.empty() ? customer
                                                           : !Request().strCustomer.empty()
                                                               ? Request().strCustomer
                                                               : Request().strSite));
        if (name.isEmpty()) {
            name = Tr(FileTexts::kDefaultName, language);
        }
        suggested = QDir(StartFolder(QString())).filePath(name + QLatin1String(kSizingFileSuffix));
    }
    QString path = QFileDialog::getSaveFileName(this, Tr(FileTexts::kSaveTitle, language),
                                                suggested, NameFilters(language));
    if (path.isEmpty()) {
        return false;
    }
    // A name typed without any suffix gets the one the desktop knows the file by.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1String(kSizingFileSuffix);
    }
    return SaveSizingFile(path);
}

void COrvane_CalcDlg::NewSizing() {
    if (!MaySaveChanges(false, true)) {
        return;
    }
    // The form's own Clear, as no step of the new sizing: nothing of the sizing before it
    // is lowered, it is replaced.
    const bool bOuter = BeginAction();
    m_model.OnClear();
    if (bOuter) {
        FinishAction(kProductId, false, false);
    }
    // The request starts as any new sizing's does: from the cleared form.
    m_document.FillRequest(NewSizingRequest(MixOf(m_model)));
    m_document.SetFile(QString(), CSizingFile{});
    m_document.ResetProject(ProjectState::OneSite(CurrentSizing()));
    m_document.StartNewHistory();
    UpdateUndoEntries();
    UpdateFileTitle();
    HideNote();
    m_document.UpdateRecoveryNow();
}

bool COrvane_CalcDlg::MaySaveChanges(bool bOpening, bool bStartingNew) {
    if (!m_document.HasUnsavedWork()) {
        return true;
    }
    ELanguage language = LabelLanguage();
    QString question;
    if (!FilePath().isEmpty()) {
        question = Tr(bStartingNew ? FileTexts::kAskSaveBeforeNew
                      : bOpening   ? FileTexts::kAskSaveBeforeOpen
                                   : FileTexts::kAskSave,
                      language)
                       .arg(DisplayName(FilePath()));
    } else {
        // The site, else the customer: whose work it is.
        const QString site = QString::fromStdString(SafeText::Escaped(
            !Request().strSite.empty() ? Request().strSite : Request().strCustomer));
        question =
            Tr(bStartingNew ? FileTexts::kAskSaveNewBeforeNew
               : bOpening   ? FileTexts::kAskSaveNewBeforeOpen
                            : FileTexts::kAskSaveNew,
               language)
                .arg(site.isEmpty() ? QString() : Tr(FileTexts::kOfSite, language).arg(site));
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(Tr(FileTexts::kSaveButton, language));
    box.button(QMessageBox::Discard)->setText(Tr(FileTexts::kDiscardButton, language));
    box.button(QMessageBox::Cancel)->setText(Tr(FileTexts::kCancelButton, language));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // The keyboard starts on Save, whatever the style's habit.
    QTimer::singleShot(0, box.button(QMessageBox::Save),
                       [&box] { box.button(QMessageBox::Save)->setFocus(Qt::OtherFocusReason); });
    switch (box.exec()) {
    case QMessageBox::Save:
        return FilePath().isEmpty() ? SaveWithDialog() : SaveSizingFile(FilePath());
    case QMessageBox::Discard:
        m_document.DiscardUnsavedWork();
        return true;
    default:
        return false;
    }
}

bool COrvane_CalcDlg::RestoreRecoveryCopy(const QString& strCopyPath,
                                          const QString& strSourcePath) {
    ELanguage language = LabelLanguage();
    CProjectFile project;
    CReadProblem problem;
    if (!ReadProjectFile(strCopyPath, &project, &problem)) {
        problem.strFile = DisplayName(strCopyPath);
        ShowMessage(this,
                    Tr(FileTexts::kRecoveryNotOpened, language)
                        .arg(ProblemText(problem, language), strCopyPath),
                    MessageIcon::Exclamation);
        return false;
    }
    const CProjectState restored = ProjectState::FromFile(project);
    const CSizingFile file = restored.sites[static_cast<size_t>(restored.nCurrent)].file;
    const bool bOuter = BeginAction();
    ApplySizing(TargetOf(file));
    m_document.FillRequest(file.request);
    if (bOuter) {
        FinishAction(kProductId, false, false);
    }
    m_document.ResetProject(restored);
    // Unsaved work of the file it came from: what that file holds now is what a change is
    // measured against; a file that is gone or unreadable leaves the sizing without one.
    CProjectFile saved;
    CReadProblem ignored;
    if (!strSourcePath.isEmpty() && ReadProjectFile(strSourcePath, &saved, &ignored)) {
        if (saved.sites.size() == 1) {
            m_document.SetFile(strSourcePath, saved.sites.front().file);
        } else {
            // Changes are measured against what the file holds, not the copy, as the window
            // holds it.
            m_document.SetProjectFile(strSourcePath,
                                      ProjectState::FileOf(ProjectState::FromFile(saved)));
        }
    } else {
        m_document.SetFile(QString(), CSizingFile{});
    }
    m_document.StartNewHistory();
    if (FilePath().isEmpty()) {
        // The restored request is the user's work, not a filled-in one.
        m_document.ForgetFilledRequest();
    }
    UpdateUndoEntries();
    UpdateFileTitle();
    m_document.UpdateRecoveryNow();
    return true;
}

void COrvane_CalcDlg::OnOK() {
    if (MaySaveChanges()) {
        CForm::OnOK();
    }
}

void COrvane_CalcDlg::OnCancel() {
    if (MaySaveChanges()) {
        CForm::OnCancel();
    }
}
