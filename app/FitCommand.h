#pragma once

#include "app/CommandLineRequest.h"

// --fit: the FILEs sized, written on stdout in the format asked, with a quote where prices are
// given or a project file keeps one, and a project file's alternatives where the format has a
// place for them. The exit status.
int RunFit(const CCommandLineRequest& request);
