#pragma once

#include <QString>
#include <QStringList>

// What the window makes of its command line, read before Qt starts (Qt is given none of it):
// the sizing file to open, and each argument it does not know, to be named on stderr (data
// in it escaped, one line each).
struct CStartupArguments {
    QString strFile;
    QStringList ignored; // one line each
};

// arguments[0] is the program.
CStartupArguments ParseStartupArguments(const QStringList& arguments);
CStartupArguments ParseStartupArguments(int argc, char** argv);
