#include "TestForm.h"

#include "toolkit/FormNote.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace testform;

TEST(PlaceNote, AvoidsTheGroupBeingWorkedOnAndPrefersNearAndUncovered) {
    const QRect bounds(0, 0, 300, 200);
    const QRect anchor(10, 10, 40, 20);
    const QSize size(100, 20);
    struct Case {
        const char* what;
        std::vector<QRect> forbidden;
        std::vector<CWeightedRect> covered;
        QRect expected;
    };
    const Case cases[] = {
        {"free form: just below the anchor", {anchor}, {}, QRect(10, 30, 100, 20)},
        {"the group's control below: past it",
         {anchor, QRect(10, 32, 40, 20)},
         {},
         QRect(10, 54, 100, 20)},
        {"another group's list below: around it, not over it",
         {anchor},
         {{QRect(0, 30, 300, 40), 10}},
         QRect(10, 72, 100, 20)},
        {"a caption is worth a short way, not a long one",
         {anchor},
         {{QRect(0, 30, 300, 10), 1}},
         QRect(10, 42, 100, 20)},
        {"no room anywhere: just below the anchor",
         {anchor, QRect(0, 0, 300, 200)},
         {},
         QRect(10, 32, 100, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect place = PlaceNote(size, anchor, bounds, c.forbidden, c.covered);
        EXPECT_TRUE(bounds.contains(place));
        EXPECT_EQ(place.size(), size);
        if (c.forbidden.size() == 1 || c.forbidden[1] != bounds) {
            for (const QRect& r : c.forbidden) {
                EXPECT_FALSE(r.intersects(place));
            }
        }
        EXPECT_EQ(place.top(), c.expected.top());
        EXPECT_EQ(place.left(), c.expected.left());
    }
}

// A note lets the click through to the control below it and goes; a key or the focus moving
// closes it too; Escape closes only the note; a status goes by itself. Screen readers meet it
// as a notification named by its text.
TEST(FormNote, LetsClicksThroughAndGoesWhenTheUserActs) {
    CTestForm form;
    RunModal(form, [&] {
        QComboBox* pListB = form.DropDown(kListB);
        form.DropDown(kListA)->setFocus(Qt::TabFocusReason);
        form.ShowNote(kListA, QStringLiteral("Something changed."));
        ASSERT_TRUE(form.IsNoteShowing());
        auto* pNote = form.findChild<CFormNote*>();
        ASSERT_NE(pNote, nullptr);
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pNote);
        ASSERT_NE(pAccessible, nullptr);
        EXPECT_EQ(pAccessible->role(), QAccessible::Notification);
        EXPECT_EQ(pAccessible->text(QAccessible::Name), QStringLiteral("Something changed."));
        EXPECT_FALSE(pNote->geometry().intersects(form.Item(kListA)->geometry()));

        // Over list B, as a note placed badly would be: the first click opens the list.
        pNote->setGeometry(pListB->geometry().adjusted(-4, -4, 4, 4));
        QTest::qWait(1);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CentreOf(form, kListB));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pListB->view()->isVisible(); }, 2000));
        EXPECT_FALSE(form.IsNoteShowing());
        pListB->hidePopup();

        form.DropDown(kListA)->setFocus(Qt::TabFocusReason);
        form.ShowNote(kListA, QStringLiteral("Again."));
        QTest::qWait(1);
        form.Field(kEditField)->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(form.IsNoteShowing());

        // Escape as the window system delivers it: to the window first, then to the focus.
        form.ShowNote(kEditField, QStringLiteral("Once more."));
        QTest::qWait(1);
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(form.IsNoteShowing());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.m_nCancel, 0);

        form.ShowNote(kEditField, QStringLiteral("Copied"), 30);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.IsNoteShowing(); }, 2000));

        QTest::keyClick(form.Field(kEditField), Qt::Key_Escape);
        EXPECT_EQ(form.m_nCancel, 1);
    });
}
