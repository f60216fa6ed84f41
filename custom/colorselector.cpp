#include "custom/colorselector.h"

#include "editor/editorcommands.h"
#include "ui/group.h"

namespace {

constexpr int kColors = 16;
constexpr std::uint8_t kMark = 0x08;  // inverse bullet on the chosen swatch

}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, TColorSel aKind) : TView(bounds), kind(aKind) {
    options |= ofSelectable | ofFirstClick;
    eventMask |= evMouseMove;
    ShowCursor();
}

// Each swatch is painted as blanks on its colour; the mark takes the
// complementary colour so it shows on every swatch. The cells are set one
// by one: attribute 0 (black on black) is a colour here.
void TColorSelector::Draw() {
    for (int row = 0; row < size.y; ++row) {
        TDrawBuffer b;
        for (int x = 0; x < size.x; ++x) {
            const int c = row * Columns + x / SwatchWidth;
            if (c >= kColors || x >= Columns * SwatchWidth) continue;
            b[x].attr = static_cast<std::uint8_t>(c << 4);
            if (c == color && x % SwatchWidth == 1) {
                b.PutChar(x, kMark);
                b[x].attr |= static_cast<std::uint8_t>(c ^ 0x0F);
                SetCursor(x, row);
            }
        }
        WriteLine(0, row, size.x, 1, b);
    }
}

void TColorSelector::SetColor(std::uint8_t newColor) {
    color = static_cast<std::uint8_t>(newColor & 0x0F);
    DrawView();
}

void TColorSelector::Choose(int newColor) {
    SetColor(static_cast<std::uint8_t>((newColor % kColors + kColors) % kColors));
    Message(owner, evBroadcast, cmColorSelected, this);
}

void TColorSelector::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        do {
            const TPoint local = MakeLocal(event.mouse.where);
            if (GetExtent().Contains(local)) {
                const int c = local.y * Columns + local.x / SwatchWidth;
                if (c != color) Choose(c);
            }
        } while (MouseEvent(event, evMouseMove));
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        int step = 0;
        switch (event.keyDown.keyCode) {
        case kbLeft: step = -1; break;
        case kbRight: step = 1; break;
        case kbUp: step = -Columns; break;
        case kbDown: step = Columns; break;
        default: return;
        }
        Choose(color + step);
        ClearEvent(event);
    }
}
