#include "text/linestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Contents(const TLineStore& store) {
    std::vector<std::string> lines;
    for (int i = 1; i <= store.Count(); ++i) lines.push_back(store.GetLine(i));
    return lines;
}

using TTexts = std::vector<std::string>;

TEST(LineStore, InsertPlacesLinesAndAppendsAtCountPlusOne) {
    TLineStore store(10);
    EXPECT_TRUE(store.InsertLine(1, "b"));  // empty store: line 1
    EXPECT_TRUE(store.InsertLine(2, "d"));  // Count+1 appends
    EXPECT_TRUE(store.InsertLine(1, "a"));
    EXPECT_TRUE(store.InsertLine(3, "c"));
    // The parentheses around the braced list keep the macro from taking its commas as argument
    // separators.
    EXPECT_EQ(Contents(store), (TTexts{"a", "b", "c", "d"}));
    // Four of ten lines are in use, so the index alone causes these refusals: 5 would append, 6
    // would leave a gap.
    EXPECT_FALSE(store.InsertLine(6, "x"));
    EXPECT_FALSE(store.InsertLine(0, "x"));
    EXPECT_EQ(store.Count(), 4);
}

TEST(LineStore, SetLineReplacesOrAppends) {
    TLineStore store(3);
    EXPECT_TRUE(store.SetLine(1, "one"));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store.SetLine(1, "uno"));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store.SetLine(2, "two"));
    EXPECT_EQ(store.Count(), 2);
    EXPECT_FALSE(store.SetLine(4, "gap"));
    EXPECT_FALSE(store.SetLine(0, "zero"));
    EXPECT_TRUE(store.SetLine(3, "three"));
    EXPECT_FALSE(store.SetLine(4, "beyond capacity"));
    EXPECT_EQ(Contents(store), (TTexts{"uno", "two", "three"}));
}

TEST(LineStore, EmptyLineCountsButEmptySlotDoesNot) {
    TLineStore store(5);
    EXPECT_TRUE(store.SetLine(1, ""));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetLine(1), "");
    // An empty result cannot tell an empty line from a missing one; only Count does.
    for (int index : {0, 2, 5, 6, -1, 32767}) EXPECT_EQ(store.GetLine(index), "") << index;
}

TEST(LineStore, LongLinesAreCutTo254) {
    TLineStore store(5);
    const std::string s255(255, 'x');
    ASSERT_TRUE(store.SetLine(1, s255));
    // The insertion pushes the first line down to 2, so the checks below cover the cut in both
    // SetLine and InsertLine.
    ASSERT_TRUE(store.InsertLine(1, s255 + "yyy"));
    ASSERT_TRUE(store.SetLine(3, std::string(254, 'z')));
    EXPECT_EQ(store.GetLine(1), std::string(254, 'x'));
    EXPECT_EQ(store.GetLine(2), std::string(254, 'x'));
    EXPECT_EQ(store.GetLine(3), std::string(254, 'z'));
}

TEST(LineStore, LinesAreCopiesAndKeepEveryByte) {
    TLineStore store(2);
    // The explicit length keeps the bytes after the NUL, where a plain literal would end.
    std::string s("a\0\xFF\r", 4);
    ASSERT_TRUE(store.SetLine(1, s));
    s[0] = 'b';
    std::string out = store.GetLine(1);
    out[1] = 'c';
    EXPECT_EQ(store.GetLine(1), std::string("a\0\xFF\r", 4));
}

TEST(LineStore, DeleteMovesLaterLinesUpAndIgnoresBadIndexes) {
    TLineStore store(5);
    store.DeleteLine(1);  // empty store
    EXPECT_EQ(store.Count(), 0);
    for (const char* s : {"a", "b", "c"}) store.SetLine(store.Count() + 1, s);
    // 4 is Count+1, good for inserting but not for deleting.
    for (int bad : {0, 4, -3}) store.DeleteLine(bad);
    EXPECT_EQ(Contents(store), (TTexts{"a", "b", "c"}));
    store.DeleteLine(2);
    EXPECT_EQ(Contents(store), (TTexts{"a", "c"}));
    store.DeleteLine(2);  // the last line: its slot is empty afterwards
    EXPECT_EQ(Contents(store), (TTexts{"a"}));
    EXPECT_EQ(store.GetLine(2), "");
}

TEST(LineStore, ClearEmptiesAndCanBeRefilled) {
    TLineStore store(3);
    for (const char* s : {"a", "b", "c"}) store.SetLine(store.Count() + 1, s);
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(store.GetLine(i), "");
    EXPECT_TRUE(store.InsertLine(1, "again"));
    EXPECT_EQ(Contents(store), (TTexts{"again"}));
}

TEST(LineStore, FullTextStoreRefusesLine1001AndKeepsItsLines) {
    TLineStore store(1000);
    for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(store.InsertLine(i, std::to_string(i)));
    // Index 1 is valid, so only the full store can refuse it.
    EXPECT_FALSE(store.InsertLine(1, "new first"));
    EXPECT_FALSE(store.InsertLine(1001, "appended"));
    EXPECT_FALSE(store.SetLine(1001, "appended"));
    EXPECT_TRUE(store.SetLine(1000, "last"));  // replacing still works
    ASSERT_EQ(store.Count(), 1000);
    EXPECT_EQ(store.GetLine(1), "1");
    EXPECT_EQ(store.GetLine(999), "999");
    EXPECT_EQ(store.GetLine(1000), "last");
}

TEST(LineStore, ProgramWideStoresHaveTheirCapacities) {
    EXPECT_EQ(Lines.Capacity(), 1000);
    EXPECT_EQ(UndoLog.Capacity(), 10000);
    EXPECT_EQ(DeletedLines.Capacity(), 100);
}

}  // namespace
