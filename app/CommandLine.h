#pragma once

// The command line without a window: --fit, --report, --help, --version. Nothing here
// needs a display; only --report starts Qt's GUI layer, on the offscreen platform.

// Whether argv asks for the command line rather than the window.
bool WantsCommandLine(int argc, char** argv);

// Runs it and returns the exit status: 0 every input read, 1 a bad input (each named on
// stderr; the other sites are still written), 2 a usage error.
int RunCommandLine(int argc, char** argv);
