#pragma once

#include <QStringView>

#include <cstdint>
#include <string_view>

// How much a sizing may hold, counted one way everywhere: where the user types (the sizing
// window), where a sizing file or a CSV row is read and, as a last guard, where a sizing file
// is written. A text's length is its characters (Unicode code points), so an emoji counts
// one, as a person counts it.
inline constexpr int32_t kSiteMaxChars = 200;
inline constexpr int32_t kNotesMaxChars = 100000;
// Checked before parsing. The largest sizing the limits allow is about 600 KB: notes and
// site of control characters, which JSON writes as six bytes each (\u0001), plus a few KB of
// fields; any other character takes at most four bytes.
inline constexpr int64_t kSizingFileMaxBytes = 1 << 20;
inline constexpr int64_t kSizingFileFixedBytes = 16 * 1024; // every field but the two texts
static_assert(kSizingFileMaxBytes >=
                  int64_t{6} * (kSiteMaxChars + kNotesMaxChars) + kSizingFileFixedBytes,
              "the largest sizing the text limits allow must fit in a sizing file");

// The characters of a text: a pair of UTF-16 surrogates counts one.
int64_t CharCount(QStringView text);
// The characters of well-formed UTF-8 text.
int64_t CharCount(std::string_view utf8);
