#pragma once

#include <QString>
#include <QStringList>

// Whether --report may write its PDF to outPath, checked before any input is read or anything
// is written. Empty when it may; otherwise why not, in words: outPath is one of the inputs
// (the same file under any spelling or link, "-" meaning the standard input), or it exists
// and is not a regular file (a device, a FIFO, a directory, a socket).
QString ReportTargetRefusal(const QString& outPath, const QStringList& inputs);

// Whether a name is one for a PDF: it ends in ".pdf", in any case.
bool HasPdfSuffix(const QString& path);
