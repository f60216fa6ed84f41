#pragma once

// TMinesField: the rules of one minesweeper game, free of views: the 8 x 8
// board with its 10 mines, uncovering with the spreading over empty areas,
// winning and losing, and the game time measured against the best time.
// The random source and the clock are given, so a test can lay the mines
// and stop the watch where it wants.
//
// Rows and columns are numbered 1 to 8, as the board shows them.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "system/clock.h"

constexpr int MinesBoardSize = 8;
constexpr int MinesCount = 10;

// Cell states.
enum : std::uint8_t {
    msCovered = 0,
    msUncovered = 1,
    msPressed = 2,   // covered, with the mouse button held on it
};

// Cell values beside the counts 0 to 8 of neighbouring mines.
constexpr std::int16_t mvMine = -1;
constexpr std::int16_t mvSpread = -2;   // an uncovered empty cell already spread from

// A number picked uniformly from 1 to n.
using TMinesRandom = std::function<int(int n)>;

// A random source seeded from the time `now`, so every game is new.
TMinesRandom ClockSeededRandom(const TDateTime& now);

// Whole seconds (rounded) from `start` to `now`. A game that runs past
// midnight counts on; a clock set back gives no time at all rather than a
// negative or huge one.
std::optional<std::uint32_t> ElapsedSeconds(const TDateTime& start, const TDateTime& now);

class TMinesField {
public:
    // Lays the mines with `random` and starts the game time by `clock`
    // (which is kept and read again when the game is won). `best` is the
    // best time so far in seconds.
    TMinesField(const TMinesRandom& random, TClock clock, std::uint16_t best);

    // Pre: 1 <= row, col <= MinesBoardSize.
    std::int16_t Value(int row, int col) const { return value_[Index(row)][Index(col)]; }
    std::uint8_t State(int row, int col) const { return state_[Index(row)][Index(col)]; }

    // Shows (or takes away) the pressed mark of a covered cell; an
    // uncovered cell keeps its state.
    void SetPressed(int row, int col, bool pressed);

    // Uncovers a cell: a mine loses the game; an empty cell opens its whole
    // empty area with the numbered border; when only the mines are left
    // covered the game is won, every mine is shown and a faster time
    // becomes Best (at least 1 second, since a stored 0 means "no best
    // time yet"; a time the clock cannot tell beats nothing). Once the game
    // is over nothing changes any more.
    void Uncover(int row, int col);

    bool Finished() const { return Lost || Won; }
    // Cells not uncovered (a pressed mark counts as covered).
    int CoveredCells() const;

    std::uint16_t Best;          // best time in seconds
    bool Lost = false;
    bool Won = false;

private:
    using TGrid8 = std::array<std::uint8_t, MinesBoardSize>;
    using TGrid16 = std::array<std::int16_t, MinesBoardSize>;

    static std::size_t Index(int n) { return static_cast<std::size_t>(n - 1); }
    static bool Inside(int row, int col);
    void PlaceMines(const TMinesRandom& random);
    // One pass of the spreading; false when it changed no cell.
    bool SpreadPass();
    void ShowMines();
    void SetState(int row, int col, std::uint8_t s) { state_[Index(row)][Index(col)] = s; }
    std::int16_t& ValueAt(int row, int col) { return value_[Index(row)][Index(col)]; }

    TClock clock_;
    TDateTime start_;
    std::array<TGrid8, MinesBoardSize> state_{};
    std::array<TGrid16, MinesBoardSize> value_{};
};
