/*
 * Checks a store of text lines numbered from 1 with a fixed capacity: where lines may go in, what
 * is refused, how long lines are cut and which lines count as changed. Each test fills a small
 * store of its own, mostly by appending at Count() + 1, and then compares the whole content
 * through Contents or single slots through GetLine. The exception is the test of the program-wide
 * stores, which only reads their capacities and so leaves no state behind for other tests.
 */
#include "text/linestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<TText> Contents(const TLineStore& store) {
    std::vector<TText> lines;
    for (int i = 1; i <= store.Count(); ++i) lines.push_back(store.GetLine(i));
    return lines;
}

using TTexts = std::vector<TText>;

// Widens each byte to one element, which gives the right character only for ASCII; the caller
// passes decimal digits.
TText Ascii(const std::string& s) { return TText(s.begin(), s.end()); }

TEST(LineStore, InsertPlacesLinesAndAppendsAtCountPlusOne) {
    TLineStore store(10);
    EXPECT_TRUE(store.InsertLine(1, U"b"));  // empty store: line 1
    EXPECT_TRUE(store.InsertLine(2, U"d"));  // Count+1 appends
    EXPECT_TRUE(store.InsertLine(1, U"a"));
    EXPECT_TRUE(store.InsertLine(3, U"c"));
    EXPECT_EQ(Contents(store), (TTexts{U"a", U"b", U"c", U"d"}));
    // With four lines the highest place for an insertion is 5, so 6 is refused although the
    // capacity is 10.
    EXPECT_FALSE(store.InsertLine(6, U"x"));
    EXPECT_FALSE(store.InsertLine(0, U"x"));
    EXPECT_EQ(store.Count(), 4);
}

TEST(LineStore, SetLineReplacesOrAppends) {
    TLineStore store(3);
    EXPECT_TRUE(store.SetLine(1, U"one"));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store.SetLine(1, U"uno"));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store.SetLine(2, U"two"));
    EXPECT_EQ(store.Count(), 2);
    EXPECT_FALSE(store.SetLine(4, U"gap"));
    EXPECT_FALSE(store.SetLine(0, U"zero"));
    EXPECT_TRUE(store.SetLine(3, U"three"));
    EXPECT_FALSE(store.SetLine(4, U"beyond capacity"));
    EXPECT_EQ(Contents(store), (TTexts{U"uno", U"two", U"three"}));
}

TEST(LineStore, EmptyLineCountsButEmptySlotDoesNot) {
    TLineStore store(5);
    EXPECT_TRUE(store.SetLine(1, U""));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetLine(1), U"");
    // An unused slot and an index out of range read like a stored empty line, so only Count()
    // tells them apart.
    for (int index : {0, 2, 5, 6, -1, 32767}) EXPECT_EQ(store.GetLine(index), U"") << index;
}

TEST(LineStore, LongLinesAreCutToTheLongestStored) {
    TLineStore store(5);
    const int max = TLineStore::MaxLineLength;
    const TText over(max + 1, U'x');
    ASSERT_TRUE(store.SetLine(1, over));
    ASSERT_TRUE(store.InsertLine(1, over + U"yyy"));
    ASSERT_TRUE(store.SetLine(3, TText(max, U'z')));
    EXPECT_EQ(store.GetLine(1), TText(max, U'x'));
    EXPECT_EQ(store.GetLine(2), TText(max, U'x'));
    EXPECT_EQ(store.GetLine(3), TText(max, U'z'));
    // A wide character the cut would halve goes whole.
    ASSERT_TRUE(store.SetLine(4, TText(max - 1, U'a') + U"\u5f20" + TText(1, WideTail) + U"b"));
    // The wide character is element max and its tail max + 1, so the stored line ends one element
    // short of the limit.
    EXPECT_EQ(store.GetLine(4), TText(max - 1, U'a'));
}

TEST(LineStore, LinesAreCopiesAndKeepEveryByte) {
    TLineStore store(2);
    // The length is given because the text contains a zero element, at which a constructor without
    // it would stop.
    TText s(U"a\0\xFF\r", 4);
    ASSERT_TRUE(store.SetLine(1, s));
    s[0] = U'b';
    TText out = store.GetLine(1);
    out[1] = U'c';
    EXPECT_EQ(store.GetLine(1), TText(U"a\0\xFF\r", 4));
}

TEST(LineStore, DeleteMovesLaterLinesUpAndIgnoresBadIndexes) {
    TLineStore store(5);
    store.DeleteLine(1);  // empty store
    EXPECT_EQ(store.Count(), 0);
    for (const char32_t* s : {U"a", U"b", U"c"}) store.SetLine(store.Count() + 1, s);
    // Index 4 is Count() + 1: good for an insertion, but there is no line there to delete.
    for (int bad : {0, 4, -3}) store.DeleteLine(bad);
    EXPECT_EQ(Contents(store), (TTexts{U"a", U"b", U"c"}));
    store.DeleteLine(2);
    EXPECT_EQ(Contents(store), (TTexts{U"a", U"c"}));
    store.DeleteLine(2);  // the last line: its slot is empty afterwards
    EXPECT_EQ(Contents(store), (TTexts{U"a"}));
    EXPECT_EQ(store.GetLine(2), U"");
}

TEST(LineStore, RunsOfLinesGoInAndOutAtOnce) {
    TLineStore store(5);
    for (const char32_t* s : {U"a", U"e"}) store.SetLine(store.Count() + 1, s);
    EXPECT_TRUE(store.InsertLines(2, {U"b", U"c", U"d"}));
    EXPECT_EQ(Contents(store), (TTexts{U"a", U"b", U"c", U"d", U"e"}));
    EXPECT_FALSE(store.InsertLines(6, {U"full"}));
    // An empty run needs no room, yet its place is still checked: 7 lies past Count() + 1.
    EXPECT_FALSE(store.InsertLines(7, {}));
    EXPECT_TRUE(store.Changed(3));
    store.DeleteLines(2, 2);
    EXPECT_EQ(Contents(store), (TTexts{U"a", U"d", U"e"}));
    store.DeleteLines(3, 10);  // as far as there are lines
    EXPECT_EQ(Contents(store), (TTexts{U"a", U"d"}));
    for (int bad : {0, 3}) store.DeleteLines(bad, 1);
    EXPECT_EQ(store.Count(), 2);
}

TEST(LineStore, ClearEmptiesAndCanBeRefilled) {
    TLineStore store(3);
    for (const char32_t* s : {U"a", U"b", U"c"}) store.SetLine(store.Count() + 1, s);
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(store.GetLine(i), U"");
    EXPECT_TRUE(store.InsertLine(1, U"again"));
    EXPECT_EQ(Contents(store), (TTexts{U"again"}));
}

TEST(LineStore, FullTextStoreRefusesLine1001AndKeepsItsLines) {
    TLineStore store(1000);
    for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(store.InsertLine(i, Ascii(std::to_string(i))));
    EXPECT_FALSE(store.InsertLine(1, U"new first"));
    EXPECT_FALSE(store.InsertLine(1001, U"appended"));
    EXPECT_FALSE(store.SetLine(1001, U"appended"));
    EXPECT_TRUE(store.SetLine(1000, U"last"));  // replacing still works
    ASSERT_EQ(store.Count(), 1000);
    EXPECT_EQ(store.GetLine(1), U"1");
    EXPECT_EQ(store.GetLine(999), U"999");
    EXPECT_EQ(store.GetLine(1000), U"last");
}

TEST(LineStore, ProgramWideStoresHaveTheirCapacities) {
    EXPECT_EQ(Lines.Capacity(), TLineStore::MaxTextLines);
    EXPECT_EQ(UndoLog.Capacity(), 1000000);
    EXPECT_EQ(DeletedLines.Capacity(), 100);
}

// The save trims only the lines changed since the load: a store of the same
// text changes nothing, every other store, insertion and move does.
TEST(LineStore, RemembersWhichLinesChangedSinceTheLoad) {
    TLineStore store(5);
    for (const char32_t* s : {U"a ", U"b ", U"c "}) store.SetLine(store.Count() + 1, s);
    // The lines as they stand now become the state that Changed compares with.
    store.ForgetChanges();
    EXPECT_FALSE(store.Changed(1));
    store.SetLine(1, U"a ");
    EXPECT_FALSE(store.Changed(1)) << "the same text stored again";
    store.SetLine(2, U"bx ");
    store.InsertLine(1, U"new");
    // The mark travels with its line: the changed bx moved from 2 to 3, the new line is marked,
    // and a and c are not, although their numbers changed.
    EXPECT_EQ((std::vector<bool>{store.Changed(1), store.Changed(2), store.Changed(3), store.Changed(4)}),
              (std::vector<bool>{true, false, true, false}));
    store.DeleteLine(1);
    EXPECT_EQ((std::vector<bool>{store.Changed(1), store.Changed(2), store.Changed(3)}),
              (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(store.Changed(0));
    EXPECT_FALSE(store.Changed(9));
}

}  // namespace
