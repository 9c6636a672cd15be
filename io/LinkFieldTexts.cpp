/*
 * Holds the link fields' captions and allowed ranges, and the reasons for link conflicts, in both
 * label languages, and looks them up. kTexts keeps one row per field in the field table's order,
 * which a compile-time check enforces, so LinkFieldTexts can index it directly by the field's id.
 * kConflicts sits index for index beside kLinkConflicts, so LinkConflictText finds a problem's
 * index there and returns the reason at the same index. LinkDetailIn works the other way: it
 * matches an English detail against both tables and returns the matching translation.
 */
#include "io/LinkFieldTexts.h"

#include <array>
#include <iterator>

namespace {

// Pairs each field id with its texts so that InFieldOrder can check that every row sits at its
// id's index.
struct CFieldTexts {
    ELinkField field;
    CLinkFieldTexts texts;
};

// Shared by the uplink and downlink rows, so a problem on either field reports the same range.
constexpr CBilingualText kSpeed = {"more than 0, at most 100000000",
                                   "más de 0, como mucho 100000000"};

// clang-format off
constexpr CFieldTexts kTexts[] = {
    {ELinkField::Codec, {{"C&odec:", "Có&dec:"}, {"", ""}}},
    {ELinkField::OpusKbps, {{"Opus bitrate", "Tasa de Opus"}, {"6–510", "6–510"}}},
    {ELinkField::PtimeMs, {{"&Packet interval:", "Intervalo de &paquete:"},
                           {"10, 20, 30, 40 or 60; iLBC 20, 30 or 60", "10, 20, 30, 40 o 60; iLBC 20, 30 o 60"}}},
    {ELinkField::Ipv6, {{"IPv&6", "IPv&6"}, {"", ""}}},
    {ELinkField::Crtp, {{"Compressed &RTP:", "&RTP comprimido:"}, {"0, 2 or 4", "0, 2 o 4"}}},
    {ELinkField::Link, {{"&Link layer:", "Capa de en&lace:"}, {"", ""}}},
    {ELinkField::Ethernet, {{"", ""}, {"", ""}}},
    {ELinkField::MplsLabels, {{"MPLS label&s:", "&Etiquetas MPLS:"}, {"0–4", "0–4"}}},
    {ELinkField::L2Bytes, {{"", ""}, {"0–64", "0–64"}}},
    {ELinkField::Tunnel, {{"Tu&nnel:", "Tú&nel:"}, {"", ""}}},
    {ELinkField::NatT, {{"N&AT-T", "N&AT-T"}, {"", ""}}},
    {ELinkField::GreKey, {{"", ""}, {"", ""}}},
    {ELinkField::GreChecksum, {{"", ""}, {"", ""}}},
    {ELinkField::Vad, {{"&Voice activity detection", "Detección de actividad de &voz"}, {"", ""}}},
    {ELinkField::UplinkKbps, {{"Upl&ink:", "Sub&ida:"}, kSpeed}},
    {ELinkField::DownlinkKbps, {{"&Downlink:", "Ba&jada:"}, kSpeed}},
    {ELinkField::VoiceShare, {{"Voic&e share:", "Parte para la vo&z:"}, {"0–1", "0–1"}}},
    {ELinkField::SipTrunkOverLink, {{"SIP trun&k over this link", "Troncal SIP p&or este enlace"}, {"", ""}}},
};

// Must stay in kLinkConflicts' order, because LinkConflictText returns the reason at the index
// where it finds the problem there.
constexpr CBilingualText kConflicts[] = {
    {"compressed RTP only on ppp, mlppp and frame-relay links",
     "RTP comprimido solo en enlaces ppp, mlppp y frame-relay"},
    {"compressed RTP not inside a tunnel", "RTP comprimido no dentro de un túnel"},
    {"ATM counts whole cells: no l2_bytes", "ATM cuenta celdas enteras: sin l2_bytes"},
    {"NAT-T only with an IPsec tunnel", "NAT-T solo con un túnel IPsec"},
};
// clang-format on

static_assert(std::size(kTexts) == kLinkFieldCount, "texts for each of the link's fields");
static_assert(std::size(kConflicts) == kLinkConflicts.size(), "a reason for each conflict");

// True only when row i names the field whose id is i. LinkFieldTexts indexes by id without
// checking, so a reordered row would otherwise give a field another field's texts.
constexpr bool InFieldOrder() {
    for (size_t i = 0; i < std::size(kTexts); ++i) {
        if (static_cast<size_t>(kTexts[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InFieldOrder(), "the texts in the table's order");

} // namespace

const CLinkFieldTexts& LinkFieldTexts(ELinkField field) {
    return kTexts[static_cast<size_t>(field)].texts;
}

// A problem not found in kLinkConflicts gets an empty pair, so the caller still gets a reference
// it can read.
const CBilingualText& LinkConflictText(ELinkProblem problem) {
    for (size_t i = 0; i < kLinkConflicts.size(); ++i) {
        if (kLinkConflicts[i].problem == problem) {
            return kConflicts[i];
        }
    }
    static constexpr CBilingualText kNone = {"", ""};
    return kNone;
}

// Empty text returns nullptr before any scan, since many rows have an empty allowed text and would
// otherwise match it. Ranges are tried before conflicts. Rows that share the same English text,
// such as uplink and downlink with kSpeed, translate it the same way, so the first match is
// enough. Example: "0–4" matches the MplsLabels row and gives that row's text in the requested
// language.
const char* LinkDetailIn(std::string_view english, ELanguage language) {
    if (english.empty()) {
        return nullptr;
    }
    for (const CFieldTexts& row : kTexts) {
        if (english == row.texts.allowed.english) {
            return row.texts.allowed.In(language);
        }
    }
    for (const CBilingualText& text : kConflicts) {
        if (english == text.english) {
            return text.In(language);
        }
    }
    return nullptr;
}
