#pragma once

// What a display last showed, so that a flush sends only the cells that
// really changed. Both terminals (the ncurses one and the headless one)
// flush through it, so the diff the tests check is the one the tty gets.

#include <functional>
#include <vector>

#include "platform/cell.h"
#include "platform/screenbuffer.h"

class TFrontBuffer {
public:
    // Receives one run of changed cells of row y starting at column x.
    // `cells` is borrowed for the duration of the call.
    using TEmit = std::function<void(int x, int y, const TCell* cells, int count)>;

    // Calls `emit` for each run of cells of `screen` that differs from what
    // was shown (every cell after Invalidate or a change of size), takes
    // them as shown and clears the screen's damage. Only the damaged column
    // ranges are compared. Returns the number of cells emitted.
    int Update(TScreenBuffer& screen, const TEmit& emit);

    // The next Update repaints everything.
    void Invalidate() { valid_ = false; }

    // The cell shown at (x, y). Pre: inside the last updated size.
    const TCell& At(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_ = 0;
    int height_ = 0;
    bool valid_ = false;
    std::vector<TCell> cells_;
};
