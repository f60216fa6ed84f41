/*
 * Plays the minesweeper window on an 80 by 25 headless terminal and checks the picture, the
 * cursor, the stored best time and the command the modal run returns. A game test queues keys or
 * mouse events and adds steps; a step runs once the queued input is used up, copies what the
 * screen shows and queues the input for the next one. The last step has to queue something that
 * closes the game, since the run returns only then. The mines come from a fixed layout and the
 * time from a variable the tests set, so the results are the same on each run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/minesweeper.h"
#include "controls/minesweeperboard.h"
#include "controls/minesweeperstatus.h"
#include "tests/controls/minesfixture.h"
#include "tests/support/scriptedprogram.h"

namespace {

// An application palette whose entry n holds n, so a colour read from the
// screen is the number of the application entry it came from.
TPalette NumberedPalette() {
    // Palette entries count from 1, so the string starts with the value 1: entry 9 is the
    // character at index 8 and holds 9.
    std::string s;
    for (int i = 1; i <= kAppPaletteSize; ++i) s.push_back(static_cast<char>(i));
    return TPalette(s);
}

// A board row as the screen shows it, from a row of MinesShown's form
// ('.' covered, 'p' the pressed mark, '*' a mine, digits).
std::string BoardText(const std::string& shown) {
    // A filler stands before the first cell and after each cell, so 8 cells give 17 characters and
    // cell n (from 1) lands at index 2n - 1. For example, cell 3 is at index 5.
    std::string out = "\xDB";
    for (char c : shown) {
        // Digits match none of the three marks and pass through unchanged.
        out += c == '.' ? '\xF9' : c == 'p' ? '\x04' : c == '*' ? '\x0F' : c;
        out += '\xDB';
    }
    return out;
}

// The keys that take the cursor from anywhere to cell (row, col).
std::vector<TKeyCode> KeysTo(int row, int col) {
    // Home comes first, so the path does not depend on where the cursor was. Cell (8, 4) becomes
    // Home, seven Downs and three Rights.
    std::vector<TKeyCode> keys = {kbHome};
    for (int r = 1; r < row; ++r) keys.push_back(kbDown);
    for (int c = 1; c < col; ++c) keys.push_back(kbRight);
    return keys;
}

// The keys that uncover the cells one after another.
std::vector<TKeyCode> Uncovering(const std::vector<TMinesCell>& cells) {
    // Each path starts with Home again, so the cells can be given in any order.
    std::vector<TKeyCode> keys;
    for (const TMinesCell& cell : cells) {
        const auto to = KeysTo(cell.row, cell.col);
        keys.insert(keys.end(), to.begin(), to.end());
        keys.push_back(kbEnter);
    }
    return keys;
}

// Uncovering (4, 4) spreads over the middle; the other seven are the safe cells that the spread
// leaves covered. The game is therefore won on the last Enter and not before.
const std::vector<TMinesCell> kRingWin = {{4, 4}, {2, 1}, {2, 8}, {3, 1}, {3, 8}, {8, 3}, {8, 5}, {8, 6}};

// The terminal is declared before the program that is built on it, so it is constructed first and
// destroyed last. The game is handed `best` itself, which is how a test can read the new best time
// after the run. The clock lambda reads `now` at each call, so a step that changes `now` moves the
// time of a running game.
class MinesGameTest : public ::testing::Test {
protected:
    // Runs a game on the ring layout; `keys` are typed first, the steps run
    // when they are used up.
    std::uint16_t Run(const std::vector<TKeyCode>& keys = {}) {
        for (TKeyCode k : keys) terminal.PushKey(k);
        auto* game = new TMinesGame(best, MinesRandomFrom(MinesRingLayout()), [this] { return now; });
        return app.ExecuteDialog(game, nullptr);
    }
    // The window's top left corner on the screen (found by its title).
    TPoint Corner() const {
        // The title gives the row, and the first double-line corner in that row gives the column.
        // The result is (-1, -1) when no title is on the screen, so the helpers built on this one
        // belong in steps that run while the window is open.
        const int top = app.RowOf("Saper");
        if (top < 0) return {-1, -1};
        const auto rows = app.Screen();
        return {static_cast<int>(rows[static_cast<std::size_t>(top)].find('\xC9')), top};
    }
    // The screen cell of board cell (row, col).
    TPoint CellOnScreen(int row, int col) const {
        // Rows and columns count from 1. The first + 1 skips the frame, and 2 * col - 1 skips the
        // fillers: with the corner at x = 30, cell (1, 3) is at x = 30 + 1 + 5 = 36, one row below
        // the corner.
        const TPoint c = Corner();
        return {c.x + 1 + 2 * col - 1, c.y + 1 + row - 1};
    }
    std::vector<std::string> BoardRows() const {
        const TPoint c = Corner();
        std::vector<std::string> rows;
        // Takes the 17 columns between the left and right frame, the same form BoardText builds,
        // so the two can be compared directly.
        for (int y = 1; y <= MinesBoardSize; ++y)
            rows.push_back(app.Screen()[static_cast<std::size_t>(c.y + y)].substr(static_cast<std::size_t>(c.x + 1), 17));
        return rows;
    }
    // The status text lies on the bottom frame line, row 9 after the top line and eight board
    // rows. It starts two columns in and is 15 characters wide, the length of " Min Time = 99 ".
    std::string StatusRow() const {
        const TPoint c = Corner();
        return app.Screen()[static_cast<std::size_t>(c.y + 9)].substr(static_cast<std::size_t>(c.x + 2), 15);
    }
    // Cursor position as board view coordinates.
    TPoint BoardCursor() const {
        // Taking off the frame leaves cell (row, col) at (2 * col - 1, row - 1), so the first cell
        // reads as (1, 0) and the last as (15, 7).
        const TPoint c = Corner();
        return {terminal.CursorPos().x - c.x - 1, terminal.CursorPos().y - c.y - 1};
    }
    // This only queues the press and the release. Their effect can be seen in the next step, not
    // in the one that calls it.
    void Click(int row, int col) {
        const TPoint at = CellOnScreen(row, col);
        terminal.PushMouse(evMouseDown, at, mbLeftButton);
        terminal.PushMouse(evMouseUp, at, 0);
    }

    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
    std::uint8_t best = 99;
    TDateTime now{2024, 5, 17, 12, 0, 0};
};

TEST_F(MinesGameTest, WindowLayoutAndFirstScreen) {
    std::vector<std::string> screen;
    TPoint corner, cursor;
    bool cursorShown = false;
    // The step copies what it needs while the window is open; the checks follow after the run has
    // returned.
    app.Then([&] {
        screen = app.Screen();
        corner = Corner();
        cursor = BoardCursor();
        cursorShown = terminal.CursorVisible();
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(), cmClose);
    ASSERT_GE(corner.y, 0);
    EXPECT_EQ(corner.x, 30) << "centred: (80 - 19) / 2";
    const auto row = [&](int y) { return screen[static_cast<std::size_t>(corner.y + y)].substr(static_cast<std::size_t>(corner.x), 19); };
    EXPECT_EQ(row(0).substr(0, 5), "\xC9\xCD[\xFE]") << "a close icon";
    EXPECT_EQ(row(0).back(), '\xBB') << "no zoom icon";
    EXPECT_NE(row(0).find(" Saper "), std::string::npos);
    for (int y = 1; y <= 8; ++y) EXPECT_EQ(row(y), "\xBA" + BoardText("........") + "\xBA") << "row " << y;
    EXPECT_EQ(row(9), "\xC8\xCD Min Time = 99 \xCD\xBC") << "a first game shows 99";
    EXPECT_EQ(cursor, (TPoint{1, 0})) << "the top left cell";
    EXPECT_TRUE(cursorShown);
}

TEST_F(MinesGameTest, ColoursByPaletteEntryAndFixedBoardAttributes) {
    app.appPalette = NumberedPalette();
    // Built here and not through Run, because a step needs the pointer to reach the status view.
    auto* game = new TMinesGame(best, MinesRandomFrom(MinesRingLayout()), [this] { return now; });
    std::vector<int> frame, status, shortStatus, board;
    app.Then([&] {
        const TPoint c = Corner();
        // Three places of the frame: the corner, the glyph inside the close icon at column 3, and
        // the left side.
        frame = {terminal.AttrAt(c.x, c.y), terminal.AttrAt(c.x + 3, c.y), terminal.AttrAt(c.x, c.y + 5)};
        status = {terminal.AttrAt(c.x + 2, c.y + 9), terminal.AttrAt(c.x + 16, c.y + 9)};
        // "ab" is shorter than the 15 column view, so columns 2 and 3 hold text while 4 and 16
        // hold blanks. The next step reads one text column and both blank ones.
        game->Status->SetText("ab");
        game->Status->DrawView();
    });
    app.Then([&] {
        const TPoint c = Corner();
        shortStatus = {terminal.AttrAt(c.x + 2, c.y + 9), terminal.AttrAt(c.x + 4, c.y + 9),
                       terminal.AttrAt(c.x + 16, c.y + 9)};
        terminal.PushKey(kbEnd);
        terminal.PushKey(kbEnter);   // (8, 8): a mine
    });
    app.Then([&] {
        const TPoint c = Corner();
        for (int x = 0; x < 17; ++x) board.push_back(terminal.AttrAt(c.x + 1 + x, c.y + 8));
        terminal.PushKey(kbEsc);
    });
    // This has to come before ExecuteDialog: the window is not active yet, so its frame maps to
    // entry 8, while the running game shows entry 9.
    EXPECT_EQ(game->frame->MapColor(1), 8) << "the passive frame";
    app.ExecuteDialog(game, nullptr);
    EXPECT_EQ(frame, (std::vector<int>{9, 10, 9})) << "active frame 9, icons 10";
    EXPECT_EQ(status, (std::vector<int>{9, 9})) << "the status text in entry 9";
    EXPECT_EQ(shortStatus, (std::vector<int>{9, 8, 8})) << "text in entry 9 on blanks in entry 8";
    // Row 8 after the mine at (8, 8) was hit: only it shows.
    std::vector<int> expected;
    // Even columns are fillers and odd ones are cells. Index 15 is 2 * 8 - 1, the hit mine in
    // column 8.
    for (int x = 0; x < 17; ++x) expected.push_back(x % 2 == 0 ? MinesFillerAttr : MinesCoveredAttr);
    expected[15] = MinesMineAttr;
    EXPECT_EQ(board, expected) << "the board's attributes ignore the palette";
}

// Text longer than the limit is cut, not refused. Times are padded to two digits, but a third
// digit is kept, as 120 shows. The lost text is 15 characters long, so it fills the part of the
// line that StatusRow reads.
TEST(MinesStatus, Texts) {
    TMinesStatus status(TRect(0, 0, 15, 1), "ab");
    EXPECT_EQ(status.Text(), "ab");
    status.SetText(std::string(30, 'x'));
    EXPECT_EQ(status.Text().size(), TMinesStatus::MaxTextLength);
    EXPECT_EQ(MinesTimeText(7), " Min Time = 07 ");
    EXPECT_EQ(MinesTimeText(99), " Min Time = 99 ");
    EXPECT_EQ(MinesTimeText(120), " Min Time = 120 ");
    EXPECT_EQ(MinesLostText.size(), 15u);
}

TEST_F(MinesGameTest, CursorKeys) {
    struct TCase {
        const char* name;
        std::vector<TKeyCode> keys;
        TPoint cursor;
    };
    const std::vector<TCase> cases = {
        {"Right moves one cell, two columns", {kbRight}, {3, 0}},
        {"Down moves one row", {kbDown, kbDown}, {1, 2}},
        {"End goes to the last cell", {kbEnd}, {15, 7}},
        {"Home goes back to the first", {kbEnd, kbHome}, {1, 0}},
        {"Left and Up stop at the edge", {kbLeft, kbUp}, {1, 0}},
        {"Right and Down stop at the edge", {kbEnd, kbRight, kbDown}, {15, 7}},
        {"other keys are swallowed", {kbRight, 'x', kbTab, kbF5}, {3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint cursor;
        app.Then([&] {
            cursor = BoardCursor();
            terminal.PushKey(kbEsc);
        });
        EXPECT_EQ(Run(c.keys), cmClose);
        EXPECT_EQ(cursor, c.cursor);
        // The terminal is shared by all cases, so a key left in the queue would be typed into the
        // next case's game.
        EXPECT_EQ(terminal.QueuedEvents(), 0u);
    }
}

TEST_F(MinesGameTest, EnterAndSpaceUncoverAndSpreadShowsZeros) {
    std::vector<std::string> rows;
    auto keys = KeysTo(1, 3);
    keys.push_back(kbEnter);
    keys.push_back(kbEnter);   // again on the same cell: nothing changes
    auto more = KeysTo(4, 4);
    keys.insert(keys.end(), more.begin(), more.end());
    keys.push_back(' ');
    int zeroAttr = 0, oneAttr = 0, twoAttr = 0;
    app.Then([&] {
        rows = BoardRows();
        zeroAttr = terminal.AttrAt(CellOnScreen(4, 4).x, CellOnScreen(4, 4).y);
        oneAttr = terminal.AttrAt(CellOnScreen(1, 3).x, CellOnScreen(1, 3).y);
        twoAttr = terminal.AttrAt(CellOnScreen(2, 2).x, CellOnScreen(2, 2).y);
        terminal.PushKey(kbEnter);   // the game runs on: Enter does not close it
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(keys), cmClose);
    // The spread stops at the cells that have a mine beside them and shows their counts. (2, 2)
    // touches the mines at (1, 1) and (1, 2) and shows 2; (2, 1) has no empty neighbour, so it
    // stays covered, as do the mines and all of row 8.
    const std::vector<std::string> shown = {"..10001.", ".210001.", ".100001.", ".100001.",
                                            "11000011", "00000000", "22211122", "........"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], BoardText(shown[static_cast<std::size_t>(r)])) << r;
    EXPECT_EQ(zeroAttr, MinesEmptyAttr) << "a spread cell: 0 in white";
    EXPECT_EQ(oneAttr, 0x79);
    EXPECT_EQ(twoAttr, 0x7A);
}

struct TEndCase {
    const char* name;
    int seconds;           // game time of a win
    std::uint8_t best;     // before
    std::uint8_t newBest;  // the stored best time afterwards
    const char* status;
};

TEST_F(MinesGameTest, AWinStoresTheBestTimeAndEnterCloses) {
    const std::vector<TEndCase> cases = {
        {"7 seconds beat 99", 7, 99, 7, " Min Time = 07 "},
        {"slower keeps the best", 50, 42, 42, " Min Time = 42 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        best = c.best;
        // The previous case moved the clock on, so it is set back before the new game starts.
        now = {2024, 5, 17, 12, 0, 0};
        std::vector<std::string> rows;
        std::string status, before;
        app.Then([&] {
            before = StatusRow();
            // The clock jumps after the game has started at 12:00:00 but before the winning keys
            // are handled. With 7 seconds the win comes at 12:00:07. Only minutes and seconds are
            // set, so a case has to stay below an hour.
            now.second = c.seconds % 60;
            now.minute = c.seconds / 60;
            for (TKeyCode k : Uncovering(kRingWin)) terminal.PushKey(k);
        });
        app.Then([&] {
            rows = BoardRows();
            status = StatusRow();
            terminal.PushKey(kbEnter);
        });
        EXPECT_EQ(Run(), cmClose);
        EXPECT_EQ(before, MinesTimeText(c.best));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(best, c.newBest);
        ASSERT_EQ(rows.size(), 8u);
        // A win turns up the mines as well, which the spread had left covered. In row 8 the 2 at
        // column 3 counts the mines on both sides of it, at columns 2 and 4.
        EXPECT_EQ(rows[0], BoardText("**10001*")) << "every mine shown";
        EXPECT_EQ(rows[7], BoardText("**2*11**"));
    }
}

// (8, 4) is a mine, so the first Enter loses the game. The Up and Left typed after it must leave
// the cursor on that cell, at (2 * 4 - 1, 8 - 1) = (7, 7). The click is checked one step later,
// when it has been handled, and the best time stays at 99.
TEST_F(MinesGameTest, ALossShowsTheHitMineOnlyAndIgnoresTheBoard) {
    std::vector<std::string> rows;
    std::string status;
    TPoint cursor;
    auto keys = KeysTo(8, 4);
    keys.push_back(kbEnter);
    keys.push_back(kbUp);   // the board no longer moves
    keys.push_back(kbLeft);
    app.Then([&] {
        rows = BoardRows();
        status = StatusRow();
        cursor = BoardCursor();
        Click(1, 3);   // nor uncovers
    });
    app.Then([&] {
        EXPECT_EQ(BoardRows()[0], BoardText("........"));
        terminal.PushKey(kbEnter);
    });
    EXPECT_EQ(Run(keys), cmClose);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], BoardText("........")) << r;
    EXPECT_EQ(rows[7], BoardText("...*...."));
    EXPECT_EQ(status, MinesLostText);
    EXPECT_EQ(cursor, (TPoint{7, 7}));
    EXPECT_EQ(best, 99);
}

// Alt-F3 ends the run with cmCancel, unlike Esc or the Enter after a finished game, which give
// cmClose.
TEST_F(MinesGameTest, CloseCommandCancels) {
    EXPECT_EQ(Run({kbAltF3}), cmCancel);
}

// The window is not resizable: a terminal that shrinks and grows back
// leaves it as it was, board and status line in place.
TEST_F(MinesGameTest, KeepsItsSizeWhenTheTerminalIsResized) {
    std::vector<std::string> before, after;
    TPoint cornerBefore, cornerAfter;
    app.Then([&] {
        cornerBefore = Corner();
        before = BoardRows();
        before.push_back(StatusRow());
        terminal.PushResize(40, 12);
    });
    // The growth is queued in a step of its own, so the smaller size has been dealt with before
    // the terminal grows back.
    app.Then([&] { terminal.PushResize(80, 25); });
    app.Then([&] {
        cornerAfter = Corner();
        after = BoardRows();
        after.push_back(StatusRow());
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(), cmClose);
    EXPECT_EQ(cornerAfter, cornerBefore);
    EXPECT_EQ(after, before);
    const auto rows = app.Screen();
    EXPECT_EQ(rows[static_cast<std::size_t>(cornerAfter.y)].substr(static_cast<std::size_t>(cornerAfter.x + 18), 1), "\xBB")
        << "still 19 columns wide";
}

TEST_F(MinesGameTest, CloseIconCancels) {
    app.Then([&] {
        const TPoint c = Corner();
        // Column 3 of the top line is the glyph between the brackets of the close icon.
        terminal.PushMouse(evMouseDown, {c.x + 3, c.y}, mbLeftButton);
        terminal.PushMouse(evMouseUp, {c.x + 3, c.y}, 0);
    });
    EXPECT_EQ(Run(), cmCancel);
}

// Each stage of the press needs its own step, because the mark exists only while the button is
// held. Moving one column right lands on the filler and removes the mark; coming back before the
// release makes it count for the cell again. The cursor ends at (2 * 3 - 1, 0) = (5, 0).
TEST_F(MinesGameTest, MousePressMarksAndReleaseOnTheCellUncovers) {
    std::vector<std::string> held, away, released;
    TPoint cursor;
    app.Then([&] {
        const TPoint at = CellOnScreen(1, 3);
        terminal.PushMouse(evMouseDown, at, mbLeftButton);
    });
    app.Then([&] {
        held = BoardRows();
        terminal.PushMouse(evMouseMove, {CellOnScreen(1, 3).x + 1, CellOnScreen(1, 3).y}, mbLeftButton);
    });
    app.Then([&] {
        away = BoardRows();
        terminal.PushMouse(evMouseAuto, CellOnScreen(1, 3), mbLeftButton);
        terminal.PushMouse(evMouseUp, CellOnScreen(1, 3), 0);
    });
    app.Then([&] {
        released = BoardRows();
        cursor = BoardCursor();
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(), cmClose);
    EXPECT_EQ(held[0], BoardText("..p....."));
    EXPECT_EQ(away[0], BoardText("........")) << "off the cell, even by one column";
    EXPECT_EQ(released[0], BoardText("..1....."));
    EXPECT_EQ(cursor, (TPoint{5, 0})) << "the cursor moved to the cell";
}

TEST_F(MinesGameTest, MouseWithoutUncovering) {
    struct TCase {
        const char* name;
        TMinesCell press, release;
        // The shift applies to the release as well, so with 1 both ends of the click fall on the
        // filler to the right of the cell.
        int dx;   // screen columns right of the pressed cell
    };
    const std::vector<TCase> cases = {
        {"released on another cell", {1, 3}, {1, 4}, 0},
        {"pressed between two cells", {1, 3}, {1, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows;
        TPoint cursor;
        app.Then([&] {
            const TPoint at = CellOnScreen(c.press.row, c.press.col);
            terminal.PushMouse(evMouseDown, {at.x + c.dx, at.y}, mbLeftButton);
            const TPoint to = CellOnScreen(c.release.row, c.release.col);
            terminal.PushMouse(evMouseMove, {to.x + c.dx, to.y}, mbLeftButton);
            terminal.PushMouse(evMouseUp, {to.x + c.dx, to.y}, 0);
        });
        app.Then([&] {
            rows = BoardRows();
            cursor = BoardCursor();
            terminal.PushKey(kbEsc);
        });
        EXPECT_EQ(Run(), cmClose);
        for (int r = 0; r < 8; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], BoardText("........")) << r;
        // The cursor stays on the first cell: a press that uncovers nothing does not take it
        // along.
        EXPECT_EQ(cursor, (TPoint{1, 0}));
    }
}

TEST_F(MinesGameTest, PressOnAnUncoveredCellDoesNothing) {
    std::vector<std::string> rows;
    auto keys = KeysTo(1, 3);
    keys.push_back(kbEnter);
    app.Then([&] {
        const TPoint at = CellOnScreen(1, 3);
        terminal.PushKey(kbHome);
        terminal.PushMouse(evMouseDown, at, mbLeftButton);
    });
    app.Then([&] {
        // Read while the button is still down, since a pressed mark would show in place of the 1
        // now. The release is queued before Esc, so the press is over when the game closes.
        rows = BoardRows();
        terminal.PushMouse(evMouseUp, CellOnScreen(1, 3), 0);
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(Run(keys), cmClose);
    EXPECT_EQ(rows[0], BoardText("..1....."));
}

}  // namespace
