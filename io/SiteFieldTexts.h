#pragma once

#include "io/LabelLanguage.h"

#include "io/BilingualText.h"
#include "model/SiteFields.h"

#include <QString>

#include <string>

// A site's fields in the program's two label languages, by their table's ids
// (model/SiteFields.h), for every layer that shows them.
struct CSiteFieldTexts {
    // The window's caption, with its access key where it has one.
    CBilingualText caption;
    // A line of the summary, the report and the text output ("Customer: %1"); empty for a
    // field said otherwise (the role, the breakout share).
    CBilingualText line;
};

const CSiteFieldTexts& SiteFieldTexts(ESiteField field);

// The field's line with its text, escaped to stay one line; empty where the text is.
QString SiteFieldLine(ESiteField field, const std::string& text, ELanguage language);
// The field's caption without the access key's mark and the colon: its name for screen
// readers.
QString SiteFieldName(ESiteField field, ELanguage language);

// The role's names as a problem lists them: "hub, branch", and "hub, branch or empty" where
// a CSV cell may be empty.
QString RoleValues(bool bEmptyToo, ELanguage language);
