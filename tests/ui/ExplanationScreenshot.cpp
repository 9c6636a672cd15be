// Renders the main form with one control's explanation showing, as after F1 on it:
//   explanation_screenshot <file.png> [english|spanish]
// The mix is the one of the exact call budget: Avlo, 3 IP and 2 analog phones, 2 virtual
// extensions, 5 AA instances, one trunk and one WAN call and 5 calls to the AA; the VM sessions
// list explains why it stops at 4.
#include "ui/Orvane_CalcDlg.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

namespace {

// The tooltip is a window of its own: paint it over the form where it stands, on a canvas
// large enough for both.
QImage FormWithToolTip(COrvane_CalcDlg& dlg) {
    const QPixmap form = dlg.grab();
    QWidget* pTip = nullptr;
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (pTop->inherits("QTipLabel") && pTop->isVisible()) {
            pTip = pTop;
        }
    }
    QRect area(QPoint(0, 0), form.size());
    const QPoint tipAt = pTip != nullptr ? pTip->pos() - dlg.mapToGlobal(QPoint(0, 0)) : QPoint();
    if (pTip != nullptr) {
        area |= QRect(tipAt, pTip->size());
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(dlg.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawPixmap(-area.topLeft(), form);
    if (pTip != nullptr) {
        painter.drawPixmap(tipAt - area.topLeft(), pTip->grab());
    }
    return image;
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
