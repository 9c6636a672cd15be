/*
 * Tests the exchange helpers that move values between CTestForm's bound data and its controls. A
 * CExchange made with false loads data into the widgets, and one made with true saves the widgets
 * back; each helper call under it handles one binding and can mark the exchange failed. The tests
 * cover when a drop-down is refilled, disabled lists, choosing a row by its leading text, parsing
 * integers, what the user sees when validation fails, counting characters, and captions.
 */
#include "TestForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace testform;

namespace {

// Collects the drop-down's row texts in order, so a whole list can be checked with one comparison.
QStringList RowsOf(const QComboBox* pList) {
    QStringList rows;
    for (int i = 0; i < pList->count(); ++i) {
        rows.append(pList->itemText(i));
    }
    return rows;
}

} // namespace

// The selection is copied into the widget on every load, but the rows are rebuilt only when the
// item texts differ from what the widget already shows.
TEST(Exchange, ChoiceListRefillsTheWidgetOnlyWhenItsItemsChange) {
    CTestForm form;
    form.CreateControls();
    QComboBox* pList = form.DropDown(kListB);
    CTestList list({"0", "1", "2"});
    list.SetCurSel(1);
    // Each call builds a fresh loading exchange, so a failure in one load cannot carry into the
    // next.
    const auto load = [&] {
        CExchange ex(&form, false);
        ExchangeChoiceList(ex, kListB, list);
        EXPECT_FALSE(ex.Failed());
    };
    load();
    EXPECT_EQ(RowsOf(pList), QStringList({"0", "1", "2"}));
    EXPECT_EQ(pList->currentIndex(), 1);

    // The spies start after the first fill, so they count only what later loads do to the widget's
    // model.
    const QAbstractItemModel* pRows = pList->model();
    QSignalSpy resets(pRows, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(pRows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(pRows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy edits(pRows, &QAbstractItemModel::dataChanged);
    // A refill empties the rows and inserts the new ones in bulk: one insertion each.
    const auto refills = [&] { return resets.size() + inserts.size() + edits.size(); };

    // A second load with identical items must emit no model signal at all.
    load();       // unchanged
    // Reset also sets the selection to -1. Re-adding the same three texts makes the items equal
    // again, so the load that follows must only move the selection, to row 2.
    list.Reset(); // touched, but the same rows again
    for (const char* pItem : {"0", "1", "2"}) {
        list.Add(pItem);
    }
    list.SetCurSel(2);
    load();
    EXPECT_EQ(refills(), 0);
    EXPECT_EQ(removals.size(), 0);
    EXPECT_EQ(pList->currentIndex(), 2);

    // A fourth row makes the items differ: exactly one refill is counted, and row 2 is selected
    // again after it.
    list.Add("3");
    load();
    EXPECT_EQ(refills(), 1);
    EXPECT_EQ(RowsOf(pList), QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(pList->currentIndex(), 2);

    // Another list with equal rows shows them without a refill; different rows replace them.
    CTestList other({"0", "1", "2", "3"});
    // `other` never had a selection, so its rows match and stay, but the widget's index drops to
    // -1.
    CExchange ex(&form, false);
    ExchangeChoiceList(ex, kListB, other);
    EXPECT_EQ(refills(), 1);
    EXPECT_EQ(pList->currentIndex(), -1);
    CTestList shorter({"x"});
    // The same exchange object serves a second call. Here one row replaces four.
    ExchangeChoiceList(ex, kListB, shorter);
    EXPECT_EQ(RowsOf(pList), QStringList({"x"}));
}

// A list whose source is disabled creates a disabled widget. The key presses and click do not open
// the popup, report a pick or move off row 0.
TEST(Exchange, DisabledListIsGreyedKeepsItsRowAndTakesNoPick) {
    CTestForm form;
    form.m_listA.Enable(false);
    RunModal(form, [&] {
        QComboBox* pList = form.DropDown(kListA);
        EXPECT_FALSE(pList->isEnabled());
        EXPECT_EQ(pList->currentText(), QStringLiteral("Avlo"));
        QTest::keyClick(pList, Qt::Key_Space);
        QTest::keyClick(pList, Qt::Key_Down);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CentreOf(form, kListA));
        EXPECT_FALSE(pList->view()->isVisible());
        EXPECT_TRUE(form.m_picks.empty());
        EXPECT_EQ(pList->currentIndex(), 0);

        // The enabled state is read from the source on each load, so re-enabling it and loading
        // again enables the widget.
        form.m_listA.Enable(true);
        form.UpdateData(false);
        EXPECT_TRUE(pList->isEnabled());
        form.EndDialog(CForm::kCancel);
    });
}

// The match is case-insensitive, and that includes the accented É. "br" takes Brenic, the first of
// the two rows starting with it. "Avlos" is longer than every row, so like "x" it matches nothing.
// The bound text itself is never rewritten.
TEST(Exchange, ListTextSelectsTheFirstRowBeginningWithTheText) {
    CTestForm form;
    form.CreateControls();
    CTestList list({"Avlo", "Brenic", "brix", "Élan"});
    {
        CExchange ex(&form, false);
        ExchangeChoiceList(ex, kListA, list);
    }
    struct Case {
        const char* pValue;
        int nExpected; // -1: the selection stays
    };
    const Case cases[] = {{"br", 1}, {"BRI", 2}, {"éL", 3}, {"Avlo", 0}, {"Avlos", -1}, {"x", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pValue);
        // Both the source and the widget start on row 1, so a selection that "stays" can be told
        // apart from one set to row 0.
        list.SetCurSel(1);
        form.DropDown(kListA)->setCurrentIndex(1);
        std::string value = c.pValue;
        CExchange ex(&form, false);
        ExchangeListText(ex, kListA, value, list);
        const int nRow = c.nExpected >= 0 ? c.nExpected : 1;
        EXPECT_EQ(list.GetCurSel(), nRow);
        EXPECT_EQ(form.DropDown(kListA)->currentIndex(), nRow);
        EXPECT_EQ(value, c.pValue);
    }

    // Saving takes the text of the source's current row, which the last case left at 1 (Brenic). A
    // selection of -1 saves an empty string.
    std::string saved;
    CExchange save(&form, true);
    ExchangeListText(save, kListA, saved, list);
    EXPECT_EQ(saved, "Brenic");
    // The list decides, even where the widget still shows an older row.
    form.DropDown(kListA)->setCurrentIndex(0);
    ExchangeListText(save, kListA, saved, list);
    EXPECT_EQ(saved, "Brenic");
    list.SetCurSel(-1);
    ExchangeListText(save, kListA, saved, list);
    EXPECT_EQ(saved, "");
}

// Surrounding spaces and a leading + or zeros are accepted. Inner spaces, a sign alone, fractions,
// hex, non-ASCII digits and anything outside the int32 range fail.
TEST(Exchange, IntegersReadAsSignedDecimalThatFits32Bits) {
    CTestForm form;
    form.CreateControls();
    QLineEdit* pField = form.Field(kEditField);
    struct Case {
        const char* pText;
        bool bValid;
        int32_t nValue;
    };
    const Case cases[] = {
        {"42", true, 42},
        {"  -17 ", true, -17},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"- 5", false, 0},
        {"1.5", false, 0},
        {"٣", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pText);
        pField->setText(QString::fromUtf8(c.pText));
        // Only failing texts show a message, which is answered and counted in `seen`.
        CSeenMessage seen;
        if (!c.bValid) {
            AnswerNextMessage(seen);
        }
        // The sentinel 12345 shows that a failed parse leaves the bound value untouched.
        int32_t value = 12345;
        CExchange ex(&form, true);
        ExchangeInt(ex, kEditField, value);
        EXPECT_EQ(ex.Failed(), !c.bValid);
        EXPECT_EQ(value, c.bValid ? c.nValue : 12345);
        EXPECT_EQ(seen.nCount, c.bValid ? 0 : 1);
    }

    // Shown as plain decimal; an equal text is left alone (the selection survives).
    int32_t value = -5;
    CExchange load(&form, false);
    ExchangeInt(load, kEditField, value);
    EXPECT_EQ(pField->text(), QStringLiteral("-5"));
    pField->selectAll();
    ExchangeInt(load, kEditField, value);
    EXPECT_EQ(pField->selectedText(), QStringLiteral("-5"));
}

// Every row of list A is longer than 3 characters, so the max-chars check after ExchangeListText
// fails whatever row is saved.
TEST(Exchange, FailedValidationTellsTheUserFocusesTheControlAndStops) {
    struct Case {
        const char* pName;
        std::function<void(CTestForm&)> spoil;
        QString message;
        QMessageBox::Icon icon;
        int nFocus;
    };
    const Case cases[] = {
        {"text too long", [](CTestForm& form) { form.m_nMaxText = 3; },
         QStringLiteral("Enter no more than 3 characters."), QMessageBox::Warning, kListA},
        {"not an integer",
         [](CTestForm& form) { form.Field(kEditField)->setText(QStringLiteral("12x")); },
         QStringLiteral("Enter an integer."), QMessageBox::NoIcon, kEditField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pName);
        CTestForm form;
        CSeenMessage seen;
        RunModal(form, [&] {
            // These controls are bound after the max-chars check, and the read field comes before
            // the edit field's integer. The values they end with show where the save stopped.
            form.Field(kReadField)->setText(QStringLiteral("77"));
            form.SetItemText(kLabel, QStringLiteral("changed"));
            c.spoil(form);
            AnswerNextMessage(seen);
            // The failed save returns false after the first message.
            EXPECT_FALSE(form.UpdateData(true));
            QWidget* pFailed = form.Item(c.nFocus);
            // Polls the event loop until the failed control holds the focus.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pFailed; }));
            // A failed field also has all of its text selected, ready to retype.
            if (auto* pField = qobject_cast<QLineEdit*>(pFailed)) {
                EXPECT_EQ(pField->selectedText(), pField->text());
            }
            // OK does not end the form while the data does not validate.
            AnswerNextMessage(seen);
            // Return presses OK, which validates again and shows a second message. That is why
            // `seen` counts 2.
            QTest::keyClick(form.focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(form.isVisible());
            form.EndDialog(CForm::kCancel);
        });
        EXPECT_EQ(seen.nCount, 2);
        EXPECT_EQ(seen.title, QStringLiteral("Toolkit Test"));
        EXPECT_EQ(seen.text, c.message);
        EXPECT_EQ(seen.icon, c.icon);
        // Bindings before the failing one were copied, the later ones were not.
        EXPECT_EQ(form.m_nRead, c.nFocus == kEditField ? 77 : 0);
        EXPECT_EQ(form.m_strLabel, QStringLiteral("Bound label"));
    }
}

TEST(Exchange, MaxCharsCountsCharactersNotBytes) {
    CTestForm form;
    form.CreateControls();
    std::string value = "ñ€😀"; // 3 characters, 9 bytes
    CExchange ex(&form, true);
    // The three code points take 2, 3 and 4 bytes in UTF-8, 9 in all, yet they pass a limit of 3.
    ValidateMaxChars(ex, value, 3);
    EXPECT_FALSE(ex.Failed());
    CExchange load(&form, false);
    value += "x";
    ValidateMaxChars(load, value, 3); // save direction only
    EXPECT_FALSE(load.Failed());
}

// Loading writes the caption to a label, a group frame, a button and a read-only field alike.
// Saving reads back whatever the control shows.
TEST(Exchange, CaptionsOfLabelsFramesButtonsAndFields) {
    CTestForm form;
    form.CreateControls();
    for (int id : {kLabel, kGroup, kApply, kReadField}) {
        SCOPED_TRACE(id);
        QString text = QStringLiteral("Caption %1").arg(id);
        CExchange load(&form, false);
        ExchangeCaption(load, id, text);
        EXPECT_EQ(form.ItemText(id), text);
        form.SetItemText(id, QStringLiteral("typed"));
        CExchange save(&form, true);
        ExchangeCaption(save, id, text);
        EXPECT_EQ(text, QStringLiteral("typed"));
    }
}
