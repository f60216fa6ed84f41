// The drawing layers of the editor view, row by row, by palette entry.

#include "system/cp866.h"
#include "tests/support/editorfixture.h"

namespace {

// Each string in rows describes one screen row, one letter for each of its 12 cells. The cursor's
// x counts from 0 and its y from 1, deltaX is the first text column shown, and a block of four -1
// values means no block.
struct TLayerCase {
    const char* name;
    std::vector<std::string> lines;
    TRect block;
    bool column;
    bool shown;
    bool lineHighlight;
    bool columnHighlight;
    TPoint cursor;
    int deltaX;
    std::vector<std::string> rows;  // expected entries of the first rows
};

const TLayerCase LayerCases[] = {
    {"EmptyTextBandsTheColumn", {}, {-1, -1, -1, -1}, false, true, false, true, {3, 1}, 0,
     {"...C........", "...C........", "...C........"}},
    {"StreamBlockEitherOrder", {"aaaa", "bbbbbbb", "cccccccc"}, {5, 3, 0, 2}, false, true, false, false, {0, 1}, 0,
     {"............", "SSSSSSSSSSSS", "SSSSS......."}},
    {"ColumnBlockIsARectangle", {"aaaa", "bbbbbbb", "cccccccc"}, {1, 1, 3, 2}, true, true, false, false, {0, 3}, 0,
     {".SS.........", ".SS.........", "............"}},
    {"HiddenBlockIsNotPainted", {"aaaa", "bbbb"}, {0, 1, 2, 2}, false, false, false, false, {0, 1}, 0,
     {"............", "............"}},
    {"CurrentLineOverColumnBlockUsesStreamRange", {"aaaa", "bbbbbbb", "cccc"}, {3, 1, 1, 2}, true, true, true, false,
     {0, 2}, 0, {".SS.........", "XLLLLLLLLLLL", "............"}},
    {"CurrentLineOnlyForTextRows", {"a"}, {-1, -1, -1, -1}, false, true, true, true, {2, 1}, 0,
     {"LLCLLLLLLLLL", "..C........."}},
    {"ColumnBlockWithOneColumnPaintsNothing", {"aaaa", "bbbb"}, {2, 1, 2, 2}, true, true, false, false, {0, 1}, 0,
     {"............", "............"}},
    {"QuoteScrolledOutStillColoured", {"> quoted", "plain"}, {-1, -1, -1, -1}, false, true, false, false, {20, 1}, 15,
     {"qqqqqqqqqqqq", "............"}},
    {"KludgeBeatsQuote", {"\x01" "a>b", "x"}, {-1, -1, -1, -1}, false, true, false, false, {0, 2}, 0,
     {"kkkkkkkkkkkk", "............"}},
    {"BlockOverTextStyle", {"*bold* x"}, {1, 1, 3, 1}, false, true, false, false, {0, 2}, 0, {"*SS***......"}},
};

class DrawLayers : public EditorTest, public ::testing::WithParamInterface<TLayerCase> {};

TEST_P(DrawLayers, RowsShowTheLayersInOrder) {
    const TLayerCase& c = GetParam();
    Lines.Clear();
    for (const std::string& line : c.lines) Lines.SetLine(Lines.Count() + 1, TextFromCp866(line));
    EditorOptions.LineHighlight = c.lineHighlight;
    EditorOptions.ColumnHighlight = c.columnHighlight;
    // The block, offset and cursor are set directly, without any update in between, so that ends
    // given in reverse order reach the drawing code as they are.
    editor->Doc.Block = c.block;
    editor->Doc.ColumnBlock = c.column;
    editor->Doc.BlockShown = c.shown;
    editor->Doc.CurX = static_cast<int>(c.cursor.x);
    editor->Doc.CurY = static_cast<int>(c.cursor.y);
    editor->DeltaX = static_cast<int>(c.deltaX);
    // Called instead of Update, which may move DeltaX and resets a block with equal ends; the row
    // must show exactly the state given by the case.
    editor->DrawView();
    // Only the rows listed by the case are compared; the window may have more.
    for (std::size_t r = 0; r < c.rows.size(); ++r)
        EXPECT_EQ(Entries(static_cast<int>(r)), c.rows[r]) << c.name << ", row " << r;
}

// The names become parts of test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, DrawLayers, ::testing::ValuesIn(LayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, CharactersShowAsStoredFromDeltaX) {
    SetText({"\x01" "kludge", "0123456789abcdefgh"});
    // The control character takes up a cell like any other: 7 characters and 5 blanks fill the 12
    // columns.
    EXPECT_EQ(Row(0), "\x01" "kludge     ");
    editor->DeltaX = 10;
    editor->DrawView();
    // The line has 18 characters, so from column 10 on there are 8 left, followed by 4 blanks. The
    // first line has only 7 and is scrolled out completely.
    EXPECT_EQ(Row(1), "abcdefgh    ");
    EXPECT_EQ(Row(0), std::string(Width, ' '));
}

// Drawing only reads the state; the update step is where equal ends stop
// being a block.
TEST_F(EditorTest, EqualBlockEndsResetTheBlockOnUpdateNotWhenDrawn) {
    SetText({"abc", "def"});
    editor->Doc.Block = TRect(1, 1, 1, 1);
    editor->DrawView();
    EXPECT_EQ(editor->Doc.Block, TRect(1, 1, 1, 1));
    editor->Update(ufUpdate);
    EXPECT_FALSE(editor->Doc.BlockMarked());
    // Both ends go back to -1, the value that stands for no block.
    EXPECT_EQ(editor->Doc.Block, TRect(-1, -1, -1, -1));
}

TEST_F(EditorTest, UpdateKeepsTheCursorInViewAndPlacesTheHardwareCursor) {
    SetText({std::string(100, 'x')}, 0, 1);
    // Columns 0 to 11 are visible, so column 12 is the first one outside.
    editor->Doc.CurX = 12;  // at the right edge of a 12-column window
    editor->Update(ufUpdate);
    // Scrolling right goes 8 columns further than needed: 12 - 12 + 8 = 8, which puts the cursor
    // in cell 4 and leaves room to go on typing.
    EXPECT_EQ(editor->DeltaX, 12 - Width + 8);
    EXPECT_EQ(editor->cursor, (TPoint{12 - editor->DeltaX, 0}));
    editor->Doc.CurX = 2;
    editor->Update(ufUpdate);
    // Going left has no such margin: the cursor's column becomes the first one shown.
    EXPECT_EQ(editor->DeltaX, 2);
    editor->Doc.CurX = 80;
    editor->Update(ufUpdate | ufCenter);
    // With ufCenter the cursor lands in the middle of the row: 80 - 6 = 74.
    EXPECT_EQ(editor->DeltaX, 80 - Width / 2);
}

TEST_F(EditorTest, LockDefersTheUpdateUntilTheLastUnlock) {
    SetText({std::string(100, 'x')}, 0, 1);
    editor->Doc.CurX = 50;
    editor->Lock();
    // Locks are counted, so two of them need two unlocks before the delayed update runs.
    editor->Lock();
    editor->Update(ufUpdate);
    EXPECT_EQ(editor->DeltaX, 0);
    editor->Unlock();
    EXPECT_EQ(editor->DeltaX, 0);
    editor->Unlock();
    // The request made under the lock was remembered and is carried out now, giving 50 - 12 + 8 =
    // 46. The flags are then cleared so that it does not run again.
    EXPECT_EQ(editor->DeltaX, 50 - Width + 8);
    EXPECT_EQ(editor->UpdateFlags, 0);
}

TEST_F(EditorTest, CharUnderCursorIsZeroBeyondTheLine) {
    SetText({"AB"}, 1, 1);
    EXPECT_EQ(CharUnderCursor, 'B');
    editor->Doc.CurX = 5;
    // CharUnderCursor is refreshed by the update, not by the change of CurX; column 5 lies past
    // the end of "AB" and gives 0.
    editor->Update(ufUpdate);
    EXPECT_EQ(CharUnderCursor, 0);
}

}  // namespace

// The current line's and column's highlight follow a cursor moved inside
// the window: the rows it leaves and enters are drawn again.
TEST_F(EditorTest, HighlightFollowsTheCursorInsideTheWindow) {
    SetText({"aaaa", "bbbb", "cccc"});
    EditorOptions.LineHighlight = 1;
    // Changing an option does not redraw anything, so the starting picture is drawn by hand before
    // the key is pressed.
    editor->DrawView();
    EXPECT_EQ(Entries(0), "LLLLLLLLLLLL");
    Key(kbDown);
    EXPECT_EQ(Entries(0), "............");
    EXPECT_EQ(Entries(1), "LLLLLLLLLLLL");
    EditorOptions.LineHighlight = 0;
    EditorOptions.ColumnHighlight = 1;
    editor->DrawView();
    Key(kbRight);
    EXPECT_EQ(Entries(0), ".C..........");
    // The band runs through every row, so a row without the cursor has to be drawn again as well.
    EXPECT_EQ(Entries(2), ".C..........");
}
