/*
 * Lays out the top-level items side by side in one row and draws them; opening and choosing are
 * left to the base class. Draw and the base's hit test both use GetItemRect, so what is seen and
 * what is clicked agree.
 */
#include "ui/menubar.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu aMenu)
    : TMenuView(bounds, nullptr), ownedMenu(std::make_unique<TMenu>(std::move(aMenu))) {
    // ownedMenu does not exist yet while the base is constructed, so the base gets nullptr and the
    // pointer is set here.
    menu = ownedMenu.get();
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

TRect TMenuBar::GetItemRect(int index) const {
    int x = 1;
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        // One blank on each side of the name: a first name 4 columns long covers 1 to 6, and the
        // next item starts at 7. Separators take no room.
        int w = menu->items[i].IsLine() ? 0 : CStrLen(menu->items[i].name) + 2;
        if (i == index) return TRect(x, 0, x + w, 1);
        x += w;
    }
    return TRect();
}

void TMenuBar::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, ' ', MapColor(1), size.x);
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        const TMenuItem& item = menu->items[i];
        if (item.IsLine()) continue;
        TRect r = GetItemRect(i);
        if (r.b.x > size.x) break;
        TColorPair colors = ItemColors(i);
        b.MoveChar(r.a.x, ' ', static_cast<std::uint8_t>(colors & 0xFF), r.Width());
        b.MoveCStr(r.a.x + 1, item.name, colors);
    }
    WriteLine(0, 0, size.x, 1, b);
}
