#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writing JSON text by hand, for output whose field order is part of the format (and which
// QJsonObject would sort) and for output too large to build as a document first.
namespace JsonText {

// s as a JSON string, quotes included; s is UTF-8 and copied byte for byte except the
// characters JSON requires escaped and those that would act in a terminal or end a line in
// JavaScript (DEL, the C1 controls, U+2028 and U+2029), written as \uXXXX.
void AppendString(std::string& out, std::string_view s);
void AppendInt(std::string& out, int64_t n);
// The shortest text that reads back as exactly d (d finite).
void AppendDouble(std::string& out, double d);
// n / 10 with one decimal ("12.2", "12.0"), exact for any integer.
void AppendTenths(std::string& out, int64_t nTenths);

} // namespace JsonText
