#pragma once

#include "model/Language.h"
#include "model/Requirement.h"

#include <cstdint>
#include <optional>

// One sizing's data, whoever holds it: a sizing file on disk, a project's site, the window's
// state. The form's model, its keys and choices and label language, and the customer's request.
struct CSizingFile {
    int32_t nProduct = 0;
    // The amounts the keys add; 0 for no key and for a key the model does not offer.
    int32_t nG729Key = 0;
    int32_t nIpPhonesKey = 0;
    int32_t nRecordingKey = 0;
    // The chosen numbers; the external memory as an index of kExternalMemoryKB.
    CMix mix;
    // None when the file does not say.
    std::optional<ELanguage> language;
    CSizingRequest request;
    bool operator==(const CSizingFile&) const = default;
};
