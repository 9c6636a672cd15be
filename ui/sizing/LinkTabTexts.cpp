/*
 * Fills in the WAN link tab's bilingual texts, each an English string followed by its Spanish one.
 * The layer and tunnel lists pair the name that a file or CSV column stores with the caption shown
 * for it. The tab fills the %1, %2 ... placeholders with QString::arg, so both languages of a text
 * must keep the same placeholders.
 */
#include "ui/sizing/LinkTabTexts.h"

namespace LinkTabTexts {

// clang-format off
const Text kTab = {"&WAN link", "Enlace &WAN"};
const Text kTabHint = {
    "Whether the site's WAN link carries its calls: codec, packets, link layer and tunnel "
    "counted byte by byte",
    "Si el enlace WAN del sitio lleva sus llamadas: códec, paquetes, capa de enlace y túnel "
    "contados byte a byte"};
// The access key differs by language (h in English, s in Spanish), so each must stay clear of the
// tab's other keys in its own language.
const Text kHasLink = {"The site &has a WAN link", "El &sitio tiene un enlace WAN"};
// Describes the rule the tab keeps in its downlink-follows flag: the downlink copies the uplink
// until the user types another speed.
const Text kDownlinkHint = {"The same as the uplink until you type another speed",
                            "La misma que la subida hasta que escriba otra velocidad"};
const Text kResultsName = {"What the WAN link carries", "Lo que lleva el enlace WAN"};

// The name strings are what files and CSV columns hold, so renaming one leaves files that carry
// the former name without a match; only the captions can change freely.
const std::array<CNamedEntry, 9> kLayers = {{
    {"ip", {"IP only", "Solo IP"}},
    {"ethernet", {"Ethernet (header + FCS)", "Ethernet (cabecera + FCS)"}},
    {"ethernet-vlan", {"Ethernet + 802.1Q", "Ethernet + 802.1Q"}},
    {"ethernet-wire", {"Ethernet on the wire (+ preamble and gap)",
                       "Ethernet en el cable (+ preámbulo e intervalo)"}},
    {"ppp", {"PPP", "PPP"}},
    {"mlppp", {"MLPPP / FRF.12", "MLPPP / FRF.12"}},
    {"frame-relay", {"Frame Relay", "Frame Relay"}},
    {"atm-llc", {"ATM LLC/SNAP", "ATM LLC/SNAP"}},
    {"atm-vcmux", {"ATM VC-mux", "ATM VC-mux"}},
}};
// Same pairing as the layers; the IPsec entries, bare or carrying GRE, are the ones kNatTWhy
// allows NAT traversal with.
const std::array<CNamedEntry, 9> kTunnels = {{
    {"none", {"None", "Ninguno"}},
    {"gre", {"GRE", "GRE"}},
    {"ipsec-3des", {"IPsec 3DES", "IPsec 3DES"}},
    {"ipsec-aes-cbc", {"IPsec AES-CBC", "IPsec AES-CBC"}},
    {"ipsec-aes-gcm", {"IPsec AES-GCM", "IPsec AES-GCM"}},
    {"gre-ipsec-3des", {"GRE in IPsec 3DES", "GRE en IPsec 3DES"}},
    {"gre-ipsec-aes-cbc", {"GRE in IPsec AES-CBC", "GRE en IPsec AES-CBC"}},
    {"gre-ipsec-aes-gcm", {"GRE in IPsec AES-GCM", "GRE en IPsec AES-GCM"}},
    {"wireguard", {"WireGuard", "WireGuard"}},
}};
// Unlike the layers and tunnels, these entries carry no file name, only the caption.
const std::array<Text, 3> kCrtpBytes = {{
    {"None", "Ninguno"}, {"2 bytes", "2 bytes"}, {"4 bytes", "4 bytes"}}};
// %1 takes the interval in milliseconds, so 20 reads "20 ms" in both languages.
const Text kIntervalMs = {"%1 ms", "%1 ms"};

// Arguments run up and then down, the needed figure before the allowed one: 80, 512, 80, 2048 read
// "Needed: 80 of 512 kbit/s up, 80 of 2048 kbit/s down".
const Text kNeeded = {"Needed: %1 of %2 kbit/s up, %3 of %4 kbit/s down",
                      "Necesario: %1 de %2 kbit/s de subida, %3 de %4 kbit/s de bajada"};
// The "%" after each number is a literal percent sign, because QString::arg replaces only a % that
// is followed by digits.
const Text kUse = {"Link use: %1 % up, %2 % down", "Uso del enlace: %1 % de subida, %2 % de bajada"};
const Text kOff = {"No WAN link: the site is sized without one.",
                   "Sin enlace WAN: el sitio se dimensiona sin él."};
const Text kNoUplink = {"Type the uplink's speed in kbit/s to judge the link.",
                        "Escriba la velocidad de subida en kbit/s para juzgar el enlace."};
const Text kNoDownlink = {"Type the downlink's speed in kbit/s to judge the link.",
                          "Escriba la velocidad de bajada en kbit/s para juzgar el enlace."};
// %1 is the setting as a file names it, so it stays untranslated inside the quotes.
const Text kInvalid = {"The link cannot be judged: its setting \"%1\" does not fit the rest.",
                       "No se puede juzgar el enlace: su ajuste \"%1\" no encaja con el resto."};
const Text kCrtpWhy = {"Compressed RTP only on PPP, MLPPP and Frame Relay links without a tunnel",
                       "RTP comprimido solo en enlaces PPP, MLPPP y Frame Relay sin túnel"};
const Text kNatTWhy = {"NAT traversal (UDP 4500) only with an IPsec tunnel",
                       "El paso de NAT (UDP 4500) solo con un túnel IPsec"};
// clang-format on

} // namespace LinkTabTexts
