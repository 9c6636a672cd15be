/*
 * Writes UTF-8 lines to a stream and one-line messages on stderr. PrintMessage first clears any
 * shown progress line, then escapes the text. OutputNotWritten reports the failed write with
 * errno's reason and returns kExitBadInput.
 */
#include "app/CommandMessages.h"

#include "app/ProgressLine.h"
#include "io/SafeTextQt.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

void PrintLine(FILE* pStream, const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), pStream);
}

void PrintMessage(const QString& line) {
    CProgressLine::ClearShown();
    PrintLine(stderr, SafeText::Escaped(line));
}

int OutputNotWritten() {
    PrintMessage(QCoreApplication::applicationName() +
                 QStringLiteral(": cannot write the output: ") +
                 QString::fromLocal8Bit(std::strerror(errno)));
    return kExitBadInput;
}
