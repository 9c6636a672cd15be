#pragma once

#include <QString>
#include <QStringList>

// What the window makes of its command line (Qt's own options already taken out): the
// sizing file to open, and each argument it does not know, to be named on stderr.
struct CStartupArguments {
    QString strFile;
    QStringList ignored; // one line each
};

CStartupArguments ParseStartupArguments(const QStringList& arguments);
