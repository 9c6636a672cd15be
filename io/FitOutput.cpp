#include "io/FitOutput.h"

#include "io/JsonText.h"
#include "io/LinkOutput.h"
#include "io/MixFields.h"
#include "io/SafeText.h"
#include "io/SizingFile.h"

#include <string_view>

namespace {

struct CLimitNames {
    ELimit limit;
    const char* name;   // in JSON and CSV
    const char* person; // in the text output
};

// In ELimit order.
constexpr std::array<CLimitNames, 15> kLimitNames = {{
    {ELimit::ExtensionPool, "extension_pool", "extension pool"},
    {ELimit::IpPhones, "ip_phones", "IP phones"},
    {ELimit::IpPhonesByKey, "ip_phones_by_key", "IP phones above the basic ones, largest license"},
    {ELimit::FxsPorts, "fxs_ports", "FXS ports"},
    {ELimit::CallBudget, "call_budget", "call budget (calls)"},
    {ELimit::TrunkChannels, "trunk_channels", "trunk channels"},
    {ELimit::FaxSessions, "fax_sessions", "fax sessions"},
    {ELimit::AaCalls, "aa_calls", "calls to the AA"},
    {ELimit::VmSessions, "vm_sessions", "VM sessions"},
    {ELimit::RecordingSessions, "recording_sessions", "recording sessions"},
    {ELimit::RecordingByKey, "recording_by_key", "recording sessions, largest license"},
    {ELimit::CallsForPhones, "calls_for_phones", "trunk + WAN calls for the phones"},
    {ELimit::SessionsForUsers, "sessions_for_users", "calls and sessions for the users"},
    {ELimit::RecordingForCalls, "recording_for_calls", "recording sessions for the calls"},
    {ELimit::AaCallsForInstances, "aa_calls_for_instances", "calls to the AA for the AA instances"},
}};

constexpr std::array<const char*, 10> kMixPersonNames = {
    "IP phones", "analog phones", "AA",          "virtual extensions", "trunk calls",
    "WAN calls", "fax sessions",  "calls to AA", "VM sessions",        "recording sessions"};
// The same for one ("1 trunk call", not "1 trunk calls").
constexpr std::array<const char*, 10> kMixOneNames = {
    "IP phone", "analog phone", "AA",         "virtual extension", "trunk call",
    "WAN call", "fax session",  "call to AA", "VM session",        "recording session"};

std::string_view ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row != nullptr ? row->name : std::string_view("none");
}

// needed and allowed as the output gives them: calls with one decimal for the budget.
void AppendAmount(std::string& out, ELimit limit, int32_t n) {
    if (limit == ELimit::CallBudget) {
        JsonText::AppendTenths(out, int64_t{n} * 2);
    } else {
        JsonText::AppendInt(out, n);
    }
}

void AppendExceeds(std::string& out, const std::vector<CLimitExceeded>& exceeded,
                   const char* separator, bool bPerson) {
    bool bFirst = true;
    for (const CLimitExceeded& e : exceeded) {
        if (!bFirst) {
            out += separator;
        }
        bFirst = false;
        const CLimitNames& names = kLimitNames[static_cast<size_t>(e.limit)];
        out += bPerson ? names.person : names.name;
        out += ' ';
        AppendAmount(out, e.limit, e.nNeeded);
        out += bPerson ? " > " : ">";
        AppendAmount(out, e.limit, e.nAllowed);
    }
}

} // namespace

const char* LimitName(ELimit limit) {
    return kLimitNames[static_cast<size_t>(limit)].name;
}

CSiteFit FitSite(const CSiteInput& site, int32_t nMarginPercent) {
    CSiteFit fit;
    const CMix& mix = site.request.requirement;
    for (int32_t i = 0; i < kProductCount; ++i) {
        fit.fits[static_cast<size_t>(i)] = FitMix(mix, i);
    }
    fit.nSmallest = SmallestFit(fit.fits);
    // A margin of 0 is none, whether given or the file's own: the site grown by 0 % is the
    // site, and its verdicts would only be said twice.
    const int32_t nMargin = nMarginPercent >= 0 ? nMarginPercent
                            : site.bHasMargin   ? site.request.nMarginPercent
                                                : 0;
    fit.nMarginPercent = nMargin > 0 ? nMargin : -1;
    if (fit.nMarginPercent >= 0) {
        const CMix grown = WithMargin(mix, fit.nMarginPercent);
        for (int32_t i = 0; i < kProductCount; ++i) {
            fit.fitsWithMargin[static_cast<size_t>(i)] = FitMix(grown, i);
        }
        fit.nSmallestWithMargin = SmallestFit(fit.fitsWithMargin);
    }
    if (site.request.link) {
        fit.link = EvaluateSiteLink(*site.request.link, mix);
        if (fit.nMarginPercent >= 0) {
            fit.linkWithMargin =
                EvaluateSiteLink(*site.request.link, WithMargin(mix, fit.nMarginPercent));
        }
    }
    return fit;
}

bool KeyAmountsOf(const CModelFit& fit, const CMix& mix, int32_t* pIpPhones, int32_t* pRecording) {
    const ProductRow* row = FindProduct(fit.nProduct);
    if (row == nullptr || fit.nIpPhonesKeyIndex < 0 ||
        (fit.nRecordingKeyIndex < 0 && mix.nRecordingSessions > 0)) {
        return false;
    }
    *pIpPhones = row->ipPhonesKeyAmounts[static_cast<size_t>(fit.nIpPhonesKeyIndex)];
    *pRecording = fit.nRecordingKeyIndex >= 0
                      ? row->recordingKeyAmounts[static_cast<size_t>(fit.nRecordingKeyIndex)]
                      : 0;
    return true;
}

void CFitWriter::Begin(std::string& out) {
    switch (m_format) {
    case EFitFormat::Json:
        out += "{\"format\": \"";
        out += kFitFormatName;
        out += "\", \"version\": ";
        JsonText::AppendInt(out, kFitFormatVersion);
        out += ", \"sites\": [";
        break;
    case EFitFormat::Csv:
        out += "site";
        for (const CMixField& field : kMixFields) {
            out += ',';
            out += field.name;
        }
        out += ",external_memory_mb,smallest,model,fits,margin_percent,fits_with_margin,"
               "ip_phones_key,recording_key,exceeds";
        out += kLinkCsvHeader;
        out += "\r\n";
        break;
    case EFitFormat::Text:
        break;
    }
}

void CFitWriter::End(std::string& out) {
    if (m_format == EFitFormat::Json) {
        out += m_bFirst ? "]}\n" : "\n]}\n";
    }
}

void CFitWriter::Site(std::string& out, const CSiteInput& site) {
    const CSiteFit fit = FitSite(site, m_nMarginPercent);
    switch (m_format) {
    case EFitFormat::Json:
        SiteJson(out, site, fit);
        break;
    case EFitFormat::Csv:
        SiteCsv(out, site, fit);
        break;
    case EFitFormat::Text:
        SiteText(out, site, fit);
        break;
    }
    m_bFirst = false;
}

void CFitWriter::SiteJson(std::string& out, const CSiteInput& site, const CSiteFit& fit) {
    const CMix& mix = site.request.requirement;
    out += m_bFirst ? "\n{\"site\": " : ",\n{\"site\": ";
    JsonText::AppendString(out, site.request.strSite);
    out += ", \"requirement\": {";
    for (const CMixField& field : kMixFields) {
        out += '"';
        out += field.name;
        out += "\": ";
        JsonText::AppendInt(out, mix.*field.value);
        out += ", ";
    }
    out += "\"external_memory_mb\": ";
    JsonText::AppendInt(out, ExternalMemoryMB(mix.nExternalMemoryIndex));
    out += '}';
    const bool bMargin = fit.nMarginPercent >= 0;
    if (bMargin) {
        out += ", \"margin_percent\": ";
        JsonText::AppendInt(out, fit.nMarginPercent);
    }
    auto appendModel = [&out](int32_t nProduct) {
        if (nProduct < 0) {
            out += "null";
        } else {
            out += '"';
            out += ModelName(nProduct);
            out += '"';
        }
    };
    out += ", \"smallest\": ";
    appendModel(fit.nSmallest);
    if (bMargin) {
        out += ", \"smallest_with_margin\": ";
        appendModel(fit.nSmallestWithMargin);
    }
    out += ", \"models\": [";
    for (size_t i = 0; i < fit.fits.size(); ++i) {
        const CModelFit& model = fit.fits[i];
        out += i == 0 ? "{\"model\": \"" : ", {\"model\": \"";
        out += ModelName(model.nProduct);
        out += model.bFits ? "\", \"fits\": true" : "\", \"fits\": false";
        if (bMargin) {
            out += fit.fitsWithMargin[i].bFits ? ", \"fits_with_margin\": true"
                                               : ", \"fits_with_margin\": false";
        }
        int32_t nIp = 0, nRec = 0;
        if (KeyAmountsOf(model, mix, &nIp, &nRec)) {
            out += ", \"keys\": {\"ip_phones\": ";
            JsonText::AppendInt(out, nIp);
            out += ", \"recording\": ";
            JsonText::AppendInt(out, nRec);
            out += '}';
        } else {
            out += ", \"keys\": null";
        }
        out += ", \"exceeds\": [";
        bool bFirst = true;
        for (const CLimitExceeded& e : model.exceeded) {
            out += bFirst ? "{\"limit\": \"" : ", {\"limit\": \"";
            bFirst = false;
            out += LimitName(e.limit);
            out += "\", \"needed\": ";
            AppendAmount(out, e.limit, e.nNeeded);
            out += ", \"allowed\": ";
            AppendAmount(out, e.limit, e.nAllowed);
            out += '}';
        }
        out += "]}";
    }
    out += ']';
    if (fit.link) {
        AppendLinkJson(out, *site.request.link, *fit.link,
                       fit.linkWithMargin ? &*fit.linkWithMargin : nullptr);
    }
    out += '}';
}

void CFitWriter::SiteCsv(std::string& out, const CSiteInput& site, const CSiteFit& fit) {
    const CMix& mix = site.request.requirement;
    std::string common;
    // The site is the one text cell: no formula, no control character, no new row from it.
    SafeText::AppendCsvText(common, site.request.strSite);
    for (const CMixField& field : kMixFields) {
        common += ',';
        JsonText::AppendInt(common, mix.*field.value);
    }
    common += ',';
    JsonText::AppendInt(common, ExternalMemoryMB(mix.nExternalMemoryIndex));
    common += ',';
    if (fit.nSmallest >= 0) {
        common += ModelName(fit.nSmallest);
    }
    // The same for the nine rows.
    std::string linkCells;
    AppendLinkCsv(linkCells, fit.link ? &*site.request.link : nullptr,
                  fit.link ? &*fit.link : nullptr,
                  fit.linkWithMargin ? &*fit.linkWithMargin : nullptr);
    for (size_t i = 0; i < fit.fits.size(); ++i) {
        const CModelFit& model = fit.fits[i];
        out += common;
        out += ',';
        out += ModelName(model.nProduct);
        out += model.bFits ? ",true," : ",false,";
        if (fit.nMarginPercent >= 0) {
            JsonText::AppendInt(out, fit.nMarginPercent);
            out += fit.fitsWithMargin[i].bFits ? ",true," : ",false,";
        } else {
            out += ",,";
        }
        int32_t nIp = 0, nRec = 0;
        if (KeyAmountsOf(model, mix, &nIp, &nRec)) {
            JsonText::AppendInt(out, nIp);
            out += ',';
            JsonText::AppendInt(out, nRec);
            out += ',';
        } else {
            out += ",,";
        }
        AppendExceeds(out, model.exceeded, ";", false);
        out += linkCells;
        out += "\r\n";
    }
}

void CFitWriter::SiteText(std::string& out, const CSiteInput& site, const CSiteFit& fit) {
    const CMix& mix = site.request.requirement;
    out += m_bFirst ? "Site " : "\nSite ";
    SafeText::AppendEscaped(out, site.request.strSite);
    out += "\n  Requirement:";
    bool bAny = false;
    for (size_t i = 0; i < kMixFields.size(); ++i) {
        const int32_t n = mix.*kMixFields[i].value;
        if (n > 0) {
            out += bAny ? ", " : " ";
            JsonText::AppendInt(out, n);
            out += ' ';
            out += n == 1 ? kMixOneNames[i] : kMixPersonNames[i];
            bAny = true;
        }
    }
    if (mix.nExternalMemoryIndex > 0) {
        out += bAny ? ", " : " ";
        JsonText::AppendInt(out, ExternalMemoryMB(mix.nExternalMemoryIndex));
        out += " MB external memory";
        bAny = true;
    }
    out += bAny ? "\n" : " nothing\n";
    if (site.bCallsFromTraffic) {
        out += "  (trunk and WAN calls from the busy-hour traffic, Erlang B)\n";
    }
    out += "  Smallest model that fits: ";
    out += fit.nSmallest >= 0 ? ModelName(fit.nSmallest) : "none";
    out += '\n';
    if (fit.nMarginPercent >= 0) {
        out += "  With ";
        JsonText::AppendInt(out, fit.nMarginPercent);
        out += " % margin: ";
        out += fit.nSmallestWithMargin >= 0 ? ModelName(fit.nSmallestWithMargin) : "none";
        out += '\n';
    }
    for (size_t i = 0; i < fit.fits.size(); ++i) {
        const CModelFit& model = fit.fits[i];
        out += "  ";
        const std::string_view name = ModelName(model.nProduct);
        out += name;
        out.append(name.size() < 8 ? 8 - name.size() : 1, ' ');
        int32_t nIp = 0, nRec = 0;
        if (model.bFits && KeyAmountsOf(model, mix, &nIp, &nRec)) {
            out += "fits";
            if (nIp > 0 || nRec > 0) {
                out += " with";
                if (nIp > 0) {
                    out += " IP phone license ";
                    JsonText::AppendInt(out, nIp);
                }
                if (nRec > 0) {
                    out += nIp > 0 ? " and recording license " : " recording license ";
                    JsonText::AppendInt(out, nRec);
                }
            }
        } else {
            out += "misses ";
            AppendExceeds(out, model.exceeded, ", ", true);
        }
        if (fit.nMarginPercent >= 0) {
            out += "; at +";
            JsonText::AppendInt(out, fit.nMarginPercent);
            if (fit.fitsWithMargin[i].bFits) {
                out += " % fits";
            } else {
                out += " % misses ";
                AppendExceeds(out, fit.fitsWithMargin[i].exceeded, ", ", true);
            }
        }
        out += '\n';
    }
    if (fit.link) {
        AppendLinkText(out, *site.request.link, *fit.link,
                       fit.linkWithMargin ? &*fit.linkWithMargin : nullptr, fit.nMarginPercent);
    }
}
