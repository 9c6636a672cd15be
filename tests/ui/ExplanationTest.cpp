#include "FormDriver.h"
#include "ModalRun.h"

#include "ui/MainFormBindings.h"
#include "ui/Orvane_CalcDlg.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace MainFormBindings;
using drive::List;
using drive::PickRow;

namespace {

[[maybe_unused]] QString Described(const COrvane_CalcDlg& dlg, int id) {
    return dlg.Item(id)->accessibleDescription();
}

} // namespace

TEST(Explanation, Dump) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        const std::pair<int, int> picks[] = {{1000, 8}, {1011, 20}, {1017, 2}, {1016, 50}, {1068, 5},
                                             {1025, 10}, {1028, 5}, {1029, 3}, {1015, 4}, {1018, 6}};
        for (auto [id, row] : picks) {
            PickRow(List(dlg, id), row);
        }
        PickRow(List(dlg, 1000), 0);
        for (int lang : {0, 1}) {
            PickRow(List(dlg, kLanguageId), lang);
            for (int id : {1000, 1011, 1017, 1068, 1016, 1025, 1028, 1029, 1015, 1018, 1030, 1010, 1009, 1007, 1014, 1006, 1019, 1021, 1023, 1024, 1005, 1003, 1026, 1036}) {
                printf("%d: %s\n", id, dlg.Item(id)->toolTip().toUtf8().constData());
            }
        }
        dlg.EndDialog(CForm::kCancel);
    });
}
