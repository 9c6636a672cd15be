// The whole sizing as one document: undo restores choices and request together, Open never
// mixes two customers, every end of unsaved work asks first, typed fractions mean what they
// say in both languages, and what the window lets a user type is what a file keeps.
#include "FormDriver.h"
#include "ModalRun.h"
#include "SizingPage.h"

#include "core/RecoveryCopy.h"
#include "io/SizingFile.h"
#include "toolkit/LimitedTextEdit.h"
#include "ui/common/LastFolder.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/SizingWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace MainFormBindings;

namespace {

// Answers each message box with answer and keeps its text and the button that had the focus.
class CPromptWatch {
public:
    explicit CPromptWatch(QMessageBox::StandardButton answer) : m_answer(answer) {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (pBox == nullptr || !pBox->isVisible() || pBox->focusWidget() == nullptr) {
                return;
            }
            texts.push_back(pBox->text());
            focusOnSave.push_back(pBox->focusWidget() == pBox->button(QMessageBox::Save));
            pBox->button(m_answer)->click();
        });
        m_timer.start();
    }
    std::vector<QString> texts;
    std::vector<bool> focusOnSave;

private:
    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
};

constexpr auto Type = &CSizingPage::Type;
constexpr auto TypeAtEnd = &CSizingPage::TypeAtEnd;

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

CSizingFile AcmeDental() {
    CSizingFile file;
    file.nProduct = 4; // Elvar
    file.mix.nIpPhones = 25;
    file.request.requirement.nIpPhones = 25;
    file.request.strSite = "Acme Dental";
    file.language = Labels::kEnglish;
    return file;
}

} // namespace

// The reported sequence: unsaved Ivrel work, Open another customer's file, undo, save. The
// file saved is the opened one untouched; the earlier work was asked about first.
TEST(Document, OpenNeverMixesTwoCustomers) {
    QTemporaryDir dir;
    const QString acme = dir.filePath(QStringLiteral("acme-dental.orvane.json"));
    QString error;
    ASSERT_TRUE(WriteSizingFile(acme, AcmeDental(), &error)) << error.toStdString();
    const QByteArray acmeBytes = Bytes(acme);

    COrvane_CalcDlg dlg;
    CPromptWatch watch(QMessageBox::Discard);
    RunModal(dlg, [&] {
        dlg.PickAsUser(kProductId, 8); // Ivrel
        dlg.PickAsUser(1011, 150);
        CSizingRequest ivrel;
        ivrel.requirement.nIpPhones = 150;
        ivrel.strSite = "Ivrel customer";
        dlg.SetRequest(ivrel);
        ASSERT_TRUE(dlg.MaySaveChanges(true)); // Open's question: Discard
        ASSERT_EQ(watch.texts.size(), 1u);
        EXPECT_TRUE(watch.texts[0].contains(QStringLiteral("Ivrel customer")));
        ASSERT_TRUE(dlg.OpenSizingFile(acme));
        EXPECT_FALSE(dlg.CanUndo());
        QTest::keyClick(&dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 4);
        EXPECT_EQ(dlg.Request().strSite, "Acme Dental");
        EXPECT_FALSE(dlg.isWindowModified());
        ASSERT_TRUE(dlg.SaveSizingFile(dlg.FilePath()));
        dlg.EndDialog(CForm::kCancel);
    });
    EXPECT_EQ(Bytes(acme), acmeBytes);
}

// New (Ctrl+N) after a customer's file: asks about the unsaved work, then a cleared form, a
// new request, no file and no undo back into the customer before; nothing is left to save.
TEST(Document, NewStartsAnEmptySizingAfterAskingAboutUnsavedWork) {
    QTemporaryDir dir;
    const QString acme = dir.filePath(QStringLiteral("acme-dental.orvane.json"));
    QString error;
    ASSERT_TRUE(WriteSizingFile(acme, AcmeDental(), &error)) << error.toStdString();

    COrvane_CalcDlg dlg;
    CPromptWatch watch(QMessageBox::Discard);
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.OpenSizingFile(acme));
        CSizingRequest changed = dlg.Request();
        changed.strNotes = "second floor";
        dlg.SetRequest(changed);
        QTest::keyClick(&dlg, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.FilePath().isEmpty(); }));
        ASSERT_EQ(watch.texts.size(), 1u);
        EXPECT_TRUE(watch.texts[0].contains(QStringLiteral("before starting a new one")));
        // The form cleared as its Clear clears it (the model stays chosen).
        EXPECT_EQ(MixOf(dlg.Model()), CMix{});
        EXPECT_EQ(dlg.Request().strSite, "");
        EXPECT_EQ(dlg.Request().strNotes, "");
        EXPECT_FALSE(dlg.CanUndo());
        EXPECT_FALSE(dlg.isWindowModified());
        dlg.EndDialog(CForm::kCancel);
    });
}

// An undo step holds the whole sizing: a pick and the request typed around it come back
// together, and keystrokes in one field are one step.
TEST(Document, UndoRestoresChoicesAndRequestTogether) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        Type(page.RequirementField(0), QStringLiteral("150"));
        TypeAtEnd(page.Site(), QStringLiteral("Norte"));
        dlg.PickAsUser(kProductId, 8);
        TypeAtEnd(page.Site(), QStringLiteral(" 2"));
        EXPECT_EQ(dlg.Request().strSite, "Norte 2");
        dlg.Undo(); // the site's second edit
        EXPECT_EQ(dlg.Request().strSite, "Norte");
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 8);
        dlg.Undo(); // the pick
        EXPECT_EQ(dlg.Request().strSite, "Norte");
        dlg.Undo(); // the site, typed letter by letter
        EXPECT_EQ(dlg.Request().strSite, "");
        EXPECT_EQ(page.Site()->text(), QString());
        EXPECT_EQ(dlg.Request().requirement.nIpPhones, 150);
        dlg.Undo(); // 1, 15, 150
        EXPECT_EQ(dlg.Request().requirement.nIpPhones, 0);
        EXPECT_EQ(page.RequirementField(0)->value(), 0);
        EXPECT_FALSE(dlg.CanUndo());
        dlg.Redo();
        dlg.Redo();
        dlg.Redo();
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 8);
        EXPECT_EQ(dlg.Request().strSite, "Norte");
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Every way of ending or replacing a sizing asks Save / Discard / Cancel, with the keyboard
// on Save, exactly when work would be lost: never for picks alone (the form ends as it
// always has), always for a typed request or a change since the file.
TEST(Document, EveryEndAsksOnlyWhenWorkWouldBeLost) {
    enum class EState { PicksOnly, TypedRequest, SavedThenChanged, Saved };
    const std::vector<std::pair<const char*, std::function<void(COrvane_CalcDlg&)>>> ways = {
        {"Escape", [](COrvane_CalcDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](COrvane_CalcDlg& d) { d.close(); }},
        {"Close button", [](COrvane_CalcDlg& d) { d.Button(kCloseId)->click(); }},
        {"Enter on a list",
         [](COrvane_CalcDlg& d) {
             drive::List(d, 1011)->setFocus();
             QTest::keyClick(drive::List(d, 1011), Qt::Key_Return);
         }},
        {"Open", [](COrvane_CalcDlg& d) { d.MaySaveChanges(true); }},
    };
    QTemporaryDir dir;
    for (const auto& [name, end] : ways) {
        for (const EState state :
             {EState::PicksOnly, EState::TypedRequest, EState::SavedThenChanged, EState::Saved}) {
            SCOPED_TRACE(std::string(name) + " in state " + std::to_string(int(state)));
            const QString path = dir.filePath(QStringLiteral("s.orvane.json"));
            COrvane_CalcDlg dlg;
            CPromptWatch watch(QMessageBox::Cancel);
            bool bStayed = false;
            RunModal(dlg, [&] {
                dlg.PickAsUser(1011, 3);
                if (state == EState::TypedRequest) {
                    CSizingRequest r;
                    r.strNotes = "call back Monday";
                    dlg.SetRequest(r);
                }
                if (state == EState::SavedThenChanged || state == EState::Saved) {
                    ASSERT_TRUE(dlg.SaveSizingFile(path));
                }
                if (state == EState::SavedThenChanged) {
                    dlg.PickAsUser(1011, 5);
                }
                end(dlg);
                QTest::qWait(5);
                bStayed = dlg.isVisible();
                if (bStayed) {
                    dlg.EndDialog(CForm::kCancel);
                }
            });
            const bool bWork = state == EState::TypedRequest || state == EState::SavedThenChanged;
            EXPECT_EQ(watch.texts.size(), bWork ? 1u : 0u);
            if (bWork) {
                EXPECT_TRUE(watch.focusOnSave[0]);
                EXPECT_TRUE(bStayed); // Cancel keeps the work
            } else if (std::string(name) != "Open") {
                EXPECT_FALSE(bStayed);
            }
        }
    }
}

// Fractions typed with either mark mean the same in both languages and show back in the
// language's own form; what cannot be read is not used.
TEST(Document, TypedDecimalsMeanWhatTheySay) {
    struct Case {
        const char* typed;
        double minutes; // what the field then holds (it held 2 before)
        const char* shownEnglish;
        const char* shownSpanish;
    };
    const Case cases[] = {
        {"0.15", 0.15, "0.15 min", "0,15 min"}, {"0,15", 0.15, "0.15 min", "0,15 min"},
        {"1.000", 1.0, "1.00 min", "1,00 min"}, {"1,5", 1.5, "1.50 min", "1,50 min"},
        {".5", 0.5, "0.50 min", "0,50 min"},    {"abc", 2.0, "2.00 min", "2,00 min"},
    };
    for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            dlg.PickAsUser(kLanguageId, Labels::RowOf(language));
            CSizingWindow* w = CSizingPage::Open(dlg);
            ASSERT_NE(w, nullptr);
            const CSizingPage page(w);
            page.Tabs()->setCurrentIndex(1);
            page.ByCalls()->click();
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.typed) +
                             (language == Labels::kSpanish ? " (es)" : " (en)"));
                page.Minutes()->setValue(2.0);
                Type(page.Minutes(), QString::fromUtf8(c.typed));
                QTest::keyClick(page.Minutes(), Qt::Key_Tab);
                EXPECT_DOUBLE_EQ(dlg.Request().traffic.dMinutesPerCall, c.minutes);
                EXPECT_EQ(page.Minutes()->text(),
                          QString::fromUtf8(language == Labels::kSpanish ? c.shownSpanish
                                                                         : c.shownEnglish));
            }
            // The reported case: 0.15 E per user in Spanish is 0.15, and the trunk needs 8.
            page.ByErlangs()->click();
            ASSERT_TRUE(page.Erlangs()->isEnabled());
            Type(page.Erlangs(), QStringLiteral("0.15"));
            QTest::keyClick(page.Erlangs(), Qt::Key_Tab);
            EXPECT_DOUBLE_EQ(dlg.Request().traffic.dErlangsPerUser, 0.15);
            w->close();
            dlg.EndDialog(CForm::kCancel);
        });
    }
}

// The window takes no more than a file keeps, counted in characters as a reader counts
// them, and a huge paste neither freezes it nor is kept whole.
TEST(Document, TheWindowTakesWhatAFileKeeps) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        QString emoji;
        for (int i = 0; i < 201; ++i) {
            emoji += QString::fromUtf8("\xF0\x9F\x93\x9E"); // one character, two UTF-16 units
        }
        page.Site()->setFocus();
        QApplication::clipboard()->setText(emoji);
        QTest::keyClick(page.Site(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(CLimitedTextEdit::Characters(QString::fromStdString(dlg.Request().strSite)),
                  kSiteMaxChars);
        EXPECT_FALSE(page.Status()->text().isEmpty());

        QElapsedTimer timer;
        timer.start();
        QApplication::clipboard()->setText(QString(1 << 20, u'x')); // one line of 1 MB
        page.Notes()->setFocus();
        QTest::keyClick(page.Notes(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(dlg.Request().strNotes.size(), static_cast<size_t>(kNotesMaxChars));
        EXPECT_LT(timer.elapsed(), 20000); // was minutes

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full.orvane.json"));
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        CSizingFile back;
        CReadProblem problem;
        EXPECT_TRUE(ReadSizingFile(path, &back, &problem))
            << ProblemText(problem, Labels::kEnglish).toStdString();
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Unsaved work has a copy under the user's state directory while it lasts; a save removes
// it; a copy left by another run comes back as unsaved work of its file.
TEST(Document, RecoveryCopyFollowsUnsavedWork) {
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("branch.orvane.json"));
    const QString own =
        QDir(RecoveryCopy::Directory())
            .filePath(
                QStringLiteral("unsaved-%1.orvane.json").arg(QCoreApplication::applicationPid()));
    {
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            dlg.Document().EnableRecovery();
            dlg.PickAsUser(1011, 3);
            dlg.Document().UpdateRecoveryNow();
            EXPECT_FALSE(QDir(RecoveryCopy::Directory()).exists()); // nothing to recover
            CSizingRequest r;
            r.strSite = "Branch";
            dlg.SetRequest(r);
            dlg.Document().UpdateRecoveryNow();
            EXPECT_TRUE(QFile::exists(own));
            ASSERT_TRUE(dlg.SaveSizingFile(path));
            EXPECT_FALSE(QFile::exists(own));
            dlg.PickAsUser(1011, 7);
            dlg.Document().UpdateRecoveryNow();
            ASSERT_TRUE(QFile::exists(own));
            dlg.EndDialog(CForm::kCancel);
        });
    }
    // As a killed run would have left it.
    CSizingFile copy;
    CReadProblem problem;
    ASSERT_TRUE(ReadSizingFile(own, &copy, &problem));
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.RestoreRecoveryCopy(own, path));
        EXPECT_EQ(dlg.Model().m_listIpPhones.GetCurSel(), 7);
        EXPECT_EQ(dlg.Request().strSite, "Branch");
        EXPECT_EQ(dlg.FilePath(), path);
        EXPECT_TRUE(dlg.isWindowModified());
        dlg.Document().DiscardUnsavedWork();
        dlg.EndDialog(CForm::kCancel);
    });
    qunsetenv("XDG_STATE_HOME");
}

// Before any file, dialogs start in the documents folder, or at home where there is none (a
// folder that does not exist would be offered as the file's name).
TEST(Document, DialogsStartInAFolderThatExists) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    if (!LastFolder::Get().startsWith(home.path())) {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        GTEST_SKIP() << "a file was chosen earlier in this process";
    }
    EXPECT_EQ(QDir(LastFolder::Get()), QDir(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(QDir(LastFolder::Get()), QDir(home.filePath(QStringLiteral("Documents"))));
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}
