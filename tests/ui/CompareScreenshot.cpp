// Renders the model comparison for an example mix to a PNG, and optionally writes the sizing
// summary with the comparison as plain text:
//   compare_screenshot <file.png> [english|spanish] [summary.txt]
#include "ui/ModelCompareDlg.h"
#include "ui/Orvane_CalcDlg.h"
#include "ui/summary/CustomerSummary.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png> [english|spanish] [summary.txt]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane_Calc"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const bool bSpanish = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("spanish");
    const QString summaryFile = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    COrvane_CalcDlg dlg;
    bool bSaved = false;
    QTimer::singleShot(0, &dlg, [&] {
        // Elvar, 30 IP phones, 2 analog phones, 5 AA, 100 virtual extensions, 8 trunk calls,
        // 20 WAN calls, 5 calls to the AA, 1 GB external memory.
        dlg.PickAsUser(1031, bSpanish ? 1 : 0);
        dlg.PickAsUser(1000, 4);
        for (const auto& [id, row] : {std::pair{1011, 30},
                                      {1017, 2},
                                      {1068, 5},
                                      {1016, 100},
                                      {1025, 8},
                                      {1028, 20},
                                      {1015, 5},
                                      {1014, 3}}) {
            dlg.PickAsUser(id, row);
        }
        QTimer::singleShot(0, &dlg, [&] {
            auto* compare = qobject_cast<CModelCompareDlg*>(QApplication::activeModalWidget());
            if (compare != nullptr) {
                // The whole table, whatever the size of the offscreen screen.
                compare->resize(compare->WholeTableSize());
                bSaved = compare->grab().save(file);
                if (!summaryFile.isEmpty()) {
                    const CSizingSummary summary =
                        CustomerSummary({dlg.Model(), dlg.LabelTexts(), bSpanish ? 1 : 0});
                    QFile out(summaryFile);
                    bSaved = bSaved && out.open(QIODevice::WriteOnly) &&
                             out.write(summary.text.toUtf8()) > 0;
                }
                compare->reject();
            }
            dlg.EndDialog(CForm::kCancel);
        });
        dlg.OpenCompareModels();
    });
    dlg.DoModal();
    if (!bSaved) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
