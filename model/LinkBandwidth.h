#pragma once

#include "model/Codecs.h"

#include <cstdint>

// The bandwidth of one call on a WAN link, counted byte by byte as network engineers count
// it: the codec's payload per packet, the IP/UDP/RTP headers (or compressed RTP), a tunnel
// with its padding, MPLS labels and the link layer (whole ATM cells), times the packets per
// second. Published figures for the same call differ by what they count; this returns every
// part separately, so that a view can say exactly what a figure counts. Plain data only: the
// views write the texts.

enum class ELinkLayer { IpOnly, Ethernet, Ppp, Mlppp, FrameRelay, AtmLlc, AtmVcMux };

enum class ETunnel { None, Gre, Ipsec, GreIpsec, WireGuard };

// The IPsec ESP transform: 3DES and AES-CBC with HMAC-SHA-1-96, or AES-GCM.
enum class ECipher { Des3, AesCbc, AesGcm };

// The parts of an Ethernet frame beyond its 14-byte header; which of them a figure counts is
// a convention, so each is a choice (the FCS is counted by default).
struct CEthernetParts {
    bool bFcs = true;       // 4
    bool bVlan = false;     // 802.1Q tag, 4
    bool bPreamble = false; // preamble and start-of-frame delimiter, 8
    bool bGap = false;      // inter-frame gap, 12
    bool operator==(const CEthernetParts&) const = default;
};

// Everything that decides the bytes of one packet.
struct CLinkStack {
    ECodec codec = ECodec::G711;
    int32_t nOpusKbps = 32; // Opus only: the maximum average bitrate, kOpusMinKbps .. Max
    int32_t nIntervalMs = 20;
    bool bIpv6 = false;
    int32_t nCrtpBytes = 0; // compressed RTP header, 2 or 4; 0 for none
    ELinkLayer link = ELinkLayer::Ethernet;
    CEthernetParts ethernet; // Ethernet only
    int32_t nMplsLabels = 0;
    // The link layer's bytes per packet instead of the link's own (-1: the link's own), for
    // conventions not listed; not for ATM, whose bytes follow from its cells.
    int32_t nLinkBytes = -1;
    ETunnel tunnel = ETunnel::None;
    ECipher cipher = ECipher::AesCbc; // IPsec only
    bool bNatT = false;               // IPsec only: UDP encapsulation, 8
    bool bGreKey = false;             // GRE only, 4
    bool bGreChecksum = false;        // GRE only, 4
    // Voice activity detection: silence sends nothing, which lowers the average only.
    bool bVad = false;
    bool operator==(const CLinkStack&) const = default;
};

inline constexpr int32_t kOpusMinKbps = 6;
inline constexpr int32_t kOpusMaxKbps = 510;
inline constexpr int32_t kMaxMplsLabels = 4;
inline constexpr int32_t kMaxLinkBytes = 64;
// The share of time one direction of a call carries speech with voice activity detection: a
// conversation's usual 35 % saving.
inline constexpr double kVadActivity = 0.65;

// The first thing wrong with a stack or a site's link, in the order the checks run.
enum class ELinkProblem {
    None,
    Interval,       // not one of the codec's intervals (model/Codecs.h)
    OpusBitrate,    // outside kOpusMinKbps .. kOpusMaxKbps
    Crtp,           // not 0, 2 or 4
    CrtpOnLink,     // compressed RTP only on PPP, MLPPP and Frame Relay links
    CrtpInTunnel,   // a tunnel's packets carry no RTP header to compress
    MplsLabels,     // outside 0 .. kMaxMplsLabels
    LinkBytes,      // outside 0 .. kMaxLinkBytes (or -1)
    LinkBytesOnAtm, // ATM's bytes follow from its cells
    NatTWithoutIpsec,
    UplinkSpeed, // not finite or not in (0, kMaxLinkKbps]
    DownlinkSpeed,
    VoiceShare, // not in 0 .. 1
};

ELinkProblem StackProblem(const CLinkStack& stack);

// The bytes of one packet on the link, part by part; Total() is what the link carries.
struct CPacketBytes {
    int32_t nPayload = 0;       // the codec's bytes
    int32_t nHeaders = 0;       // IP/UDP/RTP: 40 (IPv4), 60 (IPv6), or compressed RTP
    int32_t nTunnel = 0;        // the tunnel's headers, trailer and padding
    int32_t nTunnelPadding = 0; // of which padding to the cipher's block (ESP, WireGuard)
    int32_t nMpls = 0;
    int32_t nLink = 0;        // the link layer, ATM's encapsulation and cell fill included
    int32_t nCellPadding = 0; // of which fill of the last ATM cell
    int32_t nCells = 0;       // ATM cells per packet; 0 on other links
    int32_t Total() const { return nPayload + nHeaders + nTunnel + nMpls + nLink; }
    bool operator==(const CPacketBytes&) const = default;
};

struct CCallBandwidth {
    ELinkProblem problem = ELinkProblem::None; // the figures are 0 unless None
    CPacketBytes bytes;
    double dPacketsPerSecond = 0.0;
    double dPeakKbps = 0.0;    // one direction, what sizes a link
    double dAverageKbps = 0.0; // one direction, lower only with voice activity detection
    // The peak in bits per 120 ms, exact for every interval: what sums and verdicts use.
    int64_t nPeakBitsPer120Ms = 0;
    bool operator==(const CCallBandwidth&) const = default;
};

CCallBandwidth CallBandwidth(const CLinkStack& stack);
