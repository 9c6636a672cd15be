/*
 * Checks raw JSON bytes before Qt's parser sees them. JsonSyntaxProblem finds the first control
 * character inside a text or comma before a closing bracket, ZeroTinyNumbers rewrites numbers that
 * underflow to 0 in place, and LineAndColumn turns an offset into a position. The first two share
 * Walk, which separates quoted texts from the bytes outside, so commas and digits inside texts are
 * never looked at.
 */
#include "io/JsonSyntax.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool InNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Calls onText for each text's span (quotes included) and onOther for each byte outside.
template <typename Text, typename Other>
void Walk(const QByteArray& bytes, Text onText, Other onOther) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '"') {
            if (!onOther(i)) {
                return;
            }
            continue;
        }
        const qsizetype nStart = i;
        // A backslash skips the byte after it, so an escaped quote does not end the text; an
        // unterminated text runs to the end of the bytes.
        for (++i; i < bytes.size() && bytes[i] != '"'; ++i) {
            i += bytes[i] == '\\' ? 1 : 0;
        }
        if (!onText(nStart, std::min(i + 1, bytes.size()))) {
            return;
        }
    }
}

} // namespace

std::optional<CJsonSyntaxProblem> JsonSyntaxProblem(const QByteArray& bytes) {
    std::optional<CJsonSyntaxProblem> found;
    Walk(
        bytes,
        [&](qsizetype nFrom, qsizetype nTo) {
            for (qsizetype k = nFrom + 1; k < nTo; ++k) {
                if (static_cast<unsigned char>(bytes[k]) < 0x20) {
                    found = CJsonSyntaxProblem{k, "a control character inside a text (JSON "
                                                  "writes it as \\n, \\t or \\u00XX)"};
                    return false;
                }
            }
            return true;
        },
        [&](qsizetype i) {
            if (bytes[i] != ',') {
                return true;
            }
            // Blanks after the comma are skipped, so a comma with "]" on the next line is found
            // too, at the comma's offset.
            qsizetype k = i + 1;
            while (k < bytes.size() && IsBlank(bytes[k])) {
                ++k;
            }
            if (k < bytes.size() && (bytes[k] == '}' || bytes[k] == ']')) {
                found = CJsonSyntaxProblem{i, bytes[k] == '}' ? "a comma before \"}\""
                                                              : "a comma before \"]\""};
                return false;
            }
            return true;
        });
    return found;
}

void ZeroTinyNumbers(QByteArray* pBytes) {
    QByteArray& bytes = *pBytes;
    Walk(
        bytes, [](qsizetype, qsizetype) { return true; },
        [&](qsizetype i) {
            const bool bStart = (bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == '-';
            // Only a number's first byte starts a check: the 4 of 1e-400 follows '-' and is
            // skipped.
            if (!bStart || (i > 0 && InNumber(bytes[i - 1]))) {
                return true;
            }
            qsizetype k = i;
            while (k < bytes.size() && InNumber(bytes[k])) {
                ++k;
            }
            const std::string token(bytes.constData() + i, static_cast<size_t>(k - i));
            char* pEnd = nullptr;
            errno = 0;
            const double d = std::strtod(token.c_str(), &pEnd);
            // Only what underflows to 0: Qt reads a subnormal (1e-320) as the number it is.
            if (errno == ERANGE && pEnd == token.c_str() + token.size() && d == 0.0) {
                bytes[i] = '0';
                for (qsizetype j = i + 1; j < k; ++j) {
                    bytes[j] = ' ';
                }
            }
            return true;
        });
}

std::pair<int64_t, int64_t> LineAndColumn(const QByteArray& bytes, int64_t nOffset) {
    int64_t nLine = 1, nColumn = 1;
    for (qsizetype i = 0; i < nOffset && i < bytes.size(); ++i) {
        // A "\r" ends a line only when no "\n" follows, so "\r\n" counts once.
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++nLine;
            nColumn = 1;
        } else if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            ++nColumn;
        }
    }
    return {nLine, nColumn};
}
