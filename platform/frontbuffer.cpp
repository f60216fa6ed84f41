/*
 * Compares each row's damaged columns with a copy of the cells last sent, emits the runs that
 * differ and brings the copy up to date.
 */
#include "platform/frontbuffer.h"

int TFrontBuffer::Update(TScreenBuffer& screen, const TEmit& emit) {
    const int w = screen.Width(), h = screen.Height();
    const bool full = !valid_ || w != width_ || h != height_;
    if (full) {
        width_ = w;
        height_ = h;
        cells_.assign(static_cast<std::size_t>(w) * h, TCell{});
    }
    int sent = 0;
    for (int y = 0; y < h; ++y) {
        int first = full ? 0 : screen.DamageFirst(y);
        int last = full ? w : screen.DamageLast(y);
        TCell* shown = &cells_[static_cast<std::size_t>(y) * w];
        int x = first;
        while (x < last) {
            if (!full && shown[x] == screen.At(x, y)) { ++x; continue; }
            // An unchanged cell ends the run: if columns 3, 4 and 6 differ, emit gets column 3
            // with count 2, then column 6 with count 1.
            int end = x;
            while (end < last && (full || !(shown[end] == screen.At(end, y)))) {
                shown[end] = screen.At(end, y);
                ++end;
            }
            emit(x, y, &screen.At(x, y), end - x);
            sent += end - x;
            x = end;
        }
    }
    valid_ = true;
    screen.ClearDamage();
    return sent;
}
