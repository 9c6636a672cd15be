#pragma once

#include "app/CommandLineRequest.h"

// --report: the FILEs' pages drawn into one PDF at OUT, offscreen on a QGuiApplication of its
// own (Qt sees only programName), each project's pages and its quote and compare pages before
// its sites'. The exit status.
int RunReport(const CCommandLineRequest& request, char* programName);
