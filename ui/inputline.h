#pragma once

// TInputLine: a one-row text field of Unicode text (text/text.h), so
// positions are columns. The text never takes more than MaxLen columns.
// Keys (while the view is selected): Left, Right, Home, End; with Shift
// these extend the selection; Backspace, Del, Ins (insert and overwrite
// mode, the block cursor), Ctrl-Y clears; the WordStar keys of CtrlToArrow
// act as the keys they stand for; every key that types a character
// (TypedCharacter) types it. A paste from the terminal inserts its first
// line. Mouse: a drag selects, a double click selects all, a press on a
// scroll arrow scrolls while held. Gaining or losing the selection (or the
// window's activity while selected) selects the whole text or nothing.
//
// The cursor, the selection's ends and the first column shown always stand
// at the start of a character: the moves and deletions step over a wide
// character or a character with its marks as one, and a combining mark
// typed joins the character before the cursor.
//
// Data record: one TText field, the text (SetData cuts it to MaxLen and
// selects it all). Derived input lines (clipboard keys, character pick)
// extend EditKey and reuse TypeChar, InsertText and the fields.
//
// Palette (4 entries): passive, focused, selection, arrows.

#include <cstdint>
#include <string>

#include "text/text.h"
#include "ui/view.h"

// Maps the WordStar control keys to the cursor keys by their character:
// Ctrl-S Left, Ctrl-D Right, Ctrl-A Home, Ctrl-F End, Ctrl-G Del, Ctrl-V
// Ins, Ctrl-H Backspace, Ctrl-E Up, Ctrl-X Down, Ctrl-R PgUp, Ctrl-C PgDn.
// Any other key comes back as it was.
TKeyCode CtrlToArrow(TKeyCode key);

class TInputLine : public TView {
public:
    // Pre: maxLen >= 0.
    TInputLine(const TRect& bounds, int maxLen);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    const TPalette& GetPalette() const override;

    std::size_t DataSize() override { return sizeof(TText); }
    std::size_t DataAlign() override { return alignof(TText); }
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // Replaces the text (cut to MaxLen, never inside a character), selects
    // it all and redraws.
    void SetText(const TText& text);
    // SelectAll(true) selects the whole text, (false) nothing; the cursor
    // and the first shown character go to the start.
    virtual void SelectAll(bool enable);
    // Whether the text can scroll by delta (-1: left, +1: right).
    virtual bool CanScroll(int delta) const;
    bool Overwrite() const { return GetState(sfCursorIns); }

    // The fields, public like those of every view; derived lines and the
    // history button work on them directly.
    TText Data;
    int MaxLen;
    int CurPos = 0;
    int FirstPos = 0;
    int SelStart = 0;
    int SelEnd = 0;

protected:
    // Acts on one key (already through CtrlToArrow); false when the key is
    // not one of this line's, and the event then goes on. Set
    // ExtendSelection to make the selection run from Anchor to CurPos
    // after the key (Shift with a movement key sets it before the call).
    virtual bool EditKey(const TKeyDownEvent& key);
    // Types code point cp at the cursor: in overwrite mode it replaces the
    // character at the cursor, else it replaces the selection; a text with
    // no room for it ignores it.
    void TypeChar(char32_t cp);
    // Inserts as much of s at the cursor as MaxLen allows (whole characters
    // only); the cursor stays before it. Returns the number of columns
    // inserted.
    int InsertText(const TText& s);
    // Removes the selected characters; the cursor goes to where they were.
    void DeleteSelect();
    void PasteFirstLine(const TText& text);
    // After a key: the selection, the scroll position and the drawing.
    void FinishKey();

    int Anchor = 0;
    bool ExtendSelection = false;

private:
    int Len() const { return static_cast<int>(Data.size()); }
    int MousePos(const TEvent& event) const;
    void AdjustSelectBlock();
    void ScrollByArrow(TEvent& event, int delta);
    void DragSelect(TEvent& event);
};
