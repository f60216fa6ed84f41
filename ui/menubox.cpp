/*
 * Sizes, places and paints a framed vertical menu. BoxBounds is called before the box exists, to
 * find bounds that hold its widest item, and Draw then relies on those bounds for its columns and
 * rows. Every item takes one row, separators included, so item i stands in row i + 1.
 */
#include "ui/menubox.h"

#include <algorithm>

namespace {

// Columns an item needs between the box's side lines and their margins.
int ItemWidth(const TMenuItem& item) {
    if (item.IsLine()) return 0;
    int w = CStrLen(item.name);
    // Two blanks part the name from the hot-key text: a name of 4 columns with "F2" needs 8.
    if (!item.param.empty()) w += 2 + static_cast<int>(item.param.size());
    if (item.IsSubMenu()) w += 2;
    return w;
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParent) : TMenuView(bounds, aMenu, aParent) {
    state |= sfShadow;
}

TRect TMenuBox::BoxBounds(const TMenu& m, TPoint where, const TRect& limits) {
    int inner = 10;
    for (const TMenuItem& item : m.items) inner = std::max(inner, ItemWidth(item));
    // The 4 extra columns are two side lines and two margins; the 2 extra rows are the top and
    // bottom lines.
    int w = inner + 4, h = static_cast<int>(m.items.size()) + 2;
    TPoint a = where;
    // Slides the box left only as far as needed: width 20 at column 70 with a right limit of 80
    // starts at 60. A box wider than the limits starts at their left edge and runs over the right
    // one.
    if (a.x + w > limits.b.x) a.x = std::max(limits.a.x, limits.b.x - w);
    if (a.y + h > limits.b.y) a.y = std::max(limits.a.y, limits.b.y - h);
    return TRect(a, a + TPoint{w, h});
}

TRect TMenuBox::GetItemRect(int index) const { return TRect(1, index + 1, size.x - 1, index + 2); }

void TMenuBox::Draw() {
    std::uint8_t frame = MapColor(1);
    int w = size.x;
    TDrawBuffer b;
    b.MoveChar(0, 0xC4, frame, w);
    b.PutChar(0, 0xDA);
    b.PutChar(w - 1, 0xBF);
    WriteLine(0, 0, w, 1, b);
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        const TMenuItem& item = menu->items[i];
        // The buffer is reused for every row, so each row is filled whole before its parts are put
        // in.
        b.MoveChar(0, ' ', frame, w);
        if (item.IsLine()) {
            b.MoveChar(0, 0xC4, frame, w);
            b.PutChar(0, 0xC3);
            b.PutChar(w - 1, 0xB4);
        } else {
            TColorPair colors = ItemColors(i);
            std::uint8_t normal = static_cast<std::uint8_t>(colors & 0xFF);
            b.PutChar(0, 0xB3);
            b.MoveChar(1, ' ', normal, w - 2);
            b.MoveCStr(2, item.name, colors);
            // The submenu mark and the last character of a hot-key text share column w - 3, which
            // leaves the margin beside the frame blank.
            if (item.IsSubMenu()) b.PutChar(w - 3, 0x10);
            else if (!item.param.empty())
                b.MoveStr(w - 2 - static_cast<int>(item.param.size()), item.param, normal);
            b.PutChar(w - 1, 0xB3);
        }
        WriteLine(0, i + 1, w, 1, b);
    }
    b.MoveChar(0, 0xC4, frame, w);
    b.PutChar(0, 0xC0);
    b.PutChar(w - 1, 0xD9);
    WriteLine(0, size.y - 1, w, 1, b);
}
