#pragma once

#include "io/BilingualText.h"

#include <QString>

// A text of the program in one label language, as Qt shows it: the one way every view turns
// a bilingual text into words.
inline QString Tr(const CBilingualText& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}
