// The position indicator's row and its clickable parts; the mouse marking
// of the editor view.

#include "system/cp866.h"
#include "editor/indicator.h"
#include "tests/support/screencells.h"
#include "tests/support/editorfixture.h"

namespace {

// Adds an indicator 22 cells wide on row 10 of the same program. It is not attached to the editor,
// so a test can set its values without an update overwriting them.
class IndicatorTest : public EditorTest {
protected:
    IndicatorTest() {
        indicator = new TPositionIndicator(TRect(0, 10, 22, 11));
        program.Insert(indicator);
    }
    // Reads the finished cells from the screen buffer, so the results cover what is really drawn
    // and not just the stored values.
    std::string IndicatorRow() const {
        std::string out;
        for (int x = 0; x < 22; ++x) out += Cp866Glyph(program.screenBuffer.At(x, 10));
        return out;
    }
    TPositionIndicator* indicator = nullptr;
};

TEST_F(IndicatorTest, ShowsMarkPositionModeAndCode) {
    indicator->SetValue(4, 12, true, false, 1, 'A', false);
    // The column is given from 0 and shown from 1, so 4 appears as 5, while the line is shown as
    // given. The code of A is written as three decimal digits, 065.
    EXPECT_EQ(IndicatorRow(), "\x0F\xCD\xCD 12:5 \xCD\xCD (\x1D) [065]\xCD");
}

// The line number grows to the left of the colon: 9 takes cell 5, 10 takes cells 4 and 5, and
// 12345 takes cells 1 to 5, with one blank left before it.
TEST_F(IndicatorTest, TheColonStaysInCell6) {
    indicator->SetValue(0, 9, false, false, 1, 0, false);
    EXPECT_EQ(IndicatorRow().substr(0, 11), "\xCD\xCD\xCD\xCD 9:1 \xCD\xCD");
    indicator->SetValue(0, 10, false, false, 1, 0, false);
    EXPECT_EQ(IndicatorRow().substr(0, 11), "\xCD\xCD\xCD 10:1 \xCD\xCD");
    indicator->SetValue(0, 12345, false, false, 1, 0, false);
    EXPECT_EQ(IndicatorRow().substr(0, 9), " 12345:1 ");
}

TEST_F(IndicatorTest, ModeTextFollowsBlockAndDrawingMode) {
    const struct {
        bool column;
        std::uint8_t mode;
        // The four cells from 11 on. In text mode the column flag picks the arrow in round
        // brackets; the two drawing modes show a line character in braces.
        const char* text;
    } cases[] = {{true, 1, " (\x12)"}, {false, 2, " {\xC5}"}, {false, 3, " {\xCE}"}, {false, 1, " (\x1D)"}};
    for (const auto& c : cases) {
        indicator->SetValue(0, 1, false, c.column, c.mode, 0, false);
        EXPECT_EQ(IndicatorRow().substr(11, 4), c.text);
        // A character code of 0 is padded to three digits as well, so the field keeps its width.
        EXPECT_EQ(IndicatorRow().substr(15, 6), " [000]");
    }
}

TEST_F(IndicatorTest, EditorFeedsItOnEveryUpdate) {
    editor->Indicator = indicator;
    // The indicator has to be attached before this call, because the update made while the text is
    // set is what passes the values on.
    SetText({"xyz"}, 1, 1);
    EXPECT_EQ(indicator->CharCode, 'y');
    EXPECT_EQ(indicator->Line, 1);
    EXPECT_EQ(indicator->Column, 1);
    // Detached again so that the editor does not keep a pointer to a view made for this test.
    editor->Indicator = nullptr;
}

TEST_F(IndicatorTest, ClickingTheArrowsTogglesTheBlockMode) {
    // The click reaches the editor as a command by way of the program, so the editor has to be the
    // current view.
    program.SetCurrent(editor);
    // Cell 13 holds the arrow between the two brackets at cells 12 and 14.
    MousePress(TPoint{13, 10}, indicator);
    EXPECT_TRUE(editor->Doc.ColumnBlock);
}

TEST_F(EditorTest, MouseDragMarksABlockFromThePressedCell) {
    SetText({"abcdef", "ghijkl", "mnopqr"});
    terminal.PushMouse(evMouseMove, TPoint{4, 1}, mbLeftButton);
    terminal.PushMouse(evMouseUp, TPoint{4, 1}, 0);
    MousePress(TPoint{1, 0});
    EXPECT_EQ(editor->Doc.Block, TRect(1, 1, 4, 2));
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{4, 2}));
}

TEST_F(EditorTest, MousePressOnTheBlockStartDragsTheStart) {
    SetText({"abcdef", "ghijkl"});
    editor->Doc.Block = TRect(1, 1, 4, 1);
    terminal.PushMouse(evMouseMove, TPoint{0, 0}, mbLeftButton);
    terminal.PushMouse(evMouseUp, TPoint{0, 0}, 0);
    MousePress(TPoint{1, 0});
    // The press is on the start of the block, so the other end, (4,1), becomes the fixed one and
    // the dragged end follows the mouse to (0,1).
    EXPECT_EQ(editor->Doc.Block, TRect(4, 1, 0, 1));
}

TEST_F(EditorTest, MouseHeldBelowTheViewScrollsDown) {
    SetText({});
    for (int i = 1; i <= 30; ++i) Lines.SetLine(i, TextFromCp866("line"));
    // evMouseAuto repeats while the button is held. The pointer stays two rows below the view's
    // height, so the scrolling comes from the repeats and not from movement.
    terminal.PushMouse(evMouseAuto, TPoint{2, Height + 2}, mbLeftButton);
    terminal.PushMouse(evMouseAuto, TPoint{2, Height + 2}, mbLeftButton);
    terminal.PushMouse(evMouseUp, TPoint{2, Height + 2}, 0);
    MousePress(TPoint{2, 0});
    EXPECT_GT(editor->DeltaY, 0);
    EXPECT_EQ(editor->Doc.Block.a, (TPoint{2, 1}));
    EXPECT_EQ(editor->Doc.Block.b.y, editor->Doc.CurY);
    EXPECT_GT(editor->Doc.CurY, Height);
}

TEST_F(EditorTest, AClickWithoutMovementOnlyPlacesTheCursor) {
    SetText({"abcdef", "ghijkl"});
    // Released on the cell where it was pressed, so both ends would be equal, and equal ends are
    // no block.
    terminal.PushMouse(evMouseUp, TPoint{3, 1}, 0);
    MousePress(TPoint{3, 1});
    EXPECT_FALSE(editor->Doc.BlockMarked());
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{3, 2}));
}

}  // namespace
