// The start-up probe: starts the main form the way the program does (the same application
// start and modal run) and ends it right after its first painted frame.
//   startup_probe [--describe FILE]
// --describe: also writes the widgets the form shows to FILE, for the plain dialog baseline.
#include "bench/FirstFrame.h"
#include "bench/FormDescription.h"
#include "toolkit/Application.h"
#include "ui/form/MainFormTemplate.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

QString g_describeTo;

class CProbeApp : public CFormApplication {
public:
    bool InitInstance() override {
        COrvane_CalcDlg dlg;
        m_pMainWnd = &dlg;
        new CFirstFrame(&dlg, [&dlg] {
            if (!g_describeTo.isEmpty()) {
                QStringList images;
                for (const ControlTemplate& control : MainFormTemplate().controls) {
                    if (control.kind == ControlKind::Image) {
                        images << QStringLiteral(":/icons/%1.png").arg(control.iconId);
                    }
                }
                if (!WriteFormDescription(dlg, images, g_describeTo)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(g_describeTo));
                }
            }
            dlg.EndDialog(CForm::kCancel);
        });
        dlg.DoModal();
        m_pMainWnd = nullptr;
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--describe") == 0) {
        g_describeTo = QString::fromLocal8Bit(argv[2]);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Orvane_Calc"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane-calc"));
    CProbeApp theApp;
    return RunFormApplication(theApp, argc, argv);
}
