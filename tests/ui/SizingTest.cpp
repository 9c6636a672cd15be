// The sizing window: the customer's requirement against the nine models, live beside the
// form; and how the form reaches it and the summary.
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"
#include "SizingPage.h"
#include "tests/model/RandomMix.h"

#include "io/SizingLimits.h"
#include "model/Catalogue.h"
#include "model/RequirementFit.h"
#include "toolkit/DialogUnits.h"
#include "toolkit/SystemMenu.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/MainFormTemplate.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/report/ReportEntries.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingRows.h"
#include "ui/sizing/SizingWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace MainFormBindings;
using drive::List;
using drive::PickRow;

namespace {

constexpr int kCompareId = COrvane_CalcDlg::kCompareButtonId;

constexpr auto Type = &CSizingPage::Type;

// Elvar with 30 IP phones, 2 analog phones, 5 AA, 100 virtual extensions, 8 trunk calls,
// 20 WAN calls, 5 calls to the AA and 1 GB external memory.
void PickElvarMix(COrvane_CalcDlg& dlg) {
    PickRow(List(dlg, kProductId), 4);
    for (const auto& [id, row] : {std::pair{1011, 30},
                                  {1017, 2},
                                  {1068, 5},
                                  {1016, 100},
                                  {1025, 8},
                                  {1028, 20},
                                  {1015, 5},
                                  {1014, 3}}) {
        PickRow(List(dlg, id), row);
    }
}

CMix CustomerMix() {
    CMix mix; // 150 IP phones, 4 analog phones, 24 trunk calls
    mix.nIpPhones = 150;
    mix.nAnalogPhones = 4;
    mix.nTrunkCalls = 24;
    return mix;
}

} // namespace

// The customer's requirement that no model carries: typed in, answered, with the form usable
// beside the window all along.
TEST(Sizing, ARequirementNoModelCarriesIsAnsweredBesideAUsableForm) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        // Opened by the form's key, and again below by it and by the button's access key: the
        // ways a keyboard user reaches the window are what this test walks.
        QTest::keyClick(&dlg, Qt::Key_M, Qt::ControlModifier);
        CSizingWindow* w = CSizingPage::Opened(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        EXPECT_FALSE(w->isModal());
        // It starts from the form's mix (Avlo, nothing chosen) and the first model fits.
        EXPECT_EQ(w->Evaluation().requirement, MixOf(dlg.Model()));
        EXPECT_EQ(page.Verdict(0), QStringLiteral("fits"));
        EXPECT_EQ(QApplication::focusWidget(), page.RequirementField(0));

        Type(page.RequirementField(0), QStringLiteral("150"));
        Type(page.RequirementField(1), QStringLiteral("4"));
        Type(page.RequirementField(4), QStringLiteral("24"));
        EXPECT_EQ(dlg.Request().requirement, CustomerMix());
        EXPECT_EQ(page.Answer()->text(),
                  QStringLiteral("No model carries it. Ivrel comes nearest: it misses FXS ports "
                                 "(needs 4, has 2)."));
        EXPECT_EQ(page.Verdict(8), QStringLiteral("misses FXS ports (needs 4, has 2)"));
        EXPECT_EQ(page.Verdict(0),
                  QStringLiteral("misses extension pool (needs 154, has 100) (and 4 more)"));
        // The model names head the rows; the nearest model's verdict says so to a reader.
        EXPECT_EQ(page.TableModel()->headerData(4, Qt::Vertical, Qt::DisplayRole).toString(),
                  QStringLiteral("Elvar"));
        EXPECT_EQ(page.TableModel()->index(8, 0).data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("Ivrel: misses FXS ports (needs 4, has 2) \u2014 comes nearest"));
        EXPECT_EQ(page.Table()->currentIndex().row(), 0);

        // The form stays usable beside it: a pick there, then back with the same key.
        EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
        dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dlg; }));
        PickRow(List(dlg, kProductId), 8);
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 8);
        EXPECT_EQ(dlg.Request().requirement,
                  CustomerMix()); // the form's pick changes no requirement
        QTest::keyClick(&dlg, Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(CSizingPage::Opened(dlg), w);
        EXPECT_EQ(dlg.findChildren<CSizingWindow*>().size(), 1);
        // The trunk caption follows the form's model, as the form's own does.
        EXPECT_EQ(page.RequirementField(4)->accessibleName(),
                  QStringLiteral("E1T1<->LAN IP/Analog Phones Calls"));
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        // Closed, it gives the keyboard back to the form; opened again from the button's
        // access key, it holds the same requirement.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dlg; }));
        QTest::keyClick(&dlg, Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(CSizingPage::Opened(dlg), w);
        EXPECT_EQ(page.RequirementField(0)->value(), 150);
        // The wheel over a number without the focus changes nothing; with it, it steps.
        QSpinBox* aa = page.RequirementField(2);
        page.RequirementField(0)->setFocus();
        QWheelEvent turn(QPointF(5, 5), aa->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(aa, &turn);
        EXPECT_EQ(aa->value(), 0);
        aa->setFocus();
        QWheelEvent again(QPointF(5, 5), aa->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(aa, &again);
        EXPECT_EQ(aa->value(), 1);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// For random requirements, also far above every model, the window shows the model fit of
// the requirement, and with a margin the fit of the requirement rounded up.
TEST(Sizing, VerdictsAreTheModelFitTodayAndWithTheMargin) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        std::mt19937_64 rng(1414);
        const int32_t margins[] = {0, 25, 10, 50, 33};
        for (int round = 0; round < 120; ++round) {
            const int32_t scale = round % 3 == 0 ? kRequirementMax : 300;
            const CMix mix = RandomMix(rng, scale);
            const int32_t margin = margins[round % 5];
            page.SetRequirement(mix);
            page.Margin()->setEditText(QString::number(margin));
            ASSERT_EQ(dlg.Request().requirement, mix);
            ASSERT_EQ(dlg.Request().nMarginPercent, margin);
            const CMix grown = WithMargin(mix, margin);
            for (int32_t i = 0; i < kProductCount; ++i) {
                const CModelFit today = FitMix(mix, i);
                const CModelFit withMargin = FitMix(grown, i);
                const CRequirementRow& row = w->Evaluation().rows[static_cast<size_t>(i)];
                ASSERT_EQ(row.today.bFits, today.bFits);
                ASSERT_EQ(row.today.nIpPhonesKeyIndex, today.nIpPhonesKeyIndex);
                ASSERT_EQ(row.today.exceeded, today.exceeded);
                ASSERT_EQ(row.withMargin.bFits, withMargin.bFits);
                ASSERT_EQ(row.withMargin.exceeded, withMargin.exceeded);
                // What the reader sees: the first limit missed, today or with the margin.
                const QString verdict = page.Verdict(i);
                if (!today.bFits) {
                    ASSERT_TRUE(
                        verdict.startsWith(QStringLiteral("misses ") +
                                           MissedText(today.exceeded[0], i, Labels::kEnglish)))
                        << verdict.toStdString();
                } else if (!withMargin.bFits) {
                    ASSERT_TRUE(
                        verdict.contains(QStringLiteral("at +%1 % misses ").arg(margin) +
                                         MissedText(withMargin.exceeded[0], i, Labels::kEnglish)))
                        << verdict.toStdString();
                } else {
                    ASSERT_TRUE(verdict.startsWith(QStringLiteral("fits")))
                        << verdict.toStdString();
                }
            }
        }
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// A request from elsewhere (a sizing file opened) while the window shows: every field shows
// it, and the users typed there stay when the phones change.
TEST(Sizing, ARequestFromElsewhereAppearsInTheWindow) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CSizingRequest request;
        request.requirement = CustomerMix();
        request.requirement.nExternalMemoryIndex = 3;
        request.nMarginPercent = 33;
        request.traffic.nUsers = 200;
        request.traffic.bByCalls = true;
        request.traffic.dCallsPerUser = 2;
        request.traffic.dMinutesPerCall = 3;
        request.strSite = "Depósito norte";
        request.strNotes = "two floors\nreception on the first";
        dlg.SetRequest(request);
        EXPECT_EQ(page.RequirementField(0)->value(), 150);
        EXPECT_EQ(page.RequirementField(4)->value(), 24);
        EXPECT_EQ(page.Memory()->currentText(), QStringLiteral("1 GB"));
        EXPECT_EQ(page.Margin()->currentText(), QStringLiteral("33 %"));
        EXPECT_EQ(page.Site()->text(), QStringLiteral("Depósito norte"));
        EXPECT_EQ(page.Users()->value(), 200);
        EXPECT_TRUE(page.ByCalls()->isChecked());
        EXPECT_EQ(w->Evaluation().nMarginPercent, 33);
        Type(page.RequirementField(0), QStringLiteral("160"));
        EXPECT_EQ(dlg.Request().traffic.nUsers, 200);
        EXPECT_EQ(dlg.Request().strNotes, request.strNotes); // kept whole, lines and all
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Sizing, GrowthMarginReadsFitsTodayAndWhatItMissesLater) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        CMix mix;
        mix.nIpPhones = 20;
        mix.nTrunkCalls = 8;
        page.SetRequirement(mix);
        // Typed into the margin's field, and picked from its list.
        page.Margin()->setFocus();
        page.Margin()->lineEdit()->selectAll();
        QTest::keyClicks(page.Margin(), QStringLiteral("25"));
        EXPECT_EQ(dlg.Request().nMarginPercent, 25);
        EXPECT_EQ(page.Verdict(4),
                  QStringLiteral("fits today; at +25 % misses trunk channels (needs 10, has 8)"));
        EXPECT_EQ(page.Verdict(5),
                  QStringLiteral("fits, also at +25 %; trunk channels 10 of 12: no room to grow"));
        EXPECT_EQ(
            page.Answer()->text(),
            QStringLiteral(
                "Fosk carries it at +25 %. Today Elvar carries it. Trunk channels 10 of 12: no "
                "room to grow. Ivrel carries it with room to grow."));
        // The bar cell says both figures and the level in words.
        EXPECT_EQ(page.TableModel()->index(4, 5).data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("trunk channels: 8 of 8 (100 %), tight; at +25 %: 10 of 8 "
                                 "(125 %), over"));
        page.Margin()->setCurrentIndex(0);
        emit page.Margin()->activated(0);
        EXPECT_EQ(dlg.Request().nMarginPercent, 0);
        EXPECT_EQ(page.Verdict(4), QStringLiteral("fits; trunk channels 8 of 8: no room to grow"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Each one-line text of the request (the site, who the sizing is for and by, the quote) is
// its own field: typed there it is that text of the request and no other, one undo step for
// the typing; a request from elsewhere shows in it; a reader hears its caption; a paste past
// what a file keeps is cut and said; Tab visits them after the notes, in this order.
TEST(Sizing, EachOneLineTextOfTheRequestIsItsOwnField) {
    struct CLine {
        const char* name;
        std::string CSizingRequest::*text;
        const char* spoken;
    };
    const CLine lines[] = {{"site", &CSizingRequest::strSite, "Site"},
                           {"customer", &CSizingRequest::strCustomer, "Customer"},
                           {"prepared_by", &CSizingRequest::strPreparedBy, "Prepared by"},
                           {"reference", &CSizingRequest::strReference, "Reference"},
                           {"contact", &CSizingRequest::strContact, "Contact"},
                           {"contact_phone", &CSizingRequest::strContactPhone, "Contact phone"}};
    // A field added to the window's table is added here too.
    QStringList names{QString::fromLatin1(SizingFields::kSiteField.name)};
    for (const SizingFields::CLineField& field : SizingFields::kWhoFields) {
        names << QString::fromLatin1(field.name);
    }
    QStringList tested;
    for (const CLine& line : lines) {
        tested << QString::fromLatin1(line.name);
    }
    ASSERT_EQ(tested, names);

    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        // Where Tab goes from a field.
        auto next = [](QWidget* from) {
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        EXPECT_EQ(next(page.Site()), page.Notes());
        QWidget* previous = page.Notes();
        for (const CLine& line : lines) {
            SCOPED_TRACE(line.name);
            QLineEdit* field = page.LineField(line.name);
            EXPECT_EQ(field->accessibleName(), QString::fromUtf8(line.spoken));
            if (line.text != &CSizingRequest::strSite) {
                EXPECT_EQ(next(previous), field);
                previous = field;
            }

            const CSizingRequest before = dlg.Request();
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("Norte"));
            CSizingRequest typed = before;
            typed.*line.text = "Norte";
            EXPECT_EQ(dlg.Request(), typed);
            dlg.Undo();
            EXPECT_EQ(dlg.Request(), before);
            EXPECT_EQ(field->text(), QString::fromStdString(before.*line.text));

            CSizingRequest elsewhere = dlg.Request();
            elsewhere.*line.text = "Dep\u00f3sito sur";
            dlg.SetRequest(elsewhere);
            EXPECT_EQ(field->text(), QString::fromUtf8("Dep\u00f3sito sur"));

            QApplication::clipboard()->setText(QString(kSiteMaxChars + 5, u'x'));
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(dlg.Request().*line.text, std::string(kSiteMaxChars, 'x'));
            EXPECT_EQ(field->text(), QString(kSiteMaxChars, u'x'));
            EXPECT_EQ(page.Status()->text(),
                      QStringLiteral("Stopped at %1 characters, the most a sizing file keeps here.")
                          .arg(kSiteMaxChars));
        }
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Calls from busy-hour traffic: a 25-user office on the phone 9 minutes each in the busy hour
// (0.15 E), 20 % of it internal, 70 % out over the trunk, at 1 % loss.
TEST(Sizing, CallsFromBusyHourTrafficGoIntoTheRequirement) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        // The users follow the IP and analog phones until the user types another number.
        Type(page.RequirementField(0), QStringLiteral("23"));
        Type(page.RequirementField(1), QStringLiteral("2"));
        EXPECT_EQ(page.Users()->value(), 25);
        // The traffic's own tab, by its access key; a new sizing takes a third as internal.
        QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(page.Tabs()->currentIndex(), 1);
        EXPECT_NEAR(page.InternalShare()->value(), 33.3, 0.05);
        EXPECT_NEAR(page.TrunkShare()->value(), 66.7, 0.05);
        EXPECT_EQ(page.WanShare()->text(), QStringLiteral("WAN: 0 %"));
        Type(page.Erlangs(), QStringLiteral("0.15"));
        Type(page.InternalShare(), QStringLiteral("20"));
        Type(page.TrunkShare(), QStringLiteral("70"));
        EXPECT_EQ(page.WanShare()->text(), QStringLiteral("WAN: 10 %"));
        EXPECT_DOUBLE_EQ(dlg.Request().traffic.dGrade, 0.01);
        // 25 users for 8 trunk channels by Erlang B: Engset, which needs one fewer.
        EXPECT_EQ(
            page.Offered()->text(),
            QStringLiteral(
                "Trunk: 2.63 E \u2192 7 calls; WAN: 0.375 E \u2192 3 calls (at 1 % "
                "loss). Trunk and WAN by Engset, as 25 users are fewer than 10 "
                "per channel (8 and 3 by Erlang B). Internal: 0.75 E, no channel, not counted in "
                "the max calls."));
        // Access keys click after a short animation.
        QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.Request().requirement.nTrunkCalls == 7; }));
        EXPECT_EQ(dlg.Request().requirement.nWanCalls, 3);
        EXPECT_EQ(page.RequirementField(4)->value(), 7);
        // The user's own pick of model overrides the choice, and says so.
        PickRow(page.LossModel(), static_cast<int>(ETrafficModelPick::ErlangB));
        EXPECT_TRUE(page.Offered()->text().startsWith(
            QStringLiteral("Trunk: 2.63 E \u2192 8 calls; WAN: 0.375 E \u2192 3 calls")))
            << page.Offered()->text().toStdString();
        EXPECT_TRUE(
            page.Offered()->text().contains(QStringLiteral("Trunk and WAN by Erlang B (chosen).")));
        EXPECT_FALSE(page.Recall()->isEnabled());
        PickRow(page.LossModel(), static_cast<int>(ETrafficModelPick::Auto));
        // A share typed past what is left takes it from the other share.
        Type(page.TrunkShare(), QStringLiteral("90"));
        EXPECT_NEAR(dlg.Request().traffic.dInternalShare, 0.1, 1e-9);
        EXPECT_EQ(page.WanShare()->text(), QStringLiteral("WAN: 0 %"));
        Type(page.TrunkShare(), QStringLiteral("70"));
        // Typed users stay when the phones change; as calls times minutes: 3 calls of 3 min.
        Type(page.Users(), QStringLiteral("40"));
        Type(page.RequirementField(0), QStringLiteral("30"));
        EXPECT_EQ(page.Users()->value(), 40);
        QTest::mouseClick(page.ByCalls(), Qt::LeftButton);
        EXPECT_TRUE(dlg.Request().traffic.bByCalls);
        Type(page.Calls(), QStringLiteral("3"));
        Type(page.Minutes(), QStringLiteral("3"));
        EXPECT_TRUE(
            page.Offered()->text().startsWith(QStringLiteral("Trunk: 4.2 E"))) // 40 x 0.15 x 0.7
            << page.Offered()->text().toStdString();
        // The reverse: what each model's channels carry at the grade, and the users that is,
        // in the details.
        w->SelectModel(4);
        const QString details = page.Details()->toPlainText();
        EXPECT_TRUE(details.contains(
            QStringLiteral("At 1 % loss its 8 trunk channels carry 3.13 E and its 45 max calls "
                           "33.4 E")))
            << details.toStdString();
        EXPECT_TRUE(
            details.contains(QStringLiteral("At 0.15 E per user, its 8 trunk channels carry "
                                            "the calls of ")))
            << details.toStdString();
        // A model with a single trunk channel says so in the singular, in both languages.
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            const QString one = UsersCarriedText(dlg.Request().traffic, 1, 12, language);
            EXPECT_TRUE(one.contains(language == Labels::kEnglish
                                         ? QStringLiteral("its 1 trunk channel carries")
                                         : QStringLiteral("su 1 canal troncal cursa")))
                << one.toStdString();
            EXPECT_FALSE(
                one.contains(QRegularExpression(QStringLiteral("\\b1 (users|usuarios)\\b"))))
                << one.toStdString();
        }
        // Minutes a day, 17 % of them in the busy hour: 45 minutes give 0.1275 E per user.
        QTest::mouseClick(page.ByOther(), Qt::LeftButton);
        PickRow(page.OtherWay(), 2);
        EXPECT_EQ(dlg.Request().traffic.eGiven, ETrafficGiven::MinutesPerDay);
        EXPECT_FALSE(dlg.Request().traffic.bByCalls);
        EXPECT_TRUE(page.BusyHourFactor()->isEnabled());
        Type(page.OtherValue(), QStringLiteral("45"));
        EXPECT_DOUBLE_EQ(dlg.Request().traffic.dMinutes, 45.0);
        EXPECT_EQ(page.PerUser()->text(), QStringLiteral("= 0.128 E per user, 5.1 E in all"));
        // In Spanish, with the language's decimal comma.
        dlg.activateWindow();
        PickRow(List(dlg, kLanguageId), 1);
        EXPECT_TRUE(page.Offered()->text().startsWith(QStringLiteral("Troncal: 3,57 E")))
            << page.Offered()->text().toStdString();
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// "Use this model" on random fitting requirements: the form ends as a fresh model given the
// same user picks, showing every number of the requirement.
TEST(Sizing, UseThisModelBringsTheRequirementThroughTheUsersPicks) {
    std::mt19937_64 rng(2026);
    int applied = 0;
    for (int round = 0; round < 60 && applied < 12; ++round) {
        const int32_t nProduct = static_cast<int32_t>(rng() % kProductCount);
        CMix mix;
        CModelFit fit;
        for (int32_t nScale = 300; nScale > 0 && !fit.bFits; nScale = nScale * 3 / 4) {
            mix = RandomMix(rng, nScale);
            fit = FitMix(mix, nProduct);
        }
        if (!fit.bFits) {
            continue;
        }
        if (!fit.bExternalMemoryCounts) {
            mix.nExternalMemoryIndex = 0;
        }
        ++applied;
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            CSizingWindow* w = CSizingPage::Open(dlg);
            ASSERT_NE(w, nullptr);
            const CSizingPage page(w);
            page.SetRequirement(mix);
            w->SelectModel(nProduct);
            QTest::keyClick(w, Qt::Key_U, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.Status()->text().isEmpty(); }));

            CCapacityModel expected;
            expected.StartUp();
            const auto pick = [&expected](int id, int32_t row, const CChoiceList& list) {
                if (row >= 0 && list.GetCurSel() != row) {
                    drive::ApplyToModel(expected, id, row);
                }
            };
            pick(kProductId, nProduct, expected.m_listProduct);
            pick(1010, fit.nIpPhonesKeyIndex, expected.m_listIpPhonesKey);
            pick(1009, fit.nRecordingKeyIndex, expected.m_listRecordingKey);
            if (expected.m_listExternalMemory.IsEnabled()) {
                pick(kExternalMemoryId, mix.nExternalMemoryIndex, expected.m_listExternalMemory);
            }
            const std::pair<int, int32_t> raise[] = {
                {1011, mix.nIpPhones},         {1017, mix.nAnalogPhones}, {1068, mix.nAa},
                {1016, mix.nVirtualExt},       {1025, mix.nTrunkCalls},   {1028, mix.nWanCalls},
                {1029, mix.nFaxSessions},      {1018, mix.nVmSessions},   {1015, mix.nAaCalls},
                {1030, mix.nRecordingSessions}};
            for (const auto& [id, n] : raise) {
                if (n != 0) {
                    drive::ApplyToModel(expected, id, n);
                }
            }
            EXPECT_EQ(MixOf(dlg.Model()), mix) << "round " << round;
            EXPECT_EQ(ModelStateDifference(dlg.Model(), expected), QString()) << "round " << round;
            EXPECT_EQ(FormStateDifference(dlg), QString());
            EXPECT_EQ(page.Status()->text(),
                      QStringLiteral("The form now shows %1 with the whole requirement.")
                          .arg(SizingModelName(nProduct)));
            w->close();
            dlg.EndDialog(CForm::kCancel);
        });
    }
    EXPECT_GE(applied, 10);
}

TEST(Sizing, UseThisModelSaysWhatTheFormCouldNotTake) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.SetRequirement(CustomerMix());
        w->SelectModel(8);
        // Switching Avlo to Ivrel now lowers nothing; the details say the verdict in full
        // (its cell may be cut short) and every limit.
        EXPECT_TRUE(page.Details()->toPlainText().startsWith(QStringLiteral(
            "Ivrel: misses FXS ports (needs 4, has 2).\nEvery limit (needed of allowed):\n")))
            << page.Details()->toPlainText().toStdString();
        EXPECT_TRUE(page.Details()->toPlainText().contains(
            QStringLiteral("Switching the form to Ivrel now would lower nothing.")));
        EXPECT_TRUE(page.Details()->toPlainText().contains(QStringLiteral(
            "FXS ports: 4 of 2 \u2014 exceeded; calls (a call to the AA counts 1.2): 24 of 64")))
            << page.Details()->toPlainText().toStdString();
        QTest::keyClick(w, Qt::Key_U, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.Status()->text().isEmpty(); }));
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 8);
        EXPECT_EQ(dlg.Model().m_listIpPhones.GetCurSel(), 150);
        EXPECT_EQ(dlg.Model().m_listAnalogPhones.GetCurSel(), 2);
        EXPECT_EQ(page.Status()->text(),
                  QStringLiteral("The form shows Ivrel, but its lists could not take: Analog "
                                 "Phones 4 (took 2)."));
        // Now the form shows Ivrel; Elvar would lower its IP phones.
        w->SelectModel(4);
        EXPECT_TRUE(page.Details()->toPlainText().contains(
            QStringLiteral("Switching the form to Elvar now would lower: IP phones 150 \u2192 96")))
            << page.Details()->toPlainText().toStdString();
        EXPECT_EQ(FormStateDifference(dlg), QString());
        // Once the form is undone the message about Ivrel no longer holds; an edit of the
        // requirement ends a "copied" message too.
        dlg.Undo();
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 0);
        EXPECT_EQ(page.Status()->text(), QString());
        EXPECT_EQ(page.CopySummaryButton()->text(), QStringLiteral("&Copy summary"));
        page.CopySummaryButton()->click();
        EXPECT_FALSE(page.Status()->text().isEmpty());
        Type(page.RequirementField(0), QStringLiteral("151"));
        EXPECT_EQ(page.Status()->text(), QString());
        // Enter on a row applies it as a double click does.
        w->SelectModel(8);
        QTest::keyClick(page.Table(), Qt::Key_Return);
        EXPECT_EQ(dlg.Model().m_listProduct.GetCurSel(), 8);
        EXPECT_EQ(dlg.Model().m_listIpPhones.GetCurSel(), 151);
        EXPECT_FALSE(page.Status()->text().isEmpty());
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// What a screen reader reads: names from the form's captions in the form's language, model
// names as row headers, figures and levels in the bar cells.
TEST(Sizing, ScreenReaderNamesInBothLanguages) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.SetRequirement(CustomerMix());
        const char* english[] = {"IP Phones",
                                 "Analog Phones",
                                 "AA",
                                 "Virtual Extensions",
                                 "FXO<->LAN IP/Analog Phones Calls",
                                 "WAN<->LAN IP/Analog Phones Calls",
                                 "T.38 Fax Sessions",
                                 "Calls to AA",
                                 "VM Sessions",
                                 "Recording Sessions"};
        for (int i = 0; i < CSizingPage::kFieldCount; ++i) {
            EXPECT_EQ(page.RequirementField(i)->accessibleName(), QString::fromUtf8(english[i]));
        }
        EXPECT_EQ(page.Memory()->accessibleName(), QStringLiteral("External Memory"));
        // The traffic's fields without the captions' marks and colons.
        for (const auto& [pField, spoken] :
             {std::pair<QWidget*, const char*>{page.Users(), "Users"},
              std::pair<QWidget*, const char*>{page.TrunkShare(), "On the trunk"},
              std::pair<QWidget*, const char*>{page.Grade(), "Grade of service"}}) {
            ASSERT_NE(pField, nullptr) << spoken;
            EXPECT_EQ(pField->accessibleName(), QString::fromLatin1(spoken));
        }
        // A window of its own to a screen reader, announced by its title, not a pane.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name), w->windowTitle());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page.Table());
        ASSERT_NE(table, nullptr);
        QAccessibleTableInterface* t = table->tableInterface();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->rowCount(), 9);
        EXPECT_EQ(t->rowDescription(4), QStringLiteral("Elvar"));
        EXPECT_EQ(t->columnDescription(0), QStringLiteral("Verdict"));
        QAccessibleInterface* cell = t->cellAt(8, 3);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("FXS ports: 4 of 2 (200 %), over"));
        EXPECT_EQ(t->cellAt(8, 2)->text(QAccessible::Name),
                  QStringLiteral("IP phone licence with the key: 150 of 160 (94 %), tight"));

        dlg.activateWindow();
        PickRow(List(dlg, kLanguageId), 1);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Dimensionamiento: qué modelo sirve"));
        EXPECT_EQ(page.RequirementField(0)->accessibleName(), QStringLiteral("Telefonos IP"));
        EXPECT_EQ(page.RequirementField(4)->accessibleName(),
                  QStringLiteral("FXO<-> Llamadas IP en LAN/Llamadas Analogas"));
        EXPECT_EQ(t->columnDescription(0), QStringLiteral("Veredicto"));
        EXPECT_EQ(t->cellAt(8, 3)->text(QAccessible::Name),
                  QStringLiteral("puertos FXS: 4 de 2 (200 %), excedido"));
        EXPECT_EQ(page.Verdict(8), QStringLiteral("no cabe: puertos FXS (necesita 4, tiene 2)"));
        EXPECT_EQ(page.TrunkShare()->accessibleName(), QStringLiteral("Porcentaje en la troncal"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// On whatever screen the test runs (also 1366 x 768 at 125 %, see CMakeLists.txt): on the
// screen, and the answer without scrolling sideways.
TEST(Sizing, WindowFitsTheScreenItRunsOn) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.SetRequirement(CustomerMix());
        page.Margin()->setEditText(QStringLiteral("25"));
        QTest::qWait(20);
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        std::printf("screen %dx%d at %.0f dpi: window %dx%d at (%d,%d)\n", area.width(),
                    area.height(), w->screen()->logicalDotsPerInch(), frame.width(), frame.height(),
                    frame.x(), frame.y());
        EXPECT_TRUE(area.contains(frame));
        const qreal scale = w->screen()->devicePixelRatio();
        if (area.width() * scale < 1366 || area.height() * scale < 736) {
            // A smaller screen may scroll; 1366 x 768 at 125 % must not.
            w->close();
            dlg.EndDialog(CForm::kCancel);
            return;
        }
        EXPECT_FALSE(w->NeedsScrolling());
        // At 1366 x 768 and 100 % text the form's language list stays in sight beside or
        // above the window (at 125 % the nine rows take the height it would need).
        const QWidget* pLanguage = dlg.Item(MainFormBindings::kLanguageId);
        ASSERT_NE(pLanguage, nullptr);
        EXPECT_TRUE(scale > 1.0 || !frame.intersects(QRect(pLanguage->mapToGlobal(QPoint(0, 0)),
                                                           pLanguage->size())));
        QTableView* table = page.Table();
        int width = 0;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            width += table->columnWidth(c);
        }
        EXPECT_LE(width, table->viewport()->width());
        // Every budget column and a verdict of readable width; all nine rows in sight.
        EXPECT_GE(table->columnWidth(0), table->fontMetrics().averageCharWidth() * 30);
        EXPECT_GE(table->viewport()->height(), table->verticalHeader()->length());
        for (int c = 1; c < table->model()->columnCount(); ++c) {
            if (table->isColumnHidden(c)) {
                continue; // the G.729 channels, shown only for a G.729 link
            }
            EXPECT_GE(table->columnWidth(c),
                      table->fontMetrics().horizontalAdvance(QStringLiteral("150/160")));
        }
        // With the G.729 column too, every column still fits: the verdict gives it room (20
        // characters at the least; the details below say the verdict in full).
        table->setColumnHidden(table->model()->columnCount() - 1, false);
        QTest::qWait(20);
        width = 0;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            width += table->columnWidth(c);
        }
        EXPECT_LE(width, table->viewport()->width());
        EXPECT_GE(table->columnWidth(0), table->fontMetrics().averageCharWidth() * 20);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Sizing, MaxCallsExplanationSaysTheTrafficTheyCarry) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickRow(List(dlg, kProductId), 4);
        EXPECT_TRUE(dlg.Field(1019)->toolTip().contains(
            QStringLiteral("At a 1 % grade of service (ITU-T E.520) 45 calls carry 33.43 E of "
                           "busy-hour traffic.")))
            << dlg.Field(1019)->toolTip().toStdString();
        PickRow(List(dlg, kLanguageId), 1);
        PickRow(List(dlg, kProductId), 8);
        EXPECT_TRUE(
            dlg.Field(1019)->toolTip().contains(QStringLiteral("64 llamadas cursan 50,60 E")))
            << dlg.Field(1019)->toolTip().toStdString();
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Sizing, WindowCopiesTheSummary) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickRow(List(dlg, kProductId), 4);
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        QApplication::clipboard()->clear();
        QTest::keyClick(w, Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.Status()->text().isEmpty(); }));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        // The sizing sells the answer's model (nothing asked: Avlo), not the form's Elvar.
        EXPECT_TRUE(data->text().contains(QStringLiteral("\nCapacities of Avlo\n")))
            << data->text().toStdString();
        EXPECT_FALSE(data->text().contains(QStringLiteral("form"))) << data->text().toStdString();
        EXPECT_TRUE(data->hasHtml());
        EXPECT_EQ(page.Status()->text(), QStringLiteral("Summary copied to the clipboard."));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Sizing, SummaryGoesToTheClipboardAsTextAndHtmlAndFieldSelectionsCopyAsUsual) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickElvarMix(dlg);
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        dlg.Button(kCloseId)->setFocus();
        QTest::keyClick(&dlg, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = clipboard->mimeData();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->hasText());
        ASSERT_TRUE(data->hasHtml());
        const QString text = data->text();
        // The answer first; the capacities in plain names with units below.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Elvar carries it. "))) << text.toStdString();
        for (const char* line :
             {"\nCapacities of Elvar\n", "  IP phone licence: none\n", "  IP phones: 30\n",
              "  External memory: 1 GB\n", "  Concurrent calls: 45\n", "  Calls to the AA: 5\n",
              "  Peak WAN traffic with the G.729 codec: 725 kbit/s\n",
              "  MWI/BLF subscriptions (recommended): 650\n",
              "  G.729 licence: not offered on this model\n"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n"
                                                                << text.toStdString();
        }
        const QString html = data->html();
        EXPECT_TRUE(html.contains(QStringLiteral("<table"))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<br>IP phones: 30<br>"))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("Average memory per user: ")));

        // A field with selected text copies its selection, as any field does.
        QLineEdit* field = dlg.Field(1019);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), QStringLiteral("45"));
        // Without a selection it copies the summary, now in Spanish, from the menu entry too.
        PickRow(List(dlg, kLanguageId), 1);
        field->setFocus();
        field->deselect();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(clipboard->text().startsWith(QStringLiteral("Elvar lo admite. ")))
            << clipboard->text().toStdString();
        clipboard->clear();
        for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
            if (CSystemMenu::CommandOf(action) == COrvane_CalcDlg::kCopySummaryCommand) {
                action->trigger();
            }
        }
        QTest::qWait(20); // menu commands run once the menu has closed
        EXPECT_TRUE(clipboard->text().contains(QStringLiteral("\nResumen de dimensionamiento")));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Sizing, ButtonSitsInFreeSpaceLastInTabOrderAndMenuEntriesBeforeAbout) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        QPushButton* button = dlg.Button(kCompareId);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(dlg.rect().contains(button->geometry()));
        const CBaseUnits units = dlg.BaseUnits();
        for (const ControlTemplate& c : MainFormTemplate().controls) {
            const QRect area = DialogToPixels(c.x, c.y, c.w, c.h, units);
            EXPECT_FALSE(area.intersects(button->geometry())) << c.id;
        }
        EXPECT_EQ(button->text(), QStringLiteral("Size and compare mo&dels..."));

        // Tab from the last of the template's tab stops reaches the button, then Close.
        dlg.Field(1073)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Button(kCloseId));

        auto commands = [&] {
            std::vector<unsigned> ids;
            for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
                ids.push_back(action->isSeparator() ? 1u : CSystemMenu::CommandOf(action));
            }
            return ids;
        };
        EXPECT_EQ(commands(),
                  (std::vector<unsigned>{
                      CSystemMenu::kMove, CSystemMenu::kClose, 1u, COrvane_CalcDlg::kUndoCommand,
                      COrvane_CalcDlg::kRedoCommand, 1u, COrvane_CalcDlg::kCompareCommand,
                      COrvane_CalcDlg::kCopySummaryCommand, 1u, COrvane_CalcDlg::kNewCommand,
                      COrvane_CalcDlg::kOpenCommand, COrvane_CalcDlg::kSaveCommand,
                      COrvane_CalcDlg::kSaveAsCommand, 1u, CReportEntries::kPrintCommand,
                      CReportEntries::kExportPdfCommand, 1u, 0x0010}));
        PickRow(List(dlg, kLanguageId), 1);
        EXPECT_EQ(button->text(), QStringLiteral("Comparar mo&delos..."));
        // Every entry but the specified About follows the language.
        QStringList texts;
        for (QAction* action : dlg.GetSystemMenu()->Menu()->actions()) {
            texts.append(action->text());
        }
        EXPECT_EQ(
            texts,
            QStringList({"&Mover", "&Cerrar", "", "Des&hacer\tCtrl+Z", "&Rehacer\tCtrl+Y", "",
                         "Dimensionar y comparar mo&delos...\tCtrl+M", "Cop&iar resumen\tCtrl+C",
                         "", "&Nuevo\tCtrl+N", "A&brir...\tCtrl+O", "&Guardar\tCtrl+S",
                         "G&uardar como...\tCtrl+Shift+S", "", "Im&primir...\tCtrl+P",
                         "&Exportar PDF...", "", "&About Orvane_Calc..."}));
        dlg.EndDialog(CForm::kCancel);
    });
}

// Ctrl+Z and Ctrl+Y in the sizing window step the sizing, whichever child has the focus, and
// give the focus back to the field the step changed; the field's own text undo never runs.
TEST(Sizing, UndoAndRedoWhereYouTypeTheTableIncluded) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        // By the form's key, as a keyboard user opens it.
        QTest::keyClick(&dlg, Qt::Key_M, Qt::ControlModifier);
        CSizingWindow* w = CSizingPage::Opened(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        QSpinBox* ip = page.RequirementField(0);
        QSpinBox* analog = page.RequirementField(1);
        Type(ip, QStringLiteral("10"));
        Type(analog, QStringLiteral("2"));
        // Moved on to another field: the key undoes the analog phones, then the IP phones.
        page.RequirementField(2)->setFocus();
        QTest::keyClick(page.RequirementField(2), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(analog->value(), 0);
        EXPECT_EQ(ip->value(), 10);
        EXPECT_EQ(QApplication::focusWidget(), analog);
        QTest::keyClick(analog, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ip->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), ip);
        for (const QKeyCombination redo : {Qt::ControlModifier | Qt::Key_Y,
                                           Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z}) {
            QTest::keyClick(QApplication::focusWidget(), redo.key(), redo.keyboardModifiers());
        }
        EXPECT_EQ(ip->value(), 10);
        EXPECT_EQ(analog->value(), 2);
        EXPECT_EQ(QApplication::focusWidget(), analog);
        // The table takes the keys too.
        page.Table()->setFocus();
        QTest::keyClick(page.Table(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(analog->value(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(analog->value(), 2);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Calls taken from the traffic follow it: more users, more calls, in the same step. A number
// typed over them is the user's, and the summary says what the traffic gives beside it.
TEST(Sizing, DerivedCallsFollowTheirTrafficUntilTyped) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        // By the form's key, as a keyboard user opens it.
        QTest::keyClick(&dlg, Qt::Key_M, Qt::ControlModifier);
        CSizingWindow* w = CSizingPage::Opened(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        auto channels = [&] { return ChannelsForTraffic(dlg.Request().traffic); };
        Type(page.Users(), QStringLiteral("25"));
        page.UseTrafficCalls();
        const CTrafficChannels at25 = channels();
        EXPECT_EQ(page.RequirementField(4)->value(), at25.nTrunkCalls);
        Type(page.Users(), QStringLiteral("400"));
        const CTrafficChannels at400 = channels();
        ASSERT_GT(at400.nTrunkCalls, at25.nTrunkCalls);
        EXPECT_EQ(dlg.Request().requirement.nTrunkCalls, at400.nTrunkCalls);
        EXPECT_EQ(dlg.Request().requirement.nWanCalls, at400.nWanCalls);
        EXPECT_EQ(page.RequirementField(4)->value(), at400.nTrunkCalls);
        // One step: undo brings back 25 users and their calls together.
        QTest::keyClick(page.Users(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(dlg.Request().traffic.nUsers, 25);
        EXPECT_EQ(dlg.Request().requirement.nTrunkCalls, at25.nTrunkCalls);
        QTest::keyClick(page.Users(), Qt::Key_Y, Qt::ControlModifier);

        Type(page.RequirementField(4), QStringLiteral("5"));
        Type(page.Users(), QStringLiteral("300"));
        EXPECT_EQ(dlg.Request().requirement.nTrunkCalls, 5);
        EXPECT_EQ(dlg.Request().requirement.nWanCalls, channels().nWanCalls);
        QApplication::clipboard()->clear();
        w->CopySummary();
        const QString text = QApplication::clipboard()->text();
        EXPECT_TRUE(text.contains(QStringLiteral("Trunk calls: 5, typed; the traffic gives %1.")
                                      .arg(channels().nTrunkCalls)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(
            QStringLiteral("WAN calls: %1, from the busy-hour traffic.").arg(channels().nWanCalls)))
            << text.toStdString();
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// The requirement's captions follow the form's model (its trunk names the calls), yet each
// caption column is as wide as its widest text for any model: no field moves when the model
// changes, in either language.
TEST(Sizing, RequirementFieldsKeepTheirPlaceWhateverTheModel) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        auto places = [&] {
            QApplication::processEvents();
            std::vector<int> x;
            for (int i = 0; i < CSizingPage::kFieldCount; ++i) {
                x.push_back(page.RequirementField(i)->x());
            }
            x.push_back(page.Memory()->x());
            return x;
        };
        for (const int nLanguageRow : {1, 0}) {
            dlg.activateWindow();
            PickRow(List(dlg, kLanguageId), nLanguageRow);
            PickRow(List(dlg, kProductId), 0);
            const std::vector<int> first = places();
            const QString firstCaption = page.RequirementField(4)->accessibleName();
            bool bCaptionChanged = false;
            for (int nProduct = 1; nProduct < kProductCount; ++nProduct) {
                PickRow(List(dlg, kProductId), nProduct);
                EXPECT_EQ(places(), first) << "language " << nLanguageRow << ", model " << nProduct;
                bCaptionChanged |= page.RequirementField(4)->accessibleName() != firstCaption;
            }
            EXPECT_TRUE(bCaptionChanged) << "language " << nLanguageRow;
        }
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
