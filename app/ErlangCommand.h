#pragma once

#include "app/CommandLineRequest.h"

// --erlang: the question's figures checked against their ranges (a bad one told on stderr,
// exit 1), then the answer on stdout in the format asked. The exit status.
int RunErlang(const CCommandLineRequest& request);
