#pragma once

// A row of cells built before it is written to a view with WriteLine or
// WriteBuf. Writes past the end are cut off. A cell nobody wrote reads as
// a default TCell (a blank in attribute 07h).
//
// The program's own strings (labels, menus, messages) are CP866 bytes and
// go in with the byte functions, each byte drawn as its CP866 glyph; the
// user's text (text/text.h) goes in element by element with MoveText.

#include <cstdint>
#include <string>

#include "terminal/cell.h"
#include "text/text.h"

// A colour pair: low byte the normal attribute, high byte the highlight one
// (the ~hot~ letters of MoveCStr). TView::GetColor returns this form.
using TColorPair = std::uint16_t;

constexpr int kMaxViewWidth = 512;

class TDrawBuffer {
public:
    TDrawBuffer() {}
    TDrawBuffer(const TDrawBuffer& other) { *this = other; }
    TDrawBuffer& operator=(const TDrawBuffer& other);

    // Puts `count` copies of the glyph of CP866 byte ch from column indent.
    // A ch of 0 keeps the characters there, an attr of 0 keeps the
    // attributes.
    void MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count);
    // Copies the glyphs of the CP866 bytes of str; attr 0 keeps the
    // attributes. Returns the number of cells written.
    int MoveStr(int indent, const std::string& str, std::uint8_t attr);
    // Like MoveStr, but a '~' switches between the low (normal) and the high
    // (hot letter) attribute of `attrs` and is not shown. Returns cells written.
    int MoveCStr(int indent, const std::string& str, TColorPair attrs);
    // Copies the glyphs of `count` CP866 bytes from src with attribute attr
    // (0 keeps).
    void MoveBuf(int indent, const std::uint8_t* src, std::uint8_t attr, int count);
    // Copies the elements of text as they are, at most `width` columns of
    // them; attr 0 keeps the attributes. A wide character that the limit
    // (or the buffer's end) halves, and a tail that text starts with, show
    // as blanks: one half of a wide character cannot be drawn. Returns the
    // number of cells written.
    int MoveText(int indent, const TText& text, std::uint8_t attr, int width = kMaxViewWidth);
    // Copies cells as they are.
    void MoveCells(int indent, const TCell* src, int count);
    void PutAttribute(int indent, std::uint8_t attr);
    // The glyph of CP866 byte ch.
    void PutChar(int indent, std::uint8_t ch);
    // A text element as it is.
    void PutElement(int indent, char32_t element);

    const TCell* Data() const { return Data(kMaxViewWidth); }
    // The same, when only the first `count` cells are read.
    const TCell* Data(int count) const {
        Reach(count);
        return store_.cells;
    }
    TCell& operator[](int i) {
        Reach(i + 1);
        return store_.cells[i];
    }
    const TCell& operator[](int i) const {
        Reach(i + 1);
        return store_.cells[i];
    }

private:
    // Views build buffers for every row they draw, mostly for a few dozen
    // columns: the cells get their default only when something first
    // reaches them, not all 512 at construction.
    union TStore {
        TStore() {}
        TCell cells[kMaxViewWidth];
    };
    // Cells [0, end) have been given a value.
    void Reach(int end) const {
        if (end > ready_) ReachSlow(end);
    }
    void ReachSlow(int end) const;
    // The cells [indent, indent + count) that fit, ready to be written;
    // count becomes their number.
    TCell* Cells(int indent, int& count);

    mutable TStore store_;
    mutable int ready_ = 0;
};

// Length of a text as MoveCStr shows it: the '~' marks do not count.
int CStrLen(const std::string& str);
