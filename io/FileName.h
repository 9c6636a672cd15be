#pragma once

#include <QByteArray>
#include <QString>

// File names exactly as the system holds them. Qt decodes a name as UTF-8 and turns bytes
// that are not into U+FFFD, so "caf\xe9.csv" could neither be opened nor written under its
// own name. Here such a byte is kept as the lone surrogate U+DC80 + byte (as Python's
// surrogateescape does) and given back byte for byte; every other name is QFile's.
namespace FileName {

QString FromNative(const QByteArray& bytes);
QByteArray ToNative(const QString& name);
// Whether Qt's file classes open exactly this name (it holds no kept byte).
bool QtCanOpen(const QString& name);
// For a message: bytes that are not UTF-8 as "\xNN", controls escaped.
QString Shown(const QString& name);

} // namespace FileName
