/*
 * Turns a link stack into one call's bandwidth. StackProblem checks the stack in a fixed order and
 * returns the first problem it finds. Only where there is none does CallBandwidth add the payload,
 * headers, tunnel, MPLS labels and link layer part by part. The tunnel comes before the link layer
 * because ESP and WireGuard pad the inner packet and ATM cells must hold everything inside them.
 * The peak is summed over 120 ms so that every allowed interval gives a whole number of bits.
 */
#include "model/LinkBandwidth.h"

namespace {

constexpr int32_t kIpUdpRtpV4 = 40;
constexpr int32_t kIpUdpRtpV6 = 60;
constexpr int32_t kOuterIpV4 = 20;
constexpr int32_t kOuterIpV6 = 40;
constexpr int32_t kGreHeader = 4;
constexpr int32_t kGreOption = 4; // the key and the checksum each
constexpr int32_t kEspHeader = 8;
constexpr int32_t kEspTrailer = 2; // pad length and next header
constexpr int32_t kNatT = 8;
constexpr int32_t kWireGuardHeader = 32; // type 4, index 4, counter 8, tag 16
constexpr int32_t kUdp = 8;
constexpr int32_t kAtmCell = 53;
constexpr int32_t kAtmCellPayload = 48;
constexpr int32_t kAal5Trailer = 8;
constexpr int32_t kLlcSnap = 8;
constexpr int32_t kMplsLabel = 4;
// 120 ms is a whole number of every allowed interval.
constexpr int32_t kSumPeriodMs = 120;

// Checked at compile time so that kSumPeriodMs / nIntervalMs in CallBandwidth is exact; an
// interval that does not divide 120 stops the build.
constexpr bool SumPeriodHoldsEveryInterval() {
    for (const int32_t ms : kPacketIntervalsMs) {
        if (kSumPeriodMs % ms != 0) {
            return false;
        }
    }
    return true;
}
static_assert(SumPeriodHoldsEveryInterval());

// Rounds a non-negative n up to a multiple of block: RoundUp(202, 16) is 208.
int32_t RoundUp(int32_t n, int32_t block) {
    return (n + block - 1) / block * block;
}

bool IsPppFamily(ELinkLayer link) {
    return link == ELinkLayer::Ppp || link == ELinkLayer::Mlppp || link == ELinkLayer::FrameRelay;
}

bool IsAtm(ELinkLayer link) {
    return link == ELinkLayer::AtmLlc || link == ELinkLayer::AtmVcMux;
}

bool IsIpsec(ETunnel tunnel) {
    return tunnel == ETunnel::Ipsec || tunnel == ETunnel::GreIpsec;
}

// The Ethernet frame's bytes beyond the packet.
int32_t EthernetBytes(const CEthernetParts& e) {
    return 14 + (e.bFcs ? 4 : 0) + (e.bVlan ? 4 : 0) + (e.bPreamble ? 8 : 0) + (e.bGap ? 12 : 0);
}

int32_t LinkOwnBytes(const CLinkStack& s) {
    switch (s.link) {
    case ELinkLayer::IpOnly:
        return 0;
    case ELinkLayer::Ethernet:
        return EthernetBytes(s.ethernet);
    case ELinkLayer::Ppp:
        return 6;
    case ELinkLayer::Mlppp:
        return 7; // and FRF.12
    case ELinkLayer::FrameRelay:
        return 6;
    case ELinkLayer::AtmLlc:
    case ELinkLayer::AtmVcMux:
        // CallBandwidth takes ATM's bytes from its cells and never asks this for an ATM link.
        return 0; // from the cells
    }
    return 0;
}

// The tunnel's bytes around an inner packet, padding included, and the padding alone.
void AddTunnel(const CLinkStack& s, int32_t nInner, CPacketBytes& b) {
    const int32_t outerIp = s.bIpv6 ? kOuterIpV6 : kOuterIpV4;
    const int32_t gre =
        outerIp + kGreHeader + (s.bGreKey ? kGreOption : 0) + (s.bGreChecksum ? kGreOption : 0);
    switch (s.tunnel) {
    case ETunnel::None:
        return;
    case ETunnel::Gre:
        b.nTunnel = gre;
        return;
    case ETunnel::Ipsec:
    case ETunnel::GreIpsec: {
        // Tunnel mode: the inner packet (GRE's, for GRE inside IPsec) and the trailer padded
        // to the cipher's block, then the ESP header, IV, ICV and the outer IP header.
        const int32_t inner = nInner + (s.tunnel == ETunnel::GreIpsec ? gre : 0);
        const int32_t block = s.cipher == ECipher::Des3 ? 8 : s.cipher == ECipher::AesCbc ? 16 : 4;
        const int32_t iv = s.cipher == ECipher::Des3 ? 8 : s.cipher == ECipher::AesCbc ? 16 : 8;
        const int32_t icv = s.cipher == ECipher::AesGcm ? 16 : 12;
        // With AES-CBC on IPv4 and a 200-byte inner packet, 200 + 2 rounds to 208, so the padding
        // is 6 and nTunnel is 8 + 8 + 16 + 12 + 20 = 64.
        const int32_t padded = RoundUp(inner + kEspTrailer, block);
        b.nTunnelPadding = padded - inner - kEspTrailer;
        // nTunnel keeps the padding and trailer (padded - nInner) so that Total counts them;
        // nTunnelPadding only reports that share.
        b.nTunnel = padded - nInner + kEspHeader + iv + icv + outerIp + (s.bNatT ? kNatT : 0);
        return;
    }
    case ETunnel::WireGuard: {
        // A 200-byte inner packet pads to 208, so the padding is 8 and nTunnel is 8 + 32 + 8 + 20
        // = 68 on IPv4.
        const int32_t padded = RoundUp(nInner, 16);
        b.nTunnelPadding = padded - nInner;
        b.nTunnel = padded - nInner + kWireGuardHeader + kUdp + outerIp;
        return;
    }
    }
}

} // namespace

ELinkProblem StackProblem(const CLinkStack& s) {
    // The checks run in the order ELinkProblem lists them, and the first failure is the one
    // reported, so reordering changes what a user is told.
    if (!IntervalAllowed(s.codec, s.nIntervalMs)) {
        return ELinkProblem::Interval;
    }
    if (s.codec == ECodec::Opus && (s.nOpusKbps < kOpusMinKbps || s.nOpusKbps > kOpusMaxKbps)) {
        return ELinkProblem::OpusBitrate;
    }
    if (s.nCrtpBytes != 0 && s.nCrtpBytes != 2 && s.nCrtpBytes != 4) {
        return ELinkProblem::Crtp;
    }
    if (s.nCrtpBytes != 0 && !IsPppFamily(s.link)) {
        return ELinkProblem::CrtpOnLink;
    }
    if (s.nCrtpBytes != 0 && s.tunnel != ETunnel::None) {
        return ELinkProblem::CrtpInTunnel;
    }
    if (s.nMplsLabels < 0 || s.nMplsLabels > kMaxMplsLabels) {
        return ELinkProblem::MplsLabels;
    }
    // -1 means the link layer's own bytes; 0 to kMaxLinkBytes replaces them.
    if (s.nLinkBytes < -1 || s.nLinkBytes > kMaxLinkBytes) {
        return ELinkProblem::LinkBytes;
    }
    if (s.nLinkBytes >= 0 && IsAtm(s.link)) {
        return ELinkProblem::LinkBytesOnAtm;
    }
    if (s.bNatT && !IsIpsec(s.tunnel)) {
        return ELinkProblem::NatTWithoutIpsec;
    }
    return ELinkProblem::None;
}

CCallBandwidth CallBandwidth(const CLinkStack& s) {
    CCallBandwidth r;
    r.problem = StackProblem(s);
    // With a problem, every figure stays 0.
    if (r.problem != ELinkProblem::None) {
        return r;
    }
    CPacketBytes& b = r.bytes;
    b.nPayload = CodecRow(s.codec).payloadBytes(s.nIntervalMs, s.nOpusKbps);
    // Compressed RTP replaces the whole IP/UDP/RTP header rather than adding to it.
    b.nHeaders = s.nCrtpBytes != 0 ? s.nCrtpBytes : s.bIpv6 ? kIpUdpRtpV6 : kIpUdpRtpV4;
    // The tunnel wraps the payload and headers only; the MPLS labels and the link layer lie
    // outside it.
    AddTunnel(s, b.nPayload + b.nHeaders, b);
    b.nMpls = kMplsLabel * s.nMplsLabels;
    if (IsAtm(s.link)) {
        // AAL5: the packet, the encapsulation and the trailer in whole 48-byte cell payloads.
        const int32_t packet = b.nPayload + b.nHeaders + b.nTunnel + b.nMpls;
        const int32_t pdu = packet + (s.link == ELinkLayer::AtmLlc ? kLlcSnap : 0) + kAal5Trailer;
        // A 200-byte packet on AtmLlc makes a 216-byte PDU, so 5 cells (240 bytes) with 24 bytes
        // of fill; nLink is 265 - 200 = 65, and Total comes to the cells' 265.
        b.nCells = (pdu + kAtmCellPayload - 1) / kAtmCellPayload;
        b.nCellPadding = b.nCells * kAtmCellPayload - pdu;
        b.nLink = b.nCells * kAtmCell - packet;
    } else {
        b.nLink = s.nLinkBytes >= 0 ? s.nLinkBytes : LinkOwnBytes(s);
    }
    const int32_t total = b.Total();
    r.dPacketsPerSecond = 1000.0 / s.nIntervalMs;
    // A 218-byte packet every 20 ms gives 218 × 8 × 6 = 10464 bits per 120 ms, so dPeakKbps is
    // 87.2.
    r.nPeakBitsPer120Ms = int64_t{total} * 8 * (kSumPeriodMs / s.nIntervalMs);
    r.dPeakKbps = static_cast<double>(r.nPeakBitsPer120Ms) / kSumPeriodMs;
    // Voice activity lowers only the average; the peak still sizes the link.
    r.dAverageKbps = s.bVad ? r.dPeakKbps * kVadActivity : r.dPeakKbps;
    return r;
}
