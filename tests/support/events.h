#pragma once

// Events as the terminal would deliver them, for tests that hand them to a
// view or the program directly.

#include <cstdint>

#include "terminal/event.h"

// A key press; the scan code is the key code's high byte, as the keyboard
// gives it.
inline TEvent KeyEvent(TKeyCode code, std::uint8_t modifiers = 0) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = code;
    e.keyDown.controlKeyState = modifiers;
    e.keyDown.scanCode = static_cast<std::uint8_t>(code >> 8);
    return e;
}

inline TEvent CommandEvent(std::uint16_t command) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    return e;
}
