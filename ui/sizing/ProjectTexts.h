#pragma once

#include "io/BilingualText.h"

#include <array>

// The project's texts in the form's two languages (UTF-8). "&" marks an access key; %1, %2
// ... are filled in.
namespace ProjectTexts {

using Text = CBilingualText;

extern const Text kSite;
extern const Text kSitesName;
extern const Text kSiteItem; // %1 number, %2 name, %3 role, %4 model, %5 link
extern const Text kItemHub;
extern const Text kItemBranch; // %1 the breakout share
extern const Text kAdd;
extern const Text kDuplicate;
extern const Text kRemove;
extern const Text kUp;
extern const Text kDown;
extern const Text kUpName;
extern const Text kDownName;
extern const Text kHubTip;
extern const Text kBreakoutTip;
extern const Text kTab;
extern const Text kTabHint;
extern const Text kTableName;
extern const Text kTotalsName;
extern const Text kShow;
extern const Text kXlsx;
extern const Text kXlsxTitle;
extern const Text kXlsxFilter;
extern const Text kXlsxWritten;    // %1 path
extern const Text kXlsxNotWritten; // %1 path, %2 why
extern const Text kIndependent;
extern const Text kXlsxWriting; // the progress of a long spreadsheet
extern const Text kXlsxStopped; // %1 the file, left as it was

} // namespace ProjectTexts
