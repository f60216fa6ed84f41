#include "terminal/frontbuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "text/text.h"

int TFrontBuffer::Update(TScreenBuffer& screen, const TEmit& emit) {
    const int w = screen.Width(), h = screen.Height();
    const bool full = !valid_ || w != width_ || h != height_;
    if (full) {
        width_ = w;
        height_ = h;
        cells_.assign(static_cast<std::size_t>(w) * h, TCell{});
    }
    rows_.resize(static_cast<std::size_t>(h), TRowState::Damaged);
    int sent = 0;
    for (int y = 0; y < h; ++y) {
        const TRowState state = rows_[static_cast<std::size_t>(y)];
        const bool whole = full || state == TRowState::Unknown;
        const bool wide = whole || state == TRowState::Moved;
        int first = wide ? 0 : screen.DamageFirst(y);
        int last = wide ? w : screen.DamageLast(y);
        TCell* shown = &cells_[static_cast<std::size_t>(y) * w];
        // Most rows a scroll moved show the same cells: one comparison of
        // the range tells.
        if (!whole && first < last &&
            std::memcmp(shown + first, &screen.At(first, y), sizeof(TCell) * static_cast<std::size_t>(last - first)) == 0)
            continue;
        int x = first;
        while (x < last) {
            if (!whole && shown[x] == screen.At(x, y)) { ++x; continue; }
            int from = x, end = x;
            while (end < last && (whole || !(shown[end] == screen.At(end, y)))) ++end;
            if (!whole) {
                // A wide character shown half overwritten: the terminal may
                // keep its other half, which goes out again as well.
                if (from > 0 && shown[from].ch == WideTail) --from;
                if (end < w && shown[end].ch == WideTail) ++end;
            }
            std::copy(&screen.At(from, y), &screen.At(from, y) + (end - from), shown + from);
            emit(from, y, &screen.At(from, y), end - from);
            sent += end - from;
            x = end;
        }
    }
    valid_ = true;
    std::fill(rows_.begin(), rows_.end(), TRowState::Damaged);
    screen.ClearDamage();
    return sent;
}

int TFrontBuffer::Alike(const TScreenBuffer& screen, int y, int shownRow) const {
    const TCell* shown = &cells_[static_cast<std::size_t>(shownRow) * width_];
    if (std::memcmp(shown, &screen.At(0, y), sizeof(TCell) * static_cast<std::size_t>(width_)) == 0) return width_;
    int same = 0;
    for (int x = 0; x < width_; ++x) same += shown[x] == screen.At(x, y);
    return same;
}

TRowScroll TFrontBuffer::FindScroll(const TScreenBuffer& screen) const {
    const int w = screen.Width(), h = screen.Height();
    TRowScroll best;
    if (!valid_ || w != width_ || h != height_ || w == 0) return best;
    const int enough = w - std::max(1, w / 8);
    // A block the program moved itself needs no search, when it is as wide
    // as a scroll found would be.
    const TScrollHint& hint = screen.ScrollHint();
    if (hint.rows.by != 0 && std::abs(hint.rows.by) <= kMaxScroll && hint.right - hint.left >= enough &&
        hint.rows.bottom - hint.rows.top + 1 - std::abs(hint.rows.by) >= kMinScrollRows)
        return hint.rows;
    // A scroll changes many rows; a typed key or a moved cursor only a few,
    // and those are told apart before anything else is done.
    int changedRows = 0;
    for (int y = 0; y < h; ++y)
        if (screen.DamageFirst(y) < screen.DamageLast(y)) ++changedRows;
    if (changedRows < kMinScrollRows) return best;
    // stay[y]: cells of a changed row alike where it is; -1 for a row that
    // did not change.
    std::vector<int> stay(static_cast<std::size_t>(h), -1);
    for (int y = 0; y < h; ++y)
        if (screen.DamageFirst(y) < screen.DamageLast(y)) stay[static_cast<std::size_t>(y)] = Alike(screen, y, y);
    // Alike: all but an eighth of the row; the block as a whole more alike
    // moved than where it is (blank rows are alike anywhere).
    int bestRows = kMinScrollRows - 1;
    for (int distance = 1; distance <= kMaxScroll; ++distance) {
        for (const int by : {distance, -distance}) {
            int run = 0, movedSum = 0, staySum = 0;
            for (int y = 0; y <= h; ++y) {
                const int from = y + by;
                const bool changed = y < h && stay[static_cast<std::size_t>(y)] >= 0;
                const int alike = changed && from >= 0 && from < h ? Alike(screen, y, from) : 0;
                if (changed && alike >= enough) {
                    ++run;
                    movedSum += alike;
                    staySum += stay[static_cast<std::size_t>(y)];
                    continue;
                }
                if (run > bestRows && movedSum > staySum) {
                    bestRows = run;
                    // Rows y-run..y-1 come from rows by lines away: the region
                    // spans both, the rows brought in at its far end.
                    best = by > 0 ? TRowScroll{y - run, y - 1 + by, by} : TRowScroll{y - run + by, y - 1, by};
                }
                run = movedSum = staySum = 0;
            }
            // The nearest distance that explains (nearly) every changed row wins.
            if (bestRows >= changedRows - 2) return best;
        }
    }
    return best;
}

void TFrontBuffer::Scroll(const TRowScroll& s) {
    if (s.by == 0 || !valid_) return;
    rows_.resize(static_cast<std::size_t>(height_), TRowState::Damaged);
    // The moved rows are compared whole: cells that did not change on the
    // program's screen may differ from the ones moved into their place.
    for (int y = s.top; y <= s.bottom; ++y) rows_[static_cast<std::size_t>(y)] = TRowState::Moved;
    const auto row = [this](int y) { return cells_.begin() + static_cast<std::ptrdiff_t>(y) * width_; };
    if (s.by > 0) {
        for (int y = s.top; y + s.by <= s.bottom; ++y) std::copy(row(y + s.by), row(y + s.by + 1), row(y));
        for (int y = std::max(s.top, s.bottom - s.by + 1); y <= s.bottom; ++y)
            rows_[static_cast<std::size_t>(y)] = TRowState::Unknown;
    } else {
        for (int y = s.bottom; y + s.by >= s.top; --y) std::copy(row(y + s.by), row(y + s.by + 1), row(y));
        for (int y = s.top; y <= std::min(s.bottom, s.top - s.by - 1); ++y)
            rows_[static_cast<std::size_t>(y)] = TRowState::Unknown;
    }
}
