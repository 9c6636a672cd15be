/*
 * Checks the two ways SafeText makes untrusted text harmless. Escaped turns control, invalid and
 * line-separator bytes into backslash escapes. AppendCsvText writes one CSV cell: it quotes cells
 * with line breaks, commas or quotes, and puts an apostrophe before text that starts with a
 * formula sign, even after a leading tab or carriage return.
 */
#include "io/SafeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::string input;
    std::string escaped;
    std::string csv;
};

// In the CSV form a raw CR or LF is kept inside quotes, while other control bytes are escaped. An
// empty input gives an empty cell.
TEST(SafeText, NoDataStartsALineMovesTheCursorOrBecomesAFormula) {
    const Case cases[] = {
        {"Norte", "Norte", "Norte"},
        {"a\nb", "a\\nb", "\"a\nb\""},
        {"a\r\nb", "a\\r\\nb", "\"a\r\nb\""},
        {"x\x1b[2Jy", "x\\x1b[2Jy", "x\\x1b[2Jy"},
        {"tab\there", "tab\\there", "tab\\there"},
        {"del\x7f", "del\\x7f", "del\\x7f"},
        {"c1\xc2\x9b", "c1\\u009b", "c1\\u009b"},
        {"ls\xe2\x80\xa8", "ls\\u2028", "ls\\u2028"},
        {"bad\xff", "bad\\xff", "bad\\xff"},
        {"=HYPERLINK(1)", "=HYPERLINK(1)", "'=HYPERLINK(1)"},
        {"+1", "+1", "'+1"},
        {"-2", "-2", "'-2"},
        {"@SUM(A1)", "@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "\\t=1", "'\\t=1"},
        {"\r=1", "\\r=1", "\"'\r=1\""},
        {"a,b", "a,b", "\"a,b\""},
        {"say \"hi\"", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"Añó C:\\dir", "Añó C:\\dir", "Añó C:\\dir"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeText::Escaped(c.input), c.escaped) << c.input;
        std::string csv;
        SafeText::AppendCsvText(csv, c.input);
        EXPECT_EQ(csv, c.csv) << c.input;
    }
}

} // namespace
