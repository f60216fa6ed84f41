#include "document/search.h"

#include "text/linestore.h"
#include "text/strutil.h"


namespace {

// A hit of length n at 0-based column start may stand alone as a word.
bool IsWholeWord(const std::string& s, std::size_t start, std::size_t n) {
    if (start > 0 && IsWordChar(s[start - 1])) return false;
    const std::size_t end = start + n;
    return end >= s.size() || !IsWordChar(s[end]);
}

// The first occurrence starting at or after column minStart, or the last one
// ending at or before endLimit (exclusive end), that passes the whole-word
// test when it is asked for. Overlapping occurrences all count. -1: none.
int FirstMatch(const std::string& s, const std::string& key, int minStart, bool wholeWords) {
    for (int p = PosAfter(key, s, minStart); p != 0; p = PosAfter(key, s, p)) {
        if (!wholeWords || IsWholeWord(s, static_cast<std::size_t>(p - 1), key.size())) return p - 1;
    }
    return -1;
}

int LastMatch(const std::string& s, const std::string& key, int endLimit, bool wholeWords) {
    const int n = static_cast<int>(key.size());
    int found = -1;
    for (int p = PosAfter(key, s, 0); p != 0 && p - 1 + n <= endLimit; p = PosAfter(key, s, p)) {
        if (!wholeWords || IsWholeWord(s, static_cast<std::size_t>(p - 1), key.size())) found = p - 1;
    }
    return found;
}

}  // namespace

std::optional<TPoint> FindOccurrence(const TLineStore& lines, const std::string& pattern,
                                     std::uint16_t flags, TPoint from) {
    if (pattern.empty()) return std::nullopt;
    const bool caseSensitive = (flags & srCaseSensitive) != 0;
    const bool wholeWords = (flags & srWholeWords) != 0;
    const bool forward = (flags & srForward) != 0;
    const bool fromCursor = (flags & srFromCursor) != 0;
    const std::string key = caseSensitive ? pattern : UpperCase(pattern);

    const int count = lines.Count();
    const int step = forward ? 1 : -1;
    const int first = fromCursor ? from.y : (forward ? 1 : count);
    for (int line = first; line >= 1 && line <= count; line += step) {
        const std::string s = caseSensitive ? lines.GetLine(line) : UpperCase(lines.GetLine(line));
        const bool cursorLine = fromCursor && line == first;
        const int column = forward
            ? FirstMatch(s, key, cursorLine ? from.x : 0, wholeWords)
            : LastMatch(s, key, cursorLine ? from.x - 1 : static_cast<int>(s.size()), wholeWords);
        if (column >= 0) return TPoint{column, line};
    }
    return std::nullopt;
}

