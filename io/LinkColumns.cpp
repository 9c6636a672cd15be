#include "io/LinkColumns.h"

#include "io/LinkNames.h"
#include "io/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

using EKind = CLinkCellProblem::EKind;

bool Fail(CLinkCellProblem* p, ELinkColumn column, EKind kind, std::string detail = {}) {
    if (p != nullptr) {
        *p = {column, kind, std::move(detail)};
    }
    return false;
}

bool IsNumber(std::string_view s) {
    double d = 0;
    return ReadDouble(s, &d);
}

// A whole number of 0 or more; one too large for int32 reads as the largest, which every
// range refuses.
bool Whole(std::string_view s, ELinkColumn column, int32_t* pOut, CLinkCellProblem* p) {
    int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    const bool bDigits = s.front() != '-' && ptr == s.data() + s.size();
    if (bDigits && (ec == std::errc::result_out_of_range ||
                    (ec == std::errc() && n > std::numeric_limits<int32_t>::max()))) {
        *pOut = std::numeric_limits<int32_t>::max();
        return true;
    }
    if (ec == std::errc() && bDigits) {
        *pOut = static_cast<int32_t>(n);
        return true;
    }
    return Fail(p, column, IsNumber(s) ? EKind::NotWhole : EKind::NotNumber);
}

bool Real(std::string_view s, ELinkColumn column, double* pOut, CLinkCellProblem* p) {
    double d = 0;
    if (!ReadDouble(s, &d)) {
        return Fail(p, column, EKind::NotNumber);
    }
    *pOut = d;
    return true;
}

bool Flag(std::string_view s, ELinkColumn column, bool* pOut, CLinkCellProblem* p) {
    if (s == "0" || s == "1") {
        *pOut = s == "1";
        return true;
    }
    return Fail(p, column, EKind::NotFlag);
}

} // namespace

void CLinkRow::Clear() {
    *this = CLinkRow();
}

bool CLinkRow::Set(ELinkColumn column, std::string_view text, CLinkCellProblem* p) {
    text = Trimmed(text);
    if (text.empty()) {
        return true;
    }
    if (!m_bAny) {
        m_bAny = true;
        m_firstGiven = column;
    }
    CLinkStack& s = m_link.stack;
    switch (column) {
    case ELinkColumn::Codec:
        return CodecFromName(text, &s.codec) || Fail(p, column, EKind::UnknownName, CodecNames());
    case ELinkColumn::OpusKbps:
        return Whole(text, column, &s.nOpusKbps, p);
    case ELinkColumn::PtimeMs:
        return Whole(text, column, &s.nIntervalMs, p);
    case ELinkColumn::Link:
        return LinkLayerFromName(text, &s) || Fail(p, column, EKind::UnknownName, LinkLayerNames());
    case ELinkColumn::MplsLabels:
        return Whole(text, column, &s.nMplsLabels, p);
    case ELinkColumn::Crtp:
        return Whole(text, column, &s.nCrtpBytes, p);
    case ELinkColumn::Tunnel:
        return TunnelFromName(text, &s) || Fail(p, column, EKind::UnknownName, TunnelNames());
    case ELinkColumn::NatT:
        return Flag(text, column, &s.bNatT, p);
    case ELinkColumn::L2Bytes:
        return Whole(text, column, &s.nLinkBytes, p);
    case ELinkColumn::UplinkKbps:
        m_bUplink = true;
        return Real(text, column, &m_link.dUplinkKbps, p);
    case ELinkColumn::DownlinkKbps:
        m_bDownlink = true;
        return Real(text, column, &m_link.dDownlinkKbps, p);
    case ELinkColumn::VoiceShare:
        return Real(text, column, &m_link.dVoiceShare, p);
    case ELinkColumn::SipTrunkOverLink:
        return Flag(text, column, &m_link.bSipTrunkOverLink, p);
    case ELinkColumn::Vad:
        return Flag(text, column, &s.bVad, p);
    case ELinkColumn::Ipv6:
        return Flag(text, column, &s.bIpv6, p);
    case ELinkColumn::Count:
        break;
    }
    return true;
}

bool CLinkRow::Finish(std::optional<CSiteLink>* pLink, CLinkCellProblem* p) const {
    pLink->reset();
    if (!m_bUplink) {
        return !m_bAny || Fail(p, m_firstGiven, EKind::WithoutUplink);
    }
    CSiteLink link = m_link;
    if (!m_bDownlink) {
        link.dDownlinkKbps = link.dUplinkKbps;
    }
    const ELinkProblem problem = SiteLinkProblem(link);
    if (problem != ELinkProblem::None) {
        const CLinkProblemPlace place = LinkProblemPlace(problem);
        ELinkColumn column = ELinkColumn::Codec;
        for (size_t i = 0; i < kLinkColumnNames.size(); ++i) {
            if (std::string_view(kLinkColumnNames[i]) == place.field) {
                column = static_cast<ELinkColumn>(i);
            }
        }
        return Fail(p, column, place.bRange ? EKind::OutOfRange : EKind::Conflict, place.allowed);
    }
    *pLink = link;
    return true;
}
