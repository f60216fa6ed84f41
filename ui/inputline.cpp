/*
 * Edits one row of text through a cursor, a selection and a scroll offset, all counted in columns
 * of Data. HandleEvent translates a key, lets EditKey change the text or CurPos, and then calls
 * FinishKey, which brings the selection and FirstPos back in line and redraws. A paste ends in
 * FinishKey too, while mouse handling sets the fields and draws for itself. Screen columns 0 and
 * size.x - 1 are kept for the scroll arrows, so text column FirstPos appears at screen column 1.
 */
#include "ui/inputline.h"

#include <algorithm>

#include "text/unicode.h"
#include "ui/typedchar.h"

namespace {

constexpr std::uint8_t kRightArrow = 0x10;
constexpr std::uint8_t kLeftArrow = 0x11;

std::size_t At(int x) { return static_cast<std::size_t>(x); }

bool ExtendsWithShift(TKeyCode key) {
    switch (key) {
    case kbHome: case kbLeft: case kbRight: case kbEnd: case kbCtrlLeft: case kbCtrlRight:
        return true;
    default:
        return false;
    }
}

}  // namespace

TKeyCode CtrlToArrow(TKeyCode key) {
    // Only the character byte is compared, so the scan code does not matter: any key that carries
    // 0x08 becomes kbBack.
    switch (key & 0xFF) {
    case 0x13: return kbLeft;
    case 0x04: return kbRight;
    case 0x01: return kbHome;
    case 0x06: return kbEnd;
    case 0x07: return kbDel;
    case 0x16: return kbIns;
    case 0x08: return kbBack;
    case 0x05: return kbUp;
    case 0x18: return kbDown;
    case 0x12: return kbPgUp;
    case 0x03: return kbPgDn;
    default: return key;
    }
}

TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), MaxLen(std::max(0, maxLen)) {
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
    eventMask |= evPaste;
}

const TPalette& TInputLine::GetPalette() const {
    static const TPalette palette{19, 19, 20, 21};
    return palette;
}

bool TInputLine::CanScroll(int delta) const {
    if (delta < 0) return FirstPos > 0;
    // The 2 stands for the arrow columns. In a width of 12, ten columns of text fit: length 10
    // cannot scroll right from 0, length 11 can.
    if (delta > 0) return Len() - FirstPos + 2 > size.x;
    return false;
}

void TInputLine::Draw() {
    const bool focused = GetState(sfFocused);
    const std::uint8_t color = MapColor(focused ? 2 : 1);
    const int shown = std::max(0, size.x - 2);
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, size.x);
    if (FirstPos < Len()) b.MoveText(1, Data.substr(At(FirstPos)), color, shown);
    if (CanScroll(1)) b.MoveChar(size.x - 1, kRightArrow, MapColor(4), 1);
    if (focused) {
        if (CanScroll(-1)) b.MoveChar(0, kLeftArrow, MapColor(4), 1);
        // The selection is clipped to the columns shown. With FirstPos 5 and a selection from 3 to
        // 8, l is 0 and r is 3, so screen columns 1 to 3 are coloured.
        int l = std::max(0, SelStart - FirstPos);
        int r = std::min(shown, SelEnd - FirstPos);
        if (l < r) b.MoveChar(l + 1, 0, MapColor(3), r - l);
    }
    WriteLine(0, 0, size.x, size.y, b);
    SetCursor(CurPos - FirstPos + 1, 0);
}

void TInputLine::GetData(void* rec) { *static_cast<TText*>(rec) = Data; }

void TInputLine::SetData(const void* rec) { SetText(*static_cast<const TText*>(rec)); }

void TInputLine::SetText(const TText& text) {
    Data = TextPrefix(text, At(MaxLen));
    // Must follow the assignment, since the selection's end is taken from the new length.
    SelectAll(true);
}

void TInputLine::SelectAll(bool enable) {
    CurPos = FirstPos = SelStart = 0;
    SelEnd = enable ? Len() : 0;
    DrawView();
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    // SelectAll redraws by itself, so a plain change of focus is the only other case that needs a
    // DrawView.
    if ((aState & sfSelected) != 0 || ((aState & sfActive) != 0 && GetState(sfSelected)))
        SelectAll(enable);
    else if ((aState & sfFocused) != 0)
        DrawView();
}

// Leaves SelStart and SelEnd as they were; callers rely on FinishKey to set them afterwards. With
// nothing selected, the cursor stays put.
void TInputLine::DeleteSelect() {
    if (SelStart < SelEnd) {
        Data.erase(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelEnd - SelStart));
        CurPos = SelStart;
    }
}

// The character typed is appended to the text before the cursor, so that a
// combining mark joins the character it follows (or stands alone at the
// start) and a wide character takes its tail.
void TInputLine::TypeChar(char32_t cp) {
    // The deletion below happens before it is known whether the character fits, so the text and
    // cursor are saved to be put back.
    const TText kept = Data;
    const int keptPos = CurPos;
    if (Overwrite()) {
        // A mark joins the character before it and replaces nothing.
        if (CurPos < Len() && CodePointWidth(cp) > 0) Data.erase(At(CurPos), At(CharColumnsAt(Data, CurPos)));
    } else {
        DeleteSelect();
    }
    TText head = Data.substr(0, At(CurPos));
    AppendCodePoint(head, cp);
    // Adds the text after the cursor to the new head. With MaxLen 5 and "abcde", typing at 2 gives
    // 3 + 3 = 6, which is refused; a deleted selection has already made its room.
    if (Len() - CurPos + static_cast<int>(head.size()) > MaxLen) {
        // No room: the field stays as it was.
        Data = kept;
        CurPos = keptPos;
        return;
    }
    Data.replace(0, At(CurPos), head);
    CurPos = static_cast<int>(head.size());
    if (FirstPos > CurPos) FirstPos = CurPos;
}

int TInputLine::InsertText(const TText& s) {
    const int room = std::max(0, MaxLen - Len());
    const TText piece = TextPrefix(s, At(room));
    Data.insert(At(CurPos), piece);
    return static_cast<int>(piece.size());
}

// A paste from the terminal: its first line, without the control
// characters a one-row field cannot show, typed over the selection; the
// cursor stands after it as after typing.
void TInputLine::PasteFirstLine(const TText& text) {
    // Without a line break the search gives npos, and the whole text is taken.
    TText line = text.substr(0, text.find_first_of(U"\r\n"));
    std::erase_if(line, [](char32_t c) { return c < U' '; });
    // Comes before the insertion, so that the columns freed count as room and CurPos stands where
    // the selection began.
    DeleteSelect();
    CurPos += InsertText(line);
}

void TInputLine::AdjustSelectBlock() {
    SelStart = std::min(CurPos, Anchor);
    SelEnd = std::max(CurPos, Anchor);
}

void TInputLine::FinishKey() {
    // Without an extending key, any earlier selection collapses to the cursor.
    if (ExtendSelection) AdjustSelectBlock();
    else SelStart = SelEnd = CurPos;
    if (FirstPos > CurPos) FirstPos = CurPos;
    // The smallest offset that keeps the cursor inside the view. With width 12 and CurPos 15 it is
    // 5, which puts the cursor at screen column 11, the last one.
    int lowest = CurPos - size.x + 2;
    if (FirstPos < lowest) FirstPos = lowest;
    // Never from a wide character's tail: the cursor stands on a start, so
    // one column on is still at most the cursor.
    if (!IsCharStart(Data, FirstPos)) ++FirstPos;
    DrawView();
}

bool TInputLine::EditKey(const TKeyDownEvent& key) {
    switch (key.keyCode) {
    case kbLeft:
        if (CurPos > 0) CurPos = CharStartAt(Data, CurPos - 1);
        return true;
    case kbRight:
        if (CurPos < Len()) CurPos += CharColumnsAt(Data, CurPos);
        return true;
    case kbHome:
        CurPos = 0;
        return true;
    case kbEnd:
        CurPos = Len();
        return true;
    case kbCtrlLeft:
    case kbCtrlRight:
        return true;
    case kbBack:
        if (CurPos > 0) {
            const int start = CharStartAt(Data, CurPos - 1);
            Data.erase(At(start), At(CurPos - start));
            // Scrolls back by the width removed, so the cursor keeps its screen column until
            // FirstPos reaches 0: from FirstPos 4 and CurPos 9 to 3 and 8, it stays at column 6.
            FirstPos = std::max(0, FirstPos - (CurPos - start));
            CurPos = start;
        }
        return true;
    case kbDel:
        // With nothing selected, the character at the cursor becomes the selection, so one
        // deletion serves both cases.
        if (SelStart == SelEnd && CurPos < Len()) {
            SelStart = CurPos;
            SelEnd = CurPos + CharColumnsAt(Data, CurPos);
        }
        DeleteSelect();
        return true;
    case kbIns:
        // The cursor shape flag is also the mode: Overwrite reads sfCursorIns, and there is no
        // separate field to keep in step.
        SetState(sfCursorIns, !Overwrite());
        return true;
    case kbCtrlY:
        Data.clear();
        CurPos = 0;
        return true;
    default:
        break;
    }
    if (const char32_t ch = TypedCharacter(key); ch != 0) {
        TypeChar(ch);
        return true;
    }
    return false;
}

int TInputLine::MousePos(const TEvent& event) const {
    // Positions left of the text count as column 1, which shows FirstPos. With FirstPos 5, a press
    // at column 4 gives 4 + 5 - 1 = 8, then limited to the text and moved to a character's start.
    int x = std::max(1, MakeLocal(event.mouse.where).x);
    return CharStartAt(Data, std::clamp(x + FirstPos - 1, 0, Len()));
}

void TInputLine::ScrollByArrow(TEvent& event, int delta) {
    do {
        // The press itself scrolls one character, and each evMouseAuto that follows scrolls
        // another; mere mouse movement does not.
        if (event.what != evMouseMove && CanScroll(delta)) {
            FirstPos = delta < 0 ? CharStartAt(Data, FirstPos - 1) : FirstPos + CharColumnsAt(Data, FirstPos);
            DrawView();
        }
    } while (MouseEvent(event, evMouseAuto));
}

// The anchor stays at the press while CurPos follows the mouse. Scrolling past an edge happens on
// evMouseAuto alone, so its pace does not depend on how much the mouse moves.
void TInputLine::DragSelect(TEvent& event) {
    Anchor = CurPos = MousePos(event);
    do {
        if (event.what == evMouseAuto) {
            int x = MakeLocal(event.mouse.where).x;
            if (x <= 0 && CanScroll(-1)) FirstPos = CharStartAt(Data, FirstPos - 1);
            else if (x >= size.x - 1 && CanScroll(1)) FirstPos += CharColumnsAt(Data, FirstPos);
        }
        // Read after the scroll step, because the position depends on FirstPos.
        CurPos = MousePos(event);
        AdjustSelectBlock();
        DrawView();
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // Tested after the base class has run, so it sees the selected state that handling leaves
    // behind.
    if (!GetState(sfSelected)) return;
    if (event.what == evMouseDown) {
        int x = MakeLocal(event.mouse.where).x;
        // An arrow column acts as an arrow only while there is text to scroll to; otherwise the
        // press selects like any other.
        if (x == 0 && CanScroll(-1)) ScrollByArrow(event, -1);
        else if (x == size.x - 1 && CanScroll(1)) ScrollByArrow(event, 1);
        else if (event.mouse.doubleClick) SelectAll(true);
        else DragSelect(event);
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        // Works on a copy, so a key that EditKey refuses goes on to other views with its original
        // code.
        TKeyDownEvent key = event.keyDown;
        key.keyCode = CtrlToArrow(key.keyCode);
        ExtendSelection = false;
        if (ExtendsWithShift(key.keyCode) && (key.controlKeyState & kbShift) != 0) {
            key.keyCode &= 0xFF00;
            // The anchor is the end away from the cursor. With 2 to 5 selected and the cursor at 5
            // it is 2, so Shift-Left leaves 2 to 4. With no selection both ends equal the cursor.
            Anchor = CurPos == SelEnd ? SelStart : SelEnd;
            ExtendSelection = true;
        }
        if (!EditKey(key)) return;
        FinishKey();
        ClearEvent(event);
    } else if (event.what == evPaste) {
        ExtendSelection = false;
        PasteFirstLine(event.paste.text);
        FinishKey();
        ClearEvent(event);
    }
}
