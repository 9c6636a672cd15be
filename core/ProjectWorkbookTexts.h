#pragma once

#include "io/BilingualText.h"

// The texts of the project's spreadsheet, in the two label languages (UTF-8). The
// requirement's columns are named as the summary names its figures (core/SummaryTexts).
namespace ProjectWorkbookTexts {

using Text = CBilingualText;

// The sheets' names, which the totals' formulas name too.
extern const Text kSitesSheet;
extern const Text kTotalsSheet;

// The sites' sheet: its columns' headings beside the requirement's, and the roles.
extern const Text kSite;
extern const Text kRole;
extern const Text kHub;
extern const Text kBranch;
extern const Text kModel;
extern const Text kCarried;
extern const Text kNearest;
extern const Text kIpPhoneLicence;
extern const Text kG729Licence;
extern const Text kRecordingLicence;
extern const Text kExternalMemory;
extern const Text kFullestBudget;
extern const Text kFullestBudgetName;
extern const Text kLinkCalls;
extern const Text kPerCallKbps;
extern const Text kNeededUpKbps;
extern const Text kNeededDownKbps;
extern const Text kAllowedUpKbps;
extern const Text kLinkFits;
extern const Text kShortKbps;

// The totals' sheet: its headings and rows.
extern const Text kTotal;
extern const Text kOf;
extern const Text kCount;
extern const Text kSites;
extern const Text kSitesPerModel;
extern const Text kIpPhoneLicences;
extern const Text kG729Licences;
extern const Text kRecordingLicences;
extern const Text kExternalMemories;
extern const Text kNotCarried;
extern const Text kLinks;
extern const Text kLinksMissing;

// The alternatives' sheet (core/CompareSheet.h): its name, and the row below the prices that
// says how many items a total leaves out.
extern const Text kCompareSheet;
extern const Text kWithoutPrice;

// Commit's reason where no site was added.
extern const Text kNoSite;

} // namespace ProjectWorkbookTexts
