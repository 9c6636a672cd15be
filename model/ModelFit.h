#pragma once

#include "model/CapacityModel.h"
#include "model/Catalogue.h"
#include "model/LoweredChoices.h"

#include <array>
#include <cstdint>
#include <vector>

// Which of the nine models can carry a mix, and with which feature keys: the same limits the
// rules keep after every event, checked directly against each model's capacities, so that a
// user can see every model side by side without switching (a switch lowers what does not
// fit). Also what switching right now would lower, from the real model change on a copy.
// Plain data only: the window that shows it writes the texts.

// The chosen numbers of one mix, as the lists' current indices hold them.
struct CMix {
    int32_t nIpPhones = 0;
    int32_t nAnalogPhones = 0;
    int32_t nAa = 0;
    int32_t nVirtualExt = 0;
    int32_t nTrunkCalls = 0;
    int32_t nWanCalls = 0;
    int32_t nFaxSessions = 0;
    int32_t nAaCalls = 0;
    int32_t nVmSessions = 0;
    int32_t nRecordingSessions = 0;
    int32_t nExternalMemoryIndex = 0;
    // The site's WAN link uses G.729: the PBX encodes each WAN call, which takes one of its
    // G.729 channels (basic plus the G.729 licence). Not a number of the form's.
    bool bWanG729 = false;
    bool operator==(const CMix&) const = default;
};

CMix MixOf(const CCapacityModel& model);

// One limit a mix can exceed. Every limit reads "needed <= allowed".
enum class ELimit {
    ExtensionPool,       // IP + analog + AA + virtual extensions, the model's extension pool
    IpPhones,            // IP phones, basic plus the given key
    IpPhonesByKey,       // IP phones above the basic ones, the largest key the model takes
    FxsPorts,            // analog phones, FXS ports
    CallBudget,          // in fifths of a call: 5 x calls and sessions + 6 x AA calls, 5 x max
    TrunkChannels,       // trunk calls, trunk channels
    FaxSessions,         // fax sessions, the model's maximum
    AaCalls,             // calls to the AA, the model's maximum
    VmSessions,          // VM sessions, the model's maximum
    RecordingSessions,   // recording sessions, the given recording key
    RecordingByKey,      // recording sessions, the largest recording key the model takes
    CallsForPhones,      // trunk + WAN calls, IP + analog phones
    SessionsForUsers,    // trunk + WAN + fax + VM, IP + analog phones + virtual extensions
    RecordingForCalls,   // recording sessions, trunk + WAN calls
    AaCallsForInstances, // calls to the AA, AA instances
    G729Channels,        // WAN calls over a G.729 link, G.729 channels plus the given licence
};

struct CLimitExceeded {
    ELimit limit;
    int32_t nNeeded;
    int32_t nAllowed;
    bool operator==(const CLimitExceeded&) const = default;
};

// Every limit of model nProduct with the given key amounts, in the order of ELimit, each with
// what the mix needs and what the model allows, whether exceeded or not (the two key limits
// appear as IpPhones and RecordingSessions).
std::vector<CLimitExceeded> LimitsOf(const CMix& mix, int32_t nProduct, int32_t nKeyIpPhones,
                                     int32_t nKeyRecording, int32_t nKeyG729 = 0);
// The G.729 channels a mix needs: its WAN calls where its link uses G.729, else none.
int32_t G729Needed(const CMix& mix);

// What a model change lowers is a CLoweredChoice (model/LoweredChoices.h): for the two keys
// the amounts the key adds, otherwise the chosen numbers.

// Every limit the mix exceeds on model nProduct with the given key amounts, in the order of
// ELimit. Empty means the mix fits. An index outside the catalogue exceeds nothing and means
// nothing: callers pass 0 to 8.
std::vector<CLimitExceeded> ExceededLimits(const CMix& mix, int32_t nProduct, int32_t nKeyIpPhones,
                                           int32_t nKeyRecording, int32_t nKeyG729 = 0);

// The same with key indices into the model's key lists (an index the model does not offer
// adds 0, as the key rules say).
std::vector<CLimitExceeded> ExceededLimitsWithKeys(const CMix& mix, int32_t nProduct,
                                                   int32_t nIpPhonesKeyIndex,
                                                   int32_t nRecordingKeyIndex);

struct CModelFit {
    int32_t nProduct = 0;
    bool bFits = false;
    // The smallest key indices that carry the mix; -1 where no key of the model is enough
    // (the limit list then says by how much). A model without recording keys has index -1
    // and, with no recording sessions in the mix, still fits.
    int32_t nIpPhonesKeyIndex = -1;
    int32_t nRecordingKeyIndex = -1;
    int32_t nG729KeyIndex = -1;
    // Exceeded with the smallest keys (the largest where none is enough).
    std::vector<CLimitExceeded> exceeded;
    // Whether the model counts external memory at all.
    bool bExternalMemoryCounts = false;
    // What choosing the model in the product list right now would lower.
    std::vector<CLoweredChoice> lowered;
};

// Whether and with which smallest keys model nProduct carries mix (lowered stays empty).
CModelFit FitMix(const CMix& mix, int32_t nProduct);

// One model for the current state of model (not changed), lowered choices included.
CModelFit FitModel(const CCapacityModel& model, int32_t nProduct);

// The nine models in catalogue order.
std::array<CModelFit, kProductCount> CompareModels(const CCapacityModel& model);

// The first model in catalogue order that fits; -1 when none does.
int32_t SmallestFit(const std::array<CModelFit, kProductCount>& fits);

// The choices a model change to nProduct lowers, run on a copy without a form.
std::vector<CLoweredChoice> LoweredBySwitch(const CCapacityModel& model, int32_t nProduct);
