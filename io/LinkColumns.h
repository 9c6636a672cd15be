#pragma once

#include "model/SiteLink.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The site CSV's optional link columns, one row at a time. A row gets a link when its
// uplink_kbps is given; the other columns then default to g711, 20 ms, ethernet, no tunnel,
// no compressed RTP, no MPLS label, the uplink's speed down and a 75 % voice share. A link
// column given without uplink_kbps is a problem, not silently dropped.

enum class ELinkColumn {
    Codec,
    OpusKbps,
    PtimeMs,
    Link,
    MplsLabels,
    Crtp,
    Tunnel,
    NatT,
    L2Bytes,
    UplinkKbps,
    DownlinkKbps,
    VoiceShare,
    SipTrunkOverLink,
    Vad,
    Ipv6,
    Count
};

inline constexpr std::array<const char*, static_cast<size_t>(ELinkColumn::Count)> kLinkColumnNames =
    {"codec",
     "opus_kbps",
     "ptime_ms",
     "link",
     "mpls_labels",
     "crtp",
     "tunnel",
     "nat_t",
     "l2_bytes",
     "uplink_kbps",
     "downlink_kbps",
     "voice_share",
     "sip_trunk_over_link",
     "vad",
     "ipv6"};

// What is wrong with a link cell, and in which column.
struct CLinkCellProblem {
    enum class EKind {
        NotNumber,
        NotWhole,      // negative or fractional
        NotFlag,       // not 0 or 1
        OutOfRange,    // strDetail: the range ("0–4")
        UnknownName,   // strDetail: the names allowed
        Conflict,      // strDetail: the reason, in English
        WithoutUplink, // a link column given without uplink_kbps
    };
    ELinkColumn column = ELinkColumn::Codec;
    EKind kind = EKind::NotNumber;
    std::string strDetail;
};

class CLinkRow {
public:
    void Clear();
    // One cell of the row (an empty one says nothing); false when it is bad on its own.
    bool Set(ELinkColumn column, std::string_view text, CLinkCellProblem* pProblem);
    // After the row's cells: the row's link, or none when it gave no uplink_kbps; false when
    // the cells do not make a link.
    bool Finish(std::optional<CSiteLink>* pLink, CLinkCellProblem* pProblem) const;

private:
    CSiteLink m_link;
    bool m_bAny = false;
    ELinkColumn m_firstGiven = ELinkColumn::Codec;
    bool m_bUplink = false;
    bool m_bDownlink = false;
};
