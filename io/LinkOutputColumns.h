#pragma once

#include "io/LabelLanguage.h"
#include "io/LinkText.h"
#include "model/SiteLink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the fit output says of a site's link beyond its fields, a column each: the one name
// the JSON member has (the CSV column is "link_" and the name), where the CSV row places it
// and how its value comes from the verdict. The JSON object, the CSV header, its rows and the
// empty row of a site without a link all go through this table (io/LinkOutput).

// What a value is read from: the link and today's verdict, and the verdict with the margin
// where a margin applies.
struct CLinkOutputSource {
    const CSiteLink& link;
    const CLinkVerdict& verdict;
    const CLinkVerdict* pWithMargin;
};

// The kinds of value. None: a figure that does not exist (JSON null, an empty cell).
struct CKbpsValue { // to a thousandth of a kbit/s
    double d;
};
struct CStreamRowsValue { // what the need is made of: a JSON array, no CSV cell
    const std::vector<CLinkStreamRow>* pRows;
};
struct CStreamsThatFitValue { // a JSON array, one CSV cell
    const std::vector<CStreamThatFits>* pStreams;
};
struct CWithMarginValue { // the kAgainWithMargin columns of the margin's verdict: a JSON object
    const CLinkVerdict* pVerdict;
};
using CLinkOutputValue = std::variant<std::monostate, bool, int64_t, CKbpsValue, std::string,
                                      CStreamRowsValue, CStreamsThatFitValue, CWithMarginValue>;

enum ELinkOutputPlace : uint8_t {
    kAgainWithMargin = 1 << 0, // in the JSON's "with_margin" object too, of its verdict
    kOnlyWithMargin = 1 << 1,  // no JSON member without a margin (an empty CSV cell)
};

struct CLinkOutputColumn {
    const char* name;
    CLinkOutputValue (*value)(const CLinkOutputSource& from);
    int8_t nCsvColumn = -1; // its place among the CSV row's link cells (-1: JSON only)
    uint8_t places = 0;
};

inline constexpr const char* kLinkCsvPrefix = "link_";

// In the JSON object's order, after the link's fields.
// clang-format off
inline constexpr std::array<CLinkOutputColumn, 23> kLinkOutputColumns = {{
    {"bytes_per_packet", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return int64_t{f.verdict.call.bytes.Total()}; }},
    {"per_call_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.call.dPeakKbps}; }, 2},
    {"per_call_average_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.call.dAverageKbps}; }},
    {"fax_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.fax.dPeakKbps}; }},
    {"calls_on_link", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return int64_t{f.verdict.nCalls}; }, 3},
    {"fax_sessions", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return int64_t{f.verdict.nFaxSessions}; }},
    {"total_kbps_up", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.up.dNeededKbps}; }, 5, kAgainWithMargin},
    {"total_kbps_down", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.down.dNeededKbps}; }, 6},
    {"average_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.up.dAverageKbps}; }},
    {"allowed_kbps_up", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.up.dAllowedKbps}; }},
    {"allowed_kbps_down", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.down.dAllowedKbps}; }},
    {"calls_link_carries", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return int64_t{f.verdict.nCallsLinkCarries}; }, 4},
    {"fits", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return f.verdict.bFits; }, 0},
    {"short_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CKbpsValue{f.verdict.dShortfallKbps}; }, 7, kAgainWithMargin},
    {"streams", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CStreamRowsValue{&f.verdict.rows}; }},
    // No speed carries it (a voice share of 0): a figure that does not exist.
    {"needed_uplink_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         if (f.verdict.dNeededUpKbps < 0.0) { return {}; }
         return CKbpsValue{f.verdict.dNeededUpKbps}; }, 9, kAgainWithMargin},
    {"needed_downlink_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         if (f.verdict.dNeededDownKbps < 0.0) { return {}; }
         return CKbpsValue{f.verdict.dNeededDownKbps}; }, 10, kAgainWithMargin},
    {"common_uplink_kbps", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         if (f.verdict.nCommonKbps <= 0) { return {}; }
         return int64_t{f.verdict.nCommonKbps}; }, 11, kAgainWithMargin},
    {"streams_that_fit", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return CStreamsThatFitValue{&f.verdict.streamsThatFit}; }, 12, kAgainWithMargin},
    {"fits_with_margin", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         if (f.pWithMargin == nullptr) { return {}; }
         return f.pWithMargin->bFits; }, 1, kOnlyWithMargin},
    {"with_margin", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         if (f.pWithMargin == nullptr) { return {}; }
         return CWithMarginValue{f.pWithMargin}; }, -1, kOnlyWithMargin},
    {"counts", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return LinkCountsText(f.link.stack, f.verdict.call, Labels::kEnglish); }, 8},
    {"verdict", [](const CLinkOutputSource& f) -> CLinkOutputValue {
         return LinkVerdictText(f.verdict, Labels::kEnglish); }},
}};
// clang-format on

constexpr size_t LinkCsvColumnCount() {
    size_t n = 0;
    for (const CLinkOutputColumn& column : kLinkOutputColumns) {
        n += column.nCsvColumn >= 0 ? 1 : 0;
    }
    return n;
}

// The columns of the CSV row, in its order, as indices into kLinkOutputColumns (indices, not
// pointers: a sanitizer build cannot compare pointers into the table in a constant).
inline constexpr std::array<size_t, LinkCsvColumnCount()> kLinkCsvColumnIndices = [] {
    std::array<size_t, LinkCsvColumnCount()> columns{};
    columns.fill(kLinkOutputColumns.size());
    for (size_t i = 0; i < kLinkOutputColumns.size(); ++i) {
        if (kLinkOutputColumns[i].nCsvColumn >= 0) {
            columns[static_cast<size_t>(kLinkOutputColumns[i].nCsvColumn)] = i;
        }
    }
    return columns;
}();

constexpr bool LinkCsvPlacesEachOnce() {
    for (const size_t i : kLinkCsvColumnIndices) {
        if (i >= kLinkOutputColumns.size()) {
            return false;
        }
    }
    return true;
}
static_assert(LinkCsvPlacesEachOnce(), "CSV places 0, 1, 2 ... each held by one column");

// The CSV header's link names, each with its leading comma, as one constant.
constexpr size_t LinkCsvHeaderLength() {
    size_t n = 0;
    for (const size_t i : kLinkCsvColumnIndices) {
        n += 1 + std::string_view(kLinkCsvPrefix).size() +
             std::string_view(kLinkOutputColumns[i].name).size();
    }
    return n;
}

inline constexpr std::array<char, LinkCsvHeaderLength() + 1> kLinkCsvHeaderChars = [] {
    std::array<char, LinkCsvHeaderLength() + 1> chars{};
    size_t n = 0;
    for (const size_t i : kLinkCsvColumnIndices) {
        chars[n++] = ',';
        for (const char c : std::string_view(kLinkCsvPrefix)) {
            chars[n++] = c;
        }
        for (const char c : std::string_view(kLinkOutputColumns[i].name)) {
            chars[n++] = c;
        }
    }
    chars[n] = '\0';
    return chars;
}();
