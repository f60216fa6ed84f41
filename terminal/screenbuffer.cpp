#include "terminal/screenbuffer.h"

#include <algorithm>

void TScreenBuffer::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(static_cast<std::size_t>(width_) * height_, TCell{});
    damage_.assign(static_cast<std::size_t>(height_), TDamageRange{});
    DamageAll();
}

void TScreenBuffer::Put(int x, int y, TCell cell) { PutRun(x, y, &cell, 1); }

void TScreenBuffer::PutRun(int x, int y, const TCell* cells, int count) {
    if (y < 0 || y >= height_) return;
    if (x < 0) { cells -= x; count += x; x = 0; }
    count = std::min(count, width_ - x);
    if (count <= 0) return;
    TCell* row = &cells_[static_cast<std::size_t>(y) * width_];
    int first = -1, last = -1;
    for (int i = 0; i < count; ++i) {
        if (row[x + i] == cells[i]) continue;
        row[x + i] = cells[i];
        if (first < 0) first = x + i;
        last = x + i + 1;
    }
    if (first < 0) return;
    TDamageRange& d = damage_[y];
    if (d.first >= d.last) d = {first, last};
    else { d.first = std::min(d.first, first); d.last = std::max(d.last, last); }
}

void TScreenBuffer::ClearDamage() { std::fill(damage_.begin(), damage_.end(), TDamageRange{}); }

void TScreenBuffer::DamageAll() { std::fill(damage_.begin(), damage_.end(), TDamageRange{0, width_}); }
