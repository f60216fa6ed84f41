// The journal's record bytes and the merging and trimming of RecordTyping.

#include "state/undojournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/linestore.h"

namespace {

// Takes the values as int, so that bytes above 127 can be listed without narrowing errors.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

// Lines of the store count from 1, oldest first.
std::vector<std::string> Journal() {
    std::vector<std::string> v;
    for (int i = 1; i <= UndoLog.Count(); ++i) v.push_back(UndoLog.GetLine(i));
    return v;
}

class UndoJournal : public ::testing::Test {
protected:
    // UndoLog is a global, so it is cleared before and after each test.
    void SetUp() override { UndoLog.Clear(); }
    void TearDown() override { UndoLog.Clear(); }
    // The kind of the typing group that is open. RecordTyping reads and updates it, so one
    // variable has to be handed through all calls of a test.
    std::uint8_t last = 0;
};

TEST(UndoRecord, BytesOfEachRecordShape) {
    struct Case {
        TUndoRecord record;
        std::string bytes;
    } cases[] = {
        {CursorRecord({5, 300}), Bytes({1, 5, 1, 44})},
        {InsertedRecord({3, 2}, {0, 3}), Bytes({2, 3, 0, 2, 0, 0, 3})},
        {InsertedRecord({3, 2}, {255, 2}, true), Bytes({2, 3, 0, 2, 255, 0, 2, 1})},
        {InsertedRecord({1, 1}, {4, 9}, false, true), Bytes({2, 1, 0, 1, 4, 0, 9, 0, 1})},
        {DeletedRecord({7, 1}, 258), Bytes({3, 7, 0, 1, 1, 2})},
        {DeletedRecord({7, 1}, 1, false, false, 7), Bytes({3, 7, 0, 1, 0, 1, 0})},
        {DeletedRecord({0, 4}, 2, true), Bytes({3, 0, 0, 4, 0, 2, 0, 1})},
        {DeletedRecord({2, 4}, 3, false, true), Bytes({3, 2, 0, 4, 0, 3, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(EncodeUndoRecord(c.record), c.bytes);
        TUndoRecord back = DecodeUndoRecord(c.bytes);
        TUndoRecord want = c.record;
        // Decoding reports the length it found, so the expected record gets the length of the
        // listed bytes before the comparison.
        want.Size = static_cast<int>(c.bytes.size());
        EXPECT_EQ(back, want);
    }
}

// The first record ends before byte 8, the second has a 2 there; neither sets Chained. In the last
// one byte 9 is absent, so Column stays off.
TEST(UndoRecord, FlagCountsOnlyWhenItsByteIsPresentAndOne) {
    EXPECT_FALSE(DecodeUndoRecord(Bytes({2, 0, 0, 1, 1, 0, 1})).Chained);
    EXPECT_FALSE(DecodeUndoRecord(Bytes({2, 0, 0, 1, 1, 0, 1, 2})).Chained);
    EXPECT_TRUE(DecodeUndoRecord(Bytes({2, 0, 0, 1, 1, 0, 1, 1})).Chained);
    EXPECT_FALSE(DecodeUndoRecord(Bytes({2, 0, 0, 1, 1, 0, 1, 1})).Column);
}

TEST_F(UndoJournal, TypedCharactersMergeIntoOneInsertion) {
    JournalInserted({0, 1}, {1, 1});  // some older step
    // Columns 4, 5 and 6 give one insertion from 4 to 7. The older insertion is not stretched,
    // because no group is open at the first character.
    for (int x = 4; x < 7; ++x) RecordTyping(last, {x, 2}, tkInsertChar);
    EXPECT_EQ(last, tkInsertChar);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             EncodeUndoRecord(InsertedRecord({0, 1}, {1, 1})),
                             EncodeUndoRecord(CursorRecord({4, 2})),
                             EncodeUndoRecord(InsertedRecord({4, 2}, {7, 2}))}));
}

// The text grows from c to bc to abc, and the deletion's position moves left along with it, from
// column 4 to 2. The cursor record keeps column 5, where the group began.
TEST_F(UndoJournal, BackspacesGrowTheStoredLineAtItsFront) {
    RecordTyping(last, {5, 1}, tkBackspace, 'c');
    RecordTyping(last, {4, 1}, tkBackspace, 'b');
    RecordTyping(last, {3, 1}, tkBackspace, 'a');
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             EncodeUndoRecord(CursorRecord({5, 1})), "abc",
                             EncodeUndoRecord(DeletedRecord({2, 1}, 1, true))}));
}

// The cursor does not move while deleting forwards, so the position stays at column 2 and
// characters go to the end of the stored text.
TEST_F(UndoJournal, DeletesAppendToTheStoredLine) {
    RecordTyping(last, {2, 3}, tkDeleteChar, 'x');
    RecordTyping(last, {2, 3}, tkDeleteChar, 'y');
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "xy", EncodeUndoRecord(DeletedRecord({2, 3}, 1, false, false, 7))}));
}

// An overwrite is a deletion of the old character plus an insertion. On merging, the deletion
// keeps its start at column 1, the old text gets longer and the insertion's end moves from 2 to 3.
TEST_F(UndoJournal, OverwritesKeepTheOldCharactersAndStretchTheInsertion) {
    RecordTyping(last, {1, 1}, tkOverwriteChar, 'b');
    RecordTyping(last, {2, 1}, tkOverwriteChar, 'c');
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "bc", EncodeUndoRecord(DeletedRecord({1, 1}, 1, false, false, 7)),
                             EncodeUndoRecord(InsertedRecord({1, 1}, {3, 1}, true))}));
}

TEST_F(UndoJournal, ClosingAGroupAddsOneCursorRecord) {
    RecordTyping(last, {0, 1}, tkInsertChar);
    RecordTyping(last, {1, 1}, tkNone);
    // The journal already ends with a cursor record, so this second closing call adds nothing,
    // although the position is another one.
    RecordTyping(last, {3, 1}, tkNone);
    RecordTyping(last, {3, 1}, tkInsertChar);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             EncodeUndoRecord(InsertedRecord({0, 1}, {1, 1})),
                             EncodeUndoRecord(CursorRecord({1, 1})),
                             EncodeUndoRecord(InsertedRecord({3, 1}, {4, 1}))}));
    EXPECT_EQ(last, tkInsertChar);
}

TEST_F(UndoJournal, EnterRecordsTheSplit) {
    RecordTyping(last, {4, 2}, tkSplitLine);
    RecordTyping(last, {0, 3}, tkSplitLine);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             EncodeUndoRecord(InsertedRecord({4, 2}, {0, 3})),
                             EncodeUndoRecord(InsertedRecord({0, 3}, {0, 4}))}));
}

TEST_F(UndoJournal, AGroupIsNotStretchedOverARecordOfAnotherCommand) {
    RecordTyping(last, {0, 1}, tkInsertChar);
    RecordInsertion({9, 5}, 3, false);  // journalled without closing the group
    // By kind and position this would continue the first insertion, but the newest record belongs
    // to another command. A cursor record and a new insertion are added, which makes four entries.
    RecordTyping(last, {1, 1}, tkInsertChar);
    ASSERT_EQ(UndoLog.Count(), 4);
    EXPECT_EQ(UndoLog.GetLine(2), EncodeUndoRecord(InsertedRecord({9, 5}, {12, 5})));
    EXPECT_EQ(UndoLog.GetLine(3), EncodeUndoRecord(CursorRecord({1, 1})));
}

TEST_F(UndoJournal, TrimsThreeHundredOldestEntriesPastSixHundred) {
    for (int i = 1; i <= 601; ++i) JournalLine(std::to_string(i));
    RecordTyping(last, {0, 1}, tkNone);
    // 601 - 300 leaves 301 entries, and the cursor record makes 302.
    EXPECT_EQ(UndoLog.Count(), 302);
    EXPECT_EQ(UndoLog.GetLine(1), "301");
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(302)).Kind, ukCursor);

    UndoLog.Clear();
    for (int i = 1; i <= 600; ++i) JournalLine(std::to_string(i));
    RecordTyping(last, {0, 1}, tkNone);
    // The length is tested before the new record is added: 600 entries are not past the limit, so
    // the journal may grow to 601.
    EXPECT_EQ(UndoLog.Count(), 601);
}

TEST_F(UndoJournal, RecordDeletionAndInsertion) {
    // The line comes before the column here, while positions in braces have the column first: 4, 2
    // is the same place as {2, 4}.
    RecordDeletion(4, 2, "old", false);
    RecordInsertion({2, 4}, 5, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "old", EncodeUndoRecord(DeletedRecord({2, 4}, 1)),
                             EncodeUndoRecord(InsertedRecord({2, 4}, {7, 4}, true))}));
    // Without flags a deletion takes 6 bytes; the flag makes the insertion 8 instead of 7.
    EXPECT_EQ(UndoLog.GetLine(2).size(), 6u);
    EXPECT_EQ(UndoLog.GetLine(3).size(), 8u);
}

}  // namespace
