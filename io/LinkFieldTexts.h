#pragma once

#include "io/LabelLanguage.h"

#include "io/BilingualText.h"
#include "model/LinkFields.h"

#include <string_view>

// A site's WAN link in the program's two label languages, by its table's ids
// (model/LinkFields.h), for every layer that shows it.
struct CLinkFieldTexts {
    // The window's caption with its access key (none clashes with the rest of its tab,
    // ui/sizing/LinkTabTexts), or for a field shown without one (the Opus bitrate) its name
    // for screen readers; empty for a field the window does not show.
    CBilingualText caption;
    // What its range allows, as a problem says it ("0–4"); empty for a field without one.
    CBilingualText allowed;
};

const CLinkFieldTexts& LinkFieldTexts(ELinkField field);

// Why a value does not go with the others, for a problem of kLinkConflicts.
const CBilingualText& LinkConflictText(ELinkProblem problem);

// A link problem's detail (a range or a conflict, given in English) in the label language;
// nullptr for any other text.
const char* LinkDetailIn(std::string_view english, ELanguage language);
