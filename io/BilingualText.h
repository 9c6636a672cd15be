#pragma once

#include "io/LabelLanguage.h"

// A text of the program in its two label languages (UTF-8).
struct CBilingualText {
    const char* english;
    const char* spanish;
    const char* In(ELanguage language) const {
        return language == Labels::kSpanish ? spanish : english;
    }
};

// A count's words in both label languages: the singular for exactly 1, the plural for any
// other count (0 and 2 alike); %1 the number where the words hold it.
struct CCountedText {
    CBilingualText one;
    CBilingualText many;
    const CBilingualText& For(long long n) const { return n == 1 ? one : many; }
};
