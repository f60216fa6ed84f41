// The draw buffer: program strings drawn as their CP866 glyphs, the user's
// text as its elements, a halved wide character as a blank.

#include <gtest/gtest.h>

#include "system/cp866.h"
#include "text/unicode.h"
#include "ui/drawbuffer.h"

namespace {

TText Cells(const TDrawBuffer& b, int from, int count) {
    TText out;
    for (int i = from; i < from + count; ++i) out += b[i].ch;
    return out;
}

TEST(DrawBuffer, Cp866StringsAreDrawnAsTheirGlyphs) {
    TDrawBuffer b;
    b.MoveStr(0, "\x01\xC9\x8D", 0x07);
    EXPECT_EQ(Cells(b, 0, 3), U"☺╔Н") << "a control byte as its glyph, never the control character";
    b.MoveChar(3, 0xB0, 0x1F, 2);
    EXPECT_EQ(Cells(b, 3, 2), U"░░");
    b.MoveChar(3, 0, 0x70, 1);
    EXPECT_EQ(b[3].ch, U'░') << "ch 0 keeps the character";
    EXPECT_EQ(b[3].attr, 0x70);
    // The attribute word holds two colours: the low byte 07h for plain text, the high byte 3Fh for
    // what stands between tildes. The result 4 counts the cells written, not the tildes.
    EXPECT_EQ(b.MoveCStr(5, "~F~ile", 0x3F07), 4);
    EXPECT_EQ(Cells(b, 5, 4), U"File");
    EXPECT_EQ(b[5].attr, 0x3F);
    EXPECT_EQ(b[6].attr, 0x07);
}

TEST(DrawBuffer, TextElementsAsTheyAre) {
    // Five elements: a, the control character, 张, its tail, é. A width of 3 leaves one column for
    // 张, and substr(3) begins on the tail, so both cases give a blank.
    const TText text = TextFromCodePoints(U"a\x01张é");
    struct {
        const char* name;
        TText text;
        int width;
        TText shown;
        int written;
    } cases[] = {
        {"whole, a control character kept for the terminal's glyph", text, 10, text, 5},
        {"a wide character the width halves is a blank", text, 3, U"a\x01 ", 3},
        {"a text that starts on a tail shows a blank", text.substr(3), 5, U" é", 2},
        {"no width, nothing", text, 0, U"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDrawBuffer b;
        // The dots lie underneath so that the cell just after the text shows whether MoveText
        // wrote past the count it returned.
        b.MoveChar(0, '.', 0x07, 12);
        EXPECT_EQ(b.MoveText(1, c.text, 0x1E, c.width), c.written);
        EXPECT_EQ(Cells(b, 1, c.written), c.shown);
        EXPECT_EQ(b[1 + c.written].ch, U'.');
    }
    TDrawBuffer edge;
    // No width is given, so the buffer's end is the limit: one cell is left for a character of
    // two, and 1 is returned.
    EXPECT_EQ(edge.MoveText(kMaxViewWidth - 1, TextFromCodePoints(U"张"), 0), 1);
    EXPECT_EQ(edge[kMaxViewWidth - 1].ch, U' ') << "the buffer's end halves it too";
}

// Cells nobody wrote read as blanks in 07h: a view may write more cells
// than it filled, and a copy is the same buffer.
TEST(DrawBuffer, UnwrittenCellsAreDefaultBlanks) {
    TDrawBuffer b;
    b.MoveChar(2, 0, 0x1F, 1);
    EXPECT_EQ(b[2].ch, U' ') << "ch 0 keeps the blank that was never written";
    EXPECT_EQ(b[2].attr, 0x1F);
    const TCell* cells = b.Data(6);
    EXPECT_EQ(cells[5], TCell{});
    EXPECT_EQ(b.Data()[kMaxViewWidth - 1], TCell{});
    TDrawBuffer wide;
    // Forty cells of x are laid so that an assignment copying just the cells b had filled would
    // leave an x at 30.
    wide.MoveChar(0, 'x', 0x70, 40);
    wide = b;
    EXPECT_EQ(wide[2].attr, 0x1F);
    EXPECT_EQ(wide[30], TCell{}) << "a copy of a shorter buffer leaves nothing of the wider one";
    const TDrawBuffer copy(wide);
    EXPECT_EQ(copy[2].attr, 0x1F);
    EXPECT_EQ(copy[100], TCell{});
}

}  // namespace
