#pragma once

// The program's picture of the screen: W x H cells plus the cursor. Views
// draw into it; a display turns the difference to what is already shown
// into terminal output. Rows remember the column range changed since the
// last flush so that an unchanged screen costs nothing to flush.

#include <cstdint>
#include <vector>

#include "terminal/cell.h"
#include "text/geometry.h"

enum class TCursorShape : std::uint8_t { Hidden, Normal, Block };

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

    void SetCursor(TPoint where, TCursorShape shape) { cursor_ = where; shape_ = shape; }
    TPoint Cursor() const { return cursor_; }
    TCursorShape CursorShape() const { return shape_; }

    // Changed column range [first, last) of row y since ClearDamage; empty when first >= last.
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
    TPoint cursor_;
    TCursorShape shape_ = TCursorShape::Hidden;
};
