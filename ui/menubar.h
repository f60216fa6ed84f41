#pragma once

// TMenuBar: one row of submenu names. F10 (cmMenu) highlights the first
// item, Alt and the shortcut letter opens that submenu, a mouse press opens
// the item under it. It may stand in any row, also inside a window.

#include <memory>

#include "ui/menuview.h"

class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, TMenu menu);

    void Draw() override;
    TRect GetItemRect(int index) const override;

    // Owns the bar's menu tree.
    std::unique_ptr<TMenu> ownedMenu;

protected:
    bool IsBar() const override { return true; }
};
