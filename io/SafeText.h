#pragma once

#include <string>
#include <string_view>

// Text that came from a user's data (a site name, a file name, a field name) on its way into
// output that a person or a program reads line by line. Nothing in it may start a new line,
// move a terminal's cursor or become a spreadsheet formula.
namespace SafeText {

// Control characters as visible escapes: "\n", "\r", "\t", "\x1b" for the other C0 controls
// and DEL, "\u009b" for the C1 controls and "\u2028"/"\u2029" for the Unicode line and
// paragraph separators. Everything else, backslashes included, stays as it is. Bytes that
// are not well-formed UTF-8 are written as "\xNN" too.
std::string Escaped(std::string_view utf8);
void AppendEscaped(std::string& out, std::string_view utf8);

// One CSV cell of text (RFC 4180): quoted when it holds a comma, a quote, a line break or
// edge spaces; line breaks stay (inside the quotes), other controls are escaped as above; a
// cell that starts with '=', '+', '-', '@', a tab or a carriage return gets a leading "'" so
// that no spreadsheet reads it as a formula. Numbers are not text cells and stay as written.
void AppendCsvText(std::string& out, std::string_view utf8, char separator = ',');

} // namespace SafeText
