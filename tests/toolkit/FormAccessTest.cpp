// What screen-reader and keyboard users get from a form: captions that name controls,
// pictures as decoration, the form's menu from the context-menu keys, and a wheel that
// changes only the focused list.
#include "TestForm.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace testform;

namespace {

// What Qt reports as the control's labelled-by relation (AT-SPI's, and so Orca's, name of it).
QString HeardLabel(QWidget* pControl) {
    QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(pControl);
    const auto relations = pInterface->relations(QAccessible::Label);
    if (relations.size() != 1) {
        return QStringLiteral("%1 labels").arg(relations.size());
    }
    return relations.first().first->text(QAccessible::Name);
}

void Wheel(QWidget* pWidget, int nNotches) {
    const QPointF pos = QRectF(pWidget->rect()).center();
    for (int i = 0; i < nNotches; ++i) {
        QWheelEvent event(pos, pWidget->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pWidget, &event);
    }
}

} // namespace

TEST(FormAccess, CaptionsNameTheirControlsAndFollowEveryChange) {
    CTestForm form;
    form.CreateControls();
    form.SetLabelFor(kLabel, kReadField);
    form.SetLabelFor(kNotifyLabel, kEditField);
    form.SetLabelFor(kGroup, kListA); // a frame is not the list's parent
    const QString description = QStringLiteral("How the list is bounded");
    form.DropDown(kListA)->setAccessibleDescription(description);

    RunModal(form, [&] {
        EXPECT_EQ(HeardLabel(form.Item(kReadField)), QStringLiteral("Bound label"));
        EXPECT_EQ(HeardLabel(form.Item(kEditField)), QStringLiteral("Notify MMM"));
        EXPECT_EQ(HeardLabel(form.Item(kListA)), QStringLiteral("Group"));
        EXPECT_EQ(HeardLabel(form.Item(kListB)), QStringLiteral("0 labels"));

        // Captions rewritten later, by the exchange or directly, are what is heard.
        form.m_strLabel = QStringLiteral("Relabelled");
        form.UpdateData(false);
        form.SetItemText(kGroup, QStringLiteral("Regrouped"));
        EXPECT_EQ(HeardLabel(form.Item(kReadField)), QStringLiteral("Relabelled"));
        EXPECT_EQ(HeardLabel(form.Item(kListA)), QStringLiteral("Regrouped"));

        // The frame's stand-in is never seen, and nothing here touches descriptions.
        for (QLabel* pLabel : form.findChildren<QLabel*>()) {
            if (pLabel->buddy() == form.Item(kListA)) {
                EXPECT_FALSE(pLabel->isVisible());
            }
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Item(kListA))
                      ->text(QAccessible::Description),
                  description);

        // Pictures are decoration, not unnamed images.
        int nPictures = 0;
        for (QLabel* pLabel : form.findChildren<QLabel*>()) {
            if (!pLabel->pixmap().isNull()) {
                ++nPictures;
                EXPECT_EQ(QAccessible::queryAccessibleInterface(pLabel)->role(),
                          QAccessible::Whitespace);
            }
        }
        EXPECT_EQ(nPictures, 1);
        form.EndDialog(CForm::kCancel);
    });
}

// Shift+F10 and the Menu key open the form's own menu below the focused control, whatever
// the control, and the entries' access keys work there.
TEST(FormAccess, ContextMenuKeysOpenTheFormMenuAtTheFocusedControl) {
    struct Case {
        const char* how;
        int focusId;
        std::function<void(QWidget*)> press;
    };
    const Case cases[] = {
        {"Shift+F10 on a list", kListA,
         [](QWidget* pFocus) { QTest::keyClick(pFocus, Qt::Key_F10, Qt::ShiftModifier); }},
        {"Shift+F10 on a read-only field", kReadField,
         [](QWidget* pFocus) { QTest::keyClick(pFocus, Qt::Key_F10, Qt::ShiftModifier); }},
        // On X11 the Menu key reaches the focused control as a context-menu request; a field
        // would answer it with its own edit menu.
        {"Menu key on a read-only field", kReadField,
         [](QWidget* pFocus) {
             const QPoint pos = pFocus->rect().center();
             QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, pFocus->mapToGlobal(pos));
             QApplication::sendEvent(pFocus, &event);
         }},
        {"Menu key as a plain key on a button", kApply,
         [](QWidget* pFocus) { QTest::keyClick(pFocus, Qt::Key_Menu); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CTestForm form;
        form.GetSystemMenu()->AppendSeparator();
        form.GetSystemMenu()->AppendItem(0x0010, QStringLiteral("&About Test..."));
        QMenu* pMenu = form.GetSystemMenu()->Menu();
        RunModal(form, [&] {
            QWidget* pFocus = form.Item(c.focusId);
            pFocus->setFocus();
            c.press(pFocus);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pMenu->isVisible(); }, 1000));
            EXPECT_EQ(QApplication::activePopupWidget(), pMenu);
            const QPoint below = pFocus->mapToGlobal(QPoint(0, pFocus->height()));
            EXPECT_LE((pMenu->geometry().topLeft() - below).manhattanLength(), 4);

            QTest::keyClick(pMenu, Qt::Key_A);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.m_sysCommands.empty(); }));
            EXPECT_EQ(form.m_sysCommands, std::vector<unsigned>{0x0010});
            EXPECT_FALSE(pMenu->isVisible());
            form.EndDialog(CForm::kCancel);
        });
    }
}

TEST(FormAccess, WheelChangesAClosedListOnlyWhileItHasTheFocus) {
    CTestForm form;
    RunModal(form, [&] {
        QComboBox* pList = form.DropDown(kListB);
        // Qt's wheel focus would let the turn itself focus the list first.
        EXPECT_EQ(pList->focusPolicy(), Qt::StrongFocus);
        QWidget* pFocus = QApplication::focusWidget();
        ASSERT_NE(pFocus, pList);

        Wheel(pList, 3);
        EXPECT_EQ(pList->currentIndex(), 0);
        EXPECT_TRUE(form.m_picks.empty());
        EXPECT_EQ(QApplication::focusWidget(), pFocus);

        pList->setFocus();
        Wheel(pList, 1);
        EXPECT_EQ(pList->currentIndex(), 1);
        EXPECT_EQ(form.m_picks, std::vector<int>{kListB});
        form.EndDialog(CForm::kCancel);
    });
}
