// The sizing window's call-records tab: the customer's exports read in the background,
// measured beside the model, and taken into the requirement only on the user's word.
#include "FormDriver.h"
#include "ModalRun.h"
#include "SizingPage.h"

#include "core/CustomerSummary.h"
#include "io/CallsOutput.h"
#include "toolkit/Announcer.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/SizingWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void Write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// 24 trunk calls of 5 minutes in one clock hour, two minutes apart: 2.0 E, at most 3 at once
// (first at 10:04:00); 3 WAN calls of 20 minutes at once; and one row that is no call.
QByteArray OneHour() {
    QByteArray text = "start,duration,route\n";
    for (int i = 0; i < 24; ++i) {
        text += QStringLiteral("2026-03-02 10:%1:00,300,trunk\n")
                    .arg(2 * i, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    }
    text += "2026-03-02 10:10:00,1200,wan\n2026-03-02 10:10:00,1200,wan\n"
            "2026-03-02 10:10:00,1200,wan\n2026-03-02 25:10:00,60,trunk\n";
    return text;
}

// A million rows of the same minute-long call (a file that takes a while to read); bBad: as
// many rows none of which is a call (a negative length).
QByteArray Many(bool bBad = false) {
    return QByteArray(bBad ? "2026-04-01 10:00:00,-60\n" : "2026-04-01 10:00:00,60\n")
        .repeated(1000000)
        .prepend("start,duration\n");
}

// OneHour's bad row is one of 28: files with it are sized all the same, as after the window's
// question.
void KeepGoing(COrvane_CalcDlg& dlg) {
    CSizingRequest request = dlg.Request();
    request.records.bKeepGoing = true;
    dlg.SetRequest(request);
}

bool ReadAndWait(CCallRecordsTab* tab, const QStringList& files) {
    QSignalSpy done(tab, &CCallRecordsTab::ReadingDone);
    tab->ReadFiles(files);
    return done.count() > 0 || done.wait(20000);
}

QString Cell(CCallRecordsTab* tab, int row, int column) {
    return tab->Table()->item(row, column)->text();
}

// What `--calls --keep-going` says for the same files: the trunk's and the WAN's channels.
std::pair<int, int> CommandLineChannels(const QStringList& files, const CCallsOptions& options) {
    CCallRecordSet set;
    set.bKeepGoing = true;
    ReadCallRecords(files, EInputKinds::AlsoStreams, &set, [](const CReadProblem&) {});
    std::string json;
    AppendCallsAnalysis(json, ECallsFormat::Json, set, set.calls.Analyse(), options);
    const QJsonObject routes =
        QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()["routes"].toObject();
    return {routes["trunk"].toObject()["channels"].toInt(-1),
            routes["wan"].toObject()["channels"].toInt(-1)};
}

} // namespace

// A file read through the tab: what it measures, the channels the command line gives, nothing
// in the requirement until "Use these calls", which is one undo step; the modelled channels
// follow the traffic tab's grade.
TEST(CallRecordsTab, ReadsMeasuresAndTakesTheCallsAsOneUndoStep) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pbx.csv"));
    Write(file, OneHour());
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        KeepGoing(dlg);
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        ASSERT_NE(tab, nullptr);
        page.PickTab(tab);
        const CSizingRequest before = dlg.Request();
        ASSERT_TRUE(ReadAndWait(tab, {file}));
        EXPECT_FALSE(tab->IsReading());
        EXPECT_FALSE(tab->ProgressBar()->isVisible());
        // Read, and nothing of it in the sizing yet.
        EXPECT_EQ(dlg.Request(), before);
        EXPECT_EQ(tab->Summary()->text(),
                  QStringLiteral("27 calls on 1 day, from 1 file; 1 row rejected"));
        EXPECT_TRUE(tab->Problems()->toPlainText().contains(QStringLiteral("pbx.csv:29:")))
            << tab->Problems()->toPlainText().toStdString();
        EXPECT_EQ(Cell(tab, 0, 0), QStringLiteral("10:00\u201311:00, 2 E on average"));
        EXPECT_EQ(Cell(tab, 0, 1), QStringLiteral("2026-03-02 10:00, 2 E"));
        EXPECT_EQ(Cell(tab, 0, 2), QStringLiteral("3, first at 2026-03-02 10:04:00"));
        EXPECT_EQ(Cell(tab, 1, 2), QStringLiteral("3, first at 2026-03-02 10:10:00"));
        // The channels are the command line's, by the traffic tab's model and grade.
        const CCallsOptions options{0.01, dlg.Request().traffic.eModel, 0.0};
        const auto [nTrunk, nWan] = CommandLineChannels({file}, options);
        EXPECT_EQ(nTrunk, 7); // 2 E at 1 % by Erlang B
        EXPECT_EQ(tab->TrunkChannels(), nTrunk);
        EXPECT_EQ(tab->WanChannels(), nWan);
        EXPECT_EQ(Cell(tab, 0, 3), QStringLiteral("7 by Erlang B"));
        EXPECT_EQ(tab->Announcer()->Spoken(),
                  QStringLiteral("Call records read: 27 calls on 1 day, from 1 file; 1 row "
                                 "rejected. Into the requirement: 7 trunk calls and %1 WAN "
                                 "calls.")
                      .arg(nWan));

        // One action, one undo step.
        ASSERT_TRUE(tab->UseButton()->isEnabled());
        QTest::mouseClick(tab->UseButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.Request().requirement.nTrunkCalls, 7);
        EXPECT_EQ(dlg.Request().requirement.nWanCalls, nWan);
        EXPECT_EQ(page.RequirementField(4)->value(), 7);
        dlg.Undo();
        EXPECT_EQ(dlg.Request().requirement, before.requirement);

        // A looser grade in the traffic tab: fewer channels, as the command line gives them.
        page.Grade()->setValue(5.0);
        const auto [nLooser, nLooserWan] =
            CommandLineChannels({file}, CCallsOptions{0.05, dlg.Request().traffic.eModel, 0.0});
        EXPECT_LT(nLooser, 7);
        EXPECT_EQ(tab->TrunkChannels(), nLooser);
        EXPECT_EQ(Cell(tab, 0, 3), QStringLiteral("%1 by Erlang B").arg(nLooser));
        EXPECT_EQ(tab->Table()->horizontalHeaderItem(3)->text(),
                  QStringLiteral("Channels at 5 % loss (modelled)"));
        Q_UNUSED(nLooserWan);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Cancel stops a read at once and keeps nothing of it: the records read before stay as they
// were. Closing the program during a read ends the reading thread with it.
TEST(CallRecordsTab, CancelKeepsNothingAndClosingDuringAReadIsSafe) {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.csv"));
    const QString large = dir.filePath(QStringLiteral("large.csv"));
    const QString allBad = dir.filePath(QStringLiteral("all-bad.csv"));
    Write(small, OneHour());
    Write(large, Many());
    Write(allBad, Many(true));
    {
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            KeepGoing(dlg);
            CSizingWindow* w = CSizingPage::Open(dlg);
            ASSERT_NE(w, nullptr);
            const CSizingPage page(w);
            CCallRecordsTab* tab = page.CallRecords();
            page.PickTab(tab);
            ASSERT_TRUE(ReadAndWait(tab, {small}));
            const QString summary = tab->Summary()->text();
            const int nTrunk = tab->TrunkChannels();

            // A file of calls, and one of rows that are no call: both stop at once.
            for (const QString& file : {large, allBad}) {
                QSignalSpy done(tab, &CCallRecordsTab::ReadingDone);
                tab->ReadFiles({file});
                EXPECT_TRUE(tab->IsReading());
                EXPECT_TRUE(tab->CancelButton()->isVisible());
                EXPECT_TRUE(tab->ProgressBar()->isVisible());
                EXPECT_FALSE(tab->UseButton()->isEnabled());
                QElapsedTimer stopping;
                stopping.start();
                QTest::mouseClick(tab->CancelButton(), Qt::LeftButton);
                ASSERT_TRUE(done.count() > 0 || done.wait(5000));
                EXPECT_LT(stopping.elapsed(), 500) << file.toStdString();
                EXPECT_EQ(tab->Summary()->text(),
                          QStringLiteral("Reading cancelled: nothing of it was kept. ") + summary);
                EXPECT_EQ(tab->TrunkChannels(), nTrunk);
                EXPECT_TRUE(tab->UseButton()->isEnabled());
                EXPECT_FALSE(tab->CancelButton()->isVisible());
            }

            // The program ends while a read runs.
            tab->ReadFiles({large});
            EXPECT_TRUE(tab->IsReading());
            w->close();
            dlg.EndDialog(CForm::kCancel);
        });
    }
}

// Files that cannot be taken are named with the reason; the good one is still read.
TEST(CallRecordsTab, FilesLeftOutAreNamedWithTheirReason) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("march.csv"));
    const QString copy = dir.filePath(QStringLiteral("march-again.csv"));
    const QString empty = dir.filePath(QStringLiteral("empty.csv"));
    const QString columns = dir.filePath(QStringLiteral("columns.csv"));
    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    Write(good, OneHour());
    Write(copy, OneHour());
    Write(empty, "");
    // A column of no role is read past; one role in two columns cannot be told apart.
    Write(columns, "start,duration,length\n2026-03-02 10:00:00,60,60\n");
    Write(bad, "start,duration\n2026-03-02 10:00:00,-5\nyesterday,60\n");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        KeepGoing(dlg);
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        ASSERT_TRUE(ReadAndWait(tab, {good, copy, empty, columns, bad, fifo}));
        EXPECT_EQ(tab->Summary()->text(),
                  QStringLiteral("27 calls on 1 day, from 1 of 6 files; 1 row rejected"));
        const QStringList lines = tab->Problems()->toPlainText().split(u'\n');
        ASSERT_EQ(lines.size(), 7) << tab->Problems()->toPlainText().toStdString();
        // In file order: the rows the file taken repeats (its three WAN calls alike, counted),
        // each file left out in one line naming it; then the rejected row of the file taken.
        EXPECT_TRUE(lines[0].startsWith(good + QStringLiteral(": rows that repeat")) &&
                    lines[0].contains(QStringLiteral(": 2; they count as calls")))
            << lines[0].toStdString();
        const QString names[] = {copy, empty, columns, bad, fifo};
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("Left out: ")) &&
                        lines[i + 1].contains(names[i]))
                << lines[i + 1].toStdString();
        }
        EXPECT_TRUE(lines[1].contains(good)) << "the file holding the same calls";
        EXPECT_TRUE(lines[4].contains(QStringLiteral("no row is a call")))
            << lines[4].toStdString();
        EXPECT_TRUE(lines[6].startsWith(good + QStringLiteral(":29:"))) << lines[6].toStdString();

        // Nothing taken at all: no channels to use.
        ASSERT_TRUE(ReadAndWait(tab, {empty}));
        EXPECT_FALSE(tab->UseButton()->isEnabled());
        EXPECT_EQ(tab->TrunkChannels(), -1);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// More calls than a requirement holds are said, not cut to the maximum, and not taken.
TEST(CallRecordsTab, ChannelsBeyondTheRequirementAreSaidNotTaken) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("huge.csv"));
    QByteArray text = "start,duration\n";
    for (int i = 0; i < 11000; ++i) {
        text += "2026-03-02 10:00:00,3600\n";
    }
    Write(file, text);
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        const CSizingRequest before = dlg.Request();
        ASSERT_TRUE(ReadAndWait(tab, {file}));
        EXPECT_GT(tab->TrunkChannels(), 9999);
        EXPECT_EQ(
            tab->IntoRequirement()->text(),
            QStringLiteral("More calls than the requirement holds (at most 9999): not taken."));
        EXPECT_FALSE(tab->UseButton()->isEnabled());
        tab->UseCalls();
        EXPECT_EQ(dlg.Request(), before);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Every control named for screen readers in the form's language; the tab no taller than the
// requirement's (also run at 1366 x 768 and 125 % text, see CMakeLists.txt); its controls in
// the window's Tab order between the traffic and the WAN link.
TEST(CallRecordsTab, NamedInBothLanguagesNoTallerThanTheRequirementAndInTabOrder) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        QTabWidget* tabs = page.Tabs();
        EXPECT_LE(tab->minimumSizeHint().height(), tabs->widget(0)->sizeHint().height());
        EXPECT_EQ(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Call records"));
        const std::vector<QWidget*> chain = tab->TabChain();
        // The traffic tab's last: its Erlang calculator, after the traffic's own controls.
        QWidget* previous = chain.front()->previousInFocusChain();
        ASSERT_NE(previous, nullptr);
        // (A spin box's own line edit follows it in the chain.)
        EXPECT_EQ(previous->parentWidget(), page.SolverUsers());
        QPushButton* useCalls = page.UseTrafficCallsButton();
        ASSERT_NE(useCalls, nullptr);
        EXPECT_EQ(useCalls->text(), QStringLiteral("Use these ca&lls"));
        EXPECT_EQ(useCalls->nextInFocusChain(), page.SolveForChannels());
        // Then the WAN link tab's.
        EXPECT_EQ(chain.back()->nextInFocusChain(), page.LinkTab()->TabChain().front());
        for (QWidget* pControl : chain) {
            EXPECT_FALSE(pControl->accessibleName().isEmpty())
                << pControl->objectName().toStdString();
            EXPECT_FALSE(pControl->accessibleName().contains(u'&'));
        }
        EXPECT_EQ(tab->OpenButton()->accessibleName(), QStringLiteral("Open call records..."));
        dlg.activateWindow();
        drive::PickRow(drive::List(dlg, MainFormBindings::kLanguageId), 1);
        EXPECT_EQ(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("Re&gistros de llamadas"));
        EXPECT_EQ(tab->OpenButton()->accessibleName(),
                  QStringLiteral("Abrir registros de llamadas..."));
        EXPECT_EQ(tab->Table()->accessibleName(),
                  QStringLiteral("Horas cargadas y canales por ruta"));
        EXPECT_EQ(tab->Table()->horizontalHeaderItem(3)->text(),
                  QStringLiteral("Canales al 1 % de pérdida (modelo)"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// "Open call records..." in the traffic tab: several files picked at once in the file dialog,
// read and shown in the call-records tab.
TEST(CallRecordsTab, OpenFromTheTrafficTabPicksSeveralFilesAtOnce) {
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("march.csv")), OneHour());
    Write(dir.filePath(QStringLiteral("april.csv")),
          "start,duration\n2026-04-01 09:00:00,60\n2026-04-01 09:00:30,60\n");
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        KeepGoing(dlg);
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        page.Tabs()->setCurrentIndex(1);
        QPushButton* open = page.OpenRecordsButton();
        ASSERT_NE(open, nullptr);
        // The dialog's answer, once it is up: both files, by name in its folder.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (d == nullptr) {
                return;
            }
            answer.stop();
            d->setDirectory(dir.path());
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("\"march.csv\" \"april.csv\""));
            static_cast<QDialog*>(d)->accept(); // the dialog's own checks run
        });
        answer.start();
        QSignalSpy done(tab, &CCallRecordsTab::ReadingDone);
        QTest::mouseClick(open, Qt::LeftButton);
        ASSERT_TRUE(done.count() > 0 || done.wait(20000));
        EXPECT_EQ(page.Tabs()->currentWidget(), tab);
        EXPECT_EQ(tab->Summary()->text(),
                  QStringLiteral("29 calls on 2 days, from 2 files; 1 row rejected"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

namespace {

// A raw export a phone system writes: 24 calls out through the carrier, five minutes each and
// two minutes apart (2 E, at most 3 at once; on 2 channels every third is turned away), two
// calls to a branch's extension at once, one between two extensions and one not answered.
QByteArray RawExport() {
    QByteArray text = "calldate,src,dst,dcontext,channel,dstchannel,duration,billsec,"
                      "disposition,accountcode\n";
    for (int i = 0; i < 24; ++i) {
        text += QStringLiteral("2026-10-05 10:%1:00,2001,0034911000%2,out,SIP/2001-a,"
                               "SIP/carrier-%2,310,300,ANSWERED,sales\n")
                    .arg(2 * i, 2, 10, QLatin1Char('0'))
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    }
    text += "2026-10-05 10:10:00,2002,3005,out,SIP/2002-b,SIP/3005-c,1210,1200,ANSWERED,sales\n"
            "2026-10-05 10:10:00,2003,3006,out,SIP/2003-b,SIP/3006-c,1210,1200,ANSWERED,sales\n"
            "2026-10-05 11:00:00,2001,2002,in,SIP/2001-d,SIP/2002-e,65,60,ANSWERED,sales\n"
            "2026-10-05 11:30:00,2001,0034911000,out,SIP/2001-f,SIP/carrier-f,20,0,NO ANSWER,\n";
    return text;
}

// Answers the route rules' editor with these lines.
void AnswerRules(const QString& lines) {
    QTimer::singleShot(0, [lines] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("routeRules"));
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("routeRulesText"))->setPlainText(lines);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

// A raw export: its columns known by their names, routes set by number ranges, the calls
// replayed against each channel count, and the choice taken named on the summary; the rules
// and the records' figures are one undo step each, and the rules read the files again.
TEST(CallRecordsTab, RawExportByRulesReplayedAndTheChoiceTakenNamed) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cdr.csv"));
    Write(file, RawExport());
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        page.PickTab(tab);
        ASSERT_TRUE(ReadAndWait(tab, {file}));
        // Without rules every answered call is on the trunk: 24 + 2 + 1.
        EXPECT_EQ(tab->Summary()->text(), QStringLiteral("27 calls on 1 day, from 1 file"));
        EXPECT_TRUE(tab->Problems()->toPlainText().contains(QStringLiteral("dcontext")));

        QSignalSpy done(tab, &CCallRecordsTab::ReadingDone);
        AnswerRules(QStringLiteral("numbers,2000-2999,internal\nnumber,3000-3999,wan\n"
                                   "route,SIP/carrier*,trunk"));
        ASSERT_TRUE(tab->AskRules());
        ASSERT_TRUE(done.count() > 0 || done.wait(20000));
        EXPECT_EQ(dlg.Request().records.rules.size(), 3u);
        EXPECT_EQ(Cell(tab, 0, 2), QStringLiteral("3, first at 2026-10-05 10:04:00"));
        EXPECT_EQ(Cell(tab, 1, 2), QStringLiteral("2, first at 2026-10-05 10:10:00"));

        // The replay: on 2 trunk channels every third call is turned away.
        QTableWidget* replay = tab->Replay();
        ASSERT_EQ(replay->rowCount(), 3);
        EXPECT_EQ(replay->item(1, 1)->text(), QStringLiteral("8 (33.3 %)"));
        EXPECT_EQ(replay->item(1, 2)->text(), QStringLiteral("8 of 24 (33.3 %), 5 Oct 10:00"));
        EXPECT_EQ(replay->item(2, 0)->text(),
                  QStringLiteral("3 (Trunk: within the grade, the peak)"));
        // The three choices: the model's 7, and the replay's and the peak's 3.
        ASSERT_EQ(tab->Take()->count(), 3);
        EXPECT_EQ(tab->Take()->itemText(0), QStringLiteral("The model's channels: 7 trunk, 4 WAN"));
        EXPECT_EQ(tab->Take()->itemText(1),
                  QStringLiteral("The fewest within 1 % in the worst hour: 3 trunk, 2 WAN"));
        EXPECT_EQ(tab->Take()->itemText(2), QStringLiteral("The most at once: 3 trunk, 2 WAN"));

        const CSizingRequest before = dlg.Request();
        tab->Take()->setCurrentIndex(1);
        QTest::mouseClick(tab->UseButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.Request().requirement.nTrunkCalls, 3);
        EXPECT_EQ(dlg.Request().requirement.nWanCalls, 2);
        ASSERT_TRUE(dlg.Request().recordsTrace.has_value());
        EXPECT_EQ(dlg.Request().recordsTrace->eChoice, ERecordsChoice::Replay);
        auto summary = [&](ELanguage language) {
            const CSiteResult site = SizeSite(dlg.Request(), nullptr);
            return CustomerSummary(CSummaryInput{dlg.Model(), language, &site}).text;
        };
        EXPECT_TRUE(summary(Labels::kEnglish)
                        .contains(QStringLiteral(
                            "Trunk calls: 3, from call records: the fewest channels whose worst "
                            "hour turned away no more than 1 %.")))
            << summary(Labels::kEnglish).toStdString();
        EXPECT_TRUE(summary(Labels::kEnglish)
                        .contains(QStringLiteral(
                            "From call records: 27 calls over 1 day (5 Oct 2026); busy hour 10:00, "
                            "2 E; most at "
                            "once 3; 3 trunk channels would have turned none away; WAN: busy hour "
                            "10:00, 0.667 "
                            "E; most at once 2; 2 WAN channels would have turned none away.")))
            << summary(Labels::kEnglish).toStdString();
        // Fewer channels typed over the records': the trace says what they would have done.
        page.RequirementField(4)->setValue(2);
        EXPECT_EQ(dlg.Request().eTrunkCallsFrom, ECallSource::Typed);
        EXPECT_TRUE(summary(Labels::kEnglish)
                        .contains(QStringLiteral("most at once 3; 2 trunk channels would have "
                                                 "turned away 8 calls (33.3 %), 8 of 24 "
                                                 "in the worst hour; WAN:")))
            << summary(Labels::kEnglish).toStdString();
        EXPECT_TRUE(
            summary(Labels::kSpanish)
                .contains(QStringLiteral(
                    "Según los registros de llamadas: 27 llamadas en 1 día (5 oct 2026); hora "
                    "cargada "
                    "10:00, 2 E; como máximo 3 a la vez; 2 canales troncales habrían rechazado 8 "
                    "llamadas (33,3 %), 8 de 24 en la peor hora; WAN: hora cargada 10:00, 0,667 E; "
                    "como "
                    "máximo 2 a la vez; 2 canales WAN no habrían rechazado ninguna.")))
            << summary(Labels::kSpanish).toStdString();
        dlg.Undo();
        dlg.Undo();
        EXPECT_EQ(dlg.Request(), before);
        // The next customer: nothing read for this one is offered to the next.
        QTimer discard;
        discard.setInterval(1);
        QObject::connect(&discard, &QTimer::timeout, [] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (pBox != nullptr && pBox->isVisible() && pBox->button(QMessageBox::Discard)) {
                pBox->button(QMessageBox::Discard)->click();
            }
        });
        discard.start();
        dlg.NewSizing();
        discard.stop();
        EXPECT_TRUE(tab->Summary()->text().isEmpty());
        EXPECT_EQ(tab->Replay()->rowCount(), 0);
        EXPECT_FALSE(tab->UseButton()->isEnabled());
        EXPECT_FALSE(tab->Take()->isEnabled());
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// A file with more than 1 % of its rows refused is not sized until the user says so; then the
// files are read again, the rest of it taken.
TEST(CallRecordsTab, AMostlyRefusedFileIsSizedOnlyOnTheUsersWord) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pbx.csv"));
    Write(file, OneHour());
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CCallRecordsTab* tab = page.CallRecords();
        page.PickTab(tab);
        QString asked;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->objectName() == QLatin1String("keepGoingQuestion")) {
                asked = box->text() + u'\n' + box->informativeText();
                answer.stop();
                box->button(QMessageBox::Yes)->click();
            }
        });
        answer.start();
        QSignalSpy done(tab, &CCallRecordsTab::ReadingDone);
        tab->ReadFiles({file});
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() >= 2; }, 20000));
        EXPECT_TRUE(asked.contains(QStringLiteral("pbx.csv: 1 of 28 rows refused, more than 1 %")))
            << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("pbx.csv:29:1:"))) << asked.toStdString();
        EXPECT_TRUE(dlg.Request().records.bKeepGoing);
        EXPECT_EQ(tab->Summary()->text(),
                  QStringLiteral("27 calls on 1 day, from 1 file; 1 row rejected"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
