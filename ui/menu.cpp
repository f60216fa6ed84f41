/*
 * Builds and copies the tree of menu items. Each item owns its submenu, and copying an item copies
 * everything below it, so changing one menu's items leaves its copies as they were.
 */
#include "ui/menu.h"

#include "text/strutil.h"

TMenuItem::TMenuItem(std::string aName, std::uint16_t aCommand, TKeyCode aKeyCode, std::uint16_t aHelpCtx,
                     std::string aParam)
    : name(std::move(aName)), command(aCommand), keyCode(aKeyCode), helpCtx(aHelpCtx), param(std::move(aParam)) {}

TMenuItem TMenuItem::Line() { return TMenuItem(); }

TMenuItem::TMenuItem(const TMenuItem& o)
    : name(o.name), command(o.command), keyCode(o.keyCode), helpCtx(o.helpCtx), param(o.param),
      subMenu(o.subMenu ? std::make_unique<TMenu>(*o.subMenu) : nullptr), disabled(o.disabled) {}

TMenuItem& TMenuItem::operator=(const TMenuItem& o) {
    // The copy is complete before anything here is replaced, so a copy that throws leaves this
    // item unchanged, and o may even lie inside this item's own submenu.
    if (this != &o) *this = TMenuItem(o);
    return *this;
}

TMenuItem::~TMenuItem() = default;

TSubMenu::TSubMenu(std::string aName, TKeyCode aKeyCode, std::uint16_t aHelpCtx)
    : TMenuItem(std::move(aName), 0, aKeyCode, aHelpCtx) {
    subMenu = std::make_unique<TMenu>();
}

TSubMenu& TSubMenu::operator+(TMenuItem item) {
    subMenu->items.push_back(std::move(item));
    return *this;
}

std::uint8_t HotLetter(const std::string& name) {
    auto p = name.find('~');
    // A name without a tilde, or with its first tilde as the last character, has no letter.
    if (p == std::string::npos || p + 1 >= name.size()) return 0;
    return static_cast<std::uint8_t>(UpCase(name[p + 1]));
}
