// The journal's record elements and the merging and trimming of RecordTyping.

#include "state/undojournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/linestore.h"
#include "text/unicode.h"

namespace {

// Each number becomes one character of the record, so values above 255, such as column 300, need
// no splitting into bytes.
TText Elements(std::initializer_list<int> b) {
    TText s;
    for (int v : b) s += static_cast<char32_t>(v);
    return s;
}

// Copies the global journal from the oldest entry to the newest; its lines are counted from 1.
// Records and stored text lines stand side by side in it, so the tests compare both in one list.
std::vector<TText> Journal() {
    std::vector<TText> v;
    for (int i = 1; i <= UndoLog.Count(); ++i) v.push_back(UndoLog.GetLine(i));
    return v;
}

// The journal is global, so it is cleared on both sides of each test. RecordTyping keeps the kind
// of the open typing group in last and updates it, which is why one test passes the same variable
// to all its calls.
class UndoJournal : public ::testing::Test {
protected:
    void SetUp() override { UndoLog.Clear(); }
    void TearDown() override { UndoLog.Clear(); }
    std::uint8_t last = 0;
};

// The first element tells the kind: 1 for a cursor record, 2 for an insertion, 3 for a deletion.
// Column and line follow, then the end position of an insertion or the number of lines stored for
// a deletion. Flags stand at the end, chained before column, and are written only as far as
// needed: an insertion has 5 elements, 6 when chained, 7 with the column flag. A deletion has a
// zero element before its flags.
TEST(UndoRecord, ElementsOfEachRecordShape) {
    struct Case {
        TUndoRecord record;
        TText elements;
    } cases[] = {
        {CursorRecord({5, 300}), Elements({1, 5, 300})},
        {InsertedRecord({3, 2}, {0, 3}), Elements({2, 3, 2, 0, 3})},
        {InsertedRecord({3, 2}, {255, 2}, true), Elements({2, 3, 2, 255, 2, 1})},
        {InsertedRecord({1, 1}, {4, 9}, false, true), Elements({2, 1, 1, 4, 9, 0, 1})},
        {DeletedRecord({7, 1}, 258), Elements({3, 7, 1, 258})},
        {DeletedRecord({7, 1}, 1, false, false, 5), Elements({3, 7, 1, 1, 0})},
        {DeletedRecord({0, 4}, 2, true), Elements({3, 0, 4, 2, 0, 1})},
        {DeletedRecord({2, 4}, 3, false, true), Elements({3, 2, 4, 3, 0, 0, 1})},
        // Beyond the DOS limits: long lines, long texts, many stored lines.
        {InsertedRecord({4000, 99999}, {4096, 100000}, true), Elements({2, 4000, 99999, 4096, 100000, 1})},
        {DeletedRecord({4095, 70000}, 100000), Elements({3, 4095, 70000, 100000})},
    };
    for (const Case& c : cases) {
        // Printed as numbers, since most of these elements are not readable characters.
        SCOPED_TRACE(testing::PrintToString(std::vector<std::uint32_t>(c.elements.begin(), c.elements.end())));
        EXPECT_EQ(EncodeUndoRecord(c.record), c.elements);
        TUndoRecord back = DecodeUndoRecord(c.elements);
        TUndoRecord want = c.record;
        // Decoding fills Size with the number of elements read, so the expected record has to
        // carry that number too.
        want.Size = static_cast<int>(c.elements.size());
        EXPECT_EQ(back, want);
    }
}

// An insertion of 5 elements has no flags. A sixth element counts as chained only if it is exactly
// 1, so 2 does not set it, and the absent seventh leaves the column flag off.
TEST(UndoRecord, FlagCountsOnlyWhenItsElementIsPresentAndOne) {
    EXPECT_FALSE(DecodeUndoRecord(Elements({2, 0, 1, 1, 1})).Chained);
    EXPECT_FALSE(DecodeUndoRecord(Elements({2, 0, 1, 1, 1, 2})).Chained);
    EXPECT_TRUE(DecodeUndoRecord(Elements({2, 0, 1, 1, 1, 1})).Chained);
    EXPECT_FALSE(DecodeUndoRecord(Elements({2, 0, 1, 1, 1, 1})).Column);
}

// Three characters typed at columns 4, 5 and 6 leave one insertion from 4 to 7, the end moving on
// by one each time. The older step before it stays untouched, with a cursor record between the
// two.
TEST_F(UndoJournal, TypedCharactersMergeIntoOneInsertion) {
    JournalInserted({0, 1}, {1, 1});  // some older step
    for (int x = 4; x < 7; ++x) RecordTyping(last, {x, 2}, tkInsertChar);
    EXPECT_EQ(last, tkInsertChar);
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             EncodeUndoRecord(InsertedRecord({0, 1}, {1, 1})),
                             EncodeUndoRecord(CursorRecord({4, 2})),
                             EncodeUndoRecord(InsertedRecord({4, 2}, {7, 2}))}));
}

// Each backspace removes the character left of the cursor, so the text grows from c to bc to abc
// while the start of the deletion moves from 4 to 3 to 2. The cursor record keeps column 5, where
// the group began, and the deletion is chained to it.
TEST_F(UndoJournal, BackspacesGrowTheStoredLineAtItsFront) {
    RecordTyping(last, {5, 1}, tkBackspace, U"c");
    RecordTyping(last, {4, 1}, tkBackspace, U"b");
    RecordTyping(last, {3, 1}, tkBackspace, U"a");
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             EncodeUndoRecord(CursorRecord({5, 1})), U"abc",
                             EncodeUndoRecord(DeletedRecord({2, 1}, 1, true))}));
}

// Deleting forwards leaves the cursor in place, so the position stays at {2, 3} and the removed
// characters are added at the end of the stored line.
TEST_F(UndoJournal, DeletesAppendToTheStoredLine) {
    RecordTyping(last, {2, 3}, tkDeleteChar, U"x");
    RecordTyping(last, {2, 3}, tkDeleteChar, U"y");
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             U"xy", EncodeUndoRecord(DeletedRecord({2, 3}, 1, false, false, 5))}));
}

// An overwrite is a deletion and a chained insertion in one step. The second character turns the
// stored b into bc and moves the end of the insertion from column 2 to 3; the deletion record
// itself does not change.
TEST_F(UndoJournal, OverwritesKeepTheOldCharactersAndStretchTheInsertion) {
    RecordTyping(last, {1, 1}, tkOverwriteChar, U"b");
    RecordTyping(last, {2, 1}, tkOverwriteChar, U"c");
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             U"bc", EncodeUndoRecord(DeletedRecord({1, 1}, 1, false, false, 5)),
                             EncodeUndoRecord(InsertedRecord({1, 1}, {3, 1}, true))}));
}

TEST_F(UndoJournal, AWideCharacterCountsBothItsColumns) {
    const TText wide = TextFromUtf8("\xE5\xBC\xA0");  // 张 and its tail
    ASSERT_EQ(wide.size(), 2u);
    // The wide character takes columns 0 and 1, so the next one is typed at column 2 and the
    // merged insertion ends at 3.
    RecordTyping(last, {0, 1}, tkInsertChar, wide);
    RecordTyping(last, {2, 1}, tkInsertChar);
    EXPECT_EQ(Journal(), (std::vector<TText>{EncodeUndoRecord(InsertedRecord({0, 1}, {3, 1}))}));

    UndoLog.Clear();
    // The group state belongs to the journal's contents: left as it was, it would name a group
    // whose records have just been cleared.
    last = 0;
    RecordTyping(last, {4, 1}, tkBackspace, wide);
    // The first backspace goes from column 4 to 2 over the wide character, the second from 2 to 1.
    // Both halves must stay together in the stored line.
    RecordTyping(last, {2, 1}, tkBackspace, U"a");
    EXPECT_EQ(Journal(), (std::vector<TText>{EncodeUndoRecord(CursorRecord({4, 1})), U"a" + wide,
                                             EncodeUndoRecord(DeletedRecord({1, 1}, 1, true))}));
}

TEST_F(UndoJournal, ClosingAGroupAddsOneCursorRecord) {
    RecordTyping(last, {0, 1}, tkInsertChar);
    // Ends the typing group and notes where the cursor stood. The next call finds no open group
    // and adds nothing, and the character typed at column 3 starts an insertion of its own.
    RecordTyping(last, {1, 1}, tkNone);
    RecordTyping(last, {3, 1}, tkNone);
    RecordTyping(last, {3, 1}, tkInsertChar);
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             EncodeUndoRecord(InsertedRecord({0, 1}, {1, 1})),
                             EncodeUndoRecord(CursorRecord({1, 1})),
                             EncodeUndoRecord(InsertedRecord({3, 1}, {4, 1}))}));
    EXPECT_EQ(last, tkInsertChar);
}

// A split is an insertion that ends at column 0 of the next line. Two in a row stay two records,
// even though the second begins where the first ends.
TEST_F(UndoJournal, EnterRecordsTheSplit) {
    RecordTyping(last, {4, 2}, tkSplitLine);
    RecordTyping(last, {0, 3}, tkSplitLine);
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             EncodeUndoRecord(InsertedRecord({4, 2}, {0, 3})),
                             EncodeUndoRecord(InsertedRecord({0, 3}, {0, 4}))}));
}

// After the first character last still names an open insertion, but the newest record now belongs
// to another command. Stretching it would turn the insertion from {9, 5} to {12, 5} into a wrong
// one, so the second character gets a cursor record and an insertion of its own.
TEST_F(UndoJournal, AGroupIsNotStretchedOverARecordOfAnotherCommand) {
    RecordTyping(last, {0, 1}, tkInsertChar);
    RecordInsertion({9, 5}, 3, false);  // journalled without closing the group
    RecordTyping(last, {1, 1}, tkInsertChar);
    ASSERT_EQ(UndoLog.Count(), 4);
    EXPECT_EQ(UndoLog.GetLine(2), EncodeUndoRecord(InsertedRecord({9, 5}, {12, 5})));
    EXPECT_EQ(UndoLog.GetLine(3), EncodeUndoRecord(CursorRecord({1, 1})));
}

// A step of seven entries: a cursor record, five stored lines and their
// chained deletion.
void JournalSevenEntryStep(int n) {
    JournalCursor({0, n});
    // The stored lines must come before the record that deletes them, as the deletion only carries
    // their number.
    for (int i = 0; i < 5; ++i) JournalLine(TextFromUtf8(std::to_string(n)));
    JournalDeleted({0, n}, 5, true);
}

TEST_F(UndoJournal, TrimsWholeStepsOnlyPastSixHundred) {
    // Steps start at entries 1, 8, 15 and so on. Removing 300 entries would cut into step 43,
    // which ends at entry 301, so that step goes as a whole and step 44 becomes the first, with
    // 308 entries left.
    for (int n = 1; n <= 87; ++n) JournalSevenEntryStep(n);  // 609 entries
    TrimUndoJournal();
    // At least 300 entries, up to the next step's start (entry 302).
    EXPECT_EQ(UndoLog.Count(), 609 - 301);
    EXPECT_EQ(UndoLog.GetLine(1), EncodeUndoRecord(CursorRecord({0, 44})));
    // Walking back from the last entry must pass the chained deletion and its five stored lines
    // and stop at the cursor record, six entries earlier.
    EXPECT_EQ(StepStartOf(UndoLog, UndoLog.Count()), UndoLog.Count() - 6);

    UndoLog.Clear();
    for (int n = 1; n <= 85; ++n) JournalSevenEntryStep(n);  // 595 entries
    TrimUndoJournal();
    EXPECT_EQ(UndoLog.Count(), 595);
}

TEST_F(UndoJournal, TheNewestStepIsNeverTrimmed) {
    JournalSevenEntryStep(1);
    JournalCursor({0, 2});
    // Chained to the cursor record before them, the 700 insertions form one step. The journal
    // holds 7 + 1 + 700 = 708 entries, and the usual cut of 300 would fall inside that step.
    for (int i = 0; i < 700; ++i) JournalInserted({0, 2}, {1, 2}, true);
    TrimUndoJournal();
    EXPECT_EQ(UndoLog.Count(), 701);  // the older step went, the big one stays whole
    EXPECT_EQ(StepStartOf(UndoLog, UndoLog.Count()), 1);
}

TEST(UndoRecord, PlaceAndReplacedRecordsRoundTrip) {
    const TUndoRecord place = PlaceRecord({4, 70000}, {-1, -1}, {3, 2}, true, false);
    const TText e = EncodeUndoRecord(place);
    EXPECT_EQ(e.size(), 10u);
    TUndoRecord want = place;
    want.Size = 10;
    EXPECT_EQ(DecodeUndoRecord(e), want);
    TUndoRecord replaced = ReplacedRecord(9, 3, 100000, true);
    TUndoRecord back = DecodeUndoRecord(EncodeUndoRecord(replaced));
    // The encoded form has 6 elements, and decoding reports that number in Size.
    replaced.Size = 6;
    EXPECT_EQ(back, replaced);
}

TEST_F(UndoJournal, RecordDeletionAndInsertion) {
    // Here the line comes before the column, the other way round from the positions in the
    // records: 4 and 2 become {2, 4}.
    RecordDeletion(4, 2, U"old", false);
    // Five characters from column 2 end at column 7, and the insertion is chained, so that undoing
    // takes the deletion back with it.
    RecordInsertion({2, 4}, 5, true);
    EXPECT_EQ(Journal(), (std::vector<TText>{
                             U"old", EncodeUndoRecord(DeletedRecord({2, 4}, 1)),
                             EncodeUndoRecord(InsertedRecord({2, 4}, {7, 4}, true))}));
    // This deletion has 4 elements, while one recorded by typing has 5, with a zero at the end.
    EXPECT_EQ(UndoLog.GetLine(2).size(), 4u);
    EXPECT_EQ(UndoLog.GetLine(3).size(), 6u);
}

}  // namespace
