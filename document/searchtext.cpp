// Search and replace on the text: the hit as cursor and block, and the
// replacement with its undo records. The dialogs and the prompt are the
// view's (editor/searchcommands.cpp).

#include "document/document.h"
#include "document/documentstate.h"
#include "document/search.h"
#include "state/undojournal.h"
#include "text/linestore.h"

// Moves the cursor behind a hit found from `from` and marks the hit as the
// block.
bool TDocument::FindNextFrom(const TText& pattern, std::uint16_t flags, TPoint from) {
    const std::optional<TPoint> hit = FindOccurrence(Lines, pattern, flags, from);
    if (!hit) return false;
    const int n = static_cast<int>(pattern.size());
    CurX = static_cast<int>(hit->x + n);
    CurY = static_cast<int>(hit->y);
    Block = TRect(hit->x, hit->y, hit->x + n, hit->y);
    return true;
}

bool TDocument::FindNext(const TText& pattern, std::uint16_t flags) {
    return FindNextFrom(pattern, flags, {CurX, CurY});
}

// A result longer than a line can hold is refused rather than cut, so no
// text is lost.
bool TDocument::ReplaceHit(int n, const TText& replacement) {
    if (!ReplaceInLine(CurX - n, n, replacement)) return false;
    Block.b.x = CurX;
    return true;
}

bool TDocument::ReplaceInLine(int c, int n, const TText& replacement) {
    const TText line = Lines.GetLine(CurY);
    const TText replaced = line.substr(0, static_cast<std::size_t>(c)) + replacement +
                                 line.substr(static_cast<std::size_t>(c + n));
    if (replaced.size() > static_cast<std::size_t>(TLineStore::MaxLineLength)) return false;

    const int newLength = static_cast<int>(replacement.size());
    RecordDeletion(CurY, c, line.substr(static_cast<std::size_t>(c), static_cast<std::size_t>(n)), false);
    if (newLength > 0) RecordInsertion({c, CurY}, newLength, true);
    // The replacement is a step of its own: later typing must not merge
    // into its records.
    LastUndoKind = tkNone;

    Lines.SetLine(CurY, replaced);
    WorkLine = replaced;
    CurX = static_cast<int>(c + newLength);
    Modified = true;
    return true;
}
