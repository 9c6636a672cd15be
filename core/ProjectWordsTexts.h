#pragma once

#include "io/BilingualText.h"

// The words of a project (its hub's pooled figures and its bill of materials) in both label
// languages (UTF-8; %1, %2 … are filled in).
namespace ProjectWordsTexts {

using Text = CBilingualText;

// %1 own Erlangs, %2 breakout Erlangs, %3 calls, %4 grade, %5 model with reason
extern const Text kHubTrunkDerived;
// %1 own typed calls, %2 breakout Erlangs, %3 calls, %4 grade, %5 model with reason
extern const Text kHubTrunkTyped;
extern const CCountedText kBreakoutTypedCalls; // %1 calls the branches typed, broken out
extern const Text kHubTrunkBeyond;             // the trunk's pooled traffic beyond the model
// %1 branches' WAN Erlangs, %2 calls pooled, %3 the calls each branch needs on its own,
// %4 grade, %5 model with reason
extern const Text kHubUplink;
extern const CCountedText kUplinkTypedCalls; // %1 calls the branches typed
extern const Text kHubUplinkBeyond;          // the uplink's pooled traffic beyond the model
// %1 kbit/s: the largest stream, on the hub's link layer; conservative
extern const Text kUplinkPerCall;
extern const Text kUplinkHubStream; // the branches send no stream of their own: the hub's

extern const Text kRoleHub;    // the hub of its project
extern const Text kRoleBranch; // %1 the share of its WAN traffic broken out at the hub

extern const Text kBill;                         // heading
extern const CCountedText kBillIpPhoneLicence;   // %1 phones, %2 sites
extern const CCountedText kBillG729Licence;      // %1 channels, %2 sites
extern const CCountedText kBillRecordingLicence; // %1 sessions, %2 sites
extern const CCountedText kBillMemory;           // %1 MB, %2 sites
extern const Text kBillNoLicence;                // no licence at all
extern const Text kBillNotCarried;               // %1 the sites with their nearest
extern const Text kBillNearest;                  // %1 site, %2 nearest model
extern const Text kBillLinksMissing;             // %1 the sites with their shortfall
extern const Text kBillShortBy;                  // %1 site, %2 kbit/s
extern const Text kBillAllCarried;               // every site carried, every link fits
extern const Text kListSeparator;

} // namespace ProjectWordsTexts
