/*
 * Keeps column positions on character boundaries, so that a wide character and its tail stay
 * together.
 */
#include "document/charspan.h"

#include "text/unicode.h"

int CharEnd(const TText& s, int x) { return x + CharColumnsAt(s, x); }

TText CharElements(char32_t c) {
    TText t(1, c);
    if (ElementWidth(c) == 2) t += WideTail;
    return t;
}

TText Overwritten(const TText& s, int x, const TText& put, int* end) {
    int e = x + static_cast<int>(put.size());
    // One element put over a wide character at 4 ends at 5, inside it, so e becomes 6 and one
    // blank follows.
    if (!IsCharStart(s, e)) ++e;
    *end = e;
    return put + TText(static_cast<std::size_t>(e - x) - put.size(), U' ');
}

bool WidenToCharacters(const TText& s, int& from, int& to) {
    const int f = CharStartAt(s, from);
    const int t = IsCharStart(s, to) ? to : to + 1;
    const bool moved = f != from || t != to;
    from = f;
    to = t;
    return moved;
}
