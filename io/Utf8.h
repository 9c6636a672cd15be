#pragma once

#include <cstddef>
#include <string_view>

// Whether s is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view s);
// The characters of well-formed UTF-8 text.
size_t Utf8Length(std::string_view s);
