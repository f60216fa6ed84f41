// Enter, Del, Backspace and Ctrl-Backspace with their joins and quote
// rules, deleting and restoring lines, and the line-store limits.

#include "tests/document/typingfixture.h"

namespace {

using LineEdit = TypingTest;

struct TEditCase {
    const char* name;
    std::vector<std::string> lines;
    TPoint from;
    TKeyCode key;
    std::vector<std::string> result;
    TPoint to;
    // Last and with a default, so that just the cases that need auto-indent have to name it.
    bool autoIndent = false;
};

class EditKeys : public TypingTest, public ::testing::WithParamInterface<TEditCase> {};

TEST_P(EditKeys, ChangeTheText) {
    const TEditCase& c = GetParam();
    // The flags are assigned as a whole, so no other editor option is on during a case.
    EditorOptions.EditorFlags = c.autoIndent ? efAutoIndent : 0;
    Load(c.lines, c.from.x, c.from.y);
    Key(c.key);
    EXPECT_EQ(Text(), c.result);
    EXPECT_EQ(Cursor(), c.to);
}

// Enter repeats a quote prefix only if the cursor is beyond the mark and text follows; a blank at
// the split point is dropped, and the cursor goes to the new line's first nonblank column. A join
// drops the lower line's first quote mark only when the upper line is a quote too, and keeps the
// blank behind the mark as the gap between the words. Del past the line's end fills up to the
// cursor with blanks, while Backspace first trims the blanks off the line above.
const TEditCase EditCases[] = {
    // Enter
    {"EnterSplitsWithAutoIndent", {"  abc def"}, {6, 1}, kbEnter, {"  abc ", "  def"}, {2, 2}, true},
    {"EnterSplitsWithoutAutoIndent", {"  abc def"}, {6, 1}, kbEnter, {"  abc ", "def"}, {0, 2}},
    {"EnterContinuesTheQuote", {" XY> quoted text"}, {12, 1}, kbEnter, {" XY> quoted ", " XY> text"}, {1, 2}},
    {"EnterOnTheBlankBeforeTheQuotedWord", {"> ab cd"}, {4, 1}, kbEnter, {"> ab", "> cd"}, {0, 2}},
    {"EnterRightAfterTheQuoteMarkDoesNotContinue", {"> ab"}, {1, 1}, kbEnter, {">", " ab"}, {0, 2}},
    {"EnterAtTheEndOfAQuoteDoesNotContinue", {"> ab"}, {4, 1}, kbEnter, {"> ab", ""}, {0, 2}},
    {"EnterQuoteMarkRightOfTheCursorDoesNotCount", {"ab > cd"}, {1, 1}, kbEnter, {"a", "b > cd"}, {0, 2}},
    {"EnterBeyondTheLineEnd", {"ab"}, {5, 1}, kbEnter, {"ab   ", ""}, {0, 2}},
    {"EnterOnABlankLineGivesNoIndentation", {"    "}, {4, 1}, kbEnter, {"    ", ""}, {0, 2}, true},
    // Del
    {"DelRemovesTheCharacter", {"abc"}, {1, 1}, kbDel, {"ac"}, {1, 1}},
    {"DelJoinsAtTheCursor", {"ab", "cd"}, {4, 1}, kbDel, {"ab  cd"}, {4, 1}},
    {"DelDropsTheFirstQuoteRun", {"> first", "> > second"}, {7, 1}, kbDel, {"> first > second"}, {7, 1}},
    {"DelDropsADoubleQuoteMark", {"> first", ">> second"}, {7, 1}, kbDel, {"> first second"}, {7, 1}},
    {"DelDropsInitialsWithTheMark", {"> first", " AB> second"}, {7, 1}, kbDel, {"> first second"}, {7, 1}},
    {"DelKeepsTheMarkWhenTheLineHasNone", {"first", "> second"}, {5, 1}, kbDel, {"first> second"}, {5, 1}},
    {"DelAtTheEndOfTheLastLine", {"ab"}, {2, 1}, kbDel, {"ab"}, {2, 1}},
    // Backspace
    {"BackspaceRemovesTheCharacterLeft", {"abc"}, {2, 1}, kbBack, {"ac"}, {1, 1}},
    {"BackspaceBeyondTheLineEndOnlyMoves", {"ab"}, {5, 1}, kbBack, {"ab"}, {4, 1}},
    {"BackspaceJoinsOntoTheTrimmedLineAbove", {"ab  ", "cd"}, {0, 2}, kbBack, {"abcd"}, {2, 1}},
    {"BackspaceDropsTheQuotePrefix", {"> ab", "> cd"}, {0, 2}, kbBack, {"> ab cd"}, {4, 1}},
    {"BackspaceAtTheStartOfTheText", {"ab"}, {0, 1}, kbBack, {"ab"}, {0, 1}},
    // Ctrl-Backspace
    {"CtrlBackspaceRemovesTheWordAndBlanks", {"foo, bar  "}, {10, 1}, kbCtrlBack, {"foo, "}, {5, 1}},
    {"CtrlBackspaceAtColumn0GoesUp", {"abc  ", "x"}, {0, 2}, kbCtrlBack, {"abc  ", "x"}, {5, 1}},
};

// The name function replaces the numbers GoogleTest would append; names must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, EditKeys, ::testing::ValuesIn(EditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second Enter is pressed on a line of blanks and still keeps the 4 columns. This differs from
// EnterOnABlankLineGivesNoIndentation, where no indented text stands above the blank line.
TEST_F(LineEdit, EnterTwiceKeepsTheIndentation) {
    EditorOptions.EditorFlags = efAutoIndent;
    Load({"    abc"}, 7, 1);
    Key(kbEnter);
    Key(kbEnter);
    EXPECT_EQ(Text(), (std::vector<std::string>{"    abc", "    ", "    "}));
    EXPECT_EQ(Cursor(), (TPoint{4, 3}));
}

// With no line below, a line of one blank is added for the cursor to stand on, and this does not
// count as a change.
TEST_F(LineEdit, EnterInOverwriteModeOnlyMoves) {
    Overwrite = true;
    Load({"ab"}, 1, 1);
    Key(kbEnter);
    EXPECT_EQ(Text(), (std::vector<std::string>{"ab", " "}));  // nothing is split
    EXPECT_EQ(Cursor(), (TPoint{0, 2}));
    EXPECT_FALSE(editor->Doc.Modified);
}

// Backspace at the start of the text and Del at its end have nothing to remove, but the keys set
// the flag whatever comes of them.
TEST_F(LineEdit, BackspaceAndDelMarkModifiedEvenWhenNothingChanges) {
    Load({"ab"}, 0, 1);
    Key(kbBack);
    EXPECT_TRUE(editor->Doc.Modified);
    Load({"ab"}, 2, 1);
    Key(kbDel);
    EXPECT_TRUE(editor->Doc.Modified);
}

TEST_F(LineEdit, BlockEndsFollowTheEdits) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        TPoint from;
        TKeyCode key;
        TRect before, after;
    } cases[] = {
        {"DelChar", {"abcdef"}, {1, 1}, kbDel, TRect(0, 1, 4, 1), TRect(0, 1, 3, 1)},
        {"BackspaceChar", {"abcdef"}, {2, 1}, kbBack, TRect(2, 1, 4, 1), TRect(1, 1, 3, 1)},
        {"DelJoin", {"ab", "cdef", "x"}, {2, 1}, kbDel, TRect(1, 2, 0, 3), TRect(3, 1, 0, 2)},
        {"BackspaceJoin", {"ab", "cdef", "x"}, {0, 2}, kbBack, TRect(1, 2, 0, 3), TRect(3, 1, 0, 2)},
        {"EnterSplit", {"abcdef", "x"}, {2, 1}, kbEnter, TRect(4, 1, 0, 2), TRect(2, 2, 0, 3)},
        {"EnterOrdersTheEnds", {"abcdef"}, {2, 1}, kbEnter, TRect(5, 1, 1, 1), TRect(1, 1, 3, 2)},
        {"CtrlY", {"a", "b", "c"}, {0, 1}, kbCtrlY, TRect(0, 2, 1, 3), TRect(0, 1, 1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.lines, c.from.x, c.from.y);
        editor->Doc.Block = c.before;
        Key(c.key);
        EXPECT_EQ(editor->Doc.Block, c.after);
    }
}

// The deleted lines are a stack: "three" went last and comes back first, then "two", each in front
// of the cursor's line. Deleting the last line leaves an empty one in its place, which accounts
// for the empty line at the end from then on.
TEST_F(LineEdit, CtrlYAndCtrlU) {
    Load({"one", "two", "three"}, 2, 2);
    Key(kbCtrlY);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(Cursor(), (TPoint{0, 2}));
    EXPECT_EQ(DeletedLines.Count(), 1);
    Key(kbCtrlY);
    Key(kbCtrlU);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "three", ""}));
    Key(kbCtrlU);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "two", "three", ""}));
    EXPECT_EQ(Cursor(), (TPoint{0, 2}));
    Key(kbCtrlU);  // the stack is empty
    EXPECT_EQ(Lines.Count(), 4);
}

TEST_F(LineEdit, CtrlYOnTheOnlyLineLeavesAnEmptyLine) {
    Load({"only"}, 3, 1);
    Key(kbCtrlY);
    EXPECT_EQ(Text(), (std::vector<std::string>{""}));
    Key(kbCtrlU);
    EXPECT_EQ(Text(), (std::vector<std::string>{"only", ""}));
}

// A hundred deletions are one more than the stack holds, so the oldest, "line1", falls out. Entry
// 1 is then the oldest one kept and entry 99 the newest.
TEST_F(LineEdit, DeletedLinesKeepsTheNewest99) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 101; ++i) lines.push_back("line" + std::to_string(i));
    Load(lines, 0, 1);
    for (int i = 0; i < 100; ++i) Key(kbCtrlY);
    EXPECT_EQ(DeletedLines.Count(), 99);
    EXPECT_EQ(Cp866Line(DeletedLines, 1), "line2");
    EXPECT_EQ(Cp866Line(DeletedLines, 99), "line100");
}

// The joins would give MaxLineLength - 50 + 60 characters, 10 too many. Enter in overwrite mode is
// refused on the last line alone, since there it would have to add a line.
TEST_F(LineEdit, EditsPastTheStoreLimitsAreRefusedWhole) {
    std::vector<std::string> full(static_cast<std::size_t>(Lines.Capacity()), "x");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        TPoint from;
        TKeyCode key;
    } cases[] = {
        {"EnterInAFullText", full, {0, 5}, kbEnter},
        {"EnterInOverwriteModeOnTheLastLineOfAFullText", full, {0, Lines.Capacity()}, kbEnter},
        {"DelJoinTooLong", {std::string(TLineStore::MaxLineLength - 50, 'a'), std::string(60, 'b')},
         {TLineStore::MaxLineLength - 50, 1}, kbDel},
        {"BackspaceJoinTooLong", {std::string(TLineStore::MaxLineLength - 50, 'a'), std::string(60, 'b')}, {0, 2},
         kbBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode comes from the case's name, so renaming a case can change what it tests.
        Overwrite = std::string(c.name).find("Overwrite") != std::string::npos;
        Load(c.lines, c.from.x, c.from.y);
        const int bells = terminal.BellCount();
        Key(c.key);
        EXPECT_EQ(Text(), c.lines);
        EXPECT_EQ(terminal.BellCount(), bells + 1);
        // A refused edit must not leave an undo step behind, or the next undo would appear to do
        // nothing.
        EXPECT_EQ(UndoLog.Count(), 0);
    }
    // Ctrl-Y first puts a line on the stack of deleted lines. The text is then loaded full again,
    // so that Ctrl-U has a line to restore but no room for it.
    Overwrite = false;
    Load(full, 0, 1);
    Key(kbCtrlY);
    const int bells = terminal.BellCount();
    Load(full, 0, 1);
    Key(kbCtrlU);
    EXPECT_EQ(Lines.Count(), Lines.Capacity());
    EXPECT_EQ(terminal.BellCount(), bells + 1);
}

}  // namespace
