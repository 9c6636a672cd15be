#pragma once

#include "model/Choices.h"

#include <cstdint>

// The term of a mix rule that set a list's bound. Each rule takes the smallest of its terms;
// on a tie the term the rule weighs first is named.
enum class EBoundTerm : uint8_t {
    None,              // not rebuilt by a rule yet
    ExtensionPool,     // the pool less the other three phone-mix choices
    IpPhoneLicence,    // basic IP phones plus those of the IP phones key
    FxsPorts,          // the model's FXS ports
    CallBudget,        // max calls less the other calls and sessions, a call to the AA 1.2
    TrunkChannels,     // the model's trunk voice channels
    MaxFaxSessions,    // the model's T.38 fax maximum
    MaxAaCalls,        // the model's maximum of calls to the AA
    MaxVmSessions,     // the model's VM session maximum
    RecordingKey,      // the recording sessions added by the recording key
    PhonesLessCalls,   // IP + analog phones less the other of trunk and WAN calls
    UsersLessSessions, // phones and virtual extensions less the other calls and sessions
    AaInstances,       // one call per AA instance
    CallsToRecord,     // only trunk and WAN calls are recorded
};

// Why a mix list offers what it offers, recorded by its rule at the moment it rebuilt the
// list. Nothing in the model reads it back; it is there to be explained.
struct CBoundReason {
    EBoundTerm term = EBoundTerm::None;
    int32_t nBound = 0;      // the list's last item as rebuilt
    int32_t nValue = 0;      // the binding term's value, a negative one counted as 0
    bool bBelowZero = false; // the term itself was negative (nothing left of it)
    int32_t nCapacity = 0;   // the figure the term starts from (pool, max calls, cap, key)
    int32_t nKeyPart = 0;    // IP phone licence: the part added by the key
    CMixChoices seen;        // every mix choice as the rule read it
    bool operator==(const CBoundReason&) const = default;
};

// True when the rule that rebuilds mixList reads choice.
bool RuleReads(EChoice mixList, EChoice choice);
