// Sizing files from the form: Open (Ctrl+O), Save (Ctrl+S) and Save as (Ctrl+Shift+S) in the
// window menu, the file's name in the title, and the question before a changed file's
// sizing is closed away. A form never given a file behaves exactly as without these.
#include "ui/form/Orvane_CalcDlg.h"

#include "toolkit/MessageBox.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/FileTexts.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/SizingFileState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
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
    {COrvane_CalcDlg::kOpenCommand, &FileTexts::kOpenMenu, Qt::CTRL | Qt::Key_O},
    {COrvane_CalcDlg::kSaveCommand, &FileTexts::kSaveMenu, Qt::CTRL | Qt::Key_S},
    {COrvane_CalcDlg::kSaveAsCommand, &FileTexts::kSaveAsMenu, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
};

QString Tr(const FileTexts::Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

QString Pattern() {
    return u'*' + QLatin1String(kSizingFileSuffix);
}

QString NameFilters(int nLanguage) {
    return Tr(FileTexts::kFilterSizings, nLanguage).arg(Pattern()) + QStringLiteral(";;") +
           Tr(FileTexts::kFilterAll, nLanguage);
}

QString DisplayName(const QString& strPath) {
    return QFileInfo(strPath).fileName();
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
    connect(this, &COrvane_CalcDlg::RequestChanged, this, [this] { UpdateFileTitle(); });
    UpdateFileTexts();
}

void COrvane_CalcDlg::UpdateFileTexts() {
    CSystemMenu* pSysMenu = GetSystemMenu();
    if (pSysMenu == nullptr) {
        return;
    }
    const int nLanguage = LabelLanguage();
    for (const CFileEntry& entry : kEntries) {
        // The part after the tab is shown as the entry's shortcut.
        pSysMenu->SetItemText(entry.nID,
                              Tr(*entry.text, nLanguage) + u'\t' +
                                  QKeySequence(entry.key).toString(QKeySequence::NativeText));
    }
}

bool COrvane_CalcDlg::OnFileCommand(unsigned nID) {
    switch (nID & 0xFFF0) {
    case kOpenCommand:
        OpenWithDialog();
        return true;
    case kSaveCommand:
        if (m_strFilePath.isEmpty()) {
            SaveWithDialog();
        } else {
            SaveSizingFile(m_strFilePath);
        }
        return true;
    case kSaveAsCommand:
        SaveWithDialog();
        return true;
    default:
        return false;
    }
}

CSizingFile COrvane_CalcDlg::CurrentSizing() const {
    return SizingFileOf(m_model, m_request);
}

bool COrvane_CalcDlg::IsModifiedSinceFile() const {
    return !m_strFilePath.isEmpty() && CurrentSizing() != m_fileState;
}

void COrvane_CalcDlg::UpdateFileTitle() {
    if (m_strFilePath.isEmpty()) {
        return;
    }
    // "[*]" shows the platform's mark of unsaved changes while the window is modified.
    const QString title =
        m_strTitle + QStringLiteral(" - ") + DisplayName(m_strFilePath) + QStringLiteral("[*]");
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    if (const bool bModified = IsModifiedSinceFile(); bModified != isWindowModified()) {
        setWindowModified(bModified);
    }
}

bool COrvane_CalcDlg::OpenSizingFile(const QString& strPath) {
    const int nLanguage = LabelLanguage();
    CSizingFile file;
    CReadProblem problem;
    if (!ReadSizingFile(strPath, &file, &problem)) {
        problem.strFile = DisplayName(strPath);
        ShowMessage(this, Tr(FileTexts::kNotOpened, nLanguage).arg(ProblemText(problem, nLanguage)),
                    MessageIcon::Exclamation);
        return false;
    }
    SetRequest(file.request);
    // One undo step, and one note of what the file's picks lowered, on the product list.
    std::vector<CNotTaken> notTaken;
    RunAsOneAction(kProductId, [&] { notTaken = ApplySizing(TargetOf(file)); });
    m_strFilePath = QFileInfo(strPath).absoluteFilePath();
    // What the form holds now is what a save would write: a change is measured from here.
    m_fileState = CurrentSizing();
    UpdateFileTitle();
    if (!notTaken.empty()) {
        // In the language the file brought.
        const int nShown = LabelLanguage();
        QStringList lines;
        for (const CNotTaken& item : notTaken) {
            QString name;
            if (item.nControlId == kExternalMemoryId) {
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
                if (named.control == item.nControlId) {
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
    const CSizingFile file = CurrentSizing();
    QString error;
    if (!WriteSizingFile(strPath, file, &error)) {
        ShowMessage(this,
                    Tr(FileTexts::kNotSaved, LabelLanguage()).arg(DisplayName(strPath), error),
                    MessageIcon::Exclamation);
        return false;
    }
    m_strFilePath = QFileInfo(strPath).absoluteFilePath();
    m_fileState = file;
    UpdateFileTitle();
    return true;
}

void COrvane_CalcDlg::OpenFileAtStart(const QString& strPath) {
    // Queued: the form's start-up runs first, and a message has a shown form to sit on.
    QTimer::singleShot(0, this, [this, strPath] { OpenSizingFile(strPath); });
}

void COrvane_CalcDlg::OpenWithDialog() {
    if (!MaySaveChanges(true)) {
        return;
    }
    const int nLanguage = LabelLanguage();
    const QString dir = m_strFilePath.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : QFileInfo(m_strFilePath).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, Tr(FileTexts::kOpenTitle, nLanguage),
                                                      dir, NameFilters(nLanguage));
    if (!path.isEmpty()) {
        OpenSizingFile(path);
    }
}

bool COrvane_CalcDlg::SaveWithDialog() {
    const int nLanguage = LabelLanguage();
    QString suggested = m_strFilePath;
    if (suggested.isEmpty()) {
        QString name = QString::fromStdString(m_request.strSite).trimmed();
        name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")),
                     QStringLiteral("_"));
        if (name.isEmpty()) {
            name = Tr(FileTexts::kDefaultName, nLanguage);
        }
        suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .filePath(name + QLatin1String(kSizingFileSuffix));
    }
    QString path = QFileDialog::getSaveFileName(this, Tr(FileTexts::kSaveTitle, nLanguage),
                                                suggested, NameFilters(nLanguage));
    if (path.isEmpty()) {
        return false;
    }
    // A name typed without any suffix gets the one the desktop knows the file by.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1String(kSizingFileSuffix);
    }
    return SaveSizingFile(path);
}

bool COrvane_CalcDlg::MaySaveChanges(bool bOpening) {
    if (!IsModifiedSinceFile()) {
        return true;
    }
    const int nLanguage = LabelLanguage();
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    Tr(bOpening ? FileTexts::kAskSaveBeforeOpen : FileTexts::kAskSave, nLanguage)
                        .arg(DisplayName(m_strFilePath)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(Tr(FileTexts::kSaveButton, nLanguage));
    box.button(QMessageBox::Discard)->setText(Tr(FileTexts::kDiscardButton, nLanguage));
    box.button(QMessageBox::Cancel)->setText(Tr(FileTexts::kCancelButton, nLanguage));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveSizingFile(m_strFilePath);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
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
