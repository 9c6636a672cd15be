/*
 * Turns text into escaped UTF-8 for line-based output, and into single CSV cells. Every path runs
 * through AppendWithEscapes, which walks the input one well-formed UTF-8 sequence at a time via
 * SequenceAt. It writes control characters and each invalid byte as visible escapes. AppendCsvText
 * adds a leading-quote guard and RFC 4180 quoting around that escaped text.
 */
#include "io/SafeText.h"

#include <cstdint>

namespace {

// Writes exactly `digits` hex digits, most significant first: 0x1b with 2 digits gives "1b", and
// 0x2028 with 4 gives "2028". Bits above that width are dropped.
void AppendHex(std::string& out, const char* prefix, uint32_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kHex[(value >> shift) & 0xF];
    }
}

// The length of the well-formed UTF-8 sequence at s[i] and its code point; 0 when the bytes
// there are not one.
size_t SequenceAt(std::string_view s, size_t i, uint32_t* pCode) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    size_t n = 0;
    uint32_t code = 0;
    uint32_t minimum = 0;
    if (b0 < 0x80) {
        *pCode = b0;
        return 1;
    }
    // Lead bytes 0xC0, 0xC1 and those above 0xF4 are refused outright, since they can only begin
    // overlong or out-of-range sequences.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, code = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, code = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, code = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) {
        return 0;
    }
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800, and is refused.
    // Surrogates and values above U+10FFFF are refused as well.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    *pCode = code;
    return n;
}

// Appends s with controls escaped; keep lists the C0 controls that pass as they are.
void AppendWithEscapes(std::string& out, std::string_view s, std::string_view keep) {
    for (size_t i = 0; i < s.size();) {
        uint32_t code = 0;
        const size_t n = SequenceAt(s, i, &code);
        // An invalid byte is escaped on its own and the scan moves one byte on, so the bytes after
        // it are judged afresh.
        if (n == 0) {
            AppendHex(out, "\\x", static_cast<unsigned char>(s[i]), 2);
            ++i;
            continue;
        }
        // Kept controls are tested first, so with a keep of "\n\r" a line break passes raw rather
        // than as "\n".
        if (code < 0x20 && keep.find(static_cast<char>(code)) != std::string_view::npos) {
            out += static_cast<char>(code);
        } else if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            AppendHex(out, "\\x", code, 2);
        } else if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
            AppendHex(out, "\\u", code, 4);
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
}

} // namespace

namespace SafeText {

std::string Escaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendEscaped(out, utf8);
    return out;
}

void AppendEscaped(std::string& out, std::string_view utf8) {
    AppendWithEscapes(out, utf8, {});
}

void AppendCsvText(std::string& out, std::string_view utf8, char separator) {
    std::string cell;
    cell.reserve(utf8.size() + 1);
    // The guard quote is added before escaping, so it is part of the cell when the quoting test
    // runs.
    if (!utf8.empty()) {
        const char first = utf8.front();
        if (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
            first == '\r') {
            cell += '\'';
        }
    }
    // Line breaks stay inside the quotes as RFC 4180 allows.
    AppendWithEscapes(cell, utf8, std::string_view("\n\r", 2));
    // Quoting is judged on the escaped cell, in which kept line breaks are the only raw controls
    // left.
    bool bQuote = !cell.empty() && (cell.front() == ' ' || cell.back() == ' ');
    for (char c : cell) {
        bQuote = bQuote || c == separator || c == '"' || c == '\n' || c == '\r';
    }
    if (!bQuote) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

} // namespace SafeText
