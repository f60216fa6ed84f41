#pragma once

// What a display last showed, so that a flush sends only the cells that
// really changed. Both terminals (the ncurses one and the headless one)
// flush through it, so the diff the tests check is the one the tty gets.

#include <cstdint>
#include <functional>
#include <vector>

#include "terminal/cell.h"
#include "terminal/screenbuffer.h"

class TFrontBuffer {
public:
    // A scroll is worth it from this many moved rows on, and is looked for
    // up to this many lines either way (arrow keys and the mouse wheel).
    static constexpr int kMinScrollRows = 3;
    static constexpr int kMaxScroll = 3;

    // Receives one run of changed cells of row y starting at column x.
    // `cells` is borrowed for the duration of the call.
    using TEmit = std::function<void(int x, int y, const TCell* cells, int count)>;

    // Calls `emit` for each run of cells of `screen` that differs from what
    // was shown (every cell after Invalidate or a change of size), takes
    // them as shown and clears the screen's damage. Only the damaged column
    // ranges are compared, the rows Scroll moved whole, and the rows it
    // brought in are sent whole; a run that overwrites half of a wide
    // character takes its other half along. Returns the number of cells
    // emitted.
    int Update(TScreenBuffer& screen, const TEmit& emit);

    // The block of changed rows of `screen` that shows rows already shown,
    // moved up or down: each row alike in all but a few cells (a scroll bar's
    // thumb, a highlight) to the shown row `by` lines below it (above, for
    // by < 0), the most rows of any such block. by == 0 when there is none.
    // The screen's scroll hint, when it moved nearly whole rows by up to
    // kMaxScroll, is taken as it stands.
    TRowScroll FindScroll(const TScreenBuffer& screen) const;

    // Takes what is shown as scrolled by `s` (the terminal was told to);
    // the rows it brings in count as unknown and go out whole on Update.
    // Pre: s came from FindScroll on the screen of the next Update.
    void Scroll(const TRowScroll& s);

    // The next Update repaints everything.
    void Invalidate() { valid_ = false; }

    // The cell shown at (x, y). Pre: inside the last updated size.
    const TCell& At(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    // Cells of screen row y equal to shown row `shownRow`.
    int Alike(const TScreenBuffer& screen, int y, int shownRow) const;

    int width_ = 0;
    int height_ = 0;
    bool valid_ = false;
    std::vector<TCell> cells_;
    // How Update treats a row: its damaged range compared, the whole row
    // compared (moved by Scroll), or the whole row sent (brought in by it).
    enum class TRowState : std::uint8_t { Damaged, Moved, Unknown };
    std::vector<TRowState> rows_;
};
