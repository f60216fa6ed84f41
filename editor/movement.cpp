// Cursor movement: the movement keys, word movement, Shift-marking, go to
// line and the scroll bars. The window follows the cursor in the update
// step (KeepCursorInView).

#include <algorithm>

#include "document/editorview.h"
#include "ui/scrollbar.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

constexpr int RightmostColumn = 254;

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

// Character at 0-based column x of s; a blank beyond its end.
char At(const std::string& s, int x) {
    return x >= 0 && x < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(x)] : ' ';
}

int TrimmedLength(int line) { return static_cast<int>(RTrim(Lines.GetLine(line)).size()); }

}  // namespace

void TMessageEditor::EndTypingGroup() {
    if (LastUndoKind != 0) RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkNone);
}

std::uint8_t TMessageEditor::MovementKey(TKeyCode key) {
    const int height = size.y;
    if (key == kbCtrlLeft) {
        WordLeft();
        return ufUpdate;
    }
    if (key == kbCtrlRight) {
        WordRight();
        return ufUpdate;
    }
    if (key == kbRight && CurX >= RightmostColumn) return 0;
    if (!IsMovementKey(key)) return 0;
    EndTypingGroup();
    switch (key) {
    case kbHome:
        CurX = 0;
        return ufUpdate;
    case kbEnd:
        CurX = static_cast<std::int16_t>(TrimmedLength(CurY));
        return ufUpdate;
    case kbLeft:
        // Never below 0, so a Shift-marked end stays a real position.
        if (CurX > 0) --CurX;
        return ufUpdate;
    case kbRight:
        ++CurX;
        return ufUpdate;
    case kbUp:
        if (CurY > 1) --CurY;
        return ufUpdate;
    case kbDown:
        if (EditMode == emText) {
            if (CurY < Lines.Count()) ++CurY;
        } else if (CurY < Lines.Count() || Lines.SetLine(CurY + 1, std::string())) {
            ++CurY;
        } else {
            RefuseEdit();
        }
        return ufUpdate;
    case kbPgUp:
        CurY = static_cast<std::int16_t>(CurY - height);
        DeltaY = static_cast<std::int16_t>(std::max(0, DeltaY - height));
        if (CurY < 2) {
            CurY = 1;
            DeltaY = 0;
        }
        return ufView;
    case kbPgDn:
        CurY = static_cast<std::int16_t>(CurY + height);
        DeltaY = static_cast<std::int16_t>(DeltaY + height);
        if (CurY > Lines.Count()) {
            CurY = static_cast<std::int16_t>(Lines.Count());
            DeltaY = static_cast<std::int16_t>(std::max(0, CurY - 1));
        }
        return ufView;
    // Ctrl-Home and Ctrl-End as well: where Linux programs put the text's ends.
    case kbCtrlPgUp:
    case kbCtrlHome:
        CurY = 1;
        CurX = 0;
        return ufView;
    case kbCtrlPgDn:
    case kbCtrlEnd:
        CurY = static_cast<std::int16_t>(Lines.Count());
        DeltaX = 0;
        DeltaY = static_cast<std::int16_t>(std::max(0, CurY - height));
        CurX = static_cast<std::int16_t>(TrimmedLength(CurY));
        return ufView;
    default:
        return 0;
    }
}

// Word left: to the first character of the word before the cursor; from
// the start of a line (or from column 1) to the end of the previous line,
// dropping the trailing blanks of the line left.
void TMessageEditor::WordLeft() {
    if (CurX != 0) --CurX;
    const std::string w = RTrim(Lines.GetLine(CurY));
    while (!IsWordChar(At(w, CurX)) && CurX > 0) --CurX;
    if (CurX == 0 && CurY != 1) {
        if (CurY <= Lines.Count()) Lines.SetLine(CurY, w);
        --CurY;
        CurX = static_cast<std::int16_t>(TrimmedLength(CurY));
        return;
    }
    while (CurX > 0 && IsWordChar(At(w, CurX - 1))) --CurX;
}

// Word right: to the first character of the next word, or to the end of
// the line when that word starts on the line's last character; from the
// end of a line to the start of the next one, dropping trailing blanks.
bool TMessageEditor::WordRight() {
    std::string w = PadRight(Lines.GetLine(CurY), CurX);
    if (CurX >= RightmostColumn) return false;
    if (static_cast<int>(w.size()) == CurX && CurY >= Lines.Count()) return false;
    EndTypingGroup();
    int pos = CurX + 1;  // 1-based: the character that was under the cursor
    w = RTrim(w);
    const int length = static_cast<int>(w.size());
    if (length <= pos && CurY < Lines.Count()) {
        Lines.SetLine(CurY, w);
        ++CurY;
        CurX = 0;
        return true;
    }
    while (IsWordChar(At(w, pos - 1)) && pos != length) ++pos;
    while (!IsWordChar(At(w, pos - 1)) && pos < length) ++pos;
    if (pos != length) --pos;
    CurX = static_cast<std::int16_t>(pos);
    return true;
}

std::uint8_t TMessageEditor::HandleKey(const TKeyDownEvent& key) {
    const TKeyCode code = key.keyCode;
    // In the drawing modes Shift+arrow draws box lines; in text mode
    // Shift+movement marks.
    if (IsLineDrawStroke(key)) return LineDrawStep(code);
    const bool marking = (key.controlKeyState & kbShift) != 0 && EditMode == emText && IsMovementKey(code);
    TPoint anchor{CurX, CurY};
    bool onStart = false;
    if (marking) {
        BlockShown = true;
        const TPoint cursor{CurX, CurY};
        if (BlockMarked() && (cursor == Block.a || cursor == Block.b)) {
            anchor = Block.a;
            onStart = cursor == Block.a;
        }
    }
    std::uint8_t flags = MovementKey(code);
    if (flags != 0 && marking) {
        Block.a = anchor;
        (onStart ? Block.a : Block.b) = TPoint{CurX, CurY};
        flags = ufView;
    }
    if (flags == 0 && !IsMovementKey(code)) flags = EditKey(code);
    return flags;
}

void TMessageEditor::GotoLine(unsigned line) {
    const unsigned count = static_cast<unsigned>(std::max(Lines.Count(), 0));
    if (line > count) line = count;
    if (line < 1) return;
    CurY = static_cast<std::int16_t>(line);
    CurX = 0;
    WorkLine = Lines.GetLine(CurY);
    Update(ufView | ufCenter);
}

void TMessageEditor::ScrollBarChanged(TEvent& event) {
    TScrollBar* bar = static_cast<TScrollBar*>(event.message.infoPtr);
    if (bar == nullptr || (bar != HScrollBar && bar != VScrollBar)) return;
    if (bar == HScrollBar && bar->value != CurX) {
        CurX = static_cast<std::int16_t>(bar->value);
        Update(ufView);
    } else if (bar == VScrollBar && bar->value + 1 != CurY) {
        CurY = static_cast<std::int16_t>(bar->value + 1);
        Update(ufView);
    }
    ClearEvent(event);
}
