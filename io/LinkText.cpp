#include "io/LinkText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

struct CText {
    const char* english;
    const char* spanish;
    const char* In(int nLanguage) const { return nLanguage == 1 ? spanish : english; }
};

// clang-format off
constexpr CText kEachWay{" kbit/s each way: ", " kbit/s en cada sentido: "};
constexpr CText kAnd{" and ", " y "};
constexpr CText kNor{" and ", " ni "};
constexpr CText kWithout{", without ", ", sin "};
constexpr CText kEthernetHeader{"Ethernet header", "cabecera Ethernet"};
constexpr CText kFcs{"FCS", "FCS"};
constexpr CText kVlan{"802.1Q tag", "etiqueta 802.1Q"};
constexpr CText kPreamble{"preamble", "preámbulo"};
constexpr CText kGap{"gap", "intervalo entre tramas"};
constexpr CText kNoLink{"no link layer", "sin capa de enlace"};
constexpr CText kGivenLink{" bytes of link layer as given", " bytes de capa de enlace indicados"};
constexpr CText kBytes{" bytes", " bytes"};
constexpr CText kCells{" cells of 53 bytes", " celdas de 53 bytes"};
constexpr CText kCell{" cell of 53 bytes", " celda de 53 bytes"};
constexpr CText kCrtp{"compressed RTP header ", "cabecera RTP comprimida de "};
constexpr CText kPadding{" of them padding", " de relleno"};
constexpr CText kMplsLabel{" MPLS label", " etiqueta MPLS"};
constexpr CText kMplsLabels{" MPLS labels", " etiquetas MPLS"};
constexpr CText kGreKey{" with key", " con clave"};
constexpr CText kGreChecksum{" with checksum", " con suma de control"};
constexpr CText kGreInside{"GRE inside ", "GRE dentro de "};
constexpr CText kAverage{" kbit/s on average with voice activity detection",
                         " kbit/s de media con detección de actividad de voz"};
constexpr CText kFax{"T.38 fax", "fax T.38"};
constexpr CText kFits{"fits: ", "cabe: "};
constexpr CText kMissesBy{"misses by ", "faltan "};
constexpr CText kCall{" call", " llamada"};
constexpr CText kCalls{" calls", " llamadas"};
constexpr CText kFaxSession{" fax", " fax"};
constexpr CText kNeed{" need ", " necesitan "};
constexpr CText kNeeds{" needs ", " necesita "};
constexpr CText kOf{" of ", " de "};
constexpr CText kUp{" up", " de subida"};
constexpr CText kDown{" down", " de bajada"};
constexpr CText kNoCalls{"no calls", "ninguna llamada"};
// clang-format on

std::string Whole(int64_t n) {
    return std::to_string(n);
}

std::string JoinedList(const std::vector<std::string>& items, const CText& last, int nLanguage) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            s += i + 1 == items.size() ? last.In(nLanguage) : ", ";
        }
        s += items[i];
    }
    return s;
}

std::string CodecText(const CLinkStack& s, int nLanguage) {
    switch (s.codec) {
    case ECodec::G711:
        return "G.711";
    case ECodec::G729:
        return "G.729";
    case ECodec::G722:
        return "G.722";
    case ECodec::Ilbc:
        return "iLBC";
    case ECodec::Opus:
        return "Opus " + Whole(s.nOpusKbps) + " kbit/s";
    case ECodec::T38:
        return kFax.In(nLanguage);
    }
    return {};
}

std::string TunnelText(const CLinkStack& s, const CPacketBytes& b, int nLanguage) {
    std::string t;
    const char* esp = s.cipher == ECipher::Des3     ? "IPsec ESP 3DES/SHA-1-96"
                      : s.cipher == ECipher::AesCbc ? "IPsec ESP AES-CBC/SHA-1-96"
                                                    : "IPsec ESP AES-GCM";
    std::string gre = "GRE";
    if (s.bGreKey) {
        gre += kGreKey.In(nLanguage);
    }
    if (s.bGreChecksum) {
        gre += kGreChecksum.In(nLanguage);
    }
    switch (s.tunnel) {
    case ETunnel::None:
        return {};
    case ETunnel::Gre:
        t = gre;
        break;
    case ETunnel::Ipsec:
        t = esp;
        break;
    case ETunnel::GreIpsec:
        t = kGreInside.In(nLanguage) + std::string(esp);
        break;
    case ETunnel::WireGuard:
        t = "WireGuard";
        break;
    }
    if (s.bNatT) {
        t += " + NAT-T";
    }
    t += ' ' + Whole(b.nTunnel) + kBytes.In(nLanguage);
    if (b.nTunnelPadding > 0) {
        t += ", " + Whole(b.nTunnelPadding) + kPadding.In(nLanguage);
    }
    return t;
}

std::string EthernetText(const CEthernetParts& e, int nLanguage) {
    std::vector<std::string> counted = {kEthernetHeader.In(nLanguage)};
    std::vector<std::string> not_counted;
    (e.bFcs ? counted : not_counted).push_back(kFcs.In(nLanguage));
    if (e.bVlan) {
        counted.push_back(kVlan.In(nLanguage));
    }
    (e.bPreamble ? counted : not_counted).push_back(kPreamble.In(nLanguage));
    (e.bGap ? counted : not_counted).push_back(kGap.In(nLanguage));
    std::string t = JoinedList(counted, kAnd, nLanguage);
    if (!not_counted.empty()) {
        t += kWithout.In(nLanguage) + JoinedList(not_counted, kNor, nLanguage);
    }
    return t;
}

std::string LinkLayerText(const CLinkStack& s, const CPacketBytes& b, int nLanguage) {
    if (s.nLinkBytes >= 0 && s.link != ELinkLayer::AtmLlc && s.link != ELinkLayer::AtmVcMux) {
        return Whole(s.nLinkBytes) + kGivenLink.In(nLanguage);
    }
    switch (s.link) {
    case ELinkLayer::IpOnly:
        return kNoLink.In(nLanguage);
    case ELinkLayer::Ethernet:
        return EthernetText(s.ethernet, nLanguage);
    case ELinkLayer::Ppp:
        return "PPP 6" + std::string(kBytes.In(nLanguage));
    case ELinkLayer::Mlppp:
        return "MLPPP/FRF.12 7" + std::string(kBytes.In(nLanguage));
    case ELinkLayer::FrameRelay:
        return "Frame Relay 6" + std::string(kBytes.In(nLanguage));
    case ELinkLayer::AtmLlc:
    case ELinkLayer::AtmVcMux:
        return (s.link == ELinkLayer::AtmLlc ? "ATM LLC/SNAP, " : "ATM VC-mux, ") +
               Whole(b.nCells) + (b.nCells == 1 ? kCell : kCells).In(nLanguage);
    }
    return {};
}

// Whole kbit/s for the verdict, rounded to nearest.
std::string RoundKbps(double d) {
    return Whole(std::llround(d));
}

} // namespace

std::string KbpsText(double dKbps, int nLanguage) {
    const int64_t tenths = std::llround(dKbps * 10.0);
    return Whole(tenths / 10) + (nLanguage == 1 ? ',' : '.') + static_cast<char>('0' + tenths % 10);
}

std::string LinkCountsText(const CLinkStack& s, const CCallBandwidth& call, int nLanguage) {
    std::vector<std::string> parts;
    parts.push_back(CodecText(s, nLanguage));
    parts.push_back(Whole(s.nIntervalMs) + " ms");
    if (s.nCrtpBytes > 0) {
        parts.push_back(kCrtp.In(nLanguage) + Whole(s.nCrtpBytes) + kBytes.In(nLanguage));
    } else {
        parts.emplace_back(s.bIpv6 ? "IPv6" : "IPv4");
    }
    if (s.tunnel != ETunnel::None) {
        parts.push_back(TunnelText(s, call.bytes, nLanguage));
    }
    if (s.nMplsLabels > 0) {
        parts.push_back(Whole(s.nMplsLabels) +
                        (s.nMplsLabels == 1 ? kMplsLabel : kMplsLabels).In(nLanguage));
    }
    parts.push_back(LinkLayerText(s, call.bytes, nLanguage));
    std::string t = KbpsText(call.dPeakKbps, nLanguage) + kEachWay.In(nLanguage);
    for (size_t i = 0; i < parts.size(); ++i) {
        t += i == 0 ? "" : ", ";
        t += parts[i];
    }
    if (s.bVad) {
        t += "; " + KbpsText(call.dAverageKbps, nLanguage) + kAverage.In(nLanguage);
    }
    return t;
}

std::string LinkVerdictText(const CLinkVerdict& v, int nLanguage) {
    std::string t;
    if (v.bFits) {
        t = kFits.In(nLanguage);
    } else {
        t = kMissesBy.In(nLanguage) +
            Whole(std::max<int64_t>(1, std::llround(std::ceil(v.dShortfallKbps)))) + " kbit/s: ";
    }
    std::vector<std::string> what;
    if (v.nCalls > 0 || v.nFaxSessions == 0) {
        what.push_back(v.nCalls == 0
                           ? std::string(kNoCalls.In(nLanguage))
                           : Whole(v.nCalls) + (v.nCalls == 1 ? kCall : kCalls).In(nLanguage));
    }
    if (v.nFaxSessions > 0) {
        what.push_back(Whole(v.nFaxSessions) + kFaxSession.In(nLanguage));
    }
    t += JoinedList(what, kAnd, nLanguage);
    // "no calls need", "ninguna llamada necesita".
    const bool bOne =
        v.nCalls + v.nFaxSessions == 1 || (v.nCalls + v.nFaxSessions == 0 && nLanguage == 1);
    t += (bOne ? kNeeds : kNeed).In(nLanguage);
    auto direction = [&](const CLinkDirection& d) {
        return RoundKbps(d.dNeededKbps) + kOf.In(nLanguage) + RoundKbps(d.dAllowedKbps) + " kbit/s";
    };
    if (v.up.dAllowedKbps == v.down.dAllowedKbps) {
        t += direction(v.up);
    } else {
        t += direction(v.up) + kUp.In(nLanguage) + ", " + direction(v.down) + kDown.In(nLanguage);
    }
    return t;
}
