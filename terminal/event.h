#pragma once

// The events that travel through the view tree. Keys arrive already decoded
// into PC key codes; no escape sequence ever gets past the terminal backend.

#include <cstdint>
#include <string>

#include "text/geometry.h"
#include "text/text.h"
#include "terminal/keys.h"

enum : std::uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evPaste = 0x0020,         // text pasted into the terminal, as one piece
    evMouseWheel = 0x0040,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    // Positional: delivered to the view under the mouse.
    evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
    // Focused: delivered to the focused view.
    evKeyboard = evKeyDown | evPaste,
    evMessage = 0xFF00,
};

// Mouse buttons.
enum : std::uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
};

// keyCode is what macros, hot keys and the prefix keys go by: scan << 8 |
// the character's CP866 byte; 0 for a character CP866 lacks (an Alt code
// of its physical key would be taken for Alt with that key). text is the
// character the key types, any Unicode code point; 0 for keys that type
// nothing (function and cursor keys, Ctrl and Alt combinations, Enter, Tab).
struct TKeyDownEvent {
    TKeyCode keyCode = 0;           // scan << 8 | CP866 character
    std::uint8_t controlKeyState = 0;  // kbShift / kbCtrlShift / kbAltShift bits
    std::uint8_t scanCode = 0;      // the physical key (US layout), see keycodes
    char32_t text = 0;              // the character typed

    std::uint8_t charCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
};

// Wheel directions (evMouseWheel).
enum : std::uint8_t {
    mwUp = 0x01,      // turned away from the user: the text moves down
    mwDown = 0x02,
};

// The first row in view after one notch of the wheel from `top`, in a view
// whose first row may lie from 0 to `lowest`: three rows a notch, as terminal
// programs commonly scroll; a view already past `lowest` only goes back up.
inline int WheelTop(int top, int lowest, std::uint8_t direction) {
    constexpr int rows = 3;
    if (direction == mwUp) return top - rows > 0 ? top - rows : 0;
    if (direction == mwDown && top < lowest) return top + rows < lowest ? top + rows : lowest;
    return top;
}

struct TMouseEvent {
    TPoint where;                    // screen cell (global coordinates)
    std::uint8_t buttons = 0;        // mb* bits held
    bool doubleClick = false;
    std::uint8_t controlKeyState = 0;
    std::uint8_t wheel = 0;          // evMouseWheel: mwUp or mwDown
};

// A paste: the text with its line ends (CR, LF or CR LF) as they came.
// tooLong: the terminal sent more than the parser keeps, so the text is
// only the start of it and must not be inserted.
struct TPasteEvent {
    TText text;
    bool tooLong = false;
};

struct TMessageEvent {
    std::uint16_t command = 0;
    void* infoPtr = nullptr;         // borrowed; lives as long as the sender says
    long infoLong = 0;
};

// Only the member matching `what` is meaningful.
struct TEvent {
    std::uint16_t what = evNothing;
    TKeyDownEvent keyDown;
    TMouseEvent mouse;
    TMessageEvent message;
    TPasteEvent paste;
};
