#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The names of a JSON document that has parsed: where each field's value starts, by its
// dotted path ("request.traffic.gos"; an array's elements add "[]"), and the first name
// given twice in one object, which a JSON parser takes silently (the last one wins).
struct CJsonNames {
    std::unordered_map<std::string, int64_t> valueOffsets;
    std::string duplicate; // the dotted path of the name given twice; empty when none is
    int64_t nDuplicateOffset = 0;
};

// Stops at the first name given twice. json must be a document a parser took.
CJsonNames ScanJsonNames(std::string_view json);
