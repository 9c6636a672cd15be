/*
 * Builds the English or Spanish text that describes a voice link: what one call's bandwidth counts
 * (codec, interval, headers, tunnel, MPLS, link layer), whether the link's calls fit, and which
 * streams make up the need. Each Append function writes onto the caller's string, and each
 * function that returns a string wraps one of them. Phrases come from CText pairs picked by
 * language. Shown picks one precision for every figure of a verdict, so that "misses by" equals
 * the difference of the figures printed. StreamTenths rounds each row so that the rows add up to
 * the total printed.
 */
#include "io/LinkText.h"

#include "io/CodecTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace {

// One phrase in both languages; In returns the Spanish text only for Labels::kSpanish and the
// English text for any other value.
struct CText {
    const char* english;
    const char* spanish;
    const char* In(ELanguage language) const {
        return language == Labels::kSpanish ? spanish : english;
    }
};

// clang-format off
constexpr CText kEachWay{" kbit/s each way: ", " kbit/s en cada sentido: "};
constexpr CText kAnd{" and ", " y "};
// English keeps "and" after "without" ("without preamble and gap"), while Spanish needs "ni" there
// ("sin preámbulo ni intervalo entre tramas").
constexpr CText kNor{" and ", " ni "};
constexpr CText kWithout{", without ", ", sin "};
constexpr CText kEthernetHeader{"Ethernet header", "cabecera Ethernet"};
constexpr CText kFcs{"FCS", "FCS"};
constexpr CText kVlan{"802.1Q tag", "etiqueta 802.1Q"};
constexpr CText kPreamble{"preamble", "preámbulo"};
constexpr CText kGap{"gap", "intervalo entre tramas"};
constexpr CText kNoLink{"no link layer", "sin capa de enlace"};
constexpr CText kGivenLink{" bytes of link layer as given", " bytes de capa de enlace indicados"};
constexpr CText kGivenLinkOne{" byte of link layer as given", " byte de capa de enlace indicado"};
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
constexpr CText kFits{"fits: ", "basta: "};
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
constexpr CText kFitsShort{"fits", "basta"};
constexpr CText kStreamsMadeOf{"Made of: ", "Se compone de: "};
constexpr CText kStreamsTotal{" kbit/s each way.", " kbit/s en cada sentido."};
constexpr CText kAt{" at ", " a "};
// A row's calls, singular and plural.
constexpr CText kCarriesNames[3][2] = {
    {{" WAN call", " llamada WAN"}, {" WAN calls", " llamadas WAN"}},
    {{" SIP trunk call", " llamada de la troncal SIP"},
     {" SIP trunk calls", " llamadas de la troncal SIP"}},
    {{" fax", " fax"}, {" fax", " fax"}}};
// clang-format on

void AppendWhole(std::string& out, int64_t n) {
    // Any int64_t takes at most 20 characters with its sign, so the buffer always holds the result
    // and to_chars cannot run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, result.ptr);
}

// "a, b and c" ("a, b y c", or with "ni" after "sin").
void AppendList(std::string& out, const std::string_view* items, size_t n, const CText& last,
                ELanguage language) {
    // Three items a, b, c give "a, b and c", one item gives just "a", and zero items append
    // nothing.
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            out += i + 1 == n ? last.In(language) : ", ";
        }
        out += items[i];
    }
}

} // namespace

// Opus is the only codec whose rate is added after its caption ("Opus 32 kbit/s"), taken from
// s.nOpusKbps.
void AppendCodecName(std::string& out, const CLinkStack& s, ELanguage language) {
    out += CodecTexts(s.codec).caption.In(language);
    if (s.codec == ECodec::Opus) {
        out += ' ';
        AppendWhole(out, s.nOpusKbps);
        out += " kbit/s";
    }
}

namespace {

// The ESP name is picked before the switch so that the IPsec and GRE-inside-IPsec cases share it;
// ETunnel::None returns before NAT-T and the byte count are written.
void AppendTunnel(std::string& out, const CLinkStack& s, const CPacketBytes& b,
                  ELanguage language) {
    const char* esp = s.cipher == ECipher::Des3     ? "IPsec ESP 3DES/SHA-1-96"
                      : s.cipher == ECipher::AesCbc ? "IPsec ESP AES-CBC/SHA-1-96"
                                                    : "IPsec ESP AES-GCM";
    switch (s.tunnel) {
    case ETunnel::None:
        return;
    case ETunnel::Gre:
        out += "GRE";
        if (s.bGreKey) {
            out += kGreKey.In(language);
        }
        if (s.bGreChecksum) {
            out += kGreChecksum.In(language);
        }
        break;
    case ETunnel::Ipsec:
        out += esp;
        break;
    case ETunnel::GreIpsec:
        out += kGreInside.In(language);
        out += esp;
        break;
    case ETunnel::WireGuard:
        out += "WireGuard";
        break;
    }
    if (s.bNatT) {
        out += " + NAT-T";
    }
    // The tunnel's overhead comes from b, not s: " 58 bytes", then ", 6 of them padding" only when
    // b.nTunnelPadding is above zero.
    out += ' ';
    AppendWhole(out, b.nTunnel);
    out += kBytes.In(language);
    if (b.nTunnelPadding > 0) {
        out += ", ";
        AppendWhole(out, b.nTunnelPadding);
        out += kPadding.In(language);
    }
}

// The Ethernet header is always counted. FCS, preamble and gap each land in either the counted or
// the "without" list, while the 802.1Q tag is named only when present. The arrays hold the largest
// case: five counted parts, three left out. With FCS only the text is "Ethernet header and FCS,
// without preamble and gap".
void AppendEthernet(std::string& out, const CEthernetParts& e, ELanguage language) {
    std::string_view counted[5] = {kEthernetHeader.In(language)};
    std::string_view notCounted[3];
    size_t nCounted = 1, nNot = 0;
    (e.bFcs ? counted[nCounted++] : notCounted[nNot++]) = kFcs.In(language);
    if (e.bVlan) {
        counted[nCounted++] = kVlan.In(language);
    }
    (e.bPreamble ? counted[nCounted++] : notCounted[nNot++]) = kPreamble.In(language);
    (e.bGap ? counted[nCounted++] : notCounted[nNot++]) = kGap.In(language);
    AppendList(out, counted, nCounted, kAnd, language);
    if (nNot > 0) {
        out += kWithout.In(language);
        AppendList(out, notCounted, nNot, kNor, language);
    }
}

// A link-layer byte count given by the user (nLinkBytes of 0 or more) replaces the named layer,
// except on ATM, which always shows its cell count from b. PPP, MLPPP and Frame Relay break out of
// the switch so that " bytes" follows their size ("PPP 6 bytes"); the other cases return without
// it.
void AppendLinkLayer(std::string& out, const CLinkStack& s, const CPacketBytes& b,
                     ELanguage language) {
    if (s.nLinkBytes >= 0 && s.link != ELinkLayer::AtmLlc && s.link != ELinkLayer::AtmVcMux) {
        AppendWhole(out, s.nLinkBytes);
        out += (s.nLinkBytes == 1 ? kGivenLinkOne : kGivenLink).In(language);
        return;
    }
    switch (s.link) {
    case ELinkLayer::IpOnly:
        out += kNoLink.In(language);
        return;
    case ELinkLayer::Ethernet:
        AppendEthernet(out, s.ethernet, language);
        return;
    case ELinkLayer::Ppp:
        out += "PPP 6";
        break;
    case ELinkLayer::Mlppp:
        out += "MLPPP/FRF.12 7";
        break;
    case ELinkLayer::FrameRelay:
        out += "Frame Relay 6";
        break;
    case ELinkLayer::AtmLlc:
    case ELinkLayer::AtmVcMux:
        out += s.link == ELinkLayer::AtmLlc ? "ATM LLC/SNAP, " : "ATM VC-mux, ";
        AppendWhole(out, b.nCells);
        out += (b.nCells == 1 ? kCell : kCells).In(language);
        return;
    }
    out += kBytes.In(language);
}

// Rounds to whole tenths first, then writes the whole part and one digit: 87.24 becomes 872,
// printed "87.2", or "87,2" in Spanish.
void AppendKbps(std::string& out, double dKbps, ELanguage language) {
    const int64_t tenths = std::llround(dKbps * 10.0);
    AppendWhole(out, tenths / 10);
    out += language == Labels::kSpanish ? ',' : '.';
    out += static_cast<char>('0' + tenths % 10);
}

// A verdict's figures at one precision: whole kbit/s, or as many decimals (at most 3) as it
// takes for a direction that misses to show more needed than allowed. "misses by" is the
// difference of the figures shown, so that it adds up on the page.
struct CShownDirection {
    // nNeeded and nAllowed share that scale: at 1 decimal, 288.4 kbit/s is 2884.
    int64_t nNeeded = 0; // in units of 10^-nDecimals kbit/s
    int64_t nAllowed = 0;
};

// nMissesBy uses the same scale as the directions and stays 0 when the verdict fits.
struct CShownVerdict {
    int nDecimals = 0;
    CShownDirection up;
    CShownDirection down;
    int64_t nMissesBy = 0;
};

// Tries 0 to 3 decimals and stops at the first precision where the verdict fits or every failing
// direction shows more needed than allowed. For example, 288.4 needed of 288 allowed shows as 288
// of 288 at 0 decimals, which hides the miss; at 1 decimal it is 2884 of 2880, so "misses by 0.4".
// A fitting verdict stops at 0 decimals. By 3 decimals the forced unit below makes every miss
// visible, so the loop always ends at a break.
CShownVerdict Shown(const CLinkVerdict& v) {
    CShownVerdict shown;
    for (int nDecimals = 0; nDecimals <= 3; ++nDecimals) {
        const double dScale = std::pow(10.0, nDecimals);
        auto at = [&](const CLinkDirection& d) {
            CShownDirection s{std::llround(d.dNeededKbps * dScale),
                              std::llround(d.dAllowedKbps * dScale)};
            // Beyond the last decimal shown, a miss still shows as one unit of it.
            if (!d.bFits && nDecimals == 3 && s.nNeeded <= s.nAllowed) {
                // For example, 288.0004 needed of 288 allowed rounds to 288000 of 288000, so it is
                // shown as 288001, "288.001".
                s.nNeeded = s.nAllowed + 1;
            }
            return s;
        };
        shown = {nDecimals, at(v.up), at(v.down), 0};
        bool bVisible = true;
        // Walks both directions with the same code by pairing each model direction with its shown
        // copy.
        for (const auto& [d, s] : {std::pair{&v.up, &shown.up}, std::pair{&v.down, &shown.down}}) {
            if (!d->bFits) {
                bVisible = bVisible && s->nNeeded > s->nAllowed;
                // With both directions failing, the larger shown difference is the one reported.
                shown.nMissesBy = std::max(shown.nMissesBy, s->nNeeded - s->nAllowed);
            }
        }
        if (v.bFits || bVisible) {
            break;
        }
    }
    return shown;
}

// nUnits is the value times 10^nDecimals. Adding nScale before dropping the first digit pads the
// fraction with zeros: 1005 at 2 decimals gives 5 + 100 = 105, so the fraction is "05" and the
// text is "10.05".
void AppendFixed(std::string& out, int64_t nUnits, int nDecimals, ELanguage language) {
    int64_t nScale = 1;
    for (int i = 0; i < nDecimals; ++i) {
        nScale *= 10;
    }
    AppendWhole(out, nUnits / nScale);
    if (nDecimals > 0) {
        out += language == Labels::kSpanish ? ',' : '.';
        const std::string fraction = std::to_string(nUnits % nScale + nScale).substr(1);
        out += fraction;
    }
}

} // namespace

// One decimal, as AppendKbps writes it.
std::string KbpsText(double dKbps, ELanguage language) {
    std::string out;
    AppendKbps(out, dKbps, language);
    return out;
}

// The parts always appear in the same order: peak rate each way, codec, packet interval, IP or
// compressed header, tunnel, MPLS labels, link layer, and the voice-activity average only when
// s.bVad is set.
void AppendLinkCounts(std::string& out, const CLinkStack& s, const CCallBandwidth& call,
                      ELanguage language) {
    AppendKbps(out, call.dPeakKbps, language);
    out += kEachWay.In(language);
    AppendCodecName(out, s, language);
    out += ", ";
    AppendWhole(out, s.nIntervalMs);
    out += " ms, ";
    // A compressed RTP header replaces the IP version in the text, since it stands for the whole
    // header stack it compresses.
    if (s.nCrtpBytes > 0) {
        out += kCrtp.In(language);
        AppendWhole(out, s.nCrtpBytes);
        out += kBytes.In(language);
    } else {
        out += s.bIpv6 ? "IPv6" : "IPv4";
    }
    if (s.tunnel != ETunnel::None) {
        out += ", ";
        AppendTunnel(out, s, call.bytes, language);
    }
    if (s.nMplsLabels > 0) {
        out += ", ";
        AppendWhole(out, s.nMplsLabels);
        out += (s.nMplsLabels == 1 ? kMplsLabel : kMplsLabels).In(language);
    }
    out += ", ";
    AppendLinkLayer(out, s, call.bytes, language);
    if (s.bVad) {
        out += "; ";
        AppendKbps(out, call.dAverageKbps, language);
        out += kAverage.In(language);
    }
}

std::string LinkCountsText(const CLinkStack& s, const CCallBandwidth& call, ELanguage language) {
    std::string out;
    AppendLinkCounts(out, s, call, language);
    return out;
}

// Shown is computed even when the verdict fits, because the direction figures below use its
// precision, which is 0 decimals in that case.
void AppendLinkVerdict(std::string& out, const CLinkVerdict& v, ELanguage language) {
    const CShownVerdict shown = Shown(v);
    if (v.bFits) {
        out += kFits.In(language);
    } else {
        out += kMissesBy.In(language);
        AppendFixed(out, shown.nMissesBy, shown.nDecimals, language);
        out += " kbit/s: ";
    }
    // The calls part is left out only when there are fax sessions and no calls: "1 fax", "3 calls
    // and 1 fax", and "no calls" when both counts are zero.
    if (v.nCalls > 0 || v.nFaxSessions == 0) {
        if (v.nCalls == 0) {
            out += kNoCalls.In(language);
        } else {
            AppendWhole(out, v.nCalls);
            out += (v.nCalls == 1 ? kCall : kCalls).In(language);
        }
        if (v.nFaxSessions > 0) {
            out += kAnd.In(language);
        }
    }
    if (v.nFaxSessions > 0) {
        AppendWhole(out, v.nFaxSessions);
        out += kFaxSession.In(language);
    }
    // "no calls need", "ninguna llamada necesita".
    const bool bOne = v.nCalls + v.nFaxSessions == 1 ||
                      (v.nCalls + v.nFaxSessions == 0 && language == Labels::kSpanish);
    // A single session takes the singular verb; Spanish also takes it for "ninguna llamada", while
    // English says "no calls need".
    out += (bOne ? kNeeds : kNeed).In(language);
    auto direction = [&](const CShownDirection& d) {
        AppendFixed(out, d.nNeeded, shown.nDecimals, language);
        out += kOf.In(language);
        AppendFixed(out, d.nAllowed, shown.nDecimals, language);
        out += " kbit/s";
    };
    direction(shown.up);
    // When both directions allow the same speed, only the up figures are written and no direction
    // is named.
    if (v.up.dAllowedKbps != v.down.dAllowedKbps) {
        out += kUp.In(language);
        out += ", ";
        direction(shown.down);
        out += kDown.In(language);
    }
}

// Shown is only needed for a miss, since "fits" prints no figure. The call count is always
// written, so a verdict with no calls prints "(0 calls)".
void AppendLinkVerdictShort(std::string& out, const CLinkVerdict& v, ELanguage language) {
    if (v.bFits) {
        out += kFitsShort.In(language);
    } else {
        const CShownVerdict shown = Shown(v);
        out += kMissesBy.In(language);
        AppendFixed(out, shown.nMissesBy, shown.nDecimals, language);
        out += " kbit/s";
    }
    out += " (";
    AppendWhole(out, v.nCalls);
    out += (v.nCalls == 1 ? kCall : kCalls).In(language);
    if (v.nFaxSessions > 0) {
        out += kAnd.In(language);
        AppendWhole(out, v.nFaxSessions);
        out += kFaxSession.In(language);
    }
    out += ')';
}

// The same figure AppendLinkVerdict prints after "misses by"; it is "0" when the verdict fits.
std::string LinkShortfallText(const CLinkVerdict& v, ELanguage language) {
    const CShownVerdict shown = Shown(v);
    std::string out;
    AppendFixed(out, shown.nMissesBy, shown.nDecimals, language);
    return out;
}

// nPeakBitsPer120Ms divided by 120 is kbit/s, so dividing by 12 gives tenths. For example, two
// rows of 18 bits each give 1 tenth with remainder 6 apiece. The total of 36 bits rounds to (36 +
// 6) / 12 = 3, leaving one tenth to give out, and the first row gets it: 2 and 1.
std::vector<int64_t> StreamTenths(const CLinkVerdict& v) {
    // Each row to the tenth, the remainders given out largest first so that the rows shown
    // add up to the total shown.
    std::vector<int64_t> tenths;
    std::vector<std::pair<int64_t, size_t>> remainders;
    int64_t nTotalBits = 0;
    for (size_t i = 0; i < v.rows.size(); ++i) {
        const int64_t bits = v.rows[i].nPeakBitsPer120Ms; // tenths = bits / 12
        nTotalBits += bits;
        tenths.push_back(bits / 12);
        remainders.emplace_back(bits % 12, i);
    }
    // The total is rounded half up; nShort is how many tenths the truncated rows fall below it.
    int64_t nShort = (nTotalBits + 6) / 12;
    for (const int64_t n : tenths) {
        nShort -= n;
    }
    // stable_sort keeps row order among equal remainders, so ties go to the earlier rows.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < remainders.size() && nShort > 0; ++i, --nShort) {
        ++tenths[remainders[i].second];
    }
    return tenths;
}

// Each row shows its per-call peak and, in parentheses, its rounded share. The total is summed
// from those shares, so the printed parts always add up to the printed total.
std::string LinkStreamsText(const CLinkVerdict& v, ELanguage language) {
    std::string out;
    if (v.rows.empty()) {
        return out;
    }
    const std::vector<int64_t> tenths = StreamTenths(v);
    out += kStreamsMadeOf.In(language);
    int64_t nTotal = 0;
    for (size_t i = 0; i < v.rows.size(); ++i) {
        const CLinkStreamRow& row = v.rows[i];
        if (i > 0) {
            out += i + 1 == v.rows.size() ? kAnd.In(language) : ", ";
        }
        AppendWhole(out, row.nCalls);
        // eCarries selects the table's row; the column is 0 for exactly one call and 1 otherwise.
        out +=
            kCarriesNames[static_cast<size_t>(row.eCarries)][row.nCalls == 1 ? 0 : 1].In(language);
        out += kAt.In(language);
        AppendKbps(out, row.per.dPeakKbps, language);
        out += " kbit/s (";
        AppendFixed(out, tenths[i], 1, language);
        out += ')';
        nTotal += tenths[i];
    }
    out += ": ";
    AppendFixed(out, nTotal, 1, language);
    out += kStreamsTotal.In(language);
    return out;
}

// The string form of AppendLinkVerdict.
std::string LinkVerdictText(const CLinkVerdict& v, ELanguage language) {
    std::string out;
    AppendLinkVerdict(out, v, language);
    return out;
}

// The string form of AppendCodecName.
std::string CodecText(const CLinkStack& stack, ELanguage language) {
    std::string out;
    AppendCodecName(out, stack, language);
    return out;
}
