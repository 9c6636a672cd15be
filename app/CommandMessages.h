#pragma once

#include <QString>

#include <cstdio>

// Exit statuses of the command line besides 0.
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// line and a line break on pStream, as UTF-8.
void PrintLine(FILE* pStream, const QString& line);

// A message on stderr is one line whatever the data in it (a file name, an option, a site):
// its controls and line breaks are shown escaped, so that no input can forge another line or
// steer the terminal. Escaping twice changes nothing.
void PrintMessage(const QString& line);

// Tells that stdout could not be written, with errno's reason; kExitBadInput.
int OutputNotWritten();
