#pragma once

// Menus as data: a TMenu is a list of TMenuItems; an item is a command, a
// submenu or a separator line. Names carry their ~shortcut~ letter; `param`
// is the hot-key text shown at the right ("F2", "Ctrl-K C", "On").
//
//   TMenu m{ TSubMenu("~F~ile", kbAltF) + TMenuItem("~S~ave", cmSave, kbF2, hcNoContext, "F2")
//                                       + TMenuItem::Line()
//                                       + TMenuItem("E~x~it", cmQuit, kbAltX, hcNoContext, "Alt-X"),
//            TSubMenu("~H~elp", kbAltH) + TMenuItem("~A~bout", cmAbout, kbNoKey) };

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "terminal/keys.h"

class TMenu;

class TMenuItem {
public:
    TMenuItem(std::string name, std::uint16_t command, TKeyCode keyCode,
              std::uint16_t helpCtx = 0, std::string param = {});
    // A separator line.
    static TMenuItem Line();

    TMenuItem(const TMenuItem& other);             // deep copy of a submenu
    TMenuItem& operator=(const TMenuItem& other);
    TMenuItem(TMenuItem&&) noexcept = default;
    TMenuItem& operator=(TMenuItem&&) noexcept = default;
    ~TMenuItem();

    bool IsLine() const { return name.empty(); }
    bool IsSubMenu() const { return subMenu != nullptr; }

    std::string name;
    std::uint16_t command = 0;
    TKeyCode keyCode = kbNoKey;
    std::uint16_t helpCtx = 0;
    std::string param;                 // hot-key text; unused by submenus
    std::unique_ptr<TMenu> subMenu;    // owned
    bool disabled = false;             // kept in step with the enabled commands

protected:
    TMenuItem() = default;
};

// An item that opens a submenu; items are appended with +.
class TSubMenu : public TMenuItem {
public:
    TSubMenu(std::string name, TKeyCode keyCode, std::uint16_t helpCtx = 0);
    TSubMenu& operator+(TMenuItem item);
};

class TMenu {
public:
    TMenu() = default;
    TMenu(std::initializer_list<TMenuItem> items) : items(items) {}
    explicit TMenu(std::vector<TMenuItem> items) : items(std::move(items)) {}

    TMenu& operator+(TMenuItem item) { items.push_back(std::move(item)); return *this; }

    std::vector<TMenuItem> items;
    int defaultIndex = 0;    // the item highlighted when the menu opens
};

// The shortcut letter of a name ("~F~ile" -> 'F'), upper-cased; 0 if none.
std::uint8_t HotLetter(const std::string& name);
