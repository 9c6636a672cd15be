#include "app/StartupArguments.h"

#include "io/SafeTextQt.h"

#include <QFile>

CStartupArguments ParseStartupArguments(const QStringList& arguments) {
    CStartupArguments result;
    bool bOptionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!bOptionsEnd && arg == QLatin1String("--")) {
            bOptionsEnd = true;
            continue;
        }
        // The window has no options of its own and Qt is shown none (a file may well be
        // called -platform): only a "--" word is taken for an option, and ignored.
        const QString shown = SafeText::Escaped(arg);
        if (!bOptionsEnd && arg.startsWith(QLatin1String("--"))) {
            result.ignored << QStringLiteral("unknown option \"%1\" ignored").arg(shown);
        } else if (result.strFile.isEmpty()) {
            result.strFile = arg;
        } else {
            result.ignored << QStringLiteral("one file at a time: \"%1\" ignored").arg(shown);
        }
    }
    return result;
}

CStartupArguments ParseStartupArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        arguments << QFile::decodeName(argv[i]);
    }
    return ParseStartupArguments(arguments);
}
