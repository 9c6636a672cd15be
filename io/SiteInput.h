#pragma once

#include "io/LabelLanguage.h"

#include "io/SizingFile.h"
#include "model/HubPool.h"
#include "model/Project.h"
#include "model/Requirement.h"

#include <cstdint>
#include <optional>
#include <string>

// One site to size: its request (requirement, margin, traffic, name, notes) as a CSV row or
// a sizing file gave it.
struct CSiteInput {
    CSizingRequest request;
    // Whether the trunk or WAN calls were derived from the site's traffic.
    bool bCallsFromTraffic = false;
    // Where they were: the traffic on each side and the model that sized it.
    CTrafficChannels traffic;
    // Whether the request's margin applies (a sizing file's own; never for a CSV row).
    bool bHasMargin = false;
    // The label language a sizing file was saved in (0 English, 1 Spanish); -1 when the input
    // does not say (a CSV row, a file without one).
    std::optional<ELanguage> language;
    // A sizing file's whole saved sizing (model, keys, choices), which its report page shows.
    std::optional<CSizingFile> saved;
    // Its role where the input is a project (a CSV with a hub, a project file), and whether it
    // is: a site outside a project is sized on its own, as a separate sizing.
    CSiteRole role;
    bool bInProject = false;
    // The hub's figures pooled over every branch of its project, on the hub's input only.
    std::optional<CHubFigures> hub;
};
