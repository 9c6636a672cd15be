/*
 * Builds the traffic tab of a sizing: users, the way their traffic is given, busy-hour factor,
 * shares, loss model, recall and grade, then a text of the offered calls with an Erlang solver
 * below. The kNumbers table, indexed by ENumber, drives how each decimal box is made, how its edit
 * reaches the request and how the request is shown back in it. Every change goes through m_edit as
 * a function on CSizingRequest with a merge key. ShowRequest writes the request back into the
 * widgets so that showing never makes an edit, and ShowOffered words what ChannelsForTraffic
 * derives.
 */
#include "ui/sizing/TrafficTab.h"

#include "core/CallSourceWords.h"
#include "core/SizingDocument.h"
#include "core/TrafficWords.h"
#include "model/TrafficModels.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/sizing/ErlangSolver.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingRows.h"
#include "ui/sizing/SizingTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using namespace SizingFields;
using namespace SizingTexts;

namespace {

// The ways of the "per user" choice, in its list's order.
constexpr std::array<ETrafficGiven, 4> kOtherWays = {
    ETrafficGiven::BusyHourCallAttempts, ETrafficGiven::CallsPerDay, ETrafficGiven::MinutesPerDay,
    ETrafficGiven::MinutesPerMonth};

// How an edit of a fraction changes the request.
enum class EEdit {
    // The figure alone: figure = value / dScale.
    Figure,
    // Its own rule (CTrafficTab::ConnectNumbers).
    Own,
};

// A fraction of the tab: its range, precision, step and unit, the request's figure it shows
// (value = figure x dScale) and the undo step its keystrokes merge into. A field is a row, in
// CTrafficTab::ENumber's order.
struct CNumberField {
    const char* name;
    double dMin;
    double dMax;
    int nDecimals;
    double dStep;
    const char* unit;
    double CTrafficInput::*figure; // nullptr: the figure follows the way of giving traffic
    // Shown value over request figure: 100 turns a share of 0.25 into 25.0 %, and typing 25.0
    // stores 0.25.
    double dScale;
    // Figure fields get the one generic connection in ConnectNumbers; Own fields are skipped there
    // and wired by hand, though Internal and Share are still shown through figure.
    EEdit eEdit;
    // Passed as m_edit's second argument. Both minutes-per-call rows share dMinutesPerCall and
    // kMergeMinutes, so either box edits the same figure.
    int nMergeKey;
};

constexpr const char* kMin = " min";
constexpr const char* kPercent = " %";

// Indexed by static_cast<size_t>(ENumber) in MakeNumber and the loops, so rows must stay in that
// enum's order; the assertion below checks only the count.
constexpr std::array<CNumberField, CTrafficTab::kNumberCount> kNumbers = {{
    {"erlangsPerUser", 0.0, 1.0, 3, 0.01, "", &CTrafficInput::dErlangsPerUser, 1.0, EEdit::Figure,
     kMergeErlangs},
    {"callsPerUser", 0.0, 3600.0, 2, 0.5, "", &CTrafficInput::dCallsPerUser, 1.0, EEdit::Figure,
     kMergeCalls},
    {"minutesPerCall", 0.0, 60.0, 2, 0.5, kMin, &CTrafficInput::dMinutesPerCall, 1.0, EEdit::Figure,
     kMergeMinutes},
    {"otherPerUser", 0.0, 99999.0, 2, 1.0, "", nullptr, 1.0, EEdit::Own, kMergeOtherValue},
    {"otherMinutesPerCall", 0.0, 60.0, 2, 0.5, kMin, &CTrafficInput::dMinutesPerCall, 1.0,
     EEdit::Figure, kMergeMinutes},
    {"busyHourFactor", 0.1, 100.0, 1, 1.0, kPercent, &CTrafficInput::dBusyHourFactor, 100.0,
     EEdit::Figure, kMergeFactor},
    {"internalShare", 0.0, 100.0, 1, 5.0, kPercent, &CTrafficInput::dInternalShare, 100.0,
     EEdit::Own, kMergeInternal},
    {"trunkShare", 0.0, 100.0, 1, 5.0, kPercent, &CTrafficInput::dTrunkShare, 100.0, EEdit::Own,
     kMergeShare},
    {"recall", 0.0, 100.0, 1, 5.0, kPercent, &CTrafficInput::dRecall, 100.0, EEdit::Figure,
     kMergeRecall},
    {"grade", 0.01, 50.0, 2, 0.1, kPercent, &CTrafficInput::dGrade, 100.0, EEdit::Figure,
     kMergeGrade},
}};

static_assert(static_cast<size_t>(CTrafficTab::ENumber::Grade) + 1 == CTrafficTab::kNumberCount);

// -1 for ErlangsPerUser and BusyHourCalls, which have radio buttons of their own; ShowRequest then
// leaves the list where it was.
int OtherWayIndex(ETrafficGiven eGiven) {
    const auto* it = std::find(kOtherWays.begin(), kOtherWays.end(), eGiven);
    return it != kOtherWays.end() ? static_cast<int>(it - kOtherWays.begin()) : -1;
}

// For these ways the other value is dMinutes and the per-call minutes are hidden; for the rest it
// is dCallsPerUser.
bool GivenInMinutes(ETrafficGiven eGiven) {
    return eGiven == ETrafficGiven::MinutesPerDay || eGiven == ETrafficGiven::MinutesPerMonth;
}

// Only these ways enable the busy-hour factor in ShowRequest.
bool GivenByDay(ETrafficGiven eGiven) {
    return eGiven == ETrafficGiven::MinutesPerDay || eGiven == ETrafficGiven::MinutesPerMonth ||
           eGiven == ETrafficGiven::CallsPerDay;
}

// Sets only a differing value, and with the widget's signals blocked, so showing the request never
// feeds back into m_edit as an edit.
template <typename Widget, typename Value> void ShowValue(Widget* pWidget, Value value) {
    if (pWidget->value() != value) {
        const QSignalBlocker blocker(pWidget);
        pWidget->setValue(value);
    }
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* pRow = new QHBoxLayout;
    for (QWidget* pWidget : widgets) {
        pRow->addWidget(pWidget);
    }
    // The trailing stretch keeps the row's widgets packed to the left.
    pRow->addStretch(1);
    return pRow;
}

} // namespace

CTrafficTab::CTrafficTab(CSizingDocument& document, FEdit edit, QWidget* pParent)
    : QScrollArea(pParent), m_doc(document), m_edit(std::move(edit)) {
    setObjectName(QStringLiteral("trafficTab"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    m_pGroup = new QWidget(this);
    setWidget(m_pGroup);
    // Left: how much traffic; right: where it goes and how it is sized; below: the calls.
    auto* pGrid = new QGridLayout(m_pGroup);
    pGrid->setVerticalSpacing(3);
    // The builders must run before ConnectWays and ConnectNumbers, which connect the widgets they
    // create.
    BuildHowMuch(pGrid);
    BuildWhere(pGrid);
    BuildOffered(pGrid);
    // Below the sizing's own traffic: a traffic table solved for any unknown, on its own.
    m_pSolver = new CErlangSolver(m_pGroup);
    pGrid->addWidget(m_pSolver, 6, 0, 1, 5);
    ConnectWays();
    ConnectNumbers();
    // Column 2 stays empty as a gap of two average characters between the left and right halves.
    pGrid->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 2);
    pGrid->setColumnStretch(1, 1);
    pGrid->setColumnStretch(4, 1);
    // Row 5, the offered text, takes the spare height, so the solver sits at the bottom.
    pGrid->setRowStretch(5, 1);
}

// Looks up the field's row, applies its range, decimals, step and unit, and stores the box in
// m_numbers at the same index for the later loops; it is returned so callers can make it a label's
// buddy.
CDecimalSpinBox* CTrafficTab::MakeNumber(ENumber eNumber) {
    const CNumberField& field = kNumbers[static_cast<size_t>(eNumber)];
    auto* pBox = new CDecimalSpinBox(m_pGroup);
    pBox->setObjectName(QString::fromLatin1(field.name));
    pBox->setRange(field.dMin, field.dMax);
    pBox->setDecimals(field.nDecimals);
    pBox->setSingleStep(field.dStep);
    const QString unit = QString::fromLatin1(field.unit);
    pBox->setSuffix(unit);
    // The width grows by the unit's text so a suffix such as " %" still fits beside the digits.
    pBox->setFixedWidth(NumberWidth(*this) + fontMetrics().horizontalAdvance(unit));
    m_numbers[static_cast<size_t>(eNumber)] = pBox;
    return pBox;
}

void CTrafficTab::BuildHowMuch(QGridLayout* pGrid) {
    m_pUsersLabel = new QLabel(m_pGroup);
    m_pUsers = new QSpinBox(m_pGroup);
    m_pUsers->setObjectName(QStringLiteral("users"));
    m_pUsers->setRange(0, kUsersMax);
    // Users go one digit further than the requirement's numbers.
    m_pUsers->setFixedWidth(std::max(
        NumberWidth(*this), fontMetrics().horizontalAdvance(QString::number(kUsersMax)) + 40));
    m_pUsersLabel->setBuddy(m_pUsers);
    // How much traffic: one of the ways a customer can tell it.
    m_pByErlangs = new QRadioButton(m_pGroup);
    m_pByErlangs->setObjectName(QStringLiteral("byErlangs"));
    MakeNumber(ENumber::Erlangs);
    // A radio button does not wrap: its caption stays short in both languages.
    m_pByCalls = new QRadioButton(m_pGroup);
    m_pByCalls->setObjectName(QStringLiteral("byCalls"));
    MakeNumber(ENumber::Calls);
    m_pTimes = new QLabel(m_pGroup);
    MakeNumber(ENumber::Minutes);
    m_pByOther = new QRadioButton(m_pGroup);
    m_pByOther->setObjectName(QStringLiteral("byOther"));
    MakeNumber(ENumber::OtherValue);
    m_pOtherWay = new QComboBox(m_pGroup);
    m_pOtherWay->setObjectName(QStringLiteral("otherWay"));
    // Empty items, one per kOtherWays entry in its order; Retranslate fills their texts at the
    // same indices, and the combo's index selects from kOtherWays.
    for (size_t i = 0; i < kOtherWays.size(); ++i) {
        m_pOtherWay->addItem(QString());
    }
    m_pOtherTimes = new QLabel(m_pGroup);
    MakeNumber(ENumber::OtherMinutes);
    m_pOver = new QLabel(m_pGroup);
    m_pDays = new QSpinBox(m_pGroup);
    m_pDays->setObjectName(QStringLiteral("workingDays"));
    // Days of a month, 1 to 31; shown only when the way is minutes per month.
    m_pDays->setRange(1, 31);
    m_pFactorLabel = new QLabel(m_pGroup);
    m_pFactorLabel->setBuddy(MakeNumber(ENumber::Factor));
    m_pPerUser = new QLabel(m_pGroup);
    m_pPerUser->setObjectName(QStringLiteral("perUser"));
    m_pPerUser->setTextInteractionFlags(Qt::TextSelectableByMouse);

    pGrid->addWidget(m_pUsersLabel, 0, 0);
    pGrid->addWidget(m_pUsers, 0, 1);
    pGrid->addWidget(m_pByErlangs, 1, 0);
    pGrid->addWidget(Number(ENumber::Erlangs), 1, 1);
    pGrid->addWidget(m_pByCalls, 2, 0);
    pGrid->addLayout(Row({Number(ENumber::Calls), m_pTimes, Number(ENumber::Minutes)}), 2, 1);
    pGrid->addWidget(m_pByOther, 3, 0);
    pGrid->addLayout(Row({Number(ENumber::OtherValue), m_pOtherWay, m_pOtherTimes,
                          Number(ENumber::OtherMinutes), m_pOver, m_pDays}),
                     3, 1);
    pGrid->addWidget(m_pFactorLabel, 4, 0);
    pGrid->addLayout(Row({Number(ENumber::Factor), m_pPerUser}), 4, 1);
}

void CTrafficTab::BuildWhere(QGridLayout* pGrid) {
    // Where the calls go, and how they are sized.
    m_pInternalLabel = new QLabel(m_pGroup);
    m_pInternalLabel->setBuddy(MakeNumber(ENumber::Internal));
    m_pShareLabel = new QLabel(m_pGroup);
    m_pShareLabel->setBuddy(MakeNumber(ENumber::Share));
    m_pWanShare = new QLabel(m_pGroup);
    m_pWanShare->setObjectName(QStringLiteral("wanShare"));
    m_pLossModelLabel = new QLabel(m_pGroup);
    m_pLossModel = new QComboBox(m_pGroup);
    m_pLossModel->setObjectName(QStringLiteral("lossModel"));
    // One empty item per ETrafficModelPick; the index is cast straight to that enum on edit and
    // back on show, so the order must match.
    for (int i = 0; i < kTrafficModelPickCount; ++i) {
        m_pLossModel->addItem(QString());
    }
    m_pLossModelLabel->setBuddy(m_pLossModel);
    m_pRecallLabel = new QLabel(m_pGroup);
    m_pRecallLabel->setBuddy(MakeNumber(ENumber::Recall));
    m_pGradeLabel = new QLabel(m_pGroup);
    m_pGradeLabel->setBuddy(MakeNumber(ENumber::Grade));

    pGrid->addWidget(m_pInternalLabel, 0, 3);
    pGrid->addWidget(Number(ENumber::Internal), 0, 4);
    pGrid->addWidget(m_pShareLabel, 1, 3);
    pGrid->addLayout(Row({Number(ENumber::Share), m_pWanShare}), 1, 4);
    pGrid->addWidget(m_pLossModelLabel, 2, 3);
    pGrid->addWidget(m_pLossModel, 2, 4);
    pGrid->addWidget(m_pRecallLabel, 3, 3);
    pGrid->addWidget(Number(ENumber::Recall), 3, 4);
    pGrid->addWidget(m_pGradeLabel, 4, 3);
    pGrid->addWidget(Number(ENumber::Grade), 4, 4);
}

void CTrafficTab::BuildOffered(QGridLayout* pGrid) {
    m_pOffered = new QLabel(m_pGroup);
    m_pOffered->setObjectName(QStringLiteral("offered"));
    m_pOffered->setWordWrap(true);
    m_pOffered->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    m_pOffered->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pOffered->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pUseCalls = MakeButton(m_pGroup, "useTrafficCalls");
    connect(m_pUseCalls, &QPushButton::clicked, this, &CTrafficTab::UseCalls);
    m_pOpenRecords = MakeButton(m_pGroup, "openRecords");
    connect(m_pOpenRecords, &QPushButton::clicked, this, &CTrafficTab::OpenRecordsClicked);
    // The calls and where they come from, the buttons beside them: two lines of text at most
    // on a laptop's screen.
    auto* pOfferedRow = new QHBoxLayout;
    pOfferedRow->addWidget(m_pOffered, 1);
    pOfferedRow->addWidget(m_pOpenRecords, 0, Qt::AlignTop);
    pOfferedRow->addWidget(m_pUseCalls, 0, Qt::AlignTop);
    // Spans all five columns of row 5; the label takes the width and the buttons stay at its top.
    pGrid->addLayout(pOfferedRow, 5, 0, 1, 5);
}

void CTrafficTab::PickWay(ETrafficGiven eGiven) {
    // Choosing a way of giving traffic makes it the input; the figures of the others stay.
    // A way without figures of its own yet takes the users' traffic over, converted.
    m_edit(
        [eGiven](CSizingRequest& r) {
            // GiveAnotherWay runs only when the way has no figures yet, and when it succeeds
            // nothing more is done here; when it fails, or figures exist, the way is switched
            // without conversion, with bByCalls true only for BusyHourCalls.
            if (WayHasFigures(r.traffic, eGiven) || !GiveAnotherWay(r.traffic, eGiven)) {
                r.traffic.bByCalls = eGiven == ETrafficGiven::BusyHourCalls;
                r.traffic.eGiven = eGiven;
            }
        },
        0);
}

void CTrafficTab::ConnectWays() {
    const std::pair<QRadioButton*, ETrafficGiven> ways[] = {
        {m_pByErlangs, ETrafficGiven::ErlangsPerUser}, {m_pByCalls, ETrafficGiven::BusyHourCalls}};
    for (const auto& [pWay, eWay] : ways) {
        // A copy, because a structured binding cannot be captured by a lambda before C++20.
        const ETrafficGiven eGiven = eWay;
        // toggled also fires for the button turned off; only the one turned on picks, so each
        // click makes one edit.
        connect(pWay, &QRadioButton::toggled, this, [this, eGiven](bool bOn) {
            if (bOn) {
                PickWay(eGiven);
            }
        });
    }
    connect(m_pByOther, &QRadioButton::toggled, this, [this](bool bOn) {
        if (bOn) {
            // A -1 index falls back to the first way, BusyHourCallAttempts.
            PickWay(kOtherWays[static_cast<size_t>(std::max(m_pOtherWay->currentIndex(), 0))]);
        }
    });
    // Another unit for the same users: the figure is converted, so their traffic stays.
    connect(m_pOtherWay, &QComboBox::activated, this, [this](int n) {
        // activated comes only from the user, not from ShowRequest's setCurrentIndex, so showing
        // the request makes no edit; out-of-range indices are ignored.
        if (n < 0 || n >= static_cast<int>(kOtherWays.size())) {
            return;
        }
        // Stays true unless the edit's conversion reports failure, in which case the user is told
        // the way was kept.
        bool bConverted = true;
        m_edit(
            [&bConverted, n](CSizingRequest& r) {
                bConverted = GiveAnotherWay(r.traffic, kOtherWays[static_cast<size_t>(n)]);
            },
            0);
        if (!bConverted) {
            emit Told(Tr(kWayKept, m_doc.Language()));
        }
    });
}

void CTrafficTab::ConnectNumbers() {
    // Users typed follow the phones no longer, unless they equal them (the window's rule).
    connect(m_pUsers, &QSpinBox::valueChanged, this, [this](int n) {
        m_edit([n](CSizingRequest& r) { r.traffic.nUsers = n; }, kMergeUsers);
    });
    for (size_t i = 0; i < kNumbers.size(); ++i) {
        const CNumberField& field = kNumbers[i];
        if (field.eEdit == EEdit::Figure) {
            // &field refers into kNumbers, which has static storage, so the reference outlives
            // every connection; e.g. typing 95.0 in recall stores 0.95.
            connect(m_numbers[i], &QDoubleSpinBox::valueChanged, this, [this, &field](double d) {
                m_edit(
                    [&field, d](CSizingRequest& r) { r.traffic.*field.figure = d / field.dScale; },
                    field.nMergeKey);
            });
        }
    }
    // The same box holds minutes when the request's way is given in minutes, else calls per user;
    // the way is read from the request, not the list. E.g. with minutes per month, typing 300
    // stores dMinutes = 300.
    connect(Number(ENumber::OtherValue), &QDoubleSpinBox::valueChanged, this, [this](double d) {
        m_edit(
            [d](CSizingRequest& r) {
                (GivenInMinutes(GivenOf(r.traffic)) ? r.traffic.dMinutes
                                                    : r.traffic.dCallsPerUser) = d;
            },
            kMergeOtherValue);
    });
    connect(m_pDays, &QSpinBox::valueChanged, this, [this](int n) {
        m_edit([n](CSizingRequest& r) { r.traffic.nWorkingDays = n; }, kMergeDays);
    });
    // The shares keep summing to 100 %: the WAN takes what is left, and where nothing is
    // left the other share gives way to the one typed.
    connect(Number(ENumber::Internal), &QDoubleSpinBox::valueChanged, this, [this](double d) {
        m_edit(
            [d](CSizingRequest& r) {
                r.traffic.dInternalShare = d / 100.0;
                // E.g. internal 70 % with trunk at 50 %: trunk becomes min(0.5, 0.3) = 0.3,
                // leaving the WAN 0 %. A trunk already within what is left stays as it is.
                r.traffic.dTrunkShare = std::min(r.traffic.dTrunkShare, 1.0 - d / 100.0);
            },
            kMergeInternal);
    });
    connect(Number(ENumber::Share), &QDoubleSpinBox::valueChanged, this, [this](double d) {
        m_edit(
            [d](CSizingRequest& r) {
                r.traffic.dTrunkShare = d / 100.0;
                // The mirror of the internal rule: a trunk share of 40 % caps the internal share
                // at 60 %.
                r.traffic.dInternalShare = std::min(r.traffic.dInternalShare, 1.0 - d / 100.0);
            },
            kMergeShare);
    });
    connect(m_pLossModel, &QComboBox::activated, this, [this](int n) {
        m_edit([n](CSizingRequest& r) { r.traffic.eModel = static_cast<ETrafficModelPick>(n); },
               kMergeLossModel);
    });
}

std::vector<QWidget*> CTrafficTab::TabChain() const {
    // Focus order: the left half top to bottom, then the right half, then the two buttons, then
    // the solver's own order; labels and the offered text are left out.
    std::vector<QWidget*> chain = {m_pUsers,
                                   m_pByErlangs,
                                   Number(ENumber::Erlangs),
                                   m_pByCalls,
                                   Number(ENumber::Calls),
                                   Number(ENumber::Minutes),
                                   m_pByOther,
                                   Number(ENumber::OtherValue),
                                   m_pOtherWay,
                                   Number(ENumber::OtherMinutes),
                                   m_pDays,
                                   Number(ENumber::Factor),
                                   Number(ENumber::Internal),
                                   Number(ENumber::Share),
                                   m_pLossModel,
                                   Number(ENumber::Recall),
                                   Number(ENumber::Grade),
                                   m_pOpenRecords,
                                   m_pUseCalls};
    const std::vector<QWidget*> solver = m_pSolver->TabChain();
    chain.insert(chain.end(), solver.begin(), solver.end());
    return chain;
}

void CTrafficTab::Retranslate(ELanguage language) {
    // Nothing is rewritten when the language is unchanged, so even the first call sets the
    // captions only if its language differs from m_language.
    if (language == m_language) {
        return;
    }
    m_language = language;
    const ELanguage n = language;
    // Each caption names its field for screen readers, without its access-key mark and colon.
    const std::tuple<QLabel*, const Text*, const Text*> captions[] = {
        {m_pUsersLabel, &kUsers, &kUsersHint},
        {m_pFactorLabel, &kBusyHourFactor, &kBusyHourFactorHint},
        {m_pInternalLabel, &kInternalShare, &kInternalHint},
        {m_pShareLabel, &kTrunkShare, nullptr},
        {m_pLossModelLabel, &kLossModel, &kLossModelHint},
        {m_pRecallLabel, &kRecall, &kRecallHint},
        {m_pGradeLabel, &kGrade, &kGradeHint}};
    // Every label listed must have a buddy, as the builders set, since buddy() is dereferenced; a
    // null hint, as for the trunk share, leaves that box's tooltip as it was.
    for (const auto& [pLabel, pCaption, pHint] : captions) {
        pLabel->setText(Tr(*pCaption, n));
        pLabel->buddy()->setAccessibleName(SpokenName(*pCaption, n));
        if (pHint != nullptr) {
            pLabel->buddy()->setToolTip(Tr(*pHint, n));
        }
    }
    m_pByErlangs->setText(Tr(kByErlangs, n));
    m_pByCalls->setText(Tr(kByCalls, n));
    m_pByOther->setText(Tr(kByOther, n));
    m_pTimes->setText(Tr(kCallsTimesMinutes, n));
    m_pOtherTimes->setText(Tr(kCallsTimesMinutes, n));
    m_pOver->setText(Tr(kOverWorkingDays, n));
    m_pDays->setSuffix(Tr(kDaysSuffix, n));
    // kOtherWayNames is indexed in kOtherWays' order, matching the items added in BuildHowMuch.
    for (size_t i = 0; i < kOtherWays.size(); ++i) {
        m_pOtherWay->setItemText(static_cast<int>(i), Tr(kOtherWayNames[i], n));
    }
    for (int i = 0; i < kTrafficModelPickCount; ++i) {
        m_pLossModel->setItemText(i, Tr(kLossModelNames[static_cast<size_t>(i)], n));
    }
    Number(ENumber::Minutes)->setAccessibleName(Tr(kMinutes, n));
    Number(ENumber::OtherMinutes)->setAccessibleName(Tr(kMinutes, n));
    Number(ENumber::Calls)->setAccessibleName(Tr(kCallsPerUser, n));
    Number(ENumber::Erlangs)->setAccessibleName(SpokenName(kByErlangs, n));
    Number(ENumber::OtherValue)->setAccessibleName(SpokenName(kByOther, n));
    m_pOtherWay->setAccessibleName(Tr(kOtherWayName, n));
    m_pDays->setAccessibleName(Tr(kWorkingDays, n));
    m_pUseCalls->setText(Tr(kUseCalls, n));
    m_pOpenRecords->setText(Tr(kOpenRecords, n));
    // Numbers read in the language's own notation.
    for (CDecimalSpinBox* pBox : m_numbers) {
        // Only the decimal boxes take the locale; users and days are whole numbers in plain
        // QSpinBoxes.
        pBox->setLocale(LocaleFor(n));
    }
    m_pSolver->Retranslate(n);
}

void CTrafficTab::ShowRequest() {
    const CTrafficInput& t = m_doc.Request().traffic;
    ShowValue(m_pUsers, static_cast<int>(t.nUsers));
    const ETrafficGiven eGiven = GivenOf(t);
    const int nOther = OtherWayIndex(eGiven);
    // Erlangs and busy-hour calls have their own buttons; each of the four kOtherWays checks the
    // third.
    QRadioButton* pWay = eGiven == ETrafficGiven::ErlangsPerUser  ? m_pByErlangs
                         : eGiven == ETrafficGiven::BusyHourCalls ? m_pByCalls
                                                                  : m_pByOther;
    // Checking one button unchecks another, and without the blockers the toggled signals would
    // reach PickWay and edit the request.
    if (!pWay->isChecked()) {
        const QSignalBlocker a(m_pByErlangs);
        const QSignalBlocker b(m_pByCalls);
        const QSignalBlocker c(m_pByOther);
        pWay->setChecked(true);
    }
    // setCurrentIndex does not emit activated, so no edit follows; for Erlangs or busy-hour calls
    // the list keeps its last way.
    if (nOther >= 0 && m_pOtherWay->currentIndex() != nOther) {
        m_pOtherWay->setCurrentIndex(nOther);
    }
    // The list's way, even while another radio button is checked, decides which boxes of the third
    // row are shown.
    const ETrafficGiven eOther =
        kOtherWays[static_cast<size_t>(std::max(m_pOtherWay->currentIndex(), 0))];
    // Only the chosen way's boxes are editable; the others keep showing their figures.
    Number(ENumber::Erlangs)->setEnabled(pWay == m_pByErlangs);
    Number(ENumber::Calls)->setEnabled(pWay == m_pByCalls);
    Number(ENumber::Minutes)->setEnabled(pWay == m_pByCalls);
    Number(ENumber::OtherValue)->setEnabled(pWay == m_pByOther);
    Number(ENumber::OtherMinutes)->setEnabled(pWay == m_pByOther);
    m_pDays->setEnabled(pWay == m_pByOther);
    // The list says which of the per-user figures follow it.
    m_pOtherTimes->setVisible(!GivenInMinutes(eOther));
    Number(ENumber::OtherMinutes)->setVisible(!GivenInMinutes(eOther));
    m_pOver->setVisible(eOther == ETrafficGiven::MinutesPerMonth);
    m_pDays->setVisible(eOther == ETrafficGiven::MinutesPerMonth);
    Number(ENumber::Factor)->setEnabled(GivenByDay(eGiven));
    // Every field with a figure, Internal and Share included; OtherValue has none and is shown
    // just below from dMinutes or dCallsPerUser, as the list's way says.
    for (size_t i = 0; i < kNumbers.size(); ++i) {
        if (kNumbers[i].figure != nullptr) {
            ShowValue(m_numbers[i], t.*kNumbers[i].figure * kNumbers[i].dScale);
        }
    }
    ShowValue(Number(ENumber::OtherValue), GivenInMinutes(eOther) ? t.dMinutes : t.dCallsPerUser);
    ShowValue(m_pDays, static_cast<int>(t.nWorkingDays));
    if (m_pLossModel->currentIndex() != static_cast<int>(t.eModel)) {
        m_pLossModel->setCurrentIndex(static_cast<int>(t.eModel));
    }
    // Recall is editable only under the extended Erlang B model.
    Number(ENumber::Recall)->setEnabled(t.eModel == ETrafficModelPick::ExtendedErlangB);
}

void CTrafficTab::ShowOffered() {
    const CTrafficInput& in = m_doc.Request().traffic;
    const ELanguage n = m_doc.Language();
    const CTrafficChannels out = ChannelsForTraffic(in);
    // Negative call counts from ChannelsForTraffic mark an input that cannot be sized; the text
    // then says so instead.
    const bool bValid = out.nTrunkCalls >= 0 && out.nWanCalls >= 0;
    // What the trunk and internal calls leave; nothing where they take more than all.
    SetText(m_pWanShare, Tr(kWanShare, n)
                             .arg(SharesFit(in.dInternalShare, in.dTrunkShare)
                                      ? TrafficWords::Percent(
                                            SplitOfAll(in.dInternalShare, in.dTrunkShare).dWan, n)
                                      : QStringLiteral("\u2014")));
    const double dPerUser = ErlangsPerUser(in);
    // A non-finite per-user figure leaves the line empty; otherwise it gives per user and in
    // total, e.g. 0.1 E for 50 users makes 5 E, with negative users counted as 0.
    SetText(m_pPerUser, std::isfinite(dPerUser)
                            ? Tr(kPerUserErlangs, n)
                                  .arg(ErlangsText(dPerUser, n),
                                       ErlangsText(dPerUser * std::max(in.nUsers, 0), n))
                            : QString());
    // Calls the requirement cannot hold are said, never cut to what it holds.
    const bool bWithin =
        bValid && out.nTrunkCalls <= kRequirementMax && out.nWanCalls <= kRequirementMax;
    // kOfferedCalls.For picks its wording by the count, which then fills the text.
    auto calls = [n](int32_t nCalls) { return Tr(kOfferedCalls.For(nCalls), n).arg(nCalls); };
    QString text = bValid ? Tr(kOffered, n)
                                .arg(ErlangsText(out.dTrunkErlangs, n), calls(out.nTrunkCalls),
                                     ErlangsText(out.dWanErlangs, n), calls(out.nWanCalls),
                                     GradeText(in.dGrade, n))
                          : Tr(kTrafficInvalid, n);
    // Additions follow only a valid text, each after a space.
    if (bValid) {
        const QString sides = TrafficWords::SidesSentence(out, in.dRecall, n);
        if (!sides.isEmpty()) {
            text += u' ' + sides;
        }
        if (out.dInternalErlangs > 0.0) {
            text += u' ' + Tr(kInternalNoChannel, n).arg(ErlangsText(out.dInternalErlangs, n));
        }
    }
    // Beyond the limit the note names kRequirementMax, and the button below stays disabled.
    if (bValid && !bWithin) {
        text += u' ' + Tr(kTrafficBeyond, n).arg(kRequirementMax);
    }
    // Where the requirement's calls come from now: taken from here (and following it), from
    // call records, or typed over what this gives.
    const QString sources = CallSourceWords::Sources(m_doc.Request(), n);
    if (!sources.isEmpty()) {
        text += u'\n' + sources;
    }
    SetText(m_pOffered, text);
    // Enabled on the same bounds that UseCalls checks again.
    m_pUseCalls->setEnabled(bWithin);
}

void CTrafficTab::UseCalls() {
    // Recomputed from the request rather than read from the text, with the same bounds as bWithin,
    // so an out-of-range click changes nothing.
    const CTrafficChannels out = ChannelsForTraffic(m_doc.Request().traffic);
    if (out.nTrunkCalls < 0 || out.nWanCalls < 0 || out.nTrunkCalls > kRequirementMax ||
        out.nWanCalls > kRequirementMax) {
        return;
    }
    m_edit(
        [&out](CSizingRequest& r) {
            r.requirement.nTrunkCalls = out.nTrunkCalls;
            r.requirement.nWanCalls = out.nWanCalls;
            r.eTrunkCallsFrom = ECallSource::Traffic;
            r.eWanCallsFrom = ECallSource::Traffic;
            r.bTrafficEntered = true;
        },
        0);
}
