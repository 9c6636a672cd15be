/*
 * Writes a project's hub figures and bill of materials into the output for scripts, and a site's
 * role as CSV cells or JSON members. Every piece begins with a comma because it is appended after
 * members or cells already written. AppendProjectJson writes the hub trunk and hub link, then
 * hands over to AppendBillJson, which closes both the bill and the project object. The link's
 * figures come from the hub's link verdict only when it reports no problem. The role writers take
 * their names from the site table, so the CSV header and the JSON keys use the same words.
 */
#include "io/ProjectOutput.h"

#include "io/FitOutput.h"
#include "io/JsonText.h"
#include "io/LinkOutput.h"
#include "model/SiteFields.h"

#include <cmath>
#include <map>

namespace {

// A negative count is written as JSON null; any other count is written as an integer.
void AppendCalls(std::string& out, int32_t nCalls) {
    if (nCalls < 0) {
        out += "null";
    } else {
        JsonText::AppendInt(out, nCalls);
    }
}

// A product number that FindProduct does not find is written as null; otherwise the product row's
// name is written as a JSON string.
void AppendModel(std::string& out, int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    if (row == nullptr) {
        out += "null";
    } else {
        JsonText::AppendString(out, row->name);
    }
}

// {"32": 4, "64": 1}: the size as the name, since JSON names are texts.
void AppendCounts(std::string& out, const std::map<int32_t, int64_t>& counts) {
    out += '{';
    bool bFirst = true;
    // std::map visits the sizes in ascending order, so smaller sizes come first; an empty map
    // writes {}.
    for (const auto& [nSize, nSites] : counts) {
        out += bFirst ? "\"" : ", \"";
        bFirst = false;
        JsonText::AppendInt(out, nSize);
        out += "\": ";
        JsonText::AppendInt(out, nSites);
    }
    out += '}';
}

// Models are written in product order, and those with no sites are skipped: sitesPerModel {0, 3,
// 0} writes one member, product 1's name with 3. The closing "]}}" ends links_missing, the bill
// and the project object that AppendProjectJson opened, so this must be the last thing appended.
void AppendBillJson(std::string& out, const CBillTotals& t) {
    out += ", \"bill_of_materials\": {\"models\": {";
    bool bFirst = true;
    for (int32_t i = 0; i < kProductCount; ++i) {
        const int64_t nSites = t.sitesPerModel[static_cast<size_t>(i)];
        if (nSites > 0) {
            out += bFirst ? "" : ", ";
            bFirst = false;
            AppendModel(out, i);
            out += ": ";
            JsonText::AppendInt(out, nSites);
        }
    }
    out += "}, \"ip_phone_licences\": ";
    AppendCounts(out, t.ipPhoneLicences);
    out += ", \"g729_licences\": ";
    AppendCounts(out, t.g729Licences);
    out += ", \"recording_licences\": ";
    AppendCounts(out, t.recordingLicences);
    out += ", \"sites_not_carried\": [";
    bFirst = true;
    // This is built once, from the site table's Site field, so the key for each listed site
    // matches the key the site rows use.
    const std::string siteName = std::string("{\"") + SiteField(ESiteField::Site).name + "\": ";
    for (const CBillNotCarried& site : t.notCarried) {
        out += bFirst ? "" : ", ";
        out += siteName;
        bFirst = false;
        JsonText::AppendString(out, site.strSite);
        out += ", \"nearest\": ";
        AppendModel(out, site.nNearest);
        out += '}';
    }
    out += "], \"links_missing\": [";
    bFirst = true;
    for (const CBillLinkMissing& site : t.linksMissing) {
        out += bFirst ? "" : ", ";
        out += siteName;
        bFirst = false;
        JsonText::AppendString(out, site.strSite);
        out += ", \"short_kbps\": ";
        AppendKbps(out, site.dShortfallKbps);
        out += '}';
    }
    out += "]}}";
}

} // namespace

// Without a hub, the three hub members are null and the bill is still written; the early return
// skips the hub link's closing brace, because AppendBillJson closes the project.
void AppendProjectJson(std::string& out, const CProjectOutput& p) {
    const CHubFigures& h = p.hub;
    out += ", \"project\": {\"hub\": ";
    if (!h.bHub) {
        // An alternative's sites without a hub: each is sized on its own; the bill stands.
        out += "null, \"hub_trunk\": null, \"hub_link\": null";
        AppendBillJson(out, p.totals);
        return;
    }
    JsonText::AppendString(out, p.strHub);
    out += ", \"hub_trunk\": {\"erlangs\": ";
    JsonText::AppendDouble(out, Microerlangs(h.dTrunkErlangs));
    out += ", \"breakout_erlangs\": ";
    JsonText::AppendDouble(out, Microerlangs(h.dBreakoutErlangs));
    out += ", \"calls\": ";
    AppendCalls(out, h.nTrunkCalls);
    out += "}, \"hub_link\": {\"erlangs\": ";
    JsonText::AppendDouble(out, Microerlangs(h.dUplinkErlangs));
    out += ", \"calls\": ";
    AppendCalls(out, h.nUplinkCalls);
    out += ", \"separate_calls\": ";
    JsonText::AppendInt(out, h.nSeparateCalls);
    // v is set only for a link verdict that is present and reports no problem. A hub without a
    // link, or one whose link has a problem, gets null for every kbps figure, for fits and for
    // streams.
    const CLinkVerdict* v =
        p.hubLink && p.hubLink->problem == ELinkProblem::None ? &*p.hubLink : nullptr;
    // The 0.0 values are never written: when v is null, the loop below writes null in their place.
    const std::pair<const char*, double> kFigures[] = {
        {"per_call_kbps", v != nullptr ? v->call.dPeakKbps : 0.0},
        {"total_kbps_up", v != nullptr ? v->up.dNeededKbps : 0.0},
        {"total_kbps_down", v != nullptr ? v->down.dNeededKbps : 0.0},
        {"allowed_kbps_up", v != nullptr ? v->up.dAllowedKbps : 0.0}};
    for (const auto& [name, dKbps] : kFigures) {
        out += ", \"";
        out += name;
        out += "\": ";
        if (v != nullptr) {
            AppendKbps(out, dKbps);
        } else {
            out += "null";
        }
    }
    out += ", \"fits\": ";
    out += v == nullptr ? "null" : v->bFits ? "true" : "false";
    if (v != nullptr) {
        AppendStreamsJson(out, *v);
    } else {
        out += ", \"streams\": null";
    }
    // This closes hub_link before the bill members that follow inside the project object.
    out += '}';
    AppendBillJson(out, p.totals);
}

// The header starts with a comma so it extends the fit CSV's header, and it has the same two cells
// that AppendRoleCsv writes.
std::string ProjectCsvHeader() {
    return std::string(",") + SiteField(ESiteField::Role).name + ',' +
           SiteField(ESiteField::BreakoutShare).name;
}

// This always writes exactly two cells, so the rows stay aligned with the header. Outside a
// project both cells are empty. A hub gets "hub" and an empty share. A branch gets an empty role
// and its share, so a share of 0.2 gives ",,0.2".
void AppendRoleCsv(std::string& out, const CSiteInput& site) {
    if (!site.bInProject) {
        out += ",,";
        return;
    }
    if (site.role.eRole == ESiteRole::Hub) {
        out += ',';
        out += RoleName(ESiteRole::Hub);
        out += ',';
        return;
    }
    out += ",,";
    JsonText::AppendDouble(out, site.role.dBreakoutShare);
}

// A site outside a project adds no members at all. A hub has no breakout_share; every other role
// writes its share.
void AppendRoleJson(std::string& out, const CSiteInput& site) {
    if (!site.bInProject) {
        return;
    }
    out += ", \"";
    out += SiteField(ESiteField::Role).name;
    out += "\": \"";
    out += RoleName(site.role.eRole);
    out += '"';
    if (site.role.eRole != ESiteRole::Hub) {
        out += ", \"";
        out += SiteField(ESiteField::BreakoutShare).name;
        out += "\": ";
        JsonText::AppendDouble(out, site.role.dBreakoutShare);
    }
}
