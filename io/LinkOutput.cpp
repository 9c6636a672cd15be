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
    if (pWithMargin != nullptr) {
        out += ", \"fits_with_margin\": ";
        AppendBool(out, pWithMargin->bFits);
    }
    // Our own sentences hold no quote, backslash or control character: no escaping needed.
    out += ", \"counts\": \"";
    AppendLinkCounts(out, s, v.call, 0);
    out += "\", \"verdict\": \"";
    AppendLinkVerdict(out, v, 0);
    out += "\"}";
}

void AppendLinkCsv(std::string& out, const CSiteLink* pLink, const CLinkVerdict* pVerdict,
                   const CLinkVerdict* pWithMargin) {
    if (pLink == nullptr || pVerdict == nullptr) {
        out += ",,,,,,,,,"; // one for each of kLinkCsvHeader's names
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
    SafeText::AppendCsvText(out, LinkCountsText(pLink->stack, v.call, 0));
}
