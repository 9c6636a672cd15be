#include "app/CommandLine.h"

#include "app/CallsCommand.h"
#include "app/CommandLineRequest.h"
#include "app/CommandMessages.h"
#include "app/ErlangCommand.h"
#include "app/FitCommand.h"
#include "app/ReportCommand.h"
#include "app/XlsxCommand.h"
#include "io/FileName.h"

#include <QCoreApplication>

#include <cstring>

namespace {

int UsageError(const QString& message) {
    const QString name = QCoreApplication::applicationName();
    PrintMessage(name + QStringLiteral(": ") + message + QStringLiteral(" (see ") + name +
                 QStringLiteral(" --help)"));
    return kExitUsage;
}

} // namespace

bool WantsCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        if (Cli::IsOption(argv[i])) {
            return true;
        }
    }
    return false;
}

int RunCommandLine(int argc, char** argv) {
    // Parsed before any application object exists: which one is wanted depends on it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Byte for byte: a file name need not be UTF-8.
        arguments << FileName::FromNative(QByteArray(argv[i]));
    }
    const CCommandLineRequest request = ParseCommandLine(arguments);
    switch (request.eAnswer) {
    case CCommandLineRequest::EAnswer::UsageError:
        return UsageError(request.strText);
    case CCommandLineRequest::EAnswer::Help:
        PrintLine(stdout, request.strText);
        return 0;
    case CCommandLineRequest::EAnswer::Version:
        PrintLine(stdout, QCoreApplication::applicationName() + u' ' +
                              QCoreApplication::applicationVersion());
        return 0;
    case CCommandLineRequest::EAnswer::Run:
        break;
    }
    // Only the report draws, on a QGuiApplication of its own; Qt sees the program's name
    // alone: the FILEs are ours, and one named like a Qt option (-platform) must not be taken
    // for one.
    if (request.eCommand == Cli::kReport) {
        return RunReport(request, argv[0]);
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QCoreApplication app(qtArgc, qtArgv);
    switch (request.eCommand) {
    case Cli::kErlang:
        return RunErlang(request);
    case Cli::kCalls:
        return RunCalls(request);
    case Cli::kXlsx:
        return RunXlsx(request);
    default:
        return RunFit(request);
    }
}
