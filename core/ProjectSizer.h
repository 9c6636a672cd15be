#pragma once

#include "core/ProjectSizing.h"
#include "core/ProjectState.h"

#include <cstdint>
#include <unordered_map>

// A project sized again at every edit, as SizeProject does, but keeping each site's figures
// while its request and role stay as they were: an edit of one site re-sizes that site and
// the hub only, so a project of a thousand sites still answers at once.
// The site the form shows (now.nCurrent) sized as its project sizes it: a hub on its pooled
// figures. request: the form's, which is the current site's.
CSiteResult SizeShownSite(const CSizingRequest& request, const CProjectState& now,
                          const CProjectSizing& sizing);
// The same where the project is not sized yet: only its hub's figures are found.
CSiteResult SizeShownSite(const CSizingRequest& request, const CProjectState& now);

class CProjectSizer {
public:
    CProjectSizing Size(const CProjectState& now);

private:
    struct CCached {
        CSizingRequest request;
        CSiteRole role;
        CSiteCalls calls;
        CSiteBill bill;
        bool bHub = false;
    };
    std::unordered_map<int64_t, CCached> m_cache;
};
