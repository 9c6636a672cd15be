// What the form does for work that could be lost outside its own ends: a recovery copy of
// unsaved work while the program runs, the offer of a copy that a killed run left behind,
// and the question when the desktop session ends.
#include "io/BilingualTextQt.h"
#include "ui/form/Orvane_CalcDlg.h"

#include "io/ProjectFile.h"

#include "core/RecoveryCopy.h"
#include "io/SafeText.h"
#include "ui/form/FileTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>

namespace {

QString OneLine(const QString& text) {
    return QString::fromStdString(SafeText::Escaped(text.toStdString()));
}

} // namespace

void COrvane_CalcDlg::KeepRecoveryCopies() {
    m_document.EnableRecovery();
    if (auto* pApp = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(pApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            m_document.UpdateRecoveryNow();
            if (m_document.HasUnsavedWork() && manager.allowsInteraction()) {
                if (!MaySaveChanges()) {
                    manager.cancel();
                }
                manager.release();
            }
        });
    }
    // Queued: the form's start-up and a file from the command line come first.
    QTimer::singleShot(0, this, [this] { OfferRecoveryCopies(); });
}

void COrvane_CalcDlg::OfferRecoveryCopies() {
    const std::vector<RecoveryCopy::CFound> found = RecoveryCopy::FindLeftBehind();
    if (found.empty()) {
        return;
    }
    // The newest first; the others are offered at the next start.
    const RecoveryCopy::CFound& copy = found.front();
    ELanguage language = LabelLanguage();
    CProjectFile project;
    CReadProblem problem;
    QString of;
    if (!copy.strSourcePath.isEmpty()) {
        of =
            Tr(FileTexts::kOfFile, language).arg(OneLine(QFileInfo(copy.strSourcePath).fileName()));
    } else if (ReadProjectFile(copy.strPath, &project, &problem)) {
        // A project is the customer's; a sizing its site's.
        const std::string& name = project.sites.size() > 1
                                      ? project.info.strCustomer
                                      : project.sites.front().file.request.strSite;
        if (!name.empty()) {
            of = Tr(FileTexts::kOfSite, language)
                     .arg(QString::fromStdString(SafeText::Escaped(name)));
        }
    }
    const QString when = QLocale(language == Labels::kSpanish ? QLocale::Spanish : QLocale::English)
                             .toString(copy.when, QLocale::ShortFormat);
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    Tr(FileTexts::kAskRecover, language).arg(of, when),
                    QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(Tr(FileTexts::kRestoreButton, language));
    box.button(QMessageBox::Discard)->setText(Tr(FileTexts::kDiscardButton, language));
    box.button(QMessageBox::Cancel)->setText(Tr(FileTexts::kLaterButton, language));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        // Work of this run would be replaced: it is asked about first.
        if (MaySaveChanges(true) && RestoreRecoveryCopy(copy.strPath, copy.strSourcePath)) {
            RecoveryCopy::Discard(copy);
        }
        break;
    case QMessageBox::Discard:
        RecoveryCopy::Discard(copy);
        break;
    default:
        break;
    }
}
