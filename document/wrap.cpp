// The word wrap after a typed character: a line that passes the right
// margin is broken at its last blank within the margin.

#include <algorithm>

#include "document/document.h"
#include "document/blockfollow.h"
#include "document/columnlimits.h"
#include "document/formatblock.h"
#include "document/highlight.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// 1-based position of the last blank at positions margin down to 1, 0 when
// there is none. Blanks of the line's indentation do not count: breaking
// there would leave a line of nothing but blanks behind.
int LastBlankWithin(const TText& w, int margin) {
    const std::size_t first = w.find_first_not_of(U' ');
    if (first == TText::npos) return 0;
    for (int p = std::min<int>(margin, static_cast<int>(w.size())); p > static_cast<int>(first) + 1; --p)
        if (w[static_cast<std::size_t>(p - 1)] == U' ') return p;
    return 0;
}

// A line the carried word must not be put in front of: a quote, or an
// empty (all-blank) line, which separates paragraphs.
bool KeepsItsOwnLine(const TText& s) {
    return IsQuoteLine(s) || RTrim(s).empty();
}

// Ends on line y right of column p move to the front of the next line,
// whose own ends move right by `shift`.
void FollowCarry(TRect& block, int y, int p, int shift) {
    FollowColumns(block, y + 1, -1, shift);
    for (TPoint* end : {&block.a, &block.b})
        if (block.a.x != -1 && block.b.x != -1 && end->y == y && end->x > p) *end = {end->x - p, y + 1};
}

}  // namespace

std::uint8_t TDocument::WrapStep() {
    if (!EditorOptions.AutoWrap) return 0;
    const int margin = EditorOptions.RightMargin;
    const TText w = Lines.GetLine(CurY);
    const int y = CurY;

    if (CurX > margin) {
        // Case A: the cursor passed the margin. The rest after the blank
        // goes onto a new line and the cursor stays behind the typed
        // character.
        const int p = LastBlankWithin(w, margin);
        if (p == 0) return ufView;
        const int left = EditorOptions.LeftMargin;
        TText first = RTrim(w.substr(0, static_cast<std::size_t>(p)));
        if (EditorOptions.JustifyOnWrap) first = JustifyLine(first, std::min<int>(margin, TLineStore::MaxLineLength));
        const TText next = TText(static_cast<std::size_t>(left), U' ') + w.substr(static_cast<std::size_t>(p));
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
    // front of the next line, or onto a line of its own before a quote or
    // an empty line. Nothing but blanks after the break: nothing to carry.
    const int p = LastBlankWithin(w, margin);
    if (p == 0) return ufView;
    const TText after = w.substr(static_cast<std::size_t>(p));
    const TText carried = RTrim(after);
    if (carried.empty()) return ufView;

    const bool last = y >= Lines.Count();
    const bool ownLine = last || KeepsItsOwnLine(Lines.GetLine(y + 1));
    const TText next = carried + U" " + (ownLine ? TText() : Lines.GetLine(y + 1));
    if ((ownLine && Lines.Full()) || static_cast<int>(next.size()) > TLineStore::MaxLineLength) {
        RefuseEdit();
        return ufView;
    }
    JournalCursor(TPoint{CurX, y});
    RecordDeletion(y, p, after, true);
    if (ownLine) JournalInserted(TPoint{static_cast<int>(w.size()), y}, TPoint{0, y + 1}, true);
    RecordInsertion(TPoint{0, y + 1}, static_cast<int>(carried.size()) + 1, true);

    if (ownLine)
        FollowSplit(Block, y, p, 0, 0);
    else
        FollowCarry(Block, y, p, static_cast<int>(carried.size()) + 1);
    Lines.SetLine(y, w.substr(0, static_cast<std::size_t>(p)));
    if (ownLine)
        Lines.InsertLine(y + 1, next);
    else
        Lines.SetLine(y + 1, next);
    if (CurX > p) {
        CurX = static_cast<int>(CurX - p);
        CurY = static_cast<int>(y + 1);
    }
    LastUndoKind = tkNone;
    WorkLine = Lines.GetLine(CurY);
    return ufView;
}
