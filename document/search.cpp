#include "document/search.h"

#include <algorithm>

#include "document/textrules.h"
#include "text/linestore.h"


namespace {

// A hit of length n at 0-based column start may stand alone as a word.
bool IsWholeWord(const TText& s, std::size_t start, std::size_t n) {
    if (start > 0 && IsWordCharAt(s, static_cast<int>(start) - 1)) return false;
    return !IsWordCharAt(s, static_cast<int>(start + n));
}

// Calls visit with the start of each occurrence of key in s from column
// `from` on, overlapping ones included, until it returns false.
template <typename Visit>
void ScanHits(const TText& s, const TText& key, std::size_t from, Visit visit) {
    for (std::size_t at = s.find(key, from); at != TText::npos; at = s.find(key, at + 1))
        if (!visit(at)) return;
}

// The first occurrence starting at or after column minStart, or the last one
// ending at or before endLimit (exclusive end), that passes the whole-word
// test when it is asked for. Overlapping occurrences all count. -1: none.
int FirstMatch(const TText& s, const TText& key, int minStart, bool wholeWords) {
    int found = -1;
    ScanHits(s, key, static_cast<std::size_t>(std::max(minStart, 0)), [&](std::size_t at) {
        if (wholeWords && !IsWholeWord(s, at, key.size())) return true;
        found = static_cast<int>(at);
        return false;
    });
    return found;
}

int LastMatch(const TText& s, const TText& key, int endLimit, bool wholeWords) {
    const int n = static_cast<int>(key.size());
    int found = -1;
    ScanHits(s, key, 0, [&](std::size_t at) {
        if (static_cast<int>(at) + n > endLimit) return false;
        if (!wholeWords || IsWholeWord(s, at, key.size())) found = static_cast<int>(at);
        return true;
    });
    return found;
}

}  // namespace

std::optional<TPoint> FindOccurrence(const TLineStore& lines, const TText& pattern, std::uint16_t flags,
                                     TPoint from) {
    if (pattern.empty()) return std::nullopt;
    const bool caseSensitive = (flags & srCaseSensitive) != 0;
    const bool wholeWords = (flags & srWholeWords) != 0;
    const bool forward = (flags & srForward) != 0;
    const bool fromCursor = (flags & srFromCursor) != 0;
    const TText key = caseSensitive ? pattern : SearchFolded(pattern);

    const int count = lines.Count();
    const int step = forward ? 1 : -1;
    const int first = fromCursor ? from.y : (forward ? 1 : count);
    for (int line = first; line >= 1 && line <= count; line += step) {
        const TText& stored = lines.LineRef(line);
        const TText folded = caseSensitive ? TText() : SearchFolded(stored);
        const TText& s = caseSensitive ? stored : folded;
        const bool cursorLine = fromCursor && line == first;
        const int column = forward
            ? FirstMatch(s, key, cursorLine ? from.x : 0, wholeWords)
            : LastMatch(s, key, cursorLine ? from.x - 1 : static_cast<int>(s.size()), wholeWords);
        if (column >= 0) return TPoint{column, line};
    }
    return std::nullopt;
}
