#pragma once

#include <cstdint>
#include <variant>

// One field of a record as files name it: its member and, for a number, the range a reader
// takes. Tables of these drive a record's reading and writing.
template <typename Record> struct CRecordField {
    const char* name;
    std::variant<int32_t Record::*, int64_t Record::*, double Record::*, bool Record::*> member;
    // A number's range, both ends included.
    double dMin = 0.0;
    double dMax = 0.0;
    // A number must be whole; otherwise any number in range is taken (a whole member keeps
    // its whole part).
    bool bWhole = true;
};
