#pragma once

#include "io/LabelLanguage.h"

#include "io/CallRecordFiles.h"
#include "io/CallsOutput.h"

#include <string>

// The command line's --calls output for people, in a label language, worded as the sizing
// window's call-records tab words it: what was read, then per route (trunk, WAN, internal,
// all calls) its time-consistent busy hour, busiest hour, most calls at once and channels.
// With the replay, each route also shows, per channel count, the calls it would have turned
// away; and what was read past (calls not answered) and each route rule's calls.
void AppendCallsText(std::string& out, const CCallRecordSet& set, const CCallAnalysis& analysis,
                     const CCallsOptions& options, ELanguage language,
                     const CCallReplay* pReplay = nullptr);
