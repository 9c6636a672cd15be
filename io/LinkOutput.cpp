#include "io/LinkOutput.h"

#include "io/JsonText.h"
#include "io/LinkNames.h"
#include "io/LinkText.h"
#include "io/SafeText.h"
#include "model/LinkFields.h"

#include <cmath>

void AppendKbps(std::string& out, double d) {
    JsonText::AppendDouble(out, std::round(d * 1000.0) / 1000.0);
}

namespace {

void AppendBool(std::string& out, bool b) {
    out += b ? "true" : "false";
}

} // namespace

const char* CarriesName(ELinkCarries eCarries) {
    switch (eCarries) {
    case ELinkCarries::SipTrunkCalls:
        return "sip_trunk_calls";
    case ELinkCarries::Fax:
        return "fax";
    case ELinkCarries::WanCalls:
        break;
    }
    return "wan_calls";
}

void AppendStreamsJson(std::string& out, const CLinkVerdict& v) {
    out += ", \"streams\": [";
    bool bFirst = true;
    for (const CLinkStreamRow& row : v.rows) {
        out += bFirst ? "{\"carries\": \"" : ", {\"carries\": \"";
        bFirst = false;
        out += CarriesName(row.eCarries);
        out += "\", \"calls\": ";
        JsonText::AppendInt(out, row.nCalls);
        out += ", \"per_call_kbps\": ";
        AppendKbps(out, row.per.dPeakKbps);
        out += ", \"kbps\": ";
        AppendKbps(out, row.PeakKbps());
        out += '}';
    }
    out += ']';
}

void AppendWhatFitsJson(std::string& out, const CLinkVerdict& v) {
    // No speed carries it (a voice share of 0): null, as a figure that does not exist.
    auto speed = [&out](double d) {
        if (d < 0.0) {
            out += "null";
        } else {
            AppendKbps(out, d);
        }
    };
    out += ", \"needed_uplink_kbps\": ";
    speed(v.dNeededUpKbps);
    out += ", \"needed_downlink_kbps\": ";
    speed(v.dNeededDownKbps);
    out += ", \"common_uplink_kbps\": ";
    if (v.nCommonKbps > 0) {
        JsonText::AppendInt(out, v.nCommonKbps);
    } else {
        out += "null";
    }
    out += ", \"streams_that_fit\": [";
    bool bFirst = true;
    for (const CStreamThatFits& f : v.streamsThatFit) {
        out += bFirst ? "{\"codec\": \"" : ", {\"codec\": \"";
        bFirst = false;
        out += CodecName(f.stack.codec);
        out += "\", \"ptime_ms\": ";
        JsonText::AppendInt(out, f.stack.nIntervalMs);
        out += ", \"crtp\": ";
        AppendBool(out, f.stack.nCrtpBytes != 0);
        out += ", \"per_call_kbps\": ";
        AppendKbps(out, f.per.dPeakKbps);
        out += ", \"calls_carried\": ";
        JsonText::AppendInt(out, f.nCallsCarried);
        out += '}';
    }
    out += ']';
}

std::string StreamsThatFitCell(const CLinkVerdict& v) {
    std::string out;
    for (const CStreamThatFits& f : v.streamsThatFit) {
        if (!out.empty()) {
            out += ' ';
        }
        out += CodecName(f.stack.codec);
        out += '/';
        JsonText::AppendInt(out, f.stack.nIntervalMs);
        out += f.stack.nCrtpBytes != 0 ? "/crtp:" : ":";
        JsonText::AppendInt(out, f.nCallsCarried);
    }
    return out;
}

void AppendLinkJson(std::string& out, const CSiteLink& link, const CLinkVerdict& v,
                    const CLinkVerdict* pWithMargin) {
    const CLinkStack& s = link.stack;
    out += ", \"link\": {";
    for (const ELinkField id : kLinkFitFields) {
        const CLinkField& field = LinkField(id);
        // The Opus bitrate counts only with Opus; the link-layer bytes are the ones counted,
        // the link's own or given.
        if (id == ELinkField::OpusKbps && s.codec != ECodec::Opus) {
            continue;
        }
        out += id == kLinkFitFields.front() ? "\"" : ", \"";
        out += field.name;
        out += "\": ";
        switch (field.value) {
        case ELinkValue::Codec:
        case ELinkValue::LinkLayer:
        case ELinkValue::Tunnel:
            out += '"';
            out += LinkNameFor(field.value, s);
            out += '"';
            break;
        case ELinkValue::Whole:
            JsonText::AppendInt(out, id == ELinkField::L2Bytes ? v.call.bytes.nLink
                                                               : *LinkValue<int32_t>(link, field));
            break;
        case ELinkValue::Real:
            JsonText::AppendDouble(out, *LinkValue<double>(link, field));
            break;
        case ELinkValue::Flag:
            AppendBool(out, *LinkValue<bool>(link, field));
            break;
        case ELinkValue::Ethernet:
            break; // the link's name and its bytes say the parts
        }
    }
    out += ", \"bytes_per_packet\": ";
    JsonText::AppendInt(out, v.call.bytes.Total());
    out += ", \"per_call_kbps\": ";
    AppendKbps(out, v.call.dPeakKbps);
    out += ", \"per_call_average_kbps\": ";
    AppendKbps(out, v.call.dAverageKbps);
    out += ", \"fax_kbps\": ";
    AppendKbps(out, v.fax.dPeakKbps);
    out += ", \"calls_on_link\": ";
    JsonText::AppendInt(out, v.nCalls);
    out += ", \"fax_sessions\": ";
    JsonText::AppendInt(out, v.nFaxSessions);
    out += ", \"total_kbps_up\": ";
    AppendKbps(out, v.up.dNeededKbps);
    out += ", \"total_kbps_down\": ";
    AppendKbps(out, v.down.dNeededKbps);
    out += ", \"average_kbps\": ";
    AppendKbps(out, v.up.dAverageKbps);
    out += ", \"allowed_kbps_up\": ";
    AppendKbps(out, v.up.dAllowedKbps);
    out += ", \"allowed_kbps_down\": ";
    AppendKbps(out, v.down.dAllowedKbps);
    out += ", \"calls_link_carries\": ";
    JsonText::AppendInt(out, v.nCallsLinkCarries);
    out += ", \"fits\": ";
    AppendBool(out, v.bFits);
    out += ", \"short_kbps\": ";
    AppendKbps(out, v.dShortfallKbps);
    AppendStreamsJson(out, v);
    AppendWhatFitsJson(out, v);
    if (pWithMargin != nullptr) {
        out += ", \"fits_with_margin\": ";
        AppendBool(out, pWithMargin->bFits);
        out += ", \"with_margin\": {\"total_kbps_up\": ";
        AppendKbps(out, pWithMargin->up.dNeededKbps);
        out += ", \"short_kbps\": ";
        AppendKbps(out, pWithMargin->dShortfallKbps);
        AppendWhatFitsJson(out, *pWithMargin);
        out += '}';
    }
    // Our own sentences hold no quote, backslash or control character: no escaping needed.
    out += ", \"counts\": \"";
    AppendLinkCounts(out, s, v.call, Labels::kEnglish);
    out += "\", \"verdict\": \"";
    AppendLinkVerdict(out, v, Labels::kEnglish);
    out += "\"}";
}

void AppendLinkCsv(std::string& out, const CSiteLink* pLink, const CLinkVerdict* pVerdict,
                   const CLinkVerdict* pWithMargin) {
    if (pLink == nullptr || pVerdict == nullptr) {
        out += ",,,,,,,,,,,,,"; // one for each of kLinkCsvHeader's names
        return;
    }
    const CLinkVerdict& v = *pVerdict;
    out += v.bFits ? ",true," : ",false,";
    if (pWithMargin != nullptr) {
        AppendBool(out, pWithMargin->bFits);
    }
    out += ',';
    AppendKbps(out, v.call.dPeakKbps);
    out += ',';
    JsonText::AppendInt(out, v.nCalls);
    out += ',';
    JsonText::AppendInt(out, v.nCallsLinkCarries);
    out += ',';
    AppendKbps(out, v.up.dNeededKbps);
    out += ',';
    AppendKbps(out, v.down.dNeededKbps);
    out += ',';
    AppendKbps(out, v.dShortfallKbps);
    out += ',';
    SafeText::AppendCsvText(out, LinkCountsText(pLink->stack, v.call, Labels::kEnglish));
    out += ',';
    if (v.dNeededUpKbps >= 0.0) {
        AppendKbps(out, v.dNeededUpKbps);
    }
    out += ',';
    if (v.dNeededDownKbps >= 0.0) {
        AppendKbps(out, v.dNeededDownKbps);
    }
    out += ',';
    if (v.nCommonKbps > 0) {
        JsonText::AppendInt(out, v.nCommonKbps);
    }
    out += ',';
    out += StreamsThatFitCell(v);
}
