#include "app/Orvane_CalcApp.h"

#include "app/StartupArguments.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QCoreApplication>

#include <cstdio>

bool COrvane_CalcApp::InitInstance() {
    const CStartupArguments args = ParseStartupArguments(QCoreApplication::arguments());
    for (const QString& line : args.ignored) {
        const QByteArray text =
            (QCoreApplication::applicationName() + QStringLiteral(": ") + line + u'\n').toUtf8();
        std::fputs(text.constData(), stderr);
    }
    COrvane_CalcDlg dlg;
    m_pMainWnd = &dlg;
    dlg.KeepRecoveryCopies();
    if (!args.strFile.isEmpty()) {
        dlg.OpenFileAtStart(args.strFile);
    }
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // No message loop of our own: the program ends when the form closes.
    return false;
}
