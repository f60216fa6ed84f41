/*
 * Runs the character chart on a headless terminal and checks the character it returns, the cursor
 * it leaves behind and what it draws. The chart is modal, so input is queued before the call or
 * pushed by steps given to app.Then, which run while the chart is open. The chart keeps its cursor
 * in the global LastChartCell between calls; tests that expect the usual starting cell reset it
 * first, and others rely on it being kept.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/asciichart.h"
#include "controls/asciireport.h"
#include "controls/asciitable.h"
#include "tests/support/scriptedprogram.h"

namespace {

class AsciiChartTest : public ::testing::Test {
protected:
    // With a value-initialised cell the chart opens on p, code 112. The global outlives a test, so
    // without this the start would depend on the test run before.
    AsciiChartTest() { LastChartCell = {}; }

    // The keys have to end with one that picks or cancels, because RunAsciiChart returns only when
    // the chart closes.
    char32_t Run(const std::vector<TKeyCode>& keys, bool secondPage = false) {
        for (TKeyCode k : keys) terminal.PushKey(k);
        return RunAsciiChart(secondPage);
    }
    // The grid has 32 columns, so p in row 3, column 16 is 3 * 32 + 16 = 112.
    int LastCode() const { return LastChartCell.Y * 32 + LastChartCell.X; }

    // The terminal is declared before the program that uses it, so it is built first and destroyed
    // last.
    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
};

struct TChartCase {
    const char* name;
    std::vector<TKeyCode> keys;
    char32_t result;   // 0: cancelled
    int lastCode;   // LastChartCell afterwards, as a code
};

// A typed character is returned without moving the cursor: Left goes from 112 to 111, then A is
// picked and 111 stays. Eight Downs from code 0 stop after seven rows, at 7 * 32 = 224.
TEST_F(AsciiChartTest, Keys) {
    const std::vector<TChartCase> cases = {
        {"Enter picks p, where the chart starts", {kbEnter}, U'p', 112},
        {"a letter picks itself wherever the cursor is", {kbLeft, 'A'}, U'A', 111},
        {"a control character picks itself", {kbTab}, U'\t', 112},
        {"Esc picks nothing and keeps the cursor", {kbDown, kbEsc}, 0, 144},
        {"End then Enter picks 255, a no-break space", {kbEnd, kbEnter}, U'\u00A0', 255},
        {"Right stops at column 31", {kbEnd, kbRight, kbEnter}, U'\u00A0', 255},
        {"Up stops at row 0: code 1 is the control code", {kbHome, kbRight, kbUp, kbEnter}, 1, 1},
        {"Left stops at column 0", {kbHome, kbLeft, kbDown, kbEnter}, U' ', 32},
        {"Down stops at row 7: code 224 is a Cyrillic letter",
         {kbHome, kbDown, kbDown, kbDown, kbDown, kbDown, kbDown, kbDown, kbDown, kbEnter}, U'р', 224},
        {"other keys without a character go to the corner", {kbF5, kbRight, kbEnter}, 1, 1},
        {"code 0 cannot be picked: Enter leaves the chart open", {kbHome, kbEnter, kbRight, kbEnter}, 1, 1},
        {"without a second page PgDn stays on the first", {kbPgDn, kbEnter}, U'p', 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LastChartCell = {};
        EXPECT_EQ(Run(c.keys), c.result);
        EXPECT_EQ(LastCode(), c.lastCode);
        // A key still queued would mean that the chart closed too early, and it would leak into
        // the next case.
        EXPECT_EQ(terminal.QueuedEvents(), 0u);
    }
}

TEST_F(AsciiChartTest, ReopensWhereItWasLeft) {
    // 200 is row 6, column 8: from p (row 3, column 16) three down, eight left.
    std::vector<TKeyCode> keys = {kbDown, kbDown, kbDown};
    for (int i = 0; i < 8; ++i) keys.push_back(kbLeft);
    keys.push_back(kbEnter);
    EXPECT_EQ(Run(keys), U'╚');
    // LastChartCell is not reset between the two runs, so Enter alone must pick the same cell
    // again.
    EXPECT_EQ(Run({kbEnter}), U'╚');
}

// The second page: the characters CP866 lacks, in one row; PgUp goes back
// to where the first page's cursor was.
TEST_F(AsciiChartTest, SecondPage) {
    EXPECT_EQ(AsciiSecondPage(), U"«»„“”‘’ʼ—–…№€©°±×іІїЇєЄґҐўЎ");
    // The last code stays at 112 or 111 in these cases because moves on the second page do not
    // touch the first page's cursor.
    const std::vector<TChartCase> cases = {
        {"PgDn starts on its first character", {kbPgDn, kbEnter}, U'«', 112},
        {"End is its last character", {kbPgDn, kbEnd, kbEnter}, U'Ў', 112},
        {"Down stays on its one row", {kbPgDn, kbRight, kbDown, kbEnter}, U'»', 112},
        {"PgUp goes back to the first page's cursor", {kbLeft, kbPgDn, kbRight, kbPgUp, kbEnter}, U'o', 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LastChartCell = {};
        EXPECT_EQ(Run(c.keys, true), c.result);
        EXPECT_EQ(LastCode(), c.lastCode);
        EXPECT_EQ(terminal.QueuedEvents(), 0u);
    }
    // A key that types a character CP866 lacks (no key code) picks it.
    TInputEvent typed;
    typed.event.what = evKeyDown;
    typed.event.keyDown.text = U'ґ';
    terminal.PushEvent(typed);
    EXPECT_EQ(RunAsciiChart(false), U'ґ');
    // The page shown is remembered with its cursor.
    LastChartCell = {};
    EXPECT_EQ(Run({kbPgDn, kbRight, kbRight, kbEnter}, true), U'„');
    EXPECT_EQ(Run({kbEnter}, true), U'„');
    EXPECT_EQ(Run({kbEnter}, false), U'p') << "a CP866 message has only the first page";
}

TEST_F(AsciiChartTest, ReportLine) {
    EXPECT_EQ(AsciiReportText('p'), "  Char: p Decimal: 112 Hex: 70  ");
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end. The number is padded to three places and the report fills the 32 columns of the grid.
    EXPECT_EQ(AsciiReportText(0), std::string("  Char: \0 Decimal:   0 Hex: 00  ", 32));
    EXPECT_EQ(AsciiReportText(0xAF), "  Char: \xAF Decimal: 175 Hex: AF  ");
    EXPECT_EQ(UnicodeReportText(U'€'), U"  Char: € Unicode: U+20AC");
}

TEST_F(AsciiChartTest, Screen) {
    std::vector<std::string> first, moved;
    int attrOfA = 0;
    app.Then([&] {
        first = app.Screen();
        // The grid starts one row below the title, so title + 3 is grid row 2, whose first code is
        // 64, the @.
        const int y = app.RowOf("ASCII Chart") + 3;   // row 2 of the grid: codes 64..95
        const int x = static_cast<int>(first[static_cast<std::size_t>(y)].find("@ABC"));
        attrOfA = terminal.AttrAt(x + 1, y);
        terminal.PushKey(kbRight);
    });
    app.Then([&] {
        moved = app.Screen();
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(RunAsciiChart(false), 0u);
    // The row is searched in the saved screen, since the chart is already closed here.
    const int title = [&] {
        for (std::size_t y = 0; y < first.size(); ++y)
            if (first[y].find("ASCII Chart") != std::string::npos) return static_cast<int>(y);
        return -1;
    }();
    ASSERT_GE(title, 0);
    // 0xC9 is the upper left corner of the double frame in CP866. The frame is 34 wide: 32 cells
    // and its two sides.
    const std::size_t left = first[static_cast<std::size_t>(title)].find('\xC9');
    ASSERT_NE(left, std::string::npos);
    EXPECT_EQ(left, 23u) << "centred: (80 - 34) / 2";
    auto inside = [&](const std::vector<std::string>& screen, int row) {
        return screen[static_cast<std::size_t>(title + row)].substr(left + 1, 32);
    };
    EXPECT_EQ(inside(first, 3), "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_");
    // Grid rows take title + 1 to title + 8, the dividing line is at + 9 and the report at + 10.
    EXPECT_EQ(first[static_cast<std::size_t>(title + 9)].substr(left, 34),
              "\xC7" + std::string(32, '\xC4') + "\xB6") << "the dividing line between grid and report";
    EXPECT_EQ(inside(first, 10), "  Char: p Decimal: 112 Hex: 70  ");
    EXPECT_EQ(inside(moved, 10), "  Char: q Decimal: 113 Hex: 71  ");
    EXPECT_EQ(attrOfA, AsciiChartAttr);
}

TEST_F(AsciiChartTest, SecondPageScreen) {
    TText row, report;
    app.Then([&] { terminal.PushKey(kbPgDn); });
    app.Then([&] {
        const int y = app.RowOf("ASCII Chart");
        // The frame starts at column 23, so the 32 cells inside it start at 24. The page has 27
        // characters, and five blanks fill the row.
        row = terminal.RowElements(y + 1).substr(24, 32);
        report = terminal.RowElements(y + 10).substr(24, 32);
        terminal.PushKey(kbEsc);
    });
    EXPECT_EQ(RunAsciiChart(true), 0u);
    EXPECT_EQ(row, AsciiSecondPage() + TText(5, U' '));
    EXPECT_EQ(report, U"  Char: « Unicode: U+00AB" + TText(7, U' '));
}

TEST_F(AsciiChartTest, MouseMovesTheCursorAndADoubleClickPicks) {
    TPoint origin;
    app.Then([&] {
        const int title = app.RowOf("ASCII Chart");
        origin = {24, title + 1};   // the grid's first cell
        // Pressing on row 2, column 5 is code 69, and dragging one cell to the right gives 70, F.
        // The chart stays open after the release; the double click on row 1, column 1 then picks
        // 33, the exclamation mark.
        terminal.PushMouse(evMouseDown, {origin.x + 5, origin.y + 2}, mbLeftButton);
        terminal.PushMouse(evMouseMove, {origin.x + 6, origin.y + 2}, mbLeftButton);
        terminal.PushMouse(evMouseUp, {origin.x + 6, origin.y + 2}, 0);
    });
    app.Then([&] {
        EXPECT_TRUE(app.Shows("Char: F Decimal:  70"));
        terminal.PushMouse(evMouseDown, {origin.x + 1, origin.y + 1}, mbLeftButton, true);
        terminal.PushMouse(evMouseUp, {origin.x + 1, origin.y + 1}, 0);
    });
    EXPECT_EQ(RunAsciiChart(false), U'!');
}

}  // namespace
