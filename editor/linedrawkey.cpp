// The drawing stroke of the line drawing modes: Shift with an arrow key
// draws a box character at the cursor, then the cursor moves on.

#include "document/editorview.h"
#include "editor/linedraw.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

bool ArrowDirection(TKeyCode key, TDrawDirection& direction) {
    switch (key) {
    case kbUp: direction = TDrawDirection::Up; return true;
    case kbRight: direction = TDrawDirection::Right; return true;
    case kbDown: direction = TDrawDirection::Down; return true;
    case kbLeft: direction = TDrawDirection::Left; return true;
    default: return false;
    }
}

}  // namespace

bool TMessageEditor::IsLineDrawStroke(const TKeyDownEvent& key) const {
    TDrawDirection direction;
    return (EditMode == emSingleLine || EditMode == emDoubleLine) && (key.controlKeyState & kbShift) != 0 &&
           ArrowDirection(key.keyCode, direction);
}

std::uint8_t TMessageEditor::LineDrawStep(TKeyCode key) {
    TDrawDirection direction = TDrawDirection::Up;
    if (!ArrowDirection(key, direction)) return 0;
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
    MovementKey(key);
    WorkLine = Lines.GetLine(CurY);
    return flags;
}
