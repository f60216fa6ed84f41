#include "custom/colordisplay.h"

TColorDisplay::TColorDisplay(const TRect& bounds, const std::string& aText) : TView(bounds), text(aText) {}

// The cells are set one by one: attribute 0 (black on black) is a colour.
void TColorDisplay::Draw() {
    TDrawBuffer b;
    for (int x = 0; x < size.x; ++x) {
        b.PutChar(x, text.empty() ? ' ' : static_cast<std::uint8_t>(text[static_cast<std::size_t>(x) % text.size()]));
        b[x].attr = attr;
    }
    WriteLine(0, 0, size.x, size.y, b);
}

void TColorDisplay::SetColor(std::uint8_t newAttr) {
    attr = newAttr;
    DrawView();
}
