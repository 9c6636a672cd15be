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
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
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
