// The start-up baselines: the least a Qt Widgets program does to put a dialog of the main
// form's size on screen. Ends after its first painted frame.
//   empty_dialog [width height [--caption | --font]]
// --caption: the dialog shows one caption in the form's font, looked up as the form looks it
//   up; this starts the font system as any window with text must (the baseline).
// --font: measures one font before showing an otherwise empty dialog (for comparison).
// Without either the dialog draws no text at all (for comparison).
// The size defaults to what the main form gets with Liberation Sans 8 pt; the runner passes
// the size the probe reported, so all windows have the same area to paint.
#include "bench/FirstFrame.h"
#include "toolkit/DialogFont.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = 543;
    int height = 642;
    if (argc >= 3) {
        width = std::atoi(argv[1]);
        height = std::atoi(argv[2]);
    }
    const bool bCaption = argc >= 4 && std::strcmp(argv[3], "--caption") == 0;
    if (argc >= 4 && std::strcmp(argv[3], "--font") == 0) {
        const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 8));
        if (metrics.height() <= 0) {
            return 1;
        }
    }
    QDialog dialog;
    dialog.setFixedSize(width, height);
    if (bCaption) {
        dialog.setFont(DialogFont(QStringLiteral("Microsoft Sans Serif"), 8));
        auto* pCaption = new QLabel(QStringLiteral("Product Type"), &dialog);
        pCaption->move(10, 10);
    }
    new CFirstFrame(&dialog, [] { QCoreApplication::quit(); });
    dialog.show();
    return QApplication::exec();
}
