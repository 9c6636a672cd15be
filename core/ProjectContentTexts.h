#pragma once

#include "io/BilingualText.h"

// The words of a project's page (the sizing window's project view, the report's first page)
// in both label languages (UTF-8; %1, %2 … are filled in). The hub's figures and the bill's
// licence lines are ProjectWords'.
namespace ProjectContentTexts {

using Text = CBilingualText;

extern const Text kTitle;
extern const CCountedText kOverviewHub; // %1 sites, %2 the hub's name, %3 branches
extern const CCountedText kOverview;    // %1 sites, independent (no hub)
extern const Text kBranchCount;         // %1 branches (joined into kOverviewHub)
extern const Text kOneBranch;

// The sites table.
extern const Text kSitesTitle;
// The columns, in the order the table shows them.
enum EProjectColumn : int {
    kSiteColumn,
    kRoleColumn,
    kUsersColumn,
    kChannelsColumn,
    kUplinkColumn,
    kModelColumn,
    kLicencesColumn,
    kLinkColumn,
    kFullestColumn,
    kColumnCount
};
extern const Text kHeaders[kColumnCount];
extern const Text kRoleHub;
extern const Text kRoleBranch; // %1 the share broken out at the hub
extern const Text kRoleAlone;  // a site of a project without a hub
extern const Text kChosenMark; // %1 model: the user's choice
extern const Text kNoModel;    // %1 the nearest model
extern const Text kNoLicence;
extern const Text kNoLicenceNotCarried; // a site no model carries is sold no licence
extern const CCountedText kUsersPhones; // %1 users, %2 IP phones, %3 analog phones
extern const Text kPhones;              // %1 IP phones, %2 analog phones
extern const Text kChannels;            // %1 trunk, %2 WAN
extern const Text kBeyondRange;         // calls beyond the loss model's range
extern const Text kUplink;              // %1 kbit/s, %2 codec
extern const Text kMemory;              // %1 MB of external memory
extern const Text kNoLink;
extern const Text kLinkNotJudged;

// The totals.
extern const Text kTotalsTitle;
extern const CCountedText kModelSites; // %1 model, %2 sites

// The hub.
extern const Text kHubTitle; // %1 the hub's name
extern const Text kHubLink;  // %1 the link's verdict (io/LinkText)
extern const Text kHubNoLink;
extern const Text kHubLinkNotJudged;

extern const Text kContinued; // the sites table's heading on the pages after its first

} // namespace ProjectContentTexts
