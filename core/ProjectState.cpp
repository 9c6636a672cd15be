/*
 * Edits a project's window state as value functions that each return a changed copy. Edits that
 * show or add a site first fold the form's current sizing into the shown entry (Kept), so the
 * form's edits are not lost when another site is shown. Moved, WithHub, WithBreakout and WithQuote
 * take no current sizing and leave that entry as it was. FromFile and FileOf convert to and from
 * the saved file, and ProjectOf gives the sizing input.
 */
#include "core/ProjectState.h"

#include "io/BilingualText.h"
#include "model/SiteFields.h"

#include <algorithm>

namespace {

const CBilingualText kSiteN = {"Site %1", "Sitio %1"};

// The site shown, as it is now, kept in its entry before another is shown, with who the
// project is for and by as it says.
CProjectState Kept(CProjectState state, const CSizingFile& current) {
    // nCurrent must index a site; the project's customer fields then follow what the shown site's
    // request now says.
    state.sites[static_cast<size_t>(state.nCurrent)].file = current;
    TakeProjectFields(state.info, current.request);
    return state;
}

} // namespace

namespace ProjectState {

CProjectState OneSite(const CSizingFile& file) {
    CProjectState state;
    // The single site takes id 1, below the default nNextId of 2.
    state.sites.push_back({1, file, {}});
    return state;
}

CProjectState FromFile(const CProjectFile& file) {
    CProjectState state;
    state.info = file.info;
    state.quote = file.quote;
    for (const CProjectFileSite& site : file.sites) {
        // Ids count up from 1 and stay below nNextId; e.g. three sites get ids 1, 2, 3 and nNextId
        // ends at 5.
        state.sites.push_back({state.nNextId - 1, site.file, site.role});
        ++state.nNextId;
    }
    if (state.sites.empty()) {
        // An empty file still yields one site, so sites is never empty.
        state.sites.push_back({state.nNextId++, CSizingFile{}, {}});
    }
    for (size_t i = 0; i < file.alternatives.size(); ++i) {
        CAlternativeState alternative{file.alternatives[i].strName, {}, 0};
        // The shown alternative's sites are the project's sites above, so its own entry stays
        // empty.
        if (static_cast<int32_t>(i) != file.nShownAlternative) {
            for (const CProjectFileSite& site : file.alternatives[i].sites) {
                alternative.sites.push_back({state.nNextId++, site.file, site.role});
            }
            // An alternative keeps a site, as a project does.
            if (alternative.sites.empty()) {
                alternative.sites.push_back({state.nNextId++, CSizingFile{}, {}});
            }
        }
        state.alternatives.push_back(std::move(alternative));
    }
    // The shown index is taken from the file only when it has alternatives; otherwise it is 0.
    state.nAlternative = file.alternatives.empty() ? 0 : file.nShownAlternative;
    state.nSold = file.nSoldAlternative;
    // Every site says who the project is for, as the file does: whichever is shown, the
    // project's customer stays.
    for (CProjectSiteState& site : state.sites) {
        // The project's customer fields are copied into every site of every alternative, so
        // whichever is shown agrees.
        TakeProjectFields(site.file.request, state.info);
    }
    for (CAlternativeState& alternative : state.alternatives) {
        for (CProjectSiteState& site : alternative.sites) {
            TakeProjectFields(site.file.request, state.info);
        }
    }
    return state;
}

CProjectState WithInfoShown(CProjectState state) {
    // Only the shown site's request is refreshed from info.
    TakeProjectFields(state.sites[static_cast<size_t>(state.nCurrent)].file.request, state.info);
    return state;
}

CProjectState Now(const CProjectState& state, const CSizingFile& current) {
    // Who the project is for and by is what the site shown says.
    return Kept(state, current);
}

CProjectFile FileOf(const CProjectState& state) {
    CProjectFile file;
    file.info = state.info;
    file.quote = state.quote;
    for (const CProjectSiteState& site : state.sites) {
        file.sites.push_back({site.file, site.role});
    }
    for (const CAlternativeState& alternative : state.alternatives) {
        CProjectFileAlternative kept{alternative.strName, {}};
        for (const CProjectSiteState& site : alternative.sites) {
            kept.sites.push_back({site.file, site.role});
        }
        file.alternatives.push_back(std::move(kept));
    }
    file.nShownAlternative = state.nAlternative;
    file.nSoldAlternative = state.nSold;
    return file;
}

CProject ProjectOf(const CProjectState& state) {
    CProject project;
    project.info = state.info;
    project.sites.reserve(state.sites.size());
    for (const CProjectSiteState& site : state.sites) {
        project.sites.push_back({site.file.request, site.role});
    }
    return project;
}

QString SiteName(const CProjectState& state, int32_t nSite, ELanguage language) {
    const std::string& name = state.sites[static_cast<size_t>(nSite)].file.request.strSite;
    // Unnamed sites are numbered from 1, e.g. index 1 reads "Site 2".
    return name.empty() ? QString::fromUtf8(kSiteN.In(language)).arg(nSite + 1)
                        : QString::fromStdString(name);
}

CProjectState Added(const CProjectState& state, const CSizingFile& current, CSizingFile fresh) {
    CProjectState next = Kept(state, current);
    // The new site takes the shown site's customer fields and language, whatever fresh held.
    TakeProjectFields(fresh.request, current.request);
    fresh.language = current.language;
    // At the end, as a list's new entry is, whichever site was shown.
    next.sites.push_back({next.nNextId++, std::move(fresh), {}});
    next.nCurrent = static_cast<int32_t>(next.sites.size()) - 1;
    return next;
}

std::string CopyName(const CProjectState& state, const std::string& strName) {
    if (strName.empty()) {
        return strName;
    }
    // A copy of "Lima (2)" counts on from Lima's copies.
    std::string base = strName;
    // Trace "Lima (2)": " (" is at 4, 4+3 < 8 and "2" is all digits, so the base is "Lima". "Lima
    // ()" fails the length check and is kept whole.
    const size_t nOpen = base.rfind(" (");
    if (base.back() == ')' && nOpen != std::string::npos && nOpen + 3 < base.size() &&
        std::all_of(base.begin() + static_cast<std::ptrdiff_t>(nOpen) + 2, base.end() - 1,
                    [](char c) { return c >= '0' && c <= '9'; })) {
        base.resize(nOpen);
    }
    // A name is taken when any site of the shown alternative already has it.
    const auto taken = [&](const std::string& name) {
        return std::any_of(state.sites.begin(), state.sites.end(),
                           [&](const auto& site) { return site.file.request.strSite == name; });
    };
    // Counts up from 2 and returns the first free name; it ends because the sites are finite.
    for (int nCopy = 2;; ++nCopy) {
        const std::string suffix = " (" + std::to_string(nCopy) + ")";
        // Within what a site's name holds: the base gives way, a character at a time.
        std::string name = base;
        const auto characters = [](const std::string& text) {
            return std::count_if(text.begin(), text.end(), [](char c) {
                // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx).
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
        };
        // The base is cut a whole character at a time until base plus suffix fit kSiteMaxChars;
        // e.g. with a limit of 10 and " (2)" of 4, six characters remain.
        while (!name.empty() && characters(name) + characters(suffix) > kSiteMaxChars) {
            while ((static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) {
                name.pop_back();
                if (name.empty()) {
                    break;
                }
            }
            if (!name.empty()) {
                name.pop_back(); // the character's first byte
            }
        }
        name += suffix;
        if (!taken(name)) {
            return name;
        }
    }
}

CProjectState Duplicated(const CProjectState& state, const CSizingFile& current) {
    CProjectState next = Kept(state, current);
    CProjectSiteState copy = next.sites[static_cast<size_t>(next.nCurrent)];
    copy.nId = next.nNextId++;
    // A copy of the hub is a branch: a project has one hub.
    copy.role.eRole = ESiteRole::Branch;
    // The name is chosen against next, which does not hold the copy yet.
    copy.file.request.strSite = CopyName(next, copy.file.request.strSite);
    // The copy goes right after the shown site and becomes the one shown.
    next.sites.insert(next.sites.begin() + next.nCurrent + 1, std::move(copy));
    ++next.nCurrent;
    return next;
}

CProjectState Removed(const CProjectState& state, const CSizingFile& current, int32_t nSite) {
    CProjectState next = Kept(state, current);
    // An index out of range, or a lone site, leaves only the folded-in current sizing.
    if (next.sites.size() <= 1 || nSite < 0 || nSite >= static_cast<int32_t>(next.sites.size())) {
        return next;
    }
    next.sites.erase(next.sites.begin() + nSite);
    // When a site before the shown one goes, the same site stays shown. When the shown site goes,
    // its index now points at the next one; if it was last, the min picks the new last, e.g.
    // showing 2 of 3 and removing 2 shows 1.
    if (nSite < next.nCurrent) {
        --next.nCurrent;
    }
    next.nCurrent = std::min(next.nCurrent, static_cast<int32_t>(next.sites.size()) - 1);
    return next;
}

CProjectState Moved(const CProjectState& state, int32_t nSite, int32_t nBy) {
    CProjectState next = state;
    const int32_t nTo = nSite + nBy;
    const auto nCount = static_cast<int32_t>(next.sites.size());
    if (nSite < 0 || nSite >= nCount || nTo < 0 || nTo >= nCount) {
        return next;
    }
    // A swap, not a shift: Moved(0, 2) on A, B, C gives C, B, A.
    std::swap(next.sites[static_cast<size_t>(nSite)], next.sites[static_cast<size_t>(nTo)]);
    // The shown site follows its move, and the site it swapped with keeps its own place in the
    // view.
    if (next.nCurrent == nSite) {
        next.nCurrent = nTo;
    } else if (next.nCurrent == nTo) {
        next.nCurrent = nSite;
    }
    return next;
}

CProjectState WithHub(const CProjectState& state, int32_t nSite, bool bHub) {
    CProjectState next = state;
    for (size_t i = 0; i < next.sites.size(); ++i) {
        CSiteRole& role = next.sites[i].role;
        if (static_cast<int32_t>(i) == nSite) {
            role.eRole = bHub ? ESiteRole::Hub : ESiteRole::Branch;
            if (bHub) {
                // A new hub's breakout share is reset to 0.
                role.dBreakoutShare = 0.0; // a hub breaks out its own calls
            }
        } else if (bHub && role.eRole == ESiteRole::Hub) {
            role.eRole = ESiteRole::Branch;
        }
    }
    return next;
}

CProjectState WithBreakout(const CProjectState& state, int32_t nSite, double dShare) {
    CProjectState next = state;
    if (nSite >= 0 && nSite < static_cast<int32_t>(next.sites.size()) &&
        BreakoutShareValid(dShare)) {
        next.sites[static_cast<size_t>(nSite)].role.dBreakoutShare = dShare;
    }
    return next;
}

CProjectState Chosen(const CProjectState& state, const CSizingFile& current, int32_t nSite) {
    CProjectState next = Kept(state, current);
    // An index out of range keeps the shown site, though the current sizing is still folded in.
    if (nSite >= 0 && nSite < static_cast<int32_t>(next.sites.size())) {
        next.nCurrent = nSite;
    }
    return next;
}

CProjectState WithQuote(const CProjectState& state, const std::optional<CKeptQuote>& quote) {
    CProjectState next = state;
    // nullopt removes the quote.
    next.quote = quote;
    return next;
}

} // namespace ProjectState
