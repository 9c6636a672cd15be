#pragma once

#include "io/CallRecordFiles.h"
#include "io/CallsOutput.h"

#include <string>

// The command line's --calls output for people, in a label language, worded as the sizing
// window's call-records tab words it: what was read, then per route (trunk, WAN, internal,
// all calls) its time-consistent busy hour, busiest hour, most calls at once and channels.
void AppendCallsText(std::string& out, const CCallRecordSet& set, const CCallAnalysis& analysis,
                     const CCallsOptions& options, int nLanguage);
