/*
 * Keeps the screen as one row-by-row cell array with a single changed column range per row. Writes
 * and row moves widen those ranges, and moves also feed one scroll hint. ClearDamage starts a new
 * round once the changes have been taken; until it runs after a Resize, moves still copy cells but
 * leave no hint.
 */
#include "terminal/screenbuffer.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>

void TScreenBuffer::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(static_cast<std::size_t>(width_) * height_, TCell{});
    damage_.assign(static_cast<std::size_t>(height_), TDamageRange{});
    DamageAll();
    hint_ = TScrollHint{};
    mixedMoves_ = true;   // nothing shown is known to have moved
}

void TScreenBuffer::Put(int x, int y, TCell cell) { PutRun(x, y, &cell, 1); }

void TScreenBuffer::PutRun(int x, int y, const TCell* cells, int count) {
    if (y < 0 || y >= height_) return;
    // Clipping on the left skips source cells too: x = -2 with count = 5 draws the last three
    // cells at column 0.
    if (x < 0) { cells -= x; count += x; x = 0; }
    count = std::min(count, width_ - x);
    if (count <= 0) return;
    TCell* row = &cells_[static_cast<std::size_t>(y) * width_] + x;
    // Most runs are drawn again as they were: one comparison of the whole,
    // then the changed span from either end.
    if (std::memcmp(row, cells, sizeof(TCell) * static_cast<std::size_t>(count)) == 0) return;
    // The runs are known to differ, so the differing cell stops both loops without a bounds check;
    // this needs TCell's == to notice whatever memcmp does.
    int from = 0, to = count;
    while (row[from] == cells[from]) ++from;
    while (row[to - 1] == cells[to - 1]) --to;
    std::memmove(static_cast<void*>(row + from), cells + from, sizeof(TCell) * static_cast<std::size_t>(to - from));
    const int first = x + from, last = x + to;
    TDamageRange& d = damage_[y];
    // An empty range is replaced, since merging with its zeros would stretch the damage to column
    // 0.
    if (d.first >= d.last) d = {first, last};
    else { d.first = std::min(d.first, first); d.last = std::max(d.last, last); }
}

void TScreenBuffer::MoveRows(int left, int right, const TRowScroll& s) {
    const int n = std::abs(s.by);
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (n == 0 || s.top < 0 || s.bottom >= height_ || n > s.bottom - s.top || left >= right) return;
    const auto cell = [this](int x, int y) { return cells_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x; };
    // Upwards the rows are taken from the top on, downwards from the bottom,
    // so that each is read before it is written over.
    const int first = s.by > 0 ? s.top : s.bottom, last = s.by > 0 ? s.bottom - n : s.top + n, step = s.by > 0 ? 1 : -1;
    // With top 2, bottom 10 and by 3, rows 2 to 7 take rows 5 to 10, and rows 8 to 10 stay.
    for (int y = first;; y += step) {
        std::copy(cell(left, y + s.by), cell(right, y + s.by), cell(left, y));
        TDamageRange& d = damage_[static_cast<std::size_t>(y)];
        d = d.first >= d.last ? TDamageRange{left, right} : TDamageRange{std::min(d.first, left), std::max(d.last, right)};
        if (y == last) break;
    }
    if (mixedMoves_) return;
    if (hint_.rows.by == 0) {
        hint_ = TScrollHint{s, left, right};
        return;
    }
    // Moves of 2 and 3 add up to 5. A sum of 0 must not be stored, because the next move would
    // then pass for the first.
    const int by = hint_.rows.by + s.by;
    if (hint_.left != left || hint_.right != right || hint_.rows.top != s.top || hint_.rows.bottom != s.bottom ||
        by == 0 || std::abs(by) > s.bottom - s.top) {
        hint_ = TScrollHint{};
        mixedMoves_ = true;
        return;
    }
    hint_.rows.by = by;
}

void TScreenBuffer::ClearDamage() {
    std::fill(damage_.begin(), damage_.end(), TDamageRange{});
    hint_ = TScrollHint{};
    mixedMoves_ = false;
}

void TScreenBuffer::DamageAll() { std::fill(damage_.begin(), damage_.end(), TDamageRange{0, width_}); }
