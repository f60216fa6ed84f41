/*
 * Checks an in-memory terminal by drawing into a TScreenBuffer, flushing it and reading back what
 * the terminal then holds. Flush compares the buffer with the previous picture, so the cell counts
 * depend on the flushes made earlier in the same test. Input runs the other way: scripted keys,
 * text, mouse events and resizes are queued, then taken out through WaitEvent.
 */
#include "terminal/headlessterminal.h"

#include <gtest/gtest.h>

#include "terminal/vgapalette.h"
#include "text/unicode.h"

namespace {

using namespace std::chrono_literals;

// Puts one element of text in each column from x on, so a wide character must already be followed
// by its tail element. There is no clipping here; callers pick text that fits the row.
void Write(TScreenBuffer& screen, int x, int y, const TText& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i) screen.Put(x + static_cast<int>(i), y, TCell{text[i], attr});
}

}  // namespace

TEST(HeadlessTerminal, FlushSendsOnlyChangedCells) {
    THeadlessTerminal term(20, 3);
    TScreenBuffer screen(20, 3);
    Write(screen, 2, 1, U"Hello", 0x1E);
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 60) << "the first flush paints everything";
    EXPECT_EQ(term.RowText(1), "  Hello             ");
    EXPECT_EQ(term.AttrAt(2, 1), 0x1E);
    EXPECT_EQ(term.AttrAt(1, 1), 0x07);

    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 0) << "no change, nothing written";

    // Column 3 holds the "e" of "Hello", so exactly one cell differs.
    Write(screen, 3, 1, U"a", 0x1E);
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 1);
    EXPECT_EQ(term.RowText(1), "  Hallo             ");

    // Rewriting cells with what they already hold costs nothing; a damage
    // range spanning two changes sends just those two.
    Write(screen, 2, 1, U"Hallo", 0x1E);
    screen.Put(0, 2, TCell{'x', 0x07});
    screen.Put(19, 2, TCell{'y', 0x70});
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 2);
    EXPECT_EQ(term.AttrAt(19, 2), 0x70);

    // An attribute-only change is a change.
    screen.Put(19, 2, TCell{'y', 0x71});
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 1);
}

TEST(HeadlessTerminal, InvalidateColoursResumeAndResizeRepaint) {
    THeadlessTerminal term(10, 2);
    TScreenBuffer screen(10, 2);
    // Uses up the full first paint; otherwise the 20 cells counted below would not prove that
    // Invalidate caused them.
    term.Flush(screen);
    term.Invalidate();
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 20);

    TColorTable colors = StandardVgaColors();
    colors[1] = TRgb{1, 2, 3};
    // The cells hold attributes, not RGB values, so none of them changes here, yet all 10 x 2 must
    // be sent again.
    term.SetColors(colors);
    EXPECT_EQ(term.Colors()[1], (TRgb{1, 2, 3}));
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 20) << "new colours repaint";

    term.Suspend();
    EXPECT_TRUE(term.Suspended());
    term.Resume();
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 20) << "coming back from an external program repaints";

    term.PushResize(12, 3);
    TInputEvent in;
    ASSERT_TRUE(term.WaitEvent(in, 0ms));
    EXPECT_TRUE(in.resized);
    EXPECT_EQ(term.Size(), (TPoint{12, 3}));
    // The resize event does not touch the screen buffer; it has to be brought to the new size
    // before the flush, which then paints 12 x 3 = 36 cells.
    screen.Resize(12, 3);
    term.Flush(screen);
    EXPECT_EQ(term.LastFlushCells(), 36);
    EXPECT_EQ(term.RowText(2).size(), 12u);
}

TEST(HeadlessTerminal, CursorTitleBellAndGlyphs) {
    THeadlessTerminal term(8, 1);
    TScreenBuffer screen(8, 1);
    Write(screen, 0, 0, U"Прив\x01─  ", 0x07);
    screen.SetCursor({3, 0}, TCursorShape::Block);
    term.Flush(screen);
    EXPECT_EQ(term.RowTextUtf8(0), "Прив☺─  ");
    // The same row as CP866 bytes: 01h stays 01h, where the UTF-8 form shows its glyph.
    EXPECT_EQ(term.RowText(0), "\x8F\xE0\xA8\xA2\x01\xC4  ");
    EXPECT_EQ(term.CellAt(0, 0), (TCell{U'П', 0x07}));
    EXPECT_EQ(term.CursorPos(), (TPoint{3, 0}));
    EXPECT_EQ(term.CursorShape(), TCursorShape::Block);
    screen.SetCursor({3, 0}, TCursorShape::Hidden);
    // The cursor state reaches the terminal with a flush, even when no cell has changed.
    term.Flush(screen);
    EXPECT_FALSE(term.CursorVisible());

    term.SetTitle("\x8F\xE0\xA8");
    EXPECT_EQ(term.Title(), "\x8F\xE0\xA8");
    term.Bell();
    term.Bell();
    EXPECT_EQ(term.BellCount(), 2);
}

TEST(HeadlessTerminal, RowsOfWideCharactersAndClusters) {
    // One byte a column in CP866 ("?" where it has none, a blank for a
    // tail), the characters once each in UTF-8, the elements as they are.
    THeadlessTerminal term(8, 1);
    TScreenBuffer screen(8, 1);
    // Seven elements: the wide character takes two, the "e" and its accent share one. The eighth
    // column stays blank, hence the extra space expected from RowElements.
    const TText row = TextFromCodePoints(U"a张e\u0301і\x01 ");
    Write(screen, 0, 0, row, 0x07);
    term.Flush(screen);
    EXPECT_EQ(term.RowText(0), "a? ??\x01  ");
    EXPECT_EQ(term.RowTextUtf8(0), "a张e\u0301і☺  ");
    EXPECT_EQ(term.RowElements(0), row + U" ");
    term.OfferClipboard(U"і€");
    EXPECT_EQ(term.OfferedClipboard(), U"і€");
}

TEST(HeadlessTerminal, ScriptedEventsInOrderThenTimeout) {
    THeadlessTerminal term;
    term.PushKey(kbCtrlLeft, kbCtrlShift);
    term.PushKey(kbAltX);
    term.PushKey(0x25AB, 0, 0x25);
    // A byte string is read as CP866, so 8Fh arrives as "П".
    term.PushText("a\x8F");
    term.PushText(TextFromCodePoints(U"і张e\u0301"));
    term.PushMouse(evMouseDown, {5, 6}, mbLeftButton, true);
    TInputEvent in;
    // Three pushed keys, two characters from the bytes and four from the elements: the tail gives
    // no event, and the joined accent comes as an event of its own. A typed key code is the scan
    // code above the CP866 byte, 1Eh and 61h making 1E61h; "і" has no such byte, so its code is 0
    // while its scan code remains.
    struct { TKeyCode code; std::uint8_t mods, scan; char32_t text; } keys[] = {
        {kbCtrlLeft, kbCtrlShift, 0x4B, 0}, {kbAltX, 0, 0x2D, 0}, {0x25AB, 0, 0x25, 0}, {0x1E61, 0, 0x1E, U'a'},
        {0x228F, 0, 0x22, U'П'}, {0, 0, 0x1F, U'і'}, {0, 0, 0, U'张'}, {0x1265, 0, 0x12, U'e'}, {0, 0, 0, U'\u0301'},
    };
    for (const auto& k : keys) {
        ASSERT_TRUE(term.WaitEvent(in, 10ms));
        EXPECT_EQ(in.event.what, evKeyDown);
        EXPECT_EQ(in.event.keyDown.keyCode, k.code);
        EXPECT_EQ(in.event.keyDown.controlKeyState, k.mods);
        EXPECT_EQ(in.event.keyDown.scanCode, k.scan);
        EXPECT_EQ(in.event.keyDown.text, k.text);
    }
    ASSERT_TRUE(term.WaitEvent(in, 10ms));
    EXPECT_EQ(in.event.what, evMouseDown);
    EXPECT_EQ(in.event.mouse.where, (TPoint{5, 6}));
    EXPECT_TRUE(in.event.mouse.doubleClick);
    // The queue is now empty, so the wait fails, which also shows that no extra event was queued.
    EXPECT_FALSE(term.WaitEvent(in, 10ms));
}
