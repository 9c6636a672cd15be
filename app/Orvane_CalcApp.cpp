#include "app/Orvane_CalcApp.h"

#include "ui/form/Orvane_CalcDlg.h"

#include <QCoreApplication>

#include <cstdio>

bool COrvane_CalcApp::InitInstance() {
    for (const QString& line : m_arguments.ignored) {
        const QByteArray text =
            (QCoreApplication::applicationName() + QStringLiteral(": ") + line + u'\n').toUtf8();
        std::fputs(text.constData(), stderr);
    }
    COrvane_CalcDlg dlg;
    m_pMainWnd = &dlg;
    dlg.KeepRecoveryCopies();
    if (!m_arguments.strFile.isEmpty()) {
        dlg.OpenFileAtStart(m_arguments.strFile);
    }
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // No message loop of our own: the program ends when the form closes.
    return false;
}

int RunWindow(COrvane_CalcApp& app, int argc, char** argv) {
    app.m_arguments = ParseStartupArguments(argc, argv);
    static char fallbackName[] = "Orvane_Calc";
    // QApplication keeps a reference to its argc and argv: both live as long as it does.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    return RunFormApplication(app, qtArgc, qtArgv);
}
