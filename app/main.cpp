#include "app/CommandLine.h"
#include "app/Orvane_CalcApp.h"
#include "app/VersionInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral(ORVANE_APP_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_FILE_VERSION));
    // The command line needs no display: the window's application is made only for the window.
    if (WantsCommandLine(argc, argv)) {
        return RunCommandLine(argc, argv);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane-calc"));
    COrvane_CalcApp theApp;
    return RunWindow(theApp, argc, argv);
}
