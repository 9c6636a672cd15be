/*
 * Builds a sizing file's JSON text by hand in one std::string and then writes it to disk.
 * SizingFileJson writes the top-level keys in a fixed order, then the request object through the
 * helpers in the anonymous namespace. Optional parts (language, link, calls_from, chosen, records)
 * appear only when the file holds them, and some fields appear only where they differ from a
 * default. Most loops walk the shared field tables (kMixFields, kLinkFields, kTrafficFileFields,
 * kSiteFields, the record tables), which the readers walk as well, so the two sides stay in step.
 * WriteSizingFile parses the produced bytes back and writes them atomically only when that parse
 * succeeds.
 */
#include "io/SizingFile.h"
#include "io/SizingFileParts.h"

#include "io/CallColumns.h"
#include "io/JsonText.h"
#include "io/LinkNames.h"
#include "io/MixFields.h"
#include "io/RouteRulesCsv.h"
#include "io/TrafficNames.h"
#include "model/Catalogue.h"
#include "model/LinkFields.h"
#include "model/RecordsTrace.h"
#include "model/SiteFields.h"
#include "model/TrafficFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

using namespace SizingFileParts;

namespace {

// The caller writes the key and this writes the object. The indent sets the depth of each field
// line and of the closing brace. The external memory field comes last, so every table field can
// end in ",\n".
void AppendMix(std::string& out, const CMix& mix, const char* indent) {
    out += "{\n";
    for (const CMixField& field : kMixFields) {
        out += indent;
        out += "  \"";
        out += field.name;
        out += "\": ";
        JsonText::AppendInt(out, mix.*field.value);
        out += ",\n";
    }
    out += indent;
    out += "  \"";
    out += kExternalMemoryField;
    out += "\": ";
    // The mix stores an index, but the file holds that index's size in megabytes.
    JsonText::AppendInt(out, ExternalMemoryMB(mix.nExternalMemoryIndex));
    out += '\n';
    out += indent;
    out += '}';
}

// Opens with its own leading comma, so it is only called after another request field.
void AppendLink(std::string& out, const CSiteLink& link) {
    out += ",\n    \"link\": {";
    bool bFirst = true;
    for (const CLinkField& field : kLinkFields) {
        const int32_t* pWhole = LinkValue<int32_t>(link, field);
        // A whole field marked kOwnBelowRange is left out when its value is under the field's
        // minimum. For example, with dMin 1 a stored 0 writes nothing for that field.
        if ((field.places & kOwnBelowRange) != 0 && pWhole != nullptr && *pWhole < field.dMin) {
            continue;
        }
        // The first field written gets no separator. A field marked kNewLineInFile starts a new
        // line indented under the opening brace, and any other field follows a comma and a space.
        out += bFirst ? "" : (field.places & kNewLineInFile) != 0 ? ",\n             " : ", ";
        bFirst = false;
        out += '"';
        out += field.name;
        out += "\": ";
        switch (field.value) {
        case ELinkValue::Codec:
        case ELinkValue::LinkLayer:
        case ELinkValue::Tunnel:
            JsonText::AppendString(out, LinkNameFor(field.value, link.stack));
            break;
        case ELinkValue::Ethernet:
            for (const CEthernetField& part : kEthernetFields) {
                // The address test finds the table's first part, which opens the nested object of
                // booleans.
                out += &part == kEthernetFields.data() ? "{\"" : ", \"";
                out += part.name;
                out += link.stack.ethernet.*part.member ? "\": true" : "\": false";
            }
            out += '}';
            break;
        case ELinkValue::Whole:
            JsonText::AppendInt(out, *pWhole);
            break;
        case ELinkValue::Real:
            JsonText::AppendDouble(out, *LinkValue<double>(link, field));
            break;
        case ELinkValue::Flag:
            out += *LinkValue<bool>(link, field) ? "true" : "false";
            break;
        }
    }
    out += '}';
}

// Nothing is written when both sources are Typed. Otherwise both names and both Erlang values are
// written, even if only one source differs. Each enum value indexes kCallSourceNames, so the enum
// order must match that table, which the reader also searches by index.
void AppendCallSources(std::string& out, const CSizingRequest& request) {
    if (request.eTrunkCallsFrom == ECallSource::Typed &&
        request.eWanCallsFrom == ECallSource::Typed) {
        return;
    }
    out += ",\n    \"calls_from\": {\"trunk\": ";
    JsonText::AppendString(out, kCallSourceNames[static_cast<int>(request.eTrunkCallsFrom)]);
    out += ", \"wan\": ";
    JsonText::AppendString(out, kCallSourceNames[static_cast<int>(request.eWanCallsFrom)]);
    out += ", \"records_trunk_erlangs\": ";
    JsonText::AppendDouble(out, request.dRecordsTrunkErlangs);
    out += ", \"records_wan_erlangs\": ";
    JsonText::AppendDouble(out, request.dRecordsWanErlangs);
    out += '}';
}

// These overloads are picked by the member's type inside the std::visit lambdas below. Separate
// int64_t and int32_t versions let each width reach JsonText::AppendInt without a conversion.
void AppendValue(std::string& out, bool b) {
    out += b ? "true" : "false";
}

void AppendValue(std::string& out, double d) {
    JsonText::AppendDouble(out, d);
}

void AppendValue(std::string& out, int64_t n) {
    JsonText::AppendInt(out, n);
}

void AppendValue(std::string& out, int32_t n) {
    JsonText::AppendInt(out, n);
}

// The traffic's fields in the file's order; the newer ones only where they differ from what
// an older file means, so that a file without them reads as before.
void AppendTraffic(std::string& out, const CTrafficInput& traffic) {
    // A default-constructed input holds what a file without the newer fields means. A field marked
    // kWrittenWhereSet is written only when the current value differs from it.
    const CTrafficInput older;
    const char* separator = "{\"";
    for (const ETrafficField id : kTrafficFileFields) {
        const CTrafficField& field = TrafficField(id);
        const bool bSet =
            std::visit([&](auto member) { return traffic.*member != older.*member; }, field.member);
        if ((field.places & kWrittenWhereSet) != 0 && !bSet) {
            continue;
        }
        out += separator;
        // Every field after the first one written opens with a comma.
        separator = ", \"";
        out += field.name;
        out += "\": ";
        std::visit(
            [&](auto member) {
                // An enum member is written by its name from TrafficNames, and the reader maps
                // that name back. Other members are written as their value.
                if constexpr (std::is_enum_v<std::remove_reference_t<decltype(traffic.*member)>>) {
                    JsonText::AppendString(out, TrafficNames::NameFor(field, traffic));
                } else {
                    AppendValue(out, traffic.*member);
                }
            },
            field.member);
    }
    out += '}';
}

// A record's table as "name": value pairs, first before the first, separator before the
// others.
template <typename Record, size_t N>
void AppendFields(std::string& out, const std::array<CRecordField<Record>, N>& fields,
                  const Record& record, const char* first, const char* separator) {
    for (const CRecordField<Record>& field : fields) {
        // Comparing the address with data() finds the first entry. An empty table writes nothing,
        // not even first.
        out += &field == fields.data() ? first : separator;
        out += '"';
        out += field.name;
        out += "\": ";
        std::visit([&](auto member) { AppendValue(out, record.*member); }, field.member);
    }
}

// Rows are written in channel order and carry no channel count: the reader gives row i a count of
// i + 1, so reordering or dropping rows changes what they mean.
void AppendRouteTrace(std::string& out, const char* name, const CRouteTrace& route) {
    out += ",\n                \"";
    out += name;
    out += "\": {";
    AppendFields(out, kRouteTraceFields, route, "", ", ");
    // Each row: turned away, the worst hour's start, turned away in it, its calls.
    out += ",\n                  \"replay\": [";
    const char* sep = "";
    for (const CReplayRow& row : route.replay.rows) {
        out += sep;
        out += '[';
        // The order turned away, hour start, hour turned away, hour calls is the order the reader
        // takes as row[0] to row[3].
        JsonText::AppendInt(out, row.nTurnedAway);
        out += ", ";
        JsonText::AppendInt(out, row.nWorstHourStart);
        out += ", ";
        JsonText::AppendInt(out, row.nWorstHourTurnedAway);
        out += ", ";
        JsonText::AppendInt(out, row.nWorstHourCalls);
        out += ']';
        sep = ", ";
    }
    out += "]}";
}

// Writes nothing unless HasRecords is true. When it is, columns and rules are written as lists of
// rows even if empty, followed by the setup fields and, when present, the trace.
void AppendRecords(std::string& out, const CSizingRequest& request) {
    if (!HasRecords(request)) {
        return;
    }
    const CRecordsSetup& setup = request.records;
    out += ",\n    \"records\": {\"columns\": [";
    const char* sep = "";
    for (const CCallColumnMapping::CEntry& entry : setup.columns.entries) {
        out += sep;
        out += '[';
        JsonText::AppendString(out, CallColumns::RoleName(entry.eRole));
        out += ", ";
        JsonText::AppendString(out, entry.strColumn);
        out += ']';
        sep = ", ";
    }
    out += "],\n                \"rules\": [";
    sep = "";
    for (const CRouteRule& rule : setup.rules) {
        // The three texts are what RouteRulesCsv::RuleOf parses back into a rule when the file is
        // read.
        const std::array<std::string, 3> texts = RouteRulesCsv::TextsOf(rule);
        out += sep;
        out += '[';
        for (size_t k = 0; k < texts.size(); ++k) {
            out += k > 0 ? ", " : "";
            JsonText::AppendString(out, texts[k]);
        }
        out += ']';
        sep = ", ";
    }
    out += ']';
    AppendFields(out, kRecordsSetupFields, setup, ",\n                ", ",\n                ");
    if (request.recordsTrace) {
        const CRecordsTrace& t = *request.recordsTrace;
        out += ",\n                \"trace\": {";
        AppendFields(out, kRecordsTraceFields, t, "", ", ");
        out += ", \"choice\": ";
        // The enum value indexes kRecordsChoiceNames, and the reader finds that index again by
        // matching the name.
        JsonText::AppendString(out, kRecordsChoiceNames[static_cast<size_t>(t.eChoice)]);
        AppendRouteTrace(out, "trunk", t.trunk);
        AppendRouteTrace(out, "wan", t.wan);
        out += '}';
    }
    out += '}';
}

// Uses the same model and key layout as the top level of the file, but under "chosen" inside the
// request.
void AppendChosen(std::string& out, const CConfiguration& chosen) {
    const ProductRow* row = FindProduct(chosen.nProduct);
    out += ",\n    \"chosen\": {\"model\": ";
    // An unknown product index writes an empty model name instead of failing.
    JsonText::AppendString(out, row != nullptr ? row->name : std::string_view());
    out += ", \"keys\": {\"g729\": ";
    JsonText::AppendInt(out, chosen.nG729Key);
    out += ", \"ip_phones\": ";
    JsonText::AppendInt(out, chosen.nIpPhonesKey);
    out += ", \"recording\": ";
    JsonText::AppendInt(out, chosen.nRecordingKey);
    out += "}, \"external_memory_mb\": ";
    JsonText::AppendInt(out, ExternalMemoryMB(chosen.nExternalMemoryIndex));
    out += '}';
}

} // namespace

QByteArray SizingFileJson(const CSizingFile& file) {
    const ProductRow* row = FindProduct(file.nProduct);
    std::string out;
    // This is only a first capacity; the string grows past it as needed. Adding the notes' size
    // covers the one text that can be long.
    out.reserve(1024 + file.request.strNotes.size());
    out += "{\n  \"format\": ";
    JsonText::AppendString(out, kSizingFormatName);
    out += ",\n  \"version\": ";
    // The lowest version that says everything the file holds, so an older program still
    // reads a file without the newer fields.
    JsonText::AppendInt(out, VersionNeeded(file.request));
    out += ",\n  \"model\": ";
    JsonText::AppendString(out, row != nullptr ? row->name : std::string_view());
    out += ",\n  \"keys\": {\"g729\": ";
    JsonText::AppendInt(out, file.nG729Key);
    out += ", \"ip_phones\": ";
    JsonText::AppendInt(out, file.nIpPhonesKey);
    out += ", \"recording\": ";
    JsonText::AppendInt(out, file.nRecordingKey);
    out += "},\n  \"choices\": ";
    AppendMix(out, file.mix, "  ");
    // The language key is omitted when none is set. Labels::RowOf gives the row of its code in
    // kLanguageCodes.
    if (file.language) {
        out += ",\n  \"language\": ";
        JsonText::AppendString(out, kLanguageCodes[Labels::RowOf(*file.language)]);
    }
    const CSizingRequest& request = file.request;
    out += ",\n  \"request\": {\n    \"requirement\": ";
    AppendMix(out, request.requirement, "    ");
    out += ",\n    \"margin_percent\": ";
    JsonText::AppendInt(out, request.nMarginPercent);
    out += ",\n    \"traffic\": ";
    AppendTraffic(out, request.traffic);
    // Newer fields only where they say something, so a file without them reads as before.
    for (const CSiteField& field : kSiteFields) {
        // Only site fields marked kInRequest belong in this object. ReadTexts reads the same set
        // back, each limited by its nMaxChars.
        if ((field.places & kInRequest) == 0) {
            continue;
        }
        const std::string& text = request.*field.text;
        // A field marked kWrittenEmpty is written even when empty. Any other field is written only
        // when it has text.
        if ((field.places & kWrittenEmpty) != 0 || !text.empty()) {
            out += ",\n    \"";
            out += field.name;
            out += "\": ";
            JsonText::AppendString(out, text);
        }
    }
    // Written for every file. The reader otherwise falls back to working this out from the
    // traffic.
    out += request.bTrafficEntered ? ",\n    \"traffic_entered\": true"
                                   : ",\n    \"traffic_entered\": false";
    if (request.link) {
        AppendLink(out, *request.link);
    }
    AppendCallSources(out, request);
    if (request.chosen) {
        AppendChosen(out, *request.chosen);
    }
    AppendRecords(out, request);
    // Closes the request object and the root object, with a final newline.
    out += "\n  }\n}\n";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

// Returns false without touching strPath when the bytes would not read back. In that case pError,
// if given, gets the reader's problem in the given language.
bool WriteSizingFile(const QString& strPath, const CSizingFile& file, QString* pError,
                     ELanguage language) {
    const QByteArray bytes = SizingFileJson(file);
    // The last guard: a file the reader would refuse is not written (a site or notes over
    // their limits, a number out of range), so nothing is saved that cannot be opened.
    CSizingFile back;
    CReadProblem problem;
    // The bytes are read back with empty options, as the program would read them. The parsed copy
    // is only a check and is then discarded.
    if (!ParseSizingFile(bytes, {}, &back, &problem)) {
        if (pError != nullptr) {
            *pError = ProblemDescription(problem, language);
        }
        return false;
    }
    // The atomic write comes only after the read-back succeeds, so a refused sizing leaves any
    // existing file at strPath as it was.
    return WriteBytesAtomically(strPath, bytes, pError, language);
}
