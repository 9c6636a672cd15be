#pragma once

#include "io/SafeText.h"

#include <QString>
#include <QStringList>

// SafeText for QString: the same escapes, for texts on their way to stderr, the clipboard or
// a printed page.
namespace SafeText {

// One line of data (a site, file, field or model name): every control and line break escaped.
inline QString Escaped(const QString& text) {
    return QString::fromStdString(Escaped(text.toStdString()));
}

// Free text that has lines by nature (notes): its lines, each escaped as above. "\r\n" and
// "\n" end a line; a lone "\r", which would send a terminal's cursor back over the line, is
// escaped like any other control. Blank lines at either end are dropped.
inline QStringList EscapedLines(const QString& text) {
    QStringList lines = QString(text)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = Escaped(line);
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty()) {
        lines.removeFirst();
    }
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace SafeText
