/*
 * Keeps the lines in a vector where line n is element n - 1, so indexes are checked before the
 * subtraction. Text enters through Stored, which applies the length limit.
 */
#include "text/linestore.h"

#include <utility>

TLineStore Lines(1000);
TLineStore UndoLog(10000);
TLineStore DeletedLines(100);

namespace {

std::string Stored(std::string s) {
    // Without the test, resize would pad shorter lines with NUL bytes.
    if (s.size() > TLineStore::MaxLineLength) s.resize(TLineStore::MaxLineLength);
    return s;
}

}  // namespace

bool TLineStore::SetLine(int index, std::string s) {
    // The capacity only matters when appending; a full store still takes replacements.
    if (index < 1 || index > Count() + 1 || index > capacity_) return false;
    if (index == Count() + 1) lines_.push_back(Stored(std::move(s)));
    else lines_[static_cast<std::size_t>(index) - 1] = Stored(std::move(s));
    return true;
}

std::string TLineStore::GetLine(int index) const {
    if (index < 1 || index > Count()) return {};
    return lines_[static_cast<std::size_t>(index) - 1];
}

bool TLineStore::InsertLine(int index, const std::string& s) {
    if (Full() || index < 1 || index > Count() + 1) return false;
    lines_.insert(lines_.begin() + (index - 1), Stored(s));
    return true;
}

void TLineStore::DeleteLine(int index) {
    if (index < 1 || index > Count()) return;
    lines_.erase(lines_.begin() + (index - 1));
}
