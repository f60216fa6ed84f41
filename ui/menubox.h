#pragma once

// TMenuBox: a framed pull-down list of items, with separators and hot-key
// texts. Up/Down move, Enter or the shortcut letter chooses, Esc closes
// this box, Left/Right go to the neighbouring submenu of the bar.

#include "ui/menuview.h"

class TMenuBox : public TMenuView {
public:
    // `bounds` as BoxBounds gives them; `menu` is borrowed from the parent.
    TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    void Draw() override;
    TRect GetItemRect(int index) const override;

    // The bounds a box for `menu` needs with its top-left at `where`, kept
    // inside `limits`.
    static TRect BoxBounds(const TMenu& menu, TPoint where, const TRect& limits);

protected:
    bool IsBar() const override { return false; }
};
