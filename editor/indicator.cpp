/*
 * Draws the position row and turns clicks on it into commands for the owner. SetValue stores the
 * caller's values and asks for a redraw; Draw builds the row from those stored fields and the
 * dragging state alone. The click ranges in HandleEvent are fixed numbers that match the cells
 * Draw fills, so a change of layout has to be made in both.
 */
#include "editor/indicator.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "editor/editorcommands.h"
#include "ui/group.h"

namespace {

constexpr std::uint8_t ModifiedMark = 15;    // ☼
constexpr int ColonCell = 6;
constexpr int ModeCell = 11;

// Each text is four cells wide, a blank and a bracketed symbol, so the code text that follows
// starts in the same cell in every mode. columnBlock shows only in the round-bracket form.
std::string ModeText(std::uint8_t editMode, bool columnBlock) {
    switch (editMode) {
    case 2: return std::string(" {") + '\xC5' + "}";
    case 3: return std::string(" {") + '\xCE' + "}";
    default: return std::string(" (") + (columnBlock ? '\x12' : '\x1D') + ")";
    }
}

// " [065]" for a CP866 code, " [U+0456]" for a code point.
std::string CodeText(std::uint32_t code, bool unicode) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = " [";
    if (unicode) {
        text += "U+";
        std::string hex;
        // Digits come out lowest first, so each goes in at the front. The size test pads to four:
        // 0x456 gives 0456, while 0x1F600 keeps its five.
        for (std::uint32_t v = code; v != 0 || hex.size() < 4; v /= 16) hex.insert(hex.begin(), digits[v % 16]);
        text += hex;
    } else {
        text += {digits[code / 100 % 10], digits[code / 10 % 10], digits[code % 10]};
    }
    return text + "]";
}

}  // namespace

TPositionIndicator::TPositionIndicator(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowLoY | gfGrowHiY;
}

void TPositionIndicator::SetValue(std::int32_t column, std::int32_t line, bool modified, bool columnBlock,
                                  std::uint8_t editMode, std::uint32_t charCode, bool unicode) {
    if (Column == column && Line == line && Modified == modified && ColumnBlock == columnBlock &&
        EditMode == editMode && CharCode == charCode && Unicode == unicode)
        return;
    Unicode = unicode;
    Column = column;
    Line = line;
    Modified = modified;
    ColumnBlock = columnBlock;
    EditMode = editMode;
    CharCode = charCode;
    DrawView();
}

void TPositionIndicator::Draw() {
    const bool dragging = GetState(sfDragging);
    const std::uint8_t color = MapColor(dragging ? 2 : 1);
    TDrawBuffer buf;
    buf.MoveChar(0, dragging ? 0xC4 : 0xCD, color, size.x);

    // " line:column ", the colon in its cell; drawn after every key, so
    // without a format string.
    char line[12], column[12];
    // to_chars writes no terminating zero, so the length comes from the returned pointer.
    const int lineDigits = static_cast<int>(std::to_chars(line, line + sizeof line, Line).ptr - line);
    const int columnDigits =
        static_cast<int>(std::to_chars(column, column + sizeof column, Column + 1).ptr - column);
    int x = std::max(0, ColonCell - 1 - lineDigits);
    buf.MoveChar(x++, ' ', color, 1);
    buf.MoveBuf(x, reinterpret_cast<const std::uint8_t*>(line), color, lineDigits);
    x += lineDigits;
    buf.MoveChar(x++, ':', color, 1);
    buf.MoveBuf(x, reinterpret_cast<const std::uint8_t*>(column), color, columnDigits);
    buf.MoveChar(x + columnDigits, ' ', color, 1);
    // After the position, which a long line number pushes into cell 0.
    if (Modified) buf.PutChar(0, ModifiedMark);

    const std::string mode = ModeText(EditMode, ColumnBlock);
    x = ModeCell + buf.MoveStr(ModeCell, mode, color);
    buf.MoveStr(x, CodeText(CharCode, Unicode), color);
    WriteBuf(0, 0, size.x, 1, buf);
}

const TPalette& TPositionIndicator::GetPalette() const {
    static const TPalette palette{2, 3};
    return palette;
}

void TPositionIndicator::HandleEvent(TEvent& event) {
    if (event.what == evMouseDown) {
        // The mode's brackets fill cells 12 to 14; 16 to 25 is as wide as the longest code text,
        // [U+10FFFF].
        const int x = MakeLocal(event.mouse.where).x;
        TView* target = owner;
        if (x >= 2 && x <= 9)
            Message(target, evCommand, cmGotoLine, nullptr);
        else if (x >= 12 && x <= 14) {
            Message(target, evCommand, cmBlockMode, nullptr);
            if (owner) owner->DrawView();
        } else if (x >= 16 && x <= 25)
            Message(target, evCommand, cmAsciiTable, nullptr);
    }
    TView::HandleEvent(event);
}

void TPositionIndicator::SetState(std::uint16_t aState, bool enable) {
    // The base class goes first, so that Draw already finds the new dragging state.
    TView::SetState(aState, enable);
    if (aState == sfDragging) DrawView();
}
