// The paragraph commands on a marked block, and without one on the
// paragraph at the cursor.

#include <filesystem>

#include "document/formatblock.h"
#include "system/files.h"
#include "tests/document/typingfixture.h"

namespace {

// The fixture starts each test from no indent and margins 0 and 77, so a case only sets the
// options it is about.
class Paragraph : public TypingTest {
protected:
    Paragraph() {
        EditorOptions.ParagraphIndent = 0;
        EditorOptions.LeftMargin = 0;
        EditorOptions.RightMargin = 77;
    }
    // Columns count from 0 and lines from 1, so {0, 1} is the start of the text. The two ends go
    // into the block as given, in whichever order a test passes them.
    void Mark(TPoint a, TPoint b) { editor->Doc.Block = TRect(a, b); }
};

TEST_F(Paragraph, AlignsTheBlocksWholeLines) {
    struct Case {
        const char* name;
        std::uint16_t command;
        // In the justify case the indent of 2 counts towards the width. "one two three four" with
        // it takes 20 of 22 columns and "five" no longer fits, so the two spare blanks widen the
        // first two gaps. The paragraph's last line is not stretched.
        int indent, left, right;
        std::vector<std::string> lines;
        TRect block;
        // Left-aligned text lines are expected with one blank behind the last word, which may
        // stand past the right margin: "> aa bb cc " is 11 columns long at a margin of 10.
        std::vector<std::string> result;
    } cases[] = {
        {"JustifyJoinsIntoOneParagraph", cmJustify, 2, 0, 22,
         {"one two three", "four five six", "seven eight", "after"}, TRect(3, 1, 2, 3),
         {"  one  two  three four", "five six seven eight", "after"}},
        {"CenterOneWord", cmAlignCenter, 0, 0, 11, {"abc"}, TRect(0, 1, 1, 1), {"    abc"}},
        {"RightOneWord", cmAlignRight, 0, 0, 6, {"abc"}, TRect(1, 1, 0, 1), {"   abc"}},
        {"LeftWithMargin", cmAlignLeft, 4, 2, 10, {"aa bb", "cc dd ee"}, TRect(0, 1, 3, 2),
         {"  aa bb ", "  cc dd ee "}},
        {"HyphenStaysInItsWord", cmAlignLeft, 0, 0, 77, {"send e-mail -"}, TRect(0, 1, 4, 1), {"send e-mail - "}},
        {"QuoteAndReplyStaySeparate", cmAlignLeft, 0, 0, 10, {"> aa bb cc", "> dd", "me too", "end"},
         TRect(0, 1, 0, 4), {"> aa bb cc ", "> dd ", "me too ", "end"}},
        {"BlockEndingAtColumn0LeavesThatLineOut", cmAlignRight, 0, 0, 6, {"ab", "cd", "ef"},
         TRect(0, 1, 0, 3), {" ab cd", "ef"}},
        {"EndsInAnyOrder", cmAlignRight, 0, 0, 6, {"ab", "cd", "ef"}, TRect(0, 3, 1, 2), {"ab", "    cd", "ef"}},
        {"BlockEndingInAnEmptyLineKeepsIt", cmAlignRight, 0, 0, 6, {"ab", "cd", "", "ef"}, TRect(0, 1, 1, 3),
         {" ab cd", "", "ef"}},
        {"BlockOfOneEmptyLine", cmAlignLeft, 0, 0, 6, {"ab", "", "ef"}, TRect(0, 2, 1, 2), {"ab", "", "ef"}},
        {"BlockToTheTextsLastLine", cmAlignLeft, 0, 0, 6, {"ab", "cd ef", "gh"}, TRect(0, 2, 2, 3),
         {"ab", "cd ef ", "gh "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorOptions.ParagraphIndent = static_cast<std::uint8_t>(c.indent);
        EditorOptions.LeftMargin = static_cast<std::uint8_t>(c.left);
        EditorOptions.RightMargin = static_cast<std::uint8_t>(c.right);
        Load(c.lines, 0, 1);
        // The block goes in as the case gives it, with its ends unsorted, because the command
        // itself has to find the upper and the lower one.
        editor->Doc.Block = c.block;
        Command(c.command);
        EXPECT_EQ(Text(), c.result);
        // This holds for BlockOfOneEmptyLine too, where the text comes out just as it went in.
        EXPECT_TRUE(editor->Doc.Modified);
        // The cursor goes to column 0 of the block's upper line, hence the smaller of the two y
        // values.
        EXPECT_EQ(Cursor(), (TPoint{0, std::min(c.block.a.y, c.block.b.y)}));
    }
}

// At a margin of 11 "one two three" would need 13 columns, so the line breaks before "three". The
// 7 columns of "one two" leave 4 over, 2 of them in front, and the 5 of "three" leave 6, 3 of them
// in front. A single undo has to bring back both lines and the block.
TEST_F(Paragraph, OneUndoBringsTheLinesBack) {
    const std::vector<std::string> lines{"one two", "three", "four"};
    Load(lines, 0, 1);
    Mark({0, 1}, {3, 2});
    EditorOptions.RightMargin = 11;
    Command(cmAlignCenter);
    EXPECT_EQ(Text(), (std::vector<std::string>{"  one two", "   three", "four"}));
    Command(cmUndo);
    EXPECT_EQ(Text(), lines);
    EXPECT_EQ(editor->Doc.Block, TRect(0, 1, 3, 2));  // as it was marked
}

// Without a block the commands take the paragraph at the cursor: the lines
// around it with its quote prefix (or none) and text after it, as marking
// those lines would. The lines around it stay as they were.
TEST_F(Paragraph, WithoutABlockTheParagraphAtTheCursorIsFormattedAsItsMarkedLines) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int y;             // the cursor's line
        // Both are line numbers from 1, and the last line belongs to the paragraph.
        int first, last;   // the paragraph's lines
    } cases[] = {
        {"a ragged quote", {"Hi!", "", " SI> one two three four", " SI> five", " SI> six seven eight nine ten", "",
                            "reply"}, 4, 3, 5},
        {"another prefix ends it", {" AB> above", " SI> one two", " SI> three four five six", " SI>> deeper",
                                    "AB> below"}, 2, 2, 3},
        {"the quote's empty line ends it", {" SI> one", " SI>", " SI> two three four five six seven", " SI> eight"},
         4, 3, 4},
        {"an unquoted paragraph", {"> quoted", "one two three four five six", "seven", "eight nine", "> quoted"},
         3, 2, 4},
        {"kludge, tearline and origin end it",
         {"\x01MSGID: 1", "one two three", "four five six seven eight", "--- Palvor", " * Origin: x (1:2/3)"}, 2, 2,
         3},
        {"a tagline ends it", {"one two three", "four five six seven eight", "... tagline", "--- Palvor"}, 1, 1, 2},
        {"the last line of the text", {"", "one two three four five six", "seven"}, 3, 2, 3},
    };
    // Each case runs twice per command, first with its lines marked and then with just the cursor
    // in them. The marked run supplies the expected text, so the table needs no results of its
    // own.
    for (const std::uint16_t command : {cmJustify, cmAlignLeft, cmAlignRight, cmAlignCenter}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", command " + std::to_string(command));
            EditorOptions.RightMargin = 20;
            Load(c.lines, 0, c.first);
            // The end is put behind the last character, since an end in column 0 would leave that
            // line out. For "a ragged quote" last is 5, so lines[4] with its 29 characters gives
            // the end {29, 5}.
            Mark({0, c.first}, {static_cast<int>(c.lines[static_cast<std::size_t>(c.last - 1)].size()), c.last});
            Command(command);
            const std::vector<std::string> marked = Text();

            // The cursor stands inside the paragraph or on one of its edge lines, so its extent
            // has to be found both upwards and downwards.
            Load(c.lines, 2, c.y);
            Command(command);
            EXPECT_EQ(Text(), marked);
            // Without this check a command that did nothing in both runs would pass, as the two
            // texts would still be equal.
            EXPECT_NE(Text(), c.lines);
            // Finding the paragraph must not leave its lines marked as a block.
            EXPECT_FALSE(editor->Doc.BlockMarked());
            EXPECT_TRUE(editor->Doc.Modified);
            Command(cmUndo);
            EXPECT_EQ(Text(), c.lines) << "one undo";
            // Undo restores the cursor as well, although the command may have moved it along with
            // its word.
            EXPECT_EQ(Cursor(), (TPoint{2, c.y}));
        }
    }
}

// The prefix takes 5 of the 22 columns, which leaves 17 for the words. "one two three" fills 13 of
// them and the 4 spare blanks widen its gaps. Three quoted lines become four, so a line is added
// and it needs the prefix too.
TEST_F(Paragraph, TheReflowedQuoteKeepsItsPrefixOnEveryLine) {
    EditorOptions.RightMargin = 22;
    Load({"before", " SI> one two three four five", " SI> six", " SI> seven eight nine ten eleven", "after"}, 0, 3);
    Command(cmJustify);
    EXPECT_EQ(Text(), (std::vector<std::string>{"before", " SI> one    two  three", " SI> four    five  six",
                                                " SI> seven  eight nine", " SI> ten eleven", "after"}));
}

// The cursor stays on its word: on the same character of it, or, from a
// blank or the end of a line, just behind the word before.
TEST_F(Paragraph, TheCursorStaysOnItsWord) {
    const std::vector<std::string> lines{" SI> alpha beta", " SI> gamma delta epsilon", " SI> zeta"};
    struct Case {
        const char* name;
        TPoint at, after;
    } cases[] = {
        {"inside a word", {8, 2}, {19, 1}},             // the second "m" of gamma
        {"on a word's first letter", {11, 2}, {22, 1}},  // delta
        {"on a blank", {10, 2}, {21, 1}},               // behind gamma
        {"past the line's end", {30, 2}, {12, 2}},      // behind epsilon
        {"in the prefix", {1, 1}, {5, 1}},              // alpha
        {"the last letter", {8, 3}, {16, 2}},           // the "a" of zeta
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorOptions.RightMargin = 30;
        Load(lines, c.at.x, c.at.y);
        Command(cmAlignLeft);
        // The expected cursor positions mean something in this layout only, so the test stops if
        // the text differs.
        ASSERT_EQ(Text(), (std::vector<std::string>{" SI> alpha beta gamma delta ", " SI> epsilon zeta "}));
        EXPECT_EQ(Cursor(), c.after);
    }
}

// An empty line, a quote prefix with no text, a kludge and a tearline hold nothing to format. The
// command must then leave no undo record either, or the next undo would appear to do nothing.
TEST_F(Paragraph, NothingWhereThereIsNoParagraph) {
    const std::vector<std::string> lines{"one", "", " SI>", "\x01MSGID: 1", "--- Palvor"};
    for (int y = 2; y <= 5; ++y) {
        SCOPED_TRACE(y);
        Load(lines, 0, y);
        Command(cmJustify);
        EXPECT_EQ(Text(), lines);
        EXPECT_FALSE(editor->Doc.Modified);
        EXPECT_EQ(UndoLog.Count(), 0);
        EXPECT_EQ(Cursor(), (TPoint{0, y}));
    }
}

// The formatting needs no file: it works without a settings directory and
// leaves the clipboard file alone.
TEST_F(Paragraph, NoFileIsWrittenOrNeeded) {
    // The clipboard file gets known contents first, so that a rewrite by the command would show.
    ASSERT_TRUE(WriteFileSafely(ClipboardFileName(), "kept", TFileKind::Private) == TWriteResult::Ok);
    Load({"abc", "def"}, 0, 1);
    Mark({0, 1}, {3, 2});
    Command(cmJustify);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc def"}));
    std::string clip;
    ASSERT_TRUE(ReadFileBytes(ClipboardFileName(), clip, TFileKind::Private));
    EXPECT_EQ(clip, "kept");
    // An entry with another name would be a file that the formatting left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string(), "Block.tmp") << entry.path();

    // The directory does not exist, so an attempt to write a file there would fail. The same
    // result with no dialog shows that the command did not depend on one.
    ProgramDir = dir.Path() + "/missing/";
    Load({"abc", "def"}, 0, 1);
    Mark({0, 1}, {3, 2});
    Command(cmJustify);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc def"}));
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
