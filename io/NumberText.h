#pragma once

#include <QString>

#include <string_view>

// A decimal number as the CSV readers take it (from_chars' syntax, the whole text): false
// for anything else and for a number too large to hold. One too small to hold (1e-400) reads
// as 0, as it would in any program that prints it back.
bool ReadDouble(std::string_view s, double* pOut);

// d (past dLimit) with the fewest significant digits, from 4, that still show it past the
// limit: 1.0002 for 1.0001666 against 1, never "1".
QString PastLimitText(double d, double dLimit);
