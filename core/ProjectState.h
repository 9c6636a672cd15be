#pragma once

#include "io/LabelLanguage.h"

#include "io/ProjectFile.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A customer's project as the window holds it: its sites, each a whole saved sizing with its
// role, and which of them the form shows. The site the form shows lives in the form and the
// sizing's request; its entry here is refreshed whenever the project is read whole (Now), so
// that choosing a site brings a whole saved state to the form and never mixes two.
struct CProjectSiteState {
    int64_t nId = 0; // which site it is, across reorders
    CSizingFile file;
    CSiteRole role;
    bool operator==(const CProjectSiteState&) const = default;
};

// One of the project's alternatives: its name and its own sites, edited on their own.
struct CAlternativeState {
    std::string strName;                  // UTF-8; empty: the first alternative's word ("Today")
    std::vector<CProjectSiteState> sites; // empty while it is the one shown
    int32_t nCurrent = 0;                 // the site shown when it is shown again
    bool operator==(const CAlternativeState&) const = default;
};

struct CProjectState {
    CProjectInfo info;
    std::vector<CProjectSiteState> sites; // never empty
    int32_t nCurrent = 0;
    int64_t nNextId = 2;
    // The alternatives (empty: one, "Today"): the one shown holds its sites in sites above;
    // core/Alternatives.h edits them.
    std::vector<CAlternativeState> alternatives;
    int32_t nAlternative = 0;
    int32_t nSold = -1;              // none chosen yet
    std::optional<CKeptQuote> quote; // the prices and terms the project is quoted with
    bool operator==(const CProjectState&) const = default;
};

namespace ProjectState {

// One site: the sizing the form shows.
CProjectState OneSite(const CSizingFile& file);
CProjectState FromFile(const CProjectFile& file);
// The project with the site it shows saying who the project is for and by, as it is to be
// brought to the form: a site's own copy of those fields may be older.
CProjectState WithInfoShown(CProjectState state);
// The project with the site the form shows as it is now.
CProjectState Now(const CProjectState& state, const CSizingFile& current);
CProjectFile FileOf(const CProjectState& state);
CProject ProjectOf(const CProjectState& state);

// The site's name as lists show it: its own, else "Site 2".
QString SiteName(const CProjectState& state, int32_t nSite, ELanguage language);

// Edits, each the project after it (current: the sizing the form shows now). A new site
// starts from fresh (its customer's fields the project's) and becomes the one shown.
CProjectState Added(const CProjectState& state, const CSizingFile& current, CSizingFile fresh);
CProjectState Duplicated(const CProjectState& state, const CSizingFile& current);
// The name of a copy of a site named strName: "Lima (2)", else the first of "Lima (3)", ...
// no site has; unnamed stays unnamed.
std::string CopyName(const CProjectState& state, const std::string& strName);
// Removing the site shown shows its neighbour; the last site stays.
CProjectState Removed(const CProjectState& state, const CSizingFile& current, int32_t nSite);
CProjectState Moved(const CProjectState& state, int32_t nSite, int32_t nBy);
// The site becomes the hub (the hub before it a branch), or a branch again.
CProjectState WithHub(const CProjectState& state, int32_t nSite, bool bHub);
CProjectState WithBreakout(const CProjectState& state, int32_t nSite, double dShare);
CProjectState Chosen(const CProjectState& state, const CSizingFile& current, int32_t nSite);
// The quote's prices and terms (none: the project is not quoted).
CProjectState WithQuote(const CProjectState& state, const std::optional<CKeptQuote>& quote);

} // namespace ProjectState
