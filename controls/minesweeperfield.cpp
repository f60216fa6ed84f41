/*
 * Holds one game's mines, neighbour counts and cell states, and decides when it is won or lost.
 * The constructor lays the mines first and reads the clock afterwards, so the laying does not
 * count as game time. Uncover drives the rest: it opens a cell, repeats SpreadPass until a pass
 * changes nothing, counts the cells still covered and, on a win, reads the clock again for Best.
 * Two grids work side by side, one for what a cell contains and one for whether it shows.
 */
#include "controls/minesweeperfield.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>

namespace {

// Hundredths of a second since 1970-01-01 for a local date and time.
std::int64_t Hundredths(const TDateTime& t) {
    using namespace std::chrono;
    const sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day);
    const std::int64_t seconds = day.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL +
                                 t.second;
    return seconds * 100 + t.hundredths;
}

}  // namespace

TMinesRandom ClockSeededRandom(const TDateTime& now) {
    // The engine is shared, so copies of the returned function continue one sequence instead of
    // each repeating it.
    auto engine = std::make_shared<std::mt19937>(static_cast<std::uint32_t>(Hundredths(now)));
    return [engine](int n) { return std::uniform_int_distribution<int>(1, n)(*engine); };
}

std::optional<std::uint32_t> ElapsedSeconds(const TDateTime& start, const TDateTime& now) {
    const std::int64_t diff = Hundredths(now) - Hundredths(start);
    if (diff < 0) return std::nullopt;
    // Adding 50 rounds to the nearest second: 149 hundredths give 1, 150 give 2.
    const std::int64_t seconds = (diff + 50) / 100;
    return seconds > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(seconds);
}

TMinesField::TMinesField(const TMinesRandom& random, TClock clock, std::uint16_t best)
    : Best(best), clock_(std::move(clock)) {
    PlaceMines(random);
    // Reads the member, because the parameter `clock` has already been moved from.
    start_ = clock_();
}

bool TMinesField::Inside(int row, int col) {
    return row >= 1 && row <= MinesBoardSize && col >= 1 && col <= MinesBoardSize;
}

// The first cell uncovered may be a mine: the board is laid before any move.
void TMinesField::PlaceMines(const TMinesRandom& random) {
    int placed = 0;
    while (placed < MinesCount) {
        const int col = random(MinesBoardSize);
        const int row = random(MinesBoardSize);
        // A draw outside the board or on a mine is repeated, so exactly MinesCount mines are laid.
        // The random source must be able to reach that many different cells, or the loop does not
        // end.
        if (!Inside(row, col) || Value(row, col) == mvMine) continue;
        ValueAt(row, col) = mvMine;
        ++placed;
        // Counts grow as mines are laid, so a cell touching three mines ends at 3 in whatever
        // order they came. Mines are skipped to keep their mvMine mark.
        for (int r = row - 1; r <= row + 1; ++r)
            for (int c = col - 1; c <= col + 1; ++c)
                if (Inside(r, c) && Value(r, c) != mvMine) ++ValueAt(r, c);
    }
}

void TMinesField::SetPressed(int row, int col, bool pressed) {
    if (State(row, col) == msUncovered) return;
    SetState(row, col, pressed ? msPressed : msCovered);
}

int TMinesField::CoveredCells() const {
    int n = 0;
    for (const TGrid8& row : state_)
        for (std::uint8_t s : row)
            if (s != msUncovered) ++n;
    return n;
}

bool TMinesField::SpreadPass() {
    bool changed = false;
    for (int row = 1; row <= MinesBoardSize; ++row)
        for (int col = 1; col <= MinesBoardSize; ++col) {
            if (State(row, col) != msUncovered || Value(row, col) != 0) continue;
            // The mark makes each empty cell spread only once, which is what ends the loop in
            // Uncover. Empty cells opened behind the sweep, above or to the left, wait for the
            // next pass.
            ValueAt(row, col) = mvSpread;
            changed = true;
            for (int r = row - 1; r <= row + 1; ++r)
                for (int c = col - 1; c <= col + 1; ++c)
                    if (Inside(r, c)) SetState(r, c, msUncovered);
        }
    return changed;
}

// Called on a win only; after a loss just the mine that was hit shows.
void TMinesField::ShowMines() {
    for (int row = 1; row <= MinesBoardSize; ++row)
        for (int col = 1; col <= MinesBoardSize; ++col)
            if (Value(row, col) == mvMine) SetState(row, col, msUncovered);
}

void TMinesField::Uncover(int row, int col) {
    if (Finished() || !Inside(row, col)) return;
    if (Value(row, col) == mvMine) Lost = true;
    SetState(row, col, msUncovered);
    if (Value(row, col) == 0)
        while (SpreadPass()) {
        }
    // Lost has to be tested too: with a mine uncovered, nine mines and one free cell left covered
    // would also make ten.
    if (!Lost && CoveredCells() == MinesCount) Won = true;
    if (Won) {
        ShowMines();
        const std::optional<std::uint32_t> time = ElapsedSeconds(start_, clock_());
        // Best is 16 bits wide, so a time below it fits the cast. A time of 0 is stored as 1.
        if (time && *time < Best) Best = static_cast<std::uint16_t>(std::max<std::uint32_t>(*time, 1));
    }
}
