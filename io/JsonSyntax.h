#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <utility>

// What Qt's JSON parser takes though JSON refuses it, or names by what it met later, found
// before it is asked: a control character inside a text (JSON requires it escaped), and a
// comma before "}" or "]".
struct CJsonSyntaxProblem {
    int64_t nOffset = 0; // of the character
    const char* detail = "";
};
std::optional<CJsonSyntaxProblem> JsonSyntaxProblem(const QByteArray& bytes);

// Numbers too small to hold even as subnormals (1e-400), which Qt's parser calls malformed,
// written as 0 in place: padded with spaces, so that every offset after them stays. A
// subnormal (1e-320) stays, read as what it is.
void ZeroTinyNumbers(QByteArray* pBytes);

// 1-based line and column of a byte offset ("\n", "\r\n" and a lone "\r" each end a line;
// a column counts characters, not bytes).
std::pair<int64_t, int64_t> LineAndColumn(const QByteArray& bytes, int64_t nOffset);
