#pragma once

#include "model/SiteFields.h"

#include <QStringView>

#include <cstdint>
#include <string_view>

// How much a sizing may hold, counted one way everywhere: where the user types (the sizing
// window), where a sizing file or a CSV row is read and, as a last guard, where a sizing file
// is written. A text's length is its characters (Unicode code points), so an emoji counts
// one, as a person counts it. A site's texts (kSiteMaxChars, kNotesMaxChars) are limited by
// their table (model/SiteFields.h).
// The call records' route rules and column names a sizing keeps, and the replay rows of
// each route (N = 1 .. 1,000 channels).
inline constexpr int32_t kRecordsRulesMax = 100;
inline constexpr int32_t kRecordsColumnsMax = 24;
inline constexpr int64_t kRecordsRowBytes = 64;
inline constexpr int64_t kRecordsTraceRows = 2 * 1000;
// Checked before parsing. The largest sizing the limits allow is about 1.1 MB: the site's
// texts, rules and column names of control characters, which JSON writes as six bytes each
// (\u0001), the replay rows, plus a few KB of fields; any other character takes at most four
// bytes.
inline constexpr int64_t kSizingFileMaxBytes = 2 << 20;
inline constexpr int64_t kSizingFileFixedBytes = 16 * 1024; // every field but the texts
constexpr int64_t SiteTextsMaxChars() {
    int64_t n = 0;
    for (const CSiteField& f : kSiteFields) {
        n += f.nMaxChars;
    }
    return n;
}
static_assert(kSizingFileMaxBytes >=
                  int64_t{6} * (SiteTextsMaxChars() +
                                kSiteMaxChars * (3 * kRecordsRulesMax + 2 * kRecordsColumnsMax)) +
                      kRecordsRowBytes * kRecordsTraceRows + kSizingFileFixedBytes,
              "the largest sizing the limits allow must fit in a sizing file");

// The characters of a text: a pair of UTF-16 surrogates counts one.
int64_t CharCount(QStringView text);
// The characters of well-formed UTF-8 text.
int64_t CharCount(std::string_view utf8);
