#pragma once

#include "app/CommandLineRequest.h"

// --calls: every call-record file read as one set, each bad row told on stderr, then the
// analysis on stdout in the format asked. The exit status.
int RunCalls(const CCommandLineRequest& request);
