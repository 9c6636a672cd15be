// Renders the main form to a PNG, as it looks after start-up, in the language asked for:
//   form_screenshot <file.png> [english|spanish] [product 0-8]
#include "ui/form/Orvane_CalcDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png> [english|spanish] [product 0-8]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane_Calc"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const bool bSpanish = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("spanish");
    const int product = argc > 3 ? std::atoi(argv[3]) : 0;

    COrvane_CalcDlg dlg;
    bool bSaved = false;
    QTimer::singleShot(0, &dlg, [&] {
        dlg.PickAsUser(1031, bSpanish ? 1 : 0);
        dlg.PickAsUser(1000, product);
        // Drawn as the active window: some styles grey the texts of inactive ones.
        dlg.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!dlg.isActiveWindow() && waited.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        bSaved = dlg.grab().save(file);
        dlg.EndDialog(CForm::kCancel);
    });
    dlg.DoModal();
    if (!bSaved) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
