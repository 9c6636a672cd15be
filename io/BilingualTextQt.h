#pragma once

#include "io/LabelLanguage.h"

#include "io/BilingualText.h"

#include <QString>

// A text of the program in one label language, as Qt shows it: the one way every view turns
// a bilingual text into words.
inline QString Tr(const CBilingualText& text, ELanguage language) {
    return QString::fromUtf8(text.In(language));
}
