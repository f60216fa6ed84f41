// Cursor movement on the text: a step in a direction, word movement and
// going to a line. The keys that scroll by pages are the view's
// (editor/movement.cpp).

#include <algorithm>

#include "document/charspan.h"
#include "document/columnlimits.h"
#include "document/document.h"
#include "document/documentstate.h"
#include "document/linedraw.h"
#include "document/textrules.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

int TrimmedLength(int line) { return static_cast<int>(RTrim(Lines.GetLine(line)).size()); }

const TText& CursorLine(int y) {
    static const TText none;
    return y >= 1 && y <= Lines.Count() ? Lines.LineRef(y) : none;
}

}  // namespace

void TDocument::StepCursor(TDrawDirection direction) {
    switch (direction) {
    case TDrawDirection::Left:
        // Never below 0, so a Shift-marked end stays a real position.
        if (CurX > 0) CurX = static_cast<int>(CharStartAt(CursorLine(CurY), CurX - 1));
        break;
    case TDrawDirection::Right: {
        const int next = CharEnd(CursorLine(CurY), CurX);
        if (next <= RightmostColumn) CurX = static_cast<int>(next);
        break;
    }
    case TDrawDirection::Up:
        if (CurY > 1) --CurY;
        break;
    case TDrawDirection::Down:
        if (EditMode == emText) {
            if (CurY < Lines.Count()) ++CurY;
        } else if (CurY < Lines.Count() || Lines.SetLine(CurY + 1, TText())) {
            ++CurY;
        } else {
            RefuseEdit();
        }
        break;
    }
    // A column that falls on a wide character's tail of the new line goes
    // back to the character's start.
    CurX = static_cast<int>(CharStartAt(CursorLine(CurY), CurX));
}

// Word left: to the first character of the word before the cursor; from
// the start of a line (or from column 1) to the end of the previous line,
// dropping the trailing blanks of the line left.
void TDocument::WordLeft() {
    if (CurX != 0) --CurX;
    const TText w = RTrim(Lines.GetLine(CurY));
    while (!IsWordCharAt(w, CurX) && CurX > 0) --CurX;
    if (CurX == 0 && CurY != 1) {
        if (CurY <= Lines.Count()) Lines.SetLine(CurY, w);
        --CurY;
        CurX = static_cast<int>(TrimmedLength(CurY));
        return;
    }
    while (CurX > 0 && IsWordCharAt(w, CurX - 1)) --CurX;
    CurX = static_cast<int>(CharStartAt(w, CurX));
}

// Word right: to the first character of the next word, or to the end of
// the line when that word starts on the line's last character; from the
// end of a line to the start of the next one, dropping trailing blanks.
bool TDocument::WordRight() {
    TText w = PadRight(Lines.GetLine(CurY), CurX);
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
    while (IsWordCharAt(w, pos - 1) && pos != length) ++pos;
    while (!IsWordCharAt(w, pos - 1) && pos < length) ++pos;
    if (pos != length) --pos;
    CurX = static_cast<int>(CharStartAt(w, pos));
    return true;
}

std::uint8_t TDocument::GotoLine(unsigned line) {
    const unsigned count = static_cast<unsigned>(std::max(Lines.Count(), 0));
    if (line > count) line = count;
    if (line < 1) return 0;
    CurY = static_cast<int>(line);
    CurX = 0;
    WorkLine = Lines.GetLine(CurY);
    return ufView | ufCenter;
}
