#pragma once

// TMenuView: what the menu bar and the pull-down boxes share: the item
// list, the highlighted item, drawing colours, and the modal loop that
// tracks keys and the mouse while a menu is open.
//
// While no menu is open a menu view sees keys (as ofPreProcess): an item's
// key code anywhere in the tree sends that item's command when enabled.
// Items are disabled by the enabled commands; the cmCommandSetChanged
// broadcast brings them up to date.
//
// Palette (6 entries): normal, disabled, shortcut, selected, selected
// disabled, shortcut selected. The boxes opened from a bar use their
// parent's palette, so a bar with its own palette colours its boxes too.

#include <cstdint>
#include <memory>

#include "ui/menu.h"
#include "ui/view.h"

class TMenuView : public TView {
public:
    // `menu` is borrowed; it must outlive the view (a TMenuBar owns its own).
    TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu = nullptr);

    // Runs the menu modally; returns the chosen command, 0 when none.
    std::uint16_t Execute() override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;
    std::uint16_t GetHelpCtx() override;

    // The item with this key code anywhere in the menu tree (disabled ones
    // too), or nullptr; used to change an item's hot-key text.
    TMenuItem* HotKey(TKeyCode keyCode);
    // The item in this menu (not submenus) whose shortcut letter is `ch`.
    TMenuItem* FindItem(std::uint8_t ch);
    // Brings the disabled marks up to date; true when one changed.
    bool UpdateMenu(TMenu* menu);
    // Asks every view (cmRefreshCommands) to bring the commands that follow
    // state outside the program, such as the clipboard, up to date: before
    // the menu shows its items or takes one by its key.
    void RefreshCommands();

    // Builds the box that shows `subMenu` (the standard TMenuBox); the
    // caller owns it. `subMenu` and `parentMenu` are borrowed and outlive it.
    virtual TMenuView* NewSubView(const TRect& bounds, TMenu* subMenu, TMenuView* parentMenu);
    // Where item `index` is drawn, in this view's coordinates.
    virtual TRect GetItemRect(int index) const = 0;

    TMenu* menu = nullptr;
    TMenuView* parentMenu = nullptr;
    int current = -1;              // highlighted item, -1 none

protected:
    // How a modal menu run ends.
    enum class TOutcome : std::uint8_t { Command, Close, CloseAll, Left, Right, Parent };
    struct TResult { TOutcome outcome; std::uint16_t command; };

    virtual bool IsBar() const = 0;
    TResult Run(bool openCurrent);
    // Opens the submenu of `current` as a box and runs it.
    TResult OpenSubMenu();
    int ItemAt(TPoint global) const;
    void NextItem(int step);
    bool Selectable(int index) const;
    TColorPair ItemColors(int index) const;   // normal/hot pair for drawing an item
};
