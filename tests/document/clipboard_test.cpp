// Blocks and the clipboard file: the exact bytes of "Block.tmp", paste,
// move and delete round trips, and the refusals at the store's limits.

#include "document/clipboard.h"
#include "state/undojournal.h"
#include "tests/support/editorfixture.h"
#include "text/unicode.h"

namespace {

// A block is given as column and line of its two ends, with columns counted from 0, lines from 1,
// and the end column left out: {1, 1, 3, 1} on "abcd" is "bc".
struct TCopyCase {
    const char* name;
    TRect block;
    bool column;
    std::string bytes;
};

// A stream block puts a line end only between the lines it spans, or last when it ends at column
// 0. A column block ends each row with one and pads short rows with blanks: columns 3 to 6 of
// "abcd" give "d" and two blanks. Ends given backwards yield the same bytes.
const TCopyCase CopyCases[] = {
    {"StreamWithinOneLine", {1, 1, 3, 1}, false, "bc"},
    {"StreamOverLines", {2, 1, 2, 3}, false, "cd\r\n012345\r\nxy"},
    {"StreamEndingAtColumn0", {0, 1, 0, 2}, false, "abcd\r\n"},
    {"StreamEndsGivenBackwards", {2, 3, 2, 1}, false, "cd\r\n012345\r\nxy"},
    {"ColumnPadsShortLines", {3, 1, 6, 3}, true, "d  \r\n345\r\n   \r\n"},
    {"ColumnBeyondEveryLine", {20, 1, 22, 2}, true, "  \r\n  \r\n"},
    // The lines past the text's last one are empty.
    {"StreamPastTheLastLine", {1, 2, 0, 5}, false, "12345\r\nxyz\r\n\r\n"},
    {"ColumnPastTheLastLine", {0, 2, 2, 4}, true, "01\r\nxy\r\n  \r\n"},
};

class CopyFormat : public EditorTest, public ::testing::WithParamInterface<TCopyCase> {};

TEST_P(CopyFormat, ClipboardFileHoldsTheExactBytes) {
    const TCopyCase& c = GetParam();
    SetText({"abcd", "012345", "xyz"});
    editor->Doc.Block = c.block;
    editor->Doc.ColumnBlock = c.column;
    ASSERT_TRUE(editor->Doc.CopyBlockToClipboard(false));
    EXPECT_EQ(ClipboardBytes(), c.bytes) << c.name;
}

// Case names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CopyFormat, ::testing::ValuesIn(CopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TReadCase {
    const char* name;
    TText buf;
    std::vector<TText> lines;  // each line read until the buffer is used up
};

// The text with a zero in it needs its length of 5 spelled out, since a plain literal would stop
// at the zero.
const TReadCase ReadCases[] = {
    {"CrLf", U"ab\r\ncd\r\n", {U"ab", U"cd"}},
    {"LoneLf", U"ab\nc张\n", {U"ab", U"c张"}},
    {"LoneCr", U"ab\rcd", {U"ab", U"cd"}},
    {"EmptyLines", U"\r\n\n\r", {U"", U"", U""}},
    {"ZeroBytesSkipped", TText(U"a\0b\r\n", 5), {U"ab"}},
};

TEST(ReadClipboardLine, TakesEachLineEndAsOne) {
    for (const TReadCase& c : ReadCases) {
        std::size_t pos = 0;
        std::vector<TText> lines;
        TText text;
        // The loop ends with the buffer, so a closing line end adds no empty line: "ab" and "cd",
        // each with its line end, give two lines, not three.
        while (pos < c.buf.size()) {
            ReadClipboardLine(c.buf, pos, text);
            lines.push_back(text);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// Nothing is cut: a line too long for the text is the paste's to refuse.
TEST(ReadClipboardLine, CutsNothingAndReportsMore) {
    const TText buf = TText(5000, U'x') + U"\r\nz";
    std::size_t pos = 0;
    TText text;
    // True here because "z" is still to come; false below, where the text runs out with no line
    // end.
    EXPECT_TRUE(ReadClipboardLine(buf, pos, text));
    EXPECT_EQ(text.size(), 5000u);
    EXPECT_FALSE(ReadClipboardLine(buf, pos, text));
    EXPECT_EQ(text, U"z");
}

// A column edge inside a wide character takes the whole character.
TEST(Columns, NeverHalveAWideCharacter) {
    // The wide character fills columns 1 and 2 and "b" is at 3. Asking for 2 to 3 touches only its
    // right half, yet returns all of it.
    const TText line = TextFromUtf8("a张b");
    EXPECT_EQ(Columns(line, 2, 3), TextFromUtf8("张"));
    EXPECT_EQ(Columns(line, 0, 2), TextFromUtf8("a张"));
    EXPECT_EQ(Columns(line, 3, 9), U"b");
    EXPECT_EQ(Columns(line, 5, 9), U"");
}

// Block.tmp is CP866 as DOS programs read it when every character has a
// CP866 form, else UTF-8; read back by its content either way.
TEST_F(EditorTest, TheClipboardFileIsCp866WhenItCanBe) {
    // The third case shows why having a CP866 form is not enough. The two box characters would be
    // bytes C4 BF there, which is also a valid UTF-8 sequence for one other character. Reading
    // goes by content and would take them for that, so the file is written as UTF-8 instead.
    const struct {
        const char* what;
        const char* line;   // UTF-8
        std::string bytes;  // of the file
    } cases[] = {
        {"CP866 letters", "Привет", "\x8F\xE0\xA8\xA2\xA5\xE2"},
        {"characters CP866 lacks", "«张»", "«张»"},
        {"CP866 that would read as UTF-8", "─┐", "─┐"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lines.Clear();
        Lines.SetLine(1, TextFromUtf8(c.line));
        Lines.SetLine(2, U"");
        // The end of a stream block counts characters, not screen columns: the text with the wide
        // character has 3 characters on 4 columns, and an end of 3 takes it whole.
        editor->Doc.Block = TRect(0, 1, static_cast<int>(Lines.LineRef(1).size()), 1);
        ASSERT_TRUE(editor->Doc.CopyBlockToClipboard(false));
        EXPECT_EQ(ClipboardBytes(), c.bytes);
        editor->Doc.CurX = 0;
        editor->Doc.CurY = 2;
        ASSERT_TRUE(editor->Doc.PasteClipboard(false, true));
        EXPECT_EQ(Lines.GetLine(2), TextFromUtf8(c.line));
    }
}

// After a paste the new text becomes the block and the cursor stays at its start, not behind it.
TEST_F(EditorTest, StreamPasteInsertsAtTheCursorAndMarksIt) {
    SetText({"abcd", "XY"});
    editor->Doc.Block = TRect(1, 1, 3, 1);
    editor->Doc.CopyBlockToClipboard(false);
    editor->Doc.CurX = 1;
    editor->Doc.CurY = 2;
    ASSERT_TRUE(editor->Doc.PasteClipboard(false, true));
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcd", "XbcY"}));
    EXPECT_EQ(editor->Doc.Block, TRect(1, 2, 3, 2));
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{1, 2}));
    EXPECT_TRUE(editor->Doc.Modified);
}

TEST_F(EditorTest, PasteOfWholeLinesGoesBeforeTheCursorLine) {
    SetText({"one", "two", "XY"});
    editor->Doc.Block = TRect(0, 1, 0, 3);
    editor->Doc.CopyBlockToClipboard(false);
    editor->Doc.CurX = 0;
    editor->Doc.CurY = 3;
    editor->Doc.PasteClipboard(false, true);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "two", "one", "two", "XY"}));
    EXPECT_EQ(editor->Doc.Block, TRect(0, 3, 0, 5));
}

TEST_F(EditorTest, PasteBeyondTheLineEndPadsTheLine) {
    SetText({"ab"});
    dir.Write("Block.tmp", "Z");
    editor->Doc.CurX = 4;
    editor->Doc.PasteClipboard(false, true);
    EXPECT_EQ(Lines.GetLine(1), U"ab  Z");
}

// Each clipboard row goes to the cursor's column on successive lines. Two rows fall below the
// text, so lines are added and padded with one blank to reach column 1.
TEST_F(EditorTest, ColumnPasteBelowTheLastLineAppendsLines) {
    SetText({"abcd", "efgh"}, 1, 2);
    dir.Write("Block.tmp", "12\r\n34\r\n56\r\n");
    editor->Doc.ColumnBlock = true;
    editor->Doc.PasteClipboard(false, true);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcd", "e12fgh", " 34", " 56"}));
    EXPECT_EQ(editor->Doc.Block, TRect(1, 2, 3, 4));
}

TEST_F(EditorTest, CutAndPasteBackRestoresTheText) {
    SetText({"abcdef", "ghijkl", "mnopqr"});
    // Takes "cdef", the line end and "ghi", so the rest joins up as "ab" plus "jkl". The cut
    // leaves the cursor at the join, which is why a paste with no move in between restores the
    // text.
    editor->Doc.Block = TRect(2, 1, 3, 2);
    Command(cmCut);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abjkl", "mnopqr"}));
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{2, 1}));
    EXPECT_FALSE(editor->Doc.BlockMarked());
    Command(cmPaste);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcdef", "ghijkl", "mnopqr"}));
}

TEST_F(EditorTest, ColumnCutJournalsThePiecesAndTrimsTheLines) {
    SetText({"abcdef", "gh", "mnopqr"});
    editor->Doc.ColumnBlock = true;
    editor->Doc.Block = TRect(4, 3, 1, 1);
    Command(cmCut);
    EXPECT_EQ(Text(), (std::vector<std::string>{"aef", "g", "mqr"}));
    EXPECT_EQ(ClipboardBytes(), "bcd\r\nh  \r\nnop\r\n");
    ASSERT_EQ(UndoLog.Count(), 5);  // the step's head, three pieces, the record
    // The journal holds the piece without padding, although the clipboard has "h" and two blanks;
    // undoing must not add blanks the line never had.
    EXPECT_EQ(UndoLog.GetLine(3), U"h");
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(5)).Count, 3);
    EXPECT_TRUE(DecodeUndoRecord(UndoLog.GetLine(5)).Column);
}

TEST_F(EditorTest, MoveTowardsTheLineEndKeepsTheCursorOnItsText) {
    SetText({"abXYcdef"}, 6, 1);
    editor->Doc.Block = TRect(2, 1, 4, 1);
    Command(cmBlockMove);
    EXPECT_EQ(Lines.GetLine(1), U"abcdXYef");
    // The target was column 6, but taking out the 2 characters before it shifts the text left, so
    // the block lands at 4 to 6.
    EXPECT_EQ(editor->Doc.Block, TRect(4, 1, 6, 1));
}

TEST_F(EditorTest, MoveTowardsTheStartJournalsTheRemoval) {
    SetText({"one", "two", "three"}, 0, 1);
    editor->Doc.Block = TRect(0, 3, 5, 3);
    Command(cmBlockMove);
    EXPECT_EQ(Text(), (std::vector<std::string>{"threeone", "two", ""}));
    // The removal is journalled first and the insertion last, so stepping back through the records
    // takes the copy away before the original returns.
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(UndoLog.Count())).Kind, ukInserted);
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(UndoLog.Count() - 1)).Kind, ukDeleted);
}

// A move towards the end journals the removal as well: one Undo takes the
// copy away and puts the block back where it was.
TEST_F(EditorTest, MoveTowardsTheEndIsUndoneWithoutLosingTheBlock) {
    SetText({"one", "two", "three", "four", "five"}, 0, 5);
    editor->Doc.Block = TRect(0, 1, 0, 3);
    Command(cmBlockMove);
    EXPECT_EQ(Text(), (std::vector<std::string>{"three", "four", "one", "two", "five"}));
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "two", "three", "four", "five"}));
    EXPECT_EQ(editor->Doc.Block, TRect(0, 1, 0, 3));
}

TEST_F(EditorTest, MoveIntoItselfChangesNothing) {
    SetText({"abcdef"}, 3, 1);
    editor->Doc.Block = TRect(1, 1, 5, 1);
    Command(cmBlockMove);
    EXPECT_EQ(Lines.GetLine(1), U"abcdef");
}

TEST_F(EditorTest, CopyBlockDuplicatesAtTheCursor) {
    SetText({"ab", "cd"}, 0, 2);
    editor->Doc.Block = TRect(0, 1, 2, 1);
    Key(kbCtrlK);
    Key('c', 0, 0x2E);
    EXPECT_EQ(Text(), (std::vector<std::string>{"ab", "abcd"}));
}

TEST_F(EditorTest, BlockCommandsWithoutABlockDoNothing) {
    SetText({"abc"});
    Command(cmCut);
    Command(cmCopy);
    Command(cmClear);
    Command(cmBlockMove);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(editor->Doc.Modified);
    // Copying without a block must not create a clipboard file either.
    EXPECT_FALSE(editor->ClipboardAvailable());
}

TEST_F(EditorTest, PasteThatWouldPassTheLineCountIsRefusedWhole) {
    SetText({"x"});
    // Fills the text to one line below capacity. The clipboard's two line ends would add two
    // lines, one too many, and not even the first may be inserted.
    for (int i = 2; i <= Lines.Capacity() - 1; ++i) Lines.SetLine(i, U"x");
    dir.Write("Block.tmp", "a\r\nb\r\nc");
    editor->Doc.PasteClipboard(false, true);
    EXPECT_EQ(Lines.Count(), Lines.Capacity() - 1);
    EXPECT_EQ(Lines.GetLine(1), U"x");
    EXPECT_EQ(dialogs, (std::vector<int>{dlgOutOfMemory}));
    EXPECT_FALSE(editor->Doc.Modified);
    EXPECT_EQ(UndoLog.Count(), 0);
}

TEST_F(EditorTest, PasteThatWouldPassTheLineLengthIsRefusedWhole) {
    SetText({std::string(4094, 'a')}, 4094, 1);
    dir.Write("Block.tmp", "12345");
    editor->Doc.PasteClipboard(false, true);
    EXPECT_EQ(Lines.GetLine(1), TText(4094, U'a'));
    EXPECT_EQ(dialogs, (std::vector<int>{dlgOutOfMemory}));
}

TEST_F(EditorTest, DeleteWhoseJoinedLineIsTooLongIsRefusedWithTheBell) {
    SetText({std::string(3000, 'a'), std::string(3000, 'b')});
    // Both lines fit by themselves, but the join would keep 2500 characters of the first and 2990
    // of the second, 5490 in all. The check has to come before any change, so text and journal
    // stay as they were.
    editor->Doc.Block = TRect(2500, 1, 10, 2);
    const int bells = terminal.BellCount();
    EXPECT_FALSE(editor->Doc.DeleteBlock(true, true));
    EXPECT_EQ(terminal.BellCount(), bells + 1);
    EXPECT_EQ(Lines.Count(), 2);
    EXPECT_EQ(UndoLog.Count(), 0);
}

TEST_F(EditorTest, ClipboardFileErrorAbandonsTheCut) {
    SetText({"abc", "def"});
    // Points the clipboard file at a directory that does not exist. The cut must write the file
    // before it deletes, or the text would be lost on such an error.
    ProgramDir = dir.Path() + "/missing/";
    editor->Doc.Block = TRect(0, 1, 1, 2);
    Command(cmCut);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc", "def"}));
    EXPECT_TRUE(editor->Doc.BlockMarked());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0] == dlgCreateError || dialogs[0] == dlgWriteError);
}

TEST_F(EditorTest, AClipboardLargerThanTheTransferLimitIsRefused) {
    SetText({"x"});
    // One byte over the limit is enough for the file to be refused, with nothing of it inserted.
    dir.Write("Block.tmp", std::string(TransferLimit + 1, 'a'));
    EXPECT_FALSE(editor->Doc.PasteClipboard(false, true));
    EXPECT_EQ(Lines.GetLine(1), U"x");
    EXPECT_EQ(dialogs, (std::vector<int>{dlgOutOfMemory}));
}

}  // namespace
