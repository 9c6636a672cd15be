#pragma once

#include "io/LabelLanguage.h"

// A text of the program in its two label languages (UTF-8).
struct CBilingualText {
    const char* english;
    const char* spanish;
    const char* In(int language) const { return language == Labels::kSpanish ? spanish : english; }
};
