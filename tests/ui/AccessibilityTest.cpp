// The main form for screen-reader, keyboard and wheel users.
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "ui/about/AboutDlg.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace MainFormBindings;
using drive::Caption;
using drive::List;
using drive::PickRow;

namespace {

constexpr int kSpanish = 1;

// What Qt reports as the control's labelled-by relation (AT-SPI's, and so Orca's, name of it).
QString HeardLabel(QWidget* control) {
    const auto relations =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    if (relations.size() != 1) {
        return QStringLiteral("%1 labels").arg(relations.size());
    }
    return relations.first().first->text(QAccessible::Name);
}

void ExpectEveryControlLabelled(const COrvane_CalcDlg& dlg) {
    for (const NamedBy& named : kAccessibleNames) {
        EXPECT_EQ(HeardLabel(dlg.Item(named.control)), Caption(dlg, named.label)) << named.control;
    }
}

} // namespace

// Each list and field is heard by its label's current text: after start-up, after a language
// switch and after a model change that rewrites the trunk labels.
TEST(Accessibility, ListsAndFieldsAreLabelledByTheirCurrentCaptions) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        ExpectEveryControlLabelled(dlg);
        EXPECT_EQ(HeardLabel(dlg.Item(kProductId)), QStringLiteral("Product Type"));
        EXPECT_EQ(HeardLabel(dlg.Item(1013)), QStringLiteral("Avg. User\u2019s Memory (KB)"));

        PickRow(List(dlg, kLanguageId), kSpanish);
        PickRow(List(dlg, kProductId), 7); // Hadel
        ExpectEveryControlLabelled(dlg);
        EXPECT_EQ(HeardLabel(dlg.Item(kProductId)), QStringLiteral("Tipo de producto"));
        EXPECT_EQ(HeardLabel(dlg.Item(1001)), QStringLiteral("ISDN (RSDI)"));
        EXPECT_EQ(HeardLabel(dlg.Item(1025)),
                  QStringLiteral("ISDN<-> Llamadas IP en LAN/Llamadas Analogas"));
        EXPECT_EQ(HeardLabel(dlg.Item(kLanguageId)), QStringLiteral("Lenguaje"));
        // Fields keep their names as well (read by tools that ignore relations).
        EXPECT_EQ(dlg.Item(1001)->accessibleName(), QStringLiteral("ISDN (RSDI)"));
        dlg.EndDialog(CForm::kCancel);
    });
}

// Close has the focus at start and shows it, so a stray Enter or Space is not a surprise.
TEST(Accessibility, CloseShowsItsFocusFromTheStart) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        QPushButton* close = dlg.Button(kCloseId);
        ASSERT_EQ(QApplication::focusWidget(), close);
        QStyleOptionButton option;
        option.initFrom(close);
        EXPECT_TRUE(option.state.testFlag(QStyle::State_HasFocus));
        EXPECT_TRUE(option.state.testFlag(QStyle::State_KeyboardFocusChange));

        // The style really draws something for it.
        const QImage shown = close->grab().toImage();
        dlg.setAttribute(Qt::WA_KeyboardFocusChange, false);
        const QImage hidden = close->grab().toImage();
        dlg.setAttribute(Qt::WA_KeyboardFocusChange, true);
        EXPECT_NE(shown, hidden);
        dlg.EndDialog(CForm::kCancel);
    });
}

// Scrolling past a list changes nothing: the case measured with IP phones, whose wheel turns
// used to pick rows and recompute the memory per user.
TEST(Accessibility, WheelOverAnUnfocusedListChangesNothing) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        const CCapacityModel before(dlg.Model());
        QComboBox* ipPhones = List(dlg, 1011);
        const QPointF pos = QRectF(ipPhones->rect()).center();
        for (int i = 0; i < 3; ++i) {
            QWheelEvent wheel(pos, ipPhones->mapToGlobal(pos), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ipPhones, &wheel);
        }
        EXPECT_EQ(ModelStateDifference(dlg.Model(), before), QString());
        EXPECT_EQ(FormStateDifference(dlg), QString());
        EXPECT_EQ(QApplication::focusWidget(), dlg.Button(kCloseId));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Accessibility, AboutBoxPictureIsDecoration) {
    CAboutDlg about;
    about.CreateControls();
    int pictures = 0;
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            ++pictures;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(),
                      QAccessible::Whitespace);
        }
    }
    EXPECT_EQ(pictures, 1);
}
