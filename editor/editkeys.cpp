// The keys of the editing and drawing operations: which operation of the
// document a key invokes.

#include "document/documentstate.h"
#include "document/linedraw.h"
#include "editor/editorview.h"

namespace {

// Returns true with the direction set for the four arrow keys. For any other key it returns false
// and leaves direction untouched, so callers may read it only after a true result.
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
    // ArrowDirection serves purely as a test here; the direction it fills in is dropped, and
    // DrawStroke works it out again from the key.
    return (Doc.EditMode == emSingleLine || Doc.EditMode == emDoubleLine) && (key.controlKeyState & kbShift) != 0 &&
           ArrowDirection(key.keyCode, direction);
}

std::uint8_t TMessageEditor::DrawStroke(TKeyCode key) {
    TDrawDirection direction;
    // A key that is no arrow gives 0 without reaching the document.
    return ArrowDirection(key, direction) ? Doc.LineDrawStep(direction) : 0;
}

void TMessageEditor::ToggleOverwrite() {
    Overwrite = !Overwrite;
    if (Overwrite)
        BlockCursor();
    else
        NormalCursor();
}

std::uint8_t TMessageEditor::EditKey(TKeyCode key) {
    switch (key) {
    // Ins changes no text, so the flag is given here, while the other keys return what the
    // document's operation reports.
    case kbIns: ToggleOverwrite(); return ufView;
    case kbDel: return Doc.DeleteChar();
    case kbBack: return Doc.Backspace();
    case kbCtrlBack: return Doc.DeleteWordLeft();
    case kbEnter: return Doc.SplitLine();
    case kbTab: return Doc.InsertTab();
    case kbCtrlY: return Doc.DeleteLine();
    case kbCtrlU: return Doc.RestoreLine();
    default: return 0;
    }
}
