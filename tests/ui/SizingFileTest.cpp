#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "io/SizingFile.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace MainFormBindings;

namespace {

// Answers every message box that opens, with the button of role, and keeps what each said.
class CMessageWatch {
public:
    explicit CMessageWatch(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer) {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (pBox == nullptr || !pBox->isVisible()) {
                return;
            }
            texts.push_back(pBox->text());
            QAbstractButton* pButton = pBox->button(m_answer);
            (pButton != nullptr ? pButton : pBox->button(QMessageBox::Ok))->click();
        });
        m_timer.start();
    }
    void Answer(QMessageBox::StandardButton answer) { m_answer = answer; }
    std::vector<QString> texts;

private:
    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
};

void RandomPicks(COrvane_CalcDlg& dlg, std::mt19937_64& rng, int nPicks) {
    for (int i = 0; i < nPicks; ++i) {
        const ListBinding& binding = kLists[rng() % kLists.size()];
        QComboBox* combo = drive::List(dlg, binding.id);
        if (combo->isEnabled()) {
            // Mostly low rows: high ones are clamped away by the picks after them.
            const int nRow = static_cast<int>(rng() % static_cast<uint64_t>(combo->count()));
            dlg.PickAsUser(binding.id, rng() % 2 == 0 ? nRow : nRow / 4);
        }
    }
}

CSizingRequest RandomRequest(std::mt19937_64& rng) {
    CSizingRequest request;
    request.requirement.nIpPhones = static_cast<int32_t>(rng() % 500);
    request.requirement.nTrunkCalls = static_cast<int32_t>(rng() % 40);
    request.nMarginPercent = static_cast<int32_t>(rng() % 60);
    request.traffic.nUsers = static_cast<int32_t>(rng() % 300);
    request.traffic.dErlangsPerUser = 0.15;
    request.traffic.dTrunkShare = 0.7;
    request.strSite = "Sucursal " + std::to_string(rng() % 100);
    request.strNotes = rng() % 2 == 0 ? "" : "notas: añadir 10 teléfonos";
    return request;
}

// Random states a user can reach, saved and opened again (from some other state), give the
// same model state; the form then shows it, and nothing is reported as not taken.
TEST(SizingFile, ReachableStatesRoundTrip) {
    QTemporaryDir dir;
    std::mt19937_64 rng(1616);
    COrvane_CalcDlg dlg;
    CMessageWatch watch;
    RunModal(dlg, [&] {
        for (int round = 0; round < 60; ++round) {
            RandomPicks(dlg, rng, 12);
            dlg.SetRequest(RandomRequest(rng));
            const CSizingFile saved = dlg.CurrentSizing();
            const QString path = dir.filePath(QStringLiteral("s%1.orvane.json").arg(round));
            ASSERT_TRUE(dlg.SaveSizingFile(path));
            EXPECT_FALSE(dlg.IsModifiedSinceFile());

            RandomPicks(dlg, rng, 8);
            dlg.SetRequest(RandomRequest(rng));
            ASSERT_TRUE(dlg.OpenSizingFile(path));
            ASSERT_EQ(dlg.CurrentSizing(), saved) << "round " << round;
            EXPECT_EQ(dlg.Request(), saved.request);
            EXPECT_FALSE(dlg.IsModifiedSinceFile());
            ASSERT_EQ(FormStateDifference(dlg), QString()) << "round " << round;
        }
        EXPECT_TRUE(watch.texts.empty()) << watch.texts.front().toStdString();
        dlg.EndDialog(CForm::kCancel);
    });
}

// A bad file is named with its first problem, and the form is left exactly as it was.
TEST(SizingFile, BadFilesChangeNothing) {
    QTemporaryDir dir;
    struct Case {
        QByteArray text;
        const char* said;
    };
    const Case kCases[] = {
        {"{\"format\": \"orvane-calc-sizing\", \"version\": 1, \"model\": \"Elvar\", \"choi",
         "bad.orvane.json:1:"},
        {"{\"format\": \"orvane-calc-sizing\", \"version\": 7, \"model\": \"Elvar\"}",
         "bad.orvane.json:1:45: was written by a newer Orvane_Calc (file version 7"},
        {"{\"format\": \"orvane-calc-sizing\", \"version\": 1, \"model\": \"Ivrel\", \"choices\": "
         "{\"ip_phones\": true}}",
         "bad.orvane.json:1:91: field \"choices.ip_phones\": true is not a whole number"},
        {QByteArray(kSizingFileMaxBytes + 1, ' '), "bad.orvane.json: is too large"},
    };
    COrvane_CalcDlg dlg;
    CMessageWatch watch;
    RunModal(dlg, [&] {
        dlg.PickAsUser(kProductId, 8);
        dlg.PickAsUser(1011, 30);
        const QString good = dir.filePath(QStringLiteral("good.orvane.json"));
        ASSERT_TRUE(dlg.SaveSizingFile(good));
        dlg.PickAsUser(1011, 31);
        const CCapacityModel before = dlg.Model();
        const CSizingFile sizing = dlg.CurrentSizing();
        const QString title = dlg.windowTitle();
        const QString bad = dir.filePath(QStringLiteral("bad.orvane.json"));
        for (const Case& c : kCases) {
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.text);
            f.close();
            watch.texts.clear();
            EXPECT_FALSE(dlg.OpenSizingFile(bad));
            ASSERT_EQ(watch.texts.size(), 1u);
            EXPECT_TRUE(watch.texts[0].contains(QString::fromUtf8(c.said)))
                << watch.texts[0].toStdString();
            EXPECT_EQ(ModelStateDifference(before, dlg.Model()), QString());
            EXPECT_EQ(dlg.CurrentSizing(), sizing);
            EXPECT_EQ(dlg.FilePath(), QFileInfo(good).absoluteFilePath());
            EXPECT_EQ(dlg.windowTitle(), title);
        }
        // In Spanish the message is Spanish.
        dlg.PickAsUser(kLanguageId, 1);
        watch.texts.clear();
        EXPECT_FALSE(dlg.OpenSizingFile(dir.filePath(QStringLiteral("missing.orvane.json"))));
        ASSERT_EQ(watch.texts.size(), 1u);
        EXPECT_TRUE(
            watch.texts[0].contains(QStringLiteral("no se puede leer: No existe el archivo")))
            << watch.texts[0].toStdString();
        dlg.PickAsUser(kLanguageId, 0);
        watch.Answer(QMessageBox::Discard);
        dlg.EndDialog(CForm::kCancel);
    });
}

// A hand-edited file the model cannot carry opens as far as it fits and says the rest.
TEST(SizingFile, WhatTheFormCouldNotTakeIsTold) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.orvane.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"format": "orvane-calc-sizing", "version": 1, "model": "Avlo",
               "choices": {"ip_phones": 150, "analog_phones": 4}, "language": "es"})");
    f.close();
    COrvane_CalcDlg dlg;
    CMessageWatch watch;
    RunModal(dlg, [&] {
        EXPECT_TRUE(dlg.OpenSizingFile(path));
        ASSERT_EQ(watch.texts.size(), 1u);
        const QString& said = watch.texts[0];
        EXPECT_TRUE(said.startsWith(QStringLiteral("big.orvane.json está abierto")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("se pedían 150, se tomaron ") +
                                  QString::number(dlg.Model().m_listIpPhones.GetCurSel())))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("se pedían 4, se tomaron 2")))
            << said.toStdString();
        EXPECT_FALSE(dlg.IsModifiedSinceFile());
        dlg.EndDialog(CForm::kCancel);
    });
}

// Closing asks only about a file changed since it was opened or saved; Cancel keeps the
// form, Save writes the file, Discard closes. A form never given a file closes at once.
TEST(SizingFile, ClosingAsksOnlyForAChangedFile) {
    QTemporaryDir dir;
    QString title;
    {
        COrvane_CalcDlg dlg;
        title = dlg.windowTitle();
        CMessageWatch watch;
        RunModal(dlg, [&] {
            dlg.PickAsUser(1011, 3);
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        EXPECT_TRUE(watch.texts.empty());
        EXPECT_EQ(dlg.windowTitle(), title);
    }
    const QString path = dir.filePath(QStringLiteral("office.orvane.json"));
    COrvane_CalcDlg dlg;
    CMessageWatch watch(QMessageBox::Cancel);
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        EXPECT_EQ(dlg.windowTitle(), title + QStringLiteral(" - office.orvane.json[*]"));
        EXPECT_FALSE(dlg.isWindowModified());
        QTest::keyClick(&dlg, Qt::Key_Escape); // unchanged: closes without a question
    });
    EXPECT_TRUE(watch.texts.empty());

    RunModal(dlg, [&] {
        drive::PickRow(drive::List(dlg, 1011), 4);
        EXPECT_TRUE(dlg.isWindowModified());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        ASSERT_EQ(watch.texts.size(), 1u);
        EXPECT_TRUE(dlg.isVisible()); // Cancel
        EXPECT_TRUE(watch.texts[0].contains(QStringLiteral("office.orvane.json")));
        watch.Answer(QMessageBox::Save);
        dlg.close(); // the close box
    });
    ASSERT_EQ(watch.texts.size(), 2u);
    CSizingFile saved;
    CReadProblem problem;
    ASSERT_TRUE(ReadSizingFile(path, &saved, &problem));
    EXPECT_EQ(saved.mix.nIpPhones, 4);

    RunModal(dlg, [&] {
        dlg.SetRequest([] {
            CSizingRequest r;
            r.strNotes = "changed";
            return r;
        }());
        EXPECT_TRUE(dlg.isWindowModified());
        watch.Answer(QMessageBox::Discard);
        dlg.EndDialog(CForm::kCancel); // the program's own end asks nothing
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
}

// Open, like closing by Escape or Enter, asks before a changed file is left, and says that it
// is about opening.
TEST(SizingFile, OpenAndEnterAskAsClosingDoes) {
    QTemporaryDir dir;
    COrvane_CalcDlg dlg;
    CMessageWatch watch(QMessageBox::Cancel);
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.SaveSizingFile(dir.filePath(QStringLiteral("office.orvane.json"))));
        drive::PickRow(drive::List(dlg, 1011), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QTest::qWait(20);                  // the key's command runs once the key has been handled
        ASSERT_EQ(watch.texts.size(), 1u); // and Cancel opened no file dialog
        EXPECT_TRUE(watch.texts[0].contains(QStringLiteral("before opening another")));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        ASSERT_EQ(watch.texts.size(), 2u);
        EXPECT_TRUE(watch.texts[1].contains(QStringLiteral("before closing")));
        // Enter on a closed list ends the form too (OK): it asks the same, and Cancel stays.
        drive::List(dlg, 1011)->setFocus();
        QTest::keyClick(drive::List(dlg, 1011), Qt::Key_Return);
        ASSERT_EQ(watch.texts.size(), 3u);
        EXPECT_TRUE(watch.texts[2].contains(QStringLiteral("before closing")));
        EXPECT_TRUE(dlg.isVisible());
        dlg.EndDialog(CForm::kCancel);
    });
}

// Undo back to what the file holds clears the title's modified mark; redo sets it again.
TEST(SizingFile, UndoAndRedoKeepTheModifiedMarkTrue) {
    QTemporaryDir dir;
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.SaveSizingFile(dir.filePath(QStringLiteral("office.orvane.json"))));
        QComboBox* pPhones = drive::List(dlg, 1011);
        drive::PickRow(pPhones, 3);
        EXPECT_TRUE(dlg.isWindowModified());
        QTest::keyClick(pPhones, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(pPhones->currentIndex(), 0);
        EXPECT_FALSE(dlg.isWindowModified());
        QTest::keyClick(pPhones, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(dlg.isWindowModified());
        dlg.EndDialog(CForm::kCancel);
    });
}

// The command line's file opens once the form is up, as Open would open it.
TEST(SizingFile, TheFileGivenAtStartOpens) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.orvane.json"));
    CSizingFile file;
    file.nProduct = 4; // Elvar
    file.nIpPhonesKey = 32;
    file.nRecordingKey = 8;
    file.mix.nIpPhones = 60;
    file.mix.nTrunkCalls = 8;
    file.mix.nRecordingSessions = 6;
    file.mix.nExternalMemoryIndex = 3;
    file.language = Labels::kSpanish;
    file.request.strSite = "Sede";
    QString error;
    ASSERT_TRUE(WriteSizingFile(path, file, &error));
    COrvane_CalcDlg dlg;
    dlg.OpenFileAtStart(path);
    CMessageWatch watch;
    RunModal(dlg, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.FilePath().isEmpty(); }));
        EXPECT_EQ(dlg.FilePath(), QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(dlg.CurrentSizing(), file);
        EXPECT_EQ(drive::List(dlg, 1011)->currentText(), QStringLiteral("60"));
        EXPECT_TRUE(watch.texts.empty());
        dlg.EndDialog(CForm::kCancel);
    });
}

// The window menu offers the three commands, with their keys, in the label language.
TEST(SizingFile, MenuEntriesInBothLanguages) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        auto textOf = [&](unsigned nID) {
            for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
                if (CSystemMenu::CommandOf(action) == nID) {
                    return action->text();
                }
            }
            return QString();
        };
        EXPECT_EQ(textOf(COrvane_CalcDlg::kOpenCommand), QStringLiteral("&Open...\tCtrl+O"));
        EXPECT_EQ(textOf(COrvane_CalcDlg::kSaveCommand), QStringLiteral("&Save\tCtrl+S"));
        EXPECT_EQ(textOf(COrvane_CalcDlg::kSaveAsCommand),
                  QStringLiteral("Sa&ve as...\tCtrl+Shift+S"));
        drive::PickRow(drive::List(dlg, kLanguageId), 1);
        EXPECT_EQ(textOf(COrvane_CalcDlg::kOpenCommand), QStringLiteral("A&brir...\tCtrl+O"));
        EXPECT_EQ(textOf(COrvane_CalcDlg::kSaveAsCommand),
                  QStringLiteral("G&uardar como...\tCtrl+Shift+S"));
        // The menu still ends with About.
        EXPECT_EQ(dlg.GetSystemMenu()->Menu()->actions().back()->text(),
                  QStringLiteral("&About Orvane_Calc..."));
        dlg.EndDialog(CForm::kCancel);
    });
}

} // namespace
