/*
 * An ASCII byte stands alone; any other byte must be a lead byte that fixes how many continuation
 * bytes follow and the range the first of them may take.
 */
#include "io/Utf8.h"

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t nMore = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            nMore = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            nMore = 2;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            nMore = 3;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The remainder counts the lead byte itself: in 3 bytes, a three-byte lead at i = 1 leaves
        // 2 <= 2 and fails.
        if (s.size() - i <= nMore) {
            return false;
        }
        for (size_t k = 1; k <= nMore; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? (b < lo || b > hi) : (b & 0xC0) != 0x80) {
                return false;
            }
        }
        i += nMore + 1;
    }
    return true;
}
