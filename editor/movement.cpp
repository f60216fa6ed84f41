// Cursor movement: the movement keys, word movement, Shift-marking, go to
// line and the scroll bars. The window follows the cursor in the update
// step (KeepCursorInView).

#include <algorithm>

#include "document/linedraw.h"
#include "document/columnlimits.h"
#include "editor/editorview.h"
#include "ui/scrollbar.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {


// HandleKey relies on this list twice: to decide whether Shift marks, and to keep a movement key
// that did nothing away from EditKey. A new movement key must be added here as well as to the
// switch in MovementKey.
bool IsMovementKey(TKeyCode key) {
    switch (key) {
    case kbHome: case kbEnd: case kbLeft: case kbRight: case kbUp: case kbDown:
    case kbPgUp: case kbPgDn: case kbCtrlPgUp: case kbCtrlPgDn: case kbCtrlLeft: case kbCtrlRight:
    case kbCtrlHome: case kbCtrlEnd:
        return true;
    default:
        return false;
    }
}

// Trailing blanks do not count, so End stops right after the last visible character.
int TrimmedLength(int line) { return static_cast<int>(RTrim(Lines.GetLine(line)).size()); }

}  // namespace

std::uint8_t TMessageEditor::MovementKey(TKeyCode key) {
    const int height = size.y;
    if (key == kbCtrlLeft) {
        Doc.WordLeft();
        return ufUpdate;
    }
    if (key == kbCtrlRight) {
        Doc.WordRight();
        return ufUpdate;
    }
    // Returns before the typing group is closed, so a Right that cannot move leaves it open.
    if (key == kbRight && Doc.CurX >= RightmostColumn) return 0;
    if (!IsMovementKey(key)) return 0;
    Doc.EndTypingGroup();
    switch (key) {
    case kbHome:
        Doc.CurX = 0;
        return ufUpdate;
    case kbEnd:
        Doc.CurX = static_cast<int>(TrimmedLength(Doc.CurY));
        return ufUpdate;
    case kbLeft: Doc.StepCursor(TDrawDirection::Left); return ufUpdate;
    case kbRight: Doc.StepCursor(TDrawDirection::Right); return ufUpdate;
    case kbUp: Doc.StepCursor(TDrawDirection::Up); return ufUpdate;
    case kbDown: Doc.StepCursor(TDrawDirection::Down); return ufUpdate;
    case kbPgUp:
        Doc.CurY = static_cast<int>(Doc.CurY - height);
        DeltaY = static_cast<int>(std::max(0, DeltaY - height));
        if (Doc.CurY < 2) {
            Doc.CurY = 1;
            DeltaY = 0;
        }
        return ufView;
    case kbPgDn:
        Doc.CurY = static_cast<int>(Doc.CurY + height);
        DeltaY = static_cast<int>(DeltaY + height);
        if (Doc.CurY > Lines.Count()) {
            Doc.CurY = static_cast<int>(Lines.Count());
            DeltaY = static_cast<int>(std::max(0, Doc.CurY - 1));
        }
        return ufView;
    // Ctrl-Home and Ctrl-End as well: where Linux programs put the text's ends.
    case kbCtrlPgUp:
    case kbCtrlHome:
        Doc.CurY = 1;
        Doc.CurX = 0;
        return ufView;
    case kbCtrlPgDn:
    case kbCtrlEnd:
        Doc.CurY = static_cast<int>(Lines.Count());
        DeltaX = 0;
        // Unlike PgDn, this fills the window: 100 lines and 20 rows give DeltaY 80, with the last
        // line in the bottom row.
        DeltaY = static_cast<int>(std::max(0, Doc.CurY - height));
        Doc.CurX = static_cast<int>(TrimmedLength(Doc.CurY));
        return ufView;
    default:
        return 0;
    }
}

std::uint8_t TMessageEditor::HandleKey(const TKeyDownEvent& key) {
    const TKeyCode code = key.keyCode;
    // In the drawing modes Shift+arrow draws box lines; in text mode
    // Shift+movement marks.
    if (IsLineDrawStroke(key)) return DrawStroke(code);
    const bool marking = (key.controlKeyState & kbShift) != 0 && Doc.EditMode == emText && IsMovementKey(code);
    // Taken before the move, since a new block starts where the cursor was.
    TPoint anchor{Doc.CurX, Doc.CurY};
    bool onStart = false;
    if (marking) {
        Doc.BlockShown = true;
        const TPoint cursor{Doc.CurX, Doc.CurY};
        // A cursor on either end of the marked block extends it. On the start, Block.a follows the
        // cursor and Block.b stays; on the end it is the reverse. Anywhere else a new block
        // replaces the old one.
        if (Doc.BlockMarked() && (cursor == Doc.Block.a || cursor == Doc.Block.b)) {
            anchor = Doc.Block.a;
            onStart = cursor == Doc.Block.a;
        }
    }
    std::uint8_t flags = MovementKey(code);
    if (flags != 0 && marking) {
        Doc.Block.a = anchor;
        (onStart ? Doc.Block.a : Doc.Block.b) = TPoint{Doc.CurX, Doc.CurY};
        flags = ufView;
    }
    // A movement key that returned 0, such as Right at the last column, must not be taken for an
    // editing key.
    if (flags == 0 && !IsMovementKey(code)) flags = EditKey(code);
    return flags;
}

void TMessageEditor::ScrollBarChanged(TEvent& event) {
    TScrollBar* bar = static_cast<TScrollBar*>(event.message.infoPtr);
    // The pointer is only compared until it proves to be one of this editor's own bars.
    if (bar == nullptr || (bar != HScrollBar && bar != VScrollBar)) return;
    if (bar == HScrollBar && bar->value != Doc.CurX) {
        Doc.CurX = static_cast<int>(bar->value);
        Update(ufView);
    } else if (bar == VScrollBar && bar->value + 1 != Doc.CurY) {
        Doc.CurY = static_cast<int>(bar->value + 1);
        Update(ufView);
    }
    ClearEvent(event);
}
