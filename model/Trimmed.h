#pragma once

#include <string_view>

// A cell or value without the spaces and tabs around it, as every reader of typed text takes
// it (no other white space: a line break inside a quoted cell is the user's).
constexpr std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}
