/*
 * Helpers that drive the form for tests: they find a drop-down by its control id, pick a row
 * through its popup with the mouse path or the keyboard path, read captions, and replay a pick on
 * a bare model through the binding table.
 */
#include "FormDriver.h"

#include "ui/form/MainFormBindings.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace drive {

// Each drop-down's object name is the decimal text of its id, so id 1031 is looked up as "1031".
// The result is null when no child has that name.
QComboBox* List(const CForm& form, int id) {
    return form.findChild<QComboBox*>(QString::number(id));
}

void PickRow(QComboBox* combo, int row) {
    // These ASSERTs return only from this helper, so a missing list, a greyed list or a row past
    // the end stops the pick before the popup opens.
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEnabled()) << combo->objectName().toStdString() << " is greyed";
    ASSERT_LT(row, combo->count());
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // This only highlights the row. The Return press below commits it, as a user's Enter would.
    view->setCurrentIndex(combo->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

void PickRowByKeys(QComboBox* combo, int row) {
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Space);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << "the popup did not open";
    // The key presses are counted from the current row: going from row 2 to row 5 takes three Down
    // presses, and going from 5 to 2 takes three Up presses. At most one of the two loops runs.
    const int from = combo->currentIndex();
    for (int i = from; i < row; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    for (int i = from; i > row; --i) {
        QTest::keyClick(view, Qt::Key_Up);
    }
    QTest::keyClick(view, Qt::Key_Return);
}

QString Caption(const CForm& form, int id) {
    return form.ItemText(id);
}

void ApplyToModel(CCapacityModel& model, int id, int row) {
    // Every binding with this id is applied in table order. SetCurSel runs before the event, so
    // the event sees the new row.
    for (const MainFormBindings::ListBinding& binding : MainFormBindings::kLists) {
        if (binding.id == id) {
            (model.*binding.list).SetCurSel(row);
            if (binding.event != nullptr) {
                (model.*binding.event)();
            }
        }
    }
}

} // namespace drive
