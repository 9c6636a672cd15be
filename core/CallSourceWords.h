#pragma once

#include "io/LabelLanguage.h"

#include "model/Requirement.h"

#include <QString>

#include <cstdint>

// Where the requirement's trunk and WAN calls come from, in words, for the window, the
// summary and the report alike: "Trunk calls: 10, from the busy-hour traffic. WAN calls: 3,
// typed; the traffic gives 4." Empty where every call was typed and nothing differs.
namespace CallSourceWords {

// request: the site's own. nTrunkSized: the trunk calls it is sized for where other than its
// own (a hub's, with its branches' breakout), said on the trunk's line with both parts:
// "Trunk calls: 31: its own 24, from call records (the most calls at once), and 7 for the
// branches' breakout."
QString Sources(const CSizingRequest& request, ELanguage language, int32_t nTrunkSized = -1);

} // namespace CallSourceWords
