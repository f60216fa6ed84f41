// The word wrap after a typed character: a line that passes the right
// margin is broken at its last blank within the margin.

#include <algorithm>

#include "document/document.h"
#include "document/blockfollow.h"
#include "document/columnlimits.h"
#include "document/formatblock.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// 1-based position of the last blank at positions margin down to 1, 0 when
// there is none. Blanks of the line's indentation, and those of its quote
// prefix (its first `from` columns), do not count: breaking there would
// leave a line of nothing but blanks, or nothing but the prefix, behind.
int LastBlankWithin(const TText& w, int margin, std::size_t from) {
    const std::size_t first = w.find_first_not_of(U' ', from);
    if (first == TText::npos) return 0;
    for (int p = std::min<int>(margin, static_cast<int>(w.size())); p > static_cast<int>(first) + 1; --p)
        if (w[static_cast<std::size_t>(p - 1)] == U' ') return p;
    return 0;
}

// Whether the carried word may go in front of the text of line s, after
// `prefix`: s continues the same paragraph, with the same quote prefix (or,
// like the broken line, none) and text after it. A line of another quote, or
// an empty one, which separates paragraphs, keeps its own.
bool ContinuesParagraph(const TText& s, const TText& prefix) {
    return QuotePrefix(s) == prefix && !RTrim(s.substr(prefix.size())).empty();
}

// Ends on line y right of column p move to the next line behind its prefix
// (its first `at` columns), whose own ends there move right by `shift`.
void FollowCarry(TRect& block, int y, int p, int at, int shift) {
    FollowColumns(block, y + 1, at - 1, shift);
    for (TPoint* end : {&block.a, &block.b})
        if (block.a.x != -1 && block.b.x != -1 && end->y == y && end->x > p) *end = {end->x - p + at, y + 1};
}

}  // namespace

std::uint8_t TDocument::WrapStep() {
    if (!EditorOptions.AutoWrap) return 0;
    const int margin = EditorOptions.RightMargin;
    const TText w = Lines.GetLine(CurY);
    const int y = CurY;
    // A quote line breaks into lines of the same quote: each starts with
    // its prefix, which counts towards the margin like any other column.
    const TText prefix = QuotePrefix(w);
    const int n = static_cast<int>(prefix.size());

    if (CurX > margin) {
        // Case A: the cursor passed the margin. The rest after the blank
        // goes onto a new line and the cursor stays behind the typed
        // character.
        const int p = LastBlankWithin(w, margin, prefix.size());
        if (p == 0) return ufView;
        // The prefix takes the place of the left margin's indentation.
        const int left = n > 0 ? n : EditorOptions.LeftMargin;
        TText first = RTrim(w.substr(0, static_cast<std::size_t>(p)));
        if (EditorOptions.JustifyOnWrap)
            first = prefix + JustifyLine(first.substr(prefix.size()),
                                         std::min<int>(margin, TLineStore::MaxLineLength) - n);
        const TText indent = n > 0 ? prefix : TText(static_cast<std::size_t>(left), U' ');
        const TText next = indent + w.substr(static_cast<std::size_t>(p));
        const int newX = CurX - p + left;
        if (Lines.Full() || static_cast<int>(next.size()) > TLineStore::MaxLineLength || newX > MaxCursorColumn) {
            RefuseEdit();
            return ufView;
        }
        JournalCursor(TPoint{CurX, y});
        JournalInserted(TPoint{p, y}, TPoint{left, y + 1}, true);
        if (EditorOptions.JustifyOnWrap) {
            JournalLine(w);
            JournalDeleted(TPoint{0, y}, 1, true);
            JournalInserted(TPoint{0, y}, TPoint{TLineStore::MaxLineLength, y}, true);
        }
        FollowSplit(Block, y, p, left, 0);
        Lines.SetLine(y, first);
        Lines.InsertLine(y + 1, next);
        CurY = static_cast<int>(y + 1);
        CurX = static_cast<int>(newX);
        LastUndoKind = tkNone;
        WorkLine = next;
        return ufView | ufLeftEdge;
    }

    if (static_cast<int>(w.size()) <= margin) return 0;
    // Case B: the line grew past the margin. Its last word goes to the
    // front of the next line of the paragraph (behind its prefix), or onto
    // a line of its own with the prefix before a line of another quote or
    // an empty line. Nothing but blanks after the break: nothing to carry.
    const int p = LastBlankWithin(w, margin, prefix.size());
    if (p == 0) return ufView;
    const TText after = w.substr(static_cast<std::size_t>(p));
    const TText carried = RTrim(after);
    if (carried.empty()) return ufView;

    const bool last = y >= Lines.Count();
    const bool ownLine = last || !ContinuesParagraph(Lines.GetLine(y + 1), prefix);
    const TText next = prefix + carried + U" " + (ownLine ? TText() : Lines.GetLine(y + 1).substr(prefix.size()));
    if ((ownLine && Lines.Full()) || static_cast<int>(next.size()) > TLineStore::MaxLineLength) {
        RefuseEdit();
        return ufView;
    }
    JournalCursor(TPoint{CurX, y});
    RecordDeletion(y, p, after, true);
    // The prefix of a line of its own is part of the inserted text, so the
    // undo takes it back with the line.
    if (ownLine) JournalInserted(TPoint{static_cast<int>(w.size()), y}, TPoint{0, y + 1}, true);
    const int at = ownLine ? 0 : n;
    RecordInsertion(TPoint{at, y + 1}, n - at + static_cast<int>(carried.size()) + 1, true);

    if (ownLine)
        FollowSplit(Block, y, p, n, 0);
    else
        FollowCarry(Block, y, p, n, static_cast<int>(carried.size()) + 1);
    Lines.SetLine(y, w.substr(0, static_cast<std::size_t>(p)));
    if (ownLine)
        Lines.InsertLine(y + 1, next);
    else
        Lines.SetLine(y + 1, next);
    if (CurX > p) {
        CurX = static_cast<int>(CurX - p + n);
        CurY = static_cast<int>(y + 1);
    }
    LastUndoKind = tkNone;
    WorkLine = Lines.GetLine(CurY);
    return ufView;
}
