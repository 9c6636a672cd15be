/*
 * Edits the sizing request's optional link and shows that link's results. Each control's handler
 * builds a change to the CSiteLink and hands it, with a merge key, through EditLink to the
 * document's edit function. The ticks and the on/off box give 0 as their key. The document holds
 * the only copy of the link. ShowRequest reads the request back into every control with signals
 * blocked, so refreshing a control never counts as an edit, and ShowEnabled greys what the current
 * stack cannot use. The constructor builds the controls in groups and lays them out. Retranslate
 * fills the texts and combo entries and then shows the request. ShowResults writes the link's
 * verdict lines, or the reason there are none.
 */
#include "ui/sizing/LinkTab.h"

#include "core/ProjectSizing.h"

#include "core/LinkVerdict.h"
#include "core/SiteWords.h"
#include "core/SizingDocument.h"
#include "io/CodecTexts.h"
#include "io/LinkFieldTexts.h"
#include "io/LinkNames.h"
#include "io/LinkText.h"
#include "model/Requirement.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/sizing/LinkTabTexts.h"
#include "ui/sizing/SizingFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

using namespace LinkTabTexts;
using SizingFields::SetText;

namespace {

// cRTP is offered only on a PPP, MLPPP or Frame Relay link with no tunnel. The layer and tunnel
// handlers zero the cRTP bytes when a change leaves this set.
bool CrtpAllowed(const CLinkStack& s) {
    return s.tunnel == ETunnel::None && (s.link == ELinkLayer::Ppp || s.link == ELinkLayer::Mlppp ||
                                         s.link == ELinkLayer::FrameRelay);
}

// NAT-T applies only with an IPsec tunnel, plain or over GRE. The tunnel handler clears it for any
// other tunnel.
bool NatTAllowed(const CLinkStack& s) {
    return s.tunnel == ETunnel::Ipsec || s.tunnel == ETunnel::GreIpsec;
}

// The entry of a list whose name the stack has; -1 where the stack is one no entry names
// (a file's own link bytes or Ethernet parts), which the counts sentence then spells out.
template <typename Table> int IndexOfName(const Table& table, const char* name) {
    // Names are compared by content through string_view, not by pointer.
    for (size_t i = 0; i < table.size(); ++i) {
        if (std::string_view(table[i].name) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A layer with its own byte count (nLinkBytes >= 0), or one whose name is not exact, gets -1,
// which leaves the combo with no current entry.
int LayerIndex(const CLinkStack& s) {
    return s.nLinkBytes < 0 && LinkLayerNameIsExact(s) ? IndexOfName(kLayers, LinkLayerName(s))
                                                       : -1;
}

// A codec not in kCodecsForCalls gives -1, so the combo shows no entry.
int CodecIndex(ECodec codec) {
    for (size_t i = 0; i < kCodecsForCalls.size(); ++i) {
        if (kCodecsForCalls[i] == codec) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index is set only when it differs, and with signals blocked, so a refresh from the document
// emits nothing from the box.
void SetIndexQuietly(QComboBox* pBox, int nIndex) {
    if (pBox->currentIndex() != nIndex) {
        const QSignalBlocker blocker(pBox);
        pBox->setCurrentIndex(nIndex);
    }
}

// The number boxes' valueChanged handlers call EditLink, so without the blocker a refresh would
// write the shown value back as an edit.
template <typename Box, typename Value> void SetValueQuietly(Box* pBox, Value value) {
    if (pBox->value() != value) {
        const QSignalBlocker blocker(pBox);
        pBox->setValue(value);
    }
}

// The ticks' toggled handlers also edit the link, so they too are set quietly.
void SetCheckedQuietly(QCheckBox* pBox, bool bOn) {
    if (pBox->isChecked() != bOn) {
        const QSignalBlocker blocker(pBox);
        pBox->setChecked(bOn);
    }
}

// The interval kept where codec allows it, else the nearest it allows.
int32_t IntervalFor(ECodec codec, int32_t nIntervalMs) {
    // Picks the allowed interval nearest the current one, keeping the earlier entry on a tie.
    // Suppose the list held 10, 20 and 30 and the codec allowed only 20 and 30. Then 10 gives 20,
    // since |20 − 10| = 10 < |30 − 10| = 20. If 20 is not allowed, the first allowed entry
    // replaces it. If none is allowed, 20 is returned.
    if (IntervalAllowed(codec, nIntervalMs)) {
        return nIntervalMs;
    }
    int32_t nBest = 20;
    for (int32_t ms : kPacketIntervalsMs) {
        if (IntervalAllowed(codec, ms) &&
            (!IntervalAllowed(codec, nBest) ||
             std::abs(ms - nIntervalMs) < std::abs(nBest - nIntervalMs))) {
            nBest = ms;
        }
    }
    return nBest;
}

const Text& Caption(ELinkField field) {
    return LinkFieldTexts(field).caption;
}

// A field of the link set from the tab.
template <typename T> void SetField(CSiteLink& link, ELinkField field, T value) {
    *LinkValue<T>(link, LinkField(field)) = value;
}

// Reads through the same LinkValue pointer that SetField writes, so a control shows the very
// member it edits.
template <typename T> T FieldOf(const CSiteLink& link, ELinkField field) {
    return *LinkValue<T>(link, LinkField(field));
}

// A number field's range, as the link's checks allow it.
template <typename Box> void SetRange(Box* pBox, ELinkField field, double dScale = 1.0) {
    // dScale turns the stored unit into the shown one: a share kept as a fraction, with dScale
    // 100, gets its bounds in percent. The cast fits the bounds to an int or a double box.
    const CLinkField& f = LinkField(field);
    pBox->setRange(static_cast<decltype(pBox->value())>(f.dMin * dScale),
                   static_cast<decltype(pBox->value())>(f.dMax * dScale));
}

// A field's control takes the name files give the field: tests find it by the table.
void NameAfter(QWidget* pWidget, ELinkField field) {
    pWidget->setObjectName(QString::fromLatin1(LinkField(field).name));
}

QComboBox* MakeCombo(QWidget* pParent, ELinkField field) {
    auto* pBox = new QComboBox(pParent);
    NameAfter(pBox, field);
    // As wide as most entries, not the longest: the window must fit a small screen.
    pBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pBox->setMinimumContentsLength(12);
    return pBox;
}

QLabel* MakeCaption(QWidget* pParent, QWidget* pBuddy) {
    auto* pLabel = new QLabel(pParent);
    pLabel->setBuddy(pBuddy);
    return pLabel;
}

// A speed box steps by 64 kbit/s and speeds up while a button is held. The caller's fixed width
// lines up uplink, downlink and share.
CDecimalSpinBox* MakeKbps(QWidget* pParent, ELinkField field, int nWidth) {
    auto* pBox = new CDecimalSpinBox(pParent);
    NameAfter(pBox, field);
    SetRange(pBox, field);
    pBox->setDecimals(1);
    pBox->setSingleStep(64.0);
    pBox->setSuffix(QStringLiteral(" kbit/s"));
    pBox->setAccelerated(true);
    pBox->setFixedWidth(nWidth);
    return pBox;
}

} // namespace

// The combos start empty and the captions without text until Retranslate fills them.
// ShowEnabled(nullptr) greys every control but the on box until a request is shown.
CLinkTab::CLinkTab(CSizingDocument& document, FEdit edit, QWidget* pParent)
    : QWidget(pParent), m_doc(document), m_edit(std::move(edit)) {
    setObjectName(QStringLiteral("linkTab"));
    auto* pGrid = new QGridLayout(this);
    pGrid->setVerticalSpacing(3);
    m_pOn = new QCheckBox(this);
    m_pOn->setObjectName(QStringLiteral("hasLink"));
    connect(m_pOn, &QCheckBox::toggled, this, &CLinkTab::OnToggled);
    BuildCodec();
    BuildStack();
    BuildSpeeds();
    LayOut(pGrid, BuildResults());
    for (QWidget* pWidget : TabChain()) {
        // Every control in the chain, the ticks included, takes focus both by Tab and by click.
        pWidget->setFocusPolicy(Qt::StrongFocus);
    }
    ShowEnabled(nullptr);
}

void CLinkTab::BuildCodec() {
    m_pCodec = MakeCombo(this, ELinkField::Codec);
    m_pCodecLabel = MakeCaption(this, m_pCodec);
    m_pOpus = new QSpinBox(this);
    NameAfter(m_pOpus, ELinkField::OpusKbps);
    SetRange(m_pOpus, ELinkField::OpusKbps);
    m_pOpus->setSuffix(QStringLiteral(" kbit/s"));
    // activated is emitted only by the user's choice, not by ShowRequest's setCurrentIndex. A new
    // codec also moves the interval to the nearest one it allows, so the stack never holds an
    // interval its codec rejects.
    connect(m_pCodec, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(kCodecsForCalls.size())) {
            return;
        }
        const ECodec codec = kCodecsForCalls[static_cast<size_t>(i)];
        EditLink(
            [codec](CSiteLink& l) {
                l.stack.codec = codec;
                l.stack.nIntervalMs = IntervalFor(codec, l.stack.nIntervalMs);
            },
            SizingFields::kMergeLinkCodec);
    });
    connect(m_pOpus, &QSpinBox::valueChanged, this, [this](int n) {
        EditLink([n](CSiteLink& l) { SetField(l, ELinkField::OpusKbps, int32_t{n}); },
                 SizingFields::kMergeLinkOpus);
    });

    m_pInterval = MakeCombo(this, ELinkField::PtimeMs);
    m_pInterval->setMinimumContentsLength(6);
    m_pIntervalLabel = MakeCaption(this, m_pInterval);
    // Each entry's data holds its milliseconds, set by FillIntervals. The value is read from the
    // data because the codec decides which intervals are listed, so an entry's position says
    // nothing by itself.
    connect(m_pInterval, &QComboBox::activated, this, [this](int i) {
        const int32_t ms = m_pInterval->itemData(i).toInt();
        EditLink([ms](CSiteLink& l) { l.stack.nIntervalMs = ms; },
                 SizingFields::kMergeLinkInterval);
    });
}

void CLinkTab::BuildStack() {
    m_pLayer = MakeCombo(this, ELinkField::Link);
    m_pLayerLabel = MakeCaption(this, m_pLayer);
    connect(m_pLayer, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(kLayers.size())) {
            return;
        }
        const char* name = kLayers[static_cast<size_t>(i)].name;
        // A new layer can leave the set that cRTP needs, so the cRTP bytes are zeroed in the same
        // edit.
        EditLink(
            [name](CSiteLink& l) {
                LinkLayerFromName(name, &l.stack);
                l.stack.nLinkBytes = -1; // the layer picked, not a file's own count
                if (!CrtpAllowed(l.stack)) {
                    l.stack.nCrtpBytes = 0;
                }
            },
            SizingFields::kMergeLinkLayer);
    });

    m_pTunnel = MakeCombo(this, ELinkField::Tunnel);
    m_pTunnelLabel = MakeCaption(this, m_pTunnel);
    connect(m_pTunnel, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(kTunnels.size())) {
            return;
        }
        const char* name = kTunnels[static_cast<size_t>(i)].name;
        // A new tunnel can rule out both NAT-T and cRTP, so both are cleared in the same edit that
        // sets it.
        EditLink(
            [name](CSiteLink& l) {
                TunnelFromName(name, &l.stack);
                if (!NatTAllowed(l.stack)) {
                    l.stack.bNatT = false;
                }
                if (!CrtpAllowed(l.stack)) {
                    l.stack.nCrtpBytes = 0;
                }
            },
            SizingFields::kMergeLinkTunnel);
    });

    m_pCrtp = MakeCombo(this, ELinkField::Crtp);
    m_pCrtp->setMinimumContentsLength(8);
    m_pCrtpLabel = MakeCaption(this, m_pCrtp);
    connect(m_pCrtp, &QComboBox::activated, this, [this](int i) {
        // Entry i stands for 2 * i bytes; ShowRequest maps them back by halving. For example,
        // entry 2 stores 4 bytes.
        EditLink([i](CSiteLink& l) { l.stack.nCrtpBytes = 2 * i; }, SizingFields::kMergeLinkCrtp);
    });
    m_pMpls = new QSpinBox(this);
    NameAfter(m_pMpls, ELinkField::MplsLabels);
    SetRange(m_pMpls, ELinkField::MplsLabels);
    m_pMplsLabel = MakeCaption(this, m_pMpls);
    connect(m_pMpls, &QSpinBox::valueChanged, this, [this](int n) {
        EditLink([n](CSiteLink& l) { SetField(l, ELinkField::MplsLabels, int32_t{n}); },
                 SizingFields::kMergeLinkMpls);
    });

    // A tick is a step of its own: two ticks in a row are two undo steps.
    m_pIpv6 = MakeTick(ELinkField::Ipv6);
    m_pNatT = MakeTick(ELinkField::NatT);
    m_pVad = MakeTick(ELinkField::Vad);
}

QCheckBox* CLinkTab::MakeTick(ELinkField field) {
    auto* pBox = new QCheckBox(this);
    NameAfter(pBox, field);
    // The field is captured, so one handler serves every tick. Key 0 keeps each toggle a step of
    // its own.
    connect(pBox, &QCheckBox::toggled, this, [this, field](bool bOn) {
        EditLink([field, bOn](CSiteLink& l) { SetField(l, field, bOn); }, 0);
    });
    return pBox;
}

void CLinkTab::BuildSpeeds() {
    // The width fits the widest speed text plus 40 pixels, and the share box reuses it.
    const int kbpsWidth = fontMetrics().horizontalAdvance(QStringLiteral("999999.9 kbit/s")) + 40;
    m_pUplink = MakeKbps(this, ELinkField::UplinkKbps, kbpsWidth);
    m_pUplinkLabel = MakeCaption(this, m_pUplink);
    // The follow flag is copied when the uplink changes. While it is set, the same edit writes the
    // downlink too, so a link with equal speeds stays equal. ShowRequest sets the flag when there
    // is no link or when both speeds match.
    connect(m_pUplink, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        const bool bFollow = m_bDownFollows;
        EditLink(
            [d, bFollow](CSiteLink& l) {
                SetField(l, ELinkField::UplinkKbps, d);
                if (bFollow) {
                    SetField(l, ELinkField::DownlinkKbps, d);
                }
            },
            SizingFields::kMergeLinkUplink);
    });
    m_pDownlink = MakeKbps(this, ELinkField::DownlinkKbps, kbpsWidth);
    m_pDownlinkLabel = MakeCaption(this, m_pDownlink);
    connect(m_pDownlink, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        EditLink([d](CSiteLink& l) { SetField(l, ELinkField::DownlinkKbps, d); },
                 SizingFields::kMergeLinkDownlink);
    });
    m_pShare = new CDecimalSpinBox(this);
    NameAfter(m_pShare, ELinkField::VoiceShare);
    SetRange(m_pShare, ELinkField::VoiceShare, 100.0); // in percent
    m_pShare->setDecimals(1);
    m_pShare->setSingleStep(5.0);
    m_pShare->setSuffix(QStringLiteral(" %"));
    m_pShare->setFixedWidth(kbpsWidth);
    m_pShareLabel = MakeCaption(this, m_pShare);
    connect(m_pShare, &QDoubleSpinBox::valueChanged, this, [this](double d) {
        // The box shows percent and the link keeps a fraction, for example 25.0 % stored as 0.25.
        EditLink([d](CSiteLink& l) { SetField(l, ELinkField::VoiceShare, d / 100.0); },
                 SizingFields::kMergeLinkShare);
    });
    m_pSipTrunk = MakeTick(ELinkField::SipTrunkOverLink);
}

QScrollArea* CLinkTab::BuildResults() {
    m_pResults = new QLabel(this);
    m_pResults->setObjectName(QStringLiteral("linkResults"));
    m_pResults->setWordWrap(true);
    m_pResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pResults->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // 18 average characters is the least the results get. The scroll area takes the same minimum,
    // so the column never narrows below it.
    m_pResults->setMinimumWidth(fontMetrics().averageCharWidth() * 18);
    // The results take the height the fields leave: a long verdict must not make the tab
    // (and with it the window) taller when the link is turned on; what does not fit scrolls.
    // (A word-wrapped label asks for its height by its width whatever its size policy.)
    auto* pResultsArea = new QScrollArea(this);
    pResultsArea->setFrameShape(QFrame::NoFrame);
    pResultsArea->setWidgetResizable(true);
    pResultsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pResultsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    pResultsArea->setMinimumWidth(m_pResults->minimumWidth());
    pResultsArea->setWidget(m_pResults);
    // On the tab's own background, like the fields beside it.
    pResultsArea->viewport()->setAutoFillBackground(false);
    m_pResults->setAutoFillBackground(false);
    return pResultsArea;
}

void CLinkTab::LayOut(QGridLayout* pGrid, QScrollArea* pResultsArea) {
    // Three columns in the requirement tab's seven rows: the stack, the speeds, the results.
    pGrid->addWidget(m_pOn, 0, 0, 1, 2);
    auto* pCodecRow = new QHBoxLayout;
    pCodecRow->addWidget(m_pCodec);
    pCodecRow->addWidget(m_pOpus);
    pCodecRow->addStretch(1);
    pGrid->addWidget(m_pCodecLabel, 1, 0);
    pGrid->addLayout(pCodecRow, 1, 1);
    pGrid->addWidget(m_pIntervalLabel, 2, 0);
    pGrid->addWidget(m_pInterval, 2, 1, Qt::AlignLeft);
    pGrid->addWidget(m_pLayerLabel, 3, 0);
    pGrid->addWidget(m_pLayer, 3, 1);
    pGrid->addWidget(m_pTunnelLabel, 4, 0);
    pGrid->addWidget(m_pTunnel, 4, 1);
    auto* pChecks = new QHBoxLayout;
    pChecks->addWidget(m_pIpv6);
    pChecks->addWidget(m_pNatT);
    pChecks->addWidget(m_pVad);
    pChecks->addStretch(1);
    pGrid->addLayout(pChecks, 5, 0, 1, 2);
    pGrid->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 2);
    // The speeds' column: each caption beside its field, a row each.
    const std::tuple<QWidget*, QWidget*, Qt::Alignment> speeds[] = {
        {m_pUplinkLabel, m_pUplink, {}}, {m_pDownlinkLabel, m_pDownlink, {}},
        {m_pShareLabel, m_pShare, {}},   {m_pSipTrunk, nullptr, {}},
        {m_pCrtpLabel, m_pCrtp, {}},     {m_pMplsLabel, m_pMpls, Qt::AlignLeft}};
    int nRow = 0;
    for (const auto& [pLeft, pRight, align] : speeds) {
        // A row with no right-hand widget (the SIP trunk tick) spans both speed columns. Rows run
        // from 0 to 5.
        if (pRight == nullptr) {
            pGrid->addWidget(pLeft, nRow, 3, 1, 2);
        } else {
            pGrid->addWidget(pLeft, nRow, 3);
            pGrid->addWidget(pRight, nRow, 4, align);
        }
        ++nRow;
    }
    pGrid->setColumnMinimumWidth(5, fontMetrics().averageCharWidth() * 2);
    // The results span all seven rows. Row 6 takes the spare height, so the fields stay packed at
    // the top.
    pGrid->addWidget(pResultsArea, 0, 6, 7, 1);
    pGrid->setColumnStretch(6, 1);
    pGrid->setRowStretch(6, 1);
}

std::vector<QWidget*> CLinkTab::TabChain() const {
    // ShowEnabled uses this list too: everything in it but the on box follows whether there is a
    // link.
    return {m_pOn,  m_pCodec,  m_pOpus,     m_pInterval, m_pLayer,    m_pTunnel, m_pIpv6, m_pNatT,
            m_pVad, m_pUplink, m_pDownlink, m_pShare,    m_pSipTrunk, m_pCrtp,   m_pMpls};
}

std::array<std::pair<QLabel*, ELinkField>, 9> CLinkTab::Captions() const {
    // The nine captioned fields. Retranslate gives them words and spoken names, and ShowEnabled
    // greys the captions with their fields.
    return {{{m_pCodecLabel, ELinkField::Codec},
             {m_pIntervalLabel, ELinkField::PtimeMs},
             {m_pLayerLabel, ELinkField::Link},
             {m_pTunnelLabel, ELinkField::Tunnel},
             {m_pCrtpLabel, ELinkField::Crtp},
             {m_pMplsLabel, ELinkField::MplsLabels},
             {m_pUplinkLabel, ELinkField::UplinkKbps},
             {m_pDownlinkLabel, ELinkField::DownlinkKbps},
             {m_pShareLabel, ELinkField::VoiceShare}}};
}

std::array<std::pair<QCheckBox*, ELinkField>, 4> CLinkTab::Checks() const {
    // The four ticks. Retranslate labels them and ShowRequest sets each from its link field.
    return {{{m_pIpv6, ELinkField::Ipv6},
             {m_pNatT, ELinkField::NatT},
             {m_pVad, ELinkField::Vad},
             {m_pSipTrunk, ELinkField::SipTrunkOverLink}}};
}

void CLinkTab::Retranslate(ELanguage language) {
    // m_language is optional (it is read with value_or elsewhere). The combos are refilled only
    // when the language really changes.
    if (language == m_language) {
        return;
    }
    m_language = language;
    const ELanguage n = language;
    for (const auto& [pLabel, field] : Captions()) {
        pLabel->setText(Tr(Caption(field), n));
        pLabel->buddy()->setAccessibleName(SizingFields::SpokenName(Caption(field), n));
    }
    m_pOn->setText(Tr(kHasLink, n));
    m_pOn->setAccessibleName(SizingFields::SpokenName(kHasLink, n));
    for (const auto& [pBox, field] : Checks()) {
        pBox->setText(Tr(Caption(field), n));
        pBox->setAccessibleName(SizingFields::SpokenName(Caption(field), n));
    }
    m_pOpus->setAccessibleName(Tr(Caption(ELinkField::OpusKbps), n));
    m_pResults->setAccessibleName(Tr(kResultsName, n));
    m_pDownlink->setToolTip(Tr(kDownlinkHint, n));
    m_pCrtp->setToolTip(Tr(kCrtpWhy, n));
    m_pNatT->setToolTip(Tr(kNatTWhy, n));
    for (CDecimalSpinBox* pBox : {m_pUplink, m_pDownlink, m_pShare}) {
        pBox->setLocale(SizingFields::LocaleFor(n));
    }
    // The current index is kept across the clear and refill, so the selection survives a change of
    // words alone. ShowRequest then sets it from the request anyway.
    auto fill = [n](QComboBox* pBox, auto texts) {
        const QSignalBlocker blocker(pBox);
        const int nCurrent = pBox->currentIndex();
        pBox->clear();
        for (const Text* pText : texts) {
            pBox->addItem(Tr(*pText, n));
        }
        pBox->setCurrentIndex(nCurrent);
    };
    std::vector<const Text*> codecs, layers, tunnels, crtp;
    for (const ECodec codec : kCodecsForCalls) {
        codecs.push_back(&CodecTexts(codec).caption);
    }
    for (const auto& e : kLayers) {
        layers.push_back(&e.text);
    }
    for (const auto& e : kTunnels) {
        tunnels.push_back(&e.text);
    }
    for (const auto& t : kCrtpBytes) {
        crtp.push_back(&t);
    }
    fill(m_pCodec, codecs);
    fill(m_pLayer, layers);
    fill(m_pTunnel, tunnels);
    fill(m_pCrtp, crtp);
    // The interval entries depend on the codec. With no link, G711's intervals are listed.
    FillIntervals(m_doc.Request().link ? m_doc.Request().link->stack.codec : ECodec::G711);
    ShowRequest();
}

// Lists only the intervals the codec allows, each with its milliseconds as item data. When the
// list already holds exactly those texts and values, nothing is rebuilt and the current entry
// stays. Otherwise the list is rebuilt with signals blocked, and ShowRequest selects the request's
// interval by its data afterwards.
void CLinkTab::FillIntervals(ECodec codec) {
    QStringList texts;
    std::vector<int32_t> values;
    for (int32_t ms : kPacketIntervalsMs) {
        if (IntervalAllowed(codec, ms)) {
            // The interval's wording follows the current language, falling back to English before
            // any is set.
            texts << Tr(kIntervalMs, m_language.value_or(Labels::kEnglish)).arg(ms);
            values.push_back(ms);
        }
    }
    bool bSame = m_pInterval->count() == static_cast<int>(values.size());
    for (int i = 0; bSame && i < m_pInterval->count(); ++i) {
        bSame = m_pInterval->itemText(i) == texts[i] &&
                m_pInterval->itemData(i).toInt() == values[static_cast<size_t>(i)];
    }
    if (bSame) {
        return;
    }
    const QSignalBlocker blocker(m_pInterval);
    m_pInterval->clear();
    for (size_t i = 0; i < values.size(); ++i) {
        m_pInterval->addItem(texts[static_cast<int>(i)], values[i]);
    }
}

void CLinkTab::EditLink(const std::function<void(CSiteLink&)>& change, int nMergeKey) {
    // With no link in the request, a handler does nothing, so controls that fire while the box is
    // off change nothing.
    if (!m_doc.Request().link) {
        return;
    }
    // The link change is wrapped as a change to the whole request, together with the handler's
    // merge key.
    m_edit([&change](CSizingRequest& r) { change(*r.link); }, nMergeKey);
}

void CLinkTab::OnToggled(bool bOn) {
    // Off forgets the link (undo brings it back); on starts from the defaults.
    const std::optional<CSiteLink> link =
        bOn ? std::optional<CSiteLink>(CSiteLink{}) : std::optional<CSiteLink>();
    m_edit([&link](CSizingRequest& r) { r.link = link; }, 0);
}

void CLinkTab::ShowRequest() {
    const std::optional<CSiteLink>& request = m_doc.Request().link;
    SetCheckedQuietly(m_pOn, request.has_value());
    ShowEnabled(request ? &*request : nullptr);
    // Without a link the greyed fields show what ticking the box starts from.
    const CSiteLink link = request.value_or(CSiteLink{});
    const CLinkStack& s = link.stack;
    // Speeds of 512 up and 512 down make the downlink follow the uplink. 512 and 256 do not.
    m_bDownFollows = !request || link.dDownlinkKbps == link.dUplinkKbps;
    SetIndexQuietly(m_pCodec, CodecIndex(s.codec));
    SetValueQuietly(m_pOpus, static_cast<int>(FieldOf<int32_t>(link, ELinkField::OpusKbps)));
    FillIntervals(s.codec);
    // findData gives -1 for an interval the list lacks, which leaves no entry current.
    SetIndexQuietly(m_pInterval, m_pInterval->findData(static_cast<int>(s.nIntervalMs)));
    SetIndexQuietly(m_pLayer, LayerIndex(s));
    SetIndexQuietly(m_pTunnel, IndexOfName(kTunnels, TunnelName(s)));
    // Halving undoes the combo's 2 * i: 4 bytes select entry 2.
    SetIndexQuietly(m_pCrtp, s.nCrtpBytes / 2);
    SetValueQuietly(m_pMpls, static_cast<int>(FieldOf<int32_t>(link, ELinkField::MplsLabels)));
    for (const auto& [pBox, field] : Checks()) {
        SetCheckedQuietly(pBox, FieldOf<bool>(link, field));
    }
    SetValueQuietly(m_pUplink, FieldOf<double>(link, ELinkField::UplinkKbps));
    SetValueQuietly(m_pDownlink, FieldOf<double>(link, ELinkField::DownlinkKbps));
    // The share is stored as a fraction and shown in percent, for example 0.25 as 25.0.
    SetValueQuietly(m_pShare, FieldOf<double>(link, ELinkField::VoiceShare) * 100.0);
}

// Every control but the on box first follows whether there is a link. Within a link, the Opus rate
// needs Opus. cRTP and NAT-T are offered where the stack allows them, or where they are already
// set, so a value the stack no longer allows can still be cleared.
void CLinkTab::ShowEnabled(const CSiteLink* pLink) {
    const bool bOn = pLink != nullptr;
    for (QWidget* pWidget : TabChain()) {
        if (pWidget != m_pOn) {
            pWidget->setEnabled(bOn);
        }
    }
    for (const auto& [pLabel, field] : Captions()) {
        pLabel->setEnabled(bOn);
    }
    if (bOn) {
        // Only what can be sent with the rest is offered.
        const CLinkStack& s = pLink->stack;
        m_pOpus->setEnabled(s.codec == ECodec::Opus);
        const bool bCrtp = CrtpAllowed(s) || s.nCrtpBytes != 0;
        m_pCrtp->setEnabled(bCrtp);
        m_pCrtpLabel->setEnabled(bCrtp);
        m_pNatT->setEnabled(NatTAllowed(s) || s.bNatT);
    }
}

// There are four cases. No link shows the off text. A link its checks reject names its problem:
// one of the two speeds, or else the field given by LinkProblemPlace. A sound verdict shows the
// site's lines with need and use added. In any other case the text stays empty and the label is
// cleared.
void CLinkTab::ShowResults(const CSiteResult& site) {
    const ELanguage n = m_language.value_or(Labels::kEnglish);
    const std::optional<CSiteLink>& link = m_doc.Request().link;
    QString text;
    if (!link) {
        text = Tr(kOff, n);
    } else if (const ELinkProblem problem = SiteLinkProblem(*link); problem != ELinkProblem::None) {
        text = problem == ELinkProblem::UplinkSpeed ? Tr(kNoUplink, n)
               : problem == ELinkProblem::DownlinkSpeed
                   ? Tr(kNoDownlink, n)
                   : Tr(kInvalid, n).arg(QString::fromLatin1(LinkProblemPlace(problem).field));
    } else if (site.link.today && site.link.today->problem == ELinkProblem::None) {
        // The site's own lines (a hub's on its pooled figures), with each direction's need
        // and use after the verdicts.
        const CLinkVerdict& v = *site.link.today;
        auto kbps = [n](double d) { return QString::fromStdString(KbpsText(d, n)); };
        // Use is a fraction rounded to whole percent, for example 0.734 shown as 73.
        auto percent = [](double d) { return QString::number(std::lround(d * 100.0)); };
        QStringList lines = SiteWords::LinkLines(site, n);
        // LinkLines starts with one verdict line, or two when there is a margin. The need line
        // therefore goes at index 1 or 2, and the use line right after it.
        const qsizetype nAfterVerdicts = site.link.withMargin ? 2 : 1;
        lines.insert(nAfterVerdicts, Tr(kNeeded, n)
                                         .arg(kbps(v.up.dNeededKbps), kbps(v.up.dAllowedKbps),
                                              kbps(v.down.dNeededKbps), kbps(v.down.dAllowedKbps)));
        lines.insert(nAfterVerdicts + 1,
                     Tr(kUse, n).arg(percent(v.up.Use()), percent(v.down.Use())));
        text = lines.join(u'\n');
    }
    SetText(m_pResults, text);
}
