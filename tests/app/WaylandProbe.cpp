// Runs the form on whatever platform it is given (a Wayland compositor, in wayland_test.sh)
// and reports on stdout what Qt's own title bar and the form's menu offer there:
//   platform=<name> move_entry=<0|1> frame=<l,t,r,b> inside=<0|1> maximised=<0|1> size_kept=<0|1>
// and on stderr the form's size, font and place on its screen (for reading by hand; it runs
// on X11 too).
// "maximised" is the state after asking the window to maximise, as its title bar's button
// does. Exits 0 once the form has closed.
#include "toolkit/SystemMenu.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    COrvane_CalcDlg dlg;
    QTimer::singleShot(1000, &dlg, [&] {
        bool bMove = false;
        for (const QAction* pAction : dlg.GetSystemMenu()->Menu()->actions()) {
            bMove = bMove || CSystemMenu::CommandOf(pAction) == CSystemMenu::kMove;
        }
        const QMargins frame = dlg.windowHandle()->frameMargins();
        const QRect outer = dlg.frameGeometry();
        const QRect area = dlg.screen()->availableGeometry();
        const bool bInside = area.contains(outer);
        std::fprintf(
            stderr,
            "screen %dx%d at %.0f dpi (scale %.2f), available (%d,%d) %dx%d; form %dx%d at "
            "%.1f pt, frame (%d,%d) %dx%d\n",
            dlg.screen()->geometry().width(), dlg.screen()->geometry().height(),
            dlg.screen()->logicalDotsPerInch(), dlg.devicePixelRatioF(), area.x(), area.y(),
            area.width(), area.height(), dlg.width(), dlg.height(), dlg.font().pointSizeF(),
            outer.x(), outer.y(), outer.width(), outer.height());
        dlg.windowHandle()->setWindowStates(Qt::WindowMaximized);
        // A second for the compositor's answer, then up to nine more for the form to settle
        // back: under the sanitizers on a loaded machine the round trip can take longer.
        auto* pSettle = new QTimer(&dlg);
        pSettle->setInterval(100);
        QObject::connect(
            pSettle, &QTimer::timeout, &dlg,
            [&, pSettle, bMove, frame, bInside, nTicks = 0]() mutable {
                const bool bMaximised = dlg.isMaximized();
                const bool bSizeKept = dlg.size() == dlg.TemplateSize();
                if ((bMaximised || !bSizeKept) && ++nTicks < 90) {
                    return;
                }
                pSettle->stop();
                std::printf("platform=%s move_entry=%d frame=%d,%d,%d,%d inside=%d maximised=%d "
                            "size_kept=%d\n",
                            qPrintable(QGuiApplication::platformName()), bMove ? 1 : 0,
                            frame.left(), frame.top(), frame.right(), frame.bottom(),
                            bInside ? 1 : 0, bMaximised ? 1 : 0, bSizeKept ? 1 : 0);
                std::fflush(stdout);
                dlg.EndDialog(CForm::kCancel);
            });
        QTimer::singleShot(1000, pSettle, qOverload<>(&QTimer::start));
    });
    dlg.DoModal();
    return 0;
}
