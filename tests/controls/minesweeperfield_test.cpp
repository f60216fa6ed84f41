/*
 * Checks the Minesweeper field as a plain object, without a screen. A field takes its mine
 * positions from a random source and the time from a clock, both handed to its constructor, so the
 * tests replace them with scripted picks and a clock they set. Most tests build a field from a
 * drawn layout, make moves on it and compare the whole board with rows of text. Rows and columns
 * count from 1. The last tests check the elapsed-time arithmetic and the real random source on
 * their own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/minesweeperfield.h"
#include "tests/controls/minesfixture.h"

namespace {

// Diagonal neighbours count, and cells outside the board count as nothing. Row 2, column 2 touches
// the mines at (1,1) and (3,3), so it shows 2.
TEST(MinesField, CountsTheMinesAroundEveryCell) {
    const std::vector<std::string> layout = {
        "*.......",
        "......*.",
        "..*.....",
        "........",
        "....**..",
        "....**..",
        "........",
        "*.*....*",
    };
    const TMinesField field = MinesFieldFrom(layout);
    EXPECT_EQ(MinesValues(field), (std::vector<std::string>{
                                      "*1000111",
                                      "121101*1",
                                      "01*10111",
                                      "01122210",
                                      "0002**20",
                                      "0002**20",
                                      "12122221",
                                      "*2*1001*",
                                  }));
}

TEST(MinesField, APickOfAMineCellIsPickedAgain) {
    // The first mine is offered three times; the field still gets ten.
    std::vector<TMinesCell> picks = {{1, 1}, {1, 1}, {1, 1}};
    // Columns 2 to 8 stay in row 1, while 9 and 10 become (2,1) and (2,2). Together with (1,1)
    // that makes ten different cells in twelve picks. A field that counted repeated picks would
    // stop after the first ten and hold only 8 mines.
    for (int col = 2; col <= 10; ++col) picks.push_back({col <= 8 ? 1 : 2, col <= 8 ? col : col - 8});
    TMinesField field(ScriptedMinesRandom(picks), FixedMinesClock({}), 99);
    int mines = 0;
    for (int r = 1; r <= MinesBoardSize; ++r)
        for (int c = 1; c <= MinesBoardSize; ++c) mines += field.Value(r, c) == mvMine;
    EXPECT_EQ(mines, MinesCount);
    // All 8 x 8 cells start covered, the mined ones included.
    EXPECT_EQ(field.CoveredCells(), 64);
}

// The ten mines lie on the outer rows and columns, which leaves an empty middle. Opening (4,4)
// therefore spreads widely, yet seven safe cells behind the numbers stay covered.
const std::vector<std::string> kRing = MinesRingLayout();

// One game: the cells are uncovered in the order given, then the whole board is compared. While a
// game is still open, both `won` and `lost` are false.
struct TUncoverCase {
    const char* name;
    std::vector<std::string> layout;
    std::vector<TMinesCell> uncover;   // row, column
    std::vector<std::string> shown;    // '.' covered, digits, '0' spread, '*' uncovered mine
    bool won, lost;
};

// In the winning case (4,4) opens 47 of the 54 safe cells and the seven single moves open the
// rest. The case after it leaves out (8,6), so the win has to come from the last safe cell and not
// earlier.
TEST(MinesField, Uncover) {
    const std::vector<TUncoverCase> cases = {
        {"a numbered cell opens alone", kRing, {{1, 3}},
         {"..1.....", "........", "........", "........", "........", "........", "........", "........"},
         false, false},
        {"an empty cell opens its area and the numbered border", kRing, {{4, 4}},
         {"..10001.", ".210001.", ".100001.", ".100001.", "11000011", "00000000", "22211122", "........"},
         false, false},
        {"a mine loses and only that mine shows", kRing, {{1, 3}, {8, 4}},
         {"..1.....", "........", "........", "........", "........", "........", "........", "...*...."},
         false, true},
        {"after a loss nothing more opens", kRing, {{8, 4}, {4, 4}},
         {"........", "........", "........", "........", "........", "........", "........", "...*...."},
         false, true},
        {"uncovering an open cell again changes nothing", kRing, {{1, 3}, {1, 3}},
         {"..1.....", "........", "........", "........", "........", "........", "........", "........"},
         false, false},
        {"the last safe cell wins and shows every mine", kRing,
         {{4, 4}, {2, 1}, {2, 8}, {3, 1}, {3, 8}, {8, 3}, {8, 5}, {8, 6}},
         {"**10001*", "22100011", "11000011", "*100001*", "11000011", "00000000", "22211122", "**2*11**"},
         true, false},
        {"one safe cell short of the end is no win", kRing,
         {{4, 4}, {2, 1}, {2, 8}, {3, 1}, {3, 8}, {8, 3}, {8, 5}},
         {"..10001.", "22100011", "11000011", ".100001.", "11000011", "00000000", "22211122", "..2.1..."},
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMinesField field = MinesFieldFrom(c.layout);
        for (const TMinesCell& cell : c.uncover) field.Uncover(cell.row, cell.col);
        EXPECT_EQ(MinesShown(field), c.shown);
        EXPECT_EQ(field.Won, c.won);
        EXPECT_EQ(field.Lost, c.lost);
    }
}

TEST(MinesField, PressedMarkOnlyOnCoveredCells) {
    TMinesField field = MinesFieldFrom(kRing);
    field.SetPressed(2, 2, true);
    EXPECT_EQ(field.State(2, 2), msPressed);
    EXPECT_EQ(field.CoveredCells(), 64) << "a pressed cell is still covered";
    field.SetPressed(2, 2, false);
    EXPECT_EQ(field.State(2, 2), msCovered);
    field.Uncover(1, 3);
    // Pressing an open cell has to be ignored, or the mark would replace its uncovered state.
    field.SetPressed(1, 3, true);
    EXPECT_EQ(field.State(1, 3), msUncovered);
}

// `best` is the record before the game and `newBest` the one expected after the win, both in whole
// seconds.
struct TTimeCase {
    const char* name;
    TDateTime start, end;
    std::uint16_t best;
    std::uint16_t newBest;
};

TEST(MinesField, BestTimeOfAWin) {
    const TDateTime noon{2024, 5, 17, 12, 0, 0};
    const std::vector<TTimeCase> cases = {
        {"7 seconds beat 99", noon, {2024, 5, 17, 12, 0, 7}, 99, 7},
        {"slower than the best keeps it", noon, {2024, 5, 17, 12, 2, 0}, 99, 99},
        {"as fast as the best keeps it", noon, {2024, 5, 17, 12, 0, 40}, 40, 40},
        {"6.49 seconds round to 6", noon, {2024, 5, 17, 12, 0, 6, 49}, 99, 6},
        {"6.50 seconds round to 7", noon, {2024, 5, 17, 12, 0, 6, 50}, 99, 7},
        {"past midnight counts on", {2024, 5, 17, 23, 59, 58}, {2024, 5, 18, 0, 0, 5}, 99, 7},
        {"past the year's end counts on", {2024, 12, 31, 23, 59, 58}, {2025, 1, 1, 0, 0, 3}, 99, 5},
        {"a clock set back beats nothing", noon, {2024, 5, 17, 11, 59, 0}, 99, 99},
        {"an instant win is kept as 1 second, not as none", noon, {2024, 5, 17, 12, 0, 0, 20}, 99, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDateTime now = c.start;
        // The clock reads `now` through a reference, so `now` has to outlive the field. The field
        // takes its start time while it is constructed; the assignment below then moves the clock
        // to the end of the game.
        TMinesField field(MinesRandomFrom(kRing), [&now] { return now; }, c.best);
        now = c.end;
        WinMines(field);
        ASSERT_TRUE(field.Won);
        EXPECT_EQ(field.Best, c.newBest);
    }
}

TEST(MinesField, ElapsedSeconds) {
    EXPECT_EQ(ElapsedSeconds({2024, 5, 17, 12, 0, 0}, {2024, 5, 17, 12, 0, 0}), 0u);
    // One hour is left of 28 February and the 29th adds 24, giving 90000 seconds, more than 16
    // bits can hold.
    EXPECT_EQ(ElapsedSeconds({2024, 2, 28, 23, 0, 0}, {2024, 3, 1, 0, 0, 0}), 25u * 3600) << "leap day";
    // An end before the start gives an empty result instead of a wrapped unsigned number.
    EXPECT_FALSE(ElapsedSeconds({2024, 5, 17, 12, 0, 1}, {2024, 5, 17, 12, 0, 0}).has_value());
}

TEST(MinesField, ClockSeededRandomStaysInRange) {
    TMinesRandom random = ClockSeededRandom({2024, 5, 17, 12, 34, 56, 78});
    // Nine slots let a draw from 1 to 8 serve as the index; slot 0 stays unused.
    std::vector<int> seen(9, 0);
    for (int i = 0; i < 800; ++i) {
        const int n = random(8);
        // The range is asserted before `n` is used as an index, so a bad draw ends the test
        // instead of writing outside the vector.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 8);
        ++seen[static_cast<std::size_t>(n)];
    }
    // 800 draws average 100 for each value, so a value that never appears points to a wrong range.
    for (int n = 1; n <= 8; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << n;
}

}  // namespace
