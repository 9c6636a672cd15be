#include "io/JsonText.h"

#include <charconv>
#include <cmath>

namespace JsonText {

void AppendString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t nPlain = 0; // start of the run of bytes copied as they are
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c != 0x7F && c != 0xC2 && c != 0xE2) {
            continue;
        }
        // DEL, the C1 controls (C2 80..9F) and U+2028/2029 (E2 80 A8/A9) are valid JSON
        // as they are, but not in a terminal or a JavaScript string: written as \uXXXX.
        const auto next = [&](size_t k) {
            return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
        };
        uint32_t nCode = 0;
        size_t nLength = 0;
        if (c == 0x7F) {
            nCode = c, nLength = 1;
        } else if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            nCode = next(1), nLength = 2;
        } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            nCode = 0x2000u + 0x28u + (next(2) - 0xA8u), nLength = 3;
        }
        if (nLength > 0) {
            out.append(s.substr(nPlain, i - nPlain));
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += kHex[(nCode >> shift) & 0xF];
            }
            i += nLength - 1;
            nPlain = i + 1;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue; // another character starting with C2 or E2
        }
        out.append(s.substr(nPlain, i - nPlain));
        nPlain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out.append(s.substr(nPlain));
    out += '"';
}

void AppendInt(std::string& out, int64_t n) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, result.ptr);
}

void AppendDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null"; // JSON has no infinities; callers check their figures first
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, result.ptr);
}

void AppendTenths(std::string& out, int64_t nTenths) {
    if (nTenths < 0) {
        out += '-';
        nTenths = -nTenths;
    }
    AppendInt(out, nTenths / 10);
    out += '.';
    out += static_cast<char>('0' + nTenths % 10);
}

} // namespace JsonText
