// The names Save dialogs suggest, from a customer's or site's name.
#include "ui/common/FileNameStem.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameStem, KeepsNoDoubledDotNorCharactersFileSystemsRefuse) {
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"Grupo Andes S.A.C.", "Grupo Andes S.A.C"},
        {"Año Nuevo E.I.R.L. ", "Año Nuevo E.I.R.L"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j"},
        {"line\nbreak\ttab\x7f", "line-break-tab-"},
        {" .hidden", "hidden"},
        {"...", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileNameStem(QString::fromUtf8(c.name)), QString::fromUtf8(c.stem)) << c.name;
    }
    // Cut to what a file name holds, never inside a character.
    const QString stem = FileNameStem(QString(200, QChar(u'ñ')) + QStringLiteral("."));
    EXPECT_LE(stem.toUtf8().size(), 150);
    EXPECT_EQ(stem, QString(75, QChar(u'ñ')));
    const QString emoji = FileNameStem(QString::fromUtf8("\xF0\x9F\x93\x9E").repeated(60));
    EXPECT_EQ(emoji, QString::fromUtf8("\xF0\x9F\x93\x9E").repeated(37));
}

} // namespace
