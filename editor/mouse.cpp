// Placing the cursor and marking the block with the mouse. A press on an
// end of the block drags that end; a press elsewhere starts a new block
// once the mouse moves. Held outside the view, the view scrolls a step on
// every auto-repeat. The wheel scrolls the text.

#include <algorithm>
#include <utility>

#include "document/columnlimits.h"
#include "editor/editorview.h"
#include "text/linestore.h"

namespace {
constexpr int RightmostMouseColumn = MaxCursorColumn;
}

void TMessageEditor::MouseMarking(TEvent& event) {
    Doc.BlockShown = true;
    TPoint p = MakeLocal(event.mouse.where);
    if (p.y + DeltaY >= Lines.Count()) p.y = Lines.Count() - DeltaY - 1;
    const TPoint pressed{DeltaX + p.x, DeltaY + p.y + 1};
    bool dragging = false;
    TPoint anchor = pressed;
    if (pressed == Doc.Block.a) {
        std::swap(Doc.Block.a, Doc.Block.b);
        dragging = true;
    } else if (pressed == Doc.Block.b) {
        dragging = true;
    }
    do {
        p = MakeLocal(event.mouse.where);
        if (event.what == evMouseAuto) {
            if (p.y < 0 && DeltaY > 0) --DeltaY;
            if (p.y >= size.y && DeltaY + size.y < Lines.Count()) ++DeltaY;
            if (p.x < 0 && DeltaX > 0) --DeltaX;
            if (p.x >= size.x && DeltaX + p.x < RightmostMouseColumn) ++DeltaX;
        }
        p.x = std::max(p.x, 0);
        p.y = std::max(p.y, 0);
        Doc.CurX = static_cast<int>(std::min(DeltaX + p.x, RightmostMouseColumn));
        Doc.CurY = static_cast<int>(DeltaY + p.y + 1);
        if (!dragging && TPoint{Doc.CurX, Doc.CurY} != anchor) {
            dragging = true;
            Doc.Block.a = anchor;
        }
        Doc.CurY = static_cast<int>(std::min<int>(Doc.CurY, Lines.Count()));
        if (dragging) Doc.Block.b = TPoint{Doc.CurX, std::max<int>(Doc.CurY, 1)};
        Update(ufView);
        if (Doc.Block.a.x == -1) dragging = false;
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    ClearEvent(event);
}

void TMessageEditor::WheelScroll(std::uint8_t direction) {
    // The last line may come up to the bottom row, no further (PgDn may
    // have scrolled past that; the wheel then only goes back up).
    const int lowest = std::max<int>(Lines.Count() - size.y, 0);
    const int top = WheelTop(DeltaY, lowest, direction);
    if (top == DeltaY) return;
    DeltaY = static_cast<int>(top);
    const int line = std::clamp<int>(Doc.CurY, top + 1, std::max(std::min(top + size.y, Lines.Count()), top + 1));
    if (line != Doc.CurY) {
        Doc.EndTypingGroup();
        Doc.CurY = static_cast<int>(line);
    }
    Update(ufUpdate | ufScroll);
}
