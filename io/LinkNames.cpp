/*
 * Converts a link's codec, link layer and tunnel between the names used in CSV cells, sizing files
 * and fit output and the values in a CLinkStack. Reading matches a name case-insensitively against
 * a fixed table and writes the matching row's values into the caller's stack; writing searches the
 * same table for the row that matches the stack. LinkNameOf, LinkNameFor and LinkNamesOf dispatch
 * on a field's ELinkValue, so code driven by the link's table can handle all three kinds through
 * one call. LinkProblemPlace says which field a problem belongs to and what is allowed there.
 */
#include "io/LinkNames.h"

#include "io/CodecTexts.h"
#include "io/LinkFieldTexts.h"

#include <array>

namespace {

// Lowers only the ASCII capitals of a and compares the result with b unchanged, so b must already
// be lower case, as every name in kLayers and kTunnels is. Example: "Ethernet-VLAN" matches
// "ethernet-vlan", but "ethernet" does not match "Ethernet".
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) {
            return false;
        }
    }
    return true;
}

struct CLayerName {
    const char* name;
    ELinkLayer layer;
    CEthernetParts ethernet;
};
// Three rows share ELinkLayer::Ethernet and differ only in their Ethernet parts; for every other
// layer the parts are left empty.
constexpr std::array<CLayerName, 9> kLayers = {{
    {"ip", ELinkLayer::IpOnly, {}},
    {"ethernet", ELinkLayer::Ethernet, {}},
    {"ethernet-vlan", ELinkLayer::Ethernet, {.bVlan = true}},
    {"ethernet-wire", ELinkLayer::Ethernet, {.bPreamble = true, .bGap = true}},
    {"ppp", ELinkLayer::Ppp, {}},
    {"mlppp", ELinkLayer::Mlppp, {}},
    {"frame-relay", ELinkLayer::FrameRelay, {}},
    {"atm-llc", ELinkLayer::AtmLlc, {}},
    {"atm-vcmux", ELinkLayer::AtmVcMux, {}},
}};

struct CTunnelName {
    const char* name;
    ETunnel tunnel;
    ECipher cipher;
};
// Tunnels that use no cipher still carry ECipher::AesCbc, so reading "gre" or "wireguard" sets the
// stack's cipher to it. TunnelName ignores the cipher for these tunnels, so they write back under
// the same name whatever cipher the stack holds.
constexpr std::array<CTunnelName, 9> kTunnels = {{
    {"none", ETunnel::None, ECipher::AesCbc},
    {"gre", ETunnel::Gre, ECipher::AesCbc},
    {"ipsec-3des", ETunnel::Ipsec, ECipher::Des3},
    {"ipsec-aes-cbc", ETunnel::Ipsec, ECipher::AesCbc},
    {"ipsec-aes-gcm", ETunnel::Ipsec, ECipher::AesGcm},
    {"gre-ipsec-3des", ETunnel::GreIpsec, ECipher::Des3},
    {"gre-ipsec-aes-cbc", ETunnel::GreIpsec, ECipher::AesCbc},
    {"gre-ipsec-aes-gcm", ETunnel::GreIpsec, ECipher::AesGcm},
    {"wireguard", ETunnel::WireGuard, ECipher::AesCbc},
}};

// Works for any table whose rows have a name member; the separator goes before every name except
// the first.
template <typename Table> std::string Joined(const Table& table) {
    std::string s;
    for (const auto& row : table) {
        s += s.empty() ? "" : ", ";
        s += row.name;
    }
    return s;
}

bool UsesCipher(ETunnel tunnel) {
    return tunnel == ETunnel::Ipsec || tunnel == ETunnel::GreIpsec;
}

} // namespace

// Tries only the codecs in kCodecsForCalls. On no match the function returns false and leaves
// *pCodec untouched.
bool CodecFromName(std::string_view name, ECodec* pCodec) {
    for (const ECodec codec : kCodecsForCalls) {
        if (SameName(name, CodecTexts(codec).name)) {
            *pCodec = codec;
            return true;
        }
    }
    return false;
}

const char* CodecName(ECodec codec) {
    return CodecTexts(codec).name;
}

bool LinkLayerFromName(std::string_view name, CLinkStack* pStack) {
    for (const CLayerName& row : kLayers) {
        if (SameName(name, row.name)) {
            pStack->link = row.layer;
            pStack->ethernet = row.ethernet;
            return true;
        }
    }
    return false;
}

// A layer other than Ethernet matches on the layer alone. For Ethernet the parts must match
// exactly, so parts that no row stands for, such as a VLAN tag together with preamble and gap,
// fall through to "ethernet".
const char* LinkLayerName(const CLinkStack& stack) {
    for (const CLayerName& row : kLayers) {
        if (row.layer == stack.link &&
            (stack.link != ELinkLayer::Ethernet || row.ethernet == stack.ethernet)) {
            return row.name;
        }
    }
    return "ethernet";
}

// True for every layer other than Ethernet. For Ethernet it runs the same row test as
// LinkLayerName, so it is false exactly when that name came from the fallback.
bool LinkLayerNameIsExact(const CLinkStack& stack) {
    if (stack.link != ELinkLayer::Ethernet) {
        return true;
    }
    for (const CLayerName& row : kLayers) {
        if (row.layer == ELinkLayer::Ethernet && row.ethernet == stack.ethernet) {
            return true;
        }
    }
    return false;
}

bool TunnelFromName(std::string_view name, CLinkStack* pStack) {
    for (const CTunnelName& row : kTunnels) {
        if (SameName(name, row.name)) {
            pStack->tunnel = row.tunnel;
            pStack->cipher = row.cipher;
            return true;
        }
    }
    return false;
}

// For IPsec and GRE over IPsec the cipher must match as well. Example: ETunnel::Ipsec with
// ECipher::Des3 gives "ipsec-3des".
const char* TunnelName(const CLinkStack& stack) {
    for (const CTunnelName& row : kTunnels) {
        if (row.tunnel == stack.tunnel && (!UsesCipher(row.tunnel) || row.cipher == stack.cipher)) {
            return row.name;
        }
    }
    return "none";
}

std::string CodecNames() {
    std::string s;
    for (const ECodec codec : kCodecsForCalls) {
        s += s.empty() ? "" : ", ";
        s += CodecTexts(codec).name;
    }
    return s;
}

std::string LinkLayerNames() {
    return Joined(kLayers);
}

std::string TunnelNames() {
    return Joined(kTunnels);
}

// A value kind that is not a name returns false and leaves the stack as it was; a failed lookup
// also leaves it as it was.
bool LinkNameOf(ELinkValue value, std::string_view name, CLinkStack* pStack) {
    switch (value) {
    case ELinkValue::Codec:
        return CodecFromName(name, &pStack->codec);
    case ELinkValue::LinkLayer:
        return LinkLayerFromName(name, pStack);
    case ELinkValue::Tunnel:
        return TunnelFromName(name, pStack);
    default:
        return false;
    }
}

const char* LinkNameFor(ELinkValue value, const CLinkStack& stack) {
    switch (value) {
    case ELinkValue::Codec:
        return CodecName(stack.codec);
    case ELinkValue::LinkLayer:
        return LinkLayerName(stack);
    case ELinkValue::Tunnel:
        return TunnelName(stack);
    default:
        return "";
    }
}

std::string LinkNamesOf(ELinkValue value) {
    switch (value) {
    case ELinkValue::Codec:
        return CodecNames();
    case ELinkValue::LinkLayer:
        return LinkLayerNames();
    case ELinkValue::Tunnel:
        return TunnelNames();
    default:
        return {};
    }
}

// A problem with no field gives empty texts with bRange true. Otherwise, the field's own range
// problem gives the field's allowed range. Any other problem attached to that field is a conflict
// and gives its English reason, with bRange false.
CLinkProblemPlace LinkProblemPlace(ELinkProblem problem) {
    const CLinkField* field = LinkFieldOfProblem(problem);
    if (field == nullptr) {
        return {"", "", true};
    }
    const bool bRange = field->problem == problem;
    return {field->name,
            bRange ? LinkFieldTexts(field->id).allowed.english : LinkConflictText(problem).english,
            bRange};
}
