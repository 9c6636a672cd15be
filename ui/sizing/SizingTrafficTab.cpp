// The sizing window's traffic tab: busy-hour traffic as the customer knows it, where the
// calls go, the loss model that sizes them, and the calls it gives.
#include "ui/sizing/SizingWindow.h"

#include "core/CallSourceWords.h"

#include "core/SizingDocument.h"
#include "core/TrafficWords.h"
#include "model/TrafficModels.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingRows.h"
#include "ui/sizing/SizingTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

using namespace SizingFields;
using namespace SizingTexts;

namespace {

// The ways of the "per user" choice, in its list's order.
constexpr std::array<ETrafficGiven, 4> kOtherWays = {
    ETrafficGiven::BusyHourCallAttempts, ETrafficGiven::CallsPerDay, ETrafficGiven::MinutesPerDay,
    ETrafficGiven::MinutesPerMonth};

// Returns the position of eGiven in kOtherWays, which is also its row in the "per user" list, or
// -1 for a way that list does not hold. Example: MinutesPerDay gives 2, while ErlangsPerUser and
// BusyHourCalls give -1, so ShowTraffic leaves the list's row alone for them.
int OtherWayIndex(ETrafficGiven eGiven) {
    const auto* it = std::find(kOtherWays.begin(), kOtherWays.end(), eGiven);
    return it != kOtherWays.end() ? static_cast<int>(it - kOtherWays.begin()) : -1;
}

// True for the two ways whose per-user figure is minutes rather than calls. These keep that figure
// in dMinutes rather than dCallsPerUser, and the tab hides their "calls × minutes" part.
bool GivenInMinutes(ETrafficGiven eGiven) {
    return eGiven == ETrafficGiven::MinutesPerDay || eGiven == ETrafficGiven::MinutesPerMonth;
}

// True for the three ways counted over a day or a month rather than the busy hour. ShowTraffic
// enables the busy-hour factor box only for these.
bool GivenByDay(ETrafficGiven eGiven) {
    return eGiven == ETrafficGiven::MinutesPerDay || eGiven == ETrafficGiven::MinutesPerMonth ||
           eGiven == ETrafficGiven::CallsPerDay;
}

// Sets the widget only when its value differs, and with its signals blocked. Showing the
// document's values therefore never comes back as a change handler's EditRequest. It works for any
// widget with value() and setValue().
template <typename Widget, typename Value> void ShowValue(Widget* pWidget, Value value) {
    if (pWidget->value() != value) {
        const QSignalBlocker blocker(pWidget);
        pWidget->setValue(value);
    }
}

// Auto-default is off, so Enter pressed in one of the tab's boxes does not click this button.
QPushButton* MakeTabButton(QWidget* pParent) {
    auto* pButton = new QPushButton(pParent);
    pButton->setAutoDefault(false);
    return pButton;
}

} // namespace

// Creates every control of the traffic tab, connects each one to an edit of the request's traffic,
// and lays them out on a grid. Captions are left for RetranslateTraffic and values for
// ShowTraffic. numberWidth is the width of a bare number box; a box with a suffix is widened by
// the suffix's width.
void CSizingWindow::BuildTraffic(int numberWidth) {
    // In a scroll area: on a screen narrower than the window wants, the tab scrolls and the
    // window still fits the screen.
    m_pTrafficPage = new QScrollArea(this);
    m_pTrafficPage->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the scroll area's width, so the grid's stretching columns take the
    // room and do not stay at their size hint.
    m_pTrafficPage->setWidgetResizable(true);
    m_pTrafficGroup = new QWidget(m_pTrafficPage);
    m_pTrafficPage->setWidget(m_pTrafficGroup);
    auto* pTraffic = new QGridLayout(m_pTrafficGroup);
    pTraffic->setVerticalSpacing(3);
    m_pUsersLabel = new QLabel(m_pTrafficGroup);
    m_pUsers = new QSpinBox(m_pTrafficGroup);
    m_pUsers->setObjectName(QStringLiteral("users"));
    m_pUsers->setRange(0, kUsersMax);
    m_pUsersLabel->setBuddy(m_pUsers);
    // Besides storing the count, the edit records whether users still equal the requirement's IP
    // phones plus analog phones. Example: 40 IP phones, 10 analog phones and 50 users set
    // m_bUsersFollow to true, and 51 users set it to false.
    connect(m_pUsers, &QSpinBox::valueChanged, this, [this](int n) {
        EditRequest(
            [this, n](CSizingRequest& r) {
                r.traffic.nUsers = n;
                m_bUsersFollow = n == r.requirement.nIpPhones + r.requirement.nAnalogPhones;
            },
            kMergeUsers);
    });
    // Builds a decimal spin box with the given object name, range, number of decimals and arrow
    // step.
    auto makeNumber = [this](const char* name, double lo, double hi, int decimals, double step) {
        auto* pBox = new CDecimalSpinBox(m_pTrafficGroup);
        pBox->setObjectName(QString::fromLatin1(name));
        pBox->setRange(lo, hi);
        pBox->setDecimals(decimals);
        pBox->setSingleStep(step);
        return pBox;
    };
    // Adds the unit suffix and fixes the width at numberWidth plus the suffix's width in the
    // window's font. A box with " %" thus shows as much room for digits as a bare one.
    auto withSuffix = [&](CDecimalSpinBox* pBox, const QString& suffix) {
        pBox->setSuffix(suffix);
        pBox->setFixedWidth(numberWidth + fontMetrics().horizontalAdvance(suffix));
        return pBox;
    };
    const QString percent = QStringLiteral(" %");
    const QString minutes = QStringLiteral(" min");

    // How much traffic: one of the ways a customer can tell it.
    m_pByErlangs = new QRadioButton(m_pTrafficGroup);
    // Erlangs per user run from 0 to 1 with three decimals; a user cannot be busy for more than
    // the whole hour.
    m_pErlangs = makeNumber("erlangsPerUser", 0.0, 1.0, 3, 0.01);
    m_pByCalls = new QRadioButton(m_pTrafficGroup);
    // A radio button does not wrap: its caption stays short in both languages.
    m_pCalls = makeNumber("callsPerUser", 0.0, 3600.0, 2, 0.5);
    m_pTimes = new QLabel(m_pTrafficGroup);
    m_pMinutes = withSuffix(makeNumber("minutesPerCall", 0.0, 60.0, 2, 0.5), minutes);
    m_pByOther = new QRadioButton(m_pTrafficGroup);
    m_pByOther->setObjectName(QStringLiteral("byOther"));
    m_pOtherValue = makeNumber("otherPerUser", 0.0, 99999.0, 2, 1.0);
    m_pOtherWay = new QComboBox(m_pTrafficGroup);
    m_pOtherWay->setObjectName(QStringLiteral("otherWay"));
    // One empty row is added per entry of kOtherWays, because handlers and ShowTraffic use the row
    // index directly as an index into kOtherWays. RetranslateTraffic fills in the texts.
    for (size_t i = 0; i < kOtherWays.size(); ++i) {
        m_pOtherWay->addItem(QString());
    }
    m_pOtherTimes = new QLabel(m_pTrafficGroup);
    m_pOtherMinutes = withSuffix(makeNumber("otherMinutesPerCall", 0.0, 60.0, 2, 0.5), minutes);
    m_pOver = new QLabel(m_pTrafficGroup);
    m_pDays = new QSpinBox(m_pTrafficGroup);
    m_pDays->setObjectName(QStringLiteral("workingDays"));
    m_pDays->setRange(1, 31);
    m_pFactorLabel = new QLabel(m_pTrafficGroup);
    m_pFactor = withSuffix(makeNumber("busyHourFactor", 0.1, 100.0, 1, 1.0), percent);
    m_pFactorLabel->setBuddy(m_pFactor);
    m_pPerUser = new QLabel(m_pTrafficGroup);
    m_pPerUser->setObjectName(QStringLiteral("perUser"));
    m_pPerUser->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Where the calls go, and how they are sized.
    m_pInternalLabel = new QLabel(m_pTrafficGroup);
    m_pInternal = withSuffix(makeNumber("internalShare", 0.0, 100.0, 1, 5.0), percent);
    m_pInternalLabel->setBuddy(m_pInternal);
    m_pShareLabel = new QLabel(m_pTrafficGroup);
    m_pShare = withSuffix(makeNumber("trunkShare", 0.0, 100.0, 1, 5.0), percent);
    m_pShareLabel->setBuddy(m_pShare);
    m_pWanShare = new QLabel(m_pTrafficGroup);
    m_pWanShare->setObjectName(QStringLiteral("wanShare"));
    m_pLossModelLabel = new QLabel(m_pTrafficGroup);
    m_pLossModel = new QComboBox(m_pTrafficGroup);
    m_pLossModel->setObjectName(QStringLiteral("lossModel"));
    // One row per ETrafficModelPick value. The activated handler casts the row index straight to
    // ETrafficModelPick, so the rows must keep that enum's order.
    for (int i = 0; i < kTrafficModelPickCount; ++i) {
        m_pLossModel->addItem(QString());
    }
    m_pLossModelLabel->setBuddy(m_pLossModel);
    m_pRecallLabel = new QLabel(m_pTrafficGroup);
    m_pRecall = withSuffix(makeNumber("recall", 0.0, 100.0, 1, 5.0), percent);
    m_pRecallLabel->setBuddy(m_pRecall);
    m_pGradeLabel = new QLabel(m_pTrafficGroup);
    // The grade is typed as a percent from 0.01 to 50; the handler stores it as a fraction.
    m_pGrade = withSuffix(makeNumber("grade", 0.01, 50.0, 2, 0.1), percent);
    m_pGradeLabel->setBuddy(m_pGrade);
    m_pOffered = new QLabel(m_pTrafficGroup);
    m_pOffered->setObjectName(QStringLiteral("offered"));
    m_pOffered->setWordWrap(true);
    // Without a minimum width of 24 average characters, the wrapping label could be squeezed by
    // the buttons beside it into a narrow column of very many lines.
    m_pOffered->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    m_pOffered->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pOffered->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pUseCalls = MakeTabButton(m_pTrafficGroup);
    connect(m_pUseCalls, &QPushButton::clicked, this, &CSizingWindow::UseTrafficCalls);
    m_pOpenRecords = MakeTabButton(m_pTrafficGroup);
    m_pOpenRecords->setObjectName(QStringLiteral("openRecords"));
    connect(m_pOpenRecords, &QPushButton::clicked, this, &CSizingWindow::OpenCallRecords);

    // Choosing a way of giving traffic makes it the input; the figures of the others stay.
    // A way without figures of its own yet takes the users' traffic over, converted.
    auto pickWay = [this](ETrafficGiven eGiven) {
        // Order matters in this condition. GiveAnotherWay is only called for a way that has no
        // figures yet. Only when the way has figures, or when that call returns false, are
        // bByCalls and eGiven set here; after a successful GiveAnotherWay this lambda changes
        // nothing itself.
        EditRequest([eGiven](CSizingRequest& r) {
            if (WayHasFigures(r.traffic, eGiven) || !GiveAnotherWay(r.traffic, eGiven)) {
                // bByCalls is true only for the busy-hour calls way. It is kept next to eGiven so
                // both always agree.
                r.traffic.bByCalls = eGiven == ETrafficGiven::BusyHourCalls;
                r.traffic.eGiven = eGiven;
            }
        });
    };
    // toggled fires both for the button turned off and for the one turned on. Acting only on bOn
    // makes each click one pickWay.
    connect(m_pByErlangs, &QRadioButton::toggled, this, [pickWay](bool bOn) {
        if (bOn) {
            pickWay(ETrafficGiven::ErlangsPerUser);
        }
    });
    connect(m_pByCalls, &QRadioButton::toggled, this, [pickWay](bool bOn) {
        if (bOn) {
            pickWay(ETrafficGiven::BusyHourCalls);
        }
    });
    connect(m_pByOther, &QRadioButton::toggled, this, [this, pickWay](bool bOn) {
        if (bOn) {
            // The per-user way comes from the list's current row. A row of -1 is clamped to 0,
            // which means call attempts.
            pickWay(kOtherWays[static_cast<size_t>(std::max(m_pOtherWay->currentIndex(), 0))]);
        }
    });
    // Another unit for the same users: the figure is converted, so their traffic stays.
    connect(m_pOtherWay, &QComboBox::activated, this, [this](int n) {
        if (n < 0 || n >= static_cast<int>(kOtherWays.size())) {
            return;
        }
        bool bConverted = true;
        // bConverted starts true, so the kWayKept status appears only when GiveAnotherWay ran and
        // returned false.
        EditRequest([&bConverted, n](CSizingRequest& r) {
            bConverted = GiveAnotherWay(r.traffic, kOtherWays[static_cast<size_t>(n)]);
        });
        if (!bConverted) {
            ShowStatus(Tr(kWayKept, Language()));
        }
    });
    connect(m_pErlangs, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest([d](CSizingRequest& r) { r.traffic.dErlangsPerUser = d; }, kMergeErlangs);
    });
    connect(m_pCalls, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest([d](CSizingRequest& r) { r.traffic.dCallsPerUser = d; }, kMergeCalls);
    });
    connect(m_pMinutes, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest([d](CSizingRequest& r) { r.traffic.dMinutesPerCall = d; }, kMergeMinutes);
    });
    // One box serves every per-user way. For minutes a day or a month it writes dMinutes;
    // otherwise it writes dCallsPerUser, the field the busy-hour calls box also edits. The field
    // is chosen from the request's current way, not from the list's row.
    connect(m_pOtherValue, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest(
            [d](CSizingRequest& r) {
                (GivenInMinutes(GivenOf(r.traffic)) ? r.traffic.dMinutes
                                                    : r.traffic.dCallsPerUser) = d;
            },
            kMergeOtherValue);
    });
    connect(m_pOtherMinutes, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest([d](CSizingRequest& r) { r.traffic.dMinutesPerCall = d; }, kMergeMinutes);
    });
    connect(m_pDays, &QSpinBox::valueChanged, this, [this](int n) {
        EditRequest([n](CSizingRequest& r) { r.traffic.nWorkingDays = n; }, kMergeDays);
    });
    connect(m_pFactor, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        // Percent boxes divide by 100 because the request holds fractions, and ShowTraffic
        // multiplies them back. Example: a factor of 12.5 % is stored as 0.125.
        EditRequest([d](CSizingRequest& r) { r.traffic.dBusyHourFactor = d / 100.0; },
                    kMergeFactor);
    });
    // The shares keep summing to 100 %: the WAN takes what is left, and where nothing is
    // left the other share gives way to the one typed.
    connect(m_pInternal, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest(
            [d](CSizingRequest& r) {
                // Example: with the trunk share at 0.7, typing 40 % internal stores 0.4 and cuts
                // the trunk share to 0.6, which leaves 0 for the WAN. Typing 20 % instead leaves
                // the trunk at 0.7 and 0.1 for the WAN.
                r.traffic.dInternalShare = d / 100.0;
                r.traffic.dTrunkShare = std::min(r.traffic.dTrunkShare, 1.0 - d / 100.0);
            },
            kMergeInternal);
    });
    connect(m_pShare, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest(
            [d](CSizingRequest& r) {
                // This mirrors the internal share's handler: the share typed always wins, and only
                // the internal share is cut, to 1 minus the trunk share.
                r.traffic.dTrunkShare = d / 100.0;
                r.traffic.dInternalShare = std::min(r.traffic.dInternalShare, 1.0 - d / 100.0);
            },
            kMergeShare);
    });
    connect(m_pLossModel, &QComboBox::activated, this, [this](int n) {
        EditRequest(
            [n](CSizingRequest& r) { r.traffic.eModel = static_cast<ETrafficModelPick>(n); },
            kMergeLossModel);
    });
    connect(m_pRecall, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest([d](CSizingRequest& r) { r.traffic.dRecall = d / 100.0; }, kMergeRecall);
    });
    connect(m_pGrade, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditRequest([d](CSizingRequest& r) { r.traffic.dGrade = d / 100.0; }, kMergeGrade);
    });

    // Left: how much traffic; right: where it goes and how it is sized; below: the calls.
    auto row = [](std::initializer_list<QWidget*> widgets) {
        // Puts the widgets side by side and adds a trailing stretch, so they keep their fixed
        // widths and stay at the left of their cell.
        auto* pRow = new QHBoxLayout;
        for (QWidget* pWidget : widgets) {
            pRow->addWidget(pWidget);
        }
        pRow->addStretch(1);
        return pRow;
    };
    pTraffic->addWidget(m_pUsersLabel, 0, 0);
    pTraffic->addWidget(m_pUsers, 0, 1);
    pTraffic->addWidget(m_pByErlangs, 1, 0);
    pTraffic->addWidget(m_pErlangs, 1, 1);
    pTraffic->addWidget(m_pByCalls, 2, 0);
    pTraffic->addLayout(row({m_pCalls, m_pTimes, m_pMinutes}), 2, 1);
    pTraffic->addWidget(m_pByOther, 3, 0);
    pTraffic->addLayout(
        row({m_pOtherValue, m_pOtherWay, m_pOtherTimes, m_pOtherMinutes, m_pOver, m_pDays}), 3, 1);
    pTraffic->addWidget(m_pFactorLabel, 4, 0);
    pTraffic->addLayout(row({m_pFactor, m_pPerUser}), 4, 1);
    // Column 2 holds no widget. Its minimum of two characters keeps a gap between the left half
    // (columns 0–1) and the right half (columns 3–4).
    pTraffic->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 2);
    pTraffic->addWidget(m_pInternalLabel, 0, 3);
    pTraffic->addWidget(m_pInternal, 0, 4);
    pTraffic->addWidget(m_pShareLabel, 1, 3);
    pTraffic->addLayout(row({m_pShare, m_pWanShare}), 1, 4);
    pTraffic->addWidget(m_pLossModelLabel, 2, 3);
    pTraffic->addWidget(m_pLossModel, 2, 4);
    pTraffic->addWidget(m_pRecallLabel, 3, 3);
    pTraffic->addWidget(m_pRecall, 3, 4);
    pTraffic->addWidget(m_pGradeLabel, 4, 3);
    pTraffic->addWidget(m_pGrade, 4, 4);
    // The calls and where they come from, the buttons beside them: two lines of text at most
    // on a laptop's screen.
    auto* pOfferedRow = new QHBoxLayout;
    pOfferedRow->addWidget(m_pOffered, 1);
    pOfferedRow->addWidget(m_pOpenRecords, 0, Qt::AlignTop);
    pOfferedRow->addWidget(m_pUseCalls, 0, Qt::AlignTop);
    // The offered text spans all five columns. Row 5 is the only stretching row, so extra height
    // goes below the inputs.
    pTraffic->addLayout(pOfferedRow, 5, 0, 1, 5);
    pTraffic->setColumnStretch(1, 1);
    pTraffic->setColumnStretch(4, 1);
    pTraffic->setRowStretch(5, 1);
    for (QAbstractSpinBox* pBox :
         std::initializer_list<QAbstractSpinBox*>{m_pUsers, m_pErlangs, m_pCalls, m_pOtherValue}) {
        pBox->setFixedWidth(numberWidth);
    }
    // Users go one digit further than the requirement's numbers.
    m_pUsers->setFixedWidth(
        std::max(numberWidth, fontMetrics().horizontalAdvance(QString::number(kUsersMax)) + 40));
}

// Focus order of the tab: users, then the three ways with their figures, the factor, then the
// right column, and last the two buttons. Labels and the text-only fields are not in it.
QList<QWidget*> CSizingWindow::TrafficTabOrder() const {
    return {m_pUsers,   m_pByErlangs, m_pErlangs,     m_pByCalls,  m_pCalls,
            m_pMinutes, m_pByOther,   m_pOtherValue,  m_pOtherWay, m_pOtherMinutes,
            m_pDays,    m_pFactor,    m_pInternal,    m_pShare,    m_pLossModel,
            m_pRecall,  m_pGrade,     m_pOpenRecords, m_pUseCalls};
}

void CSizingWindow::RetranslateTraffic(int n) {
    // Tab 1 is the traffic tab. Every caption, tip and accessible name of the tab is reset here
    // for language n.
    m_pTabs->setTabText(1, Tr(kTrafficGroup, n));
    m_pUsersLabel->setText(Tr(kUsers, n));
    m_pUsers->setToolTip(Tr(kUsersHint, n));
    m_pByErlangs->setText(Tr(kByErlangs, n));
    m_pByCalls->setText(Tr(kByCalls, n));
    m_pByOther->setText(Tr(kByOther, n));
    m_pTimes->setText(Tr(kCallsTimesMinutes, n));
    m_pOtherTimes->setText(Tr(kCallsTimesMinutes, n));
    m_pOver->setText(Tr(kOverWorkingDays, n));
    m_pDays->setSuffix(Tr(kDaysSuffix, n));
    // These loops rename the rows created in BuildTraffic by index, so kOtherWayNames and
    // kLossModelNames must stay in kOtherWays and ETrafficModelPick order.
    for (size_t i = 0; i < kOtherWays.size(); ++i) {
        m_pOtherWay->setItemText(static_cast<int>(i), Tr(kOtherWayNames[i], n));
    }
    for (int i = 0; i < kTrafficModelPickCount; ++i) {
        m_pLossModel->setItemText(i, Tr(kLossModelNames[static_cast<size_t>(i)], n));
    }
    m_pMinutes->setAccessibleName(Tr(kMinutes, n));
    m_pOtherMinutes->setAccessibleName(Tr(kMinutes, n));
    m_pCalls->setAccessibleName(Tr(kCallsPerUser, n));
    m_pOtherWay->setAccessibleName(Tr(kOtherWayName, n));
    m_pDays->setAccessibleName(Tr(kWorkingDays, n));
    // The erlangs box has no label of its own, so it is named after its radio button's caption,
    // without "&" and ":".
    m_pErlangs->setAccessibleName(QString(Tr(kByErlangs, n)).remove(u'&').remove(u':'));
    m_pFactorLabel->setText(Tr(kBusyHourFactor, n));
    m_pFactor->setToolTip(Tr(kBusyHourFactorHint, n));
    m_pInternalLabel->setText(Tr(kInternalShare, n));
    m_pInternal->setToolTip(Tr(kInternalHint, n));
    m_pShareLabel->setText(Tr(kTrunkShare, n));
    m_pLossModelLabel->setText(Tr(kLossModel, n));
    m_pLossModel->setToolTip(Tr(kLossModelHint, n));
    m_pRecallLabel->setText(Tr(kRecall, n));
    m_pRecall->setToolTip(Tr(kRecallHint, n));
    m_pGradeLabel->setText(Tr(kGrade, n));
    m_pGrade->setToolTip(Tr(kGradeHint, n));
    m_pUseCalls->setText(Tr(kUseCalls, n));
    m_pOpenRecords->setText(Tr(kOpenRecords, n));
    // Names without the captions' access-key marks and colons, which screen readers would
    // read out.
    const std::pair<QWidget*, const Text*> named[] = {
        {m_pUsers, &kUsers},         {m_pShare, &kTrunkShare},      {m_pGrade, &kGrade},
        {m_pOtherValue, &kByOther},  {m_pFactor, &kBusyHourFactor}, {m_pInternal, &kInternalShare},
        {m_pLossModel, &kLossModel}, {m_pRecall, &kRecall}};
    for (const auto& [pWidget, pText] : named) {
        pWidget->setAccessibleName(QString(Tr(*pText, n)).remove(u'&').remove(u':'));
    }
}

// Pushes the request's traffic into the controls without starting any edit. Radio buttons are
// checked under signal blockers, values are set through ShowValue, and the two lists are set with
// setCurrentIndex, which does not emit activated, the only list signal connected.
void CSizingWindow::ShowTraffic() {
    const CTrafficInput& t = m_doc.Request().traffic;
    ShowValue(m_pUsers, static_cast<int>(t.nUsers));
    const ETrafficGiven eGiven = GivenOf(t);
    const int nOther = OtherWayIndex(eGiven);
    QRadioButton* pWay = eGiven == ETrafficGiven::ErlangsPerUser  ? m_pByErlangs
                         : eGiven == ETrafficGiven::BusyHourCalls ? m_pByCalls
                                                                  : m_pByOther;
    // The three buttons are auto-exclusive siblings, so checking one unchecks another and both
    // emit toggled. All three are blocked.
    if (!pWay->isChecked()) {
        const QSignalBlocker a(m_pByErlangs);
        const QSignalBlocker b(m_pByCalls);
        const QSignalBlocker c(m_pByOther);
        pWay->setChecked(true);
    }
    if (nOther >= 0 && m_pOtherWay->currentIndex() != nOther) {
        m_pOtherWay->setCurrentIndex(nOther);
    }
    // eOther is the list's row even when another way is chosen. The per-user line keeps the shape
    // of the last per-user way and is only greyed out.
    const ETrafficGiven eOther =
        kOtherWays[static_cast<size_t>(std::max(m_pOtherWay->currentIndex(), 0))];
    m_pErlangs->setEnabled(pWay == m_pByErlangs);
    m_pCalls->setEnabled(pWay == m_pByCalls);
    m_pMinutes->setEnabled(pWay == m_pByCalls);
    m_pOtherValue->setEnabled(pWay == m_pByOther);
    m_pOtherMinutes->setEnabled(pWay == m_pByOther);
    m_pDays->setEnabled(pWay == m_pByOther);
    // The list says which of the per-user figures follow it.
    m_pOtherTimes->setVisible(!GivenInMinutes(eOther));
    m_pOtherMinutes->setVisible(!GivenInMinutes(eOther));
    m_pOver->setVisible(eOther == ETrafficGiven::MinutesPerMonth);
    m_pDays->setVisible(eOther == ETrafficGiven::MinutesPerMonth);
    // The factor follows the chosen way (eGiven), not the list. While erlangs or busy-hour calls
    // are chosen, it is greyed out even if the list shows a daily way.
    m_pFactor->setEnabled(GivenByDay(eGiven));
    ShowValue(m_pErlangs, t.dErlangsPerUser);
    ShowValue(m_pCalls, t.dCallsPerUser);
    ShowValue(m_pMinutes, t.dMinutesPerCall);
    ShowValue(m_pOtherValue, GivenInMinutes(eOther) ? t.dMinutes : t.dCallsPerUser);
    ShowValue(m_pOtherMinutes, t.dMinutesPerCall);
    ShowValue(m_pDays, static_cast<int>(t.nWorkingDays));
    ShowValue(m_pFactor, t.dBusyHourFactor * 100.0);
    ShowValue(m_pInternal, t.dInternalShare * 100.0);
    ShowValue(m_pShare, t.dTrunkShare * 100.0);
    if (m_pLossModel->currentIndex() != static_cast<int>(t.eModel)) {
        m_pLossModel->setCurrentIndex(static_cast<int>(t.eModel));
    }
    // The recall percentage applies only to ExtendedErlangB. Under any other model the box is
    // greyed out but keeps its value.
    m_pRecall->setEnabled(t.eModel == ETrafficModelPick::ExtendedErlangB);
    ShowValue(m_pRecall, t.dRecall * 100.0);
    ShowValue(m_pGrade, t.dGrade * 100.0);
}

// Sizes the current traffic with ChannelsForTraffic and shows the results: the share left to the
// WAN, erlangs per user and of all users, and the offered calls with their sources. It also
// decides whether the calls can be taken over.
void CSizingWindow::ShowOffered() {
    const CTrafficInput& in = m_doc.Request().traffic;
    const int n = Language();
    const CTrafficChannels out = ChannelsForTraffic(in);
    // A negative call count from ChannelsForTraffic marks traffic that cannot be sized. The text
    // then becomes kTrafficInvalid and no extra sentences are added.
    const bool bValid = out.nTrunkCalls >= 0 && out.nWanCalls >= 0;
    // What the trunk and internal calls leave; nothing where they take more than all.
    SetText(m_pWanShare, Tr(kWanShare, n)
                             .arg(SharesFit(in.dInternalShare, in.dTrunkShare)
                                      ? TrafficWords::Percent(
                                            SplitOfAll(in.dInternalShare, in.dTrunkShare).dWan, n)
                                      : QStringLiteral("\u2014")));
    const double dPerUser = ErlangsPerUser(in);
    // A non-finite figure per user empties the label. A negative user count is taken as 0 users
    // for the total.
    SetText(m_pPerUser, std::isfinite(dPerUser)
                            ? Tr(kPerUserErlangs, n)
                                  .arg(ErlangsText(dPerUser, n),
                                       ErlangsText(dPerUser * std::max(in.nUsers, 0), n))
                            : QString());
    // Calls the requirement cannot hold are said, never cut to what it holds.
    const bool bWithin =
        bValid && out.nTrunkCalls <= kRequirementMax && out.nWanCalls <= kRequirementMax;
    // The singular or plural wording is chosen from the number of calls itself.
    auto calls = [n](int32_t nCalls) { return Tr(kOfferedCalls.For(nCalls), n).arg(nCalls); };
    QString text = bValid ? Tr(kOffered, n)
                                .arg(ErlangsText(out.dTrunkErlangs, n), calls(out.nTrunkCalls),
                                     ErlangsText(out.dWanErlangs, n), calls(out.nWanCalls),
                                     GradeText(in.dGrade, n))
                          : Tr(kTrafficInvalid, n);
    if (bValid) {
        const QString sides = TrafficWords::SidesSentence(out, in.dRecall, n);
        if (!sides.isEmpty()) {
            text += u' ' + sides;
        }
        if (out.dInternalErlangs > 0.0) {
            text += u' ' + Tr(kInternalNoChannel, n).arg(ErlangsText(out.dInternalErlangs, n));
        }
    }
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
    // The button is enabled under the same test UseTrafficCalls repeats before it copies anything.
    m_pUseCalls->setEnabled(bWithin);
}

// Copies the trunk and WAN calls into the requirement, marks both as coming from the traffic tab,
// and records that traffic was entered. All of this is one EditRequest.
void CSizingWindow::UseTrafficCalls() {
    const CTrafficChannels out = ChannelsForTraffic(m_doc.Request().traffic);
    // The bounds are checked again rather than relying on the button being disabled, so invalid or
    // oversized counts never reach the requirement.
    if (out.nTrunkCalls < 0 || out.nWanCalls < 0 || out.nTrunkCalls > kRequirementMax ||
        out.nWanCalls > kRequirementMax) {
        return;
    }
    EditRequest([&out](CSizingRequest& r) {
        r.requirement.nTrunkCalls = out.nTrunkCalls;
        r.requirement.nWanCalls = out.nWanCalls;
        r.eTrunkCallsFrom = ECallSource::Traffic;
        r.eWanCallsFrom = ECallSource::Traffic;
        r.bTrafficEntered = true;
    });
}
