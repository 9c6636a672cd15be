/*
 * Writes one solved traffic question as either a single-line JSON object or a two-line CSV table
 * (header and one row), and maps the unknowns' names to EErlangUnknown and back. Cells formats the
 * eight figures once, already in the chosen format and in kColumns' order. AppendErlangAnswer then
 * only pairs each cell with its column name or joins the cells with commas. The unknowns' name
 * table is indexed by the enum's value, so its order must follow EErlangUnknown.
 */
#include "io/ErlangOutput.h"

#include "io/JsonText.h"
#include "io/TrafficNames.h"

#include <array>

namespace {

// Indexed by the EErlangUnknown value, so both Unknown and UnknownOf depend on this order matching
// the enum's.
constexpr std::array<const char*, kErlangUnknownCount> kUnknowns = {"channels", "traffic", "gos"};

// The figures in their order, each as JSON (null where the model reads none) or a CSV cell.
std::array<std::string, 8> Cells(const CErlangQuestion& q, const CErlangAnswer& a, bool bJson) {
    // A figure the model does not read is null in JSON and an empty cell in CSV, so the row always
    // keeps eight cells.
    const std::string none = bJson ? "null" : "";
    auto number = [](double d) {
        std::string text;
        JsonText::AppendDouble(text, d);
        return text;
    };
    const ETrafficModel eModel = q.model.eModel;
    std::string model;
    // JSON gets the name quoted and escaped; the CSV cell takes the name unquoted, as it stands.
    if (bJson) {
        JsonText::AppendString(model, TrafficNames::Model(eModel));
    } else {
        model = TrafficNames::Model(eModel);
    }
    std::string unknown;
    if (bJson) {
        JsonText::AppendString(unknown, ErlangNames::Unknown(q.eUnknown));
    } else {
        unknown = ErlangNames::Unknown(q.eUnknown);
    }
    // The order must match kColumns. Recall is filled only for extended Erlang B and users only
    // for Engset; for example, an Engset question with 50 sources writes 50 under users and null
    // or empty under recall.
    return {unknown,
            model,
            eModel == ETrafficModel::ExtendedErlangB ? number(q.model.dRecall) : none,
            eModel == ETrafficModel::Engset ? std::to_string(q.model.nSources) : none,
            number(a.dErlangs),
            std::to_string(a.nChannels),
            number(a.dGrade),
            number(a.dBlocking)};
}

// Paired by index with the array Cells returns, so both must list the same eight figures in the
// same order.
constexpr std::array<const char*, 8> kColumns = {"solved_for", "model",    "recall", "users",
                                                 "traffic",    "channels", "gos",    "blocking"};

} // namespace

namespace ErlangNames {

const char* Unknown(EErlangUnknown eUnknown) {
    return kUnknowns[static_cast<size_t>(eUnknown)];
}

// Linear search over the three names; on no match *pUnknown is left untouched and false comes
// back.
bool UnknownOf(std::string_view name, EErlangUnknown* pUnknown) {
    for (size_t i = 0; i < kUnknowns.size(); ++i) {
        if (name == kUnknowns[i]) {
            *pUnknown = static_cast<EErlangUnknown>(i);
            return true;
        }
    }
    return false;
}

} // namespace ErlangNames

void AppendErlangAnswer(std::string& out, EErlangFormat format, const CErlangQuestion& question,
                        const CErlangAnswer& answer) {
    const bool bJson = format == EErlangFormat::Json;
    const std::array<std::string, 8> cells = Cells(question, answer, bJson);
    // JSON is one object on one line: format and version first, then each column name with its
    // already formatted cell, ended by a newline.
    if (bJson) {
        out += "{\"format\": \"";
        out += kErlangFormatName;
        out += "\", \"version\": ";
        JsonText::AppendInt(out, kErlangFormatVersion);
        for (size_t i = 0; i < kColumns.size(); ++i) {
            out += ", \"";
            out += kColumns[i];
            out += "\": ";
            out += cells[i];
        }
        out += "}\n";
        return;
    }
    // CSV writes the header line and then the single row, each ended by CRLF, with no quoting.
    for (size_t i = 0; i < kColumns.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += kColumns[i];
    }
    out += "\r\n";
    for (size_t i = 0; i < cells.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += cells[i];
    }
    out += "\r\n";
}
