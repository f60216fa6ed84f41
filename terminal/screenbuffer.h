#pragma once

// The program's picture of the screen: W x H cells plus the cursor. Views
// draw into it; a display turns the difference to what is already shown
// into terminal output. Rows remember the column range changed since the
// last flush so that an unchanged screen costs nothing to flush; a view
// that scrolls its content moves its rows here and leaves the display a hint
// of the scroll, so that it need not look for one.

#include <cstdint>
#include <vector>

#include "terminal/cell.h"
#include "text/geometry.h"

enum class TCursorShape : std::uint8_t { Hidden, Normal, Block };

// Rows [top, bottom] scrolled up by `by` lines (down when negative), as a
// terminal's scroll region does: by == 0 is no scroll.
struct TRowScroll {
    int top = 0;
    int bottom = -1;
    int by = 0;
    friend bool operator==(const TRowScroll&, const TRowScroll&) = default;
};

// The rows moved since the last flush, in columns [left, right): the cells
// of them not written since show what the screen showed `rows.by` rows away.
// rows.by == 0: no move, or moves that do not add up to one.
struct TScrollHint {
    TRowScroll rows;
    int left = 0;
    int right = 0;
};

class TScreenBuffer {
public:
    TScreenBuffer() = default;
    TScreenBuffer(int width, int height) { Resize(width, height); }

    // Discards the contents; every cell becomes a blank in attribute 07h and
    // the whole screen is marked changed.
    void Resize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes are clipped to the screen.
    void Put(int x, int y, TCell cell);
    void PutRun(int x, int y, const TCell* cells, int count);
    const TCell& At(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }

    // Moves the cells of columns [left, right) of rows [s.top, s.bottom] as
    // the scroll s says, within the screen; the rows it leaves keep their
    // cells, to be drawn over. The moved cells count as changed, and the
    // move becomes the hint (added to the one before when it moved the same
    // block, else no hint is left). Nothing happens outside the screen or
    // for a move of the whole block or more.
    void MoveRows(int left, int right, const TRowScroll& s);
    const TScrollHint& ScrollHint() const { return hint_; }

    void SetCursor(TPoint where, TCursorShape shape) { cursor_ = where; shape_ = shape; }
    TPoint Cursor() const { return cursor_; }
    TCursorShape CursorShape() const { return shape_; }

    // Changed column range [first, last) of row y since ClearDamage; empty
    // when first >= last. ClearDamage also drops the scroll hint.
    int DamageFirst(int y) const { return damage_[y].first; }
    int DamageLast(int y) const { return damage_[y].last; }
    void ClearDamage();
    void DamageAll();

private:
    struct TDamageRange { int first = 0; int last = 0; };
    int width_ = 0;
    int height_ = 0;
    std::vector<TCell> cells_;
    std::vector<TDamageRange> damage_;
    TScrollHint hint_;
    bool mixedMoves_ = false;   // moves since ClearDamage that make no single hint
    TPoint cursor_;
    TCursorShape shape_ = TCursorShape::Hidden;
};
