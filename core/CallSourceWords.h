#pragma once

#include "io/LabelLanguage.h"

#include "model/Requirement.h"

#include <QString>

// Where the requirement's trunk and WAN calls come from, in words, for the window, the
// summary and the report alike: "Trunk calls: 10, from the busy-hour traffic. WAN calls: 3,
// typed; the traffic gives 4." Empty where every call was typed and nothing differs.
namespace CallSourceWords {

QString Sources(const CSizingRequest& request, ELanguage language);

} // namespace CallSourceWords
