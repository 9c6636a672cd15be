#pragma once

#include "io/LabelLanguage.h"

#include "model/LinkFields.h"
#include "model/RequirementFit.h"
#include "model/SiteLink.h"
#include "model/SiteResult.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CDecimalSpinBox;
class CSizingDocument;
struct CHubFigures;
struct CSizingRequest;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QScrollArea;
class QSpinBox;

// The site's WAN link in the sizing window: codec, packets, link layer, tunnel, speeds and the
// share voice may use, and whether the link carries the requirement's calls. It shows the
// sizing's request and changes it only through the window's edit (one undo step per edit,
// keystrokes in one field merged); only the choices that make sense with the others are
// offered, so the window never holds a stack that cannot be sent.
class CLinkTab : public QWidget {
    Q_OBJECT

public:
    // edit(change, nMergeKey): the window's one way of changing the request.
    using FEdit = std::function<void(const std::function<void(CSizingRequest&)>&, int)>;
    CLinkTab(CSizingDocument& document, FEdit edit, QWidget* pParent);

    // The request's link in the fields (after any change of the request).
    void ShowRequest();
    // The link against the requirement (today and grown): the results.
    // pHub: the site is a project's hub, whose uplink is judged on its pooled figures.
    // The site's link as it is sized (a hub's on its pooled figures).
    void ShowResults(const CSiteResult& site);
    void Retranslate(ELanguage language);
    // The tab's controls in the order Tab visits them.
    std::vector<QWidget*> TabChain() const;

    QCheckBox* HasLink() const { return m_pOn; }
    QComboBox* Codec() const { return m_pCodec; }
    QSpinBox* OpusBitrate() const { return m_pOpus; }
    QComboBox* Interval() const { return m_pInterval; }
    QComboBox* Layer() const { return m_pLayer; }
    QComboBox* Tunnel() const { return m_pTunnel; }
    QComboBox* Crtp() const { return m_pCrtp; }
    QSpinBox* Mpls() const { return m_pMpls; }
    QCheckBox* Ipv6() const { return m_pIpv6; }
    QCheckBox* NatT() const { return m_pNatT; }
    QCheckBox* Vad() const { return m_pVad; }
    CDecimalSpinBox* Uplink() const { return m_pUplink; }
    CDecimalSpinBox* Downlink() const { return m_pDownlink; }
    CDecimalSpinBox* Share() const { return m_pShare; }
    QCheckBox* SipTrunk() const { return m_pSipTrunk; }
    QLabel* Results() const { return m_pResults; }

private:
    void BuildCodec();
    void BuildStack();
    void BuildSpeeds();
    // A tick of one of the link's flags.
    QCheckBox* MakeTick(ELinkField field);
    QScrollArea* BuildResults();
    void LayOut(QGridLayout* pGrid, QScrollArea* pResultsArea);
    // Changes the request's link, when it has one.
    void EditLink(const std::function<void(CSiteLink&)>& change, int nMergeKey);
    void OnToggled(bool bOn);
    void FillIntervals(ECodec codec);
    void ShowEnabled(const CSiteLink* pLink);
    // The fields' captions and the ticks, each with the link's field it shows.
    std::array<std::pair<QLabel*, ELinkField>, 9> Captions() const;
    std::array<std::pair<QCheckBox*, ELinkField>, 4> Checks() const;

    CSizingDocument& m_doc;
    FEdit m_edit;
    std::optional<ELanguage> m_language;
    // Whether the downlink follows the uplink (until another speed is typed).
    bool m_bDownFollows = true;

    QCheckBox* m_pOn = nullptr;
    QLabel* m_pCodecLabel = nullptr;
    QComboBox* m_pCodec = nullptr;
    QSpinBox* m_pOpus = nullptr;
    QLabel* m_pIntervalLabel = nullptr;
    QComboBox* m_pInterval = nullptr;
    QLabel* m_pLayerLabel = nullptr;
    QComboBox* m_pLayer = nullptr;
    QLabel* m_pTunnelLabel = nullptr;
    QComboBox* m_pTunnel = nullptr;
    QLabel* m_pCrtpLabel = nullptr;
    QComboBox* m_pCrtp = nullptr;
    QLabel* m_pMplsLabel = nullptr;
    QSpinBox* m_pMpls = nullptr;
    QCheckBox* m_pIpv6 = nullptr;
    QCheckBox* m_pNatT = nullptr;
    QCheckBox* m_pVad = nullptr;
    QLabel* m_pUplinkLabel = nullptr;
    CDecimalSpinBox* m_pUplink = nullptr;
    QLabel* m_pDownlinkLabel = nullptr;
    CDecimalSpinBox* m_pDownlink = nullptr;
    QLabel* m_pShareLabel = nullptr;
    CDecimalSpinBox* m_pShare = nullptr;
    QCheckBox* m_pSipTrunk = nullptr;
    QLabel* m_pResults = nullptr;
};
