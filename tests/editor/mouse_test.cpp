// The wheel over the editor view: three lines a notch, fewer at the ends;
// the cursor keeps its line while it is in view, else takes the nearest
// line in view and keeps its column.

#include "tests/support/editorfixture.h"

namespace {

class WheelTest : public EditorTest {
protected:
    void Wheel(std::uint8_t direction) {
        TEvent event;
        event.what = evMouseWheel;
        event.mouse.where = TPoint{3, 2};
        event.mouse.wheel = direction;
        editor->HandleEvent(event);
        EXPECT_EQ(event.what, evNothing);
    }
    static std::vector<std::string> Numbered(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
        return lines;
    }
};

TEST_F(WheelTest, ScrollsThreeLinesAndLessAtTheEnds) {
    // 20 lines in a window of 6 rows: the top line may go from 0 to 14.
    struct { std::uint8_t wheel; int top; int curY; } steps[] = {
        {mwDown, 3, 4},    // line 3 left the view: the nearest one in view
        {mwDown, 6, 7},
        {mwUp, 3, 7},      // line 7 is still in view
        {mwUp, 0, 6},      // rows 1-6: line 7 went out below
        {mwUp, 0, 6},      // the top: nothing moves
    };
    SetText(Numbered(20), 4, 3);
    for (const auto& s : steps) {
        Wheel(s.wheel);
        EXPECT_EQ(editor->DeltaY, s.top);
        EXPECT_EQ(editor->Doc.CurY, s.curY);
        EXPECT_EQ(editor->Doc.CurX, 4) << "the column stays";
    }
    EXPECT_EQ(Row(0), "line 1      ");

    editor->DeltaY = 12;
    editor->Doc.CurY = 15;
    Wheel(mwDown);
    EXPECT_EQ(editor->DeltaY, 14) << "the last line stops at the bottom row";
    Wheel(mwDown);
    EXPECT_EQ(editor->DeltaY, 14);
    EXPECT_EQ(editor->Doc.CurY, 15);
    EXPECT_EQ(Row(5), "line 20     ");
}

TEST_F(WheelTest, PastTheLastLineOnlyUpMoves) {
    SetText(Numbered(20), 0, 20);
    Key(kbPgDn);   // PgDn may leave the last line at the top
    const int top = editor->DeltaY;
    ASSERT_GT(top, 14);
    Wheel(mwDown);
    EXPECT_EQ(editor->DeltaY, top);
    Wheel(mwUp);
    EXPECT_EQ(editor->DeltaY, top - 3);
}

TEST_F(WheelTest, ATextThatFitsDoesNotScroll) {
    SetText(Numbered(4), 2, 2);
    Wheel(mwDown);
    Wheel(mwUp);
    EXPECT_EQ(editor->DeltaY, 0);
    EXPECT_EQ(editor->Doc.CurY, 2);
}

}  // namespace
