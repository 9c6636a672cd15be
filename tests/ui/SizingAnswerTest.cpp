// The sizing window's answer as a user with a screen reader and a customer's figures meets
// it: spoken once typing pauses, the margin's licences applied by "Use this model", and the
// file commands reachable from the window itself.
#include "ModalRun.h"
#include "SizingPage.h"

#include "core/Verdict.h"
#include "io/SizingFile.h"
#include "toolkit/Announcer.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/SizingWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace MainFormBindings;

namespace {

constexpr auto Type = &CSizingPage::Type;

} // namespace

// Typing 1, 15, 150 speaks the answer once, after the pause, and what it says is the answer,
// as a notification (what screen readers speak when it appears).
TEST(SizingAnswer, SpokenOnceWhenTypingPauses) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CAnnouncer* pAnnouncer = page.AnswerAnnouncer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pAnnouncer->Spoken() == page.Answer()->text(); }));
        std::vector<QString> spoken;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (spoken.empty() || spoken.back() != pAnnouncer->Spoken()) {
                spoken.push_back(pAnnouncer->Spoken());
            }
        });
        poll.start(5);
        const QString before = pAnnouncer->Spoken();
        Type(page.RequirementField(0), QStringLiteral("150"));
        EXPECT_EQ(pAnnouncer->Spoken(), before); // not at every keystroke
        EXPECT_TRUE(QTest::qWaitFor([&] { return pAnnouncer->Spoken() != before; }, 3000));
        QTest::qWait(900);
        poll.stop();
        ASSERT_EQ(spoken.size(), 2u); // what was spoken before, then the new answer once
        EXPECT_EQ(spoken[1], page.Answer()->text());
        EXPECT_TRUE(spoken[1].startsWith(QStringLiteral("Ivrel")));
        QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pAnnouncer);
        ASSERT_NE(pInterface, nullptr);
        EXPECT_EQ(pInterface->role(), QAccessible::Notification);
        EXPECT_EQ(pInterface->text(QAccessible::Name), spoken[1]);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Over random requirements and margins the answer is the one sentence, and "Use this model"
// on the recommended model gives the form the licences the recommendation names.
TEST(SizingAnswer, UseThisModelTakesTheRecommendedLicences) {
    std::mt19937_64 rng(19);
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        int nChecked = 0;
        for (int i = 0; i < 40; ++i) {
            CSizingRequest r = dlg.Request();
            r.requirement = CMix{};
            r.requirement.nIpPhones = static_cast<int32_t>(rng() % 200);
            r.requirement.nAnalogPhones = static_cast<int32_t>(rng() % 3);
            r.requirement.nTrunkCalls = static_cast<int32_t>(rng() % 12);
            r.requirement.nRecordingSessions = static_cast<int32_t>(rng() % 12);
            r.nMarginPercent = static_cast<int32_t>(rng() % 4) * 25;
            dlg.SetRequest(r);
            const CRequirementEvaluation e =
                EvaluateRequirement(r.requirement, r.nMarginPercent, r.traffic.dGrade);
            EXPECT_EQ(page.Answer()->text(), Verdict::Sentence(e, Labels::kEnglish));
            const CRecommendation rec = Recommend(e);
            if (rec.nProduct < 0) {
                continue;
            }
            w->SelectModel(rec.nProduct);
            w->UseSelectedModel();
            EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), rec.nProduct);
            if (rec.nIpPhonesKeyIndex >= 0) {
                EXPECT_EQ(dlg.Model().m_listIpPhonesKey.GetCurSel(), rec.nIpPhonesKeyIndex);
            }
            if (rec.nRecordingKeyIndex >= 0) {
                EXPECT_EQ(dlg.Model().m_listRecordingKey.GetCurSel(), rec.nRecordingKeyIndex);
            }
            ++nChecked;
        }
        EXPECT_GT(nChecked, 10);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Ctrl+S in the sizing window saves the sizing and says where, in the window's status.
TEST(SizingAnswer, SaveFromTheWindowSaysWhere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norte.orvane.json"));
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        Type(page.RequirementField(0), QStringLiteral("40"));
        EXPECT_TRUE(dlg.isWindowModified());
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.isWindowModified(); }));
        EXPECT_TRUE(page.Status()->text().contains(QStringLiteral("norte.orvane.json")));
        CSizingFile saved;
        CReadProblem problem;
        ASSERT_TRUE(ReadSizingFile(path, &saved, &problem));
        EXPECT_EQ(saved.request.requirement.nIpPhones, 40);
        // The same with the File button, whose menu shows the key, in the focus.
        Type(page.RequirementField(0), QStringLiteral("41"));
        QPushButton* pFile = page.FileButton();
        ASSERT_NE(pFile, nullptr);
        pFile->setFocus();
        QTest::keyClick(pFile, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.isWindowModified(); }));
        ASSERT_TRUE(ReadSizingFile(path, &saved, &problem));
        EXPECT_EQ(saved.request.requirement.nIpPhones, 41);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
