/*
 * Writes a site's link into the fit output, as JSON members or CSV cells. AppendLinkJson writes
 * the link's own fields itself, taken from the link table in kLinkFitFields order. Every other
 * figure comes from kLinkOutputColumns, whose value functions return a variant that
 * AppendValueJson or AppendValueCsv renders according to its kind. The "with_margin" member
 * recurses into AppendColumnsJson with the margin's verdict and keeps only the kAgainWithMargin
 * columns. Numbers are formatted through JsonText, and CSV text is escaped through SafeText.
 */
#include "io/LinkOutput.h"

#include "io/JsonText.h"
#include "io/LinkNames.h"
#include "io/LinkText.h"
#include "io/SafeText.h"
#include "model/LinkFields.h"

#include <cmath>
#include <variant>
#include <vector>

// Rounds to three decimals before formatting. Example: 87.2000000001 times 1000 rounds to 87200,
// and dividing by 1000 gives 87.2.
void AppendKbps(std::string& out, double d) {
    JsonText::AppendDouble(out, std::round(d * 1000.0) / 1000.0);
}

namespace {

void AppendBool(std::string& out, bool b) {
    out += b ? "true" : "false";
}

// Writes all streams into one CSV cell, separated by spaces; comparing the element's address with
// data() identifies the first. Example: g711 at 30 ms without compressed RTP carrying 12 calls
// gives "g711/30:12".
void AppendStreamsThatFitCell(std::string& out, const std::vector<CStreamThatFits>& streams) {
    for (const CStreamThatFits& f : streams) {
        if (&f != streams.data()) {
            out += ' ';
        }
        out += CodecName(f.stack.codec);
        out += '/';
        JsonText::AppendInt(out, f.stack.nIntervalMs);
        out += f.stack.nCrtpBytes != 0 ? "/crtp:" : ":";
        JsonText::AppendInt(out, f.nCallsCarried);
    }
}

} // namespace

// WanCalls, and any value outside the enum, both fall out of the switch and give "wan_calls".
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

namespace {

// per_call_kbps is the per-call peak alone, while kbps is the row's PeakKbps() for all its calls.
void AppendStreamRows(std::string& out, const std::vector<CLinkStreamRow>& rows) {
    out += '[';
    bool bFirst = true;
    for (const CLinkStreamRow& row : rows) {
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

void AppendStreamsThatFit(std::string& out, const std::vector<CStreamThatFits>& streams) {
    out += '[';
    bool bFirst = true;
    for (const CStreamThatFits& f : streams) {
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

// Merges the lambdas into one visitor, so std::visit picks the overload that matches the variant's
// current kind.
template <typename... F> struct COverloaded : F... { using F::operator()...; };

void AppendColumnsJson(std::string& out, const CLinkOutputSource& from, uint8_t nOnlyPlaces,
                       bool bFirst);

void AppendValueJson(std::string& out, const CLinkOutputValue& value,
                     const CLinkOutputSource& from) {
    std::visit(
        COverloaded{
            [&out](std::monostate) { out += "null"; },
            [&out](bool b) { AppendBool(out, b); },
            [&out](int64_t n) { JsonText::AppendInt(out, n); },
            [&out](CKbpsValue k) { AppendKbps(out, k.d); },
            // Our own sentences hold no quote, backslash or control character: no
            // escaping needed.
            [&out](const std::string& text) {
                out += '"';
                out += text;
                out += '"';
            },
            [&out](CStreamRowsValue r) { AppendStreamRows(out, *r.pRows); },
            [&out](CStreamsThatFitValue f) { AppendStreamsThatFit(out, *f.pStreams); },
            [&out, &from](CWithMarginValue m) {
                out += '{';
                // The inner source keeps the outer link but has no margin verdict. As a result,
                // kOnlyWithMargin columns are skipped inside and the nesting stops after one
                // level. Passing kAgainWithMargin keeps only the columns marked with that bit.
                AppendColumnsJson(out, {from.link, *m.pVerdict, nullptr}, kAgainWithMargin, true);
                out += '}';
            },
        },
        value);
}

// The columns (those with every place of nOnlyPlaces) as JSON members.
void AppendColumnsJson(std::string& out, const CLinkOutputSource& from, uint8_t nOnlyPlaces,
                       bool bFirst) {
    // nOnlyPlaces 0 passes every column; a non-zero mask passes only the columns that carry all of
    // its bits.
    for (const CLinkOutputColumn& column : kLinkOutputColumns) {
        if ((column.places & nOnlyPlaces) != nOnlyPlaces) {
            continue;
        }
        // Without a margin verdict, kOnlyWithMargin columns are left out entirely rather than
        // written as null.
        if ((column.places & kOnlyWithMargin) != 0 && from.pWithMargin == nullptr) {
            continue;
        }
        out += bFirst ? "\"" : ", \"";
        bFirst = false;
        out += column.name;
        out += "\": ";
        AppendValueJson(out, column.value(from), from);
    }
}

// An absent figure writes nothing, but the caller has already written the comma, so the row keeps
// its column count.
void AppendValueCsv(std::string& out, const CLinkOutputValue& value) {
    std::visit(COverloaded{
                   [](std::monostate) {},
                   [&out](bool b) { AppendBool(out, b); },
                   [&out](int64_t n) { JsonText::AppendInt(out, n); },
                   [&out](CKbpsValue k) { AppendKbps(out, k.d); },
                   [&out](const std::string& text) { SafeText::AppendCsvText(out, text); },
                   [&out](CStreamsThatFitValue f) { AppendStreamsThatFitCell(out, *f.pStreams); },
                   // Not CSV columns.
                   [](CStreamRowsValue) {},
                   [](CWithMarginValue) {},
               },
               value);
}

} // namespace

void AppendStreamsJson(std::string& out, const CLinkVerdict& v) {
    out += ", \"streams\": ";
    AppendStreamRows(out, v.rows);
}

std::string StreamsThatFitCell(const CLinkVerdict& v) {
    std::string out;
    AppendStreamsThatFitCell(out, v.streamsThatFit);
    return out;
}

// The first field in kLinkFitFields opens without a comma. The columns that follow are appended
// with bFirst false, so each starts with its own comma.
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
            // l2_bytes is written from the link bytes the verdict counted rather than from the
            // stored field, so it matches the per-call figures.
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
            // The Ethernet parts are not written separately, because the link layer's name and the
            // byte count already express them.
            break; // the link's name and its bytes say the parts
        }
    }
    AppendColumnsJson(out, {link, v, pWithMargin}, 0, false);
    out += '}';
}

void AppendLinkCsv(std::string& out, const CSiteLink* pLink, const CLinkVerdict* pVerdict,
                   const CLinkVerdict* pWithMargin) {
    // Walks the CSV positions in header order. When the link or the verdict is missing, only the
    // commas are written, one empty cell per column.
    for (const size_t i : kLinkCsvColumnIndices) {
        out += ',';
        if (pLink != nullptr && pVerdict != nullptr) {
            AppendValueCsv(out, kLinkOutputColumns[i].value({*pLink, *pVerdict, pWithMargin}));
        }
    }
}
