// The front buffer's diff, with the scroll it finds: a model terminal that
// scrolls as told and takes the emitted runs must end up showing the
// screen, having been sent only the rows a scroll brings in and the cells
// that really changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/frontbuffer.h"

namespace {

constexpr int kW = 20, kH = 12;

// Row y: line firstLine + y of a made-up text, with the frame in column 0 and a
// scroll bar in the last column (the thumb at row `thumb`).
void Paint(TScreenBuffer& s, int firstLine, int thumb) {
    for (int y = 0; y < kH; ++y) {
        const int line = firstLine + y;
        const std::string text = std::to_string(line) + std::string(kW, static_cast<char>('a' + line % 26));
        for (int x = 0; x < kW; ++x) {
            std::uint8_t ch = static_cast<std::uint8_t>(text[static_cast<std::size_t>(x)]);
            if (x == 0) ch = 0xBA;
            if (x == kW - 1) ch = y == thumb ? 0xFE : 0xB1;
            s.Put(x, y, TCell{ch, static_cast<std::uint8_t>(x == 0 || x == kW - 1 ? 0x1B : 0x1F)});
        }
    }
}

// What the terminal shows: scrolled as a terminal's scroll region does
// (rows brought in blank), then written over with the emitted runs.
struct TModelTerminal {
    std::vector<TCell> cells = std::vector<TCell>(kW * kH, TCell{});
    int sent = 0;
    void Scroll(const TRowScroll& s) {
        std::vector<TCell> old = cells;
        for (int y = s.top; y <= s.bottom; ++y) {
            const int from = y + s.by;
            for (int x = 0; x < kW; ++x)
                cells[y * kW + x] = from >= s.top && from <= s.bottom ? old[from * kW + x] : TCell{'?', 0};
        }
    }
    void Update(TFrontBuffer& front, TScreenBuffer& screen) {
        sent += front.Update(screen, [this](int x, int y, const TCell* run, int count) {
            for (int i = 0; i < count; ++i) cells[y * kW + x + i] = run[i];
        });
    }
    bool Shows(const TScreenBuffer& s) const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (!(cells[y * kW + x] == s.At(x, y))) return false;
        return true;
    }
};

// A screen of lines from line 10 on (thumb at row 4), shown; then one
// flush as a display makes it: the scroll found and made, the rest sent.
struct TShownScreen {
    TScreenBuffer screen{kW, kH};
    TFrontBuffer front;
    TModelTerminal term;

    TShownScreen() {
        Paint(screen, 10, 4);
        term.Update(front, screen);
        term.sent = 0;
    }
    TRowScroll Flush() {
        const TRowScroll scroll = front.FindScroll(screen);
        if (scroll.by != 0) {
            term.Scroll(scroll);
            front.Scroll(scroll);
        }
        term.Update(front, screen);
        return scroll;
    }
};

}  // namespace

TEST(FrontBuffer, ScrollsWhatMovedAndSendsOnlyWhatIsNew) {
    struct {
        const char* name;
        int firstLine, thumb;          // the screen after the change
        TRowScroll scroll;
        int cellsSent;
    } cases[] = {
        // One line on: rows 1-11 move up, the last row comes in whole, the
        // thumb cell moves (old place and new place).
        {"down one line", 11, 5, {0, 11, 1}, kW + 2},
        {"up one line", 9, 3, {0, 11, -1}, kW + 2},
        {"three lines on", 13, 4, {0, 11, 3}, 3 * kW + 2},
        {"a page on: nothing to keep", 30, 4, {}, kH * (kW - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TShownScreen s;
        Paint(s.screen, c.firstLine, c.thumb);
        const TRowScroll scroll = s.Flush();
        EXPECT_EQ(scroll, c.scroll) << scroll.top << ".." << scroll.bottom << " by " << scroll.by;
        EXPECT_TRUE(s.term.Shows(s.screen));
        EXPECT_LE(s.term.sent, c.cellsSent);
    }
}

// A typed character or a moved cursor changes a row or two: no scroll is
// looked for, and one cell costs one cell.
TEST(FrontBuffer, AFewChangedRowsAreNoScroll) {
    TScreenBuffer screen(kW, kH);
    TFrontBuffer front;
    TModelTerminal term;
    Paint(screen, 10, 4);
    term.Update(front, screen);
    term.sent = 0;
    screen.Put(7, 3, TCell{'x', 0x1F});
    screen.Put(2, 11, TCell{'7', 0x1B});
    EXPECT_EQ(front.FindScroll(screen), TRowScroll{});
    term.Update(front, screen);
    EXPECT_EQ(term.sent, 2);
    EXPECT_TRUE(term.Shows(screen));
    term.sent = 0;
    term.Update(front, screen);
    EXPECT_EQ(term.sent, 0) << "a second flush with no change sends nothing";
}

// The rows the program moved itself (a view scrolling its text between the
// frame and the scroll bar) are the scroll when they are nearly whole rows;
// moves that do not add up to one block leave the search to find one.
TEST(FrontBuffer, TheScreensOwnMoveIsTheScroll) {
    struct TMove {
        int left, right;
        TRowScroll rows;
    };
    const struct {
        const char* name;
        std::vector<TMove> moves;
        int firstLine;        // what the screen shows after them, drawn over
        TRowScroll scroll;
        int cellsSent;
        int scribbled = -1;   // a row of the text written over after that
    } cases[] = {
        {"one line on", {{1, kW - 1, {0, kH - 1, 1}}}, 11, {0, kH - 1, 1}, kW + 2},
        // The search would take the rows below it alone.
        {"a row drawn over", {{1, kW - 1, {0, kH - 1, 1}}}, 11, {0, kH - 1, 1}, 2 * kW, 3},
        {"one line back", {{1, kW - 1, {0, kH - 1, -1}}}, 9, {0, kH - 1, -1}, kW + 2},
        {"two moves add up", {{1, kW - 1, {0, kH - 1, 1}}, {1, kW - 1, {0, kH - 1, 1}}}, 12, {0, kH - 1, 2}, 2 * kW + 2},
        // Nothing moved in the end: a scroll is only what the search finds.
        {"there and back", {{1, kW - 1, {0, kH - 1, 1}}, {1, kW - 1, {0, kH - 1, -1}}}, 10, {}, 2},
        {"two blocks", {{1, kW - 1, {0, 5, 1}}, {1, kW - 1, {6, kH - 1, 1}}}, 11, {0, kH - 1, 1}, kW + 2},
        {"too narrow to be the scroll", {{5, 9, {0, kH - 1, 1}}}, 11, {0, kH - 1, 1}, kW + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TShownScreen s;
        for (const TMove& m : c.moves) s.screen.MoveRows(m.left, m.right, m.rows);
        Paint(s.screen, c.firstLine, 4 + (c.firstLine - 10));
        for (int x = 1; c.scribbled >= 0 && x < kW - 1; ++x) s.screen.Put(x, c.scribbled, TCell{'x', 0x1F});
        const TRowScroll scroll = s.Flush();
        EXPECT_EQ(scroll, c.scroll) << scroll.top << ".." << scroll.bottom << " by " << scroll.by;
        EXPECT_TRUE(s.term.Shows(s.screen));
        EXPECT_LE(s.term.sent, c.cellsSent);
        EXPECT_EQ(s.screen.ScrollHint().rows, TRowScroll{}) << "the flush takes the hint";
    }
}
