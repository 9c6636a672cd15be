/*
 * Checks the captions that say what a per-call bandwidth figure counts, and the verdicts that say
 * whether calls fit a site's link, in English and Spanish. Counts passes a stack and its
 * CallBandwidth result to LinkCountsText. Verdicts come either from EvaluateSiteLink or from a
 * CLinkVerdict built by hand, so the text's rounding is tested apart from the arithmetic. A last
 * test has each codec, link-layer and tunnel name read back to itself.
 */
#include "io/LinkText.h"
#include "io/LinkNames.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The caption is built from the stack together with the bandwidth computed for that same stack.
std::string Counts(const CLinkStack& s, ELanguage language = Labels::kEnglish) {
    return LinkCountsText(s, CallBandwidth(s), language);
}

TEST(LinkText, SaysWhatAFigureCounts) {
    // A default stack is 160 bytes of G.711 at 20 ms, 40 of IPv4/UDP/RTP and 18 of Ethernet header
    // and FCS: 218 × 8 × 50 = 87.2 kbit/s.
    CLinkStack s;
    EXPECT_EQ(Counts(s),
              "87.2 kbit/s each way: G.711, 20 ms, IPv4, Ethernet header and FCS, without "
              "preamble and gap");
    // Spanish uses a decimal comma and its own wording.
    EXPECT_EQ(Counts(s, Labels::kSpanish),
              "87,2 kbit/s en cada sentido: G.711, 20 ms, IPv4, cabecera Ethernet "
              "y FCS, sin preámbulo ni intervalo entre tramas");

    s.codec = ECodec::G729;
    s.tunnel = ETunnel::Ipsec;
    s.cipher = ECipher::AesCbc;
    s.bNatT = true;
    s.ethernet = {.bFcs = true, .bVlan = true, .bPreamble = true, .bGap = true};
    EXPECT_EQ(Counts(s), "68.0 kbit/s each way: G.729, 20 ms, IPv4, IPsec ESP AES-CBC/SHA-1-96 + "
                         "NAT-T 68 bytes, 2 of them padding, Ethernet header, FCS, 802.1Q tag, "
                         "preamble and gap");

    // 30 ms of G.711 over ATM LLC/SNAP fills 7 cells of 53 = 371 bytes. 371 × 8 × 100/3 ≈ 98.9
    // kbit/s.
    CLinkStack atm;
    atm.link = ELinkLayer::AtmLlc;
    atm.nIntervalMs = 30;
    atm.bVad = true;
    EXPECT_EQ(Counts(atm), "98.9 kbit/s each way: G.711, 30 ms, IPv4, ATM LLC/SNAP, 7 cells of 53 "
                           "bytes; 64.3 kbit/s on average with voice activity detection");

    // Opus at 24 kbit/s over MLPPP with a 2-byte compressed RTP header and one MPLS label. The
    // Spanish caption lists these parts with no IPv4 entry.
    CLinkStack crtp;
    crtp.codec = ECodec::Opus;
    crtp.nOpusKbps = 24;
    crtp.link = ELinkLayer::Mlppp;
    crtp.nCrtpBytes = 2;
    crtp.nMplsLabels = 1;
    EXPECT_EQ(Counts(crtp, Labels::kSpanish),
              "29,2 kbit/s en cada sentido: Opus 24 kbit/s, 20 ms, cabecera RTP "
              "comprimida de 2 bytes, 1 etiqueta MPLS, MLPPP/FRF.12 7 bytes");

    // FCS is off and 26 link bytes are given: 160 + 40 + 26 = 226 bytes × 8 × 50 = 90.4 kbit/s.
    // The caption says the 26 bytes are as given.
    CLinkStack given;
    given.ethernet.bFcs = false;
    given.nLinkBytes = 26;
    EXPECT_EQ(Counts(given), "90.4 kbit/s each way: G.711, 20 ms, IPv4, 26 bytes of link layer "
                             "as given");
}

TEST(LinkText, VerdictInBothLanguages) {
    CSiteLink link;
    link.stack.codec = ECodec::G729;
    link.dUplinkKbps = link.dDownlinkKbps = 384.0;
    CMix mix;
    mix.nWanCalls = 9;
    EXPECT_EQ(LinkVerdictText(EvaluateSiteLink(link, mix), Labels::kEnglish),
              "fits: 9 calls need 281 of 288 kbit/s");
    EXPECT_EQ(LinkVerdictText(EvaluateSiteLink(link, mix), Labels::kSpanish),
              "basta: 9 llamadas necesitan 281 de 288 kbit/s");
    // Ten calls and a fax need 350 of 288 up, a miss of 62. The downlink is now 1024 (768 for
    // voice), so the directions differ and both are shown.
    mix.nWanCalls = 10;
    mix.nFaxSessions = 1;
    link.dDownlinkKbps = 1024.0;
    EXPECT_EQ(LinkVerdictText(EvaluateSiteLink(link, mix), Labels::kEnglish),
              "misses by 62 kbit/s: 10 calls and 1 fax need 350 of 288 kbit/s up, 350 of 768 "
              "kbit/s down");
    // With the mix reset, one call fits, and the two differing directions are still shown apart.
    mix = {};
    mix.nWanCalls = 1;
    EXPECT_EQ(LinkVerdictText(EvaluateSiteLink(link, mix), Labels::kSpanish),
              "basta: 1 llamada necesita 31 de 288 kbit/s de subida, 31 de 768 kbit/s de bajada");
}

// "misses by" is the difference of the figures shown beside it, and a miss narrower than the
// rounding shows the decimals that make it visible; a link exactly full fits.
TEST(LinkText, MissIsTheDifferenceOfTheFiguresShown) {
    // Builds a verdict by hand so the text's rounding is tested with exact figures. The down
    // direction copies up.
    auto verdict = [](double dNeeded, double dAllowed) {
        CLinkVerdict v;
        v.nCalls = 7;
        v.up = {dNeeded, dNeeded, dAllowed, 384.0, false, dNeeded - dAllowed};
        v.down = v.up;
        v.dShortfallKbps = v.up.dShortfallKbps;
        return v;
    };
    // 386.4 and 288.0 show as 386 and 288, so the miss shown is 98, not 98.4.
    EXPECT_EQ(LinkVerdictText(verdict(386.4, 288.0), Labels::kEnglish),
              "misses by 98 kbit/s: 7 calls need 386 of 288 kbit/s");
    // Both figures would show as 288, so one decimal is added to make the miss of 0.4 visible.
    EXPECT_EQ(LinkVerdictText(verdict(288.4, 288.0), Labels::kEnglish),
              "misses by 0.4 kbit/s: 7 calls need 288.4 of 288.0 kbit/s");
    // A miss of 0.04 needs two decimals to show.
    EXPECT_EQ(LinkVerdictText(verdict(288.04, 288.0), Labels::kSpanish),
              "faltan 0,04 kbit/s: 7 llamadas necesitan 288,04 de 288,00 kbit/s");
    // G.729 with preamble and gap takes 20 + 40 + 18 + 8 + 12 = 98 bytes × 8 × 50 = 39.2 kbit/s,
    // and 56 × 0.7 = 39.2 kbit/s is allowed. A link exactly full still fits.
    CSiteLink wire;
    wire.stack.codec = ECodec::G729;
    wire.stack.ethernet.bPreamble = wire.stack.ethernet.bGap = true;
    wire.dUplinkKbps = wire.dDownlinkKbps = 56.0;
    wire.dVoiceShare = 0.7;
    CMix one;
    one.nWanCalls = 1;
    EXPECT_EQ(LinkVerdictText(EvaluateSiteLink(wire, one), Labels::kEnglish),
              "fits: 1 call needs 39 of 39 kbit/s");
}

// Every name in each list parses back to that same name, and names that no list holds are refused.
TEST(LinkNames, EveryNameReadsBackAndOthersAreRefused) {
    for (const std::string& list : {CodecNames(), LinkLayerNames(), TunnelNames()}) {
        std::stringstream names(list);
        std::string name;
        while (std::getline(names, name, ',')) {
            // The lists are split at commas, so leading spaces are trimmed from each name.
            name.erase(0, name.find_first_not_of(' '));
            CLinkStack s;
            ECodec codec{};
            // A name is tried as a codec, then as a link layer, then as a tunnel. A name that is
            // none of these fails the assertion.
            if (CodecFromName(name, &codec)) {
                EXPECT_EQ(CodecName(codec), name);
            } else if (LinkLayerFromName(name, &s)) {
                EXPECT_EQ(LinkLayerName(s), name);
                // A link layer read from its name must be one that the name describes exactly.
                EXPECT_TRUE(LinkLayerNameIsExact(s));
            } else {
                ASSERT_TRUE(TunnelFromName(name, &s)) << name;
                EXPECT_EQ(TunnelName(s), name);
            }
        }
    }
    CLinkStack s;
    // Case does not matter. Ethernet with an 802.1Q tag counts 22 link bytes, 18 plus 4.
    EXPECT_TRUE(LinkLayerFromName("Ethernet-VLAN", &s));
    EXPECT_EQ(CallBandwidth(s).bytes.nLink, 22);
    // ethernet-wire adds preamble and gap to the 18 bytes, giving 38.
    EXPECT_TRUE(LinkLayerFromName("ethernet-wire", &s));
    EXPECT_EQ(CallBandwidth(s).bytes.nLink, 38);
    // Turning FCS off leaves a stack that no name describes exactly.
    s.ethernet.bFcs = false;
    EXPECT_FALSE(LinkLayerNameIsExact(s));
    ECodec codec{};
    EXPECT_FALSE(CodecFromName("g723", &codec));
    EXPECT_FALSE(CodecFromName("", &codec));
    // ipsec alone names no cipher and is refused. A trailing space is not trimmed, so "ethernet "
    // is refused too.
    EXPECT_FALSE(TunnelFromName("ipsec", &s));
    EXPECT_FALSE(LinkLayerFromName("ethernet ", &s));
}

} // namespace
