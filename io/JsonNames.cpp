#include "io/JsonNames.h"

#include <unordered_set>
#include <vector>

namespace {

// bExpectName is set on opening an object and after each comma in it, and cleared once a name is
// read, so a string then is a name and any other string is a value.
struct CFrame {
    bool bObject = false;
    std::string path;
    std::unordered_set<std::string> names;
    bool bExpectName = false;
};

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A byte that is not a hex digit counts as 0, and a text ending early gives only the digits there;
// "00e9" gives 0xE9.
uint32_t Hex4(std::string_view s, size_t i) {
    uint32_t v = 0;
    for (size_t k = i; k < i + 4 && k < s.size(); ++k) {
        const char c = s[k];
        v = v * 16 + static_cast<uint32_t>(c >= '0' && c <= '9'   ? c - '0'
                                           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                  : 0);
    }
    return v;
}

// The string starting at the quote s[i], decoded (names compare by what they say: "a" and
// "\u0061" are one name); i ends past the closing quote.
std::string ReadString(std::string_view s, size_t& i) {
    std::string out;
    ++i;
    while (i < s.size() && s[i] != '"') {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i++];
            continue;
        }
        const char c = s[i + 1];
        i += 2;
        switch (c) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            uint32_t code = Hex4(s, i);
            i += 4;
            // A high surrogate followed by an escaped low one joins into one code point: D83D then
            // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (code >= 0xD800 && code <= 0xDBFF && i + 6 <= s.size() && s[i] == '\\' &&
                s[i + 1] == 'u') {
                const uint32_t low = Hex4(s, i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            AppendUtf8(out, code);
            break;
        }
        // Any other escaped character, such as a quote, backslash or slash, stands for itself.
        default:
            out += c;
        }
    }
    ++i;
    return out;
}

} // namespace

CJsonNames ScanJsonNames(std::string_view json) {
    CJsonNames result;
    std::vector<CFrame> stack;
    std::string pending; // the path of the value that comes next
    // Inside an object the value belongs to the last name read (pending) and its offset is
    // recorded; emplace keeps the first, so in an array of objects "a[].b" holds the first
    // element's offset. Array elements record nothing, but nested containers add "[]" to the path.
    auto valueStarts = [&](size_t i) {
        if (!stack.empty() && stack.back().bObject) {
            result.valueOffsets.emplace(pending, static_cast<int64_t>(i));
            return pending;
        }
        return stack.empty() ? std::string() : stack.back().path + "[]";
    };
    size_t i = 0;
    while (i < json.size()) {
        const char c = json[i];
        switch (c) {
        case '{':
        case '[': {
            CFrame frame;
            frame.path = valueStarts(i);
            frame.bObject = c == '{';
            frame.bExpectName = frame.bObject;
            stack.push_back(std::move(frame));
            ++i;
            break;
        }
        case '}':
        case ']':
            if (!stack.empty()) {
                stack.pop_back();
            }
            ++i;
            break;
        case ',':
            if (!stack.empty() && stack.back().bObject) {
                stack.back().bExpectName = true;
            }
            ++i;
            break;
        case '"': {
            if (!stack.empty() && stack.back().bExpectName) {
                const size_t nStart = i;
                CFrame& frame = stack.back();
                std::string name = ReadString(json, i);
                // In {"request":{"traffic":{"gos":1}}} the name gos gets the path
                // "request.traffic.gos".
                pending = frame.path.empty() ? name : frame.path + '.' + name;
                frame.bExpectName = false;
                // A name repeated in one frame ends the scan with the offset of its opening quote;
                // names of sibling objects live in separate frames and never clash.
                if (!frame.names.insert(std::move(name)).second) {
                    result.duplicate = pending;
                    result.nDuplicateOffset = static_cast<int64_t>(nStart);
                    return result;
                }
                break;
            }
            valueStarts(i);
            ReadString(json, i);
            break;
        }
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case ':':
            ++i;
            break;
        default:
            // A number or a literal.
            valueStarts(i);
            while (i < json.size() && json[i] != ',' && json[i] != '}' && json[i] != ']' &&
                   json[i] != ' ' && json[i] != '\t' && json[i] != '\r' && json[i] != '\n') {
                ++i;
            }
        }
    }
    return result;
}
