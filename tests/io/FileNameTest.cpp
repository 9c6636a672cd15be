#include "io/FileName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Any bytes come back as they were: UTF-8 as Qt reads it, every other byte kept; a message
// shows the kept bytes as "\xNN".
TEST(FileName, KeepsEveryByteAndShowsTheForeignOnesEscaped) {
    struct Case {
        QByteArray native;
        const char* shown;
    };
    const Case kCases[] = {
        {"calls.csv", "calls.csv"},
        {"caf\xc3\xa9.csv", "caf\xc3\xa9.csv"},      // é in UTF-8
        {"caf\xe9.csv", "caf\\xe9.csv"},             // é in Latin-1
        {"\xed\xa0\x80.csv", "\\xed\\xa0\\x80.csv"}, // an encoded surrogate
        {"a\xc3", "a\\xc3"},                         // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                  // an overlong "/"
        {"\xff\xfe\xf0\x9f\x98\x80", "\\xff\\xfe\xf0\x9f\x98\x80"},
    };
    for (const Case& c : kCases) {
        const QString name = FileName::FromNative(c.native);
        EXPECT_EQ(FileName::ToNative(name), c.native) << c.shown;
        EXPECT_EQ(FileName::Shown(name), QString::fromUtf8(c.shown));
        EXPECT_EQ(FileName::QtCanOpen(name), QFile::encodeName(name) == c.native) << c.shown;
    }
}

} // namespace
