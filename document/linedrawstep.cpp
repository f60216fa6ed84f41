// The drawing stroke of the line drawing modes: a box character at the
// cursor, then the cursor steps on.

#include "document/document.h"
#include "document/linedraw.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

std::uint8_t TDocument::LineDrawStep(TDrawDirection direction) {
    const bool vertical = direction == TDrawDirection::Up || direction == TDrawDirection::Down;
    const std::uint8_t flags = vertical ? ufView : ufLine;
    if (direction == TDrawDirection::Up && CurY <= 1) return flags;
    // A stroke that cannot be drawn and moved whole is refused: the cell
    // would pass the longest line, or Down would need a line the store
    // has no room for.
    const bool needsLine = direction == TDrawDirection::Down && CurY >= Lines.Count();
    if (CurX >= TLineStore::MaxLineLength || (needsLine && Lines.Full())) {
        RefuseEdit();
        return flags;
    }

    std::string w = PadRight(Lines.GetLine(CurY), CurX);
    Lines.SetLine(CurY, w);
    BlockShown = true;
    const char c = BoxChar(EditMode == emDoubleLine ? 2 : 1, direction, Neighbours(Lines, CurX, CurY));
    const auto x = static_cast<std::size_t>(CurX);
    RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkOverwriteChar, x < w.size() ? w[x] : ' ');
    if (x == w.size())
        w += c;
    else
        w[x] = c;
    Lines.SetLine(CurY, w);
    WorkLine = w;
    Modified = true;
    // The move closes the stroke's typing group, as a movement key does.
    EndTypingGroup();
    StepCursor(direction);
    WorkLine = Lines.GetLine(CurY);
    return flags;
}
