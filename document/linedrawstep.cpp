// The drawing stroke of the line drawing modes: a box character at the
// cursor, then the cursor steps on.

#include "document/charspan.h"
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

    TText w = PadRight(Lines.GetLine(CurY), CurX + 1);
    Lines.SetLine(CurY, w);
    BlockShown = true;
    const TText box(1, BoxChar(EditMode == emDoubleLine ? 2 : 1, direction, Neighbours(Lines, CurX, CurY)));
    // A box character over a wide one leaves a blank in its tail column.
    int end = 0;
    const TText put = Overwritten(w, CurX, box, &end);
    const auto x = static_cast<std::size_t>(CurX);
    RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkOverwriteChar, w.substr(x, static_cast<std::size_t>(end) - x));
    w.replace(x, static_cast<std::size_t>(end) - x, put);
    Lines.SetLine(CurY, w);
    WorkLine = w;
    Modified = true;
    // The move closes the stroke's typing group, as a movement key does.
    EndTypingGroup();
    StepCursor(direction);
    WorkLine = Lines.GetLine(CurY);
    return flags;
}
