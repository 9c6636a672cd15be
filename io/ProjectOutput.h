#pragma once

#include "io/SiteInput.h"
#include "model/BillOfMaterials.h"
#include "model/HubPool.h"

#include <optional>
#include <string>

// A project in the fit output for scripts. JSON: after "sites",
//   "project": {"hub": name,
//               "hub_trunk": {"erlangs" (own plus breakout), "breakout_erlangs", "calls"},
//               "hub_link": {"erlangs" (the branches' WAN Erlangs pooled), "calls",
//                            "separate_calls" (each branch's own, summed), "per_call_kbps",
//                            "total_kbps_up", "total_kbps_down", "allowed_kbps_up", "fits",
//                            "streams": [{"carries", "calls", "per_call_kbps", "kbps"}]: the
//                            rows the totals are the sum of (io/LinkOutput.h)},
//               "bill_of_materials": {"models": {name: sites}, "ip_phone_licences":
//                   {phones: sites}, "g729_licences": {channels: sites}, "recording_licences":
//                   {sessions: sites}, "sites_not_carried": [{"site", "nearest"}],
//                   "links_missing": [{"site", "short_kbps"}]}}
// A figure beyond the loss model's range is null; the link's figures are null where the hub
// has no link. A project of no hub (one of a project file's alternatives) has "hub",
// "hub_trunk" and "hub_link" null. CSV: the rows of a project's sites end with role and
// breakout_share.

struct CProjectOutput {
    std::string strHub;
    CHubFigures hub;
    std::optional<CLinkVerdict> hubLink; // today's, where the hub has a link
    CBillTotals totals;
};

// ', "project": {…}'
void AppendProjectJson(std::string& out, const CProjectOutput& project);

// ",role,breakout_share", by the site's table (model/SiteFields.h).
std::string ProjectCsvHeader();
// The site's role cells, each with its leading comma: "hub" or empty, the branch's share;
// both empty for a site outside a project.
void AppendRoleCsv(std::string& out, const CSiteInput& site);
// The same as JSON members where the site is in a project: ', "role": "hub"' or
// ', "role": "branch", "breakout_share": 0.5'.
void AppendRoleJson(std::string& out, const CSiteInput& site);
