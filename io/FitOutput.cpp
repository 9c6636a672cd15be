/*
 * Writes each site's sizing either as one JSON document or as CSV, with one row per evaluated
 * model or one summary row per site. CFitWriter needs Begin once, then Site for each site, then
 * End. Site sizes the site, hands the result to Sized, writes it in m_format and clears m_bFirst,
 * which SiteJson and End use to place commas and the closing bracket. The CSV row writers append
 * cells in exactly the order Begin wrote the header's names, so a column added to one must go at
 * the same place in the other. Limit names are looked up by ELimit value.
 */
#include "io/FitOutput.h"

#include "io/AlternativesOutput.h"
#include "io/JsonText.h"
#include "io/LinkOutput.h"
#include "io/MixFields.h"
#include "io/ProjectOutput.h"
#include "io/QuoteOutput.h"
#include "io/SafeText.h"
#include "io/SizingFile.h"
#include "io/TrafficNames.h"
#include "model/Recommendation.h"
#include "model/SiteFields.h"
#include "model/TrafficFields.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// An entry of kLimitNames; every lookup indexes the table by the ELimit value rather than
// searching on limit, so an entry out of order gives another limit's name.
struct CLimitNames {
    ELimit limit;
    const char* name;
};

// In ELimit order.
constexpr std::array<CLimitNames, 16> kLimitNames = {{
    {ELimit::ExtensionPool, "extension_pool"},
    {ELimit::IpPhones, "ip_phones"},
    {ELimit::IpPhonesByKey, "ip_phones_by_key"},
    {ELimit::FxsPorts, "fxs_ports"},
    {ELimit::CallBudget, "call_budget"},
    {ELimit::TrunkChannels, "trunk_channels"},
    {ELimit::FaxSessions, "fax_sessions"},
    {ELimit::AaCalls, "aa_calls"},
    {ELimit::VmSessions, "vm_sessions"},
    {ELimit::RecordingSessions, "recording_sessions"},
    {ELimit::RecordingByKey, "recording_by_key"},
    {ELimit::CallsForPhones, "calls_for_phones"},
    {ELimit::SessionsForUsers, "sessions_for_users"},
    {ELimit::RecordingForCalls, "recording_for_calls"},
    {ELimit::AaCallsForInstances, "aa_calls_for_instances"},
    {ELimit::G729Channels, "g729_channels"},
}};

// Where FindProduct finds no row, the name written is "none".
std::string_view ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row != nullptr ? row->name : std::string_view("none");
}

// needed and allowed as the output gives them: calls with one decimal for the budget.
void AppendAmount(std::string& out, ELimit limit, int32_t n) {
    // The budget goes out as n*2 tenths, so n counts half calls: 21 gives 42 tenths, 10.5 calls.
    // Widening to int64_t keeps n*2 from overflowing.
    if (limit == ELimit::CallBudget) {
        JsonText::AppendTenths(out, int64_t{n} * 2);
    } else {
        JsonText::AppendInt(out, n);
    }
}

// "trunk_channels 10>8;fax_sessions 3>2", one CSV cell with no character that needs quoting.
void AppendExceeds(std::string& out, const std::vector<CLimitExceeded>& exceeded) {
    // Each entry is name, space, needed, '>' and allowed, joined by ';'. None of these characters
    // needs CSV quoting, and an empty list gives an empty cell.
    bool bFirst = true;
    for (const CLimitExceeded& e : exceeded) {
        if (!bFirst) {
            out += ';';
        }
        bFirst = false;
        out += kLimitNames[static_cast<size_t>(e.limit)].name;
        out += ' ';
        AppendAmount(out, e.limit, e.nNeeded);
        out += '>';
        AppendAmount(out, e.limit, e.nAllowed);
    }
}

// The same as JSON: [{"limit", "needed", "allowed"}].
void AppendExceedsJson(std::string& out, const std::vector<CLimitExceeded>& exceeded) {
    out += '[';
    bool bFirst = true;
    for (const CLimitExceeded& e : exceeded) {
        // The first element has no leading comma; an empty list writes [].
        out += bFirst ? "{\"limit\": \"" : ", {\"limit\": \"";
        bFirst = false;
        out += kLimitNames[static_cast<size_t>(e.limit)].name;
        out += "\", \"needed\": ";
        AppendAmount(out, e.limit, e.nNeeded);
        out += ", \"allowed\": ";
        AppendAmount(out, e.limit, e.nAllowed);
        out += '}';
    }
    out += ']';
}

void AppendModelOrNull(std::string& out, int32_t nProduct) {
    // A negative product index means no model and is written as null rather than a string.
    if (nProduct < 0) {
        out += "null";
    } else {
        out += '"';
        out += ModelName(nProduct);
        out += '"';
    }
}

// What the answer does not carry: the nearest model's misses where no model carries today's
// requirement; the recommended model's at the margin where it carries only today's.
const std::vector<CLimitExceeded>* MissesOf(const CRequirementEvaluation& e,
                                            const CRecommendation& r) {
    // Checked in this order. With no answer, the nearest model's shortfalls today are shown. With
    // an answer that carries today but not the grown site, its shortfalls at the margin are shown.
    // Otherwise the result is null, and callers write an empty cell or array.
    if (r.nProduct < 0 && r.nNearest >= 0) {
        return &e.rows[static_cast<size_t>(r.nNearest)].today.exceeded;
    }
    if (r.nProduct >= 0 && r.bMargin && !r.bCarriesGrown) {
        return &e.rows[static_cast<size_t>(r.nProduct)].withMargin.exceeded;
    }
    return nullptr;
}

// Eleven names heading the cells AppendRecommendationCsv writes; Begin places them in both CSV
// layouts.
constexpr const char* kRecommendationColumns =
    "recommended,recommended_ip_phone_licence,recommended_recording_licence,"
    "today_ip_phone_licence,today_recording_licence,room,roomy_model,nearest,misses,tight,"
    "recommended_g729_licence";

// The cells of kRecommendationColumns (no text from the input among them).
void AppendRecommendationCsv(std::string& out, const CRequirementEvaluation& e,
                             const CRecommendation& r) {
    // With a model: its name, four licence amounts, and room, true only where no budget is tight;
    // the trailing comma of ",true," opens roomy_model.
    if (r.nProduct >= 0) {
        out += ModelName(r.nProduct);
        for (const int32_t n :
             {r.nIpPhonesKey, r.nRecordingKey, r.nTodayIpPhonesKey, r.nTodayRecordingKey}) {
            out += ',';
            JsonText::AppendInt(out, n);
        }
        out += r.tight.empty() ? ",true," : ",false,";
    } else {
        // Six commas leave recommended through room empty and open roomy_model, the same count of
        // commas as the branch above, so the columns stay aligned.
        out += ",,,,,,";
    }
    if (r.nRoomy >= 0) {
        out += ModelName(r.nRoomy);
    }
    out += ',';
    if (r.nNearest >= 0) {
        out += ModelName(r.nNearest);
    }
    out += ',';
    if (const auto* misses = MissesOf(e, r)) {
        AppendExceeds(out, *misses);
    }
    out += ',';
    // Tight budgets as name, used '/' allowed, joined by ';', for example "trunk_channels 7/8".
    bool bFirst = true;
    for (const CBudget& b : r.tight) {
        if (!bFirst) {
            out += ';';
        }
        bFirst = false;
        out += kLimitNames[static_cast<size_t>(b.limit)].name;
        out += ' ';
        AppendAmount(out, b.limit, b.nUsed);
        out += '/';
        AppendAmount(out, b.limit, b.nAllowed);
    }
    out += ',';
    // The g729 licence cell is filled only with a model and stays empty otherwise.
    if (r.nProduct >= 0) {
        JsonText::AppendInt(out, r.nG729Key);
    }
}

// A traffic field the output gives: the traffic per user as the sizing reads it, however it
// was given.
void AppendTrafficValue(std::string& out, const CTrafficField& field, const CTrafficInput& t) {
    // Whole-number fields are written as given. Real fields are also written as given, except
    // ErlangsPerUser, which is written as ErlangsPerUser(t) reads it from the input. A field of
    // neither type writes nothing, leaving an empty cell.
    if (const int32_t* pWhole = TrafficValue<int32_t>(t, field)) {
        JsonText::AppendInt(out, *pWhole);
    } else if (const double* pReal = TrafficValue<double>(t, field)) {
        JsonText::AppendDouble(out, field.id == ETrafficField::ErlangsPerUser ? ErlangsPerUser(t)
                                                                              : *pReal);
    }
}

// The header's names of the traffic given, each but the first after a comma.
std::string TrafficCsvHeader() {
    std::string header;
    // Uses the same kTrafficFitFields order that AppendTrafficCsv and SiteJson walk.
    for (const ETrafficField id : kTrafficFitFields) {
        header += id == kTrafficFitFields.front() ? "" : ",";
        header += TrafficField(id).name;
    }
    return header;
}

// The cells of the traffic given and, where calls came from it, the Erlangs and the models.
void AppendTrafficCsv(std::string& out, const CSiteInput& site) {
    for (const ETrafficField id : kTrafficFitFields) {
        out += id == kTrafficFitFields.front() ? "" : ",";
        // Without traffic input each cell stays empty but its comma is still written, so the
        // columns hold.
        if (HasTrafficInput(site)) {
            AppendTrafficValue(out, TrafficField(id), site.request.traffic);
        }
    }
    out += ',';
    // Three cells: trunk, WAN and internal Erlangs summed then rounded to the millionth, and the
    // trunk and WAN models; otherwise ",," leaves all three empty.
    if (site.bCallsFromTraffic) {
        const CTrafficChannels& c = site.traffic;
        JsonText::AppendDouble(out,
                               Microerlangs(c.dTrunkErlangs + c.dWanErlangs + c.dInternalErlangs));
        out += ',';
        out += TrafficNames::Model(c.trunkModel.eModel);
        out += ',';
        out += TrafficNames::Model(c.wanModel.eModel);
    } else {
        out += ",,";
    }
}

// The header's names of the site's texts after its name, each with its leading comma.
std::string TextsCsvHeader() {
    std::string header;
    for (const CSiteField& field : kSiteFields) {
        // The site's name is excluded because every writer puts it first on its own.
        if (IsTextAfterName(field)) {
            header += ',';
            header += field.name;
        }
    }
    return header;
}

// Their cells, each with its leading comma: data, never a formula, a control or a new row.
void AppendTextsCsv(std::string& out, const CSizingRequest& request) {
    for (const CSiteField& field : kSiteFields) {
        if (IsTextAfterName(field)) {
            out += ',';
            // The value is reached through the field's member pointer into CSizingRequest.
            SafeText::AppendCsvText(out, request.*field.text);
        }
    }
}

// As JSON members after the site's name, where they say something.
void AppendTextsJson(std::string& out, const CSizingRequest& request) {
    for (const CSiteField& field : kSiteFields) {
        // Unlike CSV, which keeps an empty cell, an empty text is left out of JSON entirely.
        if (IsTextAfterName(field) && !(request.*field.text).empty()) {
            out += ", \"";
            out += field.name;
            out += "\": ";
            JsonText::AppendString(out, request.*field.text);
        }
    }
}

const char* UsersWhyName(EUsersHeldWhy why) {
    switch (why) {
    case EUsersHeldWhy::Held:
        return "held";
    case EUsersHeldWhy::TypedCalls:
        return "typed_calls";
    case EUsersHeldWhy::RecordsCalls:
        return "records_calls";
    case EUsersHeldWhy::TrafficInvalid:
        return "traffic_invalid";
    }
    // Reached only for a value outside the enum's named cases.
    return "typed_calls";
}

// A count of users held, null where none is (not even with no users like these).
void AppendUsersOrNull(std::string& out, int32_t n) {
    if (n < 0) {
        out += "null";
    } else {
        JsonText::AppendInt(out, n);
    }
}

// ',N': how many more users than today the configuration sold holds; empty without a figure.
void AppendMoreUsersCsv(std::string& out, const CUsersHeld& u) {
    out += ',';
    // A number is written only for a held figure with a sold count; otherwise the cell stays empty
    // after its comma.
    if (u.why == EUsersHeldWhy::Held && u.nSoldMost >= 0) {
        JsonText::AppendInt(out, u.MoreUsers());
    }
}

// ', "users": {…}': how many users like the site's own it has and the configuration sold
// holds, or why there is no such figure.
void AppendUsersJson(std::string& out, const CUsersHeld& u) {
    // The users and most_looked_at figures appear only for a held figure; for any other reason
    // only the reason is written.
    out += ", \"users_held\": {\"why\": \"";
    out += UsersWhyName(u.why);
    out += '"';
    if (u.why == EUsersHeldWhy::Held) {
        out += ", \"users\": ";
        JsonText::AppendInt(out, u.nUsers);
        out += ", \"most_looked_at\": ";
        JsonText::AppendInt(out, u.nCap);
    }
    out += '}';
}

// ', "recommended": {…}': the one answer, its keys, its room and what it misses; with the users
// the configuration sold holds where the site's calls follow its users.
void AppendRecommendedJson(std::string& out, const CRequirementEvaluation& e,
                           const CRecommendation& r, const CUsersHeld& users) {
    // carries_margin appears only with a positive margin, since at 0 % the grown site is today's.
    const bool bMargin = e.nMarginPercent > 0;
    out += ", \"recommended\": {\"model\": ";
    AppendModelOrNull(out, r.nProduct);
    if (r.nProduct >= 0) {
        if (bMargin) {
            out += r.bCarriesGrown ? ", \"carries_margin\": true" : ", \"carries_margin\": false";
        }
        out += ", \"ip_phone_licence\": ";
        JsonText::AppendInt(out, r.nIpPhonesKey);
        out += ", \"recording_licence\": ";
        JsonText::AppendInt(out, r.nRecordingKey);
        out += ", \"g729_licence\": ";
        JsonText::AppendInt(out, r.nG729Key);
        out += ", \"today\": {\"ip_phone_licence\": ";
        JsonText::AppendInt(out, r.nTodayIpPhonesKey);
        out += ", \"recording_licence\": ";
        JsonText::AppendInt(out, r.nTodayRecordingKey);
        out += ", \"g729_licence\": ";
        JsonText::AppendInt(out, r.nTodayG729Key);
        // Closes the today object, then writes room, which is true only where no budget is tight.
        out += r.tight.empty() ? "}, \"room\": true" : "}, \"room\": false";
        out += ", \"tight\": [";
        bool bFirst = true;
        for (const CBudget& b : r.tight) {
            out += bFirst ? "{\"limit\": \"" : ", {\"limit\": \"";
            bFirst = false;
            // LimitName reads the same table as the CSV writers, so JSON and CSV name limits
            // alike.
            out += LimitName(b.limit);
            out += "\", \"used\": ";
            AppendAmount(out, b.limit, b.nUsed);
            out += ", \"allowed\": ";
            AppendAmount(out, b.limit, b.nAllowed);
            out += '}';
        }
        out += ']';
    }
    out += ", \"roomy_model\": ";
    AppendModelOrNull(out, r.nRoomy);
    if (r.nRoomy >= 0) {
        // The licences that give it room: larger ones on the answer's model come first.
        out += ", \"roomy_licences\": {\"ip_phone_licence\": ";
        JsonText::AppendInt(out, r.nRoomyIpPhonesKey);
        out += ", \"recording_licence\": ";
        JsonText::AppendInt(out, r.nRoomyRecordingKey);
        out += ", \"g729_licence\": ";
        JsonText::AppendInt(out, r.nRoomyG729Key);
        out += '}';
    }
    out += ", \"nearest\": ";
    AppendModelOrNull(out, r.nNearest);
    out += ", \"misses\": ";
    const auto* misses = MissesOf(e, r);
    // With no misses an empty array is written, never null.
    AppendExceedsJson(out, misses != nullptr ? *misses : std::vector<CLimitExceeded>{});
    // most_users and more_users appear only where users are held, and more_users is null without a
    // sold count.
    if (users.why == EUsersHeldWhy::Held) {
        out += ", \"most_users\": ";
        AppendUsersOrNull(out, users.nSoldMost);
        out += ", \"more_users\": ";
        if (users.nSoldMost >= 0) {
            JsonText::AppendInt(out, users.MoreUsers());
        } else {
            out += "null";
        }
    }
    out += '}';
}

} // namespace

bool IsTextAfterName(const CSiteField& field) {
    // A text field is included when its kInFit bit is set, except the site's name.
    return field.kind == ESiteFieldKind::Text && (field.places & kInFit) != 0 &&
           field.id != ESiteField::Site;
}

// Rounds to the nearest millionth, for example 1.2345678 gives 1.234568; callers round the sum,
// not each term.
double Microerlangs(double d) {
    return std::round(d * 1e6) / 1e6;
}

const char* LimitName(ELimit limit) {
    return kLimitNames[static_cast<size_t>(limit)].name;
}

int32_t MarginOfSite(const CSiteInput& site, int32_t nMarginPercent) {
    // A nonnegative caller margin overrides the site's own; a negative one falls back to the
    // site's margin where it gave one, else 0. For example, -1 with a site margin of 20 gives 20,
    // and 10 gives 10 whatever the site says.
    return nMarginPercent >= 0 ? nMarginPercent : site.bHasMargin ? site.request.nMarginPercent : 0;
}

CSiteResult SizeSiteInput(const CSiteInput& site, int32_t nMarginPercent) {
    // Sizes a copy, so the site's input keeps its own margin; the hub is passed by address only
    // where present.
    CSizingRequest request = site.request;
    request.nMarginPercent = MarginOfSite(site, nMarginPercent);
    return SizeSite(request, site.hub ? &*site.hub : nullptr);
}

bool HasTrafficInput(const CSiteInput& site) {
    // Traffic is shown where calls were derived from it or where traffic was typed in.
    return site.bCallsFromTraffic || site.request.bTrafficEntered;
}

bool KeyAmountsOf(const CModelFit& fit, const CMix& mix, int32_t* pIpPhones, int32_t* pRecording) {
    const ProductRow* row = FindProduct(fit.nProduct);
    // Fails when the product is unknown, when no IP phone key fits, when recording is wanted but
    // no recording key fits, or when the g729 need exceeds the basic amount and no g729 key fits.
    // On failure the outputs are not written.
    if (row == nullptr || fit.nIpPhonesKeyIndex < 0 ||
        (fit.nRecordingKeyIndex < 0 && mix.nRecordingSessions > 0) ||
        (fit.nG729KeyIndex < 0 && G729Needed(mix) > row->g729Basic)) {
        return false;
    }
    *pIpPhones = row->ipPhonesKeyAmounts[static_cast<size_t>(fit.nIpPhonesKeyIndex)];
    *pRecording = fit.nRecordingKeyIndex >= 0
                      ? row->recordingKeyAmounts[static_cast<size_t>(fit.nRecordingKeyIndex)]
                      : 0;
    return true;
}

void CFitWriter::Begin(std::string& out) {
    // JSON leaves the sites array open for Site to fill and End to close.
    switch (m_format) {
    case EFitFormat::Json:
        out += "{\"format\": \"";
        out += kFitFormatName;
        out += "\", \"version\": ";
        JsonText::AppendInt(out, kFitFormatVersion);
        out += ", \"sites\": [";
        break;
    case EFitFormat::Csv:
        // Per-model layout: site name, mix, model cells, then the site's shared tail; this order
        // must match SiteCsv's.
        out += SiteField(ESiteField::Site).name;
        for (const CMixField& field : kMixFields) {
            out += ',';
            out += field.name;
        }
        out += ",external_memory_mb,smallest,model,fits,margin_percent,fits_with_margin,"
               "ip_phones_key,recording_key,exceeds,most_users,";
        out += TrafficCsvHeader();
        out += ",traffic_erlangs,trunk_model,wan_model,";
        out += kRecommendationColumns;
        out += kLinkCsvHeader;
        out += ",more_users";
        out += TextsCsvHeader();
        // Project columns appear only when the writer was made with them; the rows add
        // AppendRoleCsv at the same place.
        out += m_bProjectColumns ? ProjectCsvHeader() : "";
        out += "\r\n";
        break;
    case EFitFormat::SummaryCsv:
        // Summary layout: one row per site, whose order must match SiteSummaryCsv's.
        out += SiteField(ESiteField::Site).name;
        out += ",margin_percent,fits,fits_with_margin,";
        out += kRecommendationColumns;
        out += kLinkCsvHeader;
        out += ",more_users";
        out += TextsCsvHeader();
        out += m_bProjectColumns ? ProjectCsvHeader() : "";
        out += "\r\n";
        break;
    }
}

void CFitWriter::End(std::string& out) {
    // CSV needs no closing. JSON closes the sites array, on a new line where any site was written,
    // then adds the project, the quote (only with both quote and price list) and the alternatives
    // (whose price list may be null).
    if (m_format == EFitFormat::Json) {
        out += m_bFirst ? "]" : "\n]";
        if (m_pProject != nullptr) {
            AppendProjectJson(out, *m_pProject);
        }
        if (m_pQuote != nullptr && m_pPriceList != nullptr) {
            AppendQuoteJson(out, *m_pQuote, *m_pPriceList);
        }
        if (m_pAlternatives != nullptr) {
            AppendAlternativesJson(out, *m_pAlternatives, m_pPriceList);
        }
        out += "}\n";
    }
}

void CFitWriter::Site(std::string& out, const CSiteInput& site) {
    // Sized receives the result before it is written, whatever the format.
    const CSiteResult sized = SizeSiteInput(site, m_nMarginPercent);
    Sized(site, sized);
    switch (m_format) {
    case EFitFormat::Json:
        SiteJson(out, site, sized);
        break;
    case EFitFormat::Csv:
        SiteCsv(out, site, sized);
        break;
    case EFitFormat::SummaryCsv:
        SiteSummaryCsv(out, site, sized);
        break;
    }
    // Cleared after the first site so every later JSON site begins with a comma.
    m_bFirst = false;
}

void CFitWriter::SiteJson(std::string& out, const CSiteInput& site, const CSiteResult& sized) {
    const CRequirementEvaluation& e = sized.e;
    const CSiteLinkEvaluation& link = sized.link;
    // The mix as sized rather than as typed, so the written figures match what was evaluated.
    const CMix& mix = sized.request.requirement; // as sized: a hub's trunk with the breakout
    // Each site goes on its own line, and only the first has no leading comma.
    out += m_bFirst ? "\n{\"" : ",\n{\"";
    out += SiteField(ESiteField::Site).name;
    out += "\": ";
    JsonText::AppendString(out, site.request.strSite);
    AppendTextsJson(out, site.request);
    out += ", \"requirement\": {";
    for (const CMixField& field : kMixFields) {
        out += '"';
        out += field.name;
        out += "\": ";
        // Every mix value is followed by ", " because external_memory_mb always comes last.
        JsonText::AppendInt(out, mix.*field.value);
        out += ", ";
    }
    out += "\"external_memory_mb\": ";
    JsonText::AppendInt(out, ExternalMemoryMB(mix.nExternalMemoryIndex));
    out += '}';
    // A traffic object is written only with traffic input; the Erlangs and models only where calls
    // were derived from it.
    if (HasTrafficInput(site)) {
        out += ", \"traffic\": {";
        for (const ETrafficField id : kTrafficFitFields) {
            const CTrafficField& field = TrafficField(id);
            out += id == kTrafficFitFields.front() ? "\"" : ", \"";
            out += field.name;
            out += "\": ";
            AppendTrafficValue(out, field, site.request.traffic);
        }
        if (site.bCallsFromTraffic) {
            const CTrafficChannels& c = site.traffic;
            out += ", \"erlangs\": ";
            // The total is the rounded sum, so it can differ from the three rounded parts' sum in
            // the last digit.
            JsonText::AppendDouble(
                out, Microerlangs(c.dTrunkErlangs + c.dWanErlangs + c.dInternalErlangs));
            out += ", \"internal_erlangs\": ";
            JsonText::AppendDouble(out, Microerlangs(c.dInternalErlangs));
            out += ", \"trunk_erlangs\": ";
            JsonText::AppendDouble(out, Microerlangs(c.dTrunkErlangs));
            out += ", \"wan_erlangs\": ";
            JsonText::AppendDouble(out, Microerlangs(c.dWanErlangs));
            out += ", \"trunk_model\": \"";
            out += TrafficNames::Model(c.trunkModel.eModel);
            out += "\", \"trunk_model_reason\": \"";
            out += TrafficNames::Reason(c.trunkModel.eReason);
            out += "\", \"wan_model\": \"";
            out += TrafficNames::Model(c.wanModel.eModel);
            out += "\", \"wan_model_reason\": \"";
            out += TrafficNames::Reason(c.wanModel.eReason);
            out += '"';
        }
        out += '}';
    }
    // A margin of 0 is none: the site grown by 0 % is the site, said only once.
    const bool bMargin = e.nMarginPercent > 0;
    if (bMargin) {
        out += ", \"margin_percent\": ";
        JsonText::AppendInt(out, e.nMarginPercent);
    }
    out += ", \"smallest\": ";
    AppendModelOrNull(out, e.nSmallestToday);
    if (bMargin) {
        out += ", \"smallest_with_margin\": ";
        AppendModelOrNull(out, e.nSmallestWithMargin);
    }

    AppendRecommendedJson(out, e, sized.answer, sized.users);
    AppendUsersJson(out, sized.users);

    out += ", \"models\": [";
    // Row i's today fit; index i also selects users.nMost[i].
    for (size_t i = 0; i < e.rows.size(); ++i) {
        const CModelFit& model = e.rows[i].today;
        out += i == 0 ? "{\"model\": \"" : ", {\"model\": \"";
        out += ModelName(model.nProduct);
        out += model.bFits ? "\", \"fits\": true" : "\", \"fits\": false";
        if (bMargin) {
            out += e.rows[i].withMargin.bFits ? ", \"fits_with_margin\": true"
                                              : ", \"fits_with_margin\": false";
        }
        int32_t nIp = 0, nRec = 0;
        // Keys are checked against e.requirement; they are null where KeyAmountsOf finds no
        // fitting set.
        if (KeyAmountsOf(model, e.requirement, &nIp, &nRec)) {
            out += ", \"keys\": {\"ip_phones\": ";
            JsonText::AppendInt(out, nIp);
            out += ", \"recording\": ";
            JsonText::AppendInt(out, nRec);
            out += ", \"g729\": ";
            JsonText::AppendInt(out, G729KeyAmount(model));
            out += '}';
        } else {
            out += ", \"keys\": null";
        }
        out += ", \"exceeds\": ";
        AppendExceedsJson(out, model.exceeded);
        if (sized.users.why == EUsersHeldWhy::Held) {
            out += ", \"most_users\": ";
            AppendUsersOrNull(out, sized.users.nMost[i]);
        }
        out += '}';
    }
    out += ']';
    // The link is written only where one was evaluated today; its margin evaluation may be absent.
    if (link.today) {
        AppendLinkJson(out, sized.shownLink, *link.today,
                       link.withMargin ? &*link.withMargin : nullptr);
    }
    AppendRoleJson(out, site);
    out += '}';
}

void CFitWriter::SiteCsv(std::string& out, const CSiteInput& site, const CSiteResult& sized) {
    const CRequirementEvaluation& e = sized.e;
    const CSiteLinkEvaluation& link = sized.link;
    const CMix& mix = sized.request.requirement; // as sized: a hub's trunk with the breakout
    std::string common;
    // The site's texts are data: no formula, no control character, no new row from them.
    SafeText::AppendCsvText(common, site.request.strSite);
    for (const CMixField& field : kMixFields) {
        common += ',';
        JsonText::AppendInt(common, mix.*field.value);
    }
    common += ',';
    JsonText::AppendInt(common, ExternalMemoryMB(mix.nExternalMemoryIndex));
    common += ',';
    if (e.nSmallestToday >= 0) {
        common += ModelName(e.nSmallestToday);
    }
    // The site's cells after the model's: its traffic, the one answer and its link.
    std::string tail = ",";
    AppendTrafficCsv(tail, site);
    tail += ',';
    AppendRecommendationCsv(tail, e, sized.answer);
    const CSiteLink& shown = sized.shownLink;
    // Null pointers where there is no link today leave the link cells empty.
    AppendLinkCsv(tail, link.today ? &shown : nullptr, link.today ? &*link.today : nullptr,
                  link.withMargin ? &*link.withMargin : nullptr);
    AppendMoreUsersCsv(tail, sized.users);
    AppendTextsCsv(tail, site.request);
    if (m_bProjectColumns) {
        AppendRoleCsv(tail, site);
    }
    tail += "\r\n";
    const bool bMargin = e.nMarginPercent > 0;
    // One row per model: with 12 rows, common and tail are each written 12 times around each
    // model's cells.
    for (size_t i = 0; i < e.rows.size(); ++i) {
        const CModelFit& model = e.rows[i].today;
        out += common;
        out += ',';
        out += ModelName(model.nProduct);
        out += model.bFits ? ",true," : ",false,";
        // margin_percent and fits_with_margin stay empty without a positive margin.
        if (bMargin) {
            JsonText::AppendInt(out, e.nMarginPercent);
            out += e.rows[i].withMargin.bFits ? ",true," : ",false,";
        } else {
            out += ",,";
        }
        int32_t nIp = 0, nRec = 0;
        // ip_phones_key and recording_key are both empty where no keys fit.
        if (KeyAmountsOf(model, e.requirement, &nIp, &nRec)) {
            JsonText::AppendInt(out, nIp);
            out += ',';
            JsonText::AppendInt(out, nRec);
            out += ',';
        } else {
            out += ",,";
        }
        AppendExceeds(out, model.exceeded);
        out += ',';
        // most_users is written only where users are held and this model has a figure.
        if (sized.users.why == EUsersHeldWhy::Held && sized.users.nMost[i] >= 0) {
            JsonText::AppendInt(out, sized.users.nMost[i]);
        }
        out += tail;
    }
}

void CFitWriter::SiteSummaryCsv(std::string& out, const CSiteInput& site,
                                const CSiteResult& sized) {
    const CRequirementEvaluation& e = sized.e;
    const CSiteLinkEvaluation& link = sized.link;
    const CRecommendation& r = sized.answer;
    SafeText::AppendCsvText(out, site.request.strSite);
    out += ',';
    const bool bMargin = e.nMarginPercent > 0;
    if (bMargin) {
        JsonText::AppendInt(out, e.nMarginPercent);
    }
    // One meaning of fits: a model carries the site and its WAN link, where it has one,
    // carries its calls; a site whose uplink misses is not sold as carried.
    const bool bLinkToday = !link.today || link.today->bFits;
    const bool bLinkGrown = !link.withMargin || link.withMargin->bFits;
    out += r.nProduct >= 0 && bLinkToday ? ",true," : ",false,";
    if (bMargin) {
        // Both the answer carrying the grown site and the link fitting at the margin are needed.
        out += r.nProduct >= 0 && r.bCarriesGrown && bLinkGrown ? "true" : "false";
    }
    out += ',';
    AppendRecommendationCsv(out, e, r);
    const CSiteLink& shown = sized.shownLink;
    AppendLinkCsv(out, link.today ? &shown : nullptr, link.today ? &*link.today : nullptr,
                  link.withMargin ? &*link.withMargin : nullptr);
    AppendMoreUsersCsv(out, sized.users);
    AppendTextsCsv(out, site.request);
    if (m_bProjectColumns) {
        AppendRoleCsv(out, site);
    }
    out += "\r\n";
}
