/*
 * Keeps a bounded, 1-based list of text lines as two vectors that change together: the lines and
 * one changed flag for each. Incoming lines pass through one cutting step, so the length limit
 * holds whichever call stores them. Requests outside the valid range leave both vectors as they
 * were.
 */
#include "text/linestore.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

TLineStore Lines(TLineStore::MaxTextLines);
TLineStore UndoLog(MaxJournalEntries);
TLineStore DeletedLines(100);

namespace {

// A line cut to the longest stored one; a wide character the cut would
// halve goes whole.
TText Stored(TText s) {
    const std::size_t max = TLineStore::MaxLineLength;
    // s[max] is the first column dropped; if it is a WideTail, its character sits at max - 1 and
    // must go too. With a tail at index 4096 the line keeps 4095 columns.
    if (s.size() > max) s.resize(s[max] == WideTail ? max - 1 : max);
    return s;
}

}  // namespace

bool TLineStore::SetLine(int index, TText s) {
    if (index < 1 || index > Count() + 1 || index > capacity_) return false;
    if (index == Count() + 1) {
        lines_.push_back(Stored(std::move(s)));
        changed_.push_back(true);
        return true;
    }
    const std::size_t i = static_cast<std::size_t>(index) - 1;
    TText stored = Stored(std::move(s));
    // Compared after the cut, so text that differs only past the limit leaves the flag alone.
    if (stored != lines_[i]) {
        lines_[i] = std::move(stored);
        changed_[i] = true;
    }
    return true;
}

TText TLineStore::GetLine(int index) const {
    if (index < 1 || index > Count()) return {};
    return lines_[static_cast<std::size_t>(index) - 1];
}

bool TLineStore::InsertLine(int index, const TText& s) {
    if (Full() || index < 1 || index > Count() + 1) return false;
    lines_.insert(lines_.begin() + (index - 1), Stored(s));
    changed_.insert(changed_.begin() + (index - 1), true);
    return true;
}

void TLineStore::DeleteLine(int index) {
    if (index < 1 || index > Count()) return;
    lines_.erase(lines_.begin() + (index - 1));
    changed_.erase(changed_.begin() + (index - 1));
}

void TLineStore::DeleteLines(int index, int count) {
    if (index < 1 || index > Count() || count <= 0) return;
    const auto first = static_cast<std::ptrdiff_t>(index - 1);
    // Clamped to the lines that exist: with 10 lines, index 8 and count 5, first is 7 and last is
    // 10.
    const auto last = first + std::min<std::ptrdiff_t>(count, Count() - first);
    lines_.erase(lines_.begin() + first, lines_.begin() + last);
    changed_.erase(changed_.begin() + first, changed_.begin() + last);
}

bool TLineStore::InsertLines(int index, std::vector<TText> lines) {
    if (index < 1 || index > Count() + 1 || Count() + static_cast<long>(lines.size()) > capacity_) return false;
    for (TText& s : lines) s = Stored(std::move(s));
    const auto at = static_cast<std::ptrdiff_t>(index - 1);
    lines_.insert(lines_.begin() + at, std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    // Moving the elements out leaves lines.size() unchanged, so it still gives the number of
    // flags.
    changed_.insert(changed_.begin() + at, lines.size(), true);
    return true;
}
