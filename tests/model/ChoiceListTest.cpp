/*
 * Tests a list of text items with one current selection, where -1 means none. Resetting empties
 * the list and clears the selection but leaves the enabled flag alone. Disabling it keeps its
 * items and selection and still lets the selection change. A sorted list places added items in
 * text order, and the selection can be mirrored into a bound index and text.
 */
#include "model/ChoiceList.h"

#include <gtest/gtest.h>

TEST(ChoiceList, ResetEmptiesAndUnselectsButKeepsEnabledFlag) {
    CChoiceList list({"0", "1", "2"});
    list.SetCurSel(1);
    list.Enable(false);
    list.Reset();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_FALSE(list.IsEnabled());
    // After Reset there are no items, so index 0 is out of range and the selection stays at -1.
    list.SetCurSel(0);
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST(ChoiceList, SetCurSelOutsideTheItemsLeavesNoSelection) {
    struct Case {
        int32_t pick;
        int32_t expected;
    };
    // Each case starts from selection 1, so a result of -1 shows that an out-of-range pick clears
    // the selection rather than keeping the old one; 3 on three items gives -1.
    for (const Case& c : {Case{2, 2}, Case{3, -1}, Case{-1, -1}, Case{0, 0}, Case{-7, -1}}) {
        CChoiceList list({"a", "b", "c"});
        list.SetCurSel(1);
        list.SetCurSel(c.pick);
        EXPECT_EQ(list.GetCurSel(), c.expected) << "pick " << c.pick;
    }
}

TEST(ChoiceList, DisabledListKeepsItemsAndSelectionAndStillSelects) {
    CChoiceList list({"0", "1", "2", "3", "4"});
    list.SetCurSel(4);
    list.Enable(false);
    EXPECT_EQ(list.GetCurSel(), 4);
    EXPECT_EQ(list.GetCount(), 5);
    list.SetCurSel(2);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetText(2), "2");
    // An index past the last item or below zero gives empty text rather than failing.
    EXPECT_EQ(list.GetText(5), "");
    EXPECT_EQ(list.GetText(-1), "");
}

TEST(ChoiceList, SortedListInsertsInTextOrderOthersAppend) {
    CChoiceList sorted({}, CChoiceList::Order::Sorted);
    sorted.Add("2");
    sorted.Add("0");
    EXPECT_EQ(sorted.Items(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(sorted.GetCurSel(), -1) << "an added item does not become current";

    CChoiceList plain;
    plain.Add("2");
    plain.Add("0");
    EXPECT_EQ(plain.Items(), (std::vector<std::string>{"2", "0"}));

    // Text order, case ignored, not numeric order.
    CChoiceList words({}, CChoiceList::Order::Sorted);
    for (const char* text : {"b", "10", "A", "9", "a"}) {
        words.Add(text);
    }
    // The comparison goes character by character, so "10" comes before "9" because '1' sorts
    // before '9'.
    EXPECT_EQ(words.Items(), (std::vector<std::string>{"10", "9", "A", "a", "b"}));
}

TEST(ChoiceList, BoundIndexAndTextFollowEverySelectionChange) {
    int32_t index = 0;
    std::string text = "x";
    CChoiceList list({"Avlo", "Brenic"});
    list.BindIndex(&index);
    list.BindText(&text);
    list.SetCurSel(1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(text, "Brenic");
    // An out-of-range pick also resets the mirrors, to -1 and to empty text.
    list.SetCurSel(9);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(text, "");

    // A copy takes the state but writes its own mirrors, never the original's.
    list.SetCurSel(0);
    CChoiceList copy(list);
    copy.SetCurSel(1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(copy.GetCurSel(), 1);
}
