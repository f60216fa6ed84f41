#pragma once

// TEditMenuBar: the editor window's own menu bar (there is no application
// menu bar), with every command of the program that has a menu item.
//
// The seven option toggles show "On" or "Off" as their hot-key text. Their
// key codes 0001h..0005h and 0008h are keys no one can type; they only
// find the item again (SetToggleText). The Header item's key is Ctrl-H.

#include <cstdint>

#include "terminal/keys.h"
#include "ui/menubar.h"

// The key codes that find the toggle items.
enum : TKeyCode {
    kbToggleAutoWrap = 0x0001,
    kbToggleJustifyOnWrap = 0x0002,
    kbToggleLineHighlight = 0x0003,
    kbToggleColumnHighlight = 0x0004,
    kbToggleClock = 0x0008,
    kbToggleSpellMarking = 0x0005,
    kbToggleHeader = 0x2308,  // Ctrl-H
};

class TEditMenuBar : public TMenuBar {
public:
    explicit TEditMenuBar(const TRect& bounds);

    // The six menu roles in the window's colours 9..14 (the boxes it opens
    // take them too).
    const TPalette& GetPalette() const override;
};

// The menu tree of the bar, built fresh.
TMenu EditMenu();

// When `toggle`, flips `option` between 0 and 1; then the item found by
// `keyCode` in `menuBar` shows "Off" (0) or "On" (1). Redraws nothing.
void SetToggleText(TMenuView& menuBar, TKeyCode keyCode, std::uint8_t& option, bool toggle);
