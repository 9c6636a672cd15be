/*
 * Checks CallBandwidth, the one-direction bit rate of a voice stream over a described protocol
 * stack, against published reference figures, per-packet byte breakdowns and stack rules. Small
 * builders assemble CLinkStack values from a default stack. Each test then reads the
 * CCallBandwidth result: its problem, its peak and average kbps, and its CPacketBytes parts.
 * Impossible stacks must name an ELinkProblem and give a zero figure. Without padding, the figure
 * must not rise as the interval grows, and voice activity detection may change only the average.
 */
#include "model/LinkBandwidth.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The Ethernet conventions published figures use, by the bytes they count.
constexpr CEthernetParts kEth14{.bFcs = false};
constexpr CEthernetParts kEth18{};
constexpr CEthernetParts kEth26{.bPreamble = true};
constexpr CEthernetParts kEth30{.bVlan = true, .bPreamble = true};
constexpr CEthernetParts kEth38{.bPreamble = true, .bGap = true};

// Starts from a default CLinkStack, so any field not set here keeps its default. eth is stored
// whatever the link, so WithCrtp and OpusAt stacks carry kEth18 even on non-Ethernet links.
CLinkStack Stack(ECodec codec, int32_t ms, ELinkLayer link, CEthernetParts eth = kEth18) {
    CLinkStack s;
    s.codec = codec;
    s.nIntervalMs = ms;
    s.link = link;
    s.ethernet = eth;
    return s;
}

CLinkStack Eth(ECodec codec, int32_t ms, CEthernetParts eth) {
    return Stack(codec, ms, ELinkLayer::Ethernet, eth);
}

CLinkStack WithCrtp(ECodec codec, int32_t ms, int32_t bytes, ELinkLayer link) {
    CLinkStack s = Stack(codec, ms, link);
    s.nCrtpBytes = bytes;
    return s;
}

// Takes the stack by value, so it can wrap another builder's result directly.
CLinkStack Tunnel(CLinkStack s, ETunnel tunnel, ECipher cipher) {
    s.tunnel = tunnel;
    s.cipher = cipher;
    return s;
}

// Fixed at 20 ms. At 32 kbit/s that is 80 payload bytes, plus 40 of headers, giving 120 bytes × 50
// × 8 = 48 kbps, which is the Opus 32 IP row.
CLinkStack OpusAt(int32_t kbps, ELinkLayer link) {
    CLinkStack s = Stack(ECodec::Opus, 20, link);
    s.nOpusKbps = kbps;
    return s;
}

// The reference figures network engineers publish, one direction, each with the
// convention it counts.
TEST(LinkBandwidth, ReferenceTable) {
    using enum ECodec;
    using enum ELinkLayer;
    // what only labels failures; kbps is the published figure for stack.
    struct Row {
        const char* what;
        CLinkStack stack;
        double kbps;
    };
    const Row rows[] = {
        {"G.711 20 IP", Stack(G711, 20, IpOnly), 80.0},
        {"G.729 20 IP", Stack(G729, 20, IpOnly), 24.0},
        {"G.711 10 IP", Stack(G711, 10, IpOnly), 96.0},
        {"G.711 30 IP", Stack(G711, 30, IpOnly), 74.67},
        {"G.711 40 IP", Stack(G711, 40, IpOnly), 72.0},
        {"G.729 10 IP", Stack(G729, 10, IpOnly), 40.0},
        {"G.729 30 IP", Stack(G729, 30, IpOnly), 18.67},
        {"G.729 40 IP", Stack(G729, 40, IpOnly), 16.0},
        {"G.711 20 Eth18", Eth(G711, 20, kEth18), 87.2},
        {"G.729 20 Eth18", Eth(G729, 20, kEth18), 31.2},
        {"G.711 10 Eth18", Eth(G711, 10, kEth18), 110.4},
        {"G.711 30 Eth18", Eth(G711, 30, kEth18), 79.5},
        {"G.711 40 Eth18", Eth(G711, 40, kEth18), 75.6},
        {"G.711 60 Eth18", Eth(G711, 60, kEth18), 71.7},
        {"G.729 10 Eth18", Eth(G729, 10, kEth18), 54.4},
        {"G.729 30 Eth18", Eth(G729, 30, kEth18), 23.5},
        {"G.729 40 Eth18", Eth(G729, 40, kEth18), 19.6},
        {"G.729 60 Eth18", Eth(G729, 60, kEth18), 15.7},
        {"G.711 20 Eth26", Eth(G711, 20, kEth26), 90.4},
        {"G.729 20 Eth26", Eth(G729, 20, kEth26), 34.4},
        {"G.711 20 Eth30", Eth(G711, 20, kEth30), 92.0},
        {"G.711 30 Eth30", Eth(G711, 30, kEth30), 82.7},
        {"G.711 40 Eth30", Eth(G711, 40, kEth30), 78.0},
        {"G.711 60 Eth30", Eth(G711, 60, kEth30), 73.3},
        {"G.729 20 Eth38", Eth(G729, 20, kEth38), 39.2},
        {"G.711 20 MLPPP", Stack(G711, 20, Mlppp), 82.8},
        {"G.729 20 MLPPP", Stack(G729, 20, Mlppp), 26.8},
        {"G.711 20 cRTP2 MLPPP", WithCrtp(G711, 20, 2, Mlppp), 67.6},
        {"G.729 20 cRTP2 MLPPP", WithCrtp(G729, 20, 2, Mlppp), 11.6},
        {"G.711 20 FR", Stack(G711, 20, FrameRelay), 82.4},
        {"G.729 20 FR", Stack(G729, 20, FrameRelay), 26.4},
        {"G.711 10 cRTP4 MLPPP", WithCrtp(G711, 10, 4, Mlppp), 72.8},
        {"G.711 20 cRTP4 MLPPP", WithCrtp(G711, 20, 4, Mlppp), 68.4},
        {"G.711 30 cRTP4 MLPPP", WithCrtp(G711, 30, 4, Mlppp), 66.9},
        {"G.711 60 cRTP4 MLPPP", WithCrtp(G711, 60, 4, Mlppp), 65.5},
        {"G.711 20 ATM LLC", Stack(G711, 20, AtmLlc), 106.0},
        {"G.729 20 ATM LLC", Stack(G729, 20, AtmLlc), 42.4},
        {"G.711 30 ATM LLC", Stack(G711, 30, AtmLlc), 98.9},
        {"G.711 30 ATM VC-mux", Stack(G711, 30, AtmVcMux), 84.8},
        {"G.729 20 IPsec 3DES Eth14", Tunnel(Eth(G729, 20, kEth14), ETunnel::Ipsec, ECipher::Des3),
         50.4},
        {"G.729 20 GRE in IPsec 3DES IP",
         Tunnel(Stack(G729, 20, IpOnly), ETunnel::GreIpsec, ECipher::Des3), 54.4},
        {"G.711 20 GRE in IPsec 3DES IP",
         Tunnel(Stack(G711, 20, IpOnly), ETunnel::GreIpsec, ECipher::Des3), 112.0},
        {"G.711 20 IPsec AES-CBC Eth30",
         Tunnel(Eth(G711, 20, kEth30), ETunnel::Ipsec, ECipher::AesCbc), 117.6},
        {"G.729 20 IPsec AES-CBC Eth30",
         Tunnel(Eth(G729, 20, kEth30), ETunnel::Ipsec, ECipher::AesCbc), 60.0},
        {"G.711 30 IPsec AES-CBC Eth30",
         Tunnel(Eth(G711, 30, kEth30), ETunnel::Ipsec, ECipher::AesCbc), 99.7},
        {"iLBC 20 Eth18", Eth(Ilbc, 20, kEth18), 38.4},
        {"iLBC 30 Eth18", Eth(Ilbc, 30, kEth18), 28.8},
        {"Opus 32 IP", OpusAt(32, IpOnly), 48.0},
        {"Opus 32 Eth18", OpusAt(32, Ethernet), 55.2},
        // G.726 at 32 kbit/s, 80 bytes per 20 ms: 80 + 40 + 18 bytes, 50 a second.
        {"G.726 20 Eth18", Eth(G726, 20, kEth18), 55.2},
        {"G.726 30 Eth18", Eth(G726, 30, kEth18), 47.47},
        {"G.726 20 cRTP2 MLPPP", WithCrtp(G726, 20, 2, Mlppp), 35.6},
        // 120 inner + 2 of trailer padded to 128, ESP 8, IV 16, ICV 12, outer IP 20; VLAN 30.
        {"G.726 20 IPsec AES-CBC Eth30",
         Tunnel(Eth(G726, 20, kEth30), ETunnel::Ipsec, ECipher::AesCbc), 85.6},
        // 120 + LLC/SNAP 8 + AAL5 8 = 136 bytes in 3 cells of 53.
        {"G.726 20 ATM LLC", Stack(G726, 20, AtmLlc), 63.6},
    };
    // Each row must be computable and within 0.05 kbps, the rounding of figures given to one or
    // two decimals. For example, G.711 at 20 ms over IP is 160 payload + 40 RTP/UDP/IPv4 = 200
    // bytes at 50 packets a second, giving 80 kbps.
    for (const Row& r : rows) {
        const CCallBandwidth b = CallBandwidth(r.stack);
        EXPECT_EQ(b.problem, ELinkProblem::None) << r.what;
        EXPECT_NEAR(b.dPeakKbps, r.kbps, 0.05) << r.what;
    }
    // Both directions of one call, Ethernet with preamble.
    EXPECT_NEAR(2 * CallBandwidth(Eth(G711, 20, kEth26)).dPeakKbps, 180.8, 0.05);
    EXPECT_NEAR(2 * CallBandwidth(Eth(G729, 20, kEth26)).dPeakKbps, 68.8, 0.05);
}

// A view says what a figure counts from these parts: they must add up to the figure and
// name the padding where it occurs.
TEST(LinkBandwidth, PartsOfAPacket) {
    const CCallBandwidth esp =
        CallBandwidth(Tunnel(Eth(ECodec::G729, 20, kEth14), ETunnel::Ipsec, ECipher::Des3));
    // ESP pads the 60-byte inner packet with 2 bytes, plus a 2-byte trailer, to 64, a whole number
    // of 3DES 8-byte blocks. The total is 20 + 40 + 52 + 14 = 126 bytes, or 50.4 kbps, as in the
    // reference row.
    EXPECT_EQ(esp.bytes,
              (CPacketBytes{.nPayload = 20,
                            .nHeaders = 40,
                            .nTunnel = 52, // pad 2, trailer 2, ESP 8, IV 8, ICV 12, IP 20
                            .nTunnelPadding = 2,
                            .nLink = 14}));
    // 1000 ms / 20 ms per packet.
    EXPECT_DOUBLE_EQ(esp.dPacketsPerSecond, 50.0);

    // G.711 at 30 ms carries 240 bytes, 280 with headers and 296 with LLC/SNAP and the AAL5
    // trailer. That fills 7 cells of 48, leaving 40 bytes of padding, and on the wire it is 7 × 53
    // = 371 bytes.
    const CCallBandwidth atm = CallBandwidth(Stack(ECodec::G711, 30, ELinkLayer::AtmLlc));
    EXPECT_EQ(atm.bytes.nCells, 7);
    EXPECT_EQ(atm.bytes.nCellPadding, 7 * 48 - (280 + 8 + 8));
    EXPECT_EQ(atm.bytes.Total(), 7 * 53);

    CLinkStack wg = Stack(ECodec::G729, 20, ELinkLayer::IpOnly);
    wg.tunnel = ETunnel::WireGuard;
    EXPECT_EQ(CallBandwidth(wg).bytes.nTunnel, 4 + 32 + 8 + 20); // 60 padded to 64
    wg.bIpv6 = true;                                             // inner 60 and outer 40
    // The IPv6 inner packet is 20 + 60 = 80 bytes, already whole for the padding, so the padding
    // term is 0.
    EXPECT_EQ(CallBandwidth(wg).bytes.Total(), 20 + 60 + 0 + 32 + 8 + 40);

    // A PPP link with keyed GRE and two MPLS labels: the total adds tunnel, label and link bytes
    // to the 200-byte packet.
    CLinkStack gre = Stack(ECodec::G711, 20, ELinkLayer::Ppp);
    gre.tunnel = ETunnel::Gre;
    gre.bGreKey = true;
    gre.nMplsLabels = 2;
    EXPECT_EQ(CallBandwidth(gre).bytes.Total(), 160 + 40 + 28 + 8 + 6);

    CLinkStack natT =
        Tunnel(Stack(ECodec::G711, 20, ELinkLayer::IpOnly), ETunnel::Ipsec, ECipher::AesGcm);
    // The same stack without NAT-T is the baseline; NAT-T must add exactly 8 bytes per packet.
    const int32_t without = CallBandwidth(natT).bytes.Total();
    natT.bNatT = true;
    EXPECT_EQ(CallBandwidth(natT).bytes.Total(), without + 8);

    CLinkStack own = Eth(ECodec::G711, 20, kEth18);
    own.nLinkBytes = 26; // replaces the link's own 18
    // 160 + 40 + 26 = 226 bytes gives 90.4 kbps, the same as Eth26, so the override replaces the
    // Ethernet parts rather than adding to them.
    EXPECT_NEAR(CallBandwidth(own).dPeakKbps, 90.4, 1e-9);
}

TEST(LinkBandwidth, ImpossibleStacksAreNamedAndGiveNoFigure) {
    using enum ELinkProblem;
    // change is a plain function pointer; captureless lambdas convert to it, which lets each row's
    // edit sit inline in the table.
    struct Row {
        const char* what;
        void (*change)(CLinkStack&);
        ELinkProblem problem;
    };
    const Row rows[] = {
        {"15 ms", [](CLinkStack& s) { s.nIntervalMs = 15; }, Interval},
        {"0 ms", [](CLinkStack& s) { s.nIntervalMs = 0; }, Interval},
        {"iLBC 10 ms",
         [](CLinkStack& s) {
             s.codec = ECodec::Ilbc;
             s.nIntervalMs = 10;
         },
         Interval},
        {"Opus 5", [](CLinkStack& s) { s = OpusAt(5, ELinkLayer::IpOnly); }, OpusBitrate},
        {"Opus 511", [](CLinkStack& s) { s = OpusAt(511, ELinkLayer::IpOnly); }, OpusBitrate},
        {"cRTP 3", [](CLinkStack& s) { s = WithCrtp(ECodec::G711, 20, 3, ELinkLayer::Ppp); }, Crtp},
        {"cRTP on Ethernet", [](CLinkStack& s) { s.nCrtpBytes = 2; }, CrtpOnLink},
        {"cRTP in a tunnel",
         [](CLinkStack& s) {
             s = WithCrtp(ECodec::G711, 20, 2, ELinkLayer::Ppp);
             s.tunnel = ETunnel::Gre;
         },
         CrtpInTunnel},
        {"5 labels", [](CLinkStack& s) { s.nMplsLabels = 5; }, MplsLabels},
        {"-1 labels", [](CLinkStack& s) { s.nMplsLabels = -1; }, MplsLabels},
        {"65 link bytes", [](CLinkStack& s) { s.nLinkBytes = 65; }, LinkBytes},
        {"-2 link bytes", [](CLinkStack& s) { s.nLinkBytes = -2; }, LinkBytes},
        {"link bytes on ATM",
         [](CLinkStack& s) {
             // ATM refuses a link-byte override with its own problem, not the general LinkBytes
             // one.
             s.link = ELinkLayer::AtmVcMux;
             s.nLinkBytes = 10;
         },
         LinkBytesOnAtm},
        {"NAT-T on GRE",
         [](CLinkStack& s) {
             // NAT-T goes only with an IPsec tunnel; on GRE it is named as a problem.
             s.tunnel = ETunnel::Gre;
             s.bNatT = true;
         },
         NatTWithoutIpsec},
    };
    for (const Row& r : rows) {
        // Every row starts from the default stack, which the final check shows has no problem, so
        // the expected problem comes from the row's change alone.
        CLinkStack s;
        r.change(s);
        const CCallBandwidth b = CallBandwidth(s);
        EXPECT_EQ(b.problem, r.problem) << r.what;
        // A rejected stack gives no partial sum; the peak stays exactly 0.0.
        EXPECT_EQ(b.dPeakKbps, 0.0) << r.what;
    }
    EXPECT_EQ(StackProblem(CLinkStack{}), None);
}

// Stacks without padding (no ATM cells, no cipher blocks): a longer interval sends fewer
// headers for the same speech, so the figure never rises.
TEST(LinkBandwidth, WithoutPaddingNoRiseAsTheIntervalGrows) {
    // Builds every codec on the five padding-free links in four variants: plain; Eth38 with two
    // MPLS labels; IPv6 inside GRE; and Opus at 6 kbit/s, with 2-byte cRTP and zero link bytes off
    // IpOnly and Ethernet.
    std::vector<CLinkStack> stacks;
    const ELinkLayer links[] = {ELinkLayer::IpOnly, ELinkLayer::Ethernet, ELinkLayer::Ppp,
                                ELinkLayer::Mlppp, ELinkLayer::FrameRelay};
    for (const CCodecRow& row : kCodecs) {
        const ECodec codec = row.codec;
        for (ELinkLayer link : links) {
            for (int32_t variant = 0; variant < 4; ++variant) {
                CLinkStack s = Stack(codec, 20, link, variant == 1 ? kEth38 : kEth18);
                // A low Opus rate makes the rounded-up payload bytes weigh most against the
                // interval.
                s.nOpusKbps = variant == 3 ? 6 : 32; // Opus rounds its bytes up
                s.bIpv6 = variant == 2;
                s.nMplsLabels = variant == 1 ? 2 : 0;
                s.tunnel = variant == 2 ? ETunnel::Gre : ETunnel::None;
                // cRTP stays off Ethernet, which refuses it as CrtpOnLink, and off IpOnly.
                if (variant == 3 && link != ELinkLayer::IpOnly && link != ELinkLayer::Ethernet) {
                    s.nCrtpBytes = 2;
                    s.nLinkBytes = 0; // the fewest overhead bytes a packet can have
                }
                stacks.push_back(s);
            }
        }
    }
    for (CLinkStack s : stacks) {
        // Starts high so the first allowed interval always passes.
        double previous = 1e18;
        for (int32_t ms : kPacketIntervalsMs) {
            s.nIntervalMs = ms;
            const CCallBandwidth b = CallBandwidth(s);
            // The figure is computed before the check. Disallowed intervals are skipped without
            // updating previous, so each allowed interval is compared with the last allowed one,
            // in kPacketIntervalsMs order.
            if (!IntervalAllowed(s.codec, ms)) {
                continue;
            }
            // ASSERT stops at the first stack with a problem, because its zero figure would pass
            // EXPECT_LE without testing anything.
            ASSERT_EQ(b.problem, ELinkProblem::None);
            EXPECT_LE(b.dPeakKbps, previous) << static_cast<int>(s.codec) << " link "
                                             << static_cast<int>(s.link) << " at " << ms << " ms";
            previous = b.dPeakKbps;
        }
    }
}

TEST(LinkBandwidth, VoiceActivityDetectionLowersOnlyTheAverage) {
    // Covers an Ethernet stack, an ATM stack with cell padding, and a WireGuard tunnel with
    // AES-GCM over PPP.
    for (CLinkStack s :
         {Eth(ECodec::G711, 20, kEth18), Stack(ECodec::G729, 30, ELinkLayer::AtmLlc),
          Tunnel(OpusAt(24, ELinkLayer::Ppp), ETunnel::WireGuard, ECipher::AesGcm)}) {
        // Without VAD the average equals the peak. With it, bytes and peak stay the same and the
        // average is the peak scaled by kVadActivity, which the strict EXPECT_LT needs to be below
        // 1.
        const CCallBandwidth without = CallBandwidth(s);
        s.bVad = true;
        const CCallBandwidth with = CallBandwidth(s);
        EXPECT_EQ(with.bytes, without.bytes);
        EXPECT_EQ(with.dPeakKbps, without.dPeakKbps);
        EXPECT_EQ(without.dAverageKbps, without.dPeakKbps);
        EXPECT_LT(with.dAverageKbps, with.dPeakKbps);
        EXPECT_DOUBLE_EQ(with.dAverageKbps, with.dPeakKbps * kVadActivity);
    }
}

} // namespace
