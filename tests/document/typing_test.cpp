// Typed characters, word completion, Ins, Tab, and the line-store limits.

#include "tests/document/typingfixture.h"

#include "document/documentstate.h"
#include "system/charset.h"

namespace {

using Typing = TypingTest;

// Sends keystrokes to an editor and checks the text, cursor column, mode, block and bell count
// they leave behind. A test loads a text with the cursor at a given place, feeds keys through the
// fixture's Type or Key, and reads the line back as CP866 bytes; lines count from 1, columns from
// 0. Insert mode, message charset, completion table and editor options are globals outside the
// editor, so a test sets the ones it depends on before the keys go in.
TEST_F(Typing, CharactersInInsertAndOverwriteMode) {
    struct Case {
        const char* name;
        std::string line;
        int x;
        bool overwrite;
        std::string typed;
        std::string result;
        int cursor;
    } cases[] = {
        {"PadsToTheCursorAndLeavesATrailingBlank", "", 5, false, "x", "     x ", 6},
        {"InsertsBeforeTheCursor", "abc", 1, false, "XY", "aXYbc", 3},
        {"OverwriteReplaces", "abc", 1, true, "X", "aXc", 2},
        {"OverwriteAtTheEndAddsNoBlank", "abc", 3, true, "X", "abcX", 4},
        {"Code141BecomesLatinH", "", 0, false, "\x8D", "H ", 1},
        {"ControlCodeAndFFAreNotTyped", "ab", 2, false, "\xFF", "ab", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load({c.line}, c.x, 1);
        Overwrite = c.overwrite;
        Type(c.typed);
        EXPECT_EQ(Cp866Line(Lines, 1), c.result);
        EXPECT_EQ(editor->Doc.CurX, c.cursor);
    }
}

// 8Dh is FidoNet's soft line end only in a CP866 message; in another set
// the typed letter is a letter.
TEST_F(Typing, Code141StaysALetterInAMessageOfAnotherSet) {
    // The charset is a global that outlives the loaded text, which is why the last line of the
    // test puts the CP866 set back.
    MessageCharset = Utf8Charset;
    Load({""}, 0, 1);
    Type("\x8D\x8D");
    EXPECT_EQ(Cp866Line(Lines, 1), "\x8D\x8D ");
    MessageCharset = Cp866Charset;
}

TEST_F(Typing, MarksTheTextModified) {
    Load({"ab"}, 2, 1);
    Type("c");
    EXPECT_TRUE(editor->Doc.Modified);
}

TEST_F(Typing, ALineOneShortOfTheLongestTakesNoMore) {
    // With MaxLineLength - 1 characters the line is already full for typing: one more would make
    // it exactly MaxLineLength, and the key is refused with the cursor left where it was.
    const std::string full(TLineStore::MaxLineLength - 1, 'a');
    Load({full}, TLineStore::MaxLineLength - 1, 1);
    Type("b");
    EXPECT_EQ(Cp866Line(Lines, 1), full);
    EXPECT_EQ(editor->Doc.CurX, TLineStore::MaxLineLength - 1);
}

TEST_F(Typing, CompletionsExpandWithoutWordBoundary) {
    CompletionTable[0] = {U"btw", U"by the way"};
    CompletionTable[1] = {U"way", U"road"};  // a later entry acts on the result
    // A count of 1 hides entry 1, so "way" inside the expansion stays. In "abtw" the last three
    // letters match although a letter stands before them, giving "a" + "by the way" and column 11.
    CompletionCount = 1;
    Load({""}, 0, 1);
    Type("abtw");
    EXPECT_EQ(Cp866Line(Lines, 1), "aby the way ");
    EXPECT_EQ(editor->Doc.CurX, 11);

    // With both entries live the same three letters go through two replacements: "btw" becomes "by
    // the way", whose end then matches entry 1 and becomes "by the road", 11 characters.
    CompletionCount = 2;
    Load({""}, 0, 1);
    Type("btw");
    EXPECT_EQ(Cp866Line(Lines, 1), "by the road ");
    EXPECT_EQ(editor->Doc.CurX, 11);

    Load({""}, 0, 1);
    Type("BTW");  // case matters
    EXPECT_EQ(Cp866Line(Lines, 1), "BTW ");
}

TEST_F(Typing, CompletionThatWouldNotFitIsRefusedWhole) {
    CompletionTable[0] = {U"x", TText(20, U'y')};
    CompletionCount = 1;
    // The typed "x" alone would fit, but trading it for 20 characters would give MaxLineLength -
    // 14 + 20, six too many. The key is then dropped together with its expansion, with one bell
    // and nothing in the journal.
    const std::string line(TLineStore::MaxLineLength - 14, 'a');
    Load({line}, TLineStore::MaxLineLength - 14, 1);
    const int bells = terminal.BellCount();
    Type("x");
    EXPECT_EQ(Cp866Line(Lines, 1), line);
    EXPECT_EQ(editor->Doc.CurX, TLineStore::MaxLineLength - 14);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
    EXPECT_TRUE(UndoLog.Count() == 0);
}

TEST_F(Typing, InsToggleSwitchesModeAndCursorShape) {
    Load({"abc"}, 0, 1);
    Key(kbIns);
    EXPECT_TRUE(Overwrite);
    EXPECT_TRUE(editor->state & sfCursorIns);
    Key(kbIns);
    EXPECT_FALSE(Overwrite);
    EXPECT_FALSE(editor->state & sfCursorIns);
}

TEST_F(Typing, InsertModeMovesBlockEndsRightOfTheCursor) {
    Load({"abcdef"}, 2, 1);
    // The cursor at column 2 lies between the block's ends, so the inserted character moves the
    // end from 4 to 5 while the start at 1 stays.
    editor->Doc.Block = TRect(1, 1, 4, 1);
    Type("x");
    EXPECT_EQ(editor->Doc.Block, TRect(1, 1, 5, 1));
    editor->Doc.ColumnBlock = true;
    Type("y");
    EXPECT_EQ(editor->Doc.Block, TRect(1, 1, 5, 1));  // only stream blocks follow
}

TEST_F(Typing, Tab) {
    struct Case {
        const char* name;
        bool autoTab;
        std::string tabSize;
        std::vector<std::string> lines;
        int x;
        std::string result;
        int cursor;
    } cases[] = {
        {"InsertsTabSizeBlanks", false, "8", {"ab"}, 1, "a        b", 9},
        {"TabSizeThatIsNoNumberInsertsNothing", false, "x", {"ab"}, 1, "ab", 1},
        {"AutoUnderTheNextWord", true, "8", {"abc def ghi", ""}, 1, "    ", 4},
        {"AutoFromUnderTheBlank", true, "8", {"abc def ghi", ""}, 3, "        ", 8},
        {"AutoPastThePreviousLineEnd", true, "8", {"abc def", ""}, 5, "        ", 8},
        {"AutoWithShortPreviousLineUsesTabSize", true, "4", {"ab", ""}, 3, "       ", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorOptions.EditorFlags = c.autoTab ? efAutoTabSize : 0;
        EditorOptions.TabSize.Set(c.tabSize);
        // The cursor goes to the last line, so a two-line case has a line above to align with.
        // Under "abc def ghi", column 0 goes to 4, where "def" starts, and column 3 goes to 8,
        // where "ghi" starts.
        Load(c.lines, c.x, static_cast<int>(c.lines.size()));
        Key(kbTab);
        EXPECT_EQ(Cp866Line(Lines, editor->Doc.CurY), c.result);
        EXPECT_EQ(editor->Doc.CurX, c.cursor);
    }
}

TEST_F(Typing, TabStopsNineColumnsShortOfTheLongestLineAndAtTheLineLimit) {
    // The line is empty, so it is the cursor's column and not the text length that stops the Tab
    // here.
    Load({""}, TLineStore::MaxLineLength - 9, 1);
    Key(kbTab);
    EXPECT_EQ(Cp866Line(Lines, 1), "");
    EXPECT_EQ(editor->Doc.CurX, TLineStore::MaxLineLength - 9);

    // Here the cursor is far from the limit at column 10, but the line has only four columns left;
    // the blanks are refused as a whole and the bell rings once.
    const std::string line(TLineStore::MaxLineLength - 4, 'a');
    Load({line}, 10, 1);
    const int bells = terminal.BellCount();
    Key(kbTab);
    EXPECT_EQ(Cp866Line(Lines, 1), line);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
}

}  // namespace
