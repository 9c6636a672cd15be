#pragma once

#include "model/SiteLink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

// A site's WAN link as a record: each field with the one name sizing files, the site CSV and
// the fit output give it, where its value is kept, the range its checks allow (which the
// window offers) and where each format places it. Every reader and writer of a link goes
// through this table; its texts, in the same order, are io/LinkFieldTexts'.

// In the table's order, which is the sizing file's.
enum class ELinkField : uint8_t {
    Codec,
    OpusKbps,
    PtimeMs,
    Ipv6,
    Crtp,
    Link,
    Ethernet,
    MplsLabels,
    L2Bytes,
    Tunnel,
    NatT,
    GreKey,
    GreChecksum,
    Vad,
    UplinkKbps,
    DownlinkKbps,
    VoiceShare,
    SipTrunkOverLink,
};

// What a field's value is. The three names are read and written by io/LinkNames.
enum class ELinkValue : uint8_t {
    Codec,     // a codec's name
    LinkLayer, // a link layer's name, which sets the Ethernet parts too
    Tunnel,    // a tunnel's name, which sets the cipher too
    Ethernet,  // the Ethernet parts, each a flag (kEthernetFields)
    Whole,
    Real,
    Flag,
};

enum ELinkFieldPlace : uint8_t {
    kRequired = 1 << 0,      // a link is given by it: a file's link or a CSV row needs it
    kAsRequired = 1 << 1,    // absent, it takes the required field's value
    kOwnBelowRange = 1 << 2, // a value below its range says "the link's own": not written
    kNewLineInFile = 1 << 3, // a sizing file starts a line with it
};

// Where a field's value is kept: a member of the stack or of the link (none for the names
// and the Ethernet parts, which have handlers of their own).
using CLinkMember =
    std::variant<std::monostate, int32_t CLinkStack::*, bool CLinkStack::*, double CLinkStack::*,
                 int32_t CSiteLink::*, bool CSiteLink::*, double CSiteLink::*>;

struct CLinkField {
    ELinkField id;
    const char* name;
    ELinkValue value;
    CLinkMember member;
    // Whole and Real: the range the checks allow (every value in it for the ones not listed
    // below; a packet interval and compressed RTP take only some of them).
    double dMin = 0.0;
    double dMax = 0.0;
    // The check that refuses a value out of the range (None: no range).
    ELinkProblem problem = ELinkProblem::None;
    uint8_t places = 0;
    int8_t nCsvColumn = -1; // its place among the site CSV's link columns (-1: not a column)
    int8_t nFitPlace = -1;  // its place in the fit output's link object (-1: not written)
};

// id, name, value, member, range and its check, places, CSV column, place in the fit output
// clang-format off
inline constexpr std::array<CLinkField, 18> kLinkFields = {{
    {ELinkField::Codec, "codec", ELinkValue::Codec, {}, 0, 0, ELinkProblem::None, 0, 0, 0},
    {ELinkField::OpusKbps, "opus_kbps", ELinkValue::Whole, &CLinkStack::nOpusKbps,
     kOpusMinKbps, kOpusMaxKbps, ELinkProblem::OpusBitrate, 0, 1, 1},
    {ELinkField::PtimeMs, "ptime_ms", ELinkValue::Whole, &CLinkStack::nIntervalMs,
     10, 60, ELinkProblem::Interval, 0, 2, 2},
    {ELinkField::Ipv6, "ipv6", ELinkValue::Flag, &CLinkStack::bIpv6, 0, 0, ELinkProblem::None, 0, 14, 9},
    {ELinkField::Crtp, "crtp", ELinkValue::Whole, &CLinkStack::nCrtpBytes,
     0, 4, ELinkProblem::Crtp, 0, 5, 6},
    {ELinkField::Link, "link", ELinkValue::LinkLayer, {}, 0, 0, ELinkProblem::None, kNewLineInFile, 3, 3},
    {ELinkField::Ethernet, "ethernet", ELinkValue::Ethernet, {}, 0, 0, ELinkProblem::None, 0, -1, -1},
    {ELinkField::MplsLabels, "mpls_labels", ELinkValue::Whole, &CLinkStack::nMplsLabels,
     0, kMaxMplsLabels, ELinkProblem::MplsLabels, 0, 4, 5},
    {ELinkField::L2Bytes, "l2_bytes", ELinkValue::Whole, &CLinkStack::nLinkBytes,
     0, kMaxLinkBytes, ELinkProblem::LinkBytes, kOwnBelowRange, 8, 4},
    {ELinkField::Tunnel, "tunnel", ELinkValue::Tunnel, {}, 0, 0, ELinkProblem::None, kNewLineInFile, 6, 7},
    {ELinkField::NatT, "nat_t", ELinkValue::Flag, &CLinkStack::bNatT, 0, 0, ELinkProblem::None, 0, 7, 8},
    {ELinkField::GreKey, "gre_key", ELinkValue::Flag, &CLinkStack::bGreKey, 0, 0, ELinkProblem::None, 0, -1, -1},
    {ELinkField::GreChecksum, "gre_checksum", ELinkValue::Flag, &CLinkStack::bGreChecksum,
     0, 0, ELinkProblem::None, 0, -1, -1},
    {ELinkField::Vad, "vad", ELinkValue::Flag, &CLinkStack::bVad, 0, 0, ELinkProblem::None, 0, 13, 10},
    {ELinkField::UplinkKbps, "uplink_kbps", ELinkValue::Real, &CSiteLink::dUplinkKbps,
     0.0, kMaxLinkKbps, ELinkProblem::UplinkSpeed, kRequired | kNewLineInFile, 9, 11},
    {ELinkField::DownlinkKbps, "downlink_kbps", ELinkValue::Real, &CSiteLink::dDownlinkKbps,
     0.0, kMaxLinkKbps, ELinkProblem::DownlinkSpeed, kAsRequired, 10, 12},
    {ELinkField::VoiceShare, "voice_share", ELinkValue::Real, &CSiteLink::dVoiceShare,
     0.0, 1.0, ELinkProblem::VoiceShare, 0, 11, 13},
    {ELinkField::SipTrunkOverLink, "sip_trunk_over_link", ELinkValue::Flag,
     &CSiteLink::bSipTrunkOverLink, 0, 0, ELinkProblem::None, 0, 12, 14},
}};
// clang-format on

inline constexpr size_t kLinkFieldCount = kLinkFields.size();

constexpr const CLinkField& LinkField(ELinkField id) {
    return kLinkFields[static_cast<size_t>(id)];
}

// The Ethernet parts, as a sizing file's "ethernet" object names them.
struct CEthernetField {
    const char* name;
    bool CEthernetParts::*member;
};
inline constexpr std::array<CEthernetField, 4> kEthernetFields = {{
    {"fcs", &CEthernetParts::bFcs},
    {"vlan", &CEthernetParts::bVlan},
    {"preamble", &CEthernetParts::bPreamble},
    {"gap", &CEthernetParts::bGap},
}};

// A problem where the value is allowed but not with the others, and the field it is told at.
struct CLinkConflict {
    ELinkProblem problem;
    ELinkField field;
};
inline constexpr std::array<CLinkConflict, 4> kLinkConflicts = {{
    {ELinkProblem::CrtpOnLink, ELinkField::Crtp},
    {ELinkProblem::CrtpInTunnel, ELinkField::Crtp},
    {ELinkProblem::LinkBytesOnAtm, ELinkField::L2Bytes},
    {ELinkProblem::NatTWithoutIpsec, ELinkField::NatT},
}};

// The field a problem is told at: the one whose range it checks, else the conflict's;
// nullptr for None.
const CLinkField* LinkFieldOfProblem(ELinkProblem problem);

// A link read from fields, of which given says which were there (by id): each kAsRequired
// field left out takes the required field's value (the downlink the uplink's speed).
void TakeRequiredWhereAbsent(CSiteLink& link, const std::array<bool, kLinkFieldCount>& given);

// Where a field's value is kept, as a T; nullptr where it is not a T (a name, the Ethernet
// parts).
template <typename T> T* LinkValue(CSiteLink& link, const CLinkField& field) {
    if (auto* p = std::get_if<T CLinkStack::*>(&field.member)) {
        return &(link.stack.**p);
    }
    if (auto* p = std::get_if<T CSiteLink::*>(&field.member)) {
        return &(link.**p);
    }
    return nullptr;
}

template <typename T> const T* LinkValue(const CSiteLink& link, const CLinkField& field) {
    if (const auto* p = std::get_if<T CLinkStack::*>(&field.member)) {
        return &(link.stack.**p);
    }
    if (const auto* p = std::get_if<T CSiteLink::*>(&field.member)) {
        return &(link.**p);
    }
    return nullptr;
}

// The fields one format places, in its order (the site CSV's columns, the fit output's
// object), by their places 0, 1, 2 ... in the table.
template <int8_t CLinkField::*Place> constexpr size_t LinkPlaceCount() {
    size_t n = 0;
    for (const CLinkField& field : kLinkFields) {
        n += field.*Place >= 0 ? 1 : 0;
    }
    return n;
}

template <int8_t CLinkField::*Place> constexpr bool LinkPlacesEachOnce() {
    for (size_t n = 0; n < LinkPlaceCount<Place>(); ++n) {
        int nHolders = 0;
        for (const CLinkField& field : kLinkFields) {
            nHolders += field.*Place == static_cast<int8_t>(n) ? 1 : 0;
        }
        if (nHolders != 1) {
            return false;
        }
    }
    return true;
}

template <int8_t CLinkField::*Place>
constexpr std::array<ELinkField, LinkPlaceCount<Place>()> LinkFieldsInPlace() {
    static_assert(LinkPlacesEachOnce<Place>(), "places 0, 1, 2 ... each held by one field");
    std::array<ELinkField, LinkPlaceCount<Place>()> fields{};
    for (const CLinkField& field : kLinkFields) {
        if (field.*Place >= 0) {
            fields[static_cast<size_t>(field.*Place)] = field.id;
        }
    }
    return fields;
}

inline constexpr auto kLinkCsvFields = LinkFieldsInPlace<&CLinkField::nCsvColumn>();
inline constexpr auto kLinkFitFields = LinkFieldsInPlace<&CLinkField::nFitPlace>();

constexpr bool LinkFieldsInOrder() {
    for (size_t i = 0; i < kLinkFields.size(); ++i) {
        if (static_cast<size_t>(kLinkFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(LinkFieldsInOrder(), "each field at its id's place");

// Each field keeps its value where its kind says: a whole number, a number or a flag in a
// member of that type, the names and the Ethernet parts in none.
constexpr bool LinkMembersFitValues() {
    for (const CLinkField& field : kLinkFields) {
        const auto& m = field.member;
        const bool bWhole = std::holds_alternative<int32_t CLinkStack::*>(m) ||
                            std::holds_alternative<int32_t CSiteLink::*>(m);
        const bool bReal = std::holds_alternative<double CLinkStack::*>(m) ||
                           std::holds_alternative<double CSiteLink::*>(m);
        const bool bFlag = std::holds_alternative<bool CLinkStack::*>(m) ||
                           std::holds_alternative<bool CSiteLink::*>(m);
        const bool bNone = std::holds_alternative<std::monostate>(m);
        const bool bFits = field.value == ELinkValue::Whole  ? bWhole
                           : field.value == ELinkValue::Real ? bReal
                           : field.value == ELinkValue::Flag ? bFlag
                                                             : bNone;
        if (!bFits) {
            return false;
        }
    }
    return true;
}
static_assert(LinkMembersFitValues(), "each field's member of its kind's type");
