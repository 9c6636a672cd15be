// Renders the main form with one control's explanation showing, as after F1 on it:
//   explanation_screenshot <file.png> [english|spanish]
// The mix is the one of the exact call budget: Avlo, 3 IP and 2 analog phones, 2 virtual
// extensions, 5 AA instances, one trunk and one WAN call and 5 calls to the AA; the VM sessions
// list explains why it stops at 4.
#include "ui/form/Orvane_CalcDlg.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// The explanation is a note laid over the form, so the form's own rendering holds it.
QImage FormWithToolTip(COrvane_CalcDlg& dlg) {
    return dlg.grab().toImage();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png> [english|spanish]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane_Calc"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const bool bSpanish = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("spanish");

    COrvane_CalcDlg dlg;
    bool bSaved = false;
    QTimer::singleShot(0, &dlg, [&] {
        dlg.PickAsUser(1031, bSpanish ? 1 : 0);
        for (auto [id, row] : {std::pair{1011, 3},
                               {1017, 2},
                               {1016, 2},
                               {1068, 5},
                               {1025, 1},
                               {1028, 1},
                               {1015, 5}}) {
            dlg.PickAsUser(id, row);
        }
        dlg.ShowItemExplanation(1018);
        bSaved = FormWithToolTip(dlg).save(file);
        dlg.EndDialog(CForm::kCancel);
    });
    dlg.DoModal();
    if (!bSaved) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
