/*
 * Finds the lines of the paragraph around a given line, and keeps a cursor position across a
 * reflow by counting the characters before it that are not gaps. The caller uses AnchorOf before
 * the lines change and PlaceOf afterwards, with the same prefix width. Nothing here changes the
 * store.
 */
#include "document/paragraphat.h"

#include <algorithm>

#include "document/formatblock.h"
#include "document/highlight.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// The characters the formatter takes as word gaps (document/formatblock.h).
bool IsGap(char32_t c) { return c == U' ' || c == 26; }

// A line that is never part of a paragraph, whatever its prefix.
bool IsClosingOrKludge(const TText& line, int y, int count) {
    switch (LineClassEntry(line, y, count)) {
    case KludgeEntry:
    case TaglineEntry:
    case TearlineEntry:
    case OriginEntry: return true;
    default: return false;
    }
}

bool InParagraph(const TLineStore& lines, int y, const TText& prefix) {
    // The prefix comparison comes first so that substr starts within the line. A line with only
    // blanks behind its prefix ends the paragraph.
    const TText& line = lines.LineRef(y);
    return QuotePrefix(line) == prefix && !RTrim(line.substr(prefix.size())).empty() &&
           !IsClosingOrKludge(line, y, lines.Count());
}

}  // namespace

TParagraphLines ParagraphAt(const TLineStore& lines, int y) {
    if (y < 1 || y > lines.Count()) return {};
    const TText prefix = QuotePrefix(lines.LineRef(y));
    if (!InParagraph(lines, y, prefix)) return {};
    TParagraphLines paragraph{y, y};
    while (paragraph.First > 1 && InParagraph(lines, paragraph.First - 1, prefix)) --paragraph.First;
    while (paragraph.Last < lines.Count() && InParagraph(lines, paragraph.Last + 1, prefix)) ++paragraph.Last;
    return paragraph;
}

// Needs first <= at.y. In "> ab cd" with prefix 2 and the cursor on c (column 5), Before is 2 and
// OnCharacter true; if the reflow moves "cd" to a second line, PlaceOf returns column 2 of that
// line.
TTextAnchor AnchorOf(const TLineStore& lines, int first, int prefix, TPoint at) {
    TTextAnchor anchor;
    for (int y = first; y <= at.y; ++y) {
        const TText& line = lines.LineRef(y);
        const std::size_t end = y == at.y ? std::min<std::size_t>(std::max(at.x, 0), line.size()) : line.size();
        for (std::size_t x = static_cast<std::size_t>(prefix); x < end; ++x)
            if (!IsGap(line[x])) ++anchor.Before;
    }
    const TText& line = lines.LineRef(at.y);
    anchor.OnCharacter =
        at.x >= prefix && at.x < static_cast<int>(line.size()) && !IsGap(line[static_cast<std::size_t>(at.x)]);
    return anchor;
}

TPoint PlaceOf(const TLineStore& lines, int first, int last, int prefix, TTextAnchor anchor) {
    TPoint behind{prefix, first};
    int seen = 0;
    for (int y = first; y <= last; ++y) {
        const TText& line = lines.LineRef(y);
        for (std::size_t x = static_cast<std::size_t>(prefix); x < line.size(); ++x) {
            if (IsGap(line[x])) continue;
            const TPoint here{static_cast<int>(x), y};
            // An anchor on a gap belongs behind the character before it, which the test further
            // down handles; with Before 0 there is no such character, so the first one is taken.
            if (seen == anchor.Before && (anchor.OnCharacter || seen == 0)) return here;
            ++seen;
            behind = {here.x + 1, y};
            if (seen == anchor.Before && !anchor.OnCharacter) return behind;
        }
    }
    // Reached when the lines hold too few characters for the anchor: the place behind the last
    // one, or the first line's prefix column when there are none.
    return behind;
}
