#include "app/StartupArguments.h"

CStartupArguments ParseStartupArguments(const QStringList& arguments) {
    CStartupArguments result;
    bool bOptionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!bOptionsEnd && arg == QLatin1String("--")) {
            bOptionsEnd = true;
            continue;
        }
        if (!bOptionsEnd && arg.startsWith(u'-') && arg.size() > 1) {
            result.ignored << QStringLiteral("unknown option \"%1\" ignored").arg(arg);
        } else if (result.strFile.isEmpty()) {
            result.strFile = arg;
        } else {
            result.ignored << QStringLiteral("one file at a time: \"%1\" ignored").arg(arg);
        }
    }
    return result;
}
