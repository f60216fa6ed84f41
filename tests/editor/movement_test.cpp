// Movement keys, word movement, Shift-marking and the scrolling rules.

#include "document/columnlimits.h"
#include "system/cp866.h"
#include "tests/support/editorfixture.h"

namespace {

// One row of the key table: the text, where the cursor starts, the key, and where it must end.
// Columns count from 0 and lines from 1, so {0, 1} is the start of the text.
struct TMoveCase {
    const char* name;
    std::vector<std::string> lines;
    TPoint from;
    TKeyCode key;
    TPoint to;
    std::uint8_t returned;
};

const TMoveCase MoveCases[] = {
    {"HomeGoesToColumn0", {"abc"}, {2, 1}, kbHome, {0, 1}, ufUpdate},
    {"EndSkipsTrailingBlanks", {"abc  "}, {0, 1}, kbEnd, {3, 1}, ufUpdate},
    {"LeftAtColumn0StaysThere", {"abc"}, {0, 1}, kbLeft, {0, 1}, ufUpdate},
    {"RightPastTheLineEnd", {"ab"}, {5, 1}, kbRight, {6, 1}, ufUpdate},
    {"RightReaches254", {"ab"}, {253, 1}, kbRight, {254, 1}, ufUpdate},
    {"RightAtTheLastColumnIsUnhandled", {"ab"}, {RightmostColumn, 1}, kbRight, {RightmostColumn, 1}, 0},
    {"UpKeepsTheColumn", {"a", "abcdef"}, {5, 2}, kbUp, {5, 1}, ufUpdate},
    {"UpOnLine1", {"a"}, {0, 1}, kbUp, {0, 1}, ufUpdate},
    {"DownOnTheLastLineInTextMode", {"a", "b"}, {0, 2}, kbDown, {0, 2}, ufUpdate},
    {"CtrlPgUpToTheStart", {"a", "b", "c"}, {1, 3}, kbCtrlPgUp, {0, 1}, ufView},
    {"CtrlPgDnToTheEndOfTheLastLine", {"a", "b", "cd  "}, {0, 1}, kbCtrlPgDn, {2, 3}, ufView},
    {"WordRightToTheNextWord", {"ab cd"}, {0, 1}, kbCtrlRight, {3, 1}, ufUpdate},
    {"WordRightSkipsAOneLetterLastWord", {"a b"}, {0, 1}, kbCtrlRight, {3, 1}, ufUpdate},
    {"WordRightOverPunctuation", {"ab, cd"}, {0, 1}, kbCtrlRight, {4, 1}, ufUpdate},
    {"WordRightCyrillicIsAWord", {"\xA0\xA1 x1"}, {0, 1}, kbCtrlRight, {3, 1}, ufUpdate},
    {"WordRightAtLineEndToNextLine", {"ab", "cd"}, {2, 1}, kbCtrlRight, {0, 2}, ufUpdate},
    {"WordRightAtEndOfLastLineStays", {"ab"}, {2, 1}, kbCtrlRight, {2, 1}, ufUpdate},
    {"WordLeftToTheWordStart", {"ab cd"}, {4, 1}, kbCtrlLeft, {3, 1}, ufUpdate},
    {"WordLeftOverBlanks", {"ab   cd"}, {5, 1}, kbCtrlLeft, {0, 1}, ufUpdate},
    {"WordLeftFromColumn1ToPreviousLineEnd", {"x", "y", "z", "abc ", "ab cd"}, {1, 5}, kbCtrlLeft, {3, 4}, ufUpdate},
    {"WordLeftOnLine1", {"ab cd"}, {1, 1}, kbCtrlLeft, {0, 1}, ufUpdate},
};

class MovementKeys : public EditorTest, public ::testing::WithParamInterface<TMoveCase> {};

TEST_P(MovementKeys, MoveTheCursor) {
    const TMoveCase& c = GetParam();
    Lines.Clear();
    for (const std::string& line : c.lines) Lines.SetLine(Lines.Count() + 1, TextFromCp866(line));
    editor->Doc.CurX = static_cast<int>(c.from.x);
    editor->Doc.CurY = static_cast<int>(c.from.y);
    // MovementKey is called directly so that its return value can be checked; the cursor was set
    // by hand just before.
    EXPECT_EQ(editor->MovementKey(c.key), c.returned) << c.name;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), c.to) << c.name;
}

// The name becomes part of the test's name, so it must be unique in the table and hold letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, MovementKeys, ::testing::ValuesIn(MoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Column 2 is the end of "ab" although three blanks follow, so the key leaves the line. Dropping
// the blanks must not count as a change to the text.
TEST_F(EditorTest, WordRightDropsTheTrailingBlanksOfTheLineLeft) {
    SetText({"ab   ", "cd"}, 2, 1);
    Key(kbCtrlRight);
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{0, 2}));
    EXPECT_EQ(Cp866FromText(Lines.GetLine(1)), "ab");
    EXPECT_FALSE(editor->Doc.Modified);
}

TEST_F(EditorTest, PageKeysMoveCursorAndWindowTogether) {
    SetText({});
    for (int i = 1; i <= 100; ++i) Lines.SetLine(i, TextFromCp866("line"));
    editor->Doc.CurY = 95;
    editor->DeltaY = 90;
    Key(kbPgDn);
    EXPECT_EQ(editor->Doc.CurY, 100);
    EXPECT_EQ(editor->DeltaY, 99);
    Key(kbPgUp);
    EXPECT_EQ(editor->Doc.CurY, 100 - Height);
    EXPECT_EQ(editor->DeltaY, 99 - Height);
    editor->Doc.CurY = 4;
    editor->DeltaY = 2;
    Key(kbPgUp);
    EXPECT_EQ(editor->Doc.CurY, 1);
    EXPECT_EQ(editor->DeltaY, 0);
}

TEST_F(EditorTest, VerticalMovementScrollsLineByLine) {
    // With DeltaY 0 the line numbered Height is on the bottom row, so a single Down must scroll by
    // one.
    SetText({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, Height);
    Key(kbDown);
    EXPECT_EQ(editor->DeltaY, 1);
    editor->Doc.CurY = 1;
    editor->Update(ufUpdate);
    EXPECT_EQ(editor->DeltaY, 0);
}

// In text mode Down stays on the last line; here it makes an empty one.
TEST_F(EditorTest, DownInADrawingModeAppendsALine) {
    SetText({"a"});
    editor->Doc.EditMode = emSingleLine;
    Key(kbDown);
    EXPECT_EQ(editor->Doc.CurY, 2);
    EXPECT_EQ(Lines.Count(), 2);
    EXPECT_EQ(Cp866FromText(Lines.GetLine(2)), "");
}

// The right column of a block is the one after the last marked character: three steps from column
// 2 give 2 to 5. Two steps back at that end leave 2 to 3.
TEST_F(EditorTest, ShiftMarkingStartsAtTheCursorAndExtendsEitherEnd) {
    SetText({"1", "2", "3", "0123456789"}, 2, 4);
    for (int i = 0; i < 3; ++i) Key(kbRight, kbLeftShift);
    EXPECT_EQ(editor->Doc.Block, TRect(2, 4, 5, 4));
    Key(kbLeft, kbRightShift);
    Key(kbLeft, kbRightShift);
    EXPECT_EQ(editor->Doc.Block, TRect(2, 4, 3, 4));

    // From the start end: the A end moves, the B end stays.
    editor->Doc.CurX = 2;
    Key(kbLeft, kbLeftShift);
    EXPECT_EQ(editor->Doc.Block, TRect(1, 4, 3, 4));
    // Elsewhere a new block begins.
    editor->Doc.CurX = 8;
    Key(kbRight, kbLeftShift);
    EXPECT_EQ(editor->Doc.Block, TRect(8, 4, 9, 4));
    EXPECT_TRUE(editor->Doc.BlockShown);
}

// The first corner stays at (1, 1) and the second follows the cursor to (1, 2) and then (2, 2).
TEST_F(EditorTest, ShiftMarkingInColumnModeMarksARectangle) {
    SetText({"abcd", "efgh"}, 1, 1);
    editor->Doc.ColumnBlock = true;
    Key(kbDown, kbLeftShift);
    Key(kbRight, kbLeftShift);
    EXPECT_EQ(editor->Doc.Block, TRect(1, 1, 2, 2));
}

TEST_F(EditorTest, GotoLineCentresTheTarget) {
    SetText({});
    for (int i = 1; i <= 50; ++i) Lines.SetLine(i, TextFromCp866("x"));
    editor->Doc.CurX = 3;
    editor->Update(editor->Doc.GotoLine(40));
    EXPECT_EQ(editor->Doc.CurY, 40);
    EXPECT_EQ(editor->Doc.CurX, 0);
    EXPECT_EQ(editor->DeltaY, 40 - Height / 2);
    // A number past the end goes to the last line, here 50.
    editor->Update(editor->Doc.GotoLine(500));
    EXPECT_EQ(editor->Doc.CurY, 50);
}

}  // namespace
